/*
 * Turns input into the movement, sounds and squash of the character walked around the hub floors.
 * objFloorInitializer waits one step, swaps the player it finds for a hub player and adds a camera
 * unless the room has one of two named others. The long step works out speeds, sprites, water and
 * oil; the collision handlers then correct speed and position and raise ev_user(1) for landings.
 * The squish values left behind feed look(), from which both the player and its shadow are drawn.
 * The camera follows in the end step, once movement is done.
 */
#include "hub/lobby/lobby_player.h"

#include <cmath>

#include "assets/ids/hazards.h"
#include "assets/ids/lobby.h"
#include "assets/ids/player.h"
#include "assets/ids/stageflow.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "gimmicks/slopes.h"
#include "hub/lobby/lobby_blocks.h"
#include "hub/lobby/lobby_decor.h"
#include "player/effects.h"
#include "player/lookup.h"
#include "player/player.h"

using namespace engine;

namespace {

// With directionalTapFix at 1 or more a fresh press counts too, so a tap already released when the
// step runs still moves the player for one step.
bool directionOn(const Binding& b) {
  return scrButtonCheck(b) || (global.directionalTapFix >= 1 && scrButtonCheckPressed(b));
}

void playOnce(int snd) { audio_play_sound(snd, 0, false); }

}  // namespace

// ---- Hub player -------------------------------------------------------------------

void objMirvoLobbyPlayer::ev_create() {
  objPlayer::ev_create();
  t = 0;
  draw_squish_x = draw_squish_y = 0;
  draw_alpha = 1;
  has_landed = 1;
  in_water = 0;
  draw_shadow = 1;
  mg_iframes = 0;
  mg_max_iframes = 20;
  oil_mode = 0;
  oil_slip_amnt = 0;
  oil_slip_accel = 0.05;
  // Lets step 15 tell starting out inside water from falling into it.
  firstStep = 1;
  with<objBow>([](objBow& b) { b.instance_destroy(); });
  instance_create<objMirvoLobbyPlayerShadow>(0, 0);
}

void objMirvoLobbyPlayer::ev_step() {
  const double g = global.grav;
  // 1. Input.
  bool left = directionOn(global.leftButton), right = directionOn(global.rightButton);
  // Right wins when both directions are held. A frozen player keeps h at 0, so the running code
  // below brings it to rest.
  int h = 0;
  if (!truth(frozen)) h = right ? 1 : (left ? -1 : 0);

  // 2. Surroundings.
  auto* slip = static_cast<objSlipBlock*>(instance_place(*this, x, y + g, objSlipBlock::kIndex));
  // Vines count only off the ground, so a player standing beside one can walk away normally.
  bool notOnGround = place_free(*this, x, y + g);
  bool vineL = place_meeting(*this, x - 1, y, objWalljumpL::kIndex) && notOnGround;
  bool vineR = place_meeting(*this, x + 1, y, objWalljumpR::kIndex) && notOnGround;

  // 3.
  if (notOnGround && !truth(onPlatform)) has_landed = 0;

  // 4. Running.
  if (h == 0) {
    // Plain floor stops the player at once. A slip block takes off its slip value per step and
    // ends at 0 so the speed can't change sign: 0.5 with a slip of 0.2 goes 0.3, 0.1, 0.
    if (!slip) {
      hspeed = 0;
    } else if (hspeed > 0) {
      hspeed -= slip->slip;
      if (hspeed <= 0) hspeed = 0;
    } else if (hspeed < 0) {
      hspeed += slip->slip;
      if (hspeed >= 0) hspeed = 0;
    }
    sprite_index = sprPlayerIdle;
    image_speed = 0.2;
  } else {
    if (!vineL && !vineR) xScale = h;
    // Holding the direction away from a vine gives no run speed here; getting off takes a fresh
    // press, handled in step 10.
    if ((h == -1 && !vineR) || (h == 1 && !vineL)) {
      if (!slip) {
        hspeed = maxSpeed * h;
      } else {
        hspeed += slip->slip * h;
        if (std::fabs(hspeed) > maxSpeed) hspeed = maxSpeed * h;
      }
      sprite_index = sprPlayerRunning;
      image_speed = 0.5;
    }
  }

  // 5. Platform and air sprites.
  if (truth(onPlatform)) {
    // While this flag is set the else branches are skipped, so a small vspeed taken over from the
    // platform doesn't bring up the air sprites.
    if (!place_meeting(*this, x, y + 4 * g, objPlatform::kIndex)) onPlatform = 0;
  } else if (vspeed * g < -0.05) {
    sprite_index = sprPlayerJump;
  } else if (vspeed * g > 0.05) {
    sprite_index = sprPlayerFall;
  }

  // 6. Slide blocks.
  if (Instance* s = instance_place(*this, x, y + g, objSlideBlock::kIndex)) hspeed += static_cast<objSlideBlock*>(s)->h;

  // 7.
  if (std::fabs(vspeed) > maxVspeed) vspeed = sign(vspeed) * maxVspeed;

  // 8. Actions.
  if (!truth(frozen)) {
    if (scrButtonCheckPressed(global.shootButton)) scrPlayerShoot(*this);
    if (scrButtonCheckPressed(global.jumpButton)) {
      if (req(djump, 1)) {
        for (int i = 0; i < 3; ++i)
          kid::particle(x + irandom_range(-4, 4), y + 9 + random(4), 10, sprMirvoPlayerDustPart, 0.6, -90, random(1),
                        0, 0, 0);
      }
      // Stretches the jump. It already decays once below, so at scale 1 the first frame is drawn
      // with 0.4 * 0.8 = 0.32, that is 0.68 wide and 1.32 tall.
      draw_squish_y = 0.4;
      scrPlayerJump(*this);
    }
    if (scrButtonCheckReleased(global.jumpButton)) scrPlayerVJump(*this);
  }

  // 9. Align keys.
  if (truth(global.adAlign) && place_meeting(*this, x, y + g, objBlock::kIndex) && !truth(frozen)) {
    // Added after the run speed is set, so on plain floor it is a nudge of 1 pixel: the next step
    // sets hspeed afresh.
    if (scrButtonCheckPressed(global.alignLeftButton)) hspeed -= 1;
    if (scrButtonCheckPressed(global.alignRightButton)) hspeed += 1;
  }

  // 10. Vines.
  if (vineL || vineR) {
    xScale = vineR ? -1 : 1;
    vspeed = 2 * g;
    sprite_index = sprPlayerSliding;
    image_speed = 0.5;
    // The key away from the vine must be newly pressed. With jump held the player leaps off at 15,
    // otherwise it drops off at 3.
    if ((vineL && scrButtonCheckPressed(global.rightButton)) || (vineR && scrButtonCheckPressed(global.leftButton))) {
      if (scrButtonCheck(global.jumpButton)) {
        hspeed = vineR ? -15 : 15;
        vspeed = -9 * g;
        playOnce(sndWallJump);
        sprite_index = sprPlayerJump;
      } else {
        hspeed = vineR ? -3 : 3;
        sprite_index = sprPlayerFall;
      }
    }
  }

  // 11. Slopes: the Kid's own walk.
  bool air = notOnGround;
  stepSlopes(air);

  // 12-14.
  t += 1;
  draw_squish_x = lerp(draw_squish_x, 0, 0.2);
  draw_squish_y = lerp(draw_squish_y, 0, 0.2);
  // The running code has already used maxSpeed, so a change reaches it in the next step, while oil
  // below sees it now. An active cannon minigame comes last and overrides the orb.
  maxSpeed = truth(global.lobbyPlayerSpeedUp) ? 6 : 4;
  kid::withName("objMirvoMinigameCannonController", [this](Instance& c) {
    if (truth(kid::var(c, "active"))) maxSpeed = kid::var(c, "player_speed");
  });

  // 15. Water.
  bool wet = place_meeting(*this, x, y, objMirvoWater::kIndex);
  // in_water holds the last step's answer, so sound and splash come on the change alone.
  if (!truth(in_water) && wet) {
    in_water = 1;
    if (!truth(firstStep)) {
      playOnce(choose({sndMirvoLobbyWaterSplashIn1, sndMirvoLobbyWaterSplashIn2, sndMirvoLobbyWaterSplashIn3}));
      ev_user(0);
    }
  } else if (truth(in_water) && !wet) {
    in_water = 0;
    playOnce(choose({sndMirvoLobbyWaterSplashOut1, sndMirvoLobbyWaterSplashOut2, sndMirvoLobbyWaterSplashOut3}));
    ev_user(0);
  }
  // irandom(70) yields 0 to 70, so a bubble comes on average once in 71 steps under water.
  if (wet && irandom(70) == 1) instance_create<objMirvoWaterBubble>(x, y - 5);

  // 16-17.
  firstStep = 0;
  if (mg_iframes > 0) {
    mg_iframes -= 1;
    // From 20 the first blend is 19 / 20 = 0.95 of the second colour; the last step reaches 0 and
    // leaves the first colour in place.
    image_blend = merge_colour(16777215, 255, mg_iframes / mg_max_iframes);
  }

  // 18. Oil keeps the run's momentum.
  left = directionOn(global.leftButton);
  right = directionOn(global.rightButton);
  // The keys are handled apart here, so holding both cancels out. While one is held, the result
  // replaces the hspeed the earlier steps chose.
  if (truth(oil_mode) && !truth(frozen)) {
    image_blend = 4306416;
    if (!left && !right) {
      oil_slip_amnt = lerp(oil_slip_amnt, 0, 0.1);
    } else {
      // At 0.05 a step, full speed takes about 20 steps from rest. Turning from full right to full
      // left takes about 40, and for roughly the first half the player still moves right.
      if (left) oil_slip_amnt = engine::max(oil_slip_amnt - oil_slip_accel, -1);
      if (right) oil_slip_amnt = engine::min(oil_slip_amnt + oil_slip_accel, 1);
      hspeed = oil_slip_amnt * maxSpeed;
      if (mod(t, 10) == 0 && place_meeting(*this, x, y + 1, objBlock::kIndex)) {
        if (objMirvoParticle* p =
                kid::particle(x, bbox_bottom(), 20, sprMirvoOilPart, 0, 90 + 40 * xScale, 2, 1, 0, 0)) {
          p->gravity = 0.1;
          p->depth = depth + 1;
        }
      }
    }
  }

  // 19. Crown sparkles.
  if (req(hat_sprite, sprMirvoHatCrown) && irandom(30) == 0) {
    int s = choose({sprMirvoBonusFloorSparkPart1, sprMirvoBonusFloorSparkPart2, sprMirvoBonusFloorSparkPart3,
                    sprMirvoBonusFloorSparkPart4, sprMirvoBonusFloorSparkPart5});
    if (objMirvoParticle* p = kid::particle(hat_x + random_range(-5, 5), hat_y + random_range(-3, 3) - 15, 15, s,
                                            0.45, 0, 0, 0, 0, 0)) {
      p->end_on_last_frame = 1;
      p->depth = depth - 1;
    }
  }
}

void objMirvoLobbyPlayer::ev_user(int n) {
  if (n == 0) {
    for (int i = 0; i < 3; ++i)
      if (objMirvoParticle* p =
              kid::particle(x, y + 10, 20, sprMirvoWaterSplash, 0.285714285714286, random_range(60, 130), 3, 0, 0, 0))
        p->gravity = 0.15;
    return;
  }
  // Callers must raise event 1 before they clear vspeed, since this test and the choice of sound
  // read it. has_landed, cleared by step 3 in the air, keeps resting contact from replaying the
  // landing.
  if (n != 1 || truth(has_landed) || !(vspeed > 0)) return;
  has_landed = 1;
  if (vspeed > 8.9) {
    playOnce(sndMirvoKidLandFromLongFall);
    draw_squish_x = 0.25;
    for (int i = 0; i < 6; ++i)
      kid::particle(x + irandom_range(-4, 4), y + 9, 10, sprMirvoPlayerDustPart, 0.6, random_range(0, 180),
                    random_range(1.5, 2), 0, 0, 0);
  } else {
    // Softer landings are quieter: a speed of 4.5 gives half gain, and 8.9, the highest that gets
    // here, stays just under 1.
    audio_sound_gain(sndMirvoKidLand, vspeed / 9, 0);
    playOnce(sndMirvoKidLand);
  }
}

// Tests each axis by itself, closes the gap along it and then drops that axis's speed alone, so a
// player pressed against a wall keeps falling.
void objMirvoLobbyPlayer::col_hubBlock(Instance&) {
  if (!place_free(*this, x + hspeed, y)) {
    move_contact_solid(*this, hspeed < 0 ? 180 : 0, std::fabs(hspeed));
    hspeed = 0;
  }
  if (!place_free(*this, x, y + vspeed)) {
    const bool up = vspeed <= 0;
    move_contact_solid(*this, up ? 90 : 270, std::fabs(vspeed));
    // The floor is below with normal gravity, above when it is flipped.
    if (req(global.grav, 1) ? !up : up) djump = 1;
    ev_user(1);
    vspeed = 0;
  }
  // Both axes can be free while the diagonal is not, as at an outer corner. Giving up hspeed lets
  // the vertical movement go on.
  if (!place_free(*this, x + hspeed, y + vspeed)) hspeed = 0;
}

void objMirvoLobbyPlayer::col_hubPlatform(Instance& other) {
  auto& p = static_cast<objPlatform&>(other);
  if (req(global.grav, 1)) {
    // Looks back half a step to tell landing from passing through from below. With a still
    // platform at 100 and a fall of 8, y 96 gives 92 and lands at 91, while y 106 gives 102 and
    // falls on.
    if (y - vspeed / 2 <= p.y) {
      ev_user(1);
      if (p.vspeed >= 0) {
        y = p.y - 9;
        vspeed = static_cast<double>(p.vspeed);
      }
      onPlatform = 1;
      djump = 1;
    }
  } else {
    double hgt = p.sprite_height();
    // The mirrored test against the underside: a platform 16 high at 100 needs at least 115, and
    // the player is put at 124.
    if (y - vspeed / 2 >= p.y + hgt - 1) {
      ev_user(1);
      if (p.yspeed <= 0) {
        y = p.y + hgt + 8;
        vspeed = p.yspeed;
      }
      onPlatform = 1;
      djump = 1;
    }
  }
}

void objMirvoLobbyPlayer::col_hubKiller(Instance&) { scrKillPlayer(); }

// What a squish takes from one scale it adds to the other. yoff moves a squashed sprite down by
// half the height it lost: 32 pixels at draw_squish_x 0.25 shrink to 24 and shift by 4, which
// keeps a centred sprite's feet on the floor.
objMirvoLobbyPlayer::Look objMirvoLobbyPlayer::look() const {
  Look l;
  l.dx = engine::round(x);
  l.dy = engine::round(y) + (req(global.grav, -1) ? 1 : 0);
  l.xs = image_xscale + draw_squish_x - draw_squish_y;
  l.ys = image_yscale + draw_squish_y - draw_squish_x;
  l.yoff = draw_squish_x * sprite_height() / 2;
  return l;
}

void objMirvoLobbyPlayer::ev_draw() {
  playerHatReposition(*this);
  const Look l = look();
  const double g = global.grav;
  const double a = image_alpha * draw_alpha;
  // A sprite of -1 means nothing is worn. The order puts the pet behind the player and the hat in
  // front; the pet takes no squash.
  if (!req(pet_sprite, -1))
    draw_sprite_ext(static_cast<int>(pet_sprite), cosmetic_index, pet_x, pet_y, pet_x_scale, image_yscale * g, 0, -1, a);
  draw_sprite_ext(sprite_index, image_index, l.dx, l.dy + l.yoff, l.xs * xScale, l.ys * g, image_angle, image_blend, a);
  if (!req(hat_sprite, -1))
    draw_sprite_ext(static_cast<int>(hat_sprite), cosmetic_index, hat_x, hat_y + l.yoff, l.xs * xScale, l.ys * g,
                    image_angle, image_blend, a);
}

// Being persistent, the hub player is carried into the next room, where an objFloorInitializer
// replaces it with a fresh one at the same spot.
QLMR_REGISTER(objMirvoLobbyPlayer, d.sprite = sprPlayerIdle; d.mask = sprPlayerMask; d.persistent = true;
              d.depth = -10; d.solid = false;
              d.collide_index(objBlock::kIndex, &objMirvoLobbyPlayer::col_hubBlock);
              d.collide_index(objPlatform::kIndex, &objMirvoLobbyPlayer::col_hubPlatform);
              d.collide_index(objPlayerKiller::kIndex, &objMirvoLobbyPlayer::col_hubKiller););

// ---- Shadow -----------------------------------------------------------------------

void objMirvoLobbyPlayerShadow::ev_draw() {
  // The pose is read while drawing, through the same look() as the player, so the two can't drift
  // apart. Without a hub player nothing is drawn.
  with<objMirvoLobbyPlayer>([this](objMirvoLobbyPlayer& p) {
    x = p.x;
    y = p.y;
    const auto l = p.look();
    if (truth(p.draw_shadow))
      draw_sprite_ext(p.sprite_index, p.image_index, l.dx - 2, l.dy + 2, l.xs * p.xScale, l.ys * global.grav,
                      p.image_angle, 0, 0.5 * p.draw_alpha);
  });
}

QLMR_REGISTER(objMirvoLobbyPlayerShadow, d.depth = 10001;);

// ---- Floor set-up -----------------------------------------------------------------

void objFloorInitializer::ev_create() { alarm[0] = 1; }

void objFloorInitializer::ev_alarm(int n) {
  if (n != 0) return;
  with<objPlayer>([](objPlayer& p) {
    // The position is copied out before the old player is destroyed. The new player has to exist
    // before the camera, whose create event reads it.
    double px = p.x, py = p.y;
    p.instance_destroy();
    instance_create<objMirvoLobbyPlayer>(px, py);
    if (!kid::exists("objMirvoStarStageCam") && !kid::exists("objStarCamera"))
      instance_create<objMirvoLobbyCam>(px, py);
  });
}

QLMR_REGISTER(objFloorInitializer, d.visible = false; d.depth = 0;);

// ---- Hub camera -------------------------------------------------------------------

void objMirvoLobbyCam::ev_create() {
  snapDiv = 4;
  follow_player = 1;
  if (auto* p = first<objMirvoLobbyPlayer>()) {
    x = p->x;
    y = p->y;
  }
  max_x = room_width - view_wview[0];
  max_y = room_height - view_hview[0];
}

void objMirvoLobbyCam::ev_end_step() {
  auto* p = first<objMirvoLobbyPlayer>();
  // follow_player is cut to a whole number, so 0.5 already counts as off.
  if (!p || std::trunc(follow_player) <= 0) return;
  // Closes a quarter of the gap per step at snapDiv 4: 100 pixels become 75, then about 56.
  // snapDiv must not be 0.
  x += (p->x - x) / snapDiv;
  y += (p->y - y) / snapDiv;
  // x and y are the middle of the view and stay unclamped; the corner is what gets held. A view
  // 800 wide centred on 100 gives -300 and is set to 0.
  view_xview[0] = clamp(x - view_wview[0] / 2, 0, max_x);
  view_yview[0] = clamp(y - view_hview[0] / 2, 0, max_y);
}

QLMR_REGISTER(objMirvoLobbyCam, d.sprite = sprCamera; d.visible = false; d.depth = 0;);
