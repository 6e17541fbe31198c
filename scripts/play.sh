#!/usr/bin/env bash
# Installs what is missing, builds, stages the courses into the play
# directory (kept across rebuilds, with the player's own files) and plays.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages
build_all

PLAY_DIR="${DIVOTCRAFT_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/divotcraft}"
mkdir -p "$PLAY_DIR"
if [ -d "$BUILD/courses" ]; then
  cp -R "$BUILD/courses/." "$PLAY_DIR/"
fi
cd "$PLAY_DIR"
exec "$BUILD/divotcraft"
