/*
 * Draws an outline of the room's blocks into a surface, blends it into each frame at half
 * strength, and scrolls a cloud layer. Later changes to the blocks stay unseen until the outline
 * is drawn again, which happens only when the surface has been lost. Destroy, room end and game
 * end share user event 0 to free it. One persistent cloud instance lives on across rooms: copies
 * placed there mark themselves at creation, and the real one removes them at room start.
 */
#include "stages/pulko/dressing.h"

#include <cmath>

#include "assets/ids/pulko.h"
#include "gimmicks/objBlock.h"

using namespace engine;

namespace {
bool blockAt(double x, double y) { return position_meeting(x, y, objBlock::kIndex); }
void line(double x1, double y1, double x2, double y2) { draw_line(x1, y1, x2, y2); }
}  // namespace

double scrPulkoDrawOutlineSurface(objPulkoOutline& self) {
  self.surfOutline = surface_create(room_width, room_height);
  surface_set_target(self.surfOutline);
  draw_clear_alpha(16777215, 0);
  draw_set_colour(0);
  if (draw_shows()) {
    with<objBlock>([](objBlock& b) {
      const double x = b.x, y = b.y;
      for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
          if (i == 0 && j == 0) continue;
          if (j == 0) {
            // The room's own border gets no line, so neighbouring rooms join without a seam.
            if (!blockAt(x + 32 * i, y) && !req(x, 384 + 384 * i)) {
              // Two one-pixel lines side by side form the edge: at x + 30 and x + 31 for i = 1, at
              // x and x + 1 for i = -1.
              line(x + 15 + 15 * i, y - 1, x + 15 + 15 * i, y + 31);
              line(x + 16 + 15 * i, y - 1, x + 16 + 15 * i, y + 31);
            }
          } else if (i == 0) {
            if (!blockAt(x, y + 32 * j) && !req(y, 288 + 288 * j)) {
              line(x - 1, y + 15 + 15 * j, x + 31, y + 15 + 15 * j);
              line(x - 1, y + 16 + 15 * j, x + 31, y + 16 + 15 * j);
            }
          } else if (!blockAt(x + 32 * i, y + 32 * j) && blockAt(x + 32 * i, y) && blockAt(x, y + 32 * j)) {
            // The inner corner of an L.
            line(x + 15 + 15 * i, y + 14 + 15 * j, x + 15 + 15 * i, y + 16 + 15 * j);
            line(x + 16 + 15 * i, y + 14 + 15 * j, x + 16 + 15 * i, y + 16 + 15 * j);
          }
        }
    });
  }
  surface_reset_target();
  return 0;
}

void objPulkoOutline::ev_create() {
  surfExists = 0;
  surfOutline = -4;
}

void objPulkoOutline::ev_draw() {
  if (!truth(surfExists)) {
    scrPulkoDrawOutlineSurface(*this);
    surfExists = 1;
  } else if (!surface_exists(surfOutline)) {
    scrPulkoDrawOutlineSurface(*this);
  }
  draw_set_alpha(0.5);
  draw_surface(surfOutline, 0, 0);
  draw_set_alpha(1);
}

void objPulkoOutline::ev_user(int n) {
  if (n == 0 && surface_exists(surfOutline)) surface_free(surfOutline);
}

void objPulkoOutline::ev_destroy() { event_user(0); }
void objPulkoOutline::ev_room_end() { event_user(0); }
void objPulkoOutline::ev_game_end() { event_user(0); }

void objPulkoClouds::ev_create() {
  t = 0;
  r = room;
  realObj = instance_number<objPulkoClouds>() == 1 ? 1 : 0;
}

void objPulkoClouds::ev_room_start() {
  if (!truth(realObj)) return;
  // A copy placed in this room would make the count 2, so 1 means the room has none. The room of
  // creation, r, is exempt because its first instance is alone there too.
  if (instance_number<objPulkoClouds>() == 1 && !req(room, r)) {
    // This room shows no clouds.
    instance_destroy();
    return;
  }
  with<objPulkoClouds>([](objPulkoClouds& c) {
    if (!truth(c.realObj)) c.instance_destroy();
  });
}

void objPulkoClouds::ev_draw() {
  draw_set_alpha(0.5);
  draw_sprite(sprPulkoClouds, 0, -t, 0);
  // At t = 1000 the copies stand at -1000 and 24; when t wraps to 0, the first takes over the
  // second's place without a jump.
  draw_sprite(sprPulkoClouds, 0, 1024 - t, 0);
  draw_set_alpha(1);
  t = std::fmod(t + 1, 1024);
}

QLMR_REGISTER(objPulkoOutline, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objPulkoClouds, d.sprite = -1; d.depth = -1000; d.persistent = true;);
