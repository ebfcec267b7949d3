/*
 * Switches the stage between its normal and negative worlds and dresses shared objects to match. A
 * zone touched by the player calls the switch, which changes the music, trades the paired objects,
 * records the new world in the controller and the sprite changer, and redraws tiles and backdrops.
 * The controller's Dark_1 is the value that osvik::dark reads, and its begin step passes it on to
 * the sprite changer. The sprite changer then swaps sprites on every begin step, so objects that
 * appear later are dressed as well.
 */
#include "stages/osvik/world.h"

#include "assets/ids/blocks.h"
#include "assets/ids/hazards.h"
#include "assets/ids/osvik.h"
#include "assets/ids/player.h"
#include "frame/scripts.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/hazard_spikes.h"
#include "stages/osvik/blocks.h"
#include "stages/osvik/effects.h"
#include "stages/osvik/glitch.h"
#include "stages/osvik/platforms.h"
#include "stages/osvik/walkers.h"

using namespace engine;

// Only the first controller is asked, so a room needs no more than one.
double osvik::dark() { return read_first(&objOsvik_WorldsController::Dark_1); }

namespace {

// Each pass replaces every instance of From by a new To at its place: only the
// position carries over.
template <class From, class To>
void exchange() {
  with<From>([](From& f) {
    instance_create<To>(f.x, f.y);
    f.instance_destroy();
  });
}

struct WorldLook {
  int front, back;
  int slots[8];  // backdrop of slots 0..7
};
const WorldLook& look(bool negative) {
  static const WorldLook normal{tlOsvik_01,
                                tlOsvik_01_dark,
                                {bkOsvik_4, bkOsvik_3, bkOsvik_2, bkOsvik_1, bOsvik_T4, bOsvik_T3, bOsvik_T2, bOsvik_T1}};
  static const WorldLook neg{tlOsvik_02,
                             tlOsvik_02_dark,
                             {bkOsvik_4_1, bkOsvik_3_1, bkOsvik_2_1, bkOsvik_1_1, bOsvik_D4, bOsvik_D3, bOsvik_D2, bOsvik_D1}};
  return negative ? neg : normal;
}

// Tiles and backdrops of a world; signs on the back layer stay signs.
void dressRoom(bool negative) {
  const WorldLook& w = look(negative);
  for (double id : tile_get_ids_at_depth(osvik::kFrontTiles)) tile_set_background(id, w.front);
  for (double id : tile_get_ids_at_depth(osvik::kBackTiles))
    if (tile_get_background(id) != tlOsvik_Signs2) tile_set_background(id, w.back);
  for (int k = 7; k >= 0; --k) background_index[k] = w.slots[k];
}

// Writes the new world to the controller and the sprite changer together, so neither works from
// the old value on the next step.
void afterSwitch(double world) {
  with<objOsvik_WorldsController>([world](objOsvik_WorldsController& c) { c.Dark_1 = world; });
  with<objOsvik_SpriteChanger>([world](objOsvik_SpriteChanger& s) {
    s.Dark = world;
    // Ends the first-dressing phase. While First is 1 the sprite changer ignores Dark, and the
    // negative sprites would not appear.
    s.First = 0;
  });
  // Starts the white flash at full strength; the controller's step takes 0.1 off it each time.
  with<objOsvik_WorldsController>([](objOsvik_WorldsController& c) { c.a = 1; });
}

}  // namespace

// Swaps each pair in three passes, with the fake type as a parking place: A becomes fake, B
// becomes A, fake becomes B. With two direct passes, the second would also convert the objects
// made by the first, and all would end up as one type. A fake already in the room is converted
// along with the parked ones. Running the function twice restores the types, so the same code
// serves both directions.
void scrOsvik_Change() {
  exchange<objOsvik_BreakBlock, objOsvik_FakeBreakBlock>();
  exchange<objOsvik_KillerBlock, objOsvik_BreakBlock>();
  exchange<objOsvik_FakeBreakBlock, objOsvik_KillerBlock>();
  exchange<objOsvik_Shell, objOsvik_FakeShell>();
  exchange<objOsvik_Wexa, objOsvik_Shell>();
  exchange<objOsvik_FakeShell, objOsvik_Wexa>();
  exchange<objOsvik_Cloud, objOsvik_FakeCloud>();
  exchange<objOsvik_Cloud_1, objOsvik_Cloud>();
  exchange<objOsvik_FakeCloud, objOsvik_Cloud_1>();
}

void scrOsvik_Negative() {
  audio_play_sound(sndOsvik_Glitch, 0, false);
  scrPlayMusic(musOsvik_Stage_2, true);
  scrOsvik_Change();
  afterSwitch(1);
  // Keeps to one shader object even if one already stands in the room.
  if (!instance_exists<objOsvik_GlitchShader>()) instance_create<objOsvik_GlitchShader>(0, 0);
  dressRoom(true);
}

void scrOsvik_Normal() {
  scrPlayMusic(musOsvik_Stage, true);
  scrOsvik_Change();
  with<objOsvik_Blood1>([](objOsvik_Blood1& b) { b.instance_destroy(); });
  with<objOsvik_Blood2>([](objOsvik_Blood2& b) { b.instance_destroy(); });
  afterSwitch(0);
  with<objOsvik_GlitchShader>([](objOsvik_GlitchShader& g) {
    // Turns automatic drawing of the application surface on as the shader object goes, so the
    // picture no longer depends on that object.
    application_surface_draw_enable(true);
    g.instance_destroy();
  });
  dressRoom(false);
}

void objOsvik_WorldsController::ev_create() {
  a = 0;
  Dark_1 = 0;
}

void objOsvik_WorldsController::ev_begin_step() {
  // Any other value is not passed on, and the sprite changer keeps the world it had.
  if (req(Dark_1, 0) || req(Dark_1, 1)) {
    double world = Dark_1;
    with<objOsvik_SpriteChanger>([world](objOsvik_SpriteChanger& s) { s.Dark = world; });
  }
}

void objOsvik_WorldsController::ev_step() { a -= 0.1; }

void objOsvik_WorldsController::ev_draw() {
  draw_set_colour(16777215);
  draw_set_alpha(a);
  draw_rectangle(view_xview[0], view_yview[0], view_xview[0] + view_wview[0], view_yview[0] + view_hview[0], false);
  draw_set_alpha(1);
}

void objOsvik_ChangingWorlds::col_objPlayer(objPlayer&) {
  // Contact repeats while the player stays in the zone. Because a second swap undoes the first,
  // the worlds would flip back on the next step without this test.
  if (req(osvik::dark(), 1)) return;
  if (Instance* mark = instance_place(*this, x, y, objOsvikX::kIndex)) mark->instance_destroy();
  scrOsvik_Negative();
}

void objOsvik_ChangingWorlds_1::col_objPlayer(objPlayer&) {
  if (req(osvik::dark(), 0)) return;
  scrOsvik_Normal();
}

// ---- sprite changer ----

namespace {

// One row per shared object: plain is the sprite replaced at the first dressing, normal and
// negative are the stage's looks, and spike asks for a random animation speed.
struct Restyle {
  int object, plain, normal, negative;
  bool spike;
};
// Row 0 is the push block, which only the first and the normal branches visit.
const Restyle kRestyles[] = {
    {objPushBlock::kIndex, sprBlock, sprOsvik_Box, sprOsvik_Box, false},
    {objCherryNotDestroyOutsideRoom::kIndex, sprCherry, sprOsvik_Cherry, sprOsvik_Cherry_1, false},
    {objWalljumpR::kIndex, sprWalljumpR, sprOsvik_WallJumpR, sprOsvik_WallJumpR_1, false},
    {objWalljumpL::kIndex, sprWalljumpL, sprOsvik_WallJumpL, sprOsvik_WallJumpL_1, false},
    {objSpikeUp::kIndex, sprSpikeUp, sprOsvik_SpikeUp, sprOsvik_SpikeUp_1, true},
    {objSpikeDown::kIndex, sprSpikeDown, sprOsvik_SpikeDown, sprOsvik_SpikeDown_1, true},
    {objSpikeRight::kIndex, sprSpikeRight, sprOsvik_SpikeRight, sprOsvik_SpikeRight_1, true},
    {objSpikeLeft::kIndex, sprSpikeLeft, sprOsvik_SpikeLeft, sprOsvik_SpikeLeft_1, true},
};

void restyle(const Restyle& row, int from, int to) {
  with(row.object, [&](Instance& i) {
    if (row.spike) {
      // Drawn again on each call and before the sprite test, so it also reaches spikes that
      // already wear the right sprite.
      double num = random_range(1, 1.5);
      i.image_speed = num / random_range(3, 4);
    }
    // Only an exact match is replaced. Objects with a sprite of their own stay as they are, and
    // repeated calls change nothing more.
    if (i.sprite_index == from) i.sprite_index = to;
  });
}

}  // namespace

void objOsvik_SpriteChanger::ev_create() {
  First = 1;
  Dark = 0;
}

void objOsvik_SpriteChanger::ev_begin_step() {
  // This branch leaves First at 1, so it runs on each begin step until a world switch clears the
  // flag.
  if (req(First, 1)) {
    for (const Restyle& row : kRestyles) restyle(row, row.plain, row.normal);
  } else if (req(Dark, 1)) {
    First = 0;
    // Starts at row 1 because the push block has the same sprite in both worlds.
    for (size_t k = 1; k < std::size(kRestyles); ++k) restyle(kRestyles[k], kRestyles[k].normal, kRestyles[k].negative);
  } else if (req(Dark, 0)) {
    First = 0;
    // Catches push blocks that still wear the plain sprite; their normal and negative looks are
    // equal, so plain is the only one to replace.
    restyle(kRestyles[0], kRestyles[0].plain, kRestyles[0].normal);
    for (size_t k = 1; k < std::size(kRestyles); ++k) restyle(kRestyles[k], kRestyles[k].negative, kRestyles[k].normal);
  }
}

QLMR_REGISTER(objOsvik_WorldsController, d.sprite = sprToggleBlockFull; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_ChangingWorlds, d.sprite = sprKillerBlock; d.visible = false; d.depth = 0;
              d.collide(&objOsvik_ChangingWorlds::col_objPlayer););
QLMR_REGISTER(objOsvik_ChangingWorlds_1, d.sprite = sprSlopeBlock; d.visible = false; d.depth = 0;
              d.collide(&objOsvik_ChangingWorlds_1::col_objPlayer););
QLMR_REGISTER(objOsvikX, d.sprite = sprOsvikX; d.visible = true; d.depth = 10000;);
QLMR_REGISTER(objOsvik_SpriteChanger, d.sprite = -1; d.visible = true; d.depth = 0;);
