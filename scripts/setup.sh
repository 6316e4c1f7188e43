#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing. As root
# it installs them; otherwise it prints the one apt command to run.
# `setup.sh fuzz` adds clang and its libFuzzer runtime for the fuzz preset;
# `setup.sh bench` adds SDL's testsprite2 and Xvfb for bench/run_bench.py.
set -euo pipefail

# vorbis-tools encodes the songs at build time and sox reads them back for
# the sound check.
packages=(cmake g++ make pkg-config python3 libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsimpleini-dev
          libgtest-dev libbenchmark-dev vorbis-tools sox)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi
if [ "${1:-}" = bench ]; then
  packages+=(libsdl2-tests xvfb)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
