// The gravity-floor stage across rooms: controller and manager, grid edges,
// collectables, warps and save points, in tiny named rooms.
#include <gtest/gtest.h>

#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/pulko/grid.h"
#include "stages/pulko/items.h"
#include "stages/pulko/stage.h"
#include "tests/gimmicks/hazards_fixture.h"
#include "stages/pulko/globals_pulko.h"

using namespace engine;

namespace {

// Follows the stage's state as the Kid goes from room to room. Most tests build small rooms whose
// names carry their place in the grid, because the edge changers work out their neighbours from
// the name; the dressing test starts the real rooms. Collected items and found warps sit in
// global.pulkoProgress and a save copies them to pulkoSaveProgress, so comparing the two tells
// taking from saving. Each test starts from a fresh Globals, and the Kid is mostly frozen or held
// so that only the object under test acts on him.
class PulkoStage : public hz::Test {};

// Steps with the Kid held in place (his own gravity would carry him off the fixture).
void holdSteps(objPlayer* k, int n, double key = -1) {
  // The position is taken once and put back before each step, not after the last one, so whatever
  // that step does to him, a warp included, can still be read afterwards.
  double x = k->x, y = k->y;
  for (int i = 0; i < n; ++i) {
    k->x = x;
    k->y = y;
    k->vspeed = 0;
    // The key goes down for the first step only, so a long hold still counts as one press. The
    // default of -1 presses nothing.
    if (key >= 0 && i == 0) keyboard_key_press(key);
    fx::step();
    if (key >= 0 && i == 0) keyboard_key_release(key);
  }
}

int gridRoom(const std::string& name, const std::function<void(RoomDef&)>& more = {}) {
  // The room places only the manager; the controller that the first test counts has to come into
  // being through it.
  return fx::room(name, [more](RoomDef& d) {
    d.place<objPulkoRoomManager>(0, 0);
    if (more) more(d);
  });
}

TEST_F(PulkoStage, OneControllerLivesWhileTheKidIsInTheStage) {
  global = Globals{};
  int a = gridRoom("rPulko9050");
  int b = gridRoom("rPulko9051");
  int out = fx::room("rOutside", [](RoomDef&) {});
  ASSERT_TRUE(fx::start(a));
  fx::step();
  EXPECT_EQ(instance_number<objPulkoGlobal>(), 1);
  double psys = globalPulko.pulkoPsys;
  EXPECT_TRUE(part_system_exists(psys));
  // Goes on to a new room, back to the first and on again, so both entering and re-entering must
  // neither lose the controller nor add a second one.
  for (int r : {b, a, b}) {
    room_goto(r);
    fx::step(2);
    EXPECT_EQ(instance_number<objPulkoGlobal>(), 1);
    EXPECT_EQ(instance_number<objPulkoRoomManager>(), 1);
  }
  // The same handle after three room changes means the particle system was kept and not made anew.
  EXPECT_EQ(globalPulko.pulkoPsys, psys);
  room_goto(out);
  fx::step(2);
  EXPECT_EQ(instance_number<objPulkoGlobal>(), 0);
  EXPECT_EQ(instance_number<objPulkoRoomManager>(), 0);
  // The controller must take its particle system with it when it goes, or the system would live on
  // outside the stage.
  EXPECT_FALSE(part_system_exists(psys));
}

TEST_F(PulkoStage, EdgeChangersNameTheirNeighbourFromTheRoomName) {
  struct Case {
    double x, y;
    const char* target;  // nullptr: no such room
  };
  // The first two digits of the name are the column and the last two the row. From rPulko9051,
  // left is 8951, right is 9151 and up is 9050; down would be 9052.
  const Case cases[] = {
      {-32, 300, "rPulko8951"}, {800, 300, "rPulko9151"}, {300, -32, "rPulko9050"},
      {300, 608, nullptr},  // row 52 is not built
  };
  global = Globals{};
  fx::room("rPulko8951", [](RoomDef&) {});
  fx::room("rPulko9151", [](RoomDef&) {});
  fx::room("rPulko9050", [](RoomDef&) {});
  int here = fx::room("rPulko9051", [&](RoomDef& d) {
    for (const auto& c : cases) d.place<objPulkoOutsideRoomChanger>(c.x, c.y);
  });
  ASSERT_TRUE(fx::start(here));
  size_t n = 0;
  with<objPulkoOutsideRoomChanger>([&](objPulkoOutsideRoomChanger& c) {
    // Relies on the changers being visited in the order they were placed, which is the order of
    // cases.
    const Case& want = cases[n++];
    SCOPED_TRACE(::testing::Message() << "changer at " << want.x << ", " << want.y);
    if (want.target)
      EXPECT_EQ(room_get_name(static_cast<int>(c.roomTo)), want.target);
    else
      EXPECT_EQ(c.roomTo, -1);
  });
  // Without this count the test would pass even if no changer had been visited.
  EXPECT_EQ(n, 4u);
}

TEST_F(PulkoStage, LeavingThroughAnEdgeWrapsTheKidIntoTheNeighbour) {
  global = Globals{};
  int left = fx::room("rPulko8954", [](RoomDef&) {});
  int here = fx::room("rPulko9054", [](RoomDef& d) {
    d.place<objPulkoOutsideRoomChanger>(-32, 0).yscale = 19;
  });
  ASSERT_TRUE(fx::start(here));
  // Two pixels past the left edge, and so already in the changer's reach.
  auto* k = hz::make<objPlayer>(-2, 300);
  k->frozen = 1;  // keep his own step from steering
  fx::step(2);
  EXPECT_EQ(room, left);
  ASSERT_EQ(instance_number<objPlayer>(), 1);
  // The wrap adds the room's width of 800 to his x: -2 becomes 798. The same pointer still serves
  // because the Kid is carried over, not made again.
  EXPECT_NEAR(k->x, 798, 1e-9);
  EXPECT_NEAR(k->y, 300, 3);
}

TEST_F(PulkoStage, AnEdgeWithNoNeighbourKillsAndStandingOnTheLineDoesNothing) {
  global = Globals{};
  // The room above would be rPulko9353, which this test does not make, so the changer has nowhere
  // to lead.
  int here = fx::room("rPulko9354", [](RoomDef& d) { d.place<objPulkoOutsideRoomChanger>(0, -32).xscale = 25; });
  ASSERT_TRUE(fx::start(here));
  auto* k = hz::make<objPlayer>(400, 0);  // on the line: still inside
  k->frozen = 1;
  fx::step();
  EXPECT_EQ(room, here);
  EXPECT_EQ(instance_number<objPlayer>(), 1);
  // Four pixels above the line he is out of the room, and with no neighbour there he dies where he
  // would otherwise have wrapped.
  k->y = -4;
  fx::step();
  EXPECT_EQ(room, here);
  EXPECT_EQ(instance_number<objPlayer>(), 0);
}

// Each part of the stage in its own tileset and music. The first area of the grid
// keeps whatever plays unless it is the title menu's tune; floor 12 and the end
// room lay no tiles under their blocks.
TEST_F(PulkoStage, EveryRoomIsDressedInItsAreasTilesetAndMusic) {
  struct Case {
    const char* room;
    const char* tileset;
    const char* before;  // the music playing as the room is entered
    const char* after;   // the music playing once it is dressed
  };
  const Case cases[] = {
      {"rPulkoF01", "bPulkoFg02", "musMirvoMenu", "musPulko1"},
      {"rPulkoF02", "bPulkoFg01", "musPulko1", "musPulko1"},
      {"rPulkoF07", "bPulkoFg07", "musPulko1", "musPulko1"},
      {"rPulkoF12", "bPulkoFg12", "musPulko1", "musPulko1"},
      {"rPulko5050", "bPulkoFg13", "musMirvoMenu", "musPulko1"},
      {"rPulko4954", "bPulkoFg13", "musPulko3", "musPulko3"},
      {"rPulko4754", "bPulkoFg14", "musPulko1", "musPulko2"},
      {"rPulko4455", "bPulkoFg15", "musPulko1", "musPulko2"},
      {"rPulko4552", "bPulkoFg16", "musPulko1", "musPulko2"},
      {"rPulko4656", "bPulkoFg17", "musPulko1", "musPulko4"},
      {"rPulko4957", "bPulkoFg18", "musPulko1", "musPulko3"},
      {"rPulko4757", "bPulkoFg19", "musPulko1", "musPulko3"},
      {"rPulko5061", "bPulkoFg20", "musPulko1", "musPulko3"},
      {"rPulko5158", "bPulkoFg21", "musPulko1", "musPulko4"},
      {"rPulko5354", "bPulkoFg22", "musPulko1", "musPulko4"},
      {"rPulkoEnd", "bPulkoFg02", "musPulko4", "musPulko4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    global = Globals{};
    // Set before the start, since the dressing decides by what is playing whether to change it:
    // rPulko4954 keeps musPulko3, while rPulko5050 replaces the menu's tune.
    global.currentMusicID = asset_get_index(c.before);
    ASSERT_TRUE(fx::start(room_get_index(c.room)));
    EXPECT_EQ(globalPulko.pulkoBgIndex, asset_get_index(c.tileset));
    EXPECT_EQ(global.currentMusicID, asset_get_index(c.after));
    const bool bare = std::string(c.room) == "rPulkoF12" || std::string(c.room) == "rPulkoEnd";
    // A block clear of the tower floors' frame, whose tiles would also cover it.
    objBlock* b = nullptr;
    with<objBlock>([&](objBlock& k) {
      // The visit cannot be broken off, so the test on b keeps the first block that fits.
      if (!b && k.x >= 96 && k.x < 704 && k.y >= 96 && k.y < 512) b = &k;
    });
    ASSERT_NE(b, nullptr);
    // The tiles under it: the room's own, and one more where the dressing lays them.
    int under = 0;
    for (double t : tile_get_ids_at_depth(1000)) under += tile_get_x(t) == b->x && tile_get_y(t) == b->y;
    int own = 0;
    // The room's own tiles on this spot are counted from its definition, so that only the one
    // added by the dressing makes the difference. With none of its own, an ordinary room must show
    // 1 and a bare one 0.
    for (const TileDef& t : room_def(room)->tiles) own += t.depth == 1000 && t.x == b->x && t.y == b->y;
    EXPECT_EQ(under, own + (bare ? 0 : 1));
  }
}

TEST_F(PulkoStage, ItemsTakenReturnUnlessSavedWithPosition) {
  global = Globals{};
  auto setup = [](RoomDef& d) {
    // The number is the item's slot in pulkoProgress, which is why slot 2 is checked below.
    d.place<objPulkoItem>(320, 320, [](objPulkoItem& i) { i.i = 2; });
  };
  int r = fx::room("rPulkoItems", setup);
  ASSERT_TRUE(fx::start(r));
  hz::make<objPlayer>(336, 336)->frozen = 1;
  fx::step();
  EXPECT_EQ(global.pulkoProgress[2], 1);
  EXPECT_EQ(instance_number<objPulkoItem>(), 0);
  EXPECT_EQ(global.pulkoSaveProgress[2], 0);  // nothing is saved by taking it
  // A restart brings the saved copy back, and with it the item.
  global.pulkoProgress = global.pulkoSaveProgress;
  room_restart();
  fx::step();
  EXPECT_EQ(instance_number<objPulkoItem>(), 1);
  global.pulkoProgress[2] = 1;
  room_restart();
  fx::step();
  EXPECT_EQ(instance_number<objPulkoItem>(), 0);
}

TEST_F(PulkoStage, AWarpBackIsSwitchedOnByItsFirstTouchAndCoolsDown) {
  global = Globals{};
  int hub = fx::room("rPulkoWarpHub", [](RoomDef& d) {
    for (double i : {9.0, 10.0, 11.0})
      d.place<objPulkoWarpForward>(64 * i, 320, [i](objPulkoWarpForward& w) { w.i = i; });
  });
  int far = fx::room("rPulkoWarpFar", [hub](RoomDef& d) {
    d.place<objPulkoWarpBack>(320, 320, [hub](objPulkoWarpBack& w) {
      w.i = 10;
      w.roomTo = hub;
      w.warpX = 100;
      w.warpY = 200;
    });
    d.place<objPulkoWarpArrowIndicator>(352, 320);
  });
  ASSERT_TRUE(fx::start(hub));
  fx::step();
  // With slots 9 to 11 still at 0, all three forward warps have removed themselves.
  EXPECT_EQ(instance_number<objPulkoWarpForward>(), 0);  // none switched on yet
  room_goto(far);
  fx::step();
  auto* w = first<objPulkoWarpBack>();
  EXPECT_EQ(w->image_alpha, 0.5);
  // Flipped before the touch, so that the gravity of 1 on arrival must come from the warp.
  global.grav = -1;
  auto* k = hz::make<objPlayer>(336, 336);
  k->frozen = 1;
  holdSteps(k, 1);
  EXPECT_EQ(global.pulkoProgress[10], 1);
  EXPECT_EQ(room, far);  // the first touch only switches it on
  EXPECT_EQ(instance_number<objPulkoWarpArrowIndicator>(), 0);
  // With the touch itself this makes 49 steps on the warp, and it still must not carry him.
  holdSteps(k, 48);
  EXPECT_EQ(room, far);
  // Leaves up to three steps for the end of the wait and stops at the room change, so the arrival
  // point is read before another step can move him.
  for (int i = 0; i < 3 && room == far; ++i) holdSteps(k, 1);
  EXPECT_EQ(room, hub);
  EXPECT_EQ(global.grav, 1);  // arrives with the warp's gravity
  EXPECT_EQ(k->x, 100);
  EXPECT_EQ(k->y, 200);
  // Of the three forward warps only number 10 stays, the one whose slot the touch has set.
  ASSERT_EQ(instance_number<objPulkoWarpForward>(), 1);
  EXPECT_EQ(first<objPulkoWarpForward>()->i, 10);
  // Found, it takes a falling Kid at once and, like a forward warp, stops his fall.
  room_goto(far);
  fx::step();
  k->x = 336;
  k->y = 336;
  k->vspeed = 2;
  // A plain step, because holdSteps would set vspeed to 0 and hide whether the warp slowed his
  // fall.
  fx::step();
  EXPECT_EQ(room, hub);
  EXPECT_LT(k->vspeed, 2);
}

// Puts the Kid on a save point of either kind and leaves one item taken but not saved, so that a
// save can be told by its slot in pulkoSaveProgress.
class PulkoSave : public hz::Test {
 protected:
  objPlayer* kid = nullptr;
  void begin(double difficulty, double grav, bool flipSave = false) {
    global = Globals{};
    global.difficulty = difficulty;
    int r = fx::room("rPulkoSaveTest", [flipSave](RoomDef& d) {
      if (flipSave)
        d.place<objPulkoSaveFlip>(320, 288);
      else
        d.place<objPulkoSave>(320, 288);
    });
    ASSERT_TRUE(fx::start(r));
    // Set after the room has started and before the Kid is made, so he meets the save point in the
    // gravity of the case from his first step.
    global.grav = grav;
    kid = hz::make<objPlayer>(336, 304);
    kid->frozen = 1;
    holdSteps(kid, 1);
    // Marked last, after the settling step, so the slot reaches the saved copy only if a save
    // happens later in the test.
    global.pulkoProgress[4] = 1;
  }
};

TEST_F(PulkoSave, SavesOnAShootPressWithMatchingGravityOnMediumAndHardOnly) {
  struct Case {
    const char* name;
    double difficulty, grav;
    bool flipSave;
    bool saves;
  };
  const Case cases[] = {
      {"medium", 0, 1, false, true},
      {"hard", 1, 1, false, true},
      {"very hard: no save point", 2, 1, false, false},
      {"flipped Kid, normal save", 0, -1, false, false},
      {"flipped Kid, flip save", 0, -1, true, true},
      {"normal Kid, flip save", 0, 1, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    begin(c.difficulty, c.grav, c.flipSave);
    // The flip save counts here as well, so it has to be a kind of objPulkoSave: the rooms with
    // flipSave place no other.
    EXPECT_EQ(instance_number<objPulkoSave>(), c.difficulty > 1 ? 0 : 1);
    holdSteps(kid, 1, global.shootButton[0]);
    EXPECT_EQ(global.pulkoSaveProgress[4], c.saves ? 1 : 0);
    EXPECT_EQ(instance_number<objPulkoSaveCircle>(), c.saves ? 1 : 0);
  }
}

TEST_F(PulkoSave, ABulletDoesNotSaveAndTwoPressesWithinThirtyStepsSaveOnce) {
  begin(0, 1);
  kid->x = 100;  // away from the save point
  // The bullet lies on the save point while the Kid stands far off, so a save now could only be
  // the bullet's doing.
  instance_create<objBullet>(330, 300);
  holdSteps(kid, 2);
  EXPECT_EQ(global.pulkoSaveProgress[4], 0);
  kid->x = 336;
  holdSteps(kid, 1, global.shootButton[0]);
  EXPECT_EQ(global.pulkoSaveProgress[4], 1);
  // Slot 4 is already saved and could not show a second save, so a new slot is marked for it.
  global.pulkoProgress[5] = 1;
  holdSteps(kid, 20);
  // The 21st step after the first save, still within the wait of thirty.
  holdSteps(kid, 1, global.shootButton[0]);
  EXPECT_EQ(global.pulkoSaveProgress[5], 0);
  holdSteps(kid, 10);
  // The 32nd step after the first save but only the 11th after the refused press, so a press
  // during the wait must not start the wait again.
  holdSteps(kid, 1, global.shootButton[0]);
  EXPECT_EQ(global.pulkoSaveProgress[5], 1);
}

}  // namespace
