# The default build with GCC and the whole suite.
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

build_all
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)"
