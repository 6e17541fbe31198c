#!/usr/bin/env bash
# Measures the game against a bare SDL2 window and its drawing against an
# older tree, and prints both tables.
#
#   bench/run.sh [--against REV] [--runs N] [--rounds N] [--skip-window]
#
# Window: the bare program (bench/bare) and the game side by side on one
# display (Xvfb with Mesa's software OpenGL when DISPLAY is unset), N runs
# (default 3), medians. Drawing: the Google Benchmark figures of this tree;
# with --against, the same benchmark sources built in a worktree of REV too,
# the two run alternately N rounds (default 5) and each one's best compared.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

AGAINST=""
RUNS=3
ROUNDS=5
WINDOW=1
while [ $# -gt 0 ]; do
  case "$1" in
    --against) AGAINST="$2"; shift 2 ;;
    --runs) RUNS="$2"; shift 2 ;;
    --rounds) ROUNDS="$2"; shift 2 ;;
    --skip-window) WINDOW=0; shift ;;
    *) echo "usage: bench/run.sh [--against REV] [--runs N] [--rounds N] [--skip-window]" >&2; exit 2 ;;
  esac
done

PACKAGES+=(python3 libgl1-mesa-dri libglx-mesa0)
install_packages
build_all
BENCH="$BUILD/bench/divotcraft_bench"

drawing_figures() {  # BENCH_BINARY: "name nanoseconds" per benchmark, CPU time
  (cd "$ROOT" && "$1" --benchmark_filter='DrawHoleScene|PompanoFirstTee|RebuildMask' \
      --benchmark_min_time=0.2 --benchmark_format=csv 2>/dev/null) |
    awk -F, 'NR > 1 { gsub(/"/, "", $1); print $1, $4 }'
}

echo "== drawing"
if [ -z "$AGAINST" ]; then
  drawing_figures "$BENCH" | awk '{ printf "%-44s %10.1f us\n", $1, $2 / 1000 }'
else
  OLD="$(mktemp -d)/old"
  trap 'git -C "$ROOT" worktree remove --force "$OLD" >/dev/null 2>&1 || true' EXIT
  git -C "$ROOT" worktree add --detach "$OLD" "$AGAINST" >/dev/null
  # The same benchmark sources in both trees (bench/game_headers.h).
  rm -f "$OLD"/bench/*.cpp
  cp "$ROOT"/bench/*.cpp "$ROOT"/bench/*.h "$OLD/bench/"
  cmake -S "$OLD" -B "$OLD/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$OLD/build" --target divotcraft_bench >/dev/null
  figures="$(mktemp)"
  for ((round = 1; round <= ROUNDS; round++)); do
    drawing_figures "$OLD/build/bench/divotcraft_bench" | sed 's/^/old /' >>"$figures"
    drawing_figures "$BENCH" | sed 's/^/new /' >>"$figures"
  done
  printf "%-44s %10s %10s %7s\n" "best of each, side by side" "$AGAINST" "this" "ratio"
  best="$(awk '{ key = $1 " " $2; if (!(key in b) || $3 < b[key]) b[key] = $3 }
               END { for (key in b) print key, b[key] }' "$figures")"
  join -j 1 <(awk '$1 == "old" { print $2, $3 }' <<<"$best" | sort) \
            <(awk '$1 == "new" { print $2, $3 }' <<<"$best" | sort) |
    sort -V | awk '{ printf "%-44s %8.1f us %8.1f us %7.3f\n", $1, $2 / 1000, $3 / 1000, $3 / $2
                     if ($1 ~ /PompanoFirstTee/) {
                       if ($2 > old) old = $2
                       if ($3 > new) new = $3
                     } }
                   END { printf "%-44s %8.1f us %8.1f us %7.3f\n",
                                "slowest first-tee view of POMPANO", old / 1000, new / 1000, new / old }'
  rm -f "$figures"
fi

[ "$WINDOW" -eq 1 ] || exit 0
echo "== window"
window_bench=(python3 "$ROOT/bench/window_bench.py" --game "$BUILD/divotcraft"
  --bare "$BUILD/bench/bare_window" --course "$BUILD/courses" --runs "$RUNS")
if [ -n "${DISPLAY:-}" ]; then
  "${window_bench[@]}"
else
  # -noreset: each run opens its windows after the last run closed its own.
  xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "${window_bench[@]}"
fi
