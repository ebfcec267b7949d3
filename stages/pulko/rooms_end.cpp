// The gravity stage's ending room: a tall shaft the Kid rides up on a slow
// platform while the narrator says goodbye, to the last elevator at the top.
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/pulko/ending.h"
#include "stages/pulko/stage.h"
#include "stages/pulko/tower.h"

using namespace engine;

QLMR_ROOM(rPulkoEnd) {
  r.width = 800;
  r.height = 2560;
  r.speed = 50;
  r.colour = make_colour_rgb(20, 24, 44);
  r.show_colour = true;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.views[0].xview = 0;
  r.views[0].yview = 1952;
  r.views[0].wview = 800;
  r.views[0].hview = 608;
  r.views[0].wport = 800;
  r.views[0].hport = 608;
  // The shaft's walls, the landing under the last elevator and the steps up to it
  // from where the platform stops (its top at y 352).
  std::vector<std::string> rows(80, std::string(25, '.'));
  for (auto& row : rows) row[0] = row[1] = row[23] = row[24] = '#';
  rows[79] = std::string(25, '#');
  for (int c = 10; c <= 14; ++c) rows[6][c] = '#';  // under the elevator (y 192)
  rows[8][17] = rows[8][18] = '#';                  // a step at y 256
  rows[10][17] = rows[10][18] = rows[10][19] = '#'; // and one at y 320, beside the platform
  r.grid(rows, {{'#', objBlock::kIndex}});
  // The stage's dressing lays no tiles here, so the room carries its own.
  const int sheet = asset_get_index("bPulkoFg02");
  for (size_t k = 0; k < rows.size(); ++k)
    for (size_t c = 0; c < rows[k].size(); ++c)
      if (rows[k][c] == '#') {
        TileDef t;
        t.background = sheet;
        t.x = 32.0 * c;
        t.y = 32.0 * k;
        t.depth = 1000;
        r.tiles.push_back(t);
      }
  r.place<objPulkoRoomManager>(0, 0);
  r.place<objPulkoEnd>(0, 0);
  r.place<objPulkoEndPlatform>(288, 2272);
  r.place<objPulkoStageClearElevator>(368, 96);
  r.place<objPulkoTransition2>(0, 64, [](objPulkoTransition2& w) { w.type = 1; });
  r.place<objPlayerStart>(384, 2240);
}
