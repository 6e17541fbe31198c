#!/bin/sh
# Redraws the POMPANO previews with the game's own renderer: for every hole the
# overhead map and the view from the tee in both tree styles.
# Usage: tools/course/make_previews.sh [BUILD_DIR]   (default: build; built first)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
out=$root/courses/pompano/previews

cmake --build "$build" --target divotcraft-holes courses
mkdir -p "$out"
for n in $(seq 1 18); do
  hole=$build/courses/POMPANO/POMPANO.$n
  "$build/divotcraft-holes" preview "$hole" -o "$out/hole$n-overhead.png" --view overhead
  "$build/divotcraft-holes" preview "$hole" -o "$out/hole$n-tee-palm.png" --view tee --trees palm
  "$build/divotcraft-holes" preview "$hole" -o "$out/hole$n-tee-pine.png" --view tee --trees pine
done
