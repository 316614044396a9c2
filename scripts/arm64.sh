#!/usr/bin/env bash
# Cross-builds the game for 64-bit Arm in build-arm64/, runs every test under qemu, then plays a
# campaign under qemu; any words given go to the campaign, e.g. "--seed 5 --levels 40".
#   scripts/arm64.sh packages   lists the Debian packages that it needs
# Installing the Arm packages upgrades this machine's own to the archive's versions, so use a
# machine or a Debian 12 chroot kept for it (see docs/playtest.md).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/setup.sh

if [[ ${1-} == packages ]]; then
  # Libraries are Arm's; compilers, tools and fonts are this machine's.
  for package in $(sed -n '/^\[game\]/,/^$/{/^[a-z]/p}' packages.txt); do
    case $package in
      *-dev | libegl1 | libgl1-mesa-dri) echo "$package:arm64" ;;
      *) echo "$package" ;;
    esac
  done
  echo crossbuild-essential-arm64 qemu-user-static xvfb xdotool xauth
  exit
fi

build arm64
ctest --preset arm64 --parallel 8
# The emulator of cmake/aarch64-linux-gnu.cmake.
qemu-aarch64-static -L / build-arm64/playtest campaign "$@"
