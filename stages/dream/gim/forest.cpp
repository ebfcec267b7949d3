/*
 * Runs the forest's scrolling view, its fog and leaves, its moving hazards and its ambience. At
 * each end step the camera first follows the Kid, then passes its own movement on to the tile
 * layers, backgrounds and fog offsets, so the view must be settled before anything is shifted.
 * Leaves fields fill themselves at room start and then feed in single leaves by a timer, each leaf
 * carrying the limit at which it removes itself. The leaves sound measures the Kid's distance to
 * those same fields to set its volume.
 */
#include "stages/dream/gim/forest.h"

#include <cmath>

#include "assets/ids/dream_gim.h"
#include "assets/ids/hazards.h"
#include "assets/rooms.h"
#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_common.h"
#include "stages/dream/scripts.h"

using namespace engine;

namespace {
bool inStarLevel6() { return room == rStarLevel6; }
}  // namespace

// ---- Camera and fog -----------------------------------------------------------

void obj_ebbo_forestcam::follow_kid() {
  // Centres the view on the Kid and holds it inside the room: with a view 800 wide, a Kid at x
  // 1000 puts its left edge at 600, and one at x 300 puts it at 0.
  objPlayer* kid = first<objPlayer>();
  if (!kid) return;  // a dead Kid leaves the view where it is
  view_xview[0] = engine::min(room_width - view_wview[0], engine::max(0.0, kid->x - view_wview[0] / 2));
  view_yview[0] = engine::min(room_height - view_hview[0], engine::max(0.0, kid->y - view_hview[0] / 2));
}

void obj_ebbo_forestcam::scroll_layers() {
  // Tile layers are moved by a difference and keep the sum of all shifts, while the backgrounds
  // below are set outright from the view. So this must run once per camera move: a move of 10
  // pixels shifts this layer by 5.
  tile_layer_shift(10000000, xchange * 0.5, ychange * 0.5);
  tile_layer_shift(10000050, xchange * 0.65, ychange * 0.65);
  background_x[0] = view_xview[0];
  background_y[0] = view_yview[0];
  background_x[1] = view_xview[0] + foggy * 0.8;
  background_y[1] = view_yview[0];
  background_x[2] = view_xview[0] * 0.8;
  background_y[2] = view_yview[0] * 0.8;
  background_x[3] = view_xview[0] + foggy;
  background_y[3] = view_yview[0];
}

// The view is placed first because the opening shift is measured from it. A view starting at (400,
// 304) gives changes of 400 and 0, so the half-speed layer starts 200 pixels to the right.
void obj_ebbo_forestcam::ev_room_start() {
  foggy = 0;
  follow_kid();
  // The layers are designed for the view at (0, 304).
  xchange = view_xview[0];
  ychange = view_yview[0] - 304;
  scroll_layers();
}

void obj_ebbo_forestcam::ev_end_step() {
  // Saved before follow_kid overwrites the view, or both changes would come out as 0.
  xprev = view_xview[0];
  yprev = view_yview[0];
  foggy += 0.5;
  follow_kid();
  xchange = view_xview[0] - xprev;
  ychange = view_yview[0] - yprev;
  scroll_layers();
  // Fog offsets are relative to the view, so a camera move of 100 pixels to the right pulls this
  // fog back by 3. The big fog has the opposite sign and is pushed ahead.
  with<obj_ebbo_drawfogger>([this](obj_ebbo_drawfogger& f) { f.fogger -= xchange * 0.03; });
  with<obj_ebbo_drawfoggest>([this](obj_ebbo_drawfoggest& f) { f.foggest -= xchange * 0.015; });
  with<obj_ebbo_drawbigfog>([this](obj_ebbo_drawbigfog& f) { f.foggest += xchange * 0.03; });
}

// `offset` refers to the caller's own field, so the wrap at the end lasts into the next step. With
// an image 1000 wide and an offset of 300, the copies start at 300, -700 and 1300 from the view's
// left edge.
void DreamFogDrawer::fog_draw(int bg, double& offset) {
  double w = background_get_width(bg);
  draw_background(bg, view_xview[0] + offset, view_yview[0]);
  draw_background(bg, view_xview[0] + offset - w, view_yview[0]);
  draw_background(bg, view_xview[0] + offset + w, view_yview[0]);
  // Only the drift's side wraps: an offset the camera pushed below 0 grows back by the
  // drift, and the three copies still cover the view down to 400 - 2w.
  if (w > 0 && offset >= w) offset -= w;
}

// ---- Leaves fields ------------------------------------------------------------

void objDulvaLeaf::ev_create() {
  angle = random(360);
  image_angle = angle;
  // Defaults for a leaf made without a field. setLeafMotion replaces the limit on the axis the
  // leaf moves along, and ev_step never reads the other one.
  ymax = 620;
  xmax = -1;
  if (inStarLevel6()) depth = 0;
}

void objDulvaLeaf::ev_step() {
  // Built from the stored starting angle rather than from image_angle, so the sway does not add up
  // from step to step.
  image_angle = angle + scrOscillate(8, 100, 0);
  // Tested before the move, so a leaf is drawn at most one step past its limit.
  bool gone = vspeed > 0   ? y >= ymax
              : vspeed < 0 ? y <= ymax
              : hspeed > 0 ? x >= xmax
              : hspeed < 0 ? x <= xmax
                           : false;
  if (gone) instance_destroy();
}

namespace {
// Gives the leaf its speed and a limit 6 pixels beyond the field's far edge. In an upward field at
// y 100 and 64 high, leavesAlarm starts a leaf at 170 and it goes once it reaches 94.
void setLeafMotion(objDulvaLeaf& leaf, const Instance& field, const LeavesKind& k) {
  if (k.vertical) {
    leaf.vspeed = k.dir;
    leaf.ymax = k.dir < 0 ? field.y - 6 : field.y + field.sprite_height() + 6;
  } else {
    leaf.hspeed = k.dir;
    leaf.xmax = k.dir > 0 ? field.x + field.sprite_width() + 6 : field.x - 6;
  }
}
}  // namespace

// A vertical field scaled 4 wide gets a leaf every 8 steps, which is 4 leaves in the 32 steps a
// leaf needs to move 32 pixels.
void leavesCreate(Instance& field, const LeavesKind& k) {
  // One leaf per 32-pixel column of the flow, every 32 steps.
  field.alarm[0] = 32 / (k.vertical ? field.image_xscale : field.image_yscale);
}

// Starts the field already full, with one leaf per unit of scaled area: scales of 4 by 3 give 12
// leaves, and a fraction is dropped.
void leavesRoomStart(Instance& field, const LeavesKind& k) {
  int n = static_cast<int>(std::trunc(field.image_xscale * field.image_yscale));
  for (int i = 0; i < n; ++i) {
    auto* leaf = instance_create<objDulvaLeaf>(field.x + random_range(0, field.sprite_width()),
                                               field.y + random_range(0, field.sprite_height()));
    setLeafMotion(*leaf, field, k);
  }
}

void leavesAlarm(Instance& field, const LeavesKind& k) {
  double lx, ly;
  if (k.vertical) {
    lx = field.x + random_range(0, field.sprite_width());
    ly = k.dir < 0 ? field.y + field.sprite_height() + 6 : field.y - 6;
  } else {
    lx = k.dir > 0 ? field.x - 6 : field.x + field.sprite_width() + 6;
    ly = field.y + random_range(0, field.sprite_height());
  }
  auto* leaf = instance_create<objDulvaLeaf>(lx, ly);
  setLeafMotion(*leaf, field, k);
  // Set after the leaf's create event has made the depth 0, so here the timed leaves lie at 100
  // while those from leavesRoomStart stay at 0.
  if (inStarLevel6()) leaf->depth = 100;
  // An alarm fires once, so it has to be set again for the next leaf.
  leavesCreate(field, k);
}

// ---- Cherries -------------------------------------------------------------------

void DreamCherryRing::ring_create() {
  numCherries = 3;
  dt = 0.005;
  motion = 1;
  radius = 80;
  t = 0;
}

void DreamCherryRing::ring_make(int kind, double cherryDepth, double scale) {
  int n = static_cast<int>(numCherries);
  // A count of zero or less leaves the list empty, and the loop below then makes nothing.
  cherries.assign(n > 0 ? n : 0, noone);
  for (int i = 0; i < n; ++i) {
    Instance* c = instance_create(x, y, kind);
    cherries[i] = c->id;
    c->sprite_index = sprite_index;
    c->depth = cherryDepth;
    c->image_xscale = c->image_xscale * scale;
    c->image_yscale = c->image_yscale * scale;
  }
  // Reaches ring_step through the derived class's step event, so the cherries do not spend a frame
  // stacked on the centre.
  event_perform(*this, EventType::Step, 0);
}

void DreamCherryRing::ring_step() {
  cherryRingPlace(*this, cherries, numCherries, radius, motion, t);
  t += dt;
}

void objDurbi_ForestCherryCircle::ev_room_start() { ring_make(objDurbi_ForestCherry2::kIndex, 1000001, 1); }

// ---- Saws and muncher -----------------------------------------------------------

void objTibboSaw::ev_create() {
  image_speed = 0.2;
  vspeed = 4;
}

void objTibboSpawn1::ev_step() {
  t += 1;
  if (t >= 35) {
    // At 4 pixels a step, saws made 35 steps apart fall 140 pixels apart.
    t -= 35;
    instance_create<objTibboSaw>(3264, 0);  // a fixed spot, wherever the spawner stands
  }
}

void objTibboMuncher::ev_create() {
  image_speed = 0.02;
  sol = 0;
}

// ---- Ambience -------------------------------------------------------------------

void objFenkLeavesSound::ev_create() {
  startRoom = room;
  sound = audio_play_sound(sndFenkLeavesLoop, 0, true);
  // The loop starts silent, in line with `volume` at 0, and ev_end_step fades it in.
  audio_sound_gain(sound, 0, 0);
  volume = 0;
}

// The nearest field of the four kinds sets the target volume. The volume moves towards it by at
// most 0.1 a step, so going from silence to full takes about ten steps. With no Kid the body does
// not run and the volume holds.
void objFenkLeavesSound::ev_end_step() {
  with<objPlayer>([this](objPlayer& kid) {
    double d = 1000000;
    for (int kind : {objDulvaLeavesUp::kIndex, objDulvaLeavesDown::kIndex, objDulvaLeavesRight::kIndex,
                     objDulvaLeavesLeft::kIndex})
      d = engine::min(d, distance_to_object(kid, kind));
    double target = clamp(fenkInverseLerp(128, 0, d), 0, 1);
    volume += clamp(target - volume, -0.1, 0.1);
    audio_sound_gain(sound, volume, 0);
  });
}

// The object is persistent, so this also runs on entering the next room. There the loop is stopped
// before the instance goes, since the instance holds its handle.
void objFenkLeavesSound::ev_room_start() {
  if (req(room, startRoom)) return;  // a restart keeps it playing
  audio_stop_sound(sound);
  instance_destroy();
}

void objKebboWindLine::ev_create() {
  t = 0;
  if (inStarLevel6()) depth = 0;
}

void objKebboWindLine::ev_step() {
  t += 1;
  // One full pulse takes 120 steps: alpha is about 0.25 at the start, 0.5 at step 30, 0.75 at step
  // 60, and back to 0.25 at step 120.
  image_alpha = lerp(0.25, 0.75, std::sin(t / 120 * pi * 2 - pi / 2) * 0.5 + 0.5);
}

QLMR_REGISTER(obj_ebbo_forestcam, d.depth = 0;);
// Higher depths are drawn first, so this fog lies between the two tile layers that scroll_layers
// shifts.
QLMR_REGISTER(obj_ebbo_drawfogger, d.depth = 10000040;);
QLMR_REGISTER(obj_ebbo_drawfoggest, d.depth = 5000000;);
QLMR_REGISTER(obj_ebbo_drawbigfog, d.depth = -50;);
QLMR_REGISTER(objDulvaLeaf, d.sprite = sprDulvaLeaf; d.depth = 1000001;);
QLMR_REGISTER(objDulvaLeavesUp, d.sprite = sprDulvaLeavesUp; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objDulvaLeavesDown, d.sprite = sprDulvaLeavesDown; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objDulvaLeavesRight, d.sprite = sprDulvaLeavesRight; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objDulvaLeavesLeft, d.sprite = sprDulvaLeavesLeft; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objDurbi_ForestCherry, d.sprite = sprDurbi_ForestCherry; d.depth = 1000001;);
QLMR_REGISTER(objDurbi_ForestCherry2, d.sprite = sprDurbi_ForestCherry2; d.depth = 1000001;);
// Never drawn itself, but it needs the sprite because ring_make copies it to every cherry.
QLMR_REGISTER(objDurbi_ForestCherryCircle, d.sprite = sprDurbi_ForestCherry2; d.visible = false; d.depth = -5;);
QLMR_REGISTER(objTibboSaw, d.sprite = sprTibboSaw; d.depth = 0; d.collide(&objSaw::col_objPlayer););
QLMR_REGISTER(objTibboSpawn1, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objTibboMuncher, d.sprite = sprMuncher; d.depth = 0;);
QLMR_REGISTER(objFenkLeavesSound, d.visible = false; d.persistent = true; d.depth = 0;);
QLMR_REGISTER(objKebboWindLine, d.sprite = sprKebboWindLine; d.depth = 1000001;);
