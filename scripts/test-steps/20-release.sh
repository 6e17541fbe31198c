# A Release build with GCC must build too (optimisation brings its own warnings).
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

build_in "$BUILD-release" -DCMAKE_BUILD_TYPE=Release -DDIVOTCRAFT_WERROR=ON
