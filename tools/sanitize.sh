#!/bin/sh
# Builds the game and the tests with AddressSanitizer (LeakSanitizer included) and
# UndefinedBehaviorSanitizer in build-asan/, then runs on that build: the tests (GL
# tests under Xvfb), the smoke run and the soak run. Any sanitizer report fails the
# run: nothing recovers, UBSan halts at its first report.
# QLMR_JOBS caps the parallel jobs (default: every core). `--build-only` stops after
# the build, `--no-build` runs on a build made so; `--sanitizer-check` runs the check
# of the flags alone. ./test.sh builds with `--build-only` and runs the same tests, the
# check, smoke and soak in its own single ctest run beside the plain build's tests.
# The tests' names carry the prefix "san." (tools/route/route_tests.cmake reads it).
set -e
MODE="${1:-}"
cd "$(dirname "$0")/.."
BUILD="${QLMR_ASAN_BUILD_DIR:-build-asan}"
JOBS="${QLMR_JOBS:-$(nproc)}"
# GCC's "undefined" set leaves out float-cast-overflow, which the huge-number tests feed in.
SAN="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
if [ "$MODE" = --sanitizer-check ]; then
  exec tools/qa/sanitizer_check.sh "$SAN"
fi
if [ "$MODE" != --no-build ]; then
  # Configured every time, so a build folder made with older flags gets these.
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQLMR_BENCH=OFF -DQLMR_TEST_PREFIX=san. \
    -DCMAKE_CXX_FLAGS="$SAN -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="$SAN" >/dev/null
  cmake --build "$BUILD" --parallel "$JOBS"
fi
[ "$MODE" != --build-only ] || exit 0
QA="$(pwd)/tools/qa"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$QA/lsan.supp:print_suppressions=0"
export LIBGL_ALWAYS_SOFTWARE=1
# First, that these flags and options make each kind of fault fail a run.
"$QA/sanitizer_check.sh" "$SAN"
# The test binaries run without the leak check: LeakSanitizer's thread walk at exit
# crashes now and then on the software GL driver's threads, and a test binary's leaks
# at exit are its fixtures'. The game's own runs below check leaks.
# Stage routes skip their slack search here (as in any sanitizer build): the plain build runs it.
# The recordings through the audio device are left out: they hold the mixer to real time,
# which the sanitized build's audio thread cannot keep on a busy machine; the plain build
# runs them, and the mixer's own tests run here.
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1024x768x24" ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS" -E '^san\.AudioRecorded\.'
"$QA/smoke.sh" "$BUILD"
"$QA/soak.sh" "$BUILD"
