// Loot boxes: when they unlock, what they award, what the preview shows, and
// that a won hat can be worn and is saved.
#include <fstream>
#include <sstream>

#include "assets/rooms.h"
#include "frame/links.h"
#include "frame/save.h"
#include "frame/scripts.h"
#include "game_fixture.h"
#include "hub/cosmetics/hub_player.h"
#include "hub/cosmetics/lootbox.h"
#include "gimmicks/objBlock.h"
#include "frame/objWorld.h"
#include "hub/lobby/lobby_player.h"
#include "player/objPlayer.h"

namespace {

using namespace engine;

class LootBox : public gamefx::GameTest {
 protected:
  LootBox() : GameTest("lootbox") {}
  // A box on a floor with the hub player standing where (px, py) puts him.
  objMirvoLootBox& box_room(double px, double py, double need = 1, double hat = 2, double pet = -1) {
    int r = fx::room("rOpen", [need, hat, pet](RoomDef& d) {
      d.place<objMirvoLootBox>(400, 272, [need, hat, pet](objMirvoLootBox& b) {
        b.min_secret_amnt = need;
        b.hat_id = hat;
        b.pet_id = pet;
      });
      d.place<objBlock>(0, 320).xscale = 40;
    });
    EXPECT_TRUE(fx::start(r));
    player_ = instance_create<objMirvoLobbyPlayer>(px, py);
    fx::step(2);
    return *first<objMirvoLootBox>();
  }
  void press_up() {
    keyboard_key_press(static_cast<int>(global.upButton[0]));
    fx::step();
    keyboard_key_release(static_cast<int>(global.upButton[0]));
  }
  objMirvoLobbyPlayer* player_ = nullptr;
};

TEST_F(LootBox, ReadyBoxOpensForTheHubPlayerAndAwardsItsPrize) {
  global.totalSecretsFound = 1;
  auto& box = box_room(400, 304);
  EXPECT_EQ(box.colliding, 1);
  press_up();
  EXPECT_EQ(box.collected, 1);
  EXPECT_EQ(global.playerHat[2], 1);
  EXPECT_EQ(instance_number<objMirvoLootBoxStarPart>(), 20);
  auto* p = first<objMirvoCosmeticPreviewFromBox>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->hat_id, 2);
  EXPECT_EQ(p->pet_id, -1);
  press_up();  // nothing more happens to an opened box
  EXPECT_EQ(box.colliding, 0);  // and it shows no arrow
  EXPECT_EQ(instance_number<objMirvoCosmeticPreviewFromBox>(), 1);
  fx::step(20);
  EXPECT_EQ(box.halfs_alpha, 0);
  fx::step(27);
  EXPECT_EQ(instance_number<objMirvoLootBox>(), 1);
  fx::step(2);
  EXPECT_EQ(instance_number<objMirvoLootBox>(), 0);  // gone 50 steps after opening
  EXPECT_GT(instance_number<objMirvoLootBoxStarPart>(), 0);
}

TEST_F(LootBox, LockedBoxOnlyShakesItsLock) {
  global.totalSecretsFound = 0;
  auto& box = box_room(400, 304);
  press_up();
  EXPECT_EQ(box.collected, 0);
  EXPECT_EQ(box.lock_shake_limiter, 19);  // 20, less the step's own decay
  EXPECT_EQ(global.playerHat[2], 0);
  EXPECT_EQ(instance_number<objMirvoCosmeticPreviewFromBox>(), 0);
}

// The player is looked for under the box's mask moved 16 pixels down.
TEST_F(LootBox, ReachIsTheMaskMovedSixteenDown) {
  struct Case {
    double py;
    bool reach;
  };
  // The box's mask spans y 256 to 287; the region tested is 272 to 303.
  for (const Case& c : {Case{304, true}, Case{248, false}}) {
    fx::reset();
    global.totalSecretsFound = 1;
    auto& box = box_room(400, c.py);
    player_->y = c.py;
    player_->vspeed = 0;
    player_->gravity = 0;
    fx::step();
    EXPECT_EQ(truth(box.colliding), c.reach) << c.py << " player bottom " << player_->bbox_bottom();
  }
}

// A box with no prize still opens and shows an empty preview; a box with both awards both.
TEST_F(LootBox, PrizeSettingsPassToTheFlagsAndThePreview) {
  struct Case {
    double hat, pet;
  };
  for (const Case& c : {Case{-1, -1}, Case{4, 1}, Case{-1, 3}}) {
    fx::reset();
    global = Globals{};
    global.totalSecretsFound = 1;
    box_room(400, 304, 1, c.hat, c.pet);
    press_up();
    auto* p = first<objMirvoCosmeticPreviewFromBox>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->hat_id, c.hat);
    EXPECT_EQ(p->pet_id, c.pet);
    int hats = 0, pets = 0;
    for (double h : global.playerHat) hats += truth(h);
    for (double q : global.playerPet) pets += truth(q);
    EXPECT_EQ(hats, c.hat >= 0 ? 1 : 0);
    EXPECT_EQ(pets, c.pet >= 0 ? 1 : 0);
  }
}

// Won, worn from the pause menu's cosmetics page, saved and read back.
TEST_F(LootBox, WonHatCanBeWornAndIsSaved) {
  ASSERT_TRUE(fx::start(rInit));
  fx::step();
  global.totalSecretsFound = 1;
  int r = fx::room("rWear", [](RoomDef& d) {
    d.place<objMirvoLootBox>(400, 272, [](objMirvoLootBox& b) { b.hat_id = 6; });
    d.place<objBlock>(0, 320).xscale = 40;
  });
  room_goto(r);
  fx::step();
  instance_create<objMirvoLobbyPlayer>(400, 304);
  fx::step(2);
  objWorld& world = *first<objWorld>();
  world.scrPauseCosmeticsInput(6, true, false);  // not won yet: refused
  EXPECT_EQ(global.currentPlayerHat, -1);
  press_up();
  EXPECT_EQ(global.playerHat[6], 1);
  world.scrPauseCosmeticsInput(6, true, false);
  EXPECT_EQ(global.currentPlayerHat, 6);
  global.saveRoom = "rLobbyBonusFloor";  // the position saved before, which this save keeps
  scrSaveGame(false);
  std::string text;
  ASSERT_TRUE(read_file(data_path(frameSaveName(global.savenum)), text));
  ASSERT_FALSE(text.empty());
  global.currentPlayerHat = -1;
  global.playerHat[6] = global.savePlayerHat[6] = 0;
  ASSERT_TRUE(frameLoadSaveText(text));
  EXPECT_EQ(global.currentPlayerHat, 6);
  EXPECT_EQ(global.savePlayerHat[6], 1);
}

// The secret floor's boxes compare the secrets found with their need at room start only.
TEST_F(LootBox, SecretBoxesUnlockAtRoomStartOnly) {
  struct Case {
    double found;
    std::vector<double> ready;  // 1 for each box of needs 1, 2, 3, 4, 6 that is ready
  };
  for (const Case& c : {Case{5, {1, 1, 1, 1, 0}}, Case{3, {1, 1, 1, 0, 0}}, Case{27, {1, 1, 1, 1, 1}},
                        Case{0, {0, 0, 0, 0, 0}}}) {
    fx::reset();
    int r = fx::room("rBoxes", [](RoomDef& d) {
      d.width = 1200;
      double x = 100;
      for (double need : {1, 2, 3, 4, 6}) {
        d.place<objMirvoLootBox>(x, 200, [need](objMirvoLootBox& b) { b.min_secret_amnt = need; });
        x += 160;
      }
    });
    global.totalSecretsFound = c.found;
    ASSERT_TRUE(fx::start(r));
    std::vector<double> ready;
    with<objMirvoLootBox>([&](objMirvoLootBox& b) { ready.push_back(1 - b.locked); });
    EXPECT_EQ(ready, c.ready) << c.found;
    // Finding more during the visit changes nothing.
    global.totalSecretsFound = 99;
    fx::step(5);
    ready.clear();
    with<objMirvoLootBox>([&](objMirvoLootBox& b) { ready.push_back(1 - b.locked); });
    EXPECT_EQ(ready, c.ready);
  }
}

TEST_F(LootBox, BoxOfAnOwnedPrizeIsGone) {
  int r = fx::room("rOwned", [](RoomDef& d) {
    d.place<objMirvoLootBox>(100, 200, [](objMirvoLootBox& b) { b.hat_id = 3; });
    d.place<objMirvoLootBox>(300, 200, [](objMirvoLootBox& b) { b.pet_id = 2; });
    d.place<objMirvoMinigameLootBox>(500, 200, [](objMirvoMinigameLootBox& b) { b.hat_id = 10; });
    d.place<objMirvoLootBox>(700, 200, [](objMirvoLootBox& b) { b.hat_id = 4; });
  });
  global.playerHat[3] = 1;
  global.playerPet[2] = 1;
  global.playerHat[10] = 1;
  global.lobbyMinigameHighScore = 5000;
  ASSERT_TRUE(fx::start(r));
  EXPECT_EQ(instance_number<objMirvoLootBox>(), 1);
  EXPECT_EQ(first<objMirvoLootBox>()->hat_id, 4);
  EXPECT_EQ(instance_number<objMirvoMinigameLootBox>(), 0);
}

// The minigame boxes watch the best score every step, during the visit.
TEST_F(LootBox, MinigameBoxesUnlockWhenTheBestScoreReachesThem) {
  int r = fx::room("rScoreBoxes", [](RoomDef& d) {
    double x = 100;
    for (double need : {800, 1000, 1200}) {
      d.place<objMirvoMinigameLootBox>(x, 200, [need](objMirvoMinigameLootBox& b) { b.min_high_score = need; });
      x += 90;
    }
    d.place<objMirvoMinigameLootBox>(500, 200);
  });
  ASSERT_TRUE(fx::start(r));
  auto locks = [] {
    std::vector<double> v;
    with<objMirvoMinigameLootBox>([&](objMirvoMinigameLootBox& b) { v.push_back(b.locked); });
    return v;
  };
  EXPECT_EQ(locks(), (std::vector<double>{1, 1, 1, 1}));
  global.lobbyMinigameHighScore = 800;
  fx::step();
  EXPECT_EQ(locks(), (std::vector<double>{0, 1, 1, 0}));  // the default need is 100
  global.lobbyMinigameHighScore = 1200;
  fx::step();
  EXPECT_EQ(locks(), (std::vector<double>{0, 0, 0, 0}));
}

TEST_F(LootBox, CompletionPercentIsFlooredOverSeventyFour) {
  struct Case {
    double stages, secrets, stars, clear, percent;
  };
  for (const Case& c : {Case{1, 0, 0, 0, 1}, Case{20, 17, 0, 0, 50}, Case{35, 32, 6, 0, 98}, Case{35, 32, 6, 1, 100},
                        Case{0, 0, 0, 0, 0}}) {
    global.totalStagesCleared = c.stages;
    global.totalSecretsFound = c.secrets;
    global.totalCrystalStarsFound = c.stars;
    global.gameClear = c.clear;
    EXPECT_EQ(fullCompletionPercent(), c.percent) << c.stages << " " << c.secrets << " " << c.stars;
  }
}

TEST_F(LootBox, FullCompletionBoxOpensOnlyAtAHundred) {
  for (double clear : {0.0, 1.0}) {
    fx::reset();
    global.totalStagesCleared = 35;
    global.totalSecretsFound = 32;
    global.totalCrystalStarsFound = 6;
    global.gameClear = clear;
    int r = fx::room("rCrown", [](RoomDef& d) {
      d.place<objMirvoFullCompletionLootBox>(300, 200, [](objMirvoFullCompletionLootBox& b) { b.hat_id = 13; });
    });
    ASSERT_TRUE(fx::start(r));
    fx::step();
    auto* box = first<objMirvoFullCompletionLootBox>();
    EXPECT_EQ(box->locked, clear > 0 ? 0 : 1);
    EXPECT_EQ(box->circle_num_target, clear > 0 ? 100 : 98);
  }
}

// The ring fades in near the Kid, then its number closes on the percentage without overshooting.
TEST_F(LootBox, CompletionRingCountsUpNearTheKid) {
  global.totalStagesCleared = 20;
  global.totalSecretsFound = 17;
  int r = fx::room("rRing", [](RoomDef& d) {
    d.width = 1600;  // room to walk far from the box without leaving the room
    d.place<objMirvoFullCompletionLootBox>(300, 200);
    d.place<objBlock>(0, 248).xscale = 50;  // a floor for the Kid to stand on
  });
  ASSERT_TRUE(fx::start(r));
  auto* box = first<objMirvoFullCompletionLootBox>();
  auto* kid = instance_create<objPlayer>(300, 240);
  kid->frozen = 1;
  kid->gravity = 0;
  fx::step(20);
  EXPECT_EQ(box->circle_t, 20);
  EXPECT_NEAR(box->circle_alpha, 1, 1e-9);
  double last = box->circle_num;
  for (int i = 0; i < 100; ++i) {
    fx::step();
    EXPECT_GE(box->circle_num, last);
    EXPECT_LE(box->circle_num, 50);
    last = box->circle_num;
  }
  EXPECT_NEAR(box->circle_num, 50, 1e-3);
  kid->x = 1200;
  fx::step(20);
  ASSERT_EQ(room, r);
  EXPECT_EQ(box->circle_t, 0);
  EXPECT_EQ(box->circle_num, 0);
}

TEST_F(LootBox, PreviewShowsThePrizeItWasGiven) {
  struct Case {
    double hat, pet;
    double sprite;
    const char* caption;
  };
  const Case cases[] = {{5, -1, scrGetCosmeticHatSprite(5), "NEW HAT"},
                        {-1, 2, scrGetCosmeticPetSprite(2), "NEW PET"},
                        {1, 3, scrGetCosmeticPetSprite(3), "NEW PET"},
                        {-1, -1, -1, "NEW HAT"}};
  for (const Case& c : cases) {
    fx::reset();
    int r = fx::room("rPreview", [](RoomDef& d) { d.height = 2000; });
    ASSERT_TRUE(fx::start(r));
    auto* p = instance_create<objMirvoCosmeticPreviewFromBox>(200, 1000);
    p->hat_id = c.hat;
    p->pet_id = c.pet;
    fx::step();
    EXPECT_EQ(p->sprite_index, c.sprite);
    fx::step(44);
    EXPECT_NEAR(p->scale, 2, 1e-9);
    EXPECT_NEAR(p->image_angle, 0, 1e-9);
    fx::step(30);
    EXPECT_EQ(p->go_up, 1);
    EXPECT_EQ(p->depth, -110);
    double_t ty = p->text_y;
    fx::step(10);
    EXPECT_EQ(p->text_y, ty);  // the caption stays while the prize rises
    EXPECT_LT(p->y, 1000);
  }
}

}  // namespace
