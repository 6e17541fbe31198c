#!/usr/bin/env bash
# Installs what the game needs, builds the game and its course (not the
# tests) and plays. The game stages the built courses into its play
# directory itself (kept across rebuilds, with the player's own files): the
# per-user one, or $DIVOTCRAFT_HOME; options are passed on to the game.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

PACKAGES=("${GAME_PACKAGES[@]}")
install_packages
build_game

exec "$BUILD/divotcraft" "$@"
