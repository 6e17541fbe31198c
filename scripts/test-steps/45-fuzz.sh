# The fuzz targets, built with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, run once on every seed of their corpora so they
# cannot rot. For a longer run see docs/building.md (Fuzzing).
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

FUZZ_BUILD="$BUILD-fuzz"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$FUZZ_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDIVOTCRAFT_WERROR=ON -DDIVOTCRAFT_SANITIZE=ON -DDIVOTCRAFT_FUZZ=ON >/dev/null
cmake --build "$FUZZ_BUILD" --target fuzz_targets
for corpus in "$ROOT"/fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  seeds=("$corpus"*)
  echo "$name: ${#seeds[@]} seeds"
  "$FUZZ_BUILD/fuzz/${name}_fuzz" "${seeds[@]}" >"$FUZZ_BUILD/$name.log" 2>&1 || {
    cat "$FUZZ_BUILD/$name.log" >&2
    exit 1
  }
done
