#!/bin/sh
# Configures and builds into build/ (or $QLMR_BUILD_DIR). Options given here
# (-DQLMR_SEARCH_TOOLS=ON) go to CMake, also for a folder configured before.
# QLMR_JOBS caps the parallel jobs (default: every core).
set -e
cd "$(dirname "$0")/.."
BUILD="${QLMR_BUILD_DIR:-build}"
if [ ! -f "$BUILD/build.ninja" ] || [ $# -gt 0 ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$BUILD" --parallel "${QLMR_JOBS:-$(nproc)}"
