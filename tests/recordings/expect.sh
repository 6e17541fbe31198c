#!/usr/bin/env bash
# Writes what a recording replays to (its files, last state line and final
# screen) into the folder beside it, from a native build:
#   tests/recordings/expect.sh BUILD NAME.txt...
# Run it for a new recording only: an old one's results are what the tests
# hold every later build to.
set -euo pipefail
build="$(cd "$1" && pwd)"
shift
for recording in "$@"; do
  recording="$(cd "$(dirname "$recording")" && pwd)/$(basename "$recording")"
  expected="${recording%.txt}"
  play="$(mktemp -d)"
  for course in "$build"/courses/*/; do cp -r "$course" "$play/"; done
  # The same lines the tests add: taken once the script's last line is read,
  # unless the game ends first; then only the replay's closing line.
  { cat "$recording"; printf '\nstate\ndump screen.bin\nshot screen.png\n'; } |
    "$build/divotcraft-replay" --dir "$play" - 2>"$play/err.txt" >"$play/out.txt"
  grep '^replay: ' "$play/err.txt" | tail -n 1 >"$play/end.txt"
  if grep -q '^state ' "$play/out.txt"; then grep '^state ' "$play/out.txt" | tail -n 1 >"$play/state.txt"; fi
  rm -rf "$expected"
  mkdir "$expected"
  for name in SETUP.LK SCORE.LK COURSES.LK SAVED.LK ORDER.FRM end.txt state.txt screen.bin screen.png; do
    if [ -e "$play/$name" ]; then cp "$play/$name" "$expected/"; fi
  done
  rm -rf "$play"
  echo "$expected"
done
