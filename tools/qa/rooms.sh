#!/bin/sh
# Prints the room table (assets/rooms.txt, run from the checkout's top) as
# "INDEX NAME" lines, INDEX from 0 in table order. With QA_PART=K/N (K from 1 to N)
# only the rooms K, K + N, K + 2N, ...: a share for one of N runs side by side.
case "${QA_PART:-}" in
  "") k=1 n=1 ;;
  */*) k=${QA_PART%/*} n=${QA_PART#*/} ;;
  *) k=0 n=0 ;;
esac
if ! [ "$k" -ge 1 ] 2>/dev/null || ! [ "$n" -ge "$k" ] 2>/dev/null; then
  echo "QA_PART must be K/N with 1 <= K <= N, not '$QA_PART'" >&2
  exit 2
fi
grep -v '^#' assets/rooms.txt | sed 's/[[:space:]]*$//' | grep -v '^$' |
  awk -v k="$k" -v n="$n" '{ if ((NR - k) % n == 0) print NR - 1, $0 }'
