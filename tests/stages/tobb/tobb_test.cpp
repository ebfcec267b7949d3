// The letter-block stage's rules on small fixture rooms (the eye swap, the
// letters' gimmicks, the switch board's watchers and cues, the flying frame)
// and its six complete rooms counted against their descriptions.
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "assets/ids/blocks.h"
#include "assets/ids/hazards.h"
#include "assets/ids/player.h"
#include "assets/ids/tobb.h"
#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stages/tobb/letters.h"
#include "stages/tobb/switchboard.h"
#include "stages/tobb/traps.h"
#include "stages/tobb/globals_tobb.h"

namespace {

using namespace engine;

// Tests get a room in two ways: start builds a small one from a lambda of placements, and
// startRoom enters a complete one by name. They then steer it by hand, writing global.trigger,
// global.grav, global.eyeTrigger or the Kid's position, run a stated number of fx::step calls, and
// look at which instances remain and at their sprites, speeds and sounds. Step counts matter,
// because a touch is often answered one step later. Settings such as the gravity must follow
// start, which sets it back to 1, and several tests restore the globals they changed for whatever
// runs next.
class TobbStage : public gamefx::GameTest {
 protected:
  TobbStage() : gamefx::GameTest("tobb") {}
  void start(const std::function<void(RoomDef&)>& setup = {}, const std::string& name = "rTobbTest") {
    // The builder lambda holds its own copy of setup, so it does not depend on the caller's
    // argument still being alive when the room is built.
    int r = fx::room(name, [setup](RoomDef& d) {
      d.views_enabled = true;
      d.views[0].visible = true;
      if (setup) setup(d);
    });
    global.gameStarted = 1;  // a death ends in the game-over screen, not a restart
    // A failed ASSERT here leaves only this helper, not the test that called it, so the gravity
    // below would then stay as it was.
    ASSERT_TRUE(fx::start(r));
    // Cases in a loop may have left gravity flipped, so each fixture room begins with it normal. A
    // test that wants -1 has to set it after this call.
    global.grav = 1;
  }
  // Unlike start, this leaves global.grav and global.trigger alone, so a test can set an entry
  // beforehand and have the room begin with it on.
  void startRoom(const char* name) {
    int r = room_get_index(name);
    ASSERT_GE(r, 0) << name;
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(r));
  }
  template <class T>
  int count() {
    int n = 0;
    with<T>([&](T&) { ++n; });
    return n;
  }
  // A Kid that stays where he is put.
  objPlayer* kidAt(double x, double y) {
    auto* k = instance_create<objPlayer>(x, y);
    k->gravity = 0;
    k->frozen = 1;
    return k;
  }
  // Gives the number of voices of this sound not counted by an earlier call. A second call with
  // nothing new in between gives 0, which is how tests show that a sound did not repeat. The sound
  // is compared before the id is inserted, so asking about one sound never uses up the voices of
  // another.
  int started(int sound) {
    int n = 0;
    for (const auto& v : audio_voices())
      if (v.sound == sound && seen_.insert(v.id).second) ++n;
    return n;
  }
  // Voice ids already counted by started. They are kept for the whole test, across several start
  // calls, so each case of a loop counts just its own sounds.
  std::set<double> seen_;
};

// ---- rooms --------------------------------------------------------------------

std::map<std::string, int> placedCounts(const char* room, int* total) {
  // Reads the room's definition, not a running room, so objects that create or destroy others at
  // the start cannot shift the numbers.
  std::map<std::string, int> out;
  const RoomDef* d = room_def(room_get_index(room));
  *total = d ? static_cast<int>(d->instances.size()) : -1;
  // An unknown room gives a total of -1 and an empty map, so the caller's comparison fails with
  // the room's name instead of reading through a null pointer.
  if (!d) return out;
  for (const Placement& p : d->instances) out[object_def(p.object)->name] += 1;
  return out;
}

// Adds up the four plain wall objects by their exact names, so letters such as objTobbBlueT are
// not taken for walls. The map is const and at throws on a missing key, hence the count check
// before it.
int walls(const std::map<std::string, int>& c) {
  int n = 0;
  for (const char* w : {"objTobbBlue", "objTobbGreen", "objTobbRed", "objTobbYellow"})
    if (c.count(w)) n += c.at(w);
  return n;
}

TEST_F(TobbStage, CompleteRoomsHoldTheirDescribedInstances) {
  // total covers every placement and walls the four plain colours, while some is a selection of
  // objects and need not add up to the rest.
  struct Case {
    const char* room;
    int total, walls;
    std::map<std::string, int> some;
  };
  const Case cases[] = {
      {"rTobbStageTutorial", 249, 221,
       {{"objSpikeUp", 5}, {"objFreeTrigger", 1}, {"objSaveBlocker", 1}, {"objPlayerStart", 1},
        {"objTobbTutorialSounds", 1}, {"objTobbBlueT", 3}, {"objTobbBlueA", 2}, {"objTobbBlueIVis", 2},
        {"objTobbYellowTriggerable", 1}, {"objTobbGreenTriggerable", 1}}},
      {"rTobbStageCorridor", 314, 178,
       {{"objSpikeUp", 16}, {"objSpikeDown", 4}, {"objSaveBlocker", 2}, {"objTobbShootIndicator", 2},
        {"objTobbBlueW", 29}, {"objTobbGreenG", 4}, {"objTobbYellowGDown", 1}, {"objTobbBlueP", 6},
        {"objTobbRedX", 5}, {"objTobbGreenX", 4}}},
      {"rTobbStageFIT", 262, 95,
       {{"objTobbGenericBlockTrigger", 94}, {"objTobbDoubleTriggerX", 3}, {"objTobbDoubleTriggerXRight", 4},
        {"objTobbTriggeredTrigger", 2}, {"objTobbTriggerVisibleBlueE", 1}, {"objSaveBlocker", 2},
        {"objTobbRedX", 11}, {"objTobbRedXRight", 10}, {"objTobbGreenI", 7}, {"objTobbFitSounds", 1}}},
      {"rTobbStageBonus", 92, 84, {{"objTobbABC", 1}, {"objWarpStageClear", 1}, {"objPlayerStart", 1}}},
      {"rTobbStageClear", 117, 0,
       {{"objTobbBlueMoving", 22}, {"objTobbGreenMoving", 21}, {"objTobbRedMoving", 21},
        {"objTobbYellowMoving", 21}, {"objJeskSecretTell", 1}, {"objTobbYellowK", 1}, {"objTobbYellowL", 1}}},
      {"rTobbStageClearOld", 116, 0,
       {{"objTobbBlueMoving", 21}, {"objTobbRedMoving", 22}, {"objTobbBlueK", 1}, {"objTobbBlueL", 2},
        {"objTobbYellowE", 1}}},
      {"rTobbStageMaze", 338, 129,
       {{"objTobbEye", 1}, {"objTobbBlueT", 2}, {"objTobbGreenT", 1}, {"objTobbYellowT", 1},
        {"objTobbMazeSounds", 1}, {"objTobbBlueM", 3}, {"objTobbGreenM", 3}, {"objTobbRedM", 1},
        {"objTobbYellowM", 2}, {"objTobbBlueW", 7}, {"objTobbYellowR", 5}, {"objTobbBlueI", 3},
        {"objTobbYellowI", 5}}},
      {"room464", 338, 129, {{"objTobbGreenM", 2}, {"objTobbT3BlueA", 1}, {"objTobbBlueA", 3}}},
      {"room462", 337, 129, {{"objTobbGreenM", 3}, {"objTobbYellowM", 3}, {"objTobbT4RedX", 1}, {"objTobbBlueA", 5}}},
  };
  // The index operator on got creates a 0 for an object the room lacks, so a missing object shows
  // up as a wrong count rather than an error.
  for (const Case& c : cases) {
    int total = 0;
    auto got = placedCounts(c.room, &total);
    EXPECT_EQ(total, c.total) << c.room;
    EXPECT_EQ(walls(got), c.walls) << c.room;
    // Rooms with plain walls mix all four colours, 21 to 56 of each.
    for (const char* w : {"objTobbBlue", "objTobbGreen", "objTobbRed", "objTobbYellow"}) {
      // The two clear rooms have no plain walls, and the lower bound of 21 would fail there.
      if (c.walls == 0) break;
      // In the bonus room this is tight: 84 walls with at least 21 of each of four colours leaves
      // exactly 21 of each.
      EXPECT_GE(got[w], 21) << c.room << " " << w;
      EXPECT_LE(got[w], 56) << c.room << " " << w;
    }
    for (const auto& [obj, n] : c.some) EXPECT_EQ(got[obj], n) << c.room << " " << obj;
  }
}

// The wanted counts add up to 180, which is one letter for each cell of the grid: 12 columns by 15
// rows of 32 pixels.
TEST_F(TobbStage, TheMazeGridHoldsItsLetterCounts) {
  // By letter, colours and turns together; traps count with the letter they look like.
  std::map<std::string, int> want = {{"F", 30}, {"C", 27}, {"CDown", 29}, {"B", 25}, {"W", 14}, {"P", 10},
                                     {"G", 9},  {"M", 8},  {"R", 7},      {"V", 6},  {"J", 5},  {"JDown", 4},
                                     {"T", 4},  {"A", 2}};
  const RoomDef* d = room_def(room_get_index("rTobbStageMaze"));
  ASSERT_NE(d, nullptr);
  std::map<std::string, int> got;
  for (const Placement& p : d->instances) {
    // The upper bounds are excluded: x from 160 up to 544 is 384 pixels or 12 columns, and y from
    // 96 up to 576 is 480 pixels or 15 rows. Letters placed by their centre still fall inside
    // their cell's range.
    if (p.x < 160 || p.x >= 544 || p.y < 96 || p.y >= 576) continue;  // the grid only
    std::string n = object_def(p.object)->name;
    for (const char* c : {"Blue", "Green", "Red", "Yellow"}) {
      size_t at = n.find(c);
      if (at == std::string::npos) continue;
      // Whatever follows the colour is the letter and its turn. A trap's prefix stands before the
      // colour and so drops out: objTobbT3BlueA gives A, the same as objTobbBlueA.
      std::string letter = n.substr(at + std::string(c).size());
      // rfind with position 1 can match no later than index 1, so comparing with 1 asks whether
      // the turn comes straight after a single letter. BRight becomes B, while CDown is left as it
      // is.
      if (letter.rfind("Right", 1) == 1 || letter.rfind("Left", 1) == 1) letter = letter.substr(0, 1);
      // B and F turned down are counted with the upright ones, but CDown and JDown keep entries of
      // their own in the wanted list.
      if (letter == "BDown" || letter == "FDown") letter = letter.substr(0, 1);
      got[letter] += 1;
      // One colour per name is enough; stopping here keeps a placement from being counted twice.
      break;
    }
  }
  for (const auto& [letter, n] : want) EXPECT_EQ(got[letter], n) << letter;
}

// ---- the eye ------------------------------------------------------------------

TEST_F(TobbStage, TheEyeShowsEachLetterItsTrueLookAndTakesItBack) {
  // The letters stand in a row at y 100, far from the eye at the bottom left, so the Kid can be in
  // the eye without touching any of them.
  start([](RoomDef& r) {
    r.place<objTobbEye>(32, 544);
    r.place<objTobbBlueB>(200, 100);
    r.place<objTobbRedF>(264, 100);
    r.place<objTobbGreenP>(328, 100);
    r.place<objTobbYellowG>(392, 100);
    r.place<objTobbBlueM>(456, 100, [](objTobbBlueM& m) { m.isStatic = 1; });
    r.place<objTobbGreenH>(520, 100);
  });
  auto* b = first<objTobbBlueB>();
  auto* f = first<objTobbRedF>();
  auto* p = first<objTobbGreenP>();
  auto* g = first<objTobbYellowG>();
  auto* m = first<objTobbBlueM>();
  auto* h = first<objTobbGreenH>();
  // This puts him inside the eye's cell, whose corner is at (32, 544). Moving him to x 300 further
  // down is what ends the swap.
  objPlayer* kid = kidAt(48, 560);
  fx::step();
  EXPECT_EQ(global.eyeTrigger, 1);
  EXPECT_EQ(b->sprite_index, sprBreakableBlock);
  EXPECT_FALSE(f->visible);
  EXPECT_EQ(p->sprite_index, sprMovingPlatform);
  EXPECT_EQ(m->sprite_index, sprTobbBM);  // static
  EXPECT_EQ(h->sprite_index, sprTobbGH);  // no swap at all
  // The true sprite's box is what collides: the platform's top half, the arrow's middle columns.
  EXPECT_EQ(p->bbox_bottom() - p->bbox_top(), 15);
  // The arrow's box runs from column 3 to column 28 of its cell, so a Kid at the cell's very edge
  // does not touch it while the eye is on.
  EXPECT_EQ(g->sprite_index, sprRotateKidUp);
  EXPECT_EQ(g->bbox_left() - g->x, 3);
  EXPECT_EQ(g->bbox_right() - g->x, 28);
  EXPECT_EQ(b->bbox_right() - b->bbox_left(), 31);
  kid->x = 300;
  fx::step();
  EXPECT_EQ(global.eyeTrigger, 0);
  EXPECT_EQ(b->sprite_index, sprTobbBB);
  EXPECT_TRUE(f->visible);
  EXPECT_EQ(p->bbox_bottom() - p->bbox_top(), 31);
  // The swap back ignores `static`.
  m->sprite_index = sprBlock;
  // A static letter never got swapped by the eye, so the swapped state is faked by hand. The eye
  // is already off, and the next step has to restore the letter's sprite although isStatic is
  // still 1.
  m->swapped = 1;
  fx::step();
  EXPECT_EQ(m->sprite_index, sprTobbBM);
}

TEST_F(TobbStage, CherryAndRefresherLettersStandAtTheMiddleOfTheirCell) {
  // A and R have their origin 16 pixels in, so they are placed at cell centres (48 is 32 + 16),
  // while B keeps its origin at the corner and is placed at multiples of 32. Placing one kind by
  // the other's rule would shift it half a cell.
  start([](RoomDef& r) {
    r.place<objTobbBlueA>(48, 48);
    r.place<objTobbRedR>(112, 48);
    r.place<objTobbRedB>(160, 32);
  });
  EXPECT_EQ(first<objTobbBlueA>()->sprite_xoffset(), 16);
  EXPECT_EQ(first<objTobbRedR>()->sprite_yoffset(), 16);
  EXPECT_EQ(first<objTobbRedB>()->sprite_xoffset(), 0);
}

// ---- letters ------------------------------------------------------------------

TEST_F(TobbStage, OnlyCherriesAndSpringsSetTheirOwnAnimationSpeed) {
  struct Case {
    int object;
    double speed;
  };
  // The speed belongs to the object and does not follow from the letter it shows: objTobbT3BlueA
  // runs at 1/15, yet objTobbT3GreenA and objTobbT3BlueA_new stay at 1.
  const Case cases[] = {
      {objTobbBlueA::kIndex, 1.0 / 15},        {objTobbT3BlueA::kIndex, 1.0 / 15},
      {objTobbT3GreenA::kIndex, 1},            {objTobbT3BlueA_new::kIndex, 1},
      {objTobbGreenJ::kIndex, 0.4},            {objTobbYellowJDown::kIndex, 0.4},
      {objTobbRedG::kIndex, 1},                {objTobbBlueGDown::kIndex, 1},
      {objTobbGreenB::kIndex, 1},              {objTobbT3RedW::kIndex, 1},
  };
  start();
  for (const Case& c : cases) {
    Instance* i = instance_create(64, 64, c.object);
    ASSERT_NE(i, nullptr) << object_get_name(c.object);
    EXPECT_NEAR(i->image_speed, c.speed, 1e-9) << object_get_name(c.object);
  }
}

TEST_F(TobbStage, SpringLettersThrowAlongTheKidsOwnJump) {
  struct Case {
    bool down;
    double grav, want;
  };
  // The throw is the Kid's jump negated for the upright letter and unchanged for the one turned
  // down. With gravity flipped his jump is -8.5, so the upright letter gives 8.5 and the other
  // -8.5.
  const Case cases[] = {{false, 1, -8.5}, {true, 1, 8.5}, {false, -1, 8.5}, {true, -1, -8.5}};
  for (const Case& c : cases) {
    start([&](RoomDef& r) {
      if (c.down)
        r.place<objTobbBlueJDown>(320, 320);
      else
        r.place<objTobbBlueJ>(320, 320);
    });
    global.grav = c.grav;
    objPlayer* kid = kidAt(336, 336);
    // The jump carries the sign of gravity, and this has to be set by hand because the Kid is
    // created here without passing through a flip.
    kid->jump = 8.5 * c.grav;
      fx::step();
    EXPECT_DOUBLE_EQ(kid->vspeed, c.want) << c.down << " " << c.grav;
    fx::step();
    EXPECT_EQ(started(sndJump), 2) << "a jump sound every step of overlap";
  }
}

TEST_F(TobbStage, GravityLetterSpinsTheViewThenFlipsTheKid) {
  start([](RoomDef& r) { r.place<objTobbYellowGDown>(320, 320); });
  view_angle[0] = 0;
  objPlayer* kid = instance_create<objPlayer>(336, 340);
  kid->gravity = 0;
  // Kept as a number because the touch destroys this Kid. The one that appears after the spin is a
  // new instance, and the old pointer must not be read again.
  double fy = kid->y;
  fx::step();  // the touch
  EXPECT_FALSE(instance_exists<objPlayer>());
  ASSERT_TRUE(instance_exists<objSpinTransitionPlayer>());
  // The half turn takes 36 steps, an average of 5 degrees a step. Gravity is still 1 when the view
  // has arrived and flips only in the step after.
  for (int i = 1; i <= 36; ++i) fx::step();
  EXPECT_DOUBLE_EQ(view_angle[0], 180);
  EXPECT_DOUBLE_EQ(global.grav, 1);
  fx::step();  // the 37th step
  EXPECT_DOUBLE_EQ(global.grav, -1);
  objPlayer* again = first<objPlayer>();
  ASSERT_NE(again, nullptr);
  EXPECT_NEAR(again->y, fy - 4, 1.01);
  EXPECT_EQ(global.invertControls, 1);
  EXPECT_DOUBLE_EQ(view_angle[0], 180);
  // The view angle is not part of the fixture room's setup, so it is put back for the tests that
  // follow.
  view_angle[0] = 0;
}

TEST_F(TobbStage, SpinFromAnOddAngleEndsOnItsTarget) {
  struct Case {
    double from;
  };
  // None of these angles is a multiple of 5 below a full turn: 2 is almost there, 183 is just past
  // the half turn and 400 is more than a whole turn. The view must still end on exactly 0, not
  // near it.
  for (double from : {2.0, 183.0, 400.0}) {
    start([](RoomDef& r) { r.place<objTobbRedG>(320, 320); });
    // An upright G acts only when gravity is flipped, so this must follow start, which sets it to
    // 1.
    global.grav = -1;
    view_angle[0] = from;
    kidAt(336, 340);
    fx::step();
    // The touch has removed the Kid, so his return marks the end of the spin. The limit of 100
    // steps keeps a spin that never ends from hanging the test.
    for (int i = 0; i < 100 && !instance_exists<objPlayer>(); ++i) fx::step();
    EXPECT_DOUBLE_EQ(global.grav, 1) << from;
    EXPECT_DOUBLE_EQ(view_angle[0], 0) << from;
    EXPECT_TRUE(instance_exists<objPlayer>()) << from;
  }
  view_angle[0] = 0;
}

TEST_F(TobbStage, HighGravityLetterLastsUntilANormalLetter) {
  start([](RoomDef& r) {
    r.place<objTobbGreenH>(320, 320);
    r.place<objTobbRedN>(600, 320);
  });
  objPlayer* kid = kidAt(336, 336);
  // Five steps on the letter but a single sound: the letter answers the change of state and not
  // the overlap.
  fx::step(5);
  EXPECT_EQ(kid->highGrav, 1);
  EXPECT_EQ(started(sndTransform), 1);
  kid->frozen = 0;
  fx::step();
  // kidAt set his gravity to 0, so 0.7 shows that it was written again while highGrav was on.
  EXPECT_NEAR(kid->gravity, 0.7, 1e-9);
  kid->x = 616;
  kid->frozen = 1;
  fx::step();
  EXPECT_EQ(kid->highGrav, 0);
  EXPECT_EQ(started(sndGainStar), 1);
}

TEST_F(TobbStage, MovableLetterIsPushedTwoPixelsAndFallsUnsupported) {
  start([](RoomDef& r) {
    r.place<objTobbGreenM>(320, 448);
    for (double x = 0; x < 800; x += 32) r.place<objTobbBlue>(x, 480);
    r.place<objTobbRedM>(640, 96);
  });
  auto* m = first<objTobbGreenM>();
  objPlayer* kid = instance_create<objPlayer>(320 - 6, 470);
  // Stand the Kid against the block's left side and hold right.
  while (!place_meeting(*m, m->x - 1, m->y, objPlayer::kIndex)) kid->x += 1;
  keyboard_key_press(static_cast<int>(global.rightButton[0]));
  double x0 = m->x;
  fx::step();
  EXPECT_DOUBLE_EQ(m->x - x0, 2);
  keyboard_key_release(static_cast<int>(global.rightButton[0]));
  auto* falling = first<objTobbRedM>();
  double v0 = falling->v;
  for (int i = 0; i < 10; ++i) fx::step();
  // Ten steps add 2.0, so the fall gains 0.2 a step. Comparing with v0 makes the result
  // independent of the steps already run above.
  EXPECT_NEAR(falling->v - v0, 2.0, 1e-9);
  for (int i = 0; i < 40 && falling->y < 440; ++i) fx::step();
  // Without a limit, the 50 steps since v0 would add 10 to the speed, so staying at or below 9
  // shows the cap. The loop stops at y 440, just above 448, where the block would come to rest on
  // the floor row.
  EXPECT_LE(falling->v, 9);
}

TEST_F(TobbStage, MovableLetterFollowsALongPushAlongTheFloor) {
  start([](RoomDef& r) {
    r.place<objTobbBlueM>(320, 544);
    for (double x = 0; x < 800; x += 32) r.place<objTobbBlue>(x, 576);
  });
  auto* m = first<objTobbBlueM>();
  objPlayer* kid = instance_create<objPlayer>(300, 567);
  keyboard_key_press(static_cast<int>(global.rightButton[0]));
  fx::step(80);
  keyboard_key_release(static_cast<int>(global.rightButton[0]));
  ASSERT_TRUE(instance_exists<objPlayer>()) << "pushing is no crush";
  // At 2 pixels a step, 80 steps could carry the block 160 pixels at most, from 320 to 480.
  // Passing 400 needs over 40 steps of real pushing, which leaves room for the Kid's walk up to
  // it.
  EXPECT_GT(m->x, 400);
  EXPECT_LE(kid->x + 5, m->x);
}

TEST_F(TobbStage, RefresherLetterGivesBackAJumpAndHidesFor100Steps) {
  struct Case {
    double numJumps, djump, want;
  };
  // The results fit a gain of 1 / (numJumps - 1): a Kid with two jumps gets 1 back, one with three
  // gets 0.5 for each letter, so from 0.5 he reaches 1.
  const Case cases[] = {{2, 0, 1}, {3, 0, 0.5}, {3, 0.5, 1}};
  for (const Case& c : cases) {
    start([](RoomDef& r) { r.place<objTobbYellowR>(336, 336); });
    objPlayer* kid = kidAt(336, 346);
    kid->numJumps = c.numJumps;
    kid->djump = c.djump;
    fx::step();
    auto* r = first<objTobbYellowR>();
    EXPECT_DOUBLE_EQ(kid->djump, c.want) << c.numJumps << " " << c.djump;
    EXPECT_FALSE(r->visible);
    // With the Kid gone nothing can touch the letter when it comes back, so the count below
    // measures a single hiding time.
    kid->instance_destroy();
    int hidden = 0;  // steps after the touch
    while (!r->visible && hidden < 200) {
      fx::step();
      ++hidden;
    }
    EXPECT_EQ(hidden, 100);
  }
}

TEST_F(TobbStage, SaveLetterSavesOnceIn30StepsAndOnlyUnderNormalGravity) {
  start([](RoomDef& r) { r.place<objTobbGreenS>(320, 320); });
  auto* s = first<objTobbGreenS>();
  // He stands far from the letter, so the only save attempts are the event_user calls made here.
  kidAt(600, 500);
  s->event_user(0);
  EXPECT_EQ(s->canSave, 0);
  EXPECT_EQ(s->alarm[0], 30);
  fx::step(30);
  EXPECT_EQ(s->canSave, 1);
  global.grav = -1;
  s->event_user(0);
  // A save that went through would have set canSave to 0, as the first one did, so an unchanged 1
  // means that the attempt was refused.
  EXPECT_EQ(s->canSave, 1) << "no save with gravity flipped";
  global.grav = 1;
  global.difficulty = 2;
  // The count of 1 is the letter placed before the difficulty changed. The new one removes itself
  // on creation.
  instance_create<objTobbGreenS>(0, 0);
  EXPECT_EQ(count<objTobbGreenS>(), 1) << "gone on Very Hard";
}

// One letter in a cell at (320, 320) and the Kid put against it: whether he
// lives, which sound the touch plays and whether the letter is still there.
TEST_F(TobbStage, LettersMeetTheKidAsTheirGimmick) {
  struct Case {
    const char* what;
    int object;
    double kidX, kidY, grav, eye;
    bool alive;
    int sound, sounds;  // -1: no sound of its own to count
    bool stays, shown;
  };
  const int A = objTobbBlueA::kIndex;
  const Case cases[] = {
      // The cherry's shape, not the tile, kills: the tile's corner is safe.
      {"cherry corner", A, 321, 317, 1, 0, true, -1, 0, true, true},
      {"cherry middle", A, 336, 340, 1, 0, false, -1, 0, true, true},
      {"fake letter", objTobbRedFLeft::kIndex, 336, 340, 1, 0, true, sndBlockChange, 1, false, false},
      {"fake letter hidden by the eye", objTobbRedF::kIndex, 336, 340, 1, 1, true, sndBlockChange, 1, false, false},
      // A fake-type trap only hides, and is silent while hidden.
      {"fake trap", objTobbT2GreenF::kIndex, 336, 340, 1, 0, true, sndBlockChange, 1, true, false},
      {"gravity letter, gravity already normal", objTobbGreenG::kIndex, 336, 340, 1, 0, true, sndBlockChange, 0, true, true},
      {"gravity letter turned down, gravity already flipped", objTobbBlueGDown::kIndex, 336, 340, -1, 0, true,
       sndBlockChange, 0, true, true},
      // An invisible letter shows itself once; a high-gravity letter sounds once however long he stays.
      {"invisible letter", objTobbYellowI::kIndex, 336, 340, 1, 0, true, sndBlockChange, 1, true, true},
      {"high-gravity letter", objTobbBlueH::kIndex, 336, 340, 1, 0, true, sndTransform, 1, true, true},
      {"triggerable block", objTobbRedTriggerable::kIndex, 336, 340, 1, 0, false, -1, 0, true, true},
      {"hidden killer of the trigger grid", objTobbDoubleTriggerX::kIndex, 336, 340, 1, 0, false, -1, 0, true,
       false},
  };
  for (const Case& c : cases) {
    // The cherry has its origin in the middle, so it goes to (336, 336) to fill the same cell that
    // the others fill from their corner at (320, 320).
    start([&](RoomDef& r) { r.place_index(c.object, c.object == A ? 336 : 320, c.object == A ? 336 : 320); });
    global.grav = c.grav;
    // The room has no eye object to update this, so the value set here holds for the whole case.
    global.eyeTrigger = c.eye;
    objPlayer* kid = kidAt(c.kidX, c.kidY);
    // Three steps, not one, so that a letter which sounds at every step of overlap would be told
    // apart from one that sounds once.
    fx::step(3);
    EXPECT_EQ(instance_exists<objPlayer>(), c.alive) << c.what;
    if (c.sound >= 0) {
      EXPECT_EQ(started(c.sound), c.sounds) << c.what;
    }
    // Looked up again by object, since the touch may have destroyed the letter; the result is null
    // then, and its visibility is not checked.
    Instance* letter = instance_find(c.object, 0);
    EXPECT_EQ(letter != nullptr, c.stays) << c.what;
    if (letter) {
      EXPECT_EQ(letter->visible, c.shown) << c.what;
    }
    // The pointer may be used only in the cases he survives; in the others the letter has already
    // destroyed him.
    if (c.alive) kid->instance_destroy();
    global.eyeTrigger = 0;
  }
}

TEST_F(TobbStage, OutsideTheMazeOnlyTheRedCTurnedDownTurns) {
  start([](RoomDef& r) {
    r.place<objTobbBlueCDown>(64, 64, [](objTobbBlueCDown& c) { c.trg = 5; });
    r.place<objTobbGreenCDown>(128, 64, [](objTobbGreenCDown& c) { c.trg = 5; });
    r.place<objTobbRedCDown>(192, 64, [](objTobbRedCDown& c) { c.trg = 5; });
    r.place<objTobbYellowCDown>(256, 64);
  });
  // Both entry 0 and the letters' own entry 5 are turned on, so a letter that answered either of
  // them would turn here.
  global.trigger[0] = 1;
  global.trigger[5] = 1;
  fx::step();
  EXPECT_EQ(count<objTobbBlueCDown>(), 1);
  EXPECT_EQ(count<objTobbGreenCDown>(), 1);
  EXPECT_EQ(count<objTobbRedCDown>(), 0);
  EXPECT_EQ(count<objTobbYellowCDown>(), 1) << "the yellow one never turns";
  EXPECT_NE(instance_position(193, 65, objTobbYellowF::kIndex), nullptr) << "a fake letter in the red one's cell";
  // Trigger entries can carry over into the next room, so both are cleared again.
  global.trigger[0] = 0;
  global.trigger[5] = 0;
}

TEST_F(TobbStage, KeysOpenOneLockOfTheirColourEach) {
  EXPECT_EQ(GlobalsTobb{}.keyGreen, 0);
  EXPECT_EQ(GlobalsTobb{}.keyRed, 0);
  start([](RoomDef& r) {
    r.place<objTobbYellowK>(320, 320);
    r.place<objTobbYellowL>(400, 320);
    r.place<objTobbYellowL>(400, 352);
  });
  objPlayer* kid = kidAt(336, 336);
  fx::step();
  EXPECT_EQ(globalTobb.keyYellow, 1);
  EXPECT_EQ(count<objTobbYellowK>(), 0);
  // He now stands at y 352, where the upper lock's cell ends and the lower one's begins. One key
  // is in hand, so one lock goes and the other stays.
  kid->x = 398;
  kid->y = 352;
  fx::step();
  EXPECT_EQ(globalTobb.keyYellow, 0);
  EXPECT_EQ(count<objTobbYellowL>(), 1);
}

// ---- the switch board -----------------------------------------------------------

TEST_F(TobbStage, WatchersActInTheStepAfterTheTouchAndOnlyOnce) {
  start([](RoomDef& r) {
    r.place<objFreeTrigger>(320, 320, [](objFreeTrigger& t) { t.trg = 1; });
    r.place<objTobbGenericBlockTrigger>(64, 64, [](objTobbGenericBlockTrigger& g) {
      g.trg = 1;
      // Both watchers listen to entry 1, and objToCreate names the object that takes their place:
      // a plain yellow block for one, a P for the other.
      g.objToCreate = objTobbYellow::kIndex;
    });
    r.place<objTobbYellowTriggerable>(128, 64, [](objTobbYellowTriggerable& t) {
      t.trg = 1;
      t.objToCreate = objTobbYellowP::kIndex;
    });
    r.place<objTobbTutorialSounds>(0, 0);
  });
  kidAt(336, 336);
  fx::step();  // the touch sets the entry after the steps have run
  EXPECT_TRUE(instance_exists<objTobbGenericBlockTrigger>());
  EXPECT_EQ(started(sndBlockChange), 0);
  fx::step();
  EXPECT_FALSE(instance_exists<objTobbGenericBlockTrigger>());
  EXPECT_EQ(count<objTobbYellow>(), 1);
  EXPECT_EQ(count<objTobbYellowP>(), 1);
  EXPECT_EQ(started(sndBlockChange), 1);
  fx::step(5);
  EXPECT_EQ(started(sndBlockChange), 0) << "once a visit";
}

TEST_F(TobbStage, CuesSoundEachEntryOnceInAscendingOrder) {
  start([](RoomDef& r) { r.place<objTobbFitSounds>(0, 0); });
  // The entries are set in falling order on purpose. The sound for entry 1 must still come first,
  // which shows that the order follows the entry number and not the time of setting.
  global.trigger[3] = 1;
  global.trigger[1] = 1;
  fx::step();
  std::vector<int> order;
  for (const auto& v : audio_voices()) order.push_back(v.sound);
  // Asserted before the two elements are read, since indexing a shorter vector would be undefined.
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], sndSpikeSwitch);
  EXPECT_EQ(order[1], sndBlockChange);
}

TEST_F(TobbStage, TriggerGridGoesThroughItsThreeStates) {
  startRoom("rTobbStageFIT");
  EXPECT_EQ(count<objTobbGenericBlockTrigger>(), 94);
  // Counts over both objects, 3 of one and 4 of the other, which is where the 7 comes from. Entry
  // 1 reveals them without removing them, and entry 2 removes them.
  auto hiddenXs = [&] {
    int n = 0;
    with<objTobbDoubleTriggerX>([&](objTobbDoubleTriggerX& d) { n += d.visible ? 0 : 1; });
    with<objTobbDoubleTriggerXRight>([&](objTobbDoubleTriggerXRight& d) { n += d.visible ? 0 : 1; });
    return n;
  };
  EXPECT_EQ(hiddenXs(), 7);
  global.trigger[1] = 1;
  fx::step();
  EXPECT_EQ(count<objTobbGenericBlockTrigger>(), 0);
  EXPECT_EQ(hiddenXs(), 0);
  objTobbTriggeredTrigger* t = nullptr;
  // The room holds two of these triggers; the one at x 416 is picked by its position.
  with<objTobbTriggeredTrigger>([&](objTobbTriggeredTrigger& i) {
    if (i.x == 416) t = &i;
  });
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->visible);
  EXPECT_EQ(t->trg, 2) << "from 99 to its new entry";
  EXPECT_TRUE(first<objTobbTriggerVisibleBlueE>()->visible);
  // The placeholders' colour cycle on row y 192: green, yellow, blue from x 128.
  static const int cycle[] = {objTobbGreen::kIndex, objTobbYellow::kIndex, objTobbBlue::kIndex};
  for (int i = 0; i < 20; ++i) {
    // Probes 4 pixels inside each cell and finds the block through its parent, objBlock;
    // object_index then tells the exact colour. For i = 4 the probe is at x 260 and 4 % 3 = 1 asks
    // for yellow.
    Instance* b = instance_position(128 + 32 * i + 4, 196, objBlock::kIndex);
    ASSERT_NE(b, nullptr) << i;
    EXPECT_EQ(b->object_index, cycle[i % 3]) << i;
  }
  EXPECT_EQ(count<objSpikeDown>(), 12);
  EXPECT_EQ(count<objSpikeUp>(), 12);
  global.trigger[2] = 1;
  fx::step();
  EXPECT_EQ(count<objTobbDoubleTriggerX>() + count<objTobbDoubleTriggerXRight>(), 0);
  EXPECT_EQ(count<objTobbYellowBRight>(), 1);
  EXPECT_EQ(count<objTobbBlueFRight>(), 3) << "two on the floor row and the new one";
}

TEST_F(TobbStage, MazeArrivalWithEntryZeroSetLeavesTheMazeAsBuilt) {
  global.trigger[0] = 1;  // left set by another stage's trigger
  startRoom("rTobbStageMaze");
  // Counted before the first step, so a trap that went off because of the old entry would change
  // the number compared below.
  int before = count<objTobbBlueCDown>();
  fx::step(2);
  EXPECT_EQ(global.trigger[0], 0);
  EXPECT_EQ(count<objTobbBlueCDown>(), before);
  EXPECT_EQ(count<objTobbT3BlueA>(), 1);
}

TEST_F(TobbStage, InTheMazeTheEyeHidesTheTriggersAlreadyTouched) {
  startRoom("rTobbStageMaze");
  fx::step();
  objTobbBlueT *touched = nullptr, *waiting = nullptr;
  // Tells the room's two blue T apart by their entry: the one listening to 2 will count as
  // touched, the other waits with entry 3.
  with<objTobbBlueT>([&](objTobbBlueT& t) { (req(t.trg, 2) ? touched : waiting) = &t; });
  ASSERT_TRUE(touched && waiting);
  // Stands in for the touch, so the Kid need not cross the maze to the trigger.
  global.trigger[2] = 1;
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  kid->x = 48;
  fx::step(2);
  EXPECT_FALSE(touched->visible);
  EXPECT_TRUE(waiting->visible);
  EXPECT_EQ(waiting->sprite_index, sprTriggerMask);
  EXPECT_EQ(waiting->number, 3);
  kid->x = 120;
  fx::step(2);
  EXPECT_TRUE(touched->visible);
  EXPECT_EQ(touched->sprite_index, sprTobbBT);
}

TEST_F(TobbStage, MazeTrapsPutTheirLetterAtTheirOwnOrigin) {
  startRoom("rTobbStageMaze");
  global.trigger[3] = 1;
  fx::step();
  // The fake-type trap in the grid's left column becomes a solid slide letter in its cell.
  EXPECT_NE(instance_position(161, 161, objTobbBlueCDown::kIndex), nullptr);
  EXPECT_NE(instance_position(161, 129, objTobbYellowCDown::kIndex), nullptr);
  // Set after the arrival step, unlike the stale entry of the test before last, so it is not
  // cleared on entering and the traps do go off.
  global.trigger[0] = 1;
  fx::step();
  // The cherry trap's fake letter stands with its corner on the cherry's centre.
  bool found = false;
  // The cherry's centre (304, 240) is the middle of the cell at (288, 224). The F has its origin
  // at the corner, so it stands half a cell right and down of the grid.
  with<objTobbYellowF>([&](objTobbYellowF& f) { found |= f.x == 304 && f.y == 240; });
  EXPECT_TRUE(found);
}

TEST_F(TobbStage, ClearRoomFrameFliesAtTheKidAndKills) {
  startRoom("rTobbStageClear");
  // Leftover keys are faked and the room entered a second time, to show that entering it empties
  // them.
  globalTobb.keyYellow = 3;
  startRoom("rTobbStageClear");
  EXPECT_EQ(globalTobb.keyYellow, 0);
  EXPECT_EQ(count<objTobbBlueMoving>() + count<objTobbGreenMoving>() + count<objTobbRedMoving>() +
                count<objTobbYellowMoving>(),
            85);
  objPlayer* kid = first<objPlayer>();
  if (!kid) kid = instance_create<objPlayer>(401, 567);
  kid->x = 240;
  kid->y = 176;
  kid->gravity = 0;
  kid->frozen = 1;
  fx::step();  // touches the T
  fx::step();  // the frame sets off at where he is now
  int flying = 0;
  bool exact = true;
  double px = 0, py = 0;
  // Each block's speed is its distance to the aimed point divided by 100, so near and far blocks
  // arrive together after 100 steps. The last block's aim is kept for the Kid's position below.
  with<objTobbYellowMoving>([&](objTobbYellowMoving& m) {
    flying += truth(m.triggered) ? 1 : 0;
    px = m.px;
    py = m.py;
    exact &= !m.solid && std::fabs(m.speed - point_distance(m.xstart, m.ystart, m.px, m.py) / 100) < 1e-6;
  });
  EXPECT_EQ(flying, 21);
  EXPECT_TRUE(exact);
  EXPECT_EQ(started(sndSpikeSwitch), 1);
  // The flight takes 100 steps and the other ten are slack. His existence is checked before each
  // pass, so the pointer is not used once the blocks have killed him.
  for (int i = 0; i < 110 && instance_exists<objPlayer>(); ++i) {
    kid->x = px;  // he waits where the blocks aim
    kid->y = py;
    kid->vspeed = 0;
    fx::step();
  }
  EXPECT_FALSE(instance_exists<objPlayer>()) << "the blocks meet where he stood";
  EXPECT_EQ(started(sndSpikeSwitch), 0);
}

TEST_F(TobbStage, FlyingBlockWaitsWhileNoKidExists) {
  start([](RoomDef& r) { r.place<objTobbRedMoving>(320, 320, [](objTobbRedMoving& m) { m.trg = 1; }); });
  global.trigger[1] = 1;
  fx::step(3);
  auto* m = first<objTobbRedMoving>();
  EXPECT_EQ(m->triggered, 0);
  EXPECT_TRUE(m->solid);
  // Without gravity he stays level with the block, exactly 200 pixels away, and 200 / 100 gives
  // the speed of 2 expected below.
  instance_create<objPlayer>(520, 320)->gravity = 0;
  fx::step();
  EXPECT_EQ(m->triggered, 1);
  EXPECT_NEAR(m->speed, 2, 1e-9);
}

}  // namespace
