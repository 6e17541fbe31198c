#!/bin/sh
# Plays a round of a course in the full edition with the caddie at level 8
# and writes it as a recording, courses/<course>/round.txt: from the game's
# default files (so the player's own never change it), ending on the leader
# board. Then replays it and keeps what the round ends with, the files the
# game leaves and its state lines, in tests/replay/rounds/<course>/ for the
# test that replays the recording.
# Usage: tools/course/make_round.sh COURSE [BUILD_DIR]
#   COURSE is a folder name of courses/ (malibu, maui); BUILD_DIR defaults to
#   build and is built first.
set -eu
. "$(dirname "$0")/course_args.sh"
out=$root/courses/$course/round.txt
expected=$root/tests/replay/rounds/$course
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --build "$build" --target divotcraft-caddie divotcraft-replay courses
"$build/divotcraft-caddie" --edition full --course "$build/courses/$word" --level 8 \
  -o "$scratch/caddie.txt"
{
  # The caddie's own first line names it and its version.
  head -n 1 "$scratch/caddie.txt"
  echo "# A round of $word in the full edition, played by divotcraft-caddie at level 8."
  echo "# Replay it in a directory holding a copy of $word/:"
  echo "#   divotcraft-replay --dir DIR courses/$course/round.txt"
  echo "# Made by tools/course/make_round.sh; it starts from the game's default files."
  grep '^edition ' "$scratch/caddie.txt"
  for file in SETUP.LK SCORE.LK COURSES.LK SAVED.LK; do echo "nofile $file"; done
  tail -n +2 "$scratch/caddie.txt" | grep -v '^edition '
  echo "# the leader board for ten seconds, then a key ends the game"
  echo "wait 600"
  echo "key space"
  echo "wait 60"
} >"$out"

mkdir -p "$scratch/play"
cp -R "$build/courses/$word" "$scratch/play/"
"$build/divotcraft-replay" --dir "$scratch/play" "$out" >"$scratch/out.txt"
rm -rf "$expected"
mkdir -p "$expected"
grep '^state ' "$scratch/out.txt" >"$expected/state.txt"
find "$scratch/play" -maxdepth 1 -type f -exec cp {} "$expected/" \;
echo "wrote $out and $expected/: $(ls "$expected" | tr '\n' ' ')"
echo "strokes per hole (the README's level 8 column):"
sed -n 's/.* strokes=\([0-9,]*\) .*/\1/p' "$expected/state.txt" | tail -n 1
