#!/bin/sh
# Headless smoke: every room in the room table runs for a few hundred steps, once idle
# and once with the Kid running, jumping, shooting, restarting and pausing. A crash, a
# sanitizer report or a hang (60 s) fails the run.
# Usage: tools/qa/smoke.sh [BUILD_DIR] [STEPS]   (tools/sanitize.sh runs it on build-asan)
# QA_PART=K/N runs the rooms K, K + N, K + 2N, ... of the table only (from 1 to N), so
# ./test.sh can spread the run over its jobs; QLMR_JOBS caps the runs at once.
set -u
if [ "${1:-}" = "--one" ]; then
  # --one BIN STEPS REPLAY OUT MODE ROOM
  bin=$2 steps=$3 replay=$4 out=$5 mode=$6 name=$7
  d="$out/$mode-$name"
  mkdir -p "$d/data"
  extra=""
  [ "$mode" = keys ] && extra="--replay $replay"
  # shellcheck disable=SC2086
  timeout 60 "$bin" --headless --room "$name" --steps "$steps" --data-dir "$d/data" $extra >"$d/log" 2>&1
  rc=$?
  if [ "$rc" -ne 0 ] || grep -q "runtime error\|Sanitizer" "$d/log"; then
    # One write, so parallel runs do not interleave their reports.
    printf 'FAIL %s %s (exit %s)\n%s\n' "$mode" "$name" "$rc" "$(sed -n 1,40p "$d/log")"
    exit 1
  fi
  exit 0
fi

SELF="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
cd "$(dirname "$0")/../.." || exit 2
BUILD="${1:-${QLMR_BUILD_DIR:-build}}"
STEPS="${2:-300}"
case "$BUILD" in /*) BIN="$BUILD/qlmr2" ;; *) BIN="$(pwd)/$BUILD/qlmr2" ;; esac
[ -x "$BIN" ] || { echo "smoke: $BIN not built"; exit 2; }
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

REPLAY="$OUT/keys.txt"
{
  echo "1 down 39"
  echo "1 down 90"
  s=5
  while [ "$s" -lt "$STEPS" ]; do
    echo "$s down 16"
    echo "$((s + 12)) up 16"
    s=$((s + 30))
  done
  echo "100 up 39"; echo "100 down 37"; echo "160 up 37"; echo "160 down 39"
  echo "200 down 82"; echo "201 up 82"
  echo "240 down 27"; echo "241 up 27"; echo "250 down 27"; echo "251 up 27"
} >"$REPLAY"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

"$(dirname "$SELF")/rooms.sh" >"$OUT/numbered" || exit 2
cut -d' ' -f2- "$OUT/numbered" >"$OUT/rooms"
n=$(wc -l <"$OUT/rooms")
for mode in idle keys; do sed "s/^/$mode /" "$OUT/rooms"; done |
  xargs -P "${QLMR_JOBS:-$(nproc)}" -n 2 sh "$SELF" --one "$BIN" "$STEPS" "$REPLAY" "$OUT" >"$OUT/report" 2>&1
cat "$OUT/report"
failed=$(grep -c '^FAIL' "$OUT/report")
echo "smoke: $((2 * n - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
