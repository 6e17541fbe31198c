#!/usr/bin/env bash
# Hostile runs against the files the game keeps, with the figures they give:
# SIGKILLs at random moments of rounds, pairs of rounds finished together, a
# soak of identical replays and, as root, a full and a read-only disk (a small
# tmpfs). Plays the recorded test round of tests/physics/round.
#
#   scripts/reliability.sh [BUILD_DIR] [KILLS] [PAIRS] [SOAK]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
KILLS="${2:-200}"
PAIRS="${3:-50}"
SOAK="${4:-50}"
REPLAY="$BUILD/divotcraft-replay"
HOLES="$BUILD/divotcraft-holes"
ROUND="$ROOT/tests/physics/round"
LAYOUT=(short pond short short long short short short island short pond short short long short short short short)

work="$(mktemp -d)"
disk="$work/disk"
cleanup() {
  mountpoint -q "$disk" 2>/dev/null && umount "$disk"
  rm -rf "$work"
}
trap cleanup EXIT

stage() {
  mkdir -p "$1"
  for n in $(seq 18); do
    "$HOLES" scramble "$ROUND/${LAYOUT[n - 1]}.txt" -o "$1/POMPANO.$n"
  done
}

round() { "$REPLAY" --dir "$1" "$ROUND/round.txt" >/dev/null 2>&1; }

# A whole SCORE.LK: its count N, then 71 numbers an entry and the tree style.
board_entries() {
  awk '{ for (i = 1; i <= NF; i++) t[++n] = $i } END {
         if (n >= 3 && n == 3 + 71 * t[2]) print t[2]; else print "damaged" }' "$1"
}

# Every game file present is whole; prints what is not.
check_files() {
  local dir="$1"
  [ ! -e "$dir/SCORE.LK" ] || [ "$(board_entries "$dir/SCORE.LK")" != damaged ] || echo "SCORE.LK damaged"
  [ ! -e "$dir/SETUP.LK" ] || { [ -s "$dir/SETUP.LK" ] && ! grep -qvx '[a-z0-9.]* [0-8]' "$dir/SETUP.LK"; } ||
    echo "SETUP.LK damaged"
  [ ! -e "$dir/ORDER.FRM" ] || [ "$(wc -l <"$dir/ORDER.FRM")" -eq 45 ] || echo "ORDER.FRM damaged"
}

leftovers() { find "$1" -maxdepth 1 -name '.*.tmp' | wc -l; }

echo "== $KILLS SIGKILLs at random moments of rounds, one directory"
dir="$work/kills"
stage "$dir"
damaged=0 left=0
for _ in $(seq "$KILLS"); do
  "$REPLAY" --dir "$dir" "$ROUND/round.txt" >/dev/null 2>&1 &
  sleep "0.$(printf '%03d' $((RANDOM % 300)))"
  kill -KILL $! 2>/dev/null || true
  wait $! 2>/dev/null || true
  [ -z "$(check_files "$dir")" ] || damaged=$((damaged + 1))
  left=$((left + $(leftovers "$dir")))
done
"$REPLAY" --dir "$dir" - <<<$'idle\nkey space\nidle\nkey space\nidle\nkey space\nidle\nkey 4\nidle' >/dev/null 2>&1
echo "damaged files after a kill: $damaged; temporaries seen after kills: $left;" \
  "left after the next start: $(leftovers "$dir")"

echo "== $PAIRS pairs of rounds finished together into one directory"
dir="$work/pairs"
stage "$dir"
lost=0
for _ in $(seq "$PAIRS"); do
  rm -f "$dir/SCORE.LK"
  round "$dir" &
  round "$dir" &
  wait
  [ "$(board_entries "$dir/SCORE.LK")" = 2 ] || lost=$((lost + 1))
done
echo "pairs that lost a round: $lost"

echo "== $SOAK replays of one round, each in a fresh directory"
sums=()
for i in $(seq "$SOAK"); do
  dir="$work/soak-$i"
  stage "$dir"
  out="$("$REPLAY" --dir "$dir" "$ROUND/round.txt" 2>&1)"
  sums+=("$( (echo "$out"; cat "$dir/SCORE.LK" "$dir/SETUP.LK" "$dir/ORDER.FRM") | sha256sum)")
  rm -rf "$dir"
done
echo "different outcomes: $(printf '%s\n' "${sums[@]}" | sort -u | wc -l) (1 means all identical)"

if [ "$(id -u)" -ne 0 ]; then
  echo "== full and read-only disk: skipped (needs root for a tmpfs)"
  exit 0
fi
mkdir -p "$disk"
mount -t tmpfs -o size=256k tmpfs "$disk"
stage "$disk/play"
round "$disk/play"
cp -p "$disk/play/SCORE.LK" "$disk/play/SETUP.LK" "$disk/play/ORDER.FRM" "$work/"
expect_kept() {
  local changed=0
  for f in SCORE.LK SETUP.LK ORDER.FRM; do cmp -s "$work/$f" "$disk/play/$f" || changed=$((changed + 1)); done
  echo "$1: game status $2, files changed: $changed, temporaries left: $(leftovers "$disk/play")"
}
echo "== a full disk"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
status=0
round "$disk/play" || status=$?
expect_kept "full disk" "$status"
rm -f "$disk/filler"
echo "== a read-only disk"
mount -o remount,ro "$disk"
status=0
round "$disk/play" || status=$?
expect_kept "read-only disk" "$status"
