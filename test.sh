#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   ./test.sh            the optimised build, in build/
#   ./test.sh sanitize   under AddressSanitizer and UBSan, in build-sanitize/
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/setup.sh

preset=${1:-release}
case $preset in
  release | debug | sanitize) ;;
  *) echo "usage: $0 [debug | sanitize]" >&2 && exit 2 ;;
esac

install_packages game tests
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
