#!/usr/bin/env bash
# Installs what the project needs, builds it with warnings as errors and the address and
# undefined-behaviour sanitizers, runs every test, then each fuzz target for a few seconds
# (scripts/fuzz.sh; a crash is a failure), and ends with "N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh || { echo "setup failed"; exit 1; }

build=build/test
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSTUNT_WERROR=ON -DSTUNT_SANITIZE=ON -DSTUNT_TESTS=ON \
  -DSTUNT_BENCH=ON >/dev/null || { echo "configure failed"; echo "0 passed, 0 failed"; exit 1; }
if ! cmake --build "$build" -j"$jobs" >"$build/build.log" 2>&1; then
  grep -E "error|Error" "$build/build.log" | head -40
  echo "build failed (see $build/build.log)"
  echo "0 passed, 0 failed"
  exit 1
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
# No sound card or display on a build machine: the null sound device, offscreen GL.
export ALSOFT_DRIVERS=null
export SDL_AUDIODRIVER=dummy

ctest --test-dir "$build" -j"$jobs" --output-on-failure --timeout 600 2>&1 | tee "$build/ctest.log"
status=${PIPESTATUS[0]}

# Then every fuzz target for a few seconds; each one that crashes counts as a failed test.
bash scripts/fuzz.sh "${STUNT_FUZZ_SECONDS:-5}" 2>&1 | tee "$build/fuzz.log"
fuzz_status=${PIPESTATUS[0]}
fuzz_targets=$(grep -cE "^fuzz .* crashes$" "$build/fuzz.log")
fuzz_crashed=$(grep -cE "^fuzz .* 1 crashes$" "$build/fuzz.log")
# A fuzz build or run that failed before reporting a target still fails the run.
if [ "$fuzz_status" -ne 0 ] && [ "$fuzz_crashed" -eq 0 ]; then fuzz_crashed=1; fuzz_targets=$((fuzz_targets + 1)); fi
[ "$fuzz_status" -ne 0 ] && status=1

summary=$(grep -E "tests passed, [0-9]+ tests failed out of [0-9]+" "$build/ctest.log" | tail -n 1)
if [ -n "$summary" ]; then
  failed=$(echo "$summary" | sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/')
  total=$(echo "$summary" | sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/')
  failed=$((failed + fuzz_crashed))
  total=$((total + fuzz_targets))
  echo "$((total - failed)) passed, $failed failed"
else
  echo "0 passed, 0 failed"
  [ "$status" -eq 0 ] && status=1
fi
exit "$status"
