#!/bin/sh
# Passes on the lines K, K + N, K + 2N, ... of its input for QA_PART=K/N (K from 1 to
# N), every line without it: a share of the room table for one of N runs side by side.
case "${QA_PART:-}" in
  "") exec cat ;;
  */*) k=${QA_PART%/*} n=${QA_PART#*/} ;;
  *) k=0 n=0 ;;
esac
if ! [ "$k" -ge 1 ] 2>/dev/null || ! [ "$n" -ge "$k" ] 2>/dev/null; then
  echo "QA_PART must be K/N with 1 <= K <= N, not '$QA_PART'" >&2
  exit 2
fi
exec awk -v k="$k" -v n="$n" '(NR - k) % n == 0'
