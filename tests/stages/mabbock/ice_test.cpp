// The ice caverns' puzzles in tiny rooms: waters that move once by a
// fixed distance, buttons and keys that set the board, cages that break open.
#include <gtest/gtest.h>

#include "assets/ids/mabbock.h"
#include "player/objPlayer.h"
#include "stages/mabbock/ice.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Sets entries of global.trigger and checks what the waters, buttons, keys and cages do with them.
// An instance's trg names its entry: buttons and keys write it, waters and cages wait for it.
// Entries and sounds are global, so a test that looks for a second effect clears them by hand
// first. A separate suite at the end checks the parent of each listed kind, since queries for a
// parent also find its children.
class MabbockIce : public hz::Test {};

TEST_F(MabbockIce, WatersMoveOnTimeLessOneStepsAndOnlyOnce) {
  struct Case {
    double startY, time, spd, dir, endY;
  };
  // The rooms' own settings, and a one-step water that never moves.
  const Case cases[] = {{544, 96, 4, 90, 164}, {160, 192, 2, 270, 542}, {544, 128, 2, 90, 290},
                        {-64, 76, 8, 270, 536}, {544, 176, 2, 90, 194}, {300, 1, 4, 90, 300}};
  for (const Case& c : cases) {
    hz::start([&](RoomDef& d) {
      // Written against the type the surface and the body share, so both get identical settings
      // and have to stay 32 pixels apart.
      auto settings = [c](MabbockTriggerWaterMove& w) {
        w.trg = 4;
        w.time = c.time;
        w.spd = c.spd;
        w.dir = c.dir;
      };
      d.place<objMabbockTriggerWaterTop>(64, c.startY, settings);
      d.place<objMabbockTriggerWater>(0, c.startY + 32, [settings](objMabbockTriggerWater& w) { settings(w); });
    });
    fx::step(5);
    auto* top = first<objMabbockTriggerWaterTop>();
    EXPECT_EQ(top->y, c.startY) << "still until its entry is set";
    global.trigger[4] = 1;
    // Longer than the slowest case, which moves for 191 steps, so the water has come to rest
    // before the entry is cleared.
    fx::step(400);
    global.trigger[4] = 0;
    fx::step(2);
    global.trigger[4] = 1;  // set again: no second move
    fx::step(300);
    EXPECT_DOUBLE_EQ(top->y, c.endY) << "time " << c.time;
    EXPECT_DOUBLE_EQ(first<objMabbockTriggerWater>()->y, c.endY + 32) << "the body moves with the surface";
    EXPECT_EQ(top->speed, 0);
  }
}

TEST_F(MabbockIce, ButtonsAndKeysClearTheirEntriesAtRoomStart) {
  hz::start([](RoomDef& d) {
    d.place<objMabbockWaterLevelTrigger>(100, 100, [](objMabbockWaterLevelTrigger& b) { b.trg = 2; });
    d.place<objMabbockKey>(300, 100, [](objMabbockKey& k) { k.trg = 5; });
    // Sets both entries while the room is being made. The clearing at room start has to come after
    // this, and no step is run before the check.
    d.creation_code = [] {
      global.trigger[2] = 1;
      global.trigger[5] = 1;
    };
  });
  EXPECT_EQ(global.trigger[2], 0);
  EXPECT_EQ(global.trigger[5], 0);
}

TEST_F(MabbockIce, ButtonPressesOnceAndSoundsOnce) {
  hz::start([](RoomDef& d) {
    d.place<objMabbockWaterLevelTrigger>(100, 100, [](objMabbockWaterLevelTrigger& b) { b.trg = 1; });
  });
  auto* button = first<objMabbockWaterLevelTrigger>();
  auto* kid = hz::make<objPlayer>(120, 140);
  fx::step();
  EXPECT_EQ(button->image_index, 1);
  EXPECT_EQ(global.trigger[1], 1);
  EXPECT_TRUE(audio_is_playing(sndMabbockButtonPress));
  // Removes both traces of the first press while the Kid stays on the button, so a second press
  // would show up in the sound or in the entry.
  audio_stop_sound(sndMabbockButtonPress);
  global.trigger[1] = 0;
  fx::step();
  EXPECT_FALSE(audio_is_playing(sndMabbockButtonPress)) << "a pressed button plays nothing";
  EXPECT_EQ(global.trigger[1], 0) << "and sets nothing";
  (void)kid;
}

TEST_F(MabbockIce, KeysSetTheirEntryAndGoSilentOnesQuietly) {
  for (double sound : {1.0, 0.0}) {
    // A cage sound left over from the first round would make the silent key look as if it had
    // played it.
    audio_stop_all();
    hz::start([sound](RoomDef& d) {
      d.place<objMabbockKey>(300, 300, [sound](objMabbockKey& k) {
        k.trg = 10;
        k.playsound = sound;
      });
    });
    // The key destroys itself when taken, so it is followed by id from here on.
    double key = first<objMabbockKey>()->id;
    hz::make<objPlayer>(310, 320);
    fx::step();
    EXPECT_FALSE(fx::alive(key));
    EXPECT_EQ(global.trigger[10], 1);
    EXPECT_EQ(audio_is_playing(sndMabbockCageOpen), sound == 1.0);
  }
}

TEST_F(MabbockIce, CageGoesOnItsLastOpenFrameAndItsVinesWithIt) {
  hz::start([](RoomDef& d) {
    d.place<objMabbockCage>(320, 320, [](objMabbockCage& c) { c.trg = 3; });
    d.place<objMabbockCage>(352, 320, [](objMabbockCage& c) { c.trg = 3; });
    // Listens to another entry and serves as the control: it must remain when both cages of entry
    // 3 have gone.
    d.place<objMabbockCage>(320, 160, [](objMabbockCage& c) { c.trg = 4; });
    d.place<objMabbockCageVineL>(320, 320);
    d.place<objMabbockCageVineR>(352, 320);
    d.place<objMabbockCageVineL>(600, 100);  // on no cage: gone at once
  });
  fx::step();
  // Two left vines were placed; the one on no cage is gone after a single step, while the one on a
  // cage stays.
  EXPECT_EQ(instance_number<objMabbockCageVineL>(), 1);
  fx::step(2);
  global.trigger[3] = 1;
  fx::step(14);  // opened in the first of these, on its last open frame after the 14th
  EXPECT_EQ(instance_number<objMabbockCage>(), 3) << "still shut 13 steps after opening";
  EXPECT_EQ(first<objMabbockCage>()->image_index, 7);
  EXPECT_EQ(first<objMabbockCage>()->sprite_index, sprMabbockCageOpen);
  fx::step();
  EXPECT_EQ(instance_number<objMabbockCage>(), 1) << "both cages of entry 3 go 14 steps after they opened";
  // The vines go one step after their cages, once they find nothing left beneath them.
  fx::step();
  EXPECT_EQ(instance_number<objMabbockCageVineL>() + instance_number<objMabbockCageVineR>(), 0);
}

}  // namespace

namespace {
// Each kind's parent as the stage has it; a kind sharing another's code must
// still not become that kind's child (a query for the one would find the other).
TEST(MabbockKinds, EachKindHasItsOwnParent) {
  struct Row {
    const char* kind;
    const char* parent;  // "" none
  } rows[] = {{"objMabbockWaterLevelTrigger", ""},         {"objMabbockTriggerWaterTop", "objWater3"},
              {"objMabbockTriggerWater", "objWater3"},      {"objMabbockKey", "objFreeTrigger"},
              {"objMabbockCage", "objBlock"},               {"objMabbockCageVineR", "objWalljumpR"},
              {"objMabbockCageVineL", "objWalljumpL"},      {"objMabbockSecretBlock", "objBlock"},
              {"objMabbockIceSpikeLeft", "objPlayerKiller"}, {"objMabbockOutsideDoor", "objRoomChanger"},
              {"objMabbockBoat", "objBetterBlock"},         {"objMabbockCannon", ""},
              {"objMabbockScrollBoundary", "objPlayerKiller"}, {"objMabbockBrollowWarning", ""},
              {"objMabbockKatonbyonBomb", "objPlayerKiller"}, {"objMabbockMrIShot", "objPlayerKiller"},
              {"objMabbockSunfishJones", ""},               {"objMabbockJonesShotSmallUp", "objPlayerKiller"},
              {"objMabbockBossWall", "objBlock"},           {"objMabbockJonesMissile", "objPlayerKiller"},
              {"objMabbockJonesDeath", ""},                 {"objMabbockExplosion", ""},
              {"objMabbockBigExplosion", ""},               {"objMabbockEndWords", ""}};
  for (const Row& r : rows) {
    int k = object_get_index(r.kind);
    // An unknown kind has no index to ask a parent for, so a misspelt or missing name ends the
    // test here and is named in the message.
    ASSERT_GE(k, 0) << r.kind;
    EXPECT_EQ(object_get_parent(k), *r.parent ? object_get_index(r.parent) : -1) << r.kind;
  }
}
}  // namespace
