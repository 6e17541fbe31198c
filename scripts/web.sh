#!/usr/bin/env bash
# Builds the browser site into build-web/site/ (any static server serves it,
# e.g. python3 -m http.server -d build-web/site). Installs what is missing as
# the other scripts do: the native build scrambles the course and draws the
# app icons, Emscripten builds the rest, and esbuild joins the game page's
# modules into one file. Arguments go to the Emscripten build's cmake.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

PACKAGES+=(emscripten esbuild)
install_packages
# Debian's Emscripten finds its JavaScript modules through NODE_PATH.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target courses app-icons

WEB_BUILD="${DIVOTCRAFT_WEB_BUILD:-$ROOT/build-web}"
emcmake cmake -S "$ROOT" -B "$WEB_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DDIVOTCRAFT_COURSES="$BUILD/courses" -DDIVOTCRAFT_APP_ICONS="$BUILD/app-icons" "$@" >/dev/null
cmake --build "$WEB_BUILD"
echo "The site is in $WEB_BUILD/site"
