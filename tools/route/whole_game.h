#pragma once
// The whole-game replay, assembled from the stages' own routes.
//
// An order file lists, one directive a line:
//   boot FILE     the run's opening (absolute steps), first and once
//   stage NN      stageNN.txt's sections, as its door enters it
//   @rRoom        a hub section written here: it and the lines under it (up to
//                 the next directive) are copied as they stand
// Files are found beside the order file. `#` lines between directives are kept.
#include <string>

namespace route {

// The whole-game replay's text, or "" with `err` set ("order:line: why").
std::string whole_game_assemble(const std::string& order_file, std::string& err);

}  // namespace route
