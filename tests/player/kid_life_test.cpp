// Shooting, slopes, gravity flips, death and the game-over screen.
#include <cmath>
#include <string>
#include <vector>

#include "assets/ids/player.h"
#include "engine/app/app.h"
#include "frame/objects.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/kid_helpers.h"

using namespace kidtest;

namespace {

// Adds nothing to its base class; it exists to have an index that kidRoom can lay and a sprite of
// its own.
class objTestKiller : public objPlayerKiller {
  QLMR_OBJECT(objTestKiller, objPlayerKiller, 97500)
};

// The killer sits in column 5 of the row just above the floor, so its cell starts at x = 160, y =
// 544, in the path of a Kid walking right.
std::vector<std::string> withKiller() {
  auto rows = floorRoom();
  rows[17] = ".....K...................";
  return rows;
}

class KidLife : public KidTest {
 protected:
  // Plays one step per entry, so the length of the list is the number of steps. Keys missing from
  // an entry are released, and a key named in two entries running is held, not pressed again.
  void run(const std::vector<std::string>& input) {
    for (const auto& held : input) {
      keys.set(held);
      fx::step();
    }
  }
  Keys keys;
};

TEST_F(KidLife, AtMostFourBulletsEachLivingFortySteps) {
  ASSERT_TRUE(fx::start(kidRoom("rKidShoot", floorRoom(), 50, 567)));
  run({"S"});
  ASSERT_EQ(engine::instance_number<objBullet>(), 1);
  objBullet* first = engine::first<objBullet>();
  ASSERT_NE(first, nullptr);
  // He stands at 50 and the bullet has already moved its 16 pixels within the step that fired it.
  EXPECT_DOUBLE_EQ(first->x, 66);
  EXPECT_DOUBLE_EQ(first->hspeed, 16);
  // The empty steps let go of S so that the next one counts as a new press. Shots leave on steps
  // 1, 3, 5 and 7.
  run({"", "S", "", "S", "", "S"});  // steps 2-7
  EXPECT_EQ(engine::instance_number<objBullet>(), 4);
  run({"", "S"});  // the fifth press finds four alive
  EXPECT_EQ(engine::instance_number<objBullet>(), 4);
  // Nine steps have run so far, and 9 + 31 = 40.
  run(std::vector<std::string>(31, ""));  // to step 40
  ASSERT_EQ(engine::instance_number<objBullet>(), 4);
  // Forty moves of 16 bring it to 690, still inside the 800-pixel room, so it is age and not the
  // edge that ends it in the next step.
  EXPECT_DOUBLE_EQ(engine::first<objBullet>()->x, 50 + 16 * 40);
  run({""});  // step 41: the first one's time is up
  EXPECT_EQ(engine::instance_number<objBullet>(), 3);
  // With three alive there is room for one more.
  run({"S"});
  EXPECT_EQ(engine::instance_number<objBullet>(), 4);
}

TEST_F(KidLife, BulletsFlyTheWayHeFacesAndDieOnBlocks) {
  auto rows = floorRoom();
  rows[17] = "#........................";
  ASSERT_TRUE(fx::start(kidRoom("rKidShootWall", rows, 100, 567)));
  // The first step turns him left before the shot. From about x = 94 the bullet needs only a few
  // steps of 16 to reach the wall's face at x = 32, far fewer than the forty it may live.
  run({"L", "LS"});
  objBullet* b = engine::first<objBullet>();
  ASSERT_NE(b, nullptr);
  EXPECT_DOUBLE_EQ(b->hspeed, -16);
  run({"", "", "", "", ""});
  EXPECT_EQ(engine::instance_number<objBullet>(), 0);
}

TEST_F(KidLife, SlopesAreWalkedUpAndDownOnePixelPerPixel) {
  auto rows = floorRoom();
  // The up slope covers x 192 to 224, the flat top runs to 288 and the down slope to 320.
  rows[17] = "....../##\\...............";
  ASSERT_TRUE(fx::start(kidRoom("rKidSlope", rows, 100, 567)));
  std::vector<double> xs, ys;
  for (int s = 0; s < 90; ++s) {
    keys.set("R");
    fx::step();
    objPlayer* k = kid();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(engine::place_free(*k, k->x, k->y)) << "inside a solid at step " << s + 1;
    xs.push_back(k->x);
    ys.push_back(k->y);
  }
  int up = 0, down = 0, bestUp = 0, bestDown = 0;
  for (size_t i = 1; i < xs.size(); ++i) {
    double dx = xs[i] - xs[i - 1], dy = ys[i] - ys[i - 1];
    // Counts steps in a row that move exactly 3 across and 3 up (y shrinks going up); any other
    // step sets the run back to 0. A 32-pixel slope holds about ten such steps, and the limit of 8
    // below leaves out the ones at its ends.
    up = (std::fabs(dx - 3) < 1e-9 && std::fabs(dy + 3) < 1e-9) ? up + 1 : 0;
    down = (std::fabs(dx - 3) < 1e-9 && std::fabs(dy - 3) < 1e-9) ? down + 1 : 0;
    bestUp = std::max(bestUp, up);
    bestDown = std::max(bestDown, down);
  }
  EXPECT_GE(bestUp, 8);
  EXPECT_GE(bestDown, 8);
  // The whole-pixel tolerance covers the fraction of a pixel by which his resting height may
  // differ.
  EXPECT_NEAR(ys.back(), ys.front(), 1.0) << "back on the floor past the hill";
  EXPECT_GT(xs.back(), 320);
}

// No step is run here, so the values checked are the work of the two calls alone. The first moves
// him 4 pixels up, from 567 to 563, and the second gives them back.
TEST_F(KidLife, FlippingTwiceRestoresHim) {
  ASSERT_TRUE(fx::start(kidRoom("rKidFlip", floorRoom(), 100, 567, [](objPlayer& k) { k.djump = 0; })));
  objPlayer* k = kid();
  scrFlipGrav();
  EXPECT_EQ(global.grav, -1);
  EXPECT_DOUBLE_EQ(k->y, 563);
  EXPECT_DOUBLE_EQ(k->jump, -8.5);
  EXPECT_DOUBLE_EQ(k->jump2, -7);
  EXPECT_DOUBLE_EQ(k->gravity, -0.4);
  EXPECT_EQ(k->mask_index, sprPlayerMaskFlip);
  EXPECT_DOUBLE_EQ(k->djump, 1);
  // Emptied again because scrFlipGrav has just refilled it; only from 0 can the second call show
  // that it does not refill.
  k->djump = 0;
  scrFlipGravNoDjump();
  EXPECT_EQ(global.grav, 1);
  EXPECT_DOUBLE_EQ(k->y, 567);
  EXPECT_DOUBLE_EQ(k->jump, 8.5);
  EXPECT_DOUBLE_EQ(k->gravity, 0.4);
  EXPECT_EQ(k->mask_index, sprPlayerMask);
  EXPECT_DOUBLE_EQ(k->djump, 0);
  EXPECT_DOUBLE_EQ(k->vspeed, 0);
}

TEST_F(KidLife, FirstTouchOfAKillerKillsWithGameOver) {
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(
      kidRoom("rKidSpike", withKiller(), 100, 567, {}, {{'K', objTestKiller::kIndex}})));
  // Eighteen steps of 3 take him from 100 to 154. He reaches 6 pixels to the right of his x, so he
  // is flush with the killer at 160 but not in it; step 19 puts him at 157 and overlapping.
  run(std::vector<std::string>(18, "R"));
  ASSERT_NE(kid(), nullptr);
  run({"R"});
  EXPECT_EQ(kid(), nullptr);
  EXPECT_EQ(engine::instance_number<objGameOver>(), 1);
  EXPECT_EQ(global.death, 1);
  EXPECT_EQ(global.attemptDeath, 1);
  EXPECT_EQ(global.stageDeath[42], 1);
  EXPECT_EQ(global.noPause, 1);
  objMirvoParticle* splat = engine::first<objMirvoParticle>();
  ASSERT_NE(splat, nullptr) << "a blood splatter where he died";
  EXPECT_EQ(splat->sprite_index, sprMirvoPlayerBloodSplatter);
  EXPECT_DOUBLE_EQ(splat->image_xscale, 2);
  EXPECT_DOUBLE_EQ(splat->depth, -999);
  EXPECT_DOUBLE_EQ(splat->end_on_last_frame, 1);
  // The counter must not rise again while the game-over screen is up.
  run({"", ""});
  EXPECT_EQ(global.death, 1) << "dies once";
}

// At 797 + 3 = 800 his x equals the room's width and he lives; the next step would put him at 803,
// past it.
TEST_F(KidLife, LeavingTheRoomKillsOnlyPastTheEdge) {
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(kidRoom("rKidEdge", floorRoom(), 797, 567)));
  run({"R"});
  ASSERT_NE(kid(), nullptr);
  EXPECT_DOUBLE_EQ(kid()->x, 800);
  run({"R"});
  EXPECT_EQ(kid(), nullptr);
  EXPECT_EQ(engine::instance_number<objGameOver>(), 1);
  EXPECT_EQ(global.death, 1);
}

// Repeats the run over the edge with gameStarted left at its start value, which is what makes a
// death go uncounted and bring up no game-over screen.
TEST_F(KidLife, OutsideAGameDeathRestartsTheRoomUncounted) {
  ASSERT_TRUE(fx::start(kidRoom("rKidMenu", floorRoom(), 797, 567)));
  run({"R", "R"});
  EXPECT_EQ(global.death, 0);
  EXPECT_EQ(engine::instance_number<objGameOver>(), 0);
}

TEST_F(KidLife, GameOverScreenAnimates) {
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(kidRoom("rKidOver", floorRoom(), 100, 567)));
  // Killing him by a direct call makes this moment step 0 for the screen. The checks below then
  // fall at steps 20, 80, 81, 90 and 120.
  scrKillPlayer();
  objGameOver* g = engine::first<objGameOver>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->restart_string, "Press [R] to Restart");
  fx::step(20);
  EXPECT_NEAR(g->bar_y, -24, 1e-9);
  // An alpha below 0 serves as a delay: it has to climb to 0 before anything shows.
  EXPECT_LT(g->overlay_alpha, 0) << "transparent before step 40";
  fx::step(60);
  EXPECT_DOUBLE_EQ(g->go_letter_alpha[8], 0);
  fx::step(1);
  EXPECT_GT(g->go_letter_alpha[8], 0) << "the last letter shows from step 81";
  fx::step(9);
  // At step 90 the first letter has settled while the last has only begun; by step 120 the last is
  // fully in too.
  EXPECT_NEAR(g->overlay_alpha, 0.4, 1e-9);
  EXPECT_NEAR(g->go_letter_alpha[0], 1, 1e-9);
  EXPECT_NEAR(g->go_letter_add_y[0], 0, 1e-9);
  fx::step(30);
  EXPECT_NEAR(g->go_letter_alpha[8], 1, 1e-9);
  EXPECT_NEAR(g->restart_alpha, 1, 1e-9);
}

TEST_F(KidLife, HitPointsSpareHimUntilTheLast) {
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(kidRoom("rKidHp", floorRoom(), 100, 567)));
  objPlayer* k = kid();
  EXPECT_DOUBLE_EQ(k->max_hp, 0) << "his room start gives hit points only in the final boss's room";
  // Hit points are given by hand, since this room grants none and with none the first blow would
  // kill.
  k->hp = k->max_hp = 3;
  scrKillPlayer();
  EXPECT_DOUBLE_EQ(k->hp, 2);
  EXPECT_DOUBLE_EQ(k->hp_iframes, 80);
  EXPECT_DOUBLE_EQ(k->hp_showtime, 70);
  // Comes with hp_iframes still at 80, so it must cost nothing.
  scrKillPlayer();
  EXPECT_DOUBLE_EQ(k->hp, 2) << "spared while flashing";
  fx::step(4);
  EXPECT_DOUBLE_EQ(k->image_alpha, -1) << "hidden when the count falls to 76";
  EXPECT_DOUBLE_EQ(k->hp_showtime, 66) << "the hearts count down as he is drawn";
  // With the 4 steps above this makes 80, which uses up the whole count and lets the next blow
  // land.
  fx::step(76);
  EXPECT_DOUBLE_EQ(k->hp_iframes, 0);
  EXPECT_DOUBLE_EQ(k->image_alpha, 1);
  scrKillPlayer();
  ASSERT_EQ(kid(), k);
  EXPECT_DOUBLE_EQ(k->hp, 1);
  EXPECT_EQ(global.death, 0);
  // Wears off the second blow's protection; without it the last blow would be ignored.
  fx::step(80);
  scrKillPlayer();
  EXPECT_EQ(kid(), nullptr);
  EXPECT_EQ(global.death, 1);
}

TEST_F(KidLife, PlayerStartMakesOneKidAndHisCreationSaves) {
  global.gameStarted = 1;
  global.autosave = 1;
  int r = fx::room("rKidStart", [](engine::RoomDef& d) {
    lay(d, floorRoom());
    d.place<objPlayerStart>(32, 544);
    // A second start must not make a second Kid. He appears at the first one's place plus (17,
    // 23), so (32, 544) gives (49, 567).
    d.place<objPlayerStart>(320, 544);
  });
  ASSERT_TRUE(fx::start(r));
  ASSERT_EQ(engine::instance_number<objPlayer>(), 1);
  objPlayer* k = kid();
  EXPECT_DOUBLE_EQ(k->x, 49);
  EXPECT_DOUBLE_EQ(k->y, 567);
  EXPECT_DOUBLE_EQ(k->max_hp, 0);
  // The request to save is used up once his position has been stored.
  EXPECT_EQ(global.autosave, 0);
  EXPECT_EQ(global.savePlayerX, 49);
  EXPECT_EQ(global.savePlayerY, 567);
}

TEST_F(KidLife, HubStartWithoutADoorUsesItsOwnPlace) {
  // No door for this value exists in the room, so he falls back to the start's own place plus (17,
  // 23), and stageFrom does not keep the 5.
  global.stageFrom = 5;
  int r = fx::room("rKidHub", [](engine::RoomDef& d) {
    lay(d, floorRoom());
    d.place<objPlayerStartHub>(320, 544);
  });
  ASSERT_TRUE(fx::start(r));
  ASSERT_NE(kid(), nullptr);
  EXPECT_DOUBLE_EQ(kid()->x, 337);
  EXPECT_DOUBLE_EQ(kid()->y, 567);
  EXPECT_EQ(global.stageFrom, 42);
}

TEST_F(KidLife, BloodSticksToTheBlocksItHits) {
  int r = fx::room("rKidBlood", [](engine::RoomDef& d) {
    lay(d, floorRoom());
    d.place<objBloodEmitter>(400, 500);
  });
  ASSERT_TRUE(fx::start(r, 7));
  fx::step(1);
  EXPECT_EQ(engine::instance_number<objBlood>(), 40);
  fx::step(19);
  EXPECT_EQ(engine::instance_number<objBloodEmitter>(), 0);
  // After 20 steps the emitter is gone and has made 40 droplets in each of 19 steps, 760 in all.
  EXPECT_EQ(engine::instance_number<objBlood>(), 19 * 40 - 0) << "each droplet still in the room";
  fx::step(300);
  int stuck = 0;
  for (engine::Instance* b : engine::instances_of(objBlood::kIndex)) {
    EXPECT_DOUBLE_EQ(b->speed, 0);
    EXPECT_FALSE(engine::place_meeting(*b, b->x, b->y, objBlock::kIndex));
    // Free where it is but touching a block one pixel lower means the droplet rests on the
    // surface. The bool adds 1 for each that does.
    stuck += engine::place_meeting(*b, b->x, b->y + 1, objBlock::kIndex);
  }
  // Without this the equality below would also hold with no droplets left at all.
  EXPECT_GT(stuck, 0);
  EXPECT_EQ(stuck, engine::instance_number<objBlood>()) << "what stayed in the room lies on the floor";
}

TEST_F(KidLife, HitPointsOnEnteringTheFinalBossRoom) {
  ASSERT_TRUE(fx::start(kidRoom("rKidToBoss", floorRoom(), 100, 567)));
  EXPECT_DOUBLE_EQ(kid()->max_hp, 0);
  engine::room_goto(engine::room_get_index("rFinalBoss"));
  // The new room is looked at only after this step; the hit points come from his room start there,
  // not from his creation.
  fx::step();
  ASSERT_NE(kid(), nullptr) << "he is persistent";
  EXPECT_DOUBLE_EQ(kid()->max_hp, 3);
  EXPECT_DOUBLE_EQ(kid()->hp, 3);
}

TEST_F(KidLife, DotKidHasTheTinyMaskAndNoFlipShift) {
  // Set before the room starts, so that he has the dot mask without a step being run.
  global.dotkid = 1;
  ASSERT_TRUE(fx::start(kidRoom("rKidDot", floorRoom(), 100, 500)));
  objPlayer* k = kid();
  EXPECT_EQ(k->mask_index, sprPlayerMaskDot);
  double y = k->y;
  scrFlipGrav();
  // With the ordinary mask a flip shifts him by 4 pixels.
  EXPECT_DOUBLE_EQ(k->y, y);
  EXPECT_EQ(k->mask_index, sprPlayerMaskDot);
  scrPlayerShoot(*k);
  ASSERT_NE(engine::first<objBullet>(), nullptr);
  EXPECT_DOUBLE_EQ(engine::first<objBullet>()->y, y + 2) << "two pixels below him while flipped";
}

TEST_F(KidLife, SlipBlocksAndConveyorsUnderHisFeet) {
  std::vector<std::string> rows(18, ".........................");
  rows.push_back("IIIIIIIIIIIIIIIIIIIIIIIII");
  ASSERT_TRUE(fx::start(kidRoom("rKidIce", rows, 100, 567, {}, {{'I', objSlipBlock::kIndex}})));
  for (int s = 1; s <= 15; ++s) {
    keys.set("R");
    fx::step();
    // Ice adds 0.2 per step in place of the full 3 at once, so the top speed is reached at step 15
    // (0.2 * 15 = 3).
    EXPECT_NEAR(kid()->hspeed, engine::min(0.2 * s, 3), 1e-9) << "step " << s;
  }
  // Fourteen idle steps take off 14 * 0.2 = 2.8 and leave 0.2; the fifteenth must end at exactly
  // 0, with no rounding residue to keep him creeping.
  run(std::vector<std::string>(14, ""));
  EXPECT_NEAR(kid()->hspeed, 0.2, 1e-9);
  run({""});
  EXPECT_DOUBLE_EQ(kid()->hspeed, 0);

  // A second room in one test needs the engine and the globals cleared by hand, as SetUp runs once
  // per test. No key is down here, so `keys` still agrees with the engine.
  fx::reset();
  global = Globals{};
  rows.back() = "LLLLLLLLLLLLLLLLLLLLLLLLL";
  ASSERT_TRUE(fx::start(kidRoom("rKidBelt", rows, 400, 567, {}, {{'L', objSlideBlockL::kIndex}})));
  run({"", ""});
  double x = kid()->x;
  run({""});
  EXPECT_DOUBLE_EQ(kid()->x, x - 2);
  EXPECT_DOUBLE_EQ(kid()->hspeed, -2);
}

TEST_F(KidLife, DumpNamesHisVariables) {
  ASSERT_TRUE(fx::start(kidRoom("rKidDump", floorRoom(), 100, 567)));
  fx::step();
  std::string dump = engine::dump_json();
  for (const char* name :
       {"frozen", "jump", "jump2", "djump", "numJumps", "maxSpeed", "maxVspeed", "onPlatform", "xScale",
        "highGrav", "lowGrav", "lowGravVine", "highSpeed", "vinegrav", "vinespeed", "tJump", "vineTimer",
        "rotateJumpBuffered", "iframes", "riding", "platCheck", "platCounter", "hPush", "PhSpd", "PvSpd",
        "hat_sprite", "pet_sprite", "cosmetic_index", "pet_x", "pet_y", "mirvo_wind_accel_x",
        "mirvo_wind_max_accel_y", "mirvo_wind_decel", "hp", "max_hp", "hp_showtime", "hp_iframes", "gravity"})
    EXPECT_NE(dump.find(std::string("\"").append(name).append("\"")), std::string::npos) << name;
}

}  // namespace

// With this sprite the killer fills its cell from the left edge, which the count of 19 steps to
// the first touch relies on.
QLMR_REGISTER(objTestKiller, d.sprite = sprBlockMask; d.depth = 10;);
