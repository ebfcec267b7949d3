#!/bin/sh
# Builds every fuzz target (one per tools/fuzz/*.cpp) with clang in build-fuzz/ and runs
# each for a short, bounded time. clang is one of the packages tools/deps.sh installs,
# so without it this fails rather than passing untested.
# Longer runs: FUZZ_SECONDS=3600 tools/fuzz/run.sh; one target: tools/fuzz/run.sh fuzz_stage_table
set -e
cd "$(dirname "$0")/../.."
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found (tools/deps.sh installs it); no target was run"
  exit 1
fi
BUILD="${QLMR_FUZZ_BUILD_DIR:-build-fuzz}"
SECONDS_EACH="${FUZZ_SECONDS:-20}"
if [ "$#" -gt 0 ]; then
  TARGETS="$*"
else
  TARGETS=$(for f in tools/fuzz/*.cpp; do basename "$f" .cpp; done)
fi
[ -n "$TARGETS" ] || { echo "fuzz: no target in tools/fuzz"; exit 1; }
# FUZZ_NO_BUILD=1: run targets built before (./test.sh runs several at once, and two
# builds in one folder at once would trip over each other).
if [ "${FUZZ_NO_BUILD:-0}" = 0 ]; then
  if [ ! -f "$BUILD/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQLMR_FUZZ=ON -DQLMR_BENCH=OFF -DCMAKE_CXX_COMPILER_LAUNCHER= -DCMAKE_C_COMPILER_LAUNCHER=
  fi
  # shellcheck disable=SC2086
  cmake --build "$BUILD" --parallel "${QLMR_JOBS:-$(nproc)}" --target $TARGETS
fi
# FUZZ_BUILD_ONLY=1: build the targets and stop (./test.sh builds them beside the suite).
# The runs below are one process each: ./test.sh runs them as separate tests.
[ "${FUZZ_BUILD_ONLY:-0}" = 0 ] || exit 0
for t in $TARGETS; do
  corpus="$BUILD/corpus/$t"
  mkdir -p "$corpus"
  # Seed files from tools/fuzz/seeds.txt ("target path" per line) start the corpus.
  if [ -f tools/fuzz/seeds.txt ]; then
    awk -v t="$t" '$1 == t { print $2 }' tools/fuzz/seeds.txt | while read -r seed; do
      [ -f "$seed" ] && cp "$seed" "$corpus/seed-$(basename "$seed")"
    done
  fi
  echo "fuzz: $t for ${SECONDS_EACH}s"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1 "$BUILD/$t" -max_total_time="$SECONDS_EACH" \
    -rss_limit_mb=2048 -artifact_prefix="$BUILD/$t-" "$corpus" >"$BUILD/$t.log" 2>&1 ||
    { tail -40 "$BUILD/$t.log"; exit 1; }
  tail -1 "$BUILD/$t.log"
done
