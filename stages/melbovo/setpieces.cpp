/*
 * Gives the stage's set pieces their behaviour: a view switch, a two-trigger albatross gag, a warp
 * fade and a cherry burst that spells a word. The albatross part is a small state machine:
 * triggers and timers run one shared script, which branches on the caller's trg and reaches the
 * other trigger through its partner flag. The burst goes from lit grid cells to a cached table of
 * directions and speeds, and then to one cherry per entry. Registrations at the end bind sprites,
 * depths and the player collisions that start the triggers.
 */
#include "stages/melbovo/setpieces.h"

#include <cmath>
#include <numbers>
#include <string>

#include "assets/ids/blocks.h"
#include "assets/ids/melbovo.h"
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "gimmicks/hazard_cherries.h"
#include "player/objPlayer.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"

using namespace engine;

// ---- Screen shower ---------------------------------------------------------------

void objMelbovoScreenShower::ev_create() { image_speed = 0.225; }

// Reassigned every step, so view 1 goes off again on the first step without contact.
void objMelbovoScreenShower::ev_step() { view_visible[1] = place_meeting(*this, x, y, objPlayer::kIndex); }

// ---- Albatross triggers -------------------------------------------------------------

void objMelbovoTrigger::col_kid(Instance&) {
  if (script) script_execute(script, *this);
}

void objMelbovoTimer::ev_alarm(int n) {
  if (n != 0) return;
  if (script) script_execute(script, *this);
  instance_destroy();
}

namespace {
// The cast is unchecked: anything that isn't a timer is taken for a trigger, so the script may run
// only on these two types.
double& trgOf(Instance& self) {
  if (self.object_index == objMelbovoTimer::kIndex) return static_cast<objMelbovoTimer&>(self).trg;
  return static_cast<objMelbovoTrigger&>(self).trg;
}

// The second trigger, which the room's code names by its editor id.
objMelbovoTrigger* partnerTrigger() {
  for (int i = 0; i < instance_number<objMelbovoTrigger>(); ++i) {
    auto* t = instance_find<objMelbovoTrigger>(i);
    if (truth(t->partner)) return t;
  }
  return nullptr;
}
}  // namespace

// State 1 arms the partner, 2 spawns the albatross, 3 disarms the partner, and 0 matches no
// branch, so touching a disarmed trigger does nothing.
void scrMelbovoTempAlbatross(Instance& self) {
  const double trg = trgOf(self);
  if (trg == 1) {
    // Every step of contact starts another timer; the earliest one still
    // pending disarms the partner, so the window is 90 steps from the entry.
    auto* timer = instance_create<objMelbovoTimer>(32, 1536);
    timer->alarm[0] = 90;
    // The timer carries state 3 into the same script, so its alarm lands in the disarming branch.
    timer->trg = 3;
    timer->script = scrMelbovoTempAlbatross;
    if (auto* p = partnerTrigger()) p->trg = 2;
  } else if (trg == 2) {
    instance_create<objMelbovoAlbatross>(0, 0);
    // Removing the trigger keeps continued contact from spawning another albatross. Timers still
    // pending then find no partner, hence the null checks.
    self.instance_destroy();
  } else if (trg == 3) {
    if (auto* p = partnerTrigger()) p->trg = 0;
  }
}

void objMelbovoAlbatross::ev_create() { image_alpha = 0; }

void objMelbovoAlbatross::ev_end_step() {
  // Starting from 0, this reaches full opacity after ten steps.
  image_alpha += 0.1;
  x = view_wview[0] / 2;
  y = view_yview[0] + view_hview[0] / 2;
}

void objMelbovoWarpAlpha::ev_step() {
  with<objWarp>([](objWarp& w) {
    // Warps are looked up anew each step, so one created later fades too; from 0 the fade takes
    // about 100 steps.
    if (w.image_alpha < 1) w.image_alpha += 0.01;
  });
  with<objWarpStageClear>([](objWarpStageClear& w) {
    if (w.image_alpha < 1) w.image_alpha += 0.01;
  });
}

// ---- No-secret burst ----------------------------------------------------------------

namespace {
// Lit cells of the picture, row by row: "HA!" on a grid 8 pixels apart.
struct Cell {
  int c, r;
};

std::vector<Cell> letterCells(int letter) {
  // Columns lit in each of the 23 rows, per letter.
  static const std::vector<std::vector<int>> h = {
      {0, 11}, {0}, {0, 11}, {0, 11}, {0, 11}, {0, 11}, {0}, {0, 11}, {0, 11}, {0, 11}, {0, 1, 3, 4, 5, 7, 9, 10, 11},
      {0}, {0, 11}, {0}, {0, 11}, {0, 11}, {0, 11}, {0}, {0, 11}, {0, 11}, {0, 11}, {11}, {0, 11}};
  static const std::vector<std::vector<int>> a = {
      {19, 20, 21, 22, 23, 25}, {18, 25}, {17, 26}, {16, 17, 27}, {16, 27}, {28}, {16, 28}, {16}, {16, 28}, {16},
      {18, 19, 21, 22, 24, 25, 26, 28}, {16, 28}, {16, 28}, {16}, {28}, {16}, {16, 28}, {16, 28}, {}, {16, 28},
      {16, 28}, {}, {16, 28}};
  static const std::vector<int> bangRows = {1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 14, 15, 16, 22};
  std::vector<Cell> out;
  // The exclamation mark is a single column, so its rows alone describe it.
  if (letter == 2) {
    for (int r : bangRows) out.push_back({34, r});
    return out;
  }
  const auto& rows = letter == 0 ? h : a;
  // The list position is the row number, so the empty rows in A must stay or everything below them
  // would shift up.
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c : rows[static_cast<size_t>(r)]) out.push_back({c, r});
  return out;
}

double hundredths(double v) { return std::round(v * 100) / 100; }
}  // namespace

const std::vector<MelbovoBurstEntry>& melbovoBurstTable() {
  // Built on the first call and reused afterwards.
  static const std::vector<MelbovoBurstEntry> table = [] {
    std::vector<MelbovoBurstEntry> t;
    for (int letter = 0; letter < 3; ++letter)
      for (const Cell& cell : letterCells(letter)) {
        const double dx = 240.0 + 8 * cell.c, dy = 7.0 + 8 * cell.r;
        // Screen y grows downward while directions turn counterclockwise, hence the subtraction
        // from 360. Cell (0, 0) has dx 240 and dy 7, giving 358.33 degrees.
        const double dir = 360 - std::atan2(dy, dx) * 180 / std::numbers::pi;
        // Speed is proportional to distance, so cherries flying straight at constant speed reach
        // their cells together and form the picture. Cell (0, 0) is about 240.1 away, giving 4.00.
        t.push_back({hundredths(dir), hundredths(std::sqrt(dx * dx + dy * dy) / 60)});
      }
    return t;
  }();
  return table;
}

void scrMelbovoNoSecret(objMelbovoNoSecretTrg& self) {
  self.xx = 16;
  self.yy = 64;
  self.spd = 1.88;
  self.angle = 0;
  self.arr_ind = 0;
  self.a.clear();
  for (const MelbovoBurstEntry& e : melbovoBurstTable()) {
    auto* cherry = instance_create<objCherry>(self.xx, self.yy);
    array_set(self.a, self.arr_ind, cherry->id);
    cherry->direction = e.direction + self.angle;
    // The scale changes how soon the picture forms, not its shape: 4.00 becomes 7.52, covering the
    // distance in about 32 steps instead of 60.
    cherry->speed = e.speed * self.spd;
    self.arr_ind += 1;
  }
}

void objMelbovoNoSecretTrg::col_kid(Instance&) {
  audio_play_sound(sndMelbovoBruh, 0, false);
  scrMelbovoNoSecret(*this);
  // Destroying the trigger makes the burst a one-off; the cherries are separate instances.
  instance_destroy();
}

QLMR_REGISTER(objMelbovoScreenShower, d.sprite = sprMelbovoScreenShower; d.depth = 100;);
QLMR_REGISTER(objMelbovoTrigger, d.sprite = sprTriggerMask; d.depth = 0; d.visible = false;
              d.collide_index(objPlayer::kIndex, &objMelbovoTrigger::col_kid););
QLMR_REGISTER(objMelbovoTimer, d.sprite = sprMelbovoGift; d.depth = 0; d.visible = false;);
QLMR_REGISTER(objMelbovoAlbatross, d.sprite = sprMelbovoAlbatross; d.depth = -100;);
QLMR_REGISTER(objMelbovoWarpAlpha, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMelbovoNoSecretTrg, d.sprite = sprTriggerMask; d.depth = 0; d.visible = false;
              d.collide_index(objPlayer::kIndex, &objMelbovoNoSecretTrg::col_kid););
