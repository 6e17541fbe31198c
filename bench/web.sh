#!/usr/bin/env bash
# The page's cost against a bare page (bench/web_bench.mjs): builds the site,
# then measures both side by side in headless Chromium and prints the table.
#
#   bench/web.sh [RUNS]     (default 3 runs of each, about 4 minutes)
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

PACKAGES+=(chromium)
install_packages
bash "$ROOT/scripts/web.sh" >/dev/null
(cd "$ROOT/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
node "$ROOT/bench/web_bench.mjs" "${DIVOTCRAFT_WEB_BUILD:-$ROOT/build-web}/site" "${1:-3}"
