# Shared set-up of play.sh and test.sh: Debian packages, configure, build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${DIVOTCRAFT_BUILD:-$ROOT/build}"
# The jobs a build or a test run uses: every core, unless the test command
# shares the cores out among steps running side by side.
JOBS="${DIVOTCRAFT_JOBS:-$(nproc)}"
export CMAKE_BUILD_PARALLEL_LEVEL="$JOBS"
# What building and playing the game needs (play.sh installs only these);
# the test command needs the rest too.
GAME_PACKAGES=(g++ cmake ninja-build pkg-config libsdl2-dev libpng-dev)
PACKAGES=("${GAME_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev xvfb xauth xdotool x11-apps)

install_packages() {
  local missing=() lock
  # Steps running side by side install their packages one at a time: apt-get
  # refuses to run beside itself.
  exec {lock}>"${TMPDIR:-/tmp}/divotcraft-packages.lock"
  flock "$lock"
  for package in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    exec {lock}>&-
    return 0
  fi
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    exec {lock}>&-
  else
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
}

# build_in DIR [CMAKE_ARGS...]: configure (RelWithDebInfo, with the tests,
# unless the arguments say otherwise) and build everything in DIR.
build_in() {
  local dir="$1"
  shift
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIVOTCRAFT_TESTS=ON "$@" >/dev/null
  cmake --build "$dir"
}

build_all() {
  build_in "$BUILD"
}

# The game and the course it stages, nothing else: what play.sh needs. A
# build directory made here leaves the tests out (they need packages a
# player has no use for); one already configured is kept as it is.
build_game() {
  local tests=()
  [ -f "$BUILD/CMakeCache.txt" ] || tests=(-DDIVOTCRAFT_TESTS=OFF)
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${tests[@]}" >/dev/null
  cmake --build "$BUILD" --target divotcraft courses
}
