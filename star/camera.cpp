/*
 * Moves view 0 through two camera kinds built on one set of shared parts. While following, a
 * camera looks for a touched trigger, takes the bounds of the area with the same index, eases its
 * own x and y toward the clamped target and copies them to the view; the shake is then added to
 * the view alone. Free roam replaces the following with a pan by the direction buttons. Each step
 * the view is settled first, then its distance from the last culling pass is tested, and the
 * overlay's animation comes last, to be drawn in the GUI event.
 */
#include "star/camera.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/cosmetics.h"
#include "assets/ids/doors.h"
#include "assets/ids/frame.h"
#include "assets/ids/hazards.h"
#include "assets/ids/pulko.h"
#include "assets/ids/star.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/block_simple.h"
#include "player/objPlayer.h"
#include "star/globals_star.h"

using namespace engine;

namespace {

std::vector<int> kinds(std::initializer_list<const char*> names) {
  std::vector<int> out;
  for (const char* n : names) {
    int o = object_get_index(n);
    if (o >= 0) out.push_back(o);  // a kind nobody has built yet has no instances either
  }
  return out;
}

// As 1 or 0, two opposite buttons subtract to -1, 0 or 1, and holding both cancels out.
double held(const Binding& b) { return scrButtonCheck(b) ? 1 : 0; }

}  // namespace

// ---- Shared parts ----------------------------------------------------------

void StarCamCommon::resetCommon(Instance&, double margin) {
  // -1 stands for no area chosen; following ignores the bounds below until a trigger sets the
  // index.
  index = -1;
  xTarget = yTarget = 0;
  xMin = xMax = yMin = yMax = 0;
  followSpeed = 0.166;
  opt_previous_x = view_xview[0];
  opt_previous_y = view_yview[0];
  disable_objects = 1;
  check_dist = 128;
  region_margin = margin;
  free_roam = 0;
  free_roam_spd = 7;
  arrow_alpha = arrow_t = bar_t = 0;
  bar_anim_length = 40;
  bar_scroll_min_speed = 0.5;
  bar_scroll_max_speed = 8;
  bar_scroll_speed = bar_scroll_max_speed;
  bar_rise_distance = 48;
  bar_render_x = 0;
  bar_length = 32;
  bar_height = 96;
  // Minus the full height puts the bars just outside the picture, where overlayStep starts their
  // rise.
  bar_rise_amnt = -bar_height;
  // Equal times mean no shake is running, so shakeStep returns before it could divide by a zero
  // duration.
  shake_t = shake_dur = 0;
  shake_x_dist = shake_y_dist = 0;
  shake_x_repeats = shake_y_repeats = 1;
}

// The cosine swings the view and (1 - p) fades the swing to nothing at the last step. With a
// duration of 20, one repeat and a distance of 8, step 10 gives p = 0.5, a cosine of -1 and an
// offset of -4. Offsets don't add up while following, because the next step overwrites the view
// from x and y.
void StarCamCommon::shakeStep() {
  if (!(shake_t < shake_dur)) return;
  shake_t = min(shake_t + 1, shake_dur);
  double p = shake_t / shake_dur;
  view_xview[0] += dcos(p * 360 * shake_x_repeats) * shake_x_dist * (1 - p);
  view_yview[0] += dcos(p * 360 * shake_y_repeats) * shake_y_dist * (1 - p);
}

void StarCamCommon::freeRoamStep(Instance& self) {
  double h = held(global.rightButton) - held(global.leftButton);
  double v = held(global.downButton) - held(global.upButton);
  double ox = xTarget, oy = yTarget;
  xTarget = clamp(xTarget + h * free_roam_spd, xMin, xMax);
  yTarget = clamp(yTarget + v * free_roam_spd, yMin, yMax);
  // The target is compared after clamping, so pushing against a bound makes no sound. The playing
  // checks keep the move sound from stacking on itself or on the switch-on sound.
  if ((rne(xTarget, ox) || rne(yTarget, oy)) && !audio_is_playing(sndMirvoSnakeBlockMove) &&
      !audio_is_playing(sndMirvoFreeRoamCamOn))
    audio_play_sound(sndMirvoSnakeBlockMove, 0, false);
  // x and y go along with the pan, so following later resumes from where the pan ended, without a
  // jump.
  self.x = lerp(self.x, xTarget, followSpeed);
  self.y = lerp(self.y, yTarget, followSpeed);
  view_xview[0] = self.x;
  view_yview[0] = self.y;
}

// The distance runs from the view corner of the last pass, so culling isn't repeated every step.
// The default 128 is below both cameras' margins (256 and 300), so in gradual movement the next
// pass comes before the view reaches the edge of the awake region.
bool StarCamCommon::wantsCull() const {
  return point_distance(view_xview[0], view_yview[0], opt_previous_x, opt_previous_y) >= check_dist &&
         truth(disable_objects);
}

void StarCamCommon::overlayStep() {
  // Counts up to 40 in free roam and back to 0 after it, so a switch midway reverses the animation
  // from where it stands.
  bar_t = truth(free_roam) ? min(bar_t + 1, bar_anim_length) : max(bar_t - 1, 0);
  auto e = [&](double a, double b) { return scrMirvoEaseInOutSine(bar_t, a, b, bar_anim_length); };
  arrow_alpha = e(0, 1);
  // Goes from -96 to -48, which leaves half of each 96-pixel bar in the picture.
  bar_rise_amnt = e(-bar_height, -bar_height + bar_rise_distance);
  bar_scroll_speed = e(bar_scroll_max_speed, bar_scroll_min_speed);
  // Wraps at one bar_length: 30 + 8 becomes 6.
  bar_render_x = std::fmod(bar_render_x + bar_scroll_speed, bar_length);
}

void StarCamCommon::cull(Instance&, const std::vector<int>& always) {
  opt_previous_x = view_xview[0];
  opt_previous_y = view_yview[0];
  double m = region_margin;
  // An 800-wide view with a margin of 256 makes a box 800 + 512 = 1312 wide.
  double l = view_xview[0] - m, t = view_yview[0] - m, w = view_wview[0] + 2 * m, h = view_hview[0] + 2 * m;
  // The false picks what lies outside the box, and the true spares the calling camera.
  instance_deactivate_region(l, t, w, h, false, true);
  // Wakes what an earlier pass put to sleep and the box has now reached. The listed kinds follow
  // wherever they are; brought back any earlier, they would be put to sleep again by the line
  // above.
  instance_activate_region(l, t, w, h, true);
  for (int k : always) instance_activate_object(k);
}

void StarCamCommon::drawOverlay() {
  if (!(arrow_alpha > 0)) return;
  double W = display_get_gui_width(), H = display_get_gui_height();
  // An 800-wide GUI gives 25 pieces. The side bars use the same count and so run 800 pixels down,
  // past the bottom of a 608-high picture.
  int n = static_cast<int>(std::round(W / bar_length));
  for (int i = 0; i < n; ++i) {
    double p = i * 32.0;
    // Shifting the source rectangle scrolls the pattern while the pieces stay put. The bottom and
    // right bars subtract the shift, so they run the opposite way to the top and left ones.
    draw_sprite_part(sprMirvoPauseUITopBar, 0, bar_render_x, 0, bar_length, bar_height, p, bar_rise_amnt);
    draw_sprite_part(sprMirvoPauseUIBottomBar, 0, bar_length - bar_render_x, 0, bar_length, bar_height, p,
                     H - bar_rise_amnt - bar_height);
    draw_sprite_part(sprMirvoWavyBarLeft, 0, 0, bar_render_x, bar_height, bar_length, bar_rise_amnt, p);
    draw_sprite_part(sprMirvoWavyBarRight, 0, 0, bar_length - bar_render_x, bar_height, bar_length,
                     W - bar_rise_amnt - bar_height, p);
  }
  arrow_t += 1;
  // At 4 degrees a draw the arrows sway 8 pixels either way, one cycle in 90 draws.
  double a = dsin(arrow_t * 4) * 8, cx = W / 2, cy = H / 2;
  auto arrow = [&](double ax, double ay, double ang) {
    draw_sprite_ext(sprMirvoLobbyElevatorPresentArrow, 0, ax, ay, 3, 3, ang, c_white, arrow_alpha);
  };
  // An arrow shows while the target can still move that way and goes once the clamp holds it at
  // that bound.
  if (rne(xTarget, xMin)) arrow(80 + a, cy, 0);
  if (rne(xTarget, xMax)) arrow(2 * cx - 80 - a, cy, 180);
  if (rne(yTarget, yMin)) arrow(cx, 80 + a, -90);
  if (rne(yTarget, yMax)) arrow(cx, 2 * cy - 80 - a, 90);
  // Cover whatever lies beside the 800-pixel picture.
  draw_set_colour(c_black);
  draw_rectangle(-5000, 0, -1, 608, false);
  draw_rectangle(800, 0, 5800, 608, false);
}

// ---- Star camera -----------------------------------------------------------

void objStarCamera::ev_create() { resetCommon(*this, 256); }

// Free roam skips the whole follow block, so bounds written from outside in the meantime, as the
// free-roam eye does, aren't replaced by an area's.
void objStarCamera::update() {
  if (!truth(free_roam)) {
    // The barrel wins over the balloon, both over the Kid.
    int kind = objPlayer::kIndex;
    int balloon = object_get_index("objMelbovoOnBalloon"), barrel = object_get_index("objTulmoBarrelPlayerLaunch");
    // A negative index means the kind isn't registered, so that is tested before asking for
    // instances.
    if (balloon >= 0 && instance_exists(balloon)) kind = balloon;
    if (barrel >= 0 && instance_exists(barrel)) kind = barrel;
    for (Instance* who : instances_of(kind)) {
      if (!who->active()) continue;
      // The trigger is sought under whatever the camera follows. Where there is none, index and
      // bounds stay as the last trigger left them.
      Instance* trig = instance_place(*who, who->x, who->y, objStarCameraTrigger::kIndex);
      if (!trig) continue;
      index = static_cast<objStarCameraTrigger*>(trig)->index;
      // A trigger with index -1 lifts the limits: no area is looked up, and the clamp further down
      // is skipped.
      if (req(index, -1)) continue;
      with<objStarCameraArea>([&](objStarCameraArea& a) {
        if (!req(a.index, index)) return;
        xMin = a.x;
        yMin = a.y;
        // bbox_right is the last pixel inside, hence the + 1: an area from 0 to 1599 and an
        // 800-wide view give 1600 - 800 = 800.
        xMax = a.bbox_right() + 1 - view_wview[0];
        yMax = a.bbox_bottom() + 1 - view_hview[0];
      });
    }
    // With nothing to follow, the last target stands and the camera goes on easing toward it.
    if (Instance* t = instance_find(kind, 0)) {
      // The target is the view's top left corner: a Kid at x 1000 in an 800-wide view gives 600.
      xTarget = t->x - view_wview[0] / 2;
      yTarget = t->y - view_hview[0] / 2;
    }
    if (!req(index, -1)) {
      xTarget = clamp(xTarget, xMin, xMax);
      yTarget = clamp(yTarget, yMin, yMax);
    }
    // Covers 0.166 of the remaining way: from 100 pixels off it moves 16.6, then about 13.8.
    x += (xTarget - x) * followSpeed;
    y += (yTarget - y) * followSpeed;
    view_xview[0] = x;
    view_yview[0] = y;
  }
  // Has to come after the view is set, or copying x and y would wipe out the offset. In free roam
  // the pan writes the view afterwards, so the shake's clock runs on without showing.
  shakeStep();
  if (truth(free_roam)) freeRoamStep(*this);
}

// Event 1 culls at once, without the distance test and without asking disable_objects.
void objStarCamera::ev_user(int n) {
  if (n == 0) update();
  if (n == 1) cullingPass();
}

void objStarCamera::ev_step() {
  update();
  globalStar.gravAnimT += 1;
  if (wantsCull()) cullingPass();
  overlayStep();
}

void objStarCamera::cullingPass() { cull(*this, alwaysActive(room)); }

// The first update finds the target, the snap puts the camera on it, and the second writes the
// view there. Without the snap the room would open with a glide from wherever the camera was
// placed.
void objStarCamera::ev_room_start() {
  update();
  x = xTarget;
  y = yTarget;
  update();
  globalStar.gravAnimT = 0;
  if (room == rStarLevel6) {
    // Changes the blocks that exist at room start; ones created later keep their registered look.
    // Depth 25 draws them behind things at depth 0.
    with<objElevatorBlockUp>([](Instance& b) {
      b.image_alpha = 0.4;
      b.depth = 25;
      b.sprite_index = sprPulkoElevatorBlockUp;
    });
    with<objElevatorBlockDown>([](Instance& b) {
      b.image_alpha = 0.4;
      b.depth = 25;
      b.sprite_index = sprPulkoElevatorBlockDown;
    });
  }
}

void objStarCamera::ev_draw_gui() { drawOverlay(); }

std::vector<int> objStarCamera::alwaysActive(int r) {
  // These lists are static: all seven are built at the first call, whatever the room, and a name
  // not registered by then stays out for the rest of the run.
  static const std::vector<int> common =
      kinds({"objWorld", "objImprovedSmoothingMode", "objStarCamera", "objStarCameraArea", "objStarCameraTrigger",
             "objMirvoStarStageBG", "objMirvoObstacleRenderer", "objMirvoObstacleRendererDrawBack",
             "objMirvoPlayMusicWithIntro", "objPlayMusic", "objPlayer", "objBetterBlockCtrl", "objMirvoStageIntro",
             "objMirvoMusicFadeTransition", "objGameOver", "objMirvoAlwaysActiveBlock", "objMirvoFreeRoamEye"});
  static const std::vector<int> level1 =
      kinds({"objKillerBlock", "objCoolBlockPleaseIgnore", "objLaserOnH", "objLaserOffH"});
  static const std::vector<int> level2 = kinds(
      {"Obj_WimboSpikeUp", "Obj_WimboSpikeRight", "Obj_WimboSpikeLeft", "Obj_WimboSpikeDown", "Obj_WimboSpikeUp2",
       "Obj_WimboSpikeRight2", "Obj_WimboSpikeLeft2", "Obj_WimboSpikeDown2", "objYoshiControl",
       "objYoshiGrapplingHook", "objYoshiCircle", "objYoshi", "objGrappleHook", "objGUKLock", "objGUKTooClose",
       "objGrappleControl", "objGUKNuclearOption", "objJumpSpike_UpOut", "objJumpSpike_LeftOut",
       "objJumpSpike_RightOut", "objJumpSpikeDownOut", "objJumpSpike_UpIn", "objJumpSpike_LeftIn",
       "objJumpSpike_RightIn", "objJumpSpike_DownIn"});
  static const std::vector<int> level3 =
      kinds({"objLaserOnH", "objLaserOffH", "objLaserOnV", "objLaserOffV", "objDoxen_WaterLevel",
             "objDoxen_BreathHandler", "objDoxen_WaterShaderHandler", "objDoxen_WaterMarker", "objTrelkShadowTrail",
             "objTrelkShadow", "objStarYuyuko", "objBunto_RainbowShot", "objStarYuyukoPos2"});
  static const std::vector<int> level4 = kinds(
      {"objLaserVgreen", "objBattery_Kuvo", "objAstroid_Kuvo", "objSawbladeCircleSmall_Kuvo",
       "objOsvik_WorldsController", "objStarStage4KuvoBounce", "objStarStage4BounceBlock", "objStarStage4VoppActive",
       "objVopp_Select", "objVopp_EraserControl", "objVopp_DrawControl", "objSheepBlockG", "objSheepSpikeG",
       "objVopp_Rainbow", "objBevuDromATimeBlock", "objBevuDromBTimeBlock", "objBevuDromCTimeBlock",
       "objBevuDromDTimeBlock", "objBevuDromTimeBlockSounds", "objLazerOnOffVert_Kuvo", "objStarStage4VoppRaimbow"});
  static const std::vector<int> level5 = kinds(
      {"objMelbovoCardBlockA", "objMelbovoCardBlockB", "objMelbovoCardBlockC", "objMelbovoCardBlockD",
       "objMelbovoCardBlockAOff", "objMelbovoCardBlockBOff", "objMelbovoCardBlockCOff", "objMelbovoCardBlockDOff",
       "objMelbovoCardBlockTriggerA", "objMelbovoCardBlockTriggerB", "objMelbovoCardBlockTriggerC",
       "objMelbovoCardBlockTriggerD", "objMelbovoPlayerLegs", "objTavloTriggerButton", "objTavloSpikeDoor",
       "objTavloLeafBreakBlock", "objTulmoEnemy_1", "objTulmoWall", "objTulmoLavaWall_H", "objTulmoLavaWall_V",
       "objTulmoIceWall_H", "objTulmoIceWall_V", "objTulmoVineR", "objTulmoVineL", "objTulmoSwitchState",
       "objFenkJR", "objBedozLazVer", "objBedozLazHor", "objBedozLazVerOff", "objBedozLazHorOff",
       "objBedozLazerSwitch", "objTavloDartD", "objTavloDartTrapD", "objTulmoThemeController",
       "objTulmoStarStageBackground2"});
  static const std::vector<int> level6 =
      kinds({"objDulvaLeavesUp", "objDulvaLeaf", "objFenkLeavesSound", "objPulkoGravityPlatformManager",
             "obj_dorvimma_kingcontrol", "objTibbobounceToggle", "objTibboMYkillerObj", "objStarStage6EnemySpawner",
             "objStarStage6Enemy", "objStarStage6BouncerDeflector", "objStarStage6BouncerProjectile"});
  // Works on a copy, so adding a room's kinds leaves the shared list as it is. Rooms without a
  // list of their own get the common kinds.
  std::vector<int> out = common;
  const std::vector<int>* extra = r == rStarLevel1   ? &level1
                                  : r == rStarLevel2 ? &level2
                                  : r == rStarLevel3 ? &level3
                                  : r == rStarLevel4 ? &level4
                                  : r == rStarLevel5 ? &level5
                                  : r == rStarLevel6 ? &level6
                                                     : nullptr;
  if (extra) out.insert(out.end(), extra->begin(), extra->end());
  return out;
}

// ---- Final-stage and hub camera --------------------------------------------

void objMirvoStarStageCam::ev_create() {
  resetCommon(*this, 300);
  // Starts as an object index, but update also takes an instance id here.
  target_obj = objPlayer::kIndex;
  active = 1;
}

void objMirvoStarStageCam::areaClamps() {
  if (req(index, -1)) return;
  with<objMirvoStarCameraArea>([&](objMirvoStarCameraArea& a) {
    if (!req(a.index, index)) return;
    xMin = a.bbox_left();
    yMin = a.bbox_top();
    // The far edges come from the box's exact size: where a scale leaves a part
    // pixel at the end, the limit is cut down to whole pixels.
    double right = xMin + std::fabs(a.sprite_width()) - 1, bottom = yMin + std::fabs(a.sprite_height()) - 1;
    // Taking the size without its sign lets a mirrored area count in full. An area at 0 and 1600.5
    // wide ends at 1599.5, so an 800-wide view gets floor(799.5) = 799. For an area smaller than
    // the view, max holds the limit at xMin, so the range can't turn inside out.
    xMax = max(xMin, std::floor(right - view_wview[0]));
    yMax = max(yMin, std::floor(bottom - view_hview[0]));
  });
}

void objMirvoStarStageCam::update() {
  // Stops following, shake and pan alike, while ev_step still goes on to the culling test and the
  // overlay.
  if (!truth(active)) return;
  if (!truth(free_roam)) {
    // Triggers are looked up under the Kid, whatever the camera follows.
    with<objPlayer>([&](objPlayer& p) {
      Instance* trig = instance_place(p, p.x, p.y, objMirvoStarCameraTrigger::kIndex);
      if (!trig) return;
      double i = static_cast<objMirvoStarCameraTrigger*>(trig)->index;
      with<objMirvoStarStageCam>([i](objMirvoStarStageCam& c) { c.index = i; });
    });
    areaClamps();
    // Values from 100000 up are taken as instance ids, smaller ones as object indexes whose first
    // instance is followed.
    Instance* t = target_obj >= 100000 ? find_instance(target_obj) : instance_find(target_obj, 0);
    if (t) {
      xTarget = t->x - view_wview[0] / 2;
      yTarget = t->y - view_hview[0] / 2;
    }
    // With no area chosen the view is held inside the room, unlike objStarCamera, which then
    // follows without limits.
    if (req(index, -1)) {
      xTarget = clamp(xTarget, 0, room_width - view_wview[0]);
      yTarget = clamp(yTarget, 0, room_height - view_hview[0]);
    } else {
      xTarget = clamp(xTarget, xMin, xMax);
      yTarget = clamp(yTarget, yMin, yMax);
    }
    x = lerp(x, xTarget, followSpeed);
    y = lerp(y, yTarget, followSpeed);
    view_xview[0] = x;
    view_yview[0] = y;
  }
  shakeStep();
  if (truth(free_roam)) freeRoamStep(*this);
}

// The numbers differ from objStarCamera's: here event 1 refreshes the bounds and culling is event
// 2.
void objMirvoStarStageCam::ev_user(int n) {
  if (n == 0) update();
  if (n == 1) areaClamps();
  if (n == 2) cullingPass();
}

void objMirvoStarStageCam::ev_step() {
  update();
  if (wantsCull()) cullingPass();
  overlayStep();
}

void objMirvoStarStageCam::cullingPass() { cull(*this, alwaysActive()); }

// Snaps to the target between two updates, so the room opens with the view already in place.
void objMirvoStarStageCam::ev_room_start() {
  update();
  x = xTarget;
  y = yTarget;
  update();
  globalStar.gravAnimT = 0;
}

void objMirvoStarStageCam::ev_draw_gui() { drawOverlay(); }

// The list is the same for every room, so a reference to the static is enough and no pass copies
// it.
const std::vector<int>& objMirvoStarStageCam::alwaysActive() {
  static const std::vector<int> list = kinds(
      {"objWorld",
       "objImprovedSmoothingMode",
       "objMirvoStarStageBG",
       "objMirvoObstacleRenderer",
       "objMirvoObstacleRendererDrawBack",
       "objBetterBlockCtrl",
       "objGameOver",
       "objPlayMusic",
       "objMirvoPlayMusicWithIntro",
       "objMirvoStarCameraArea",
       "objMirvoStarCameraTrigger",
       "objMirvoStageIntro",
       "objPlayer",
       "objFloorInitializer",
       "objMirvoMusicFadeTransition",
       "objMirvoLobbyBubbleTransition",
       "objMirvoLobbyBubbleTransitionOut",
       "objMirvoLobbyTransitionBubble",
       "objMirvoLobbyTransitionBubbleOut",
       "obj3DFloor",
       "objMirvoFallingStarSpawner",
       "objMirvoIdleStarGenerator",
       "objMirvoFallingStar",
       "objMirvoCrystalStarSlots",
       "objMirvoIdleStar",
       "objMirvoAlwaysActiveBlock",
       "objMirvoFreeRoamEye",
       "objMirvoMovingObstacleIndicatorSurf",
       "objMirvoBubbleJumpSign",
       "objKillerBlock",
       "objMirvoPlatformWheel",
       "objMirvoPlatformArrow",
       "objMirvoPlatformSpawner",
       "objMirvoPlatformKiller",
       "objMirvoFSPlatform",
       "objMirvoFSPathPlatform",
       "objMirvoDarkVoidRenderer",
       "objMirvoDarkVoidSpawner",
       "objMirvoDarkVoidKiller",
       "objMirvoMovingDarkVoid",
       "objMirvoColorBlockController",
       "objMirvoChangeColorBlockGlobals",
       "objMirvoSnakeBlock",
       "objMirvoSnakeBlockBody",
       "objMirvoSnakeBlockTail",
       "objMirvoSnakeBlockDir",
       "objMirvoSnakeBlockEnd",
       "objMirvoOrbBlockTimer",
       "objMirvoPandoraBox",
       "objMirvoPandoraBoxArea",
       "objMirvoPandoraBoxParticles",
       "objMirvoDarkClone",
       "objMirvoDarkCloneSpawnArea",
       "objMirvoDarkCloneDespawnArea",
       "objMirvoDarkClonePortal",
       "objMirvoDarkClonePortalPart",
       "objMirvoDarkCloneRenderer",
       "objMirvoEyeSentryEnable",
       "objMirvoEyeSentryDisable",
       "objMirvoEye",
       "objMirvoEyeBlock",
       "objMirvoBeamSpawner",
       "objMirvoActivateBeamSpawner",
       "objMirvoDeactivateBeamSpawner",
       "objMirvoCircleSpawner",
       "objMirvoActivateCircleSpawner",
       "objMirvoDeactivateCircleSpawner",
       "objMirvoChaseMonster",
       "objMirvoChaseMonsterSpawner",
       "objMirvoChaseMonsterCutscene",
       "objMirvoFinalStageCutscene",
       "objMirvoFinalStagePreBossCutscene",
       "objMirvoFinalStageCutsceneTrigger",
       "objMirvoFinalStageCutsceneTransition",
       "objMirvoFinalStageSongFadeOut"});
  return list;
}

QLMR_REGISTER(objStarCamera, d.sprite = sprCamera; d.visible = true; d.depth = 0;);
// Areas and triggers stay hidden; the cameras read their boxes and their index.
QLMR_REGISTER(objStarCameraArea, d.sprite = sprFenkStarCameraBound; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objStarCameraTrigger, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objMirvoAlwaysActiveBlock, d.sprite = sprBlockMask; d.solid = true; d.visible = false; d.depth = -100;);
QLMR_REGISTER(objMirvoStarStageCam, d.sprite = sprCamera; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objMirvoStarCameraArea, d.sprite = sprMirvoCameraArea; d.visible = false; d.depth = -1000;);
QLMR_REGISTER(objMirvoStarCameraTrigger, d.sprite = sprMirvoStarCameraTrigger; d.visible = false;
              d.depth = -1000;);
