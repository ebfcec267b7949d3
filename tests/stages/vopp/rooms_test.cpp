// The drawing stage's seventeen rooms as entered: their chain of warps, the
// things they place and count, their music and stocks, and the rooms' own
// settings (the boss's bar, the secret's place, the second secret room's
// music on a second visit); then the rules that differ in the star stage that
// borrows the stage's tools, on a fixture named like that room.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "assets/ids/vopp.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "frame/scripts.h"
#include "game_fixture.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_hpbar.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stages/vopp/apples.h"
#include "stages/vopp/blocks.h"
#include "stages/vopp/boss.h"
#include "stages/vopp/controls.h"
#include "stages/vopp/pickups.h"
#include "stages/vopp/renderers.h"
#include "stages/vopp/saves.h"
#include "stages/vopp/spawners.h"
#include "stages/vopp/warps.h"

using namespace engine;

namespace {

class VoppRooms : public gamefx::GameTest {
 protected:
  VoppRooms() : gamefx::GameTest("vopp_rooms") {}
  void enter(const std::string& name) {
    int r = room_get_index(name);
    ASSERT_GE(r, 0) << name;
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(r));
  }
};

TEST_F(VoppRooms, TheWarpsChainTheRoomsInPlayOrder) {
  const char* chain[] = {"rVoppStage1",     "rVoppStage2", "rVoppStage3Real",       "rVoppStage3",
                         "rVoppStage4Real", "rVoppStage4ReallyReal", "rVoppStage6",   "rVoppStage5",
                         "rVoppStage7",     "rVoppStage4Tutorial",   "rVoppStage4",   "rVoppStage8",
                         "rVoppBoss",       "rVoppEnd"};
  for (size_t i = 0; i + 1 < std::size(chain); ++i) {
    enter(chain[i]);
    bool found = false;
    with<objVopp_Warp>([&](objVopp_Warp& w) { found = found || w.roomTo == room_get_index(chain[i + 1]); });
    EXPECT_TRUE(found) << chain[i] << " leads on to " << chain[i + 1];
  }
  // The secret branch: out of the top of the last stage room and back to it.
  const char* secret[] = {"rVoppStage8", "rVoppSecret1", "rVoppSecret2", "rVoppSecret3", "rVoppStage8"};
  for (size_t i = 0; i + 1 < std::size(secret); ++i) {
    enter(secret[i]);
    bool found = false;
    with<objVopp_Warp>([&](objVopp_Warp& w) { found = found || w.roomTo == room_get_index(secret[i + 1]); });
    EXPECT_TRUE(found) << secret[i] << " leads on to " << secret[i + 1];
  }
  // The room table holds the chain in play order, the secret rooms between the boss and the end.
  const char* indexOrder[] = {"rVoppStage1",     "rVoppStage2",           "rVoppStage3Real", "rVoppStage3",
                              "rVoppStage4Real", "rVoppStage4ReallyReal", "rVoppStage6",     "rVoppStage5",
                              "rVoppStage7",     "rVoppStage4Tutorial",   "rVoppStage4",     "rVoppStage8",
                              "rVoppBoss",       "rVoppSecret1",          "rVoppSecret2",    "rVoppSecret3",
                              "rVoppEnd"};
  for (size_t i = 0; i + 1 < std::size(indexOrder); ++i)
    EXPECT_EQ(room_get_index(indexOrder[i]) + 1, room_get_index(indexOrder[i + 1])) << indexOrder[i];
}

TEST_F(VoppRooms, EachRoomPlacesItsCountsWithItsMusicAndStocks) {
  struct Case {
    const char* room;
    int blocks, upSpikes, eraserPickUps, inkPickUps, saves;
    int music;
    double ink;
    bool controls, renderers;
  };
  const Case cases[] = {
      {"rVoppStage1", 75, 0, 0, 0, 0, sndVopp_mus1, 0, true, true},
      {"rVoppStage2", 174, 1, 3, 0, 1, sndVopp_mus1, 0, true, true},
      {"rVoppStage3Real", 87, 18, 8, 0, 1, sndVopp_mus1, 0, true, true},
      {"rVoppStage3", 157, 0, 0, 2, 1, sndVopp_mus1, 0, true, true},
      {"rVoppStage4Real", 51, 12, 0, 4, 2, sndVopp_mus1, 0, true, true},
      {"rVoppStage4ReallyReal", 25, 0, 0, 0, 22, sndVopp_mus1, 0, true, true},
      {"rVoppStage6", 115, 17, 2, 1, 1, sndVopp_mus1, 0, true, true},
      {"rVoppStage5", 122, 23, 3, 1, 1, sndVopp_mus1, 0, true, true},
      {"rVoppStage7", 82, 16, 6, 1, 1, sndVopp_mus1, 0, true, true},
      {"rVoppStage4Tutorial", 25, 0, 0, 0, 1, sndVopp_mus1, 0, true, true},
      {"rVoppStage4", 45, 20, 3, 2, 1, sndVopp_mus1, 0, true, true},
      {"rVoppStage8", 70, 0, 0, 0, 8, sndVopp_mus1, 0, true, true},
      {"rVoppBoss", 122, 11, 1, 0, 0, sndVopp_mus3, 0, true, true},
      {"rVoppSecret1", 93, 0, 0, 0, 0, sndVopp_mus1, 0, true, true},
      {"rVoppSecret2", 0, 0, 0, 0, 1, sndVopp_mus2, 0, false, false},
      {"rVoppSecret3", 296, 15, 4, 0, 1, sndVopp_mus2, 0, true, false},
      {"rVoppEnd", 108, 0, 0, 54, 1, sndVopp_mus1, 69420, true, true},
  };
  for (const Case& c : cases) {
    global.currentMusicID = -1;
    enter(c.room);
    SCOPED_TRACE(c.room);
    EXPECT_EQ(instance_number<objVopp_block>(), c.blocks);
    EXPECT_EQ(instance_number<objVopp_SpikeUp>(), c.upSpikes);
    EXPECT_EQ(instance_number<objVopp_254>(), c.eraserPickUps);
    EXPECT_EQ(instance_number<objVopp_254_2>(), c.inkPickUps);
    EXPECT_EQ(instance_number<objVopp_Save>(), c.saves);
    EXPECT_EQ(instance_number<objVopp_Select>(), 1);
    EXPECT_EQ(global.currentMusicID, c.music);
    EXPECT_EQ(instance_exists<objVopp_DrawControl>(), c.controls);
    EXPECT_EQ(instance_exists<objVopp_EraserControl>(), c.controls);
    EXPECT_EQ(instance_exists<objVopp_Shadow>(), c.renderers);
    if (auto* d = first<objVopp_DrawControl>()) {
      EXPECT_EQ(d->amnt, c.ink);
      EXPECT_EQ(first<objVopp_EraserControl>()->amnt, 0);
    }
    ASSERT_NE(first<objPlayer>(), nullptr);
  }
}

TEST_F(VoppRooms, TheWideRoomsSecretWaitsAboveTheViewUntilTheJokeBlockGoes) {
  enter("rVoppStage2");
  auto* item = first<objVashmereSecretItem>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->itemID, 30);
  EXPECT_EQ(item->y, -112);
  objVopp_BlockBounce* joke = nullptr;
  with<objVopp_BlockBounce>([&](objVopp_BlockBounce& b) { joke = req(b.joke, 1) ? &b : joke; });
  ASSERT_NE(joke, nullptr);
  EXPECT_EQ(joke->x, 1888);
  EXPECT_EQ(joke->y, 256);
  instance_create<objVopp_Eraser>(joke->x + 12, joke->y + 16)->hspeed = 16;
  fx::step(3);
  EXPECT_EQ(item->y, 128);
}

TEST_F(VoppRooms, TheBossRoomSetsItsBarAndKeepsItsWarpAboveTheRoom) {
  enter("rVoppBoss");
  auto* boss = first<objVopp_Boss>();
  ASSERT_NE(boss, nullptr);
  auto* bar = first<objHPbar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(boss->a, bar->id);
  EXPECT_EQ(bar->x, 16);
  EXPECT_EQ(bar->bossHP, 9);
  EXPECT_EQ(bar->maxHP, 9);
  EXPECT_EQ(bar->maxscale, 768);
  auto* w = first<objVopp_Warp>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->y, -48);
  int behind = 0;
  with<objVopp_block>([&](objVopp_block& b) { behind += req(b.depth, 1) ? 1 : 0; });
  EXPECT_EQ(behind, 27);
  bool leftAlarm = false;
  with<objVopp_SpikeUp>([&](objVopp_SpikeUp& s) { leftAlarm = leftAlarm || (s.x == 736 && s.pos == -32); });
  EXPECT_TRUE(leftAlarm);
}

// The boss drops its eraser at one of nine points; one under the middle of
// the floor ledge once lay inside its blocks, out of the Kid's reach.
TEST_F(VoppRooms, EveryPointTheBossDropsAnEraserAtLiesInTheOpen) {
  enter("rVoppBoss");
  for (double x : {80.0, 400.0, 720.0})
    for (double y : {272.0, 400.0, 528.0})
      EXPECT_EQ(collision_rectangle(x - 8, y - 12, x + 8, y + 12, objVopp_block::kIndex, false, false), nullptr)
          << x << ", " << y;
}

// A pick-up placed inside a block or a spike cannot be taken without dying.
// (The wide room's hidden eraser lies in its wall on purpose: it is erased free.)
TEST_F(VoppRooms, EveryPickUpFloatsClearOfBlocksAndSpikes) {
  for (const char* name : {"rVoppStage3Real", "rVoppStage3", "rVoppStage4Real", "rVoppStage6",
                           "rVoppStage5", "rVoppStage7", "rVoppStage4", "rVoppBoss", "rVoppSecret3"}) {
    enter(name);
    auto clear = [&](Instance& p) {
      for (int k : {objVopp_block::kIndex, objVopp_SpikeUp::kIndex, objVopp_SpikeDown::kIndex, objVopp_SpikeLeft::kIndex,
                    objVopp_SpikeRight::kIndex})
        EXPECT_EQ(collision_rectangle(p.xstart - 7, p.ystart - 7, p.xstart + 7, p.ystart + 7, k, true, false), nullptr)
            << name << ": the pick-up at " << p.xstart << ", " << p.ystart;
    };
    with<objVopp_254>([&](objVopp_254& p) { clear(p); });
    with<objVopp_254_2>([&](objVopp_254_2& p) { clear(p); });
  }
}

// The camera stops every sound before the room asks for its music: coming
// from the first secret room the secret music starts; entered with it
// already current (a restart) the music stays stopped.
TEST_F(VoppRooms, TheSecondSecretRoomStopsEverySoundBeforeItsMusic) {
  global.currentMusicID = sndVopp_mus1;
  audio_play_sound(sndVopp_mus1, 0, true);
  enter("rVoppSecret2");
  EXPECT_EQ(global.currentMusicID, sndVopp_mus2);
  EXPECT_TRUE(audio_is_playing(sndVopp_mus2));
  EXPECT_FALSE(audio_is_playing(sndVopp_mus1));
  enter("rVoppSecret2");
  EXPECT_EQ(global.currentMusicID, sndVopp_mus2);
  EXPECT_FALSE(audio_is_playing(sndVopp_mus2));
}

TEST_F(VoppRooms, TheSecretRoomsTakeTheDarkLookAndEndTheRainbow) {
  enter("rVoppStage1");
  fx::step(2);
  ASSERT_TRUE(instance_exists<objVopp_Rainbow>()) << "persistent from the first room";
  enter("rVoppSecret3");
  fx::step(2);
  EXPECT_FALSE(instance_exists<objVopp_Rainbow>());
  EXPECT_EQ(first<objVopp_Warp>()->sprite_index, sprVopp_Bummer6);
  EXPECT_EQ(first<objVopp_block>()->sprite_index, sprVopp_Bummer);
  EXPECT_EQ(first<objPlayer>()->image_blend, 0);
  auto* item = first<objVashmereSecretItem>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->itemID, 16);
  enter("rVoppSecret2");
  EXPECT_EQ(first<objVopp_Warp>()->sprite_index, sprVopp_Warp) << "made before the room's marker";
}

TEST_F(VoppRooms, TheCherriesOfTheSaveRoomBecomeApplesInTheFirstStep) {
  enter("rVoppStage4ReallyReal");
  EXPECT_EQ(instance_number<objCherry>(), 84);
  fx::step();
  EXPECT_EQ(instance_number<objCherry>(), 0);
  EXPECT_EQ(instance_number<objVopp_Apple>(), 84);
}

// The star stage that borrows the tools: its own room, entered empty of
// everything but what each test makes, stands in as the fixture.
class VoppStarStage : public VoppRooms {
 protected:
  void SetUp() override {
    VoppRooms::SetUp();
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(rStarLevel4));
    with<Instance>([](Instance& i) {
      if (!i.persistent) i.instance_destroy();
    });
    fx::step();
  }
};

TEST_F(VoppStarStage, UpSwitchesNoToolAndTheTriggerLiesJustBehind) {
  auto* s = instance_create<objVopp_Select>(0, 0);
  keyboard_key_press(global.upButton[0]);
  fx::step();
  keyboard_key_release(global.upButton[0]);
  fx::step();
  EXPECT_EQ(s->w, 0);
  EXPECT_EQ(instance_create<objVopp_DrawTrigger>(64, 64)->depth, 10);
}

TEST_F(VoppStarStage, ABulletSavesThroughTheStagesSavePoint) {
  auto* save = instance_create<objVopp_Save>(400, 288);
  instance_create<objPlayer>(200, 304);
  global.saveRoom.clear();
  auto* b = instance_create<objBullet>(416, 304);
  b->hspeed = 0;
  fx::step();
  EXPECT_FALSE(global.saveRoom.empty());
  EXPECT_EQ(save->canSave, 0);
}

}  // namespace
