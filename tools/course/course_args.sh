# The arguments of the course scripts, COURSE [BUILD_DIR], sourced by them:
# sets root (the source tree), course (a folder name of courses/), word (its
# name in upper case, as the build and the game call it) and build (default
# build/).
[ $# -ge 1 ] || { echo "usage: $0 COURSE [BUILD_DIR]" >&2; exit 2; }
root=$(cd "$(dirname "$0")/../.." && pwd)
course=$1
build=${2:-$root/build}
word=$(echo "$course" | tr '[:lower:]' '[:upper:]')
[ -d "$root/courses/$course" ] || { echo "$0: no course $course in courses/" >&2; exit 2; }
