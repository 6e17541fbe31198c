# clang with AddressSanitizer and UndefinedBehaviorSanitizer: the suite but the
# long caddie rounds, which the GCC step already plays.
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

CC=clang CXX=clang++ build_in "$BUILD-clang-sanitize" -DDIVOTCRAFT_WERROR=ON -DDIVOTCRAFT_SANITIZE=ON
cd "$BUILD-clang-sanitize"
ctest --output-on-failure -j "$JOBS" -E CaddieSlow
