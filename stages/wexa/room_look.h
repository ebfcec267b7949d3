#pragma once
// The bouncy-ball stage's rooms share one look (the fog and scanlines drawn
// behind everything, dark violet walls) and one way of writing a room: an
// ASCII map of 32-pixel cells. Wall cells of one character merge into
// rectangular blocks; the other characters place the stage's objects, the
// spikes in the look the room names.
#include <string>
#include <vector>

#include "assets/ids/plim.h"
#include "engine/engine.h"

namespace wexa {

enum class Camera { none, screens, smooth };

// Size, speed, view and camera, the background drawer and the wall colour.
void stageRoom(engine::RoomDef& r, double w, double h, Camera camera);

enum class Spikes { plain, dark, tower };

// '#' and '=' are wall (two kinds so that neighbouring blocks stay apart);
// ^ v < > spikes and i ! [ ] minis of `look` (`downLook` for v);
// o V H balls; c cherry; * star; R L shoot refreshers; T J gold vines (right,
// left), r l vines and d e dark vines, each set into its wall cell; u p q
// water spikes up, right, left; w water.
void map(engine::RoomDef& r, const std::vector<std::string>& rows, Spikes look, Spikes downLook);
inline void map(engine::RoomDef& r, const std::vector<std::string>& rows, Spikes look) { map(r, rows, look, look); }

}  // namespace wexa
