#!/usr/bin/env bash
# Writes the saved-and-restarted form of a full-edition recording: the round
# is replayed to the first key wait of a turn and saved there with s; the new
# recording starts from the files the game held then (as `divotcraft
# --record` writes a start) and restarts the save from the main menu, then
# gives the keys the round got from that turn on. It ends as the round played
# without stopping. From a native build:
#   tests/recordings/make_restarted.sh BUILD ROUND.txt "hole 10 shot 3" OUT.txt
set -euo pipefail
build="$(cd "$1" && pwd)"
round="$2"
turn="# $3 ("
out="$4"
cut="$(grep -n -F -m 1 "$turn" "$round" | cut -d: -f1)"
[ -n "$cut" ] || { echo "no line $turn in $round" >&2; exit 1; }
play="$(mktemp -d)"
trap 'rm -rf "$play"' EXIT
for course in "$build"/courses/*/; do cp -r "$course" "$play/"; done
{ head -n $((cut - 1)) "$round"; printf 'key s\nidle\n'; } |
  "$build/divotcraft-replay" --dir "$play" - >/dev/null
[ -s "$play/SAVED.LK" ] || { echo "the round was not saved at $3" >&2; exit 1; }
{
  # The first line names the program and the version that made the round.
  head -n 1 "$round"
  echo "# $(basename "$round" .txt) saved with s at $3 and restarted from the main menu."
  echo "# Made by tests/recordings/make_restarted.sh."
  echo "edition full"
  echo "# the files the game started from"
  for name in SETUP.LK SCORE.LK COURSES.LK SAVED.LK; do
    if [ -e "$play/$name" ]; then
      echo "file $name"
      base64 -w 76 "$play/$name"
      echo "end"
    else
      echo "nofile $name"
    fi
  done
  echo "# title, main menu: restart saved game"
  printf 'idle\nkey space\nidle\nkey 5\nidle\n'
  tail -n +"$cut" "$round"
} >"$out"
echo "$out"
