#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/setup.sh

install_packages game
build release breakcover playtest
exec build/breakcover
