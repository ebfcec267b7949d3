#include "stages/pulko/gravity.h"

#include "assets/ids/pulko.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "player/player.h"

using namespace engine;

namespace {
constexpr double kGravity = 0.4;
constexpr double kRiseLift = 0.71;

bool inElevatorBlock(objPlayer& k) {
  return place_meeting(k, k.x, k.y, objElevatorBlockUp::kIndex) ||
         place_meeting(k, k.x, k.y, objElevatorBlockDown::kIndex);
}

// Flips for each matching platform the Kid is in; jumped from the air, he is
// thrown a full jump the new way up, from the ground he starts at rest.
template <class Platform>
void flipInside(double gravWhen, double groundSide) {
  with<Platform>([&](Platform& p) {
    objPlayer* k = first<objPlayer>();
    if (!k || !req(global.grav, gravWhen) || !place_meeting(p, p.x, p.y, k->id)) return;
    scrFlipGrav();
    with<objPlayer>([&](objPlayer& kid) {
      if (!place_meeting(kid, kid.x, kid.y + groundSide, objBlock::kIndex)) kid.vspeed = -kid.jump;
    });
  });
}
}  // namespace

void scrPulkoUseLargeSprite(Instance& self, int largeSprite) {
  if (self.image_xscale > 1 || self.image_yscale > 1) {
    self.sprite_index = largeSprite;
    self.image_xscale /= 2;
    self.image_yscale /= 2;
  }
}

void objPulkoGravityPlatformManager::ev_create() { lastVspeed = 0; }

void objPulkoGravityPlatformManager::ev_begin_step() {
  with<objPlayer>([&](objPlayer& k) {
    bool inMatching = (req(global.grav, 1) && place_meeting(k, k.x, k.y, objPulkoGravityPlatformUp::kIndex)) ||
                      (req(global.grav, -1) && place_meeting(k, k.x, k.y, objPulkoGravityPlatformDown::kIndex));
    // The air jump comes back, so the Kid's own jump runs (and the flip with it).
    if (scrButtonCheckPressed(global.jumpButton) && inMatching) k.djump = 1;
    if (place_meeting(k, k.x, k.y, objPulkoZeroGravity::kIndex)) {
      double v = k.vspeed;
      with<objPulkoGravityPlatformManager>([v](objPulkoGravityPlatformManager& m) { m.lastVspeed = v; });
    }
  });
}

void objPulkoGravityPlatformManager::ev_step() {
  with<objPlayer>([&](objPlayer& k) {
    if (place_meeting(k, k.x, k.y, objPulkoZeroGravity::kIndex)) {
      k.gravity = 0;
      // Whatever slowed him this step is undone; a faster speed (a new jump) stays.
      if (std::fabs(k.vspeed) < std::fabs(lastVspeed) && !inElevatorBlock(k)) k.vspeed = lastVspeed;
    } else {
      k.gravity = kGravity * global.grav;
    }
    if (place_meeting(k, k.x, k.y, objPulkoRise::kIndex)) k.vspeed -= kRiseLift * global.grav;
  });
}

void objPulkoGravityPlatformManager::ev_user(int n) {
  if (n != 0) return;
  // Up first: a Kid inside both kinds is flipped there and back.
  flipInside<objPulkoGravityPlatformUp>(1, 1);
  flipInside<objPulkoGravityPlatformDown>(-1, -1);
}

void objPulkoGravityPlatformUp::ev_create() { scrPulkoUseLargeSprite(*this, sprPulkoGravityPlatformUpx2); }
void objPulkoGravityPlatformDown::ev_create() { scrPulkoUseLargeSprite(*this, sprPulkoGravityPlatformDownx2); }

void objPulkoZeroGravity::ev_create() {
  image_alpha = 0.5;
  image_blend = make_colour_rgb(128, 128, 128);
  if (room == asset_get_index("rPulko5054"))
    image_blend = make_colour_rgb(192, 192, 192);
  else if (room == asset_get_index("rStarLevel6"))
    image_blend = make_colour_rgb(255, 255, 255);
}

QLMR_REGISTER(objPulkoGravityPlatformManager, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objPulkoGravityPlatformUp, d.sprite = sprPulkoGravityPlatformUp; d.depth = 11;);
QLMR_REGISTER(objPulkoGravityPlatformDown, d.sprite = sprPulkoGravityPlatformDown; d.depth = 11;);
QLMR_REGISTER(objPulkoZeroGravity, d.sprite = sprPulkoZeroGravity; d.depth = 25;);
QLMR_REGISTER(objPulkoRise, d.sprite = sprPulkoRise; d.depth = 25;);
