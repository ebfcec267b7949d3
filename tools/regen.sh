#!/bin/sh
# Runs every generator of committed content (art, stage rooms, cell templates,
# manifests) so their outputs match their scripts.
#   tools/regen.sh          rewrite the outputs in place
#   tools/regen.sh --check  run them on a copy of the tree and fail, naming the
#                           files, if any committed output differs
set -e
cd "$(dirname "$0")/.."
export PYTHONDONTWRITEBYTECODE=1
GENERATORS="
tools/art/bedo.py
tools/art/doxenulvy.py
tools/art/dream_forest.py
tools/art/final_boss2.py
tools/art/guk.py
tools/art/kuvo.py
tools/art/ruvo.py
tools/art/tavlo_strips.py
tools/art/trelk.py
tools/art/vopp.py
tools/ruvo/gen_templates.py
tools/pulko/grid_rooms.py
tools/tallimor/gen_course.py
tools/mirvo/manifest.py
tools/tobb/make_assets.py
"
run_all() {
  for g in $GENERATORS; do
    python3 "$g" >/dev/null 2>"${TMPDIR:-/tmp}/regen.$$.err" || { echo "regen: $g failed" >&2; cat "${TMPDIR:-/tmp}/regen.$$.err" >&2; exit 1; }
  done
  rm -f "${TMPDIR:-/tmp}/regen.$$.err"
}
if [ "$1" != "--check" ]; then
  run_all
  exit 0
fi
src=$(pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The generators write into the tree they stand in, so they run on a copy: of the
# tracked files in a checkout, so a stray file (a log still being written) neither
# travels nor counts; a file a generator adds is still found.
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$src" ls-files -z | tar --null -T - -cf - | tar -xf - -C "$tmp"
else
  tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$tmp"
fi
(cd "$tmp" && run_all)
diff -rq --exclude='build*' --exclude=.git "$src" "$tmp" 2>&1 | grep -v -F "Only in $src" >"$tmp.diff" || true
if [ -s "$tmp.diff" ]; then
  echo "regen: generated files differ from their scripts (run tools/regen.sh and commit):" >&2
  cat "$tmp.diff" >&2
  rm -f "$tmp.diff"
  exit 1
fi
rm -f "$tmp.diff"
echo "regen: all generated files match their scripts"
