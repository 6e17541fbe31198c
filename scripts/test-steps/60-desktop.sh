# The desktop program as a player meets it: the window under a window manager
# (Xvfb and openbox) with real key events from xdotool, then the install:
# `cmake --install` into a scratch prefix and the Debian package unpacked into
# a scratch root, each game started from a fresh home directory.
# after: 10-gcc
# alone
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

PACKAGES+=(xvfb xdotool x11-utils openbox dpkg-dev)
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

"$BUILD/tests/divotcraft_wm_tests"

fail() {
  echo "desktop: $*" >&2
  exit 1
}

# An installed game, from a fresh home: it finds its share directory beside
# itself and stages the course into ~/.local/share/divotcraft.
check_installed() {
  local bin="$1" share="$2" home="$scratch/home-$3"
  for file in divotcraft divotcraft-replay divotcraft-holes divotcraft-caddie; do
    [ -x "$bin/$file" ] || fail "$file is not installed in $bin"
  done
  for file in applications/divotcraft.desktop pixmaps/divotcraft.png divotcraft/demo.txt; do
    [ -f "$share/$file" ] || fail "$file is not installed in $share"
  done
  "$bin/divotcraft" --version | grep -qx "divotcraft [0-9.]*" || fail "--version"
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
check_installed "$scratch/root/usr/bin" "$scratch/root/usr/share" package
echo "desktop: window, install and package checks passed"
