#!/usr/bin/env bash
# Installs what is missing, then runs every step in scripts/test-steps in
# name order (each one builds what it needs and runs its checks); exits
# non-zero on the first failure and prints how long each step took.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages
summary=()
for step in "$ROOT"/scripts/test-steps/*.sh; do
  name="$(basename "$step" .sh)"
  echo "== $name"
  start=$SECONDS
  bash "$step"
  summary+=("$(printf '%-28s %5d s' "$name" $((SECONDS - start)))")
done
echo "== all steps passed"
printf '%s\n' "${summary[@]}"
