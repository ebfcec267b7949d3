#!/bin/sh
# Installs what is missing, builds, and starts the game. Extra arguments go to the game,
# for example: ./run.sh --room rTest1
set -e
cd "$(dirname "$0")"
tools/deps.sh
tools/build.sh
exec "${QLMR_BUILD_DIR:-build}/qlmr2" "$@"
