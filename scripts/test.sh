#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite; exits
# non-zero on any failure.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages
build_all
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)"
