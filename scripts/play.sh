#!/usr/bin/env bash
# Installs what the game needs, builds it, and runs it: in a window when there is a
# display, else the headless demo with its event log on standard output.
# Words after the command go to the game (try: bash scripts/play.sh --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSTUNT_TESTS=OFF -DSTUNT_BENCH=OFF >/dev/null
cmake --build build/release -j"$jobs" --target stuntrider >/dev/null

game=build/release/app/stuntrider
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
else
  exec "$game" --headless --events - "$@"
fi
