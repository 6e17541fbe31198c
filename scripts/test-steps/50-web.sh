# The browser's end-to-end tests in Debian's Chromium against the site on
# localhost, and the check that the WebAssembly replay plays a round exactly
# as the native one. The page keeps 60 Hz, so nothing runs beside it; the
# site is 48-web-build's (built here too when the step runs by itself).
# after: 48-web-build
# alone
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

PACKAGES+=(emscripten chromium unzip)
# Debian's npm conflicts with other builds of Node (such as nodesource's,
# which brings its own npm): install Debian's only where none is there.
command -v node >/dev/null || PACKAGES+=(nodejs)
command -v npm >/dev/null || PACKAGES+=(npm)
install_packages

bash "$ROOT/scripts/web.sh" -DDIVOTCRAFT_WERROR=ON
WEB_BUILD="${DIVOTCRAFT_WEB_BUILD:-$ROOT/build-web}"
cd "$ROOT/tests/web"
npm ci --no-audit --no-fund --loglevel=error
DIVOTCRAFT_SITE="$WEB_BUILD/site" DIVOTCRAFT_BUILD="$BUILD" DIVOTCRAFT_WEB_BUILD="$WEB_BUILD" \
  npm test
