/*
 * Builds the rooms of a stage by adding placements to a RoomDef that the caller owns. A room
 * starts with frame(), which takes one of the three Look rows for its size-independent settings;
 * the other functions then add floors, triggers, moving platforms, voids and wind from pixel
 * coordinates or small tables. Settings reach an object in two ways: scale is written on the
 * Placement that place() returns, while the object's own fields are set inside the creation code
 * handed to place(). Apart from the constant Look rows no state is kept between calls, so calling
 * a function twice places its objects twice.
 */
#include "final/stage/stage_kit.h"

#include "assets/ids/final_boss1.h"
#include "assets/ids/final_stage.h"
#include "assets/ids/star.h"
#include "assets/ids/teku.h"
#include "final/blocks/colour.h"
#include "final/blocks/orb_blocks.h"
#include "final/blocks/propellers.h"
#include "final/blocks/snake.h"
#include "final/gimmicks/dark_voids.h"
#include "final/gimmicks/hidden_blocks.h"
#include "final/gimmicks/platforms.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/hazard_spikes.h"
#include "star/background.h"
#include "star/camera.h"
#include "star/music_intro.h"
#include "star/renderer.h"
#include "star/room_kit.h"

using namespace engine;

namespace finalstage {

// The initialiser is positional, so its values must stay in the field order of Look. The outline
// is written as fractions: 105, 100 and 165 over 255 give the three numbers here. Being a function
// static, the row outlives every room built from it, which matters because frame() captures it by
// reference.
const Look& climbLook() {
  static const Look l{0.7,  0.5, 0.15, 0.022, 0.038, 0.6, sprFinalStarLevelTexture,
                      {0.411764705882353, 0.392156862745098, 0.647058823529412}, static_cast<double>(musFinalStage),
                      0,    0};
  return l;
}

// The one row whose hue step is negative, so its hue steps run opposite to those of the other two.
// The outline is 60, 125, 100 over 255.
const Look& detourLook() {
  static const Look l{0.68, 0.5, 0.15, -0.027, 0.05, 1.2, sprFinalStarLevelTexture2,
                      {0.235294117647059, 0.490196078431373, 0.392156862745098},
                      static_cast<double>(musFinalStagePart2), 16.594, 226.56};
  return l;
}

const Look& chaseLook() {
  static const Look l{0.9,  0.5, 0.15, 0.03, 0.06, 1.6, sprFinalStarLevelTexture3,
                      {0.666666666666667, 0.313725490196078, 0.235294117647059},
                      static_cast<double>(musFinalStageChase), 34.96, 104.721};
  return l;
}

// The creation code holds look by reference, unlike the table functions below, which copy their
// row. Pass a row with static lifetime, as the three functions above return, and not a temporary.
void frame(RoomDef& r, double w, double h, const Look& look) {
  r.width = w;
  r.height = h;
  r.speed = 50;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.place<objMirvoStarStageBG>(0, 0, [&look](objMirvoStarStageBG& b) {
    b.base_col_hsv = {look.hue, look.sat, look.val};
    b.hue_increment = look.hueIncr;
    b.sat_increment = look.satIncr;
    b.val_increment = look.valIncr;
  });
  r.place<objMirvoObstacleRenderer>(32, 0, [&look](objMirvoObstacleRenderer& o) {
    o.block_texture_sprite = look.texture;
    o.texture_h_spd = 0;
    o.texture_v_spd = 0.1;
    o.outline_size = 2;
    o.outline_col = {look.outline[0], look.outline[1], look.outline[2]};
  });
  // The first room loops its whole track; the other two have an intro.
  if (look.loopLength == 0) {
    r.place<objPlayMusic>(64, 0, [&look](objPlayMusic& m) { m.BGM = look.bgm; });
  } else {
    r.place<objMirvoPlayMusicWithIntro>(64, 0, [&look](objMirvoPlayMusicWithIntro& m) {
      m.BGM = look.bgm;
      m.introLength = look.introLength;
      m.loopLength = look.loopLength;
    });
  }
  r.place<objMirvoStarStageCam>(96, 0);
}

namespace {
// Shifts the placement by half the scaled size, so x and f stay the block's top left corner: at
// scale 3 the centre lies 48 px right and down, and the block covers 96 by 96 px.
template <class T>
void colourBlock(RoomDef& r, double x, double f, int scale) {
  // The blocks' origin is their centre.
  Placement& p = r.place<T>(x + 16 * scale, f + 16 * scale);
  p.xscale = p.yscale = scale;
}
}  // namespace

// Each character stands for one 32 px column. For "r##B+" a red block goes at x, one plain block
// 64 px wide at x + 32, and a blue one of scale 2 at x + 96, centred on x + 128. The + matches
// nothing and so only uses up its column, as would a space, which leaves a gap.
void colourFloor(RoomDef& r, double x, double f, std::string_view cells) {
  for (size_t i = 0; i < cells.size(); ++i) {
    const double cx = x + 32.0 * static_cast<double>(i);
    const char c = cells[i];
    if (c == '#') {
      size_t n = 1;
      while (i + n < cells.size() && cells[i + n] == '#') ++n;
      starroom::block(r, cx, f, 32.0 * static_cast<double>(n), 32);
      // Skips the rest of the run just placed; the loop's own ++i moves past its last cell.
      i += n - 1;
      continue;
    }
    // The three strings must list the colours in the same order, since the position found in one
    // of them becomes the colour number and the string it was found in gives the scale: '2' yields
    // k = 2 and scale 3, a large green block.
    const std::string_view one = "rbgy", two = "RBGY", three = "0123";
    size_t k = one.find(c);
    int scale = 1;
    if (k == std::string_view::npos && (k = two.find(c)) != std::string_view::npos) scale = 2;
    if (k == std::string_view::npos && (k = three.find(c)) != std::string_view::npos) scale = 3;
    if (k == 0) colourBlock<objMirvoColorBlockRed>(r, cx, f, scale);
    if (k == 1) colourBlock<objMirvoColorBlockBlue>(r, cx, f, scale);
    if (k == 2) colourBlock<objMirvoColorBlockGreen>(r, cx, f, scale);
    if (k == 3) colourBlock<objMirvoColorBlockYellow>(r, cx, f, scale);
  }
}

void hiddenKiller(RoomDef& r, double x, double y, double w, double h) {
  Placement& p = r.place<objKillerBlock>(x, y, [](objKillerBlock& k) { k.visible = false; });
  p.xscale = w / 32;
  p.yscale = h / 32;
}

// The two scales are factors and not pixels, unlike the sizes trigger() takes.
void area(RoomDef& r, double x, double y, double xscale, double yscale, double index) {
  Placement& p = r.place<objMirvoStarCameraArea>(x, y, [=](objMirvoStarCameraArea& a) {
    a.index = index;
    a.image_yscale = yscale;
  });
  p.xscale = xscale;
  p.yscale = 0.5;
}

void trigger(RoomDef& r, double x, double y, double w, double h, double index) {
  std::function<void(objMirvoStarCameraTrigger&)> code;
  // For -1 the function object stays empty, so the trigger's index is not touched from here.
  if (index != -1) code = [index](objMirvoStarCameraTrigger& t) { t.index = index; };
  Placement& p = r.place<objMirvoStarCameraTrigger>(x, y, code);
  p.xscale = w / 32;
  p.yscale = h / 32;
}

// Each call places a renderer of its own, even for an empty list, so give all of a room's rows in
// one call.
void placeVoids(RoomDef& r, std::initializer_list<VoidRow> rows) {
  // Nothing else draws the voids: without their renderer they kill unseen.
  r.place<objMirvoDarkVoidRenderer>(160, 0);
  for (const VoidRow& v : rows) {
    r.place<objMirvoDarkVoidSpawner>(v.x, v.y, [v](objMirvoDarkVoidSpawner& s) {
      s.void_type = v.type;
      s.spawn_dir = v.dir;
      s.spawn_spd = v.spd;
      s.spawn_scale = v.scale;
      s.spawn_rot_spd = 0;
      s.spawn_period = v.period;
      // A t of 0 means the spawner keeps its own value, so a row cannot set 0 explicitly.
      if (v.t != 0) s.t = v.t;
    });
    r.place<objMirvoDarkVoidKiller>(v.killX, v.killY);
  }
}

void placePlatformStreams(RoomDef& r, std::initializer_list<PlatformRow> rows) {
  for (const PlatformRow& p : rows) {
    r.place<objMirvoPlatformSpawner>(p.x, p.y, [p](objMirvoPlatformSpawner& s) {
      s.spawn_dir = p.dir;
      s.spawn_spd = p.spd;
      s.spawn_period = p.period;
      s.big_platform = p.big;
    });
    r.place<objMirvoPlatformKiller>(p.killX, p.killY);
  }
}

void placeWheels(RoomDef& r, std::initializer_list<WheelRow> rows) {
  for (const WheelRow& w : rows)
    r.place<objMirvoPlatformWheel>(w.x, w.y, [w](objMirvoPlatformWheel& p) {
      p.platform_num = w.num;
      p.big_platforms = w.big;
      p.dt = w.dt;
      p.radius = w.radius;
      if (w.depth != 0) p.depth = w.depth;
    });
}

namespace {
// One template serves the three orb classes because they share these field names; a new kind needs
// the same fields and a branch in placeOrbBlocks().
template <class T>
void orbBlock(RoomDef& r, const OrbRow& o) {
  r.place<T>(o.x, o.y, [o](T& b) {
    b.orb_num = o.num;
    b.orb_size = o.size;
    b.dt = o.dt;
    b.radius = o.radius;
    b.offset = o.offset;
  });
}
}  // namespace

void placeOrbBlocks(RoomDef& r, std::initializer_list<OrbRow> rows) {
  for (const OrbRow& o : rows) {
    if (o.kind == Orbs::circle) orbBlock<objMirvoOrbBlockCircle>(r, o);
    if (o.kind == Orbs::line) orbBlock<objMirvoOrbBlockLine>(r, o);
    if (o.kind == Orbs::expanding) orbBlock<objMirvoOrbBlockExpandingCircle>(r, o);
  }
}

void platformCluster(RoomDef& r, double x, double y) {
  r.place<objMirvoPlatformWheel>(x, y);
  r.place<objMirvoPlatformArrowRight>(x + 160, y);
  r.place<objMirvoPlatformArrowDown>(x + 192, y);
  r.place<objMirvoPlatformArrowLeft>(x + 224, y);
  r.place<objMirvoPlatformArrowUp>(x + 256, y);
  r.place<objMirvoPlatformSpawner>(x + 320, y);
  r.place<objMirvoPlatformKiller>(x + 352, y);
  r.place<objMirvoFSPathPlatform>(x + 160, y + 96);
}

// Only the signs of the step to the next corner count, so a leg of 96 by 32 gets the same diagonal
// arrow as one of 64 by 64. Corners (0,0), (96,0), (96,64) give right, down and, back to the
// start, up-left. A corner equal to its successor, or a lone corner, gets no arrow.
void placeTrack(RoomDef& r, std::initializer_list<Corner> corners, double spd) {
  const Corner* c = corners.begin();
  const size_t n = corners.size();
  for (size_t i = 0; i < n; ++i) {
    // The modulo joins the last corner to the first and closes the ring.
    const Corner &a = c[i], &b = c[(i + 1) % n];
    const int dx = (b.x > a.x) - (b.x < a.x), dy = (b.y > a.y) - (b.y < a.y);
    if (dx == 1 && dy == 0) r.place<objMirvoPlatformArrowRight>(a.x, a.y);
    if (dx == -1 && dy == 0) r.place<objMirvoPlatformArrowLeft>(a.x, a.y);
    if (dx == 0 && dy == -1) r.place<objMirvoPlatformArrowUp>(a.x, a.y);
    if (dx == 0 && dy == 1) r.place<objMirvoPlatformArrowDown>(a.x, a.y);
    if (dx == 1 && dy == -1) r.place<objMirvoPlatformPathArrowUpRight>(a.x, a.y);
    if (dx == 1 && dy == 1) r.place<objMirvoPlatformPathArrowDownRight>(a.x, a.y);
    if (dx == -1 && dy == 1) r.place<objMirvoPlatformPathArrowDownLeft>(a.x, a.y);
    if (dx == -1 && dy == -1) r.place<objMirvoPlatformPathArrowUpLeft>(a.x, a.y);
  }
  for (const Corner& k : corners)
    if (k.platform) r.place<objMirvoFSPathPlatform>(k.x, k.y, [spd](objMirvoFSPathPlatform& p) { p.spd = spd; });
}

void voidLine(RoomDef& r, Shape shape, double x, double y, int n, double dx, double dy) {
  for (int i = 0; i < n; ++i) {
    const double cx = x + dx * i, cy = y + dy * i;
    if (shape == Shape::square) {
      r.place<objMirvoDarkVoidSquare>(cx, cy);
      continue;
    }
    // The other shapes' sprites are larger and centred: scaled down to the cell, placed at its middle.
    Placement* p = nullptr;
    // The factor depends on the sprite's size: 0.125 brings 256 px down to 32, and 1/6 does so for
    // 192 px.
    double scale = 0.125;
    if (shape == Shape::diamond) p = &r.place<objMirvoDarkVoidDiamond>(cx + 16, cy + 16);
    if (shape == Shape::circle) p = &r.place<objMirvoDarkVoidCircle>(cx + 16, cy + 16);
    if (shape == Shape::triangleUp || shape == Shape::triangleDown) {
      scale = 1.0 / 6;
      p = shape == Shape::triangleUp ? &r.place<objMirvoDarkVoidTriangleUp>(cx + 16, cy + 16)
                                     : &r.place<objMirvoDarkVoidTriangleDown>(cx + 16, cy + 16);
    }
    // Every shape other than the square must have set p by now, so a new Shape needs its own
    // branch above.
    p->xscale = p->yscale = scale;
  }
}

// Sizes that are not multiples of 32 round up: a width of 40 gives two columns. A zero or negative
// size places nothing.
void voidBlocks(RoomDef& r, double x, double y, double w, double h) {
  for (double cy = y; cy < y + h; cy += 32)
    for (double cx = x; cx < x + w; cx += 32) r.place<objMirvoVoidBlock>(cx, cy);
}

void windArea(RoomDef& r, double x, double y, double w, double h) {
  Placement& p = r.place<objMirvoPropelorBlockWindArea>(x, y);
  p.xscale = w / 32;
  p.yscale = h / 32;
}

Placement& propellerBlock(RoomDef& r, Wind dir, double x, double y) {
  Placement& p = dir == Wind::up     ? r.place<objMirvoPropelorBlockUp>(x, y)
                 : dir == Wind::down ? r.place<objMirvoPropelorBlockDown>(x, y)
                 : dir == Wind::left ? r.place<objMirvoPropelorBlockLeft>(x, y)
                                     : r.place<objMirvoPropelorBlockRight>(x, y);
  p.xscale = p.yscale = 2;
  return p;
}

// The strip starts at the block's back edge, so for up and left the corner is found by going back
// the full length. Up at (100, 500) with length 200 covers x 68 to 132 and y 332 to 532, where 532
// is the block's lower edge.
void propeller(RoomDef& r, Wind dir, double x, double y, double length) {
  const double back = 32;  // half the block
  propellerBlock(r, dir, x, y);
  switch (dir) {
    case Wind::up: windArea(r, x - back, y + back - length, 64, length); break;
    case Wind::down: windArea(r, x - back, y - back, 64, length); break;
    case Wind::left: windArea(r, x + back - length, y - back, length, 64); break;
    case Wind::right: windArea(r, x - back, y - back, length, 64); break;
  }
}

void straySnake(RoomDef& r, double x, double y) {
  r.place<objMirvoSnakeBlock>(x, y);
  r.place<objMirvoSnakeBlockDirRight>(x + 64, y);
  r.place<objMirvoSnakeBlockDirLeft>(x + 96, y);
  r.place<objMirvoSnakeBlockDirUp>(x + 128, y);
  r.place<objMirvoSnakeBlockDirDown>(x + 160, y);
  r.place<objMirvoSnakeBlockEnd>(x + 192, y);
}

// The result is null when the name has no index, so callers must test it before setting scale on
// it.
Placement* placeNamed(RoomDef& r, std::string_view object, double x, double y) {
  int kind = object_get_index(object);
  if (kind < 0) return nullptr;
  return &r.place_index(kind, x, y);
}

}  // namespace finalstage
