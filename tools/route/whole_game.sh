#!/bin/sh
# Rebuilds the whole-game replay from the committed routes, from scratch: assembles
# it, finds the minigame round again after the prefix it now has (the round's draws
# are the run's own, so any route before the minigame floor changes them),
# assembles again with that round, and runs the whole-game tests.
# Needs the search tools: tools/build.sh -DQLMR_SEARCH_TOOLS=ON.
# QLMR_JOBS caps the round search's workers (default 2).
set -e
cd "$(dirname "$0")/../.."
BUILD="${QLMR_BUILD_DIR:-build}"
ORDER=tests/replays/whole-game.order
"$BUILD/qlmr_route" whole "$ORDER"
"$BUILD/minigame_round" --whole tests/replays/whole-game.txt --visit tests/replays/minigame-whole-game.txt \
  --workers "${QLMR_JOBS:-2}"
"$BUILD/qlmr_route" whole "$ORDER"
"$BUILD/qlmr_tests" --gtest_filter='WholeGame*'
