/*
 * Runs the stage around objRuvoStageControl, which builds a level at room start and moves on by
 * alarms: fly-in, play, battery picture, then the next level or the end screen. Touching
 * objRuvoWarp clears the room and leads to the next level, or from another room to the layout
 * room. In global.seed -1 asks for a new level and another value for a rebuild, while
 * global.layout counts finished levels. objRuvoBackground owns the particle system the effects
 * draw in, so it has to be present for them.
 */
#include "stages/ruvo/objects.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/player.h"
#include "assets/ids/ruvo.h"
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/links.h"
#include "frame/objPlayMusic.h"
#include "frame/objWorld.h"
#include "frame/scripts.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "stageflow/objItems.h"
#include "stageflow/stage.h"
#include "stages/ruvo/globals_ruvo.h"

using namespace engine;

namespace {
bool inRoom(int r) { return room == r; }

// A new particle type for the stage's effects; the world frees them outside the stage.
double newPartType() {
  double t = part_type_create();
  if (!ds_list_exists(global.ruvoPartTypes)) global.ruvoPartTypes = ds_list_create();
  ds_list_add(global.ruvoPartTypes, t);
  return t;
}

double partSystemOf() {
  objRuvoBackground* b = first<objRuvoBackground>();
  return b ? b->partSystem : -1;
}
}  // namespace

// ---- tiles and doorway squares ----

void objRuvoTile::ev_create() {
  // The wait lets scrRuvoCreateRooms finish: it sets a strip's scale after creation and places the
  // doorway squares after the strips, and the alarm needs both.
  if (!inRoom(rRuvoEditor)) alarm[0] = 1;  // in the editor a tile stays a picture
}

void objRuvoTile::ev_alarm(int n) {
  if (n != 0) return;
  // On a doorway square the tile gives way and the path stays open; elsewhere it remains as the
  // picture and objBlock, at the same scale, makes it solid.
  if (place_meeting(*this, x, y, objRuvoBlocked::kIndex)) {
    instance_destroy();
    return;
  }
  Instance* b = instance_create(x, y, objBlock::kIndex);
  b->image_xscale = image_xscale;
  b->image_yscale = image_yscale;
}

void objRuvoBlocked::ev_create() { collided = 0; }

void objRuvoBlocked::ev_step() {
  if (inRoom(rRuvoEditor)) {
    // Nothing may be dropped onto a doorway but the start marker.
    Instance* n = instance_place(*this, x, y, all);
    if (n && n->object_index != objRuvoStart::kIndex && n->object_index != objPlayer::kIndex &&
        n->object_index != objBullet::kIndex) {
      // Let go before the instance is destroyed, or the editor would still hold it.
      with<objRuvoEditorControl>([](objRuvoEditorControl& c) { c.holding = noone; });
      n->instance_destroy();
    }
  }
  collided = place_meeting(*this, x, y, objPlayer::kIndex) ? 1 : 0;
  image_blend = truth(collided) ? c_blue : c_white;
}

// Wipes what the player brings along: jumps go back to 2, switches at image 1 get their user
// event, shadows are destroyed. The sound plays only if one of these changed something. On the
// first frame of contact collided is still 0; the next step sets it, and it stays set until he
// leaves.
void objRuvoBlocked::col_objPlayer(objPlayer& other) {
  if (truth(collided)) return;  // once per contact: the step saw him before the motion
  bool changed = false;
  if (rne(other.numJumps, 2)) {
    other.numJumps = 2;
    changed = true;
  }
  with<objLaserSwitch>([&](objLaserSwitch& s) {
    if (req(s.image_index, 1)) {
      event_perform(s, EventType::User, 0);
      changed = true;
    }
  });
  int shadow = object_get_index("objTrelkShadow");
  if (shadow >= 0 && instance_exists(shadow)) {
    with(shadow, [](Instance& s) { s.instance_destroy(); });
    changed = true;
  }
  if (changed) audio_play_sound(sndRuvoRemoveAll, 0, false);
}

// ---- the finish warp ----

void objRuvoWarp::ev_create() {
  angle = 0;
  imageAngle = 0;
}

void objRuvoWarp::ev_step() {
  // Swings between -35 and 35 degrees, 120 steps a round. The value is kept apart from
  // image_angle, so only the drawing turns.
  imageAngle = 35 * dcos(angle);
  angle = std::fmod(angle + 3, 360);
}

void objRuvoWarp::ev_draw() {
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, imageAngle, image_blend, image_alpha);
}

void objRuvoWarp::col_objPlayer(objPlayer&) {
  // The loop below copies sprite_index into particles, so the player's stage sprite has to be put
  // on first.
  with<objRuvoBackground>([](objRuvoBackground& b) { event_perform(b, EventType::EndStep, 0); });
  double ps = partSystemOf();
  for (Instance* i : instances_of(all)) {
    if (!i->active()) continue;
    if (i->object_index == objVashmereSecretItem::kIndex && !i->visible) continue;  // a hidden secret stays
    // The player and the warp itself are not on the list and are destroyed as well, so nothing
    // after the loop may use the warp's fields.
    if (!ruvo::scrRuvoNotIndexes(*i, {objWorld::kIndex, objRuvoStageControl::kIndex, objBetterBlockCtrl::kIndex,
                                      objPlayMusic::kIndex, objRuvoBackground::kIndex, objBow::kIndex}))
      continue;
    if (i->object_index == objBlock::kIndex || i->sprite_index == sprRuvoSeparate) {
      i->instance_destroy();
      continue;
    }
    // Each instance gets a type of its own, as the type holds the sprite. The particle drifts at 2
    // to 5 pixels a step and fades out over 30 to 60 steps.
    double t = newPartType();
    part_type_sprite(t, i->sprite_index, false, false, false);
    part_type_direction(t, 0, 359, 0, 0.5);
    part_type_speed(t, 2, 5, 0, 0);
    part_type_size(t, 1, 1, 0.001, 0);
    part_type_alpha2(t, 1, 0);
    part_type_life(t, 30, 60);
    part_particles_create(ps, i->x, i->y, t, 1);
    i->instance_destroy();
  }
  audio_play_sound(sndRuvoDisappearing, 0, false);
  if (inRoom(rRuvoLayout))
    with<objRuvoStageControl>([](objRuvoStageControl& c) { c.alarm[4] = 50; });
  else
    with<objRuvoBackground>([](objRuvoBackground& b) { b.alarm[0] = 70; });
  instance_create(0, 0, objRuvoNoRestart::kIndex);
}

// ---- saves ----

void objRuvoSave::ev_create() {
  image_speed = 0;
  canSave = 1;
  grav = 1;  // at every difficulty
}

void objRuvoSave::col_objBullet(objBullet&) {}

void objRuvoSave::col_objPlayer(objPlayer&) {
  // The press must come during contact; a button held since before does nothing, and neither does
  // a shot.
  if (!(canSave > 0) || !scrButtonCheckPressed(global.shootButton)) return;
  event_user(0);
  audio_play_sound(sndRuvoSave, 0, false);  // also when the family refused (wrong gravity)
}

void objRuvoResetSave::ev_room_start() {
  global.seed = -1;
  global.saveSeed = -1;
  global.layout = 0;
  global.saveLayout = 0;
}

// ---- the level controller ----

void objRuvoStageControl::ev_create() {
  gridSize = 3;
  startR = startC = finishR = finishC = -1;
  minCount = 4;
  partPlayer = 0;
  batteryFade = 0;
  image_alpha = 0;
}

void objRuvoStageControl::ev_begin_step() {
  objPlayer* k = first<objPlayer>();
  // Begin step comes before the step events, so a frozen player's shoot press is gone before they
  // can read it. io_clear drops the other input as well.
  if (k && truth(k->frozen) && keyboard_key == static_cast<int>(global.shootButton[0])) io_clear();
}

void objRuvoStageControl::ev_step() {
  if (!truth(batteryFade)) return;
  // From 1 this takes 34 steps; alarm 2 then decides what follows.
  image_alpha -= 0.03;
  if (image_alpha <= 0) {
    image_alpha = 0;
    batteryFade = 0;
    alarm[2] = 1;
  }
}

// A fresh level runs 1, 0, 1, 0: instances fly in and appear after 79 steps, the player drops in
// from step 81 and is released 40 steps later. After the warp come 4, 5, the fade in ev_step, then
// 2, which builds the next level or goes on to 3.
void objRuvoStageControl::ev_alarm(int n) {
  switch (n) {
    case 0:
      for (Instance* i : instances_of(all))
        if (i->active() && ruvo::scrRuvoNotIndexes(*i, {objWorld::kIndex, objBetterBlockCtrl::kIndex,
                                                         objRuvoStageControl::kIndex, objBlock::kIndex,
                                                         objSaveBlocker::kIndex, objPlayMusic::kIndex}))
          i->visible = true;
      with<objBow>([](objBow& b) { b.visible = false; });
      with<objPlayer>([this](objPlayer& k) {
        // partPlayer is 1 after the fly-in, when the player stays hidden and frozen, and 0 after
        // his own drop, when he is shown and let go.
        k.visible = !truth(partPlayer);
        k.frozen = partPlayer;
      });
      audio_stop_sound(sndRuvoGenerating);
      break;
    case 1: {
      double ps = partSystemOf();
      if (req(partPlayer, 0)) {
        const double t = 80;
        with<objPlayer>([](objPlayer& k) { k.frozen = 1; });
        for (Instance* i : instances_of(all)) {
          if (!i->active() || i->sprite_index == sprRuvoSeparate) continue;
          if (!ruvo::scrRuvoNotIndexes(*i, {objWorld::kIndex, objRuvoStageControl::kIndex, objBlock::kIndex,
                                             objSaveBlocker::kIndex, objPlayer::kIndex, objBetterBlockCtrl::kIndex,
                                             objPlayMusic::kIndex, objRuvoBackground::kIndex}))
            continue;
          double pt = newPartType();
          part_type_sprite(pt, i->sprite_index, false, false, false);
          // The particle starts dist pixels away at angle dir and flies back in t steps: dir 0 and
          // dist 800 start 800 to the right and move left at 10 a step, arriving after 80. The
          // sine is subtracted because y grows downwards.
          double dir = irandom(359), dist = irandom_range(800, 900);
          part_type_direction(pt, std::fmod(dir + 180, 360), std::fmod(dir + 180, 360), 0, 0);
          part_type_speed(pt, dist / t, dist / t, 0, 0);
          part_type_life(pt, t, t);
          part_particles_create(ps, i->x + dcos(dir) * dist, i->y - dsin(dir) * dist, pt, 1);
        }
        // The instances appear one step before the particles die, which leaves no gap. The
        // player's pass must come after that, as alarm 0 reads the partPlayer set here.
        alarm[0] = static_cast<int>(t - 1);
        alarm[1] = static_cast<int>(t + 1);
        partPlayer = 1;
        audio_play_sound(sndRuvoGenerating, 0, false);
      } else {
        const double t = 40;
        with<objPlayer>([&](objPlayer& k) {
          double pt = newPartType();
          part_type_sprite(pt, sprRuvoPlayerFall, false, false, false);
          // Shrinks by 0.15 a step, from 7 times the size to the natural size after 40 steps, when
          // alarm 0 shows the real player.
          part_type_size(pt, 7, 7, -6 / t, 0);
          part_type_alpha2(pt, 0.5, 1);
          part_type_life(pt, t, t);
          part_particles_create(ps, k.x, k.y, pt, 1);
        });
        alarm[0] = static_cast<int>(t);
        partPlayer = 0;
      }
      break;
    }
    case 2:
      // global.layout has already been raised, so 5 means five finished levels when counting began
      // at 0. The end screen waits one second.
      if (req(global.layout, 5)) alarm[3] = static_cast<int>(room_speed);
      else event_user(0);
      break;
    case 3:
      global.layout = 0;
      createStageEndScreen();
      break;
    case 4:
      // For 40 steps the battery shows the old count; alarm 5 raises it, so the fade shows the new
      // one.
      image_alpha = 1;
      alarm[5] = 40;
      break;
    case 5:
      global.seed = -1;
      global.layout += 1;
      batteryFade = 1;
      break;
    default: break;
  }
}

void objRuvoStageControl::ev_user(int n) {
  if (n != 0) return;
  bool fresh = req(global.seed, -1);
  if (fresh) {
    // Only a new level flies in; the instances of a rebuilt one are not hidden.
    alarm[1] = 1;
    randomize();
  } else {
    random_set_seed(global.seed);
  }
  // Read before the first draw, so that setting this value again replays the same walk and
  // choices.
  double seed = random_get_seed();
  level = ruvo::Level{};
  ruvo::scrRuvoGenerateGrid(level);
  ruvo::scrRuvoAssignRooms(level);
  ruvo::scrRuvoCreateRooms(level, fresh);
  startR = level.startR;
  startC = level.startC;
  finishR = level.finishR;
  finishC = level.finishC;
  // Has to precede the save, since on a new level global.seed is still -1 up to here.
  global.seed = seed;
  scrSaveGame(true);
  // A lower depth is drawn in front: platforms and wall-jumps go before the tiles at 0, switches
  // and saves behind them. This follows the build because it reaches only instances that exist.
  for (int k : {objMovingPlatform::kIndex, objWalljumpR::kIndex, objWalljumpL::kIndex})
    with(k, [](Instance& i) { i.depth = -1; });
  for (int k : {objLaserSwitch::kIndex, objRuvoSave::kIndex}) with(k, [](Instance& i) { i.depth = 11; });
}

void objRuvoStageControl::ev_room_start() { event_user(0); }

void objRuvoStageControl::ev_room_end() { instance_destroy(); }

void objRuvoStageControl::ev_draw_gui() {
  if (image_alpha <= 0) return;
  draw_sprite_ext(sprRuvoBattery, global.layout, room_width / 2, room_height / 2, 4, 4, 0, c_white,
                  std::fmin(image_alpha, 1));
}

// ---- the backdrop ----

const std::vector<std::pair<int, int>>& ruvo::spikeLooks() {
  static const std::vector<std::pair<int, int>> looks = [] {
    const std::pair<const char*, int> named[] = {
        {"objSpikeUp", sprRuvoSpikeUp},   {"objSpikeRight", sprRuvoSpikeRight}, {"objSpikeLeft", sprRuvoSpikeLeft},
        {"objSpikeDown", sprRuvoSpikeDown}, {"objMiniUp", sprRuvoMiniUp},       {"objMiniRight", sprRuvoMiniRight},
        {"objMiniLeft", sprRuvoMiniLeft}, {"objMiniDown", sprRuvoMiniDown}};
    std::vector<std::pair<int, int>> out;
    for (const auto& n : named) out.push_back({object_get_index(n.first), n.second});
    return out;
  }();
  return looks;
}

void objRuvoBackground::ev_create() {
  // The backdrop is persistent, so a room that holds its own would add a second; that one leaves
  // before it takes a particle system or touches the surface setting.
  if (instance_number<objRuvoBackground>() >= 2) {
    instance_destroy();
    return;
  }
  image_speed = 0.2;
  // Our backdrop is drawn at a quarter size and scaled up to its 800 by 800.
  image_xscale = image_yscale = 4;
  // ev_draw_gui draws the surface itself, through the shader. ev_user must turn this back on, or
  // nothing would draw it once the backdrop is gone.
  application_surface_draw_enable(false);
  partSystem = part_system_create();
  keyboardAnim = "RuvoPibbly\\GreenKeyboard.chroma";
  mouseAnim = "RuvoPibbly\\GreenMouse.chroma";
  mousepadAnim = "RuvoPibbly\\GreenMousepad.chroma";
  for (double* id : {&globalRuvo.PluginInit, &globalRuvo.PluginCloseAnimationName, &globalRuvo.PluginGetDeviceName,
                     &globalRuvo.PluginGetMaxColumn, &globalRuvo.PluginGetFrameCountName, &globalRuvo.PluginGetMaxLeds,
                     &globalRuvo.PluginGetMaxRow, &globalRuvo.PluginIsInitialized, &globalRuvo.PluginPlayAnimationName,
                     &globalRuvo.PluginSet1DColorName, &globalRuvo.PluginSet2DColorName, &globalRuvo.PluginSetKeyColorName,
                     &globalRuvo.PluginStopComposite, &globalRuvo.PluginUninit})
    *id = -1;
}

void objRuvoBackground::ev_begin_step() {
  if (keyboard_check_pressed(vk_f2)) event_user(0);
}

// Runs after the player's step has chosen a sprite and exchanges it for the stage's version. A
// sprite already exchanged matches no pair and stays.
void objRuvoBackground::ev_end_step() {
  objPlayer* k = first<objPlayer>();
  if (!k) return;
  static const std::pair<int, int> swap[] = {{sprPlayerIdle, sprRuvoPlayerIdle},
                                             {sprPlayerJump, sprRuvoPlayerJump},
                                             {sprPlayerFall, sprRuvoPlayerFall},
                                             {sprPlayerRunning, sprRuvoPlayerRunning},
                                             {sprPlayerSliding, sprRuvoPlayerSliding}};
  int s = k->sprite_index;
  for (const auto& sw : swap) {
    int to = sw.second;
    if (s == sw.first) with<objPlayer>([to](objPlayer& p) { p.sprite_index = to; });
  }
}

void objRuvoBackground::ev_alarm(int n) {
  if (n == 0) room_goto(rRuvoLayout);
}

void objRuvoBackground::ev_room_start() {
  // Being persistent, it is carried into the next room; outside these two it gives back the
  // drawing and the particle system.
  if (!inRoom(rRuvoTutorial) && !inRoom(rRuvoLayout)) {
    event_user(0);
    instance_destroy();
  }
  auto set = [](int kind, auto fn) {
    if (instance_exists(kind)) with(kind, fn);
  };
  set(objMovingPlatform::kIndex, [](Instance& i) { i.depth = -1; });
  set(objWater3::kIndex, [](Instance& i) { i.sprite_index = sprRuvoWater; });
  set(objWalljumpR::kIndex, [](Instance& i) { i.depth = -1; });
  set(objWalljumpL::kIndex, [](Instance& i) { i.depth = -1; });
  set(objLaserSwitch::kIndex, [](Instance& i) { i.depth = 11; });
  for (auto [kind, spr] : ruvo::spikeLooks()) {
    int look = spr;
    set(kind, [look](Instance& i) { i.sprite_index = look; });
  }
}

void objRuvoBackground::ev_user(int n) {
  if (n != 0) return;
  application_surface_draw_enable(true);
  // F2 and a later room start can both come here, so the system may already be gone.
  if (part_system_exists(partSystem)) part_system_destroy(partSystem);
  double result = 0;
  ruvo::scrRuvoChromaUninit(result);
}

void objRuvoBackground::ev_draw_gui() {
  shader_set(shdRuvoDistortion);
  shader_set_uniform_f(shader_get_uniform(shdRuvoDistortion, "u_uCounter"), current_time() / 750);
  // A window 800 wide gives 0 and intensity 0.00075, 1920 gives 1 and 0.001; narrower or wider
  // ones go past these ends.
  double t = (window_get_width() - 800) / 1120;  // not clamped
  shader_set_uniform_f(shader_get_uniform(shdRuvoDistortion, "intensity"), 0.00075 + (0.001 - 0.00075) * t);
  draw_surface(application_surface, 0, 0);
  shader_reset();
}

// ---- signs and the fake tile ----

double scrRuvoDrawText(double x, double y, const std::string& text, double angle, int colour, int outline) {
  // The outline is the text drawn nine times, shifted by up to one pixel each way, under the final
  // copy. Lines wrap at 300.
  draw_set_colour(outline);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) draw_text_ext_transformed(x + dx, y + dy, text, -1, 300, 1, 1, angle);
  draw_set_colour(colour);
  draw_text_ext_transformed(x, y, text, -1, 300, 1, 1, angle);
  return 0;
}

void objRuvoSign::ev_create() {
  show = 0;
  // The fade's mode, not its amount: -1 rests, 0 fades in, 1 fades out. image_alpha holds the
  // amount.
  alpha = -1;
  image_alpha = 0;
  angle = 0;
  textAngle = 0;
}

void objRuvoSign::ev_step() {
  double old = show;
  show = place_meeting(*this, x, y, objPlayer::kIndex) ? 1 : 0;
  if (rne(show, old)) alpha = req(old, 0) ? 0 : 1;  // a fade under way turns back from where it is
  if (truth(show)) {
    textAngle = dcos(angle) * 10;
    angle = std::fmod(angle + 3, 360);
  }
  if (req(alpha, 0)) {
    image_alpha += 0.04;
    if (image_alpha >= 1) {
      image_alpha = 1;
      alpha = -1;
    }
  } else if (req(alpha, 1)) {
    image_alpha -= 0.04;
    if (image_alpha <= 0) {
      image_alpha = 0;
      alpha = -1;
    }
  }
}

// draw_sprite does not use image_alpha, so the sign stays in view while its text fades.
void objRuvoSign::ev_draw() { draw_sprite(sprite_index, image_index, x, y); }

void objRuvoSign::ev_draw_gui() {
  draw_set_alpha(image_alpha);
  draw_set_font(fntRuvoSign);
  draw_set_colour(c_white);
  draw_set_halign(fa_center);
  draw_set_valign(fa_middle);
  // The text leaves only a colour behind, which is set again below.
  if (draw_shows()) {
    double h = string_height_ext(text, -1, 300);
    // As the text is centred on its middle, its lower edge sits 40 above the sign's y however many
    // lines it has, apart from the sway.
    scrRuvoDrawText(x + sprite_width() / 2, y - h / 2 - 40, text, textAngle, c_yellow, c_black);
  }
  draw_set_valign(fa_top);
  draw_set_halign(fa_left);
  draw_set_colour(c_white);
  draw_set_alpha(1);
}

void objRuvoFakeTile::col_objPlayer(objPlayer&) {
  with<objVashmereSecretItem>([](objVashmereSecretItem& s) { s.visible = true; });
  with<objSecretCollectedIndicator>([](objSecretCollectedIndicator& s) { s.visible = true; });
  audio_play_sound(sndBlockChange, 0, false);
  instance_destroy();
}

QLMR_REGISTER(objRuvoTile, d.sprite = sprRuvoTile; d.depth = 0;);
// The depth puts doorway squares behind the tiles but in front of the backdrop at 1000001.
QLMR_REGISTER(objRuvoBlocked, d.sprite = sprRuvoBlocked; d.depth = 10000;
              d.collide(&objRuvoBlocked::col_objPlayer););
QLMR_REGISTER(objRuvoSpecial, d.sprite = sprTriggerMask; d.depth = 0;);
QLMR_REGISTER(objRuvoStart, d.sprite = sprPlayerStart; d.depth = 0;);
QLMR_REGISTER(objRuvoNoRestart, d.visible = false;);
QLMR_REGISTER(objRuvoWarp, d.sprite = sprRuvoWarp; d.depth = 0; d.collide(&objRuvoWarp::col_objPlayer););
QLMR_REGISTER(objRuvoSave, d.sprite = sprRuvoSave; d.mask = sprSaveMask; d.depth = 1;
              d.collide(&objRuvoSave::col_objBullet); d.collide(&objRuvoSave::col_objPlayer););
QLMR_REGISTER(objRuvoResetSave, d.depth = 0;);
QLMR_REGISTER(objRuvoStageControl, d.depth = 0;);
// Persistence carries it, with its particle system, from the tutorial to the layout room.
QLMR_REGISTER(objRuvoBackground, d.sprite = sprRuvoBackground; d.depth = 1000001; d.persistent = true;);
QLMR_REGISTER(objRuvoSign, d.sprite = sprRuvoSign; d.depth = -5;);
QLMR_REGISTER(objRuvoFakeTile, d.sprite = sprRuvoTile3; d.depth = 0; d.collide(&objRuvoFakeTile::col_objPlayer););
