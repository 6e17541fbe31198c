#!/usr/bin/env bash
# Installs what is missing, builds and plays. The game stages the built
# courses into its play directory itself (kept across rebuilds, with the
# player's own files); options are passed on to the game.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages
build_all

PLAY_DIR="${DIVOTCRAFT_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/divotcraft}"
exec "$BUILD/divotcraft" --dir "$PLAY_DIR" "$@"
