#!/bin/sh
# Configures and builds into build/ (or $QLMR_BUILD_DIR).
set -e
cd "$(dirname "$0")/.."
BUILD="${QLMR_BUILD_DIR:-build}"
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$BUILD" --parallel "$(nproc)"
