#pragma once
// The whole-game replay, assembled from the stages' own routes.
//
// An order file lists, one directive a line:
//   boot FILE     the run's opening (absolute steps), first and once
//   stage NN      stageNN.txt's sections, as its door enters it
//   @rRoom        a hub section written here: it and the lines under it (up to
//                 the next directive) are copied as they stand
//   hub FILE      FILE's hub sections, copied as they stand (a minigame round)
//   routes DIR    the files named after it are found in DIR, relative to the
//                 order file (a trial order in wip/ takes `routes ..` first)
// Files are found beside the order file. `#` lines between directives are kept.
#include <functional>
#include <string>

#include "engine/core/rng_internal.h"

namespace route {

// Where the random generator stands as stage NN's first room is entered in a
// run started with --stage NN; false with a reason when it could not be found.
using StageEntryGenerator = std::function<bool(int stage, engine::RandomState& out, std::string& why)>;

// The whole-game replay's text, or "" with `err` set ("order:line: why"). Before
// each stage it notes the generator state `entry` gives, so the stage meets the
// draws its own route was recorded with, whatever was played before its door.
std::string whole_game_assemble(const std::string& order_file, const StageEntryGenerator& entry, std::string& err);

}  // namespace route
