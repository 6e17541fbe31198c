# The default build with GCC, warnings as errors, and the whole suite.
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

build_in "$BUILD" -DDIVOTCRAFT_WERROR=ON
cd "$BUILD"
ctest --output-on-failure -j "$JOBS"
