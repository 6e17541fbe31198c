#!/bin/sh
# Plays the demo round of POMPANO with the caddie and writes it as the replay
# script that `divotcraft --demo` watches: from the game's default files (so
# the player's own never change it), ending on the leader board.
# Usage: tools/course/make_demo.sh [BUILD_DIR]   (default: build; built first)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
out=$root/courses/pompano/demo.txt
round=$(mktemp)
trap 'rm -f "$round"' EXIT

cmake --build "$build" --target divotcraft-caddie courses
"$build/divotcraft-caddie" --course "$build/courses/POMPANO" --level 8 -o "$round"
{
  echo "# The demo round of POMPANO, played by divotcraft-caddie at level 8."
  echo "# Watch it with: divotcraft --demo [--replay-speed 1-16]"
  echo "# Made by tools/course/make_demo.sh; it starts from the game's default files."
  echo "nofile SETUP.LK"
  echo "nofile SCORE.LK"
  echo "nofile COURSES.LK"
  grep -v '^state$' "$round"
  echo "# the leader board for ten seconds, then a key ends the game"
  echo "wait 600"
  echo "key space"
  echo "wait 60"
} >"$out"
echo "wrote $out"
