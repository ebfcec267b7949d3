// The tower-defence stage's rules: the wave table, the kit's sub-pixel moves,
// the shop's cursor, costs and refunds, the towers' volleys, the checkpoints and the
// saved section (good, missing and damaged), the build order of the room, the kinds
// of enemy and shot with their numbers, and the enemies' one-hit-per-shot rule, the
// builder's pace, leaks, the boss's rings and the stun.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/ids/mirvo.h"
#include "engine/io/files.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "frame/save.h"
#include "frame/scripts.h"
#include "game_fixture.h"
#include "stages/mirvo/enemies.h"
#include "stages/mirvo/enemy_shots.h"
#include "stages/mirvo/hud.h"
#include "stages/mirvo/kit.h"
#include "stages/mirvo/mirvo.h"
#include "stages/mirvo/pickups.h"
#include "stages/mirvo/player.h"
#include "stages/mirvo/shop.h"
#include "stages/mirvo/shots.h"
#include "stages/mirvo/towers.h"
#include "stages/mirvo/tracker.h"
#include "stages/mirvo/waves.h"
#include "stageflow/objStageClearUI.h"
#include "stageflow/stage.h"
#include "stages/mirvo/effects.h"
#include "stages/mirvo/globals_mirvo.h"

namespace {

using namespace engine;

class MirvoStage : public gamefx::GameTest {
 protected:
  MirvoStage() : gamefx::GameTest("mirvo") {}
  void SetUp() override {
    gamefx::GameTest::SetUp();
    scrMirvoInitGlobals();
    global.gameStarted = 1;
    global.saveRoom = "rMirvoMyStage";  // a record names a room that exists
  }
  // The real field, built one step in.
  void enterField() {
    ASSERT_TRUE(fx::start(room_get_index("rMirvoMyStage")));
    fx::step(2);
    ASSERT_NE(first<objMirvoPlayer>(), nullptr);
  }
  // A bare room with the stage's controllers and nothing else.
  void fixture(const std::function<void(RoomDef&)>& setup = {}) {
    int r = fx::room("rMirvoTest", [setup](RoomDef& d) {
      d.width = 400;
      d.height = 304;
      if (setup) setup(d);
    });
    ASSERT_TRUE(fx::start(r));
  }
  template <class T>
  int count() {
    return instance_number<T>();
  }
  void hold(const Binding& b, int steps) {
    keyboard_key_press(static_cast<int>(b[0]));
    fx::step(steps);
    keyboard_key_release(static_cast<int>(b[0]));
  }
  void tap(const Binding& b) { press(static_cast<int>(b[0])); }
};

// ---- Wave table ------------------------------------------------------------------------

TEST_F(MirvoStage, WaveTableHasTwentyFiveWavesWithTheirSegments) {
  fixture();
  instance_create<objMirvoWaveController>(0, 0);
  double waves = globalMirvo.list_of_waves;
  ASSERT_EQ(ds_list_size(waves), 25);
  const int segments[25] = {1, 1, 1, 2, 2, 3, 2, 1, 3, 1, 2, 2, 1, 2, 2, 3, 3, 2, 2, 2, 3, 3, 2, 3, 1};
  int enemies = 0;
  for (int w = 0; w < 25; ++w) {
    double wave = ds_list_find_value(waves, w).real();
    EXPECT_EQ(ds_list_size(wave), segments[w]) << "wave " << w + 1;
    for (int k = 0; k < ds_list_size(wave); ++k) {
      double seg = ds_list_find_value(wave, k).real();
      for (const char* key : {"enemy", "amount", "seperation", "spawn delay"})
        EXPECT_TRUE(ds_map_exists_key(seg, key)) << key;
      enemies += static_cast<int>(ds_map_find_value(seg, "amount").real());
    }
  }
  EXPECT_EQ(enemies, 361);
  // Rows that carry the table's shape: wave 4's second segment, wave 25's single boss.
  struct Row {
    int wave, seg, enemy;
    double amount, sep, delay;
  } rows[] = {{4, 1, objMirvoEnemyRamboTag::kIndex, 3, 20, 180},
              {9, 2, objMirvoEnemySoldierTag::kIndex, 8, 20, 550},
              {17, 2, objMirvoEnemySleepyTag::kIndex, 3, 50, 200},
              {25, 0, objMirvoEnemyCursedTrollface::kIndex, 1, 1, 1}};
  for (const Row& r : rows) {
    double seg = ds_list_find_value(ds_list_find_value(waves, r.wave - 1).real(), r.seg).real();
    EXPECT_EQ(ds_map_find_value(seg, "enemy").real(), r.enemy) << "wave " << r.wave;
    EXPECT_EQ(ds_map_find_value(seg, "amount").real(), r.amount);
    EXPECT_EQ(ds_map_find_value(seg, "seperation").real(), r.sep);
    EXPECT_EQ(ds_map_find_value(seg, "spawn delay").real(), r.delay);
  }
}

TEST_F(MirvoStage, HoldingShootFortyStepsStartsAWaveAndItSpawnsOnSchedule) {
  enterField();
  auto* w = first<objMirvoWaveController>();
  hold(global.shootButton, 39);
  EXPECT_EQ(w->wave_cleared, 1) << "39 steps start nothing";
  fx::step(3);
  double drained = w->summon_timer;
  EXPECT_GT(drained, 0);
  EXPECT_LT(drained, 39) << "the fill drains when let go";
  global.last_wave_number = 3;  // wave 4: five hungry tags from step 1, three rambo tags from 180
  room_restart();
  fx::step(3);
  w = first<objMirvoWaveController>();
  ASSERT_NE(w, nullptr);
  hold(global.shootButton, 40);
  ASSERT_EQ(w->wave_cleared, 0);
  EXPECT_EQ(w->current_wave_num, 4);
  std::vector<int> hungry, rambo;
  for (int s = 1; s <= 230; ++s) {
    int h = count<objMirvoEnemyHungryTag>(), r = count<objMirvoEnemyRamboTag>();
    fx::step();
    if (count<objMirvoEnemyHungryTag>() > h) hungry.push_back(s);
    if (count<objMirvoEnemyRamboTag>() > r) rambo.push_back(s);
  }
  EXPECT_EQ(hungry.size(), 5u);
  EXPECT_EQ(rambo.size(), 3u);
  if (hungry.size() == 5u) {
    EXPECT_EQ(hungry[1] - hungry[0], 25);
  }
  if (rambo.size() == 3u) {
    EXPECT_EQ(rambo[1] - rambo[0], 20);
    EXPECT_EQ(rambo[0] - hungry[0], 179);
  }
  // Every enemy gone is not yet a clear: a segment still to spawn holds it.
  EXPECT_EQ(w->wave_cleared, 0);
}

TEST_F(MirvoStage, AWaveClearsOnlyWhenEverySegmentSpawnedAndNoEnemyOrHiddenEnemyIsLeft) {
  enterField();
  auto* w = first<objMirvoWaveController>();
  hold(global.shootButton, 41);
  ASSERT_EQ(w->wave_cleared, 0);
  fx::step(5);
  with<objMirvoEnemy>([](objMirvoEnemy& e) { e.instance_destroy(); });
  fx::step(2);
  EXPECT_EQ(w->wave_cleared, 0) << "five hungry tags of the first wave are still to come";
  w->segment_finished = {1, 1, 1};
  instance_create<objMirvoFruitWarriorHiddenForm>(112, -32);
  fx::step(2);
  EXPECT_EQ(w->wave_cleared, 0) << "a hidden enemy holds the wave";
  with<objMirvoHiddenEnemy>([](objMirvoHiddenEnemy& h) { h.instance_destroy(); });
  with<objMirvoEnemy>([](objMirvoEnemy& e) { e.instance_destroy(); });
  w->alarm[0] = -1;
  fx::step(2);
  EXPECT_EQ(w->wave_cleared, 1);
  EXPECT_EQ(global.last_wave_number, 1) << "the clear is a checkpoint";
}

// ---- Movement kit ------------------------------------------------------------------

TEST_F(MirvoStage, ActorAndSolidTakeTheirFractionsAsTheKitRounds) {
  fixture();
  struct Case {
    bool solid;
    double spd;
    std::vector<double> moves;
  } cases[] = {
      {false, 0.25, {0, 1, 0, 0, 0, 1}},  // actors take a half upwards
      {false, 0.5, {1, 0, 1, 0}},
      {true, 0.5, {0, 1, 0, 1}},          // solids take it to the even neighbour
      {true, 2.5, {2, 3, 2, 3}},
  };
  for (const Case& c : cases) {
    Instance* i = c.solid ? static_cast<Instance*>(instance_create<objMirvoBlock>(0, 200))
                          : static_cast<Instance*>(instance_create<objMirvoActor>(0, 100));
    std::vector<double> got;
    for (size_t k = 0; k < c.moves.size(); ++k) {
      double before = i->x;
      if (c.solid)
        scrMirvoMoveSolid(static_cast<objMirvoBlock&>(*i), c.spd, 0);
      else
        scrMirvoActorMoveX(*i, c.spd, 1, true);
      got.push_back(i->x - before);
    }
    EXPECT_EQ(got, c.moves) << (c.solid ? "solid " : "actor ") << c.spd;
    i->instance_destroy();
  }
}

TEST_F(MirvoStage, AnActorStopsAtAWallAndAMovingSolidPushesIt) {
  fixture();
  auto* wall = instance_create<objMirvoBlock>(108, 80);  // 32x32 from x 108
  auto* a = instance_create<objMirvoPlayer>(100, 100);   // feet box x 94..106
  a->hspd = 5;
  scrMirvoActorMoveX(*a, 5, 1, true);
  EXPECT_EQ(a->x, 101) << "one pixel short of the wall";
  EXPECT_EQ(a->hspd, 0);
  EXPECT_EQ(a->xRemainder, 0);
  wall->instance_destroy();
  auto* pusher = instance_create<objMirvoBlock>(60, 80);  // right edge 91, the actor's left edge 95
  scrMirvoMoveSolid(*pusher, 6, 0);
  EXPECT_EQ(a->bbox_left(), pusher->bbox_right() + 1);
}

// ---- Shop --------------------------------------------------------------------------

TEST_F(MirvoStage, ShopCursorMovesByItsTable) {
  // from: right, left, down, up (old slot equal to the slot).
  const double table[7][4] = {{1, 2, 3, 0}, {2, 0, 4, 6}, {0, 1, 5, 2}, {4, 5, 3, 0},
                              {5, 3, 6, 1}, {3, 4, 5, 2}, {3, 3, 1, 4}};
  for (int from = 0; from < 7; ++from) {
    const double dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int d = 0; d < 4; ++d) {
      double got = scrMirvoShopCursorMove(from, from, dirs[d][0], dirs[d][1]);
      EXPECT_EQ(got, table[from][d]) << "from " << from << " dir " << d;
    }
  }
  EXPECT_EQ(scrMirvoShopCursorMove(5, 5, 1, 1), 6) << "down and right together from 5";
  EXPECT_EQ(scrMirvoShopCursorMove(0, 4, -1, 0), 0) << "an old slot of 4 keeps the press from wrapping";
}

TEST_F(MirvoStage, KindsCostAndRefundTwoThirdsRoundedHalfToEven) {
  struct Kind {
    int object;
    const char* name;
    double cost, refund;
    int base;  // the kind's own sprite, also in its definition
  } kinds[] = {{objMirvoAimerTower::kIndex, "Aimer", 30, 20, sprMirvoAimerTowerBase},
               {objMirvoOctoTower::kIndex, "Octo", 45, 30, sprMirvoOctoTowerBase},
               {objMirvoSpiralTower::kIndex, "Spiral", 60, 40, sprMirvoSpiralTowerBase},
               {objMirvoBlasterTower::kIndex, "Blaster", 90, 60, sprMirvoBlasterTowerBase},
               {objMirvoSprayerTower::kIndex, "Sprayer", 120, 80, sprMirvoSprayerTowerBase},
               {objMirvoBouncerTower::kIndex, "Bouncer", 180, 120, sprMirvoBouncerTowerBase}};
  fixture();
  auto* c = instance_create<objMirvoTowerController>(0, 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(c->tower_name[i], kinds[i].name);
    EXPECT_EQ(c->tower_cost[i], kinds[i].cost);
  }
  EXPECT_EQ(count<objMirvoTower>(), 0) << "the catalogue's samples are gone";
  for (const Kind& k : kinds) {
    EXPECT_EQ(object_def(k.object)->sprite, k.base) << k.name;
    c->coins = 0;
    auto* t = static_cast<objMirvoTower*>(instance_create(200, 100, k.object));
    EXPECT_EQ(t->sprite_index, k.base) << k.name;
    t->event_user(15);
    EXPECT_EQ(c->coins, k.refund) << k.name;
  }
  // A cost that is no multiple of three meets the engine's half-to-even rounding: 3.75 gives 4, 2.5 gives 2.
  for (auto [cost, refund] : {std::pair{3.75, 2.0}, std::pair{6.75, 4.0}, std::pair{5.25, 4.0}}) {
    c->coins = 0;
    auto* t = instance_create<objMirvoAimerTower>(200, 100);
    t->cost = cost;
    t->event_user(15);
    EXPECT_EQ(c->coins, refund) << cost;
  }
}

// A placed tower of each kind in a running wave, with an enemy in reach: its first volley
// comes at the end step in which its timer reaches its frequency, of its own shots, from
// its muzzle (its height above the tower, its radius out from there).
TEST_F(MirvoStage, EveryTowerKindFiresItsVolleyAtItsPaceFromItsMuzzle) {
  struct Row {
    int kind, shot;
    double frequency;
    int volley;  // shots on the volley's step (the Sprayer's burst adds two, 5 and 10 steps on)
    double height, radius;
  } rows[] = {
      {objMirvoAimerTower::kIndex, objMirvoAimerProjectile::kIndex, 45, 1, 13, 0},
      {objMirvoOctoTower::kIndex, objMirvoOctoProjectile::kIndex, 110, 8, 0, 3},
      {objMirvoSpiralTower::kIndex, objMirvoSpiralProjectile::kIndex, 35, 2, 2, 3},
      {objMirvoBlasterTower::kIndex, objMirvoBlasterProjectile::kIndex, 60, 1, 16, 0},
      {objMirvoSprayerTower::kIndex, objMirvoSprayerProjectile::kIndex, 50, 1, 13, 0},
      {objMirvoBouncerTower::kIndex, objMirvoBouncerProjectile::kIndex, 100, 1, 8, 0},
  };
  for (const Row& r : rows) {
    fixture();
    auto* w = instance_create<objMirvoWaveController>(0, 0);
    w->wave_cleared = 0;
    w->segment_finished = {0, 0, 0};  // a wave that is not over
    instance_create<objMirvoPlayer>(40, 280)->hp = 50;  // alive, so the game is not over; far off
    auto* e = instance_create<objMirvoEnemyDummy>(240, 150);
    e->alarm[11] = -1;  // stands still, 40 pixels off
    e->max_hp = e->hp = 1000;
    auto* t = static_cast<objMirvoTower*>(instance_create(200, 150, r.kind));
    t->active = 1;
    const std::string name = object_get_name(r.kind);
    fx::step(static_cast<int>(r.frequency) - 1);
    EXPECT_EQ(instance_number(r.shot), 0) << name;
    fx::step();
    EXPECT_EQ(instance_number(r.shot), r.volley) << name;
    with(r.shot, [&](Instance& s) {
      EXPECT_NEAR(point_distance(s.xstart, s.ystart, t->x, t->y - r.height), r.radius, 1e-9) << name;
    });
    if (r.kind == objMirvoSprayerTower::kIndex) {
      fx::step(10);
      EXPECT_EQ(instance_number(r.shot), 3) << "the burst's other two bullets";
    }
  }
}

TEST_F(MirvoStage, BuyingCarriesAGhostThatPlacesOnlyOnFreeGroundAndPaysThen) {
  enterField();
  auto* c = first<objMirvoTowerController>();
  auto* p = first<objMirvoPlayer>();
  p->x = 216;
  p->y = 136;
  tap(global.jumpButton);  // open the shop
  ASSERT_EQ(c->shop_visible, 1);
  fx::step(3);
  tap(global.jumpButton);  // buy an Aimer
  ASSERT_NE(c->equiped_tower, noone);
  EXPECT_EQ(c->coins, 70) << "nothing is paid before the placing";
  auto* ghost = static_cast<objMirvoTower*>(find_instance(c->equiped_tower));
  EXPECT_EQ(ghost->x, -100);
  tap(global.leftButton);  // three cells to the left of (216, 136): (160, 128)
  EXPECT_EQ(c->tower_point_x, 160);
  EXPECT_EQ(c->tower_point_y, 128);
  fx::step(2);
  EXPECT_EQ(ghost->blocked, 0);
  tap(global.jumpButton);
  EXPECT_EQ(ghost->active, 1);
  EXPECT_EQ(ghost->x, 160);
  EXPECT_EQ(c->coins, 40);
  fx::step(3);
  // On the path the ghost turns red and will not go down.
  p->x = 176;
  p->y = 40;
  tap(global.jumpButton);
  fx::step(3);
  tap(global.jumpButton);
  auto* second = static_cast<objMirvoTower*>(find_instance(c->equiped_tower));
  ASSERT_NE(second, nullptr);
  tap(global.leftButton);  // (112, 32): on the first leg
  fx::step(2);
  EXPECT_EQ(second->blocked, 1);
  tap(global.jumpButton);
  EXPECT_EQ(second->active, 0);
  EXPECT_GT(second->tower_shake_amnt, 4.5) << "shaking (each drawn frame takes 0.2 off)";
  EXPECT_EQ(c->coins, 40);
  tap(global.shootButton);  // cancelled, for free
  EXPECT_EQ(count<objMirvoTower>(), 1);
  EXPECT_EQ(c->coins, 40);
}

// ---- Checkpoints and the saved section -------------------------------------------------

TEST_F(MirvoStage, FreshStateAndBuildOrder) {
  enterField();
  EXPECT_EQ(first<objMirvoPlayer>()->hp, 50);
  EXPECT_EQ(first<objMirvoPlayer>()->x, 208);
  EXPECT_EQ(first<objMirvoPlayer>()->y, 176);
  EXPECT_EQ(first<objMirvoTowerController>()->coins, 70);
  EXPECT_EQ(first<objMirvoWaveController>()->current_wave_num, 0);
  EXPECT_EQ(count<objMirvoTower>(), 0);
  // The controllers came in the tracker's order.
  EXPECT_LT(first<objMirvoWaveController>()->id, first<objMirvoTowerController>()->id);
  EXPECT_LT(first<objMirvoTowerController>()->id, first<objMirvoControlDisplay>()->id);
  EXPECT_LT(first<objMirvoControlDisplay>()->id, first<objMirvoPlayer>()->id);
  // No tower stands, so no slot starts revealed; opening the shop with 70 coins
  // reveals the three kinds they can pay for.
  auto* shop = first<objMirvoTowerController>();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(shop->tower_slot_revealed[i], 0) << "slot " << i;
  tap(global.jumpButton);
  fx::step();
  ASSERT_EQ(shop->shop_visible, 1);
  const double revealed[6] = {1, 1, 1, 0, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(shop->tower_slot_revealed[i], revealed[i]) << "slot " << i;
}

TEST_F(MirvoStage, ACheckpointKeepsPlacedTowersOnlyAndTheFileCarriesTheSectionFirst) {
  enterField();
  instance_create<objMirvoAimerTower>(160, 128)->active = 1;
  instance_create<objMirvoOctoTower>(160, 96)->active = 1;
  instance_create<objMirvoSpiralTower>(144, 160)->active = 1;
  instance_create<objMirvoBlasterTower>(-100, -100);  // a ghost being carried
  first<objMirvoPlayer>()->hp = 33;
  first<objMirvoTowerController>()->coins = 12;
  first<objMirvoWaveController>()->current_wave_num = 7;
  with<objMirvoWorldTracker>([](objMirvoWorldTracker& t) { t.event_user(2); });
  EXPECT_EQ(ds_list_size(global.list_of_towers), 3) << "the carried ghost is no tower of the field";
  EXPECT_EQ(global.remaining_health, 33);
  EXPECT_EQ(global.remaining_cash, 12);
  EXPECT_EQ(global.last_wave_number, 7);
  // The file: read back as Continue does, the section restores the same towers.
  std::string text = frameSaveText();
  ds_list_clear(global.list_of_towers);
  global.remaining_health = global.remaining_cash = global.last_wave_number = 0;
  ASSERT_TRUE(frameLoadSaveText(text)) << [&] { std::string o; for (auto& l : debug_) o += l + "\n"; return o; }();
  EXPECT_EQ(ds_list_size(global.list_of_towers), 3);
  EXPECT_EQ(global.remaining_health, 33);
  EXPECT_EQ(global.last_wave_number, 7);
}

TEST_F(MirvoStage, RestartAndContinueRebuildThreeTowersBeforeTheControllers) {
  enterField();
  scrMirvoSaveTower(160, 128, objMirvoAimerTower::kIndex);
  scrMirvoSaveTower(160, 96, objMirvoOctoTower::kIndex);
  scrMirvoSaveTower(144, 160, objMirvoSpiralTower::kIndex);
  global.remaining_health = 20;
  global.remaining_cash = 5;
  global.last_wave_number = 4;
  std::string text = frameSaveText();
  // A restart from the last wave (the game over's first choice).
  room_restart();
  fx::step(3);
  auto check = [&](const char* how) {
    std::vector<std::tuple<int, double, double, double>> got;
    with<objMirvoTower>([&](objMirvoTower& t) { got.emplace_back(t.object_index, t.x, t.y, t.active); });
    ASSERT_EQ(got.size(), 3u) << how;
    EXPECT_EQ(got[0], std::make_tuple(objMirvoAimerTower::kIndex, 160.0, 128.0, 1.0)) << how;
    EXPECT_EQ(got[2], std::make_tuple(objMirvoSpiralTower::kIndex, 144.0, 160.0, 1.0)) << how;
    with<objMirvoTower>([&](objMirvoTower& t) { EXPECT_LT(t.id, first<objMirvoWaveController>()->id) << how; });
    EXPECT_EQ(first<objMirvoPlayer>()->hp, 20) << how;
    EXPECT_EQ(first<objMirvoTowerController>()->coins, 5) << how;
    EXPECT_EQ(first<objMirvoWaveController>()->current_wave_num, 4) << how;
    EXPECT_EQ(first<objMirvoTowerController>()->tower_slot_revealed[2], 1) << how << ": a standing kind is revealed";
  };
  check("restart");
  // A Continue: the globals come fresh from a game start, then from the file.
  scrMirvoInitGlobals();
  ASSERT_TRUE(frameLoadSaveText(text));
  room_restart();
  fx::step(3);
  check("continue");
  // "NOPE" and the restart prompt reset it and write the reset at once.
  globalMirvo.keep_data = 0;
  room_restart();
  fx::step(3);
  EXPECT_EQ(count<objMirvoTower>(), 0);
  EXPECT_EQ(first<objMirvoPlayer>()->hp, 50);
  EXPECT_EQ(globalMirvo.keep_data, 1);
  std::string saved;
  ASSERT_TRUE(read_file(data_path(frameSaveName(global.savenum)), saved));
  ASSERT_TRUE(frameLoadSaveText(saved));
  EXPECT_EQ(global.last_wave_number, 0);
}

TEST_F(MirvoStage, RecordsWithoutTheSectionOrAFailedCheckKeepTheStartingState) {
  // The section missing: starting values, one debug line.
  double m = ds_map_create();
  ds_map_add(m, "saveRoom", std::string("rLobbyFloor6"));
  scrMirvoLoadGame(m);
  ds_map_destroy(m);
  EXPECT_EQ(global.remaining_health, 50);
  EXPECT_EQ(global.remaining_cash, 70);
  EXPECT_EQ(global.last_wave_number, 0);
  EXPECT_TRUE(debug_contains("lacks the tower-defence section"));
  // A damaged file: the check fails and no tower-defence global moves.
  global.remaining_health = 12;
  std::string text = frameSaveText();
  global.remaining_health = 50;
  std::string json = base64_decode(text);
  size_t at = json.find("\"mirvo_remaining_health\":12");
  ASSERT_NE(at, std::string::npos) << json.substr(0, 200);
  json.replace(at, 27, "\"mirvo_remaining_health\":99");
  EXPECT_FALSE(frameLoadSaveText(base64_encode(json)));
  EXPECT_EQ(global.remaining_health, 50);
  // A record naming an object that is no tower rebuilds nothing.
  scrMirvoSaveTower(160, 128, objMirvoPlayer::kIndex);
  enterField();
  EXPECT_EQ(count<objMirvoTower>(), 0);
  EXPECT_TRUE(debug_contains("names no tower kind"));
}

TEST_F(MirvoStage, TheLastCoinOfAKindGoneAfterAClearSavesAgain) {
  enterField();
  auto* a = instance_create<objMirvoBronzeCoin>(20, 280);
  auto* b = instance_create<objMirvoBronzeCoin>(30, 280);
  first<objMirvoTowerController>()->coins = 99;
  a->instance_destroy();
  EXPECT_EQ(global.remaining_cash, 70) << "one bronze is still there";
  b->instance_destroy();
  EXPECT_EQ(global.remaining_cash, 99);
  EXPECT_TRUE(debug_contains("saved coins after wave clear"));
}

// ---- Enemies and shots ------------------------------------------------------------------

// What each shot and explosion carries from its creation: its speed, damage, pierce and
// range, and the scale it grows from (explosions start whole); the enemies' shots likewise.
TEST_F(MirvoStage, EveryShotKindCarriesItsNumbers) {
  struct Row {
    int kind;
    double speed, dmg, pierce, range, scale;
  } towerShots[] = {
      {objMirvoAimerProjectile::kIndex, 3, 1, 0, 128, 0},
      {objMirvoBlasterProjectile::kIndex, 2, 2, 0, 96, 0},
      {objMirvoOctoProjectile::kIndex, 1.5, 1, 0, 48, 0},
      {objMirvoSpiralProjectile::kIndex, 1, 1, 2, 144, 0},
      {objMirvoSprayerProjectile::kIndex, 2.5, 1.5, 0, 128, 0},
      {objMirvoBouncerProjectile::kIndex, 1.5, 6, 0, 500, 0},
      {objMirvoBouncerMiniProjectile::kIndex, 1.5, 2, 1, 48, 0},
      {objMirvoBlasterExplosion::kIndex, 0, 1, 1000, 9999, 1},
      {objMirvoBouncerExplosion::kIndex, 0, 6, 1000, 9999, 1},
  };
  fixture();
  for (const Row& r : towerShots) {
    auto* s = static_cast<objMirvoProjectile*>(instance_create(200, 150, r.kind));
    const std::string name = object_get_name(r.kind);
    EXPECT_DOUBLE_EQ(s->speed, r.speed) << name;
    EXPECT_DOUBLE_EQ(s->dmg, r.dmg) << name;
    EXPECT_DOUBLE_EQ(s->pierce, r.pierce) << name;
    EXPECT_DOUBLE_EQ(s->range, r.range) << name;
    EXPECT_DOUBLE_EQ(s->image_xscale, r.scale) << name;
    s->instance_destroy();
  }
  struct EnemyRow {
    int kind;
    double speed, dmg;
  } enemyShots[] = {
      {objMirvoSoldierTagProjectile::kIndex, 1.5, 1},
      {objMirvoZappyTagProjectile::kIndex, 1.5, 1},
      {objMirvoSpitterProjectile::kIndex, 1.5, 3},
      {objMirvoCursedTrollFaceProjectile::kIndex, 1, 5},
  };
  for (const EnemyRow& r : enemyShots) {
    auto* s = static_cast<objMirvoEnemyProjectile*>(instance_create(200, 150, r.kind));
    const std::string name = object_get_name(r.kind);
    EXPECT_DOUBLE_EQ(s->speed, r.speed) << name;
    EXPECT_DOUBLE_EQ(s->dmg, r.dmg) << name;
    EXPECT_DOUBLE_EQ(s->image_xscale, 0) << name;
    s->instance_destroy();
  }
}

TEST_F(MirvoStage, AShotHurtsAnEnemyOnceAndPiercesAsItsKindSays) {
  enterField();
  hold(global.shootButton, 41);  // a wave runs, so shots live
  with<objMirvoEnemy>([](objMirvoEnemy& e) { e.instance_destroy(); });
  first<objMirvoWaveController>()->alarm[0] = -1;
  auto dummy = [](double x) {
    auto* e = instance_create<objMirvoEnemyDummy>(x, 150);
    e->alarm[11] = -1;  // stands still
    return e;
  };
  auto* e1 = dummy(300);
  auto* shot = instance_create<objMirvoSpiralProjectile>(300, 152);
  shot->speed = 0;
  fx::step(10);
  EXPECT_EQ(e1->hp, 9) << "ten steps of overlap, one hit";
  EXPECT_EQ(shot->pierce, 1);
  double shotId = shot->id;  // the shot is gone after its last hit: no pointer past it
  auto* e2 = dummy(300);
  auto* e3 = dummy(300);
  fx::step(2);
  EXPECT_EQ(e2->hp, 9);
  EXPECT_EQ(e3->hp, 9) << "a shot with pierce left hits every new enemy of that step";
  EXPECT_FALSE(instance_exists(shotId));
  // 39 coins' worth drops three golden, one silver and four bronze.
  auto* rich = dummy(200);
  rich->value = 39;
  rich->hp = 0;
  rich->instance_destroy();
  EXPECT_EQ(count<objMirvoGoldenCoin>(), 3);
  EXPECT_EQ(count<objMirvoSilverCoin>(), 1);
  EXPECT_EQ(count<objMirvoBronzeCoin>(), 4);
}

// Each kind's numbers as play meets them: its hit points, its pace on the path, what a
// leak costs, and what a kill leaves behind (coins by value, a heart, an effect, its
// shots, explosion or splash).
TEST_F(MirvoStage, EveryEnemyKindWalksAtItsPaceAndDiesIntoWhatItsKindLeaves) {
  struct Row {
    int kind;
    double hp, spd, exit_damage;
    int golden, silver, bronze, hearts, effects, zaps, stunners, splashes;
  } rows[] = {
      {objMirvoEnemyDummy::kIndex, 10, 1, 1, 0, 1, 2, 0, 1, 0, 0, 0},
      {objMirvoEnemyHealthyJar::kIndex, 12, 1.5, 1, 0, 0, 0, 1, 1, 0, 0, 0},
      {objMirvoEnemyHungryTag::kIndex, 2, 1, 1, 0, 0, 3, 0, 1, 0, 0, 0},
      {objMirvoEnemyTrollface::kIndex, 20, 1.2, 10, 1, 0, 0, 0, 1, 0, 0, 0},
      {objMirvoEnemyCursedTrollface::kIndex, 300, 0.8, 999, 3, 1, 4, 0, 1, 0, 0, 0},
      {objMirvoEnemyRamboTag::kIndex, 3, 1.2, 2, 0, 0, 3, 0, 1, 0, 0, 0},
      {objMirvoEnemySoldierTag::kIndex, 5, 1, 3, 0, 0, 4, 0, 1, 0, 0, 0},
      {objMirvoEnemySpitter::kIndex, 18, 1.2, 8, 0, 1, 2, 0, 1, 0, 0, 0},
      {objMirvoEnemyZappyTag::kIndex, 10, 1.7, 5, 0, 1, 0, 0, 1, 4, 0, 0},
      {objMirvoEnemySleepyTag::kIndex, 15, 1.75, 6, 0, 0, 4, 0, 0, 0, 1, 0},
      {objMirvoEnemyNinjaFruit::kIndex, 4, 2, 3, 0, 0, 4, 0, 1, 0, 0, 0},
      // Killed outright while it may still hide: its coins, silently and without effect.
      {objMirvoEnemyFruitWarrior::kIndex, 7, 2.5, 4, 0, 0, 4, 0, 0, 0, 0, 0},
      {objMirvoEnemyBlueberapple::kIndex, 8, 1.5, 6, 0, 0, 4, 0, 1, 0, 0, 1},
      {objMirvoEnemySlimmy::kIndex, 14, 1.75, 8, 0, 1, 1, 0, 1, 0, 0, 1},
      {objMirvoFruitWarriorHiddenForm::kIndex, 7, 1.7, 4, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  // Two parents of their own: the hidden one is no enemy, so towers and shots never meet it.
  EXPECT_EQ(object_def(objMirvoEnemy::kIndex)->parent, Instance::kIndex);
  EXPECT_EQ(object_def(objMirvoHiddenEnemy::kIndex)->parent, Instance::kIndex);
  fixture();
  for (const Row& r : rows) {
    auto* e = static_cast<objMirvoWalker*>(instance_create(112, -32, r.kind));
    EXPECT_EQ(object_is_ancestor(r.kind, objMirvoEnemy::kIndex), r.kind != objMirvoFruitWarriorHiddenForm::kIndex);
    const std::string name = object_get_name(r.kind);
    EXPECT_EQ(e->max_hp, r.hp) << name;
    EXPECT_EQ(e->hp, r.hp) << name;
    EXPECT_EQ(e->exit_damage, r.exit_damage) << name;
    fx::step();  // alarm 11 puts it on its path
    EXPECT_EQ(e->path_index, pMirvoDefault) << name;
    EXPECT_DOUBLE_EQ(e->path_speed, r.spd) << name;
    e->hp = 0;
    e->instance_destroy();
    EXPECT_EQ(count<objMirvoGoldenCoin>(), r.golden) << name;
    EXPECT_EQ(count<objMirvoSilverCoin>(), r.silver) << name;
    EXPECT_EQ(count<objMirvoBronzeCoin>(), r.bronze) << name;
    EXPECT_EQ(count<objMirvoHeart>(), r.hearts) << name;
    EXPECT_EQ(count<objMirvoEnemyKilledVFX>(), r.effects) << name;
    EXPECT_EQ(count<objMirvoZappyTagProjectile>(), r.zaps) << name;
    EXPECT_EQ(count<objMirvoSleepyTagExplosion>(), r.stunners) << name;
    EXPECT_EQ(count<objMirvoStickySubstance>(), r.splashes) << name;
    for (int k : {objMirvoCoin::kIndex, objMirvoHeart::kIndex, objMirvoEnemyKilledVFX::kIndex,
                  objMirvoEnemyProjectile::kIndex, objMirvoTowerStunner::kIndex, objMirvoStickySubstance::kIndex,
                  objMirvoParticle::kIndex, objMirvoScreenShake::kIndex})
      with(k, [](Instance& i) { i.instance_destroy(); });
    fx::step();  // the coins' sparkles and the hearts' bursts are made as they go
    with(objMirvoCoinGone::kIndex, [](Instance& i) { i.instance_destroy(); });
    with(objMirvoParticle::kIndex, [](Instance& i) { i.instance_destroy(); });
  }
}

TEST_F(MirvoStage, ThePlayerTakesHalfOfATowerShotRoundedUpAndBlinksThroughIframes) {
  enterField();
  hold(global.shootButton, 41);
  auto* p = first<objMirvoPlayer>();
  for (auto [dmg, loss] : {std::pair{1.0, 1.0}, std::pair{3.0, 2.0}, std::pair{6.0, 3.0}}) {
    p->iframes = 0;
    double before = p->hp;
    auto* s = instance_create<objMirvoAimerProjectile>(p->x, p->y);
    s->dmg = dmg;
    s->speed = 0;
    s->image_xscale = s->image_yscale = 1;
    fx::step();
    EXPECT_EQ(before - p->hp, loss) << dmg;
    EXPECT_EQ(p->iframes, 40);
  }
  // Negative alpha hides the sprite every other pair of steps.
  int hidden = 0;
  for (int i = 0; i < 20; ++i) {
    fx::step();
    if (p->image_alpha < 0) ++hidden;
  }
  EXPECT_GT(hidden, 5);
  EXPECT_LT(hidden, 15);
}

TEST_F(MirvoStage, AParticleWithoutLifeDoesNotDivideByZero) {
  fixture();
  double id = scrMirvoMakeParticle(10, 10, 0, sprMirvoHeartPart, 0, 0, 0, 1, 1, 1);
  auto* p = static_cast<objMirvoParticle*>(find_instance(id));
  ASSERT_TRUE(p);
  // Its own step, read before the world reclaims it.
  event_perform(*p, EventType::Step, 0);
  EXPECT_TRUE(std::isfinite(p->image_xscale));
  EXPECT_TRUE(std::isfinite(p->image_alpha));
  fx::step();
  EXPECT_FALSE(instance_exists(id));
}

TEST_F(MirvoStage, AfterTheLastWaveTheHoldFinishesTheStageAndResetsItsState) {
  global.last_wave_number = 25;
  scrMirvoSaveTower(160, 128, objMirvoAimerTower::kIndex);
  enterField();
  auto* w = first<objMirvoWaveController>();
  EXPECT_EQ(w->all_waves_cleared, 1);
  fx::step();
  EXPECT_EQ(w->button_sprite_index, sprMirvoFinishButton);
  EXPECT_EQ(first<objMirvoControlDisplay>()->shoot_text, "[HOLD SHOOT] to finish");
  hold(global.shootButton, 41);
  EXPECT_EQ(w->ui_finish_transition_active, 1);
  EXPECT_TRUE(instance_exists<objMirvoFinishBeam>());
  EXPECT_FALSE(first<objMirvoPlayer>()->visible);
  // 100 steps to the fade, then 0.005 a step up to 1.2.
  int steps = 0;
  while (!instance_exists<objStageClearUI>() && steps < 500) {
    fx::step();
    ++steps;
  }
  EXPECT_TRUE(instance_exists<objStageClearUI>());
  EXPECT_NEAR(steps, 100 + 240, 3);
  EXPECT_FALSE(instance_exists<objMirvoWorldTracker>());
  EXPECT_EQ(global.last_wave_number, 0) << "the finish resets the stage";
  EXPECT_EQ(ds_list_size(global.list_of_towers), 0);
}

TEST_F(MirvoStage, TheRestartKeyBetweenWavesAsksAndYeahStartsOverWhileNopeGoesOn) {
  // The two prompts are built alike but neither is the other's kind, nor has a parent.
  for (int k : {objMirvoGameOver::kIndex, objMirvoRestartPrompt::kIndex})
    EXPECT_EQ(object_def(k)->parent, Instance::kIndex) << object_get_name(k);
  global.last_wave_number = 6;
  enterField();
  tap(global.restartButton);
  ASSERT_TRUE(instance_exists<objMirvoRestartPrompt>());
  fx::step(55);
  tap(global.shootButton);  // shoot is "NOPE"
  fx::step(10);
  EXPECT_FALSE(instance_exists<objMirvoRestartPrompt>());
  EXPECT_EQ(first<objMirvoWaveController>()->current_wave_num, 6);
  tap(global.restartButton);
  fx::step(55);
  tap(global.rightButton);
  tap(global.jumpButton);  // "YEAH"
  fx::step(75);
  ASSERT_NE(first<objMirvoWaveController>(), nullptr);
  EXPECT_EQ(first<objMirvoWaveController>()->current_wave_num, 0);
  EXPECT_EQ(global.last_wave_number, 0);
}

TEST_F(MirvoStage, ASprayerBurstWhoseTargetIsGoneKeepsToItsLastPoint) {
  enterField();
  hold(global.shootButton, 41);
  with<objMirvoEnemy>([](objMirvoEnemy& e) { e.instance_destroy(); });
  first<objMirvoWaveController>()->alarm[0] = -1;
  first<objMirvoPlayer>()->x = 16;  // out of the way
  auto* s = instance_create<objMirvoSprayerTower>(300, 150);
  s->active = 1;
  auto* e = instance_create<objMirvoEnemyDummy>(300, 220);
  e->alarm[11] = -1;
  e->max_hp = e->hp = 1000;
  for (int i = 0; i < 200 && !truth(s->fire_spray); ++i) fx::step();
  ASSERT_EQ(s->fire_spray, 1);
  e->instance_destroy();  // gone in mid-burst
  std::vector<double> dirs;
  for (int i = 0; i < 12; ++i) {
    fx::step();
    with<objMirvoSprayerProjectile>([&](objMirvoSprayerProjectile& p) {
      if (p.direction > 180 && p.direction < 360 && std::find(dirs.begin(), dirs.end(), p.id) == dirs.end())
        dirs.push_back(p.id);
    });
  }
  int total = instance_number(objMirvoSprayerProjectile::kIndex);
  EXPECT_EQ(total, 3);
  EXPECT_EQ(static_cast<int>(dirs.size()), 3) << "every bullet of the burst went down toward the lost enemy, none to (0, 0)";
}

// ---- The builder, leaks, rings and stuns --------------------------------------------------

TEST_F(MirvoStage, TheBuilderWalksTwoPixelsAnAxisAndOneOverASplash) {
  enterField();
  hold(global.shootButton, 41);
  with<objMirvoEnemy>([](objMirvoEnemy& e) { e.instance_destroy(); });
  first<objMirvoWaveController>()->alarm[0] = -1;
  auto* p = first<objMirvoPlayer>();
  struct Way {
    const Binding* h;
    const Binding* v;
    int dx, dy;
  };
  const Way ways[] = {{&global.rightButton, nullptr, 1, 0},       {&global.leftButton, &global.upButton, -1, -1},
                      {nullptr, &global.downButton, 0, 1},         {&global.rightButton, &global.downButton, 1, 1},
                      {&global.leftButton, nullptr, -1, 0},        {&global.rightButton, &global.upButton, 1, -1}};
  auto walk = [&](const Way& w, int steps) {
    if (w.h) keyboard_key_press(static_cast<int>((*w.h)[0]));
    if (w.v) keyboard_key_press(static_cast<int>((*w.v)[0]));
    fx::step();  // the held step sets the pace; the next ones move by it
    double x0 = p->x, y0 = p->y;
    fx::step(steps);
    auto moved = std::pair{p->x - x0, p->y - y0};
    if (w.h) keyboard_key_release(static_cast<int>((*w.h)[0]));
    if (w.v) keyboard_key_release(static_cast<int>((*w.v)[0]));
    fx::step(2);
    return moved;
  };
  for (const Way& w : ways) {
    auto [dx, dy] = walk(w, 5);
    EXPECT_EQ(dx, 10 * w.dx) << w.dx << "," << w.dy;
    EXPECT_EQ(dy, 10 * w.dy) << w.dx << "," << w.dy;
  }
  auto* splash = instance_create<objMirvoBlueberappleSplash>(p->x, p->y);
  splash->image_xscale = splash->image_yscale = 1;
  auto [dx, dy] = walk(ways[3], 5);
  EXPECT_EQ(dx, 5);
  EXPECT_EQ(dy, 5) << "half pace while his feet are in the splash";
}

TEST_F(MirvoStage, ALeakCostsItsExitDamageWhateverTheIframes) {
  enterField();
  hold(global.shootButton, 41);
  with<objMirvoEnemy>([](objMirvoEnemy& e) { e.instance_destroy(); });
  first<objMirvoWaveController>()->alarm[0] = -1;
  auto* p = first<objMirvoPlayer>();
  auto* goal = first<objMirvoEnemyGoal>();
  ASSERT_TRUE(goal);
  // Each set on its way a few pixels before the path's end, inside the goal.
  auto leak = [&](Instance* e) {
    static_cast<objMirvoEnemy*>(e)->saved_path_pos = 0.995;
    double id = e->id;  // the enemy's storage goes once it has left
    for (int i = 0; i < 30 && instance_exists(id); ++i) fx::step();
  };
  p->iframes = 30;
  leak(instance_create<objMirvoEnemyTrollface>(goal->x, goal->y));
  EXPECT_EQ(p->hp, 40) << "a trollface costs ten through his invulnerability";
  EXPECT_EQ(count<objMirvoEnemyTrollface>(), 0);
  EXPECT_EQ(count<objMirvoGoldenCoin>(), 0) << "a leak leaves no coin";
  p->iframes = 30;
  leak(instance_create<objMirvoEnemyCursedTrollface>(goal->x, goal->y));
  fx::step();
  EXPECT_EQ(p->hp, 0);
  EXPECT_TRUE(instance_exists<objMirvoGameOver>());
}

TEST_F(MirvoStage, TheCursedTrollfaceFiresARingEveryHundredStepsAndEachTurnsTheOldShotsBack) {
  enterField();
  hold(global.shootButton, 41);
  with<objMirvoEnemy>([](objMirvoEnemy& e) { e.instance_destroy(); });
  first<objMirvoWaveController>()->alarm[0] = -1;
  first<objMirvoPlayer>()->x = 380;  // away from the rings
  first<objMirvoPlayer>()->y = 290;
  auto* boss = instance_create<objMirvoEnemyCursedTrollface>(112, 40);
  boss->saved_path_pos = 0.3;  // down the left leg, inside the room from its first step on
  EXPECT_EQ(boss->hp, 300);
  EXPECT_EQ(boss->spd, 0.8);
  // Its first ring, at t 0, leaves from the path's start above the room and is lost there.
  fx::step();
  EXPECT_EQ(count<objMirvoCursedTrollFaceProjectile>(), 0);
  double first_turn = 2 * boss->curve_dir;
  fx::step(99);
  EXPECT_EQ(count<objMirvoCursedTrollFaceProjectile>(), 0);
  fx::step();
  ASSERT_EQ(count<objMirvoCursedTrollFaceProjectile>(), 8) << "the next ring, at t 100";
  std::vector<double> dirs;
  with<objMirvoCursedTrollFaceProjectile>([&](objMirvoCursedTrollFaceProjectile& s) {
    dirs.push_back(s.direction);
    EXPECT_EQ(s.curve_spd, first_turn);
  });
  std::sort(dirs.begin(), dirs.end());
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(std::fmod(dirs[k] - dirs[0] + 360, 360), 45 * k, 1e-9);
  fx::step(99);
  int before = count<objMirvoCursedTrollFaceProjectile>();
  EXPECT_LE(before, 8) << "no ring between";
  fx::step();
  EXPECT_EQ(count<objMirvoCursedTrollFaceProjectile>(), before + 8) << "the third ring, 100 steps on";
  with<objMirvoCursedTrollFaceProjectile>(
      [&](objMirvoCursedTrollFaceProjectile& s) { EXPECT_EQ(s.curve_spd, -first_turn) << "old and new turn back"; });
}

TEST_F(MirvoStage, ASleepyBurstStunsAPlacedTowerSeventyFiveStepsAndNeverAGhost) {
  enterField();
  hold(global.shootButton, 41);
  with<objMirvoEnemy>([](objMirvoEnemy& e) { e.instance_destroy(); });
  first<objMirvoWaveController>()->alarm[0] = -1;
  auto* placed = instance_create<objMirvoOctoTower>(160, 128);
  placed->active = 1;
  auto* ghost = instance_create<objMirvoOctoTower>(240, 128);
  auto* burst = instance_create<objMirvoSleepyTagExplosion>(160, 128);
  auto* burst2 = instance_create<objMirvoSleepyTagExplosion>(240, 128);
  fx::step();
  EXPECT_EQ(placed->stunned, 1);
  EXPECT_EQ(ghost->stunned, 0);
  burst->instance_destroy();
  burst2->instance_destroy();
  int shots = count<objMirvoOctoProjectile>();
  int stunned_for = 0;  // steps that end with the tower stunned, the first included
  while (truth(placed->stunned) && stunned_for < 200) {
    EXPECT_EQ(count<objMirvoOctoProjectile>(), shots) << "a stunned tower never fires";
    fx::step();
    ++stunned_for;
  }
  EXPECT_EQ(stunned_for, 75);
}

TEST_F(MirvoStage, LeavingForTheHubFromThePauseMenuResetsTheStage) {
  global.last_wave_number = 7;
  global.remaining_cash = 15;
  global.remaining_health = 9;
  scrMirvoSaveTower(160, 128, objMirvoAimerTower::kIndex);
  enterField();
  ASSERT_EQ(count<objMirvoAimerTower>(), 1);
  scrExitStage();
  EXPECT_EQ(ds_list_size(global.list_of_towers), 0);
  EXPECT_EQ(global.last_wave_number, 0);
  EXPECT_EQ(global.remaining_cash, 70);
  EXPECT_EQ(global.remaining_health, 50);
}

TEST_F(MirvoStage, EnemiesLeftWhenTheRoomEndsFreeTheirShotLists) {
  enterField();
  hold(global.shootButton, 41);
  fx::step(10);
  std::vector<double> lists;
  with<objMirvoEnemy>([&](objMirvoEnemy& e) { lists.push_back(e.projectile_list); });
  ASSERT_FALSE(lists.empty());
  room_goto(room_get_index("rLobbyFloor6"));
  fx::step(2);
  for (double l : lists) EXPECT_FALSE(ds_list_exists(l));
}

}  // namespace
