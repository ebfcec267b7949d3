#!/bin/sh
# Shows that the sanitizer build catches what it is for: builds tools/qa/planted_faults.cpp
# with the flags given (those of tools/sanitize.sh) and runs each planted fault under the
# options in the environment. Every fault must end the run with a failure and a sanitizer
# line; the clean run must pass. Fails if any fault would go unseen.
# Usage: tools/qa/sanitizer_check.sh "SANITIZER FLAGS"
set -u
cd "$(dirname "$0")/../.." || exit 2
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT
# shellcheck disable=SC2086
c++ -std=c++20 -O1 -g $1 -fno-omit-frame-pointer tools/qa/planted_faults.cpp -o "$OUT/planted" || exit 2
bad=0
for fault in float-cast signed-overflow heap-overflow leak; do
  "$OUT/planted" "$fault" >"$OUT/log" 2>&1
  rc=$?
  if [ "$rc" -ne 0 ] && grep -q "runtime error\|Sanitizer" "$OUT/log"; then
    echo "sanitizer check: $fault fails the run (exit $rc)"
  else
    echo "sanitizer check: $fault went unseen (exit $rc)"
    sed -n 1,10p "$OUT/log"
    bad=1
  fi
done
"$OUT/planted" none >"$OUT/log" 2>&1 || { echo "sanitizer check: the clean run failed"; cat "$OUT/log"; bad=1; }
exit "$bad"
