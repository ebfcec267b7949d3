/*
 * Gives each sheep block and spike a group taken from the screen it stands on, and lets the Kid
 * start that group's vanishing. Only blocks look for the Kid, in their begin step; spikes wait to
 * be set off. From then on each animation end raises the speed until the instance destroys itself.
 */
#include "gimmicks/hazard_sheep.h"

#include "assets/ids/hazards.h"
#include "assets/rooms.h"
#include "gimmicks/hazard_common.h"
#include "player/objPlayer.h"

using namespace engine;

template <class Base>
void SheepPart<Base>::sheep_create() {
  // Two of the sheep stage's rooms cut their screens narrower than the room.
  double width = 800, height = 608;
  // At x 600 in this room the column is div(600, 520) = 1; a width of 800 would give 0 and join
  // two screens into one group.
  if (room == rMyStage1)
    width = 520;
  else if (room == rMyStage2)
    width = 448;
  this->image_speed = 0;
  io = 0;
  xp = engine::div(this->x, width);
  yp = engine::div(this->y, height);
}

template <class Base>
void SheepPart<Base>::sheep_animation_end() {
  // From the starting 0.2 it takes twelve raises of 0.025 to reach 0.5.
  if (this->image_speed < 0.5) this->image_speed += 0.025;
  if (rge(this->image_speed, 0.5)) this->instance_destroy();
}

namespace {
template <class Block, class Spike>
void sheep_touch(Block& self) {
  // The first block touched sets `io` on its whole group, so the others stop here and the sound is
  // not repeated for each.
  if (!req(self.io, 0)) return;
  // Reaches 2 pixels past a 32-pixel block on each side, so standing against it counts without any
  // overlap.
  if (!collision_rectangle(self.x - 2, self.y - 2, self.x + 34, self.y + 34, objPlayer::kIndex, false, false, &self))
    return;
  hazards::play(sndSheepBlock);
  double gx = self.xp, gy = self.yp;
  auto set_off = [gx, gy](auto& s) {
    if (req(s.xp, gx) && req(s.yp, gy)) {
      s.image_speed = 0.2;
      s.io = 1;
    }
  };
  // This visits the touched block too, whose own key matches, so it needs no separate handling.
  with<Block>(set_off);
  with<Spike>(set_off);
}
}  // namespace

#define QLMR_SHEEP_EVENTS(B, S)                                  \
  void B::ev_create() { sheep_create(); }                        \
  void B::ev_begin_step() { sheep_touch<B, S>(*this); }          \
  void B::ev_animation_end() { sheep_animation_end(); }          \
  void S::ev_create() { sheep_create(); }                        \
  void S::ev_animation_end() { sheep_animation_end(); }
QLMR_SHEEP_EVENTS(objSheepBlockG, objSheepSpikeG)
QLMR_SHEEP_EVENTS(objSheepBlockR, objSheepSpikeR)
QLMR_SHEEP_EVENTS(objSheepBlockY, objSheepSpikeY)
QLMR_SHEEP_EVENTS(objSheepBlockB, objSheepSpikeB)
#undef QLMR_SHEEP_EVENTS

QLMR_REGISTER(objSheepBlockG, d.sprite = sprSheepBlockG; d.solid = true; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objSheepBlockR, d.sprite = sprSheepBlockR; d.solid = true; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objSheepBlockY, d.sprite = sprSheepBlockY; d.solid = true; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objSheepBlockB, d.sprite = sprSheepBlockB; d.solid = true; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objSheepSpikeG, d.sprite = sprSheepSpikeG; d.depth = 0;);
QLMR_REGISTER(objSheepSpikeR, d.sprite = sprSheepSpikeR; d.depth = 0;);
QLMR_REGISTER(objSheepSpikeY, d.sprite = sprSheepSpikeY; d.depth = 0;);
QLMR_REGISTER(objSheepSpikeB, d.sprite = sprSheepSpikeB; d.depth = 0;);
