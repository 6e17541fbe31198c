# The browser site and the WebAssembly replay tool, built with Emscripten for
# the browser's tests (50-web); the native build gives them its courses.
# after: 10-gcc
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

PACKAGES+=(emscripten)
install_packages
bash "$ROOT/scripts/web.sh" -DDIVOTCRAFT_WERROR=ON
