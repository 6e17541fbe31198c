#!/usr/bin/env bash
# Installs what is missing, then runs every step in scripts/test-steps (each
# one builds what it needs and runs its checks) and prints how long each took.
#
# Steps run side by side where the machine has the cores: one at a time on up
# to 7 cores, more on more, the cores shared out among them. A step names the
# steps it needs first in a line "# after: NAME...", and a step that keeps
# real time (a window at 60 Hz) says "# alone": nothing runs beside it. Each
# step's output is printed whole when it ends. Exits non-zero when a step
# fails, once the steps already running have ended; no new step starts then.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages

cores="$(nproc)"
slots=$((cores / 4))
[ "$slots" -ge 1 ] || slots=1
share=$((cores / slots))
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

names=()
declare -A needs=() alone=()
for step in "$ROOT"/scripts/test-steps/*.sh; do
  name="$(basename "$step" .sh)"
  names+=("$name")
  needs[$name]="$(sed -n 's/^# after: *//p' "$step")"
  alone[$name]="$(grep -c '^# alone$' "$step" || true)"
done

declare -A done_steps=() running_steps=() started=()
pending=("${names[@]}")
failed=()
summary=()
whole=$SECONDS

ready() {
  local need
  for need in ${needs[$1]}; do [ -n "${done_steps[$need]:-}" ] || return 1; done
}

launch() {
  local name="$1" jobs="$share"
  [ "${alone[$name]}" -eq 0 ] || jobs="$cores"
  echo "== $name started"
  started[$name]=$SECONDS
  DIVOTCRAFT_JOBS="$jobs" bash "$ROOT/scripts/test-steps/$name.sh" >"$logs/$name.log" 2>&1 &
  running_steps[$!]="$name"
}

# Whether a step may start now: nothing has failed, what it needs has passed,
# and it finds a free slot (a step that runs alone: no other step running).
may_start() {
  local name="$1" pid
  [ ${#failed[@]} -eq 0 ] && ready "$name" || return 1
  for pid in "${!running_steps[@]}"; do
    [ "${alone[${running_steps[$pid]}]}" -eq 0 ] || return 1
  done
  if [ "${alone[$name]}" -ne 0 ]; then
    [ ${#running_steps[@]} -eq 0 ]
  else
    [ ${#running_steps[@]} -lt "$slots" ]
  fi
}

# Starts what may start now, in name order.
start_steps() {
  local name rest=()
  for name in "${pending[@]}"; do
    if may_start "$name"; then launch "$name"; else rest+=("$name"); fi
  done
  pending=("${rest[@]}")
}

start_steps
while [ ${#running_steps[@]} -gt 0 ]; do
  status=0
  wait -n -p finished "${!running_steps[@]}" || status=$?
  name="${running_steps[$finished]}"
  unset "running_steps[$finished]"
  took=$((SECONDS - started[$name]))
  echo "== $name ($took s)"
  cat "$logs/$name.log"
  summary+=("$(printf '%-28s %5d s' "$name" "$took")")
  if [ "$status" -eq 0 ]; then
    done_steps[$name]=1
  else
    echo "== $name failed (status $status)"
    failed+=("$name")
  fi
  start_steps
done

printf '%s\n' "${summary[@]}"
printf '%-28s %5d s (%d cores, steps at once: %d)\n' "whole command" $((SECONDS - whole)) \
  "$cores" "$slots"
if [ ${#failed[@]} -gt 0 ] || [ ${#pending[@]} -gt 0 ]; then
  echo "== failed: ${failed[*]}; not run: ${pending[*]}"
  exit 1
fi
echo "== all steps passed"
