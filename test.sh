#!/bin/sh
# Installs what is missing, builds, and runs every test (screenshot tests under Xvfb).
set -e
cd "$(dirname "$0")"
tools/deps.sh
# The searches are off in a plain build; the test build compiles them too.
tools/build.sh -DQLMR_SEARCH_TOOLS=ON
BUILD="${QLMR_BUILD_DIR:-build}"
# Release (-O3) finds warnings the default build does not: it must build too. It
# compiles at low priority while the suite runs, on the cores the suite's longest
# tests leave idle at its end.
mkdir -p "$BUILD-release"
(QLMR_BUILD_DIR="$BUILD-release" QLMR_JOBS=$(( ($(nproc) + 1) / 2 )) nice -n 19 tools/build.sh -DCMAKE_BUILD_TYPE=Release -DQLMR_SEARCH_TOOLS=ON \
  >"$BUILD-release/build.log" 2>&1) &
release=$!
export LIBGL_ALWAYS_SOFTWARE=1
suite=0
xvfb-run -a -s "-screen 0 1024x768x24" ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" || suite=$?
if ! wait "$release"; then
  cat "$BUILD-release/build.log"
  echo "test.sh: the Release build failed"
  exit 1
fi
[ "$suite" = 0 ] || exit "$suite"
grep -h "^kill-during-save:" "$BUILD/Testing/Temporary/LastTest.log" || true
[ "${QLMR_SANITIZE:-1}" != 0 ] || tools/qa/smoke.sh "$BUILD"
# The same tests once more under the address, leak and undefined-behaviour sanitizers,
# then the smoke and soak runs on that build.
[ "${QLMR_SANITIZE:-1}" = 0 ] || tools/sanitize.sh
if [ -x tools/fuzz/run.sh ]; then tools/fuzz/run.sh; fi
