/*
 * Runs the Kid from creation to drawing. A step sets gravity and running speed from the fields he
 * touches, turns keys into hspeed, handles shots and jumps, then corrects the move for slopes and
 * adds wind, noises and effects. The engine then moves him and calls the collision handlers, and
 * the end step checks the room's edge, settles the sprite and trails the pet. Upward and downward
 * tests are multiplied by global.grav, which is 1 or -1. The start objects at the end create him
 * where none exists yet.
 */
#include "player/objPlayer.h"

#include <array>
#include <cmath>

#include "assets/ids/hazards.h"
#include "assets/ids/player.h"
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/links.h"
#include "frame/scripts.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/field_screenwrap.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "gimmicks/slopes.h"
#include "player/effects.h"
#include "player/lookup.h"
#include "player/player.h"

using namespace engine;

namespace {

// riding holds an id, or noone, which is negative. The lookup also catches something that was
// destroyed while he rode it.
bool ridingExists(double riding) { return riding >= 0 && find_instance(riding) != nullptr; }

struct SpriteSet {
  int idle, running, jump, fall;
};

// Picks the sprites by priority: the playerV form, then Yoshi, then the restyled rooms, then the
// plain set. The restyled set is used only when all four sprites are found, so sets never mix.
SpriteSet currentForm() {
  if (req(global.playerV, 1)) return {sprPlayerVIdle, sprPlayerVRunning, sprPlayerVFall, sprPlayerVFall};
  if (instance_exists<objYoshiControl>()) return {sprYoshiIdle, sprYoshiRunning, sprYoshiJump, sprYoshiFall};
  if (kid::isBedoRoom()) {
    SpriteSet s{kid::asset("sprBedoPlayerIdle"), kid::asset("sprBedoPlayerRunning"),
                kid::asset("sprBedoPlayerJump"), kid::asset("sprBedoPlayerFall")};
    if (s.idle >= 0 && s.running >= 0 && s.jump >= 0 && s.fall >= 0) return s;
  }
  return {sprPlayerIdle, sprPlayerRunning, sprPlayerJump, sprPlayerFall};
}

// A tap pressed and released between two steps is no longer held when the step looks; with
// directionalTapFix the press still counts for that step.
bool directionOn(const Binding& b) {
  return scrButtonCheck(b) || (truth(global.directionalTapFix) && scrButtonCheckPressed(b));
}

}  // namespace

// ---- Creation -------------------------------------------------------------------

void objPlayer::ev_create() {
  scrGUKGrapplePlayerInit(*this);
  double g = global.grav;
  frozen = 0;
  // Jump strengths and gravity carry the sign of grav, so they have to be set again whenever it
  // flips.
  jump = 8.5 * g;
  jump2 = 7 * g;
  gravity = 0.4 * g;
  djump = 1;
  numJumps = 2;
  maxSpeed = 3;
  maxVspeed = 9;
  image_speed = 0.2;
  onPlatform = 0;
  xScale = 1;
  scrSetPlayerMask(*this);
  // Saves before the rest is set, so the save sees the position and the globals only.
  if (truth(global.autosave)) {
    scrSaveGame(true);
    // Cleared after the save, so it happens once. The start objects read this flag before they
    // create the Kid for that reason.
    global.autosave = 0;
  }
  highGrav = lowGrav = lowGravVine = highSpeed = vinegrav = 0;
  tJump = -4;
  vinespeed = vineTimer = iframes = platCheck = platCounter = 0;
  riding = noone;
  PhSpd = PvSpd = hPush = rotateJumpBuffered = 0;

  if (room == rStarFloor && kid::meet(*this, x, y, "objRoomStartDestroyStars")) {
    kid::withName("objMirvoCrystalStarSlots", [](Instance& s) { s.instance_destroy(); });
  }

  hat_sprite = scrGetCosmeticHatSprite(global.currentPlayerHat);
  pet_sprite = scrGetCosmeticPetSprite(global.currentPlayerPet);
  cosmetic_index = 0;
  cosmetic_img_spd = 0.2;
  hat_x = x;
  hat_y = y;
  pet_x = x;
  pet_y = y;
  pet_x_scale = 1;
  pet_theta = 0;
  pet_wiggle_spd = 2;
  pet_distance = 16;
  pet_follow_speed = 0.1;
  hat_yoshi_x_offset = -3;
  hat_yoshi_y_offset = -37;

  mirvo_wind_accel_x = mirvo_wind_accel_y = 0;
  mirvo_wind_max_accel_x = mirvo_wind_max_accel_y = maxVspeed;
  mirvo_wind_decel = 0.5;

  if (room == rRuvoEditor || room == rRuvoTutorial || room == rRuvoLayout)
    kid::withName("objRuvoNoRestart", [](Instance& m) { m.instance_destroy(); });

  // After a spin transition the pet goes on from where the transition had it instead of starting
  // on the Kid.
  with<objSpinTransitionPlayer>([this](objSpinTransitionPlayer& s) {
    pet_x = s.pet_x;
    pet_y = s.pet_y;
  });

  // No hit points means that the first hit kills. Room start, or the start object for a new Kid,
  // raises this to 3 in the final boss room.
  hp = 0;
  max_hp = hp;
  hp_showtime = 0;
  hp_max_showtime = 70;
  hp_sep = 15;
  hp_y_offset = -28;
  hp_iframes = 0;
  hp_max_iframes = 80;
}

void objPlayer::ev_destroy() {
  with<objBow>([](objBow& b) { b.instance_destroy(); });
  scrGUKGrapplePlayerDestroy(*this);
}

// ---- Step -----------------------------------------------------------------------

void objPlayer::ev_step() {
  // Gravity of this step.
  gravity = 0.4 * global.grav;
  // Gravity was just reset, so a field acts only while it is touched. The first match wins: high
  // beats low, and low beats the vine's value.
  if (place_meeting(*this, x, y, objHighGravityField::kIndex) || req(highGrav, 1))
    gravity = 0.7 * global.grav;
  else if (place_meeting(*this, x, y, objLowGravityField::kIndex) || req(lowGrav, 1))
    gravity = 0.2 * global.grav;
  else if (req(lowGravVine, 1))
    gravity = 0.3 * global.grav;

  // Running speed; a fire vine or Yoshi keeps the speed they gave.
  if (req(vinespeed, 0) && !instance_exists<objYoshiControl>()) {
    maxSpeed = 3;
    if (place_meeting(*this, x, y, objLowSpeedField::kIndex))
      maxSpeed = 1;
    else if (place_meeting(*this, x, y, objHighSpeedField::kIndex) || req(highSpeed, 1))
      maxSpeed = 6;
  }

  if (place_meeting(*this, x, y, objMagnetField::kIndex)) {
    // With the normal gravity of 0.4 this leaves a net lift of 0.31 a step. The air jump is
    // renewed for as long as he is in the field.
    vspeed -= 0.71;
    djump = 1;
  }
  if (place_meeting(*this, x, y, objElevatorBlockUp::kIndex))
    vspeed = -3 * global.grav;
  else if (place_meeting(*this, x, y, objElevatorBlockDown::kIndex))
    vspeed = 3 * global.grav;

  // Direction keys.
  bool inverted = truth(global.invertControls);
  // Inverted controls swap the bindings here, so everything after this works with the direction
  // already resolved.
  bool left = directionOn(inverted ? global.rightButton : global.leftButton);
  bool right = directionOn(inverted ? global.leftButton : global.rightButton);
  if (room == rStarLevel1 && left && right && kid::meet(*this, x, y, "objGlentReverseControlsField"))
    left = right = false;
  int runDirection = 0;
  // Right wins when both keys are held; a frozen Kid counts as pressing neither.
  if (!truth(frozen)) runDirection = right ? 1 : (left ? -1 : 0);

  // Looks one pixel in the direction of gravity, at what he stands on. Null means normal ground or
  // air, where speed changes at once.
  auto* slipBlock = static_cast<objSlipBlock*>(instance_place(*this, x, y + global.grav, objSlipBlock::kIndex));
  if (iframes > 0) iframes -= 1;

  SpriteSet form = currentForm();

  // In the air means no solid one pixel below his feet and nothing alive that he rides. The wall
  // tests need this, so a wall beside him on the ground does not count.
  bool notOnBlock = place_free(*this, x, y + global.grav) && !ridingExists(riding);
  bool wallLeft = place_meeting(*this, x - 1, y, objWalljumpL::kIndex) && notOnBlock;
  bool wallRight = place_meeting(*this, x + 1, y, objWalljumpR::kIndex) && notOnBlock;

  scrGUKGrapplePlayerStep1(*this);

  // Running and stopping.
  if (runDirection == 0) {
    // Without a slip block he stops at once. On one, slip is taken off until the speed would
    // change sign, then it is set to 0: 0.1 minus 0.2 gives 0, not a slide backwards.
    if (!slipBlock) {
      hspeed = 0;
    } else {
      double slip = slipBlock->slip;
      if (hspeed > 0) {
        hspeed -= slip;
        if (hspeed <= 0) hspeed = 0;
      } else if (hspeed < 0) {
        hspeed += slip;
        if (hspeed >= 0) hspeed = 0;
      }
    }
    sprite_index = form.idle;
    image_speed = 0.2;
  } else {
    // On a jump wall he keeps facing as he was, whatever key is held.
    if (!wallLeft && !wallRight) xScale = runDirection;
    // Holding away from a jump wall leaves hspeed alone here; leaving the wall is up to
    // scrPlayerWallJumps further down.
    if ((runDirection == -1 && !wallRight) || (runDirection == 1 && !wallLeft)) {
      if (!slipBlock) {
        hspeed = maxSpeed * runDirection;
      } else {
        hspeed += slipBlock->slip * runDirection;
        // Slip adds up step by step, so it needs the cap that the direct assignment above gets for
        // free.
        if (std::fabs(hspeed) > maxSpeed) hspeed = maxSpeed * runDirection;
      }
      sprite_index = form.running;
      image_speed = 0.5;
    }
  }

  scrGUKGrapplePlayerStep2(*this);

  // Platform check, jump and fall sprites.
  if (truth(onPlatform)) {
    // Looks 4 pixels ahead, so a platform that moves a little does not lose him. While the flag is
    // set, the idle or running sprite stays in place of a jump or fall sprite.
    if (!place_meeting(*this, x, y + 4 * global.grav, objPlatform::kIndex)) onPlatform = 0;
  } else {
    // Times grav, so negative is rising either way up. Speeds within 0.05 of zero keep the ground
    // sprite.
    double v = vspeed * global.grav;
    if (v < -0.05)
      sprite_index = form.jump;
    else if (v > 0.05)
      sprite_index = form.fall;
  }

  // Added after the running speed was set and capped, so the conveyor can carry him faster than
  // maxSpeed.
  if (Instance* conveyor = instance_place(*this, x, y + global.grav, objSlideBlock::kIndex))
    hspeed += static_cast<objSlideBlock*>(conveyor)->h;

  // The cap comes before the engine adds this step's gravity.
  if (std::fabs(vspeed) > maxVspeed) vspeed = sign(vspeed) * maxVspeed;

  if (!truth(frozen)) {
    if (scrButtonCheckPressed(global.shootButton)) scrPlayerShoot(*this);
    // A buffered jump counts as a press. The buffer is cleared below whether or not it was used,
    // but a frozen Kid keeps it until he can move.
    if (scrButtonCheckPressed(global.jumpButton) || rotateJumpBuffered >= 1) {
      if (req(global.playerV, 1))
        scrVPlayerJump(*this);
      else
        scrPlayerJump(*this);
    }
    rotateJumpBuffered = 0;
    // Comes after the jump, so a press and release in the same step start the jump and then handle
    // its release.
    if (scrButtonCheckReleased(global.jumpButton)) scrPlayerVJump(*this);
  }

  if (truth(global.adAlign) && place_meeting(*this, x, y + global.grav, objBlock::kIndex) && !truth(frozen)) {
    // A nudge of one pixel goes through hspeed, so the collision code still stops it at walls.
    if (scrButtonCheckPressed(global.alignLeftButton)) hspeed -= 1;
    if (scrButtonCheckPressed(global.alignRightButton)) hspeed += 1;
  }

  if (!instance_exists<objYoshiControl>() && req(global.playerV, 0)) scrPlayerWallJumps(*this);

  // Slopes need the final running speed, so this follows the changes to hspeed above. It replaces
  // the engine's move for this step where a slope is involved.
  stepSlopes(notOnBlock);
  stepLateHooks();
}

// Moves the Kid along slopes by hand and sets hspeed to 0 afterwards, so the engine does not move
// him sideways a second time. Landing, walking down and walking up are tried in that order;
// notOnBlock is a reference because a landing lets the walk down run in the same step.
void objPlayer::stepSlopes(bool& notOnBlock) {
  const int slope = objSlope::kIndex;
  if (!instance_exists(slope) || hspeed == 0) return;
  const double startSpeed = std::fabs(hspeed);
  // One pixel of height per pixel of width; none once a landing has zeroed hspeed.
  auto allowance = [&](double moveX) {
    // Gives the height allowed for a trial width: at hspeed 3, widths 3, 2 and 1 allow 3, 2 and 1
    // pixels. At -3 a width of -2 also gives 2, since the signs cancel.
    double h = hspeed;
    return h == 0 ? 0.0 : std::floor(startSpeed * moveX / h);
  };
  // Shortens the trial width by one pixel toward 0 and ends the search when it gets there: 3, 2,
  // 1, stop.
  auto shrink = [](double& moveX, bool& retry) {
    if (moveX > 0) {
      moveX -= 1;
      if (moveX <= 0) retry = false;
    } else if (moveX < 0) {
      moveX += 1;
      if (moveX >= 0) retry = false;
    } else {
      retry = false;
    }
  };

  // Landing on a slope while falling.
  if (place_meeting(*this, x + hspeed, y + vspeed + gravity, slope) && (vspeed + gravity) * global.grav > 0 &&
      notOnBlock) {
    // The landing is a trial move. The old position and speeds are kept so that it can be taken
    // back in full.
    double oldX = x, oldY = y, oldH = hspeed, oldV = vspeed;
    vspeed += gravity;
    x += hspeed;
    hspeed = 0;
    if (!place_free(*this, x, y + vspeed)) {
      // Slides to contact in the direction of gravity, then drops the vertical speed, so the y +=
      // below adds nothing more.
      move_contact_solid(*this, req(global.grav, 1) ? 270 : 90, std::fabs(vspeed));
      vspeed = 0;
    }
    y += vspeed;
    // Accepted only when he stands on something and overlaps nothing; anything else restores the
    // values from before.
    if (!place_free(*this, x, y + global.grav) && place_free(*this, x, y)) {
      djump = 1;
      notOnBlock = false;
    } else {
      x = oldX;
      y = oldY;
      hspeed = oldH;
      vspeed = oldV;
    }
  }

  // Walking down.
  if (!notOnBlock) {
    // Taken before he moves: someone leaving a slope may also step down onto a flat block, which
    // the test below otherwise refuses.
    const bool onSlope = place_meeting(*this, x, y + global.grav, slope);
    bool retry = true;
    double moveX = hspeed;
    while (retry) {
      double moveY = 0;
      // Lowers the trial position pixel by pixel until a slope lies just under his feet or the
      // allowance is used up. moveY is subtracted from y, so with normal gravity -3 means 3 pixels
      // down.
      while (!place_meeting(*this, x + moveX, y - moveY + global.grav, slope) &&
             moveY * global.grav > -allowance(moveX))
        moveY -= global.grav;
      double px = x + moveX, py = y - moveY + global.grav;
      if (place_meeting(*this, px, py, slope) || (onSlope && place_meeting(*this, px, py, objBlock::kIndex))) {
        // A drop of 0 needs no correction at this width, and a block in the way rules it out; both
        // cases go on to a shorter width.
        if (moveY != 0 && !place_meeting(*this, x + moveX, y - moveY, objBlock::kIndex)) {
          y -= moveY;
          x += moveX;
          hspeed = 0;
          retry = false;
        } else {
          shrink(moveX, retry);
        }
      } else {
        // Nothing to stand on within reach, so he walks off the edge and the engine's normal move
        // applies.
        retry = false;
      }
    }
  }

  // Walking up.
  if (place_meeting(*this, x + hspeed, y, slope)) {
    bool retry = true;
    double moveX = hspeed;
    while (retry) {
      double moveY = 0;
      // Raises the trial position until it clears the slope or the allowance ends: at hspeed 3 he
      // climbs at most 3 pixels.
      while (place_meeting(*this, x + moveX, y - moveY, slope) && moveY * global.grav < allowance(moveX))
        moveY += global.grav;
      // The spot must be free of all solids, not just slopes. If no width fits, hspeed is left for
      // the block collision to deal with.
      if (place_free(*this, x + moveX, y - moveY)) {
        y -= moveY;
        x += moveX;
        hspeed = 0;
        retry = false;
      } else {
        shrink(moveX, retry);
      }
    }
  }

  // The block collision steps back toward the previous position; keep the slope move.
  xprevious = x;
  yprevious = y;
}

void objPlayer::stepLateHooks() {
  if (Instance* wind = instance_place(*this, x, y, objWindField::kIndex)) hspeed += static_cast<objWindField*>(wind)->hsp;

  scrGUKGrapplePlayerStep3(*this);
  scrGUKGrapplePlayerStep4(*this);
  scrGUKGrapplePlayerStep5(*this);

  // Propeller wind stops at walls, pushes within bounds and decays outside its area.
  auto wall = [&](double px, double py) {
    return place_meeting(*this, px, py, objBlock::kIndex) || place_meeting(*this, px, py, objBetterBlock::kIndex);
  };
  // Tests one pixel ahead in the push's own direction, on each axis by itself, so a wall on one
  // side does not cancel the push along it.
  if (wall(x + sign(mirvo_wind_accel_x), y)) mirvo_wind_accel_x = 0;
  if (wall(x, y + sign(mirvo_wind_accel_y))) mirvo_wind_accel_y = 0;
  // Looked up by name once: every kind is registered before anyone steps.
  static const int kWindArea = kid::obj("objMirvoPropelorBlockWindArea");
  if (kWindArea >= 0 && instance_exists(kWindArea)) {
    // The limits of 9 apply to the total speed, not to the wind's share, and hold as long as a
    // wind area exists anywhere in the room.
    hspeed = clamp(hspeed + mirvo_wind_accel_x, -mirvo_wind_max_accel_x, mirvo_wind_max_accel_x);
    vspeed = clamp(vspeed + mirvo_wind_accel_y, -mirvo_wind_max_accel_y, mirvo_wind_max_accel_y);
  }
  if (!(kWindArea >= 0 && place_meeting(*this, x, y, kWindArea)) &&
      (mirvo_wind_accel_x != 0 || mirvo_wind_accel_y != 0)) {
    // Takes 0.5 off per step and stops exactly at 0 from either side: 1.2, 0.7, 0.2, 0. Reaching 0
    // exactly is what ends the decay.
    auto decay = [this](double& v) {
      if (v > 0)
        v = engine::max(v - mirvo_wind_decel, 0);
      else if (v < 0)
        v = engine::min(v + mirvo_wind_decel, 0);
    };
    decay(mirvo_wind_accel_x);
    decay(mirvo_wind_accel_y);
  }

  // Looping noises whose loudness follows the distance to their source.
  struct Noise {
    const char* source;
    const char* sound;
  };
  // The order matters: the loop below treats entry 2 as the monster, which has distances of its
  // own.
  static const Noise kNoises[] = {{"objMirvoPropelorBlock", "sndMirvoPropelorBlockNoise"},
                                  {"objMirvoOrbBlock", "sndMirvoOrbBlockNoise"},
                                  {"objMirvoChaseMonster", "sndMirvoChaseMonsterAmbient"}};
  // The lookups run once, on the first step, and give pairs of sound and source in the table's
  // order.
  static const auto kNoiseIds = [] {
    std::array<std::pair<int, int>, 3> ids;
    for (int i = 0; i < 3; ++i) ids[i] = {kid::asset(kNoises[i].sound), kid::obj(kNoises[i].source)};
    return ids;
  }();
  for (int i = 0; i < 3; ++i) {
    const auto [snd, src] = kNoiseIds[i];
    if (snd < 0) continue;
    if (src >= 0 && instance_exists(src)) {
      // Volume is full at distance 0 and silent from 300: at 75 the gain is 0.75.
      double full = 0, silent = 300;
      bool audible = true;
      if (i == 2) {
        Instance* m = instance_find(src, 0);
        double scale = kid::var(*m, "body_scale");
        // Both distances grow with the monster. At scale 1 and a kill_range of 50, it is at full
        // volume within 150 pixels and silent from 600.
        full = (kid::var(*m, "kill_range") + 100) * scale;
        silent = 600 * scale;
        audible = truth(kid::var(*m, "cutscene_finished"));
      }
      double d = clamp(distance_to_object(*this, src), full, silent);
      // A monster not yet grown (scale 0) has both distances 0: silence, not 0/0.
      double gain = audible && silent > full ? scrInverseLerp(silent, full, d) : 0;
      // The gain is set before the loop is started, so it begins at the right loudness.
      audio_sound_gain(snd, gain, 0);
      if (!audio_is_playing(snd)) audio_play_sound(snd, 0, true);
    } else if (audio_is_playing(snd)) {
      audio_stop_sound(snd);
    }
  }

  // The crown sparkles now and then.
  if (req(hat_sprite, sprMirvoHatCrown) && irandom(30) == 0 && room != rVoppSecret2 &&
      room != rVoppSecret3) {
    double px = hat_x + random_range(-5, 5);
    double py = hat_y + random_range(-3, 3) - 15;
    int spark = choose({kid::asset("sprMirvoBonusFloorSparkPart1"), kid::asset("sprMirvoBonusFloorSparkPart2"),
                        kid::asset("sprMirvoBonusFloorSparkPart3"), kid::asset("sprMirvoBonusFloorSparkPart4"),
                        kid::asset("sprMirvoBonusFloorSparkPart5")});
    if (objMirvoParticle* p = kid::particle(px, py, 15, spark, 0.45, 0, 0, 0, 0, 0)) {
      p->end_on_last_frame = 1;
      p->depth = depth - 1;
    }
  }

  // Flashing after a lost hit point.
  if (hp_iframes > 0) {
    hp_iframes -= 1;
    // The sign flips every 4 steps, and a negative alpha draws nothing, so he blinks. The line
    // after makes sure that he ends up visible.
    if (mod(hp_iframes, 4) == 0) image_alpha = -image_alpha;
    if (hp_iframes == 0) image_alpha = 1;
  }
}

// ---- End step, rooms --------------------------------------------------------------

void objPlayer::ev_end_step() {
  // Measured at the Kid's origin, so part of him may already be past the edge.
  bool outside = x < 0 || x > room_width || y < 0 || y > room_height;
  if (outside && truth(global.edgeDeath) && !place_meeting(*this, x, y, objScreenWrap::kIndex) &&
      !kid::exists("objNoBorderDeathThisScreen")) {
    // In this room the left edge acts as a wall instead of killing.
    if (room == rIcepiercerEnd && x < 0)
      x = 0;
    else
      scrKillPlayer();
  }

  // The playerV form knows no slow vertical movement: whatever is not 0 becomes full speed toward
  // gravity's side. At rest the 0 is kept.
  if (truth(global.playerV) && vspeed != 0) {
    if (req(global.grav, 1))
      vspeed = maxVspeed;
    else if (req(global.grav, -1))
      vspeed = -maxVspeed;
  }

  if (truth(global.playerAnimationFix)) {
    // Asked again here because he has moved since the step. This choice replaces the step's
    // sprite: wall first, then air, then running, then idle.
    bool air = place_free(*this, x, y + global.grav) && !ridingExists(riding);
    bool onWall = air && (place_meeting(*this, x + 1, y, objWalljumpR::kIndex) || place_meeting(*this, x - 1, y, objWalljumpL::kIndex));
    if (onWall) {
      sprite_index = sprPlayerSliding;
      image_speed = 0.5;
    } else if (!truth(onPlatform) && air) {
      sprite_index = vspeed * global.grav < 0 ? sprPlayerJump : sprPlayerFall;
      image_speed = 0.5;
    } else if ((directionOn(global.leftButton) || directionOn(global.rightButton)) && !truth(frozen)) {
      sprite_index = sprPlayerRunning;
      image_speed = 0.5;
    } else {
      sprite_index = sprPlayerIdle;
      image_speed = 0.2;
    }
  }

  scrGUKGrapplePlayerEndStep(*this);

  // Read again each step, so a newly chosen hat or pet shows without creating the Kid anew.
  hat_sprite = scrGetCosmeticHatSprite(global.currentPlayerHat);
  pet_sprite = scrGetCosmeticPetSprite(global.currentPlayerPet);
  cosmetic_index += cosmetic_img_spd;
  // The pet closes a tenth of its distance each step, toward a point 16 pixels behind him: 50
  // pixels off becomes 45. The sine makes it bob by 4 pixels.
  pet_x = lerp(pet_x, x - pet_distance * xScale, pet_follow_speed);
  pet_y = lerp(pet_y, y - 12 * global.grav + dsin(pet_theta) * 4, pet_follow_speed);
  if (!req(pet_sprite, -1)) {
    pet_theta += pet_wiggle_spd;
    pet_x_scale = xScale;
  }

  // The distance actually covered, which collisions can make smaller than hspeed and vspeed.
  PhSpd = x - xprevious;
  PvSpd = y - yprevious;
}

void objPlayer::ev_room_start() {
  if (room == rStarLevel6) {
    // With 2 jumps neither branch below applies and snd stays null, so no star is shown or heard.
    numJumps = global.permaNumJumps;
    const char* snd = nullptr;
    const char* spr = nullptr;
    if (req(numJumps, 1)) {
      snd = "sndLoseStar";
      spr = "sprSingleJumpStar";
    } else if (req(numJumps, 3)) {
      snd = "sndGainStar";
      spr = "sprTripleJumpStar";
    }
    if (snd) {
      kid::play(kid::asset(snd));
      if (objMirvoParticle* p = kid::particle(x, y, 25, kid::asset(spr), 0, 0, 0, 0, 1, 0)) p->add_scale = 0.05;
    }
  }
  max_hp = room == rFinalBoss ? 3 : 0;
  hp = max_hp;
}

// The loops would play on into the next room, where his step starts them again if their source is
// there.
void objPlayer::ev_room_end() {
  for (const char* n : {"sndMirvoPropelorBlockNoise", "sndMirvoOrbBlockNoise"}) {
    int snd = kid::asset(n);
    if (snd >= 0) audio_stop_sound(snd);
  }
}

// ---- Collisions -----------------------------------------------------------------

void objPlayer::col_block(Instance& other) {
  // Better blocks and platforms are handled by their own events, called from col_betterBlock, so
  // the usual push-out must not run as well.
  if (scrIsBetterPlatform(other.id) || scrIsBetterBlock(other.id)) return;
  // Undo the engine's putting back of a push block the Kid touched.
  with<objPushBlock>([](objPushBlock& p) {
    p.x = p.xMoved;
    p.y = p.yMoved;
  });
  const bool normal = req(global.grav, 1);
  // The axes are tested apart, so he can slide along a wall or a floor: a hit on one axis moves
  // him to contact and clears just that speed.
  if (!place_free(*this, x + hspeed, y)) {
    bool toLeft = normal ? rle(hspeed, 0) : rlt(hspeed, 0);
    move_contact_solid(*this, toLeft ? 180 : 0, std::fabs(hspeed));
    hspeed = 0;
  }
  if (!place_free(*this, x, y + vspeed)) {
    if (rle(vspeed, 0)) {
      move_contact_solid(*this, 90, std::fabs(vspeed));
      // Touching a ceiling restores the air jump only under reversed gravity, where it is his
      // floor. The branch below is the same for normal gravity.
      if (!normal) djump = 1;
    } else {
      move_contact_solid(*this, 270, std::fabs(vspeed));
      if (normal) djump = 1;
    }
    vspeed = 0;
  }
  // At an outer corner each axis is free alone but both together are not. Giving up the sideways
  // move lets him pass it vertically.
  if (!place_free(*this, x + hspeed, y + vspeed)) hspeed = 0;
  scrGUKGrapplePlayerBlock(*this);
}

void objPlayer::col_platform(Instance& other) {
  if (scrIsBetterPlatform(other.id) || scrIsBetterBlock(other.id)) return;
  auto& p = static_cast<objPlatform&>(other);
  if (req(global.grav, 1)) {
    // Half of this step's movement is taken back to judge which side he came from. For a platform
    // at 100 and vspeed 4, y 101 gives 99 and he lands; y 103 gives 101 and he passes through.
    if (rle(y - vspeed / 2, p.y)) {
      if (rge(p.vspeed, 0)) {
        // Puts him 9 pixels above the platform's top and gives him its vertical speed, so he moves
        // along with it.
        y = p.y - 9;
        vspeed = static_cast<double>(p.vspeed);
      }
      onPlatform = 1;
      djump = 1;
    }
  } else {
    double h = p.sprite_height();
    // The same test mirrored for reversed gravity, against the platform's lower edge.
    if (rge(y - vspeed / 2, p.y + h - 1)) {
      if (rle(p.yspeed, 0)) {
        y = p.y + h + 8;
        vspeed = p.yspeed;
      }
      onPlatform = 1;
      djump = 1;
    }
  }
}

void objPlayer::col_betterBlock(Instance& other) {
  // Refreshed before the block's events run, so they do not see the values of the last end step.
  PhSpd = x - xprevious;
  PvSpd = y - yprevious;
  other.event_user(0);
  other.event_user(1);
}

void objPlayer::col_killer(Instance&) { scrKillPlayer(); }

// ---- Drawing ----------------------------------------------------------------------

void objPlayer::ev_draw() {
  // Sets the hat's place for this frame, so it has to come before the hat is drawn.
  playerHatReposition(*this);
  const double g = global.grav;
  double dx = x, dy = y;
  if (room == rFinalStage || room == rFinalStagePart2 || room == rFinalStageChase) {
    dx = engine::round(x);
    dy = engine::round(y);
  }
  if (req(g, -1) && !truth(global.dotkid)) dy += 1;
  if (room != rOsvik_OP && !req(pet_sprite, -1))
    draw_sprite_ext(static_cast<int>(pet_sprite), cosmetic_index, pet_x, pet_y, pet_x_scale, image_yscale * g, 0,
                    image_blend, image_alpha);
  if (truth(global.dotkid)) {
    int dot = truth(global.playerV) ? sprDotkidOutlinedV : sprDotkidOutlined;
    draw_sprite_ext(dot, 0, dx, dy, image_xscale, image_yscale * g, image_angle, image_blend, image_alpha);
  } else {
    draw_sprite_ext(sprite_index, image_index, dx, dy, image_xscale * xScale, image_yscale * g, image_angle,
                    image_blend, image_alpha);
    if (!req(hat_sprite, -1))
      draw_sprite_ext(static_cast<int>(hat_sprite), cosmetic_index, hat_x, hat_y, xScale, image_yscale * g,
                      image_angle, image_blend, image_alpha);
  }
  if (truth(global.debugShowHitbox))
    draw_sprite_ext(mask_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                    image_alpha * 0.8);
  // Counted down per draw. The row is solid until 10 are left and then fades: 5 gives an alpha of
  // 0.5.
  hp_showtime = engine::max(hp_showtime - 1, 0);
  double a = engine::min(hp_showtime, 10) / 10;
  if (a > 0) {
    draw_set_alpha(a);
    // Centres the row over him: 3 points at a spacing of 15 sit at x - 15, x and x + 15.
    double left = x - (max_hp - 1) * hp_sep / 2, top = y + hp_y_offset;
    for (int i = 0; i < max_hp; ++i) draw_sprite(sprPlayerHealth, i + 1 <= hp ? 0 : 1, left + i * hp_sep, top);
  }
  draw_set_alpha(1);
}

// ---- Player starts ----------------------------------------------------------------

void objPlayerStart::ev_create() { autosave = 0; }

void objPlayerStart::ev_room_start() {
  // The Kid is persistent, so one who came from the last room is kept and no second one is made.
  if (instance_exists<objPlayer>()) return;
  // A Kid made while an autosave is pending saves in his create event; the start
  // then has nothing new to write.
  bool kidSaves = truth(global.autosave);
  double sx = x + 17, sy = y + 23;
  world_take_start_point(sx, sy);
  objPlayer* k = instance_create<objPlayer>(sx, sy);
  // The new Kid gets no room-start event of his own in this room.
  if (k) {
    k->max_hp = room == rFinalBoss ? 3 : 0;
    k->hp = k->max_hp;
  }
  if (truth(autosave) && !kidSaves) scrSaveGame(true);
}

// --start X,Y: the Kid comes into the room at the point, ahead of its instances.
namespace {
// The constructor of the static object below installs the hook during program start, before any
// room exists.
struct StartPoint {
  StartPoint() {
    set_start_point_hook([](double x, double y) { instance_create<objPlayer>(x, y); });
  }
} start_point;
}  // namespace

void objPlayerStartHub::ev_create() { autosave = 0; }

void objPlayerStartHub::ev_room_start() {
  if (instance_exists<objPlayer>()) return;
  kid::withName("objMirvoLobbyStageDoor", [this](Instance& d) {
    // Moves the start to the door of the stage he came from. With no matching door it stays where
    // the room has it.
    if (req(kid::var(d, "stage"), global.stageFrom)) {
      x = d.x - 16;
      y = d.y - 32;
    }
  });
  for (const char* door : {"objMirvoLobbyStarStageDoor", "objMirvoLobbyFinalStageDoor"}) {
    kid::withName(door, [this](Instance& d) {
      if (req(kid::var(d, "stage"), global.stageFrom)) {
        x = d.x - 16;
        y = d.y;
      }
    });
  }
  // Overwritten only after both door searches, which compare against it.
  global.stageFrom = 42;
  bool kidSaves = truth(global.autosave);
  instance_create<objPlayer>(x + 17, y + 23);
  if (truth(autosave) && !kidSaves) scrSaveGame(true);
}

// Persistent, so he survives room changes with his state. The handlers are bound by kind, so a new
// kind of obstacle reaches him as a child of one of these or needs a line here.
QLMR_REGISTER(objPlayer, d.sprite = sprPlayerIdle; d.mask = sprPlayerMask; d.persistent = true; d.depth = -10;
              d.solid = false; d.collide_index(objBlock::kIndex, &objPlayer::col_block);
              d.collide_index(objPlatform::kIndex, &objPlayer::col_platform);
              d.collide_index(objBetterBlock::kIndex, &objPlayer::col_betterBlock);
              d.collide_index(objPlayerKiller::kIndex, &objPlayer::col_killer););
QLMR_REGISTER(objPlayerStart, d.sprite = sprPlayerStart; d.visible = false; d.depth = -10;);
QLMR_REGISTER(objPlayerStartHub, d.sprite = sprPlayerStart; d.visible = false; d.depth = -10;);
