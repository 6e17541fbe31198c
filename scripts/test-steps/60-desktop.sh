# The desktop program as a player meets it: the window under a window manager
# (Xvfb and openbox) with real key events from xdotool, then the install:
# `cmake --install` into a scratch prefix and the Debian package unpacked into
# a scratch root, each game started from a fresh home directory; the package
# through lintian, the metainfo, desktop entry and manual pages through their
# checkers.
# after: 10-gcc
# alone
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

PACKAGES+=(xvfb xdotool x11-utils openbox dpkg-dev file lintian appstream desktop-file-utils man-db)
install_packages
build_all

scratch="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# A display of its own, and a window manager on it.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$scratch/display")"
openbox >"$scratch/openbox.log" 2>&1 &
pids+=($!)
sleep 1
export SDL_AUDIODRIVER=dummy
# Whatever the game saves stays in the scratch directory.
export XDG_CONFIG_HOME="$scratch/config"

"$BUILD/tests/divotcraft_wm_tests"

fail() {
  echo "desktop: $*" >&2
  exit 1
}

# An installed game, from a fresh home: it finds its share directory beside
# itself and stages the course into ~/.local/share/divotcraft.
check_installed() {
  local bin="$1" share="$2" home="$scratch/home-$3"
  local id=io.github.divotcraft.Divotcraft
  for file in divotcraft divotcraft-replay divotcraft-holes divotcraft-caddie; do
    [ -x "$bin/$file" ] || fail "$file is not installed in $bin"
    "$bin/$file" --version | grep -qx "$file [0-9.]*" || fail "$file --version"
    "$bin/$file" -V | grep -qx "$file [0-9.]*" || fail "$file -V"
    "$bin/$file" --help | grep -q "^usage: $file " || fail "$file --help"
    "$bin/$file" -h | grep -q "^usage: $file " || fail "$file -h"
    # The page renders without a warning from groff or man.
    page="$share/man/man6/$file.6.gz"
    [ -f "$page" ] || fail "no manual page $page"
    MANWIDTH=80 man -l "$page" 2>"$scratch/man.txt" >"$scratch/page.txt" || fail "man -l $page"
    [ ! -s "$scratch/man.txt" ] || fail "man -l $page: $(cat "$scratch/man.txt")"
    grep -q "^SYNOPSIS" "$scratch/page.txt" || fail "$page has no synopsis"
  done
  for size in 16 32 48 64 128 256 512; do
    icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "no $icon"
  done
  for file in "applications/$id.desktop" "metainfo/$id.metainfo.xml" divotcraft/demo.txt \
    doc/divotcraft/copyright doc/divotcraft/changelog.gz; do
    [ -f "$share/$file" ] || fail "$file is not installed in $share"
  done
  desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
  # The installed guides' relative links lead somewhere, but for the licence
  # and the changelog, which the doc folder holds as copyright and changelog.gz.
  local page link target
  while IFS= read -r page; do
    while IFS= read -r link; do
      case "$link" in http://* | https://* | \#* | LICENSE | CHANGELOG.md) continue ;; esac
      target="$(dirname "$page")/${link%%#*}"
      [ -e "$target" ] || fail "${page#"$share"/}: $link leads nowhere when installed"
    done < <(grep -o '](\([^)[:space:]]*\))' "$page" | sed 's/^](\(.*\))$/\1/')
  done < <(find "$share/doc/divotcraft" -name '*.md')
  for file in docs/playing.md courses/pompano/README.md courses/malibu/round.txt; do
    [ -f "$share/doc/divotcraft/$file" ] || fail "$file is not installed with the guides"
  done
  appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >"$scratch/appstream.txt" 2>&1 ||
    fail "appstreamcli: $(cat "$scratch/appstream.txt")"
  mkdir -p "$home"
  printf 'wait 30\n' >"$scratch/short.txt"
  (cd "$scratch" && HOME="$home" XDG_DATA_HOME= "$bin/divotcraft" --replay short.txt --mute \
    >"$scratch/out.txt" 2>"$scratch/err.txt") || fail "the installed game failed: $(cat "$scratch/err.txt")"
  grep -q "script ended at frame 30" "$scratch/err.txt" || fail "no end line: $(cat "$scratch/err.txt")"
  grep -q "Use the file ORDER.FRM" "$scratch/out.txt" || fail "no closing lines"
  # Every course of the source tree is installed and staged into the fresh
  # home; the tests' practice course is neither.
  local course word
  for course in "$ROOT"/courses/*/; do
    word="$(basename "$course" | tr '[:lower:]' '[:upper:]')"
    for n in $(seq 18); do
      [ -f "$share/divotcraft/$word/$word.$n" ] || fail "$word.$n is not installed in $share"
      cmp -s "$share/divotcraft/$word/$word.$n" "$home/.local/share/divotcraft/$word/$word.$n" ||
        fail "$word.$n is not in the fresh home"
    done
  done
  [ ! -e "$share/divotcraft/PRACTICE" ] || fail "the practice course is installed"
  [ ! -e "$home/.local/share/divotcraft/PRACTICE" ] || fail "the practice course is staged"
  # The installed replay tool plays the installed demo to the leader board.
  mkdir -p "$scratch/demo-$3"
  cp -R "$share/divotcraft/POMPANO" "$scratch/demo-$3/"
  "$bin/divotcraft-replay" --dir "$scratch/demo-$3" "$share/divotcraft/demo.txt" >/dev/null \
    2>"$scratch/err.txt" || fail "the installed demo failed"
  grep -q "game exited at frame" "$scratch/err.txt" || fail "the demo did not end the game"
  [ -f "$scratch/demo-$3/SCORE.LK" ] || fail "the demo wrote no leader board"
}

cmake --install "$BUILD" --prefix "$scratch/prefix" >/dev/null
check_installed "$scratch/prefix/bin" "$scratch/prefix/share" prefix

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$scratch/package" >/dev/null
deb="$(ls "$scratch"/package/divotcraft_*.deb)"
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "the package does not depend on SDL"
dpkg-deb -x "$deb" "$scratch/root"
check_installed "$scratch/root/usr/games" "$scratch/root/usr/share" package
# Debian's own check of the package: no error and no warning.
lintian --fail-on error,warning "$deb" \
  >"$scratch/lintian.txt" 2>&1 || fail "lintian: $(cat "$scratch/lintian.txt")"
if grep -E "^[EW]: " "$scratch/lintian.txt"; then fail "lintian warns"; fi

# Without the tools that find its dependencies and what to strip, cpack
# refuses to pack (a tool hidden behind a file that cannot be run).
if [ "$(id -u)" -eq 0 ] && command -v unshare >/dev/null; then
  : >"$scratch/no-tool"
  for tool in dpkg-shlibdeps file; do
    if unshare -m sh -c "mount --bind '$scratch/no-tool' '$(command -v $tool)' &&
      cpack -G DEB --config '$BUILD/CPackConfig.cmake' -B '$scratch/no-$tool'" >"$scratch/cpack.txt" 2>&1; then
      fail "cpack packed without $tool"
    fi
    grep -q "$tool is missing" "$scratch/cpack.txt" || fail "cpack without $tool: $(cat "$scratch/cpack.txt")"
  done
fi
echo "desktop: window, install and package checks passed"
