#!/bin/sh
# Soak: every room of the room table runs headless for STEPS steps with keys pressed
# and released at random (a fixed seed, so a failure can be run again), on the
# sanitizer build with leak checking on. A crash, a sanitizer report (a leak
# included), a non-zero exit or a hang fails the run. Prints each room's peak
# resident memory and the largest.
# Usage: tools/qa/soak.sh [BUILD_DIR] [STEPS] [SEED]
#   CI: tools/qa/soak.sh build-asan          (3,000 steps a room)
#   long: tools/qa/soak.sh build-asan 200000 7
# Run one room again: tools/qa/soak.sh build-asan 3000 1 rNAME
# QA_PART=K/N runs the rooms K, K + N, K + 2N, ... of the table only (from 1 to N), so
# ./test.sh can spread the run over its jobs; QLMR_JOBS caps the runs at once.
set -u
if [ "${1:-}" = "--one" ]; then
  # --one BIN STEPS SEED OUT INDEX ROOM
  bin=$2 steps=$3 seed=$4 out=$5 index=$6 name=$7
  d="$out/$name"
  mkdir -p "$d/data"
  # Park-Miller generator in awk (exact in doubles), seeded per room: each step one
  # key in eight is toggled, pressed if up and released if down.
  awk -v steps="$steps" -v seed="$((seed * 7919 + index + 1))" 'BEGIN {
    n = split("37 38 39 40 16 90 82 83 81 27 65 68 13 32", keys, " ")
    x = seed % 2147483646 + 1
    for (s = 1; s < steps; s++) {
      x = (x * 16807) % 2147483647
      if (x % 8 != 0) continue
      x = (x * 16807) % 2147483647
      k = keys[x % n + 1]
      print s, (held[k] ? "up" : "down"), k
      held[k] = !held[k]
    }
  }' >"$d/keys.txt"
  rss="?"
  if [ -x /usr/bin/time ]; then
    timeout "${SOAK_TIMEOUT:-600}" /usr/bin/time -f %M -o "$d/rss" "$bin" --headless --room "$name" \
      --steps "$steps" --seed "$seed" --replay "$d/keys.txt" --data-dir "$d/data" >"$d/log" 2>&1
    rc=$?
    [ -s "$d/rss" ] && rss=$(tail -1 "$d/rss")
  else
    timeout "${SOAK_TIMEOUT:-600}" "$bin" --headless --room "$name" \
      --steps "$steps" --seed "$seed" --replay "$d/keys.txt" --data-dir "$d/data" >"$d/log" 2>&1
    rc=$?
  fi
  if [ "$rc" -ne 0 ] || grep -q "runtime error\|Sanitizer" "$d/log"; then
    # One write, so parallel runs do not interleave their reports.
    printf 'FAIL %s (exit %s, seed %s)\n%s\n' "$name" "$rc" "$seed" "$(sed -n 1,60p "$d/log")"
    exit 1
  fi
  echo "RSS $rss $name"
  exit 0
fi

SELF="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
cd "$(dirname "$0")/../.." || exit 2
BUILD="${1:-${QLMR_ASAN_BUILD_DIR:-build-asan}}"
STEPS="${2:-3000}"
SEED="${3:-1}"
ONLY="${4:-}"
case "$BUILD" in /*) BIN="$BUILD/qlmr2" ;; *) BIN="$(pwd)/$BUILD/qlmr2" ;; esac
[ -x "$BIN" ] || { echo "soak: $BIN not built"; exit 2; }
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(pwd)/tools/qa/lsan.supp:print_suppressions=0}"

"$(dirname "$SELF")/rooms.sh" >"$OUT/rooms" || exit 2
if [ -n "$ONLY" ]; then
  awk -v r="$ONLY" '$2 == r' "$OUT/rooms" >"$OUT/one"
  mv "$OUT/one" "$OUT/rooms"
fi
n=$(wc -l <"$OUT/rooms")
[ "$n" -gt 0 ] || { echo "soak: no room to run"; exit 2; }
echo "soak: $n rooms, $STEPS steps each, seed $SEED, on $BUILD"
xargs -P "${QLMR_JOBS:-$(nproc)}" -n 2 sh "$SELF" --one "$BIN" "$STEPS" "$SEED" "$OUT" <"$OUT/rooms" >"$OUT/report" 2>&1
grep -v '^RSS ' "$OUT/report"
# Peak resident memory per room, in MB, largest first.
grep '^RSS [0-9]' "$OUT/report" | sort -k2,2nr | awk '{ printf "soak: %-28s %7.1f MB\n", $3, $2 / 1024 }'
failed=$(grep -c '^FAIL' "$OUT/report")
top=$(grep '^RSS [0-9]' "$OUT/report" | sort -k2,2nr | head -1 | awk '{ printf "%.1f MB (%s)", $2 / 1024, $3 }')
echo "soak: $((n - failed)) passed, $failed failed; largest peak resident memory ${top:-unknown}"
[ "$failed" -eq 0 ]
