/*
 * Moves the two ground walkers and settles what happens when the player touches them. Creation
 * arms an alarm that picks the first direction, each step then resolves walls, floor or ceiling
 * and ledges in that order, and the end step tests for the player. The ledge test relies on the
 * gravity value left by the floor test, so the order matters.
 */
#include "stages/osvik/walkers.h"

#include "assets/ids/osvik.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/slopes.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stages/osvik/effects.h"

using namespace engine;

namespace {
bool blockAt(const Instance& self, double x, double y) { return place_meeting(self, x, y, objBlock::kIndex); }
}  // namespace

void objOsvik_Walker::walker_create() {
  xscale = 1;
  image_speed = 0.3;
  alarm[10] = 2;
}

void objOsvik_Walker::walker_alarm(int n) {
  // A walker that already moves when the alarm fires keeps its direction.
  if (n != 10 || !req(hspeed, 0)) return;
  objPlayer* kid = first<objPlayer>();
  // Heads for the player's side; with no player in the room it goes left.
  hspeed = kid && rge(kid->x, x) ? 0.8 : -0.8;
}

void objOsvik_Walker::walker_step() {
  if (blockAt(*this, x + hspeed, y)) {
    xd = 0;
    if (!req(hspeed, 0)) xd = hspeed / std::fabs(hspeed);
    asd2 = 0;
    // Closes the remaining gap pixel by pixel before turning. The count of 5 ends the loop even if
    // no block is reached, for example when xd is 0.
    while (!blockAt(*this, x + xd, y) && asd2 < 5) {
      x += xd;
      asd2 += 1;
    }
    hspeed = -hspeed;
  }
  gravity = blockAt(*this, x, y + 1) ? 0 : 0.2;
  // Probes the place the fall would lead to, this step's gravity included, so the walker is
  // stopped before it enters a block.
  if (blockAt(*this, x, y + vspeed + gravity)) {
    asd2 = 0;
    if (vspeed >= 0) {
      // A whole-pixel y makes the one-pixel probes below end flush with the block.
      y = engine::floor(y);
      while (!blockAt(*this, x, y + 1) && asd2 < 5) {
        y += 1;
        asd2 += 1;
      }
      gravity = 0;
    } else {
      y = engine::floor(y) + 1;
      while (!blockAt(*this, x, y - 1) && asd2 < 5) {
        y -= 1;
        asd2 += 1;
      }
    }
    vspeed = 0;
  }
  // Turn before a ledge: no ground within 4 px (5 for a slope) under a point
  // 3 px inside the leading edge.
  if (req(gravity, 0) && !req(hspeed, 0)) {
    double px = hspeed < 0 ? bbox_left() + 3 : bbox_right() - 3;
    double b = bbox_bottom();
    if (!collision_rectangle(px, b - 1, px, b + 4, objBlock::kIndex, false, true, this) &&
        !collision_rectangle(px, b - 1, px, b + 5, objSlope::kIndex, true, true, this))
      hspeed = -hspeed;
  }
  if (!req(hspeed, 0)) xscale = hspeed > 0 ? 1 : -1;
}

bool objOsvik_Walker::walker_meet(bool bursts) {
  if (!place_meeting(*this, x, y, objPlayer::kIndex)) return false;
  objPlayer* kid = first<objPlayer>();
  if (!kid) return false;
  // Counts as a landing only if the player's origin is more than 16 px above the walker's and he
  // is not rising at 1 px per step or faster.
  if (kid->y < y - 16 && kid->vspeed > -1) {
    if (bursts) {
      audio_play_sound(sndOsvik_Break, 0, false);
      instance_destroy();
      instance_create<objOsvik_BloodEff>(x, y - 32);
    }
    kid->djump = 1;
    kid->vspeed = -20;
    // Without the jump button held the bounce is halved, from -20 to -10.
    if (!scrButtonCheck(global.jumpButton)) kid->vspeed = kid->vspeed * 0.5;
    return true;
  }
  scrKillPlayer();
  return false;
}

void objOsvik_Walker::walker_draw() {
  draw_sprite_ext(sprite_index, image_index, engine::round(x), y, xscale, 1, 0, 16777215, 1);
}

QLMR_REGISTER(objOsvik_Shell, d.sprite = sprOsvik_ShellDud; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_Wexa, d.sprite = sprOsvik_Wexamond; d.visible = true; d.depth = 0;);
