#!/bin/sh
# Builds the fuzz targets with clang in build-fuzz/ and runs each for a short, bounded time.
# Longer runs: FUZZ_SECONDS=3600 tools/fuzz/run.sh
set -e
cd "$(dirname "$0")/../.."
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found, skipping"
  exit 0
fi
BUILD="${QLMR_FUZZ_BUILD_DIR:-build-fuzz}"
SECONDS_EACH="${FUZZ_SECONDS:-20}"
if [ ! -f "$BUILD/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQLMR_FUZZ=ON -DQLMR_BENCH=OFF -DCMAKE_CXX_COMPILER_LAUNCHER= -DCMAKE_C_COMPILER_LAUNCHER=
fi
cmake --build "$BUILD" --parallel "$(nproc)" --target fuzz_save_decoder fuzz_config_reader
for t in fuzz_save_decoder fuzz_config_reader; do
  corpus="$BUILD/corpus/$t"
  mkdir -p "$corpus"
  echo "fuzz: $t for ${SECONDS_EACH}s"
  ASAN_OPTIONS=detect_leaks=0 "$BUILD/$t" -max_total_time="$SECONDS_EACH" -rss_limit_mb=2048 -artifact_prefix="$BUILD/$t-" "$corpus" \
    >"$BUILD/$t.log" 2>&1 || { tail -40 "$BUILD/$t.log"; exit 1; }
  tail -1 "$BUILD/$t.log"
done
