#!/bin/sh
# Installs what is missing, builds, and runs every test (screenshot tests under Xvfb).
# One ctest run holds them all, so they share the cores through one scheduler: the
# plain build's tests, the sanitizer build's (named "san.", with the sanitizer check,
# the smoke and the soak runs on that build in parts), the Release build, the fuzz
# targets' build and their runs. Without a sanitizer build (QLMR_SANITIZE=0) the smoke
# run is on the plain build.
set -e
cd "$(dirname "$0")"
ROOT=$(pwd)
t0=$(date +%s)
mark() { echo "test.sh: $1 at $(( $(date +%s) - t0 )) s"; }
abs() { case "$1" in /*) echo "$1" ;; *) echo "$ROOT/$1" ;; esac; }
tools/deps.sh
mark "packages in place"
BUILD="${QLMR_BUILD_DIR:-build}"
ASAN="${QLMR_ASAN_BUILD_DIR:-build-asan}"
SANITIZE="${QLMR_SANITIZE:-1}"
JOBS=$(nproc)
HALF=$(( (JOBS + 1) / 2 ))
# The sanitizer build's tests must be known when the run starts: it builds beside the
# plain build (the searches are off in a plain build; the test build compiles them too).
if [ "$SANITIZE" != 0 ]; then
  mkdir -p "$ASAN"
  tools/sanitize.sh --build-only >"$ASAN/build.log" 2>&1 &
  asan=$!
fi
if ! tools/build.sh -DQLMR_SEARCH_TOOLS=ON; then
  [ -z "${asan:-}" ] || wait "$asan" || true
  exit 1
fi
mark "build done"
if [ -n "${asan:-}" ] && ! wait "$asan"; then
  cat "$ASAN/build.log"
  echo "test.sh: the sanitized build failed"
  exit 1
fi
mark "sanitized build done"

ALL="$BUILD-all"
mkdir -p "$ALL"
LEAKS="ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;LSAN_OPTIONS=suppressions=$ROOT/tools/qa/lsan.supp:print_suppressions=0"
# Parts of the smoke and soak runs: each a test of one job, so they fill the cores
# the long tests leave.
QA_PARTS=8
{
  echo "# Written by test.sh: every test of one ./test.sh run."
  echo "subdirs(\"$(abs "$BUILD")\")"
  # Release (-O3) finds warnings the default build does not: it must build too.
  echo "add_test(Build.Release env QLMR_BUILD_DIR=$(abs "$BUILD-release") QLMR_JOBS=$HALF $ROOT/tools/build.sh -DCMAKE_BUILD_TYPE=Release -DQLMR_SEARCH_TOOLS=ON)"
  # The builds take half the jobs each: they start first, together, while every job
  # is free (ctest starts a test of several jobs only when as many are free at once).
  echo "set_tests_properties(Build.Release PROPERTIES PROCESSORS $HALF COST 290 TIMEOUT 3600)"
  if [ -x tools/fuzz/run.sh ]; then
    echo "add_test(Build.FuzzTargets env QLMR_JOBS=$HALF FUZZ_BUILD_ONLY=1 $ROOT/tools/fuzz/run.sh)"
    echo "set_tests_properties(Build.FuzzTargets PROPERTIES PROCESSORS $HALF COST 300 TIMEOUT 3600 FIXTURES_SETUP fuzz_targets)"
    for f in tools/fuzz/*.cpp; do
      t=$(basename "$f" .cpp)
      echo "add_test(Fuzz.$t env FUZZ_NO_BUILD=1 $ROOT/tools/fuzz/run.sh $t)"
      echo "set_tests_properties(Fuzz.$t PROPERTIES COST 20 TIMEOUT 600 FIXTURES_REQUIRED fuzz_targets)"
    done
  fi
  if [ "$SANITIZE" != 0 ]; then
    echo "subdirs(\"$(abs "$ASAN")\")"
    # First, that the sanitizer flags and options make each kind of fault fail a run.
    echo "add_test(san.SanitizerCheck $ROOT/tools/sanitize.sh --sanitizer-check)"
    echo "set_tests_properties(san.SanitizerCheck PROPERTIES COST 30 ENVIRONMENT \"$LEAKS\")"
    k=1
    while [ "$k" -le "$QA_PARTS" ]; do
      for qa in smoke soak; do
        echo "add_test(san.QA.$qa.$k $ROOT/tools/qa/$qa.sh $(abs "$ASAN"))"
        echo "set_tests_properties(san.QA.$qa.$k PROPERTIES COST 100 TIMEOUT 1500 ENVIRONMENT \"QA_PART=$k/$QA_PARTS;QLMR_JOBS=1;$LEAKS\")"
      done
      k=$((k + 1))
    done
  else
    echo "add_test(QA.smoke $ROOT/tools/qa/smoke.sh $(abs "$BUILD"))"
  fi
  # The screenshot tests and the survey's batches of rooms (a window each, drawn by the
  # software renderer: up to a minute each, over a thousand seconds in all) and the
  # reach check over every room have no cost of their own, so in a fresh checkout they
  # came last and one of them could end the run alone: they start after the routes,
  # before the short tests. (Set after the folders above are read: a cost set for a
  # test not yet read is lost.)
  for dir in "$BUILD" ${asan:+"$ASAN"}; do
    ctest --test-dir "$dir" -N | sed -n 's/^ *Test *#[0-9]*: //p' | grep -v '"' |
      grep -E '^(san\.)?(Reach\.EveryRoom|Batches/Survey\.|[A-Za-z0-9]*(Shots?|Screens)\.)' |
      while read -r t; do
        case "$t" in
          san.Reach.*) ;;  # the route costs give it its own
          Reach.*) echo "set_tests_properties(\"$t\" PROPERTIES COST 60)" ;;
          san.*) echo "set_tests_properties(\"$t\" PROPERTIES COST 25)" ;;
          *) echo "set_tests_properties(\"$t\" PROPERTIES COST 15)" ;;
        esac
      done
  done
} >"$ALL/CTestTestfile.cmake"

export LIBGL_ALWAYS_SOFTWARE=1
# For the sanitizer build's tests. Any report fails a test: nothing recovers, UBSan
# halts at its first report. The test binaries run without the leak check:
# LeakSanitizer's thread walk at exit crashes now and then on the software GL driver's
# threads, and a test binary's leaks at exit are its fixtures'; the game's own runs
# (smoke, soak) check leaks.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$ROOT/tools/qa/lsan.supp:print_suppressions=0"
# Left out of the sanitizer build's run: the recordings through the audio device hold
# the mixer to real time, which the sanitized build's audio thread cannot keep on a
# busy machine (the plain build runs them, and the mixer's own tests run there too),
# and the generated files' check, which is the plain build's check run again.
suite=0
xvfb-run -a -s "-screen 0 1024x768x24" ctest --test-dir "$ALL" --output-on-failure -j "$JOBS" \
  -E '^san\.(AudioRecorded|Regen)\.' || suite=$?
mark "every test done"
grep -h "^kill-during-save:" "$ALL/Testing/Temporary/LastTest.log" || true
exit "$suite"
