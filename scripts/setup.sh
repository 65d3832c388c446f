#!/usr/bin/env bash
# Installs every Debian package Stunt Rider needs to build, run headless or in a window,
# test and benchmark. Safe to run again: it does nothing (and says nothing) when all is present.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config git
  # window, input, pictures, fonts
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libstb-dev fonts-dejavu-core
  # OpenGL through libepoxy; Mesa's software rasteriser for machines without a GPU
  libepoxy-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglx-mesa0 xvfb xauth
  # physics, sound, downloads, XML, store
  libbullet-dev libopenal-dev libcurl4-openssl-dev libpugixml-dev libsqlite3-dev
  # small libraries
  nlohmann-json3-dev libspdlog-dev libcli11-dev libglm-dev
  # tests and benchmarks; clang and its runtime libraries for the libFuzzer targets (scripts/fuzz.sh)
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${#missing[@]} packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: done"
