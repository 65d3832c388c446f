#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang and runs each for SECONDS (default
# 60) from its seed corpus: bash scripts/fuzz.sh [SECONDS]. A crash, a sanitizer report, a
# leak or an input that takes more than 10 s fails the run; the input is kept in
# build/fuzz/crashes/. Prints per target: executions, seconds, crashes.
# FUZZ_PARALLEL=N runs N targets at a time (default 1); FUZZ_TARGETS="picture script" runs
# only those; FUZZ_JOBS sets the build's jobs; FUZZ_BUILD the build folder (build/fuzz).
# Without clang it says so and succeeds: the fuzz targets are an extra, not the build.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
parallel=${FUZZ_PARALLEL:-1}
jobs=${FUZZ_JOBS:-6}
build=${FUZZ_BUILD:-build/fuzz}

cxx=$(command -v clang++-14 || command -v clang++ || true)
cc=$(command -v clang-14 || command -v clang || true)
if [ -z "$cxx" ] || [ -z "$cc" ]; then
  echo "fuzz: no clang on this machine; fuzz targets skipped"
  exit 0
fi

cmake -S . -B "$build" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTUNT_FUZZ=ON -DSTUNT_TESTS=OFF -DSTUNT_BENCH=OFF >/dev/null || { echo "fuzz: configure failed"; exit 1; }
if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -ra targets <<<"$FUZZ_TARGETS"
else
  mapfile -t targets < <(grep -v '^$' "$build/fuzz-targets.txt")
fi
if ! cmake --build "$build" -j"$jobs" --target "${targets[@]/#/fuzz_}" >"$build/build.log" 2>&1; then
  grep -E "error" "$build/build.log" | head -20
  echo "fuzz: build failed (see $build/build.log)"
  exit 1
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy

# Runs one target; its summary line goes to $build/logs/<name>.summary.
run_one() {
  local name=$1
  local work="$build/corpus/$name" logs="$build/logs" crashes="$build/crashes"
  mkdir -p "$work" "$logs" "$crashes"
  local start=$SECONDS
  # New inputs go to the work corpus, so the repository's seeds stay as they are.
  "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 \
    -artifact_prefix="$crashes/$name-" "$work" "tests/fuzz/$name/corpus" >"$logs/$name.log" 2>&1
  local status=$?
  local runs
  runs=$(grep -E "^stat::number_of_executed_units:" "$logs/$name.log" | tail -n 1 | awk '{print $2}')
  local crashed=0
  [ "$status" -ne 0 ] && crashed=1
  printf "fuzz %-16s %10s executions %6s seconds %s crashes\n" "$name" "${runs:-?}" "$((SECONDS - start))" \
    "$crashed" >"$logs/$name.summary"
  return $status
}

failed=0
running=0
for name in "${targets[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done

for name in "${targets[@]}"; do
  cat "$build/logs/$name.summary"
  if grep -q " 1 crashes" "$build/logs/$name.summary"; then
    grep -E "ERROR|SUMMARY|Test unit written" "$build/logs/$name.log" | head -5
  fi
done
[ "$failed" -eq 0 ] && echo "fuzz: no crashes" || echo "fuzz: crashes found (inputs in $build/crashes/)"
exit "$failed"
