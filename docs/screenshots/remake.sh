#!/usr/bin/env bash
# Remakes the README's pictures from the game itself: the home screen, and a fight in each place.
#   docs/screenshots/remake.sh      after ./run.sh or ./test.sh has built build/playtest
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
playtest=$here/../../build/playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'wait 1\nshot %s/home.png\n' "$here" | "$playtest" script

# Each picture is the thickest moment of the bot's fight in one level of that place.
for shot in downtown:5 port:13 desert:16 rooftops:22 yard:28 ruins:38; do
  place=${shot%:*} level=${shot#*:}
  "$playtest" campaign --from "$level" --levels 1 --shots "$work" >/dev/null
  mv "$work/level-$(printf %02d "$level").png" "$here/$place.png"
done
