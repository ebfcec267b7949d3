#!/bin/sh
# Installs what is missing, builds, and runs every test (screenshot tests under Xvfb).
set -e
cd "$(dirname "$0")"
t0=$(date +%s)
mark() { echo "test.sh: $1 at $(( $(date +%s) - t0 )) s"; }
tools/deps.sh
mark "packages in place"
# The searches are off in a plain build; the test build compiles them too.
tools/build.sh -DQLMR_SEARCH_TOOLS=ON
mark "build done"
BUILD="${QLMR_BUILD_DIR:-build}"
# Release (-O3) finds warnings the default build does not: it must build too. It
# compiles at low priority while the suite runs, on the cores the suite's longest
# tests leave idle at its end.
mkdir -p "$BUILD-release"
# The fuzz targets build after it, in the same way.
(QLMR_BUILD_DIR="$BUILD-release" QLMR_JOBS=$(( ($(nproc) + 1) / 2 )) nice -n 19 tools/build.sh -DCMAKE_BUILD_TYPE=Release -DQLMR_SEARCH_TOOLS=ON \
  >"$BUILD-release/build.log" 2>&1 &&
  if [ -x tools/fuzz/run.sh ]; then
    QLMR_JOBS=$(( ($(nproc) + 1) / 2 )) FUZZ_BUILD_ONLY=1 nice -n 19 tools/fuzz/run.sh >>"$BUILD-release/build.log" 2>&1
  fi) &
release=$!
# So is the sanitized build, whose tests run after the suite.
if [ "${QLMR_SANITIZE:-1}" != 0 ]; then
  mkdir -p "${QLMR_ASAN_BUILD_DIR:-build-asan}"
  (QLMR_JOBS=$(( ($(nproc) + 1) / 2 )) nice -n 19 tools/sanitize.sh --build-only \
    >"${QLMR_ASAN_BUILD_DIR:-build-asan}/build.log" 2>&1) &
  asan=$!
fi
export LIBGL_ALWAYS_SOFTWARE=1
suite=0
xvfb-run -a -s "-screen 0 1024x768x24" ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" || suite=$?
mark "suite done"
if ! wait "$release"; then
  cat "$BUILD-release/build.log"
  echo "test.sh: the Release build or the fuzz targets' build failed"
  exit 1
fi
if [ -n "${asan:-}" ] && ! wait "$asan"; then
  cat "${QLMR_ASAN_BUILD_DIR:-build-asan}/build.log"
  echo "test.sh: the sanitized build failed"
  exit 1
fi
mark "Release, sanitized and fuzz builds done"
[ "$suite" = 0 ] || exit "$suite"
grep -h "^kill-during-save:" "$BUILD/Testing/Temporary/LastTest.log" || true
[ "${QLMR_SANITIZE:-1}" != 0 ] || tools/qa/smoke.sh "$BUILD"
# The same tests once more under the address, leak and undefined-behaviour sanitizers
# (built beside the suite above), then the smoke and soak runs on that build.
[ "${QLMR_SANITIZE:-1}" = 0 ] || tools/sanitize.sh --no-build
mark "sanitized run done"
if [ -x tools/fuzz/run.sh ]; then tools/fuzz/run.sh; fi
mark "fuzz done"
