#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/setup.sh

install_packages game
build release breakcover playtest
build/breakcover && exit
status=$?
if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
  echo "To play on a machine without a display, give the game a virtual one: xvfb-run ./run.sh" >&2
  echo "(xvfb-run comes with Debian's package xvfb), or watch the bot play: build/playtest campaign" >&2
fi
exit $status
