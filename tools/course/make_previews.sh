#!/bin/sh
# Redraws a course's previews with the game's own renderer: for every hole
# the overhead map and the view from the tee in both tree styles.
# Usage: tools/course/make_previews.sh COURSE [BUILD_DIR]
#   COURSE is a folder name of courses/ (pompano, malibu, maui); BUILD_DIR
#   defaults to build and is built first.
set -eu
. "$(dirname "$0")/course_args.sh"
out=$root/courses/$course/previews

cmake --build "$build" --target divotcraft-holes courses
mkdir -p "$out"
for n in $(seq 1 18); do
  hole=$build/courses/$word/$word.$n
  "$build/divotcraft-holes" preview "$hole" -o "$out/hole$n-overhead.png" --view overhead
  "$build/divotcraft-holes" preview "$hole" -o "$out/hole$n-tee-palm.png" --view tee --trees palm
  "$build/divotcraft-holes" preview "$hole" -o "$out/hole$n-tee-pine.png" --view tee --trees pine
done
