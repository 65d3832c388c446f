#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them on one core; figures go to standard output.
# Pass a filter to run some: bash scripts/bench.sh frame_loop
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DSTUNT_TESTS=OFF -DSTUNT_BENCH=ON >/dev/null
cmake --build build/bench -j"$jobs" >/dev/null
export ALSOFT_DRIVERS=null
for b in $(find build/bench/bench -type f -name 'bench_*' -perm -u+x | sort); do
  case "$(basename "$b")" in *"${1:-}"*) ;; *) continue ;; esac
  echo "== $(basename "$b")"
  # The renderer draws with Mesa's software rasteriser on two cores.
  case "$(basename "$b")" in
    bench_render_*) LP_NUM_THREADS=2 taskset -c 0,1 "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null ;;
    *) taskset -c 0 "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null ;;
  esac
done
