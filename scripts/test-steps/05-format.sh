# The tree stays formatted with the committed .clang-format.
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

cd "$ROOT"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
