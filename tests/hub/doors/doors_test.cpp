// The doors' rides, locks and panels on small floors holding real hub rooms' doors.
#include "assets/ids/doors.h"
#include "assets/ids/player.h"
#include "assets/rooms.h"
#include "doors_fixture.h"
#include "frame/globals.h"
#include "hub/lobby/dialog.h"
#include "hub/lobby/lobby_player.h"
#include "hub/lobby/review.h"
#include "stageflow/stage.h"
#include "hub/doors/travel.h"
#include "stageflow/objTransitions.h"

using namespace engine;

namespace {

class HubDoors : public doorsfx::DoorsTest {
 protected:
  // Floor 6's doors: the elevator at 144, stage doors 0 to 4 from 336; floor top 752.
  int floor6() { return floorRoom("fxDoorsFloor6", rLobbyFloor6, 1120, 800, 752); }
};

TEST_F(HubDoors, StageDoorRideWipesAtNinetyAndEntersItsStageAtOneFifty) {
  int fl = floor6();
  ASSERT_TRUE(playAt(fl, 337, 743));
  auto* door = nearest<objMirvoLobbyStageDoor>(336, 752);
  ASSERT_TRUE(door);
  EXPECT_EQ(door->stage, 0);
  EXPECT_EQ(door->stage_name, "Gravity Lands");
  EXPECT_EQ(door->room_id, rPulkoF01);
  EXPECT_EQ(door->colliding, 1);
  up();  // the press step
  EXPECT_EQ(door->riding, 1);
  EXPECT_EQ(door->image_index, 1);
  EXPECT_EQ(global.noPause, 1);
  EXPECT_EQ(global.noRestart, 1);
  auto* fade = first<objMirvoMusicFadeTransition>();
  ASSERT_TRUE(fade);
  EXPECT_EQ(fade->bubble_transition, 0);
  fx::step(20);
  EXPECT_EQ(hubPlayer()->frozen, 1);
  EXPECT_EQ(hubPlayer()->sprite_index, sprPlayerRunning);
  fx::step(19);
  EXPECT_EQ(door->image_index, 1);
  fx::step();  // +40
  EXPECT_EQ(door->image_index, 0);
  fx::step(49);
  EXPECT_FALSE(instance_exists<objMirvoLobbyBubbleTransitionOut>());
  fx::step();  // +90
  EXPECT_TRUE(instance_exists<objMirvoLobbyBubbleTransitionOut>());
  fx::step(59);
  EXPECT_EQ(room, fl);
  fx::step();  // +150
  EXPECT_EQ(roomName(), "rPulkoF01");
  EXPECT_EQ(global.stage, 0);
  EXPECT_EQ(global.stagePresent, 1);
  EXPECT_EQ(global.lobbyLastFloor, fl);
  EXPECT_EQ(global.lobbyLastX, 337);
  EXPECT_EQ(global.noPause, 0);
  EXPECT_EQ(global.noRestart, 0);
  EXPECT_FALSE(hubPlayer());
  auto* card = first<objMirvoStageIntro>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->stage_title, "Gravity Lands");
  EXPECT_EQ(card->maker_name, "Pulko");
}

TEST_F(HubDoors, OnePressNeverRidesTwoDoors) {
  // Two doors on one spot: the first to ride bars the other.
  int fl = fx::room("fxTwoDoors", [](RoomDef& r) {
    sfroom::blockRow(r, 0, 368, 25);
    for (int s : {5, 6}) r.place<objMirvoLobbyStageDoor>(368, 368, [s](objMirvoLobbyStageDoor& d) { d.stage = s; });
  });
  ASSERT_TRUE(playAt(fl, 369, 359));
  up();
  int riding = 0;
  with<objMirvoLobbyStageDoor>([&](objMirvoLobbyStageDoor& d) { riding += d.riding > 0.5; });
  EXPECT_EQ(riding, 1);
}

TEST_F(HubDoors, ReturnFromAStageSpawnsAtItsDoor) {
  int fl = fx::room("fxReturn", [](RoomDef& r) {
    r.width = 1120;
    r.height = 800;
    sfroom::blockRow(r, 0, 752, 35);
    r.place<objPlayerStartHub>(128, 720);
    placeHubDoors(r, rLobbyFloor6);
  });
  struct Case {
    double from, x, y;
  } cases[] = {{3, 817, 743}, {42, 145, 743}};  // stage 3's door; no stage: the spawn's own place
  ASSERT_TRUE(play(room_get_name(fl)));
  for (const Case& c : cases) {
    // Back from a stage: no Kid, the stage just left in stageFrom.
    with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
    global.stageFrom = c.from;
    room_goto(fl);
    fx::step();
    objPlayer* k = kid();
    ASSERT_TRUE(k) << c.from;
    EXPECT_EQ(k->x, c.x) << c.from;
    EXPECT_EQ(k->y, c.y) << c.from;
    EXPECT_EQ(global.stageFrom, 42);
  }
}

// Leaving a stage: each comes back at its own door on its floor, saved there.
TEST_F(HubDoors, LeavingAStageLandsAtItsDoorOnTheRealFloor) {
  struct Case {
    double stage;
    const char* floor;
    double x, y;
  } cases[] = {{2, "rLobbyFloor6", 657, 743}, {26, "rLobbyFloor2", 993, 551}, {38, "rStarFloor", 993, 1207}};
  ASSERT_TRUE(play("rPulkoF01"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor);
    global.stage = c.stage;
    scrExitStage();
    ASSERT_TRUE(stepUntil([&] { return roomName() == c.floor && hubPlayer(); }, 10));
    EXPECT_EQ(hubPlayer()->x, c.x);
    EXPECT_NEAR(hubPlayer()->y, c.y, 1);
    EXPECT_EQ(global.savePlayerX, c.x);
    EXPECT_EQ(global.saveRoom, c.floor);
    EXPECT_EQ(global.stageFrom, 42);
  }
}

// Back from the final stage the Kid is made on the return marker: the slots go and the door opens.
TEST_F(HubDoors, BackFromTheFinalStageTheFinalDoorIsOpen) {
  ASSERT_TRUE(play("rStarFloor"));
  EXPECT_TRUE(instance_exists<objMirvoCrystalStarSlots>());
  EXPECT_EQ(first<objMirvoLobbyFinalStageDoor>()->locked, 1);
  global.stage = 41;
  scrExitStage();
  ASSERT_TRUE(stepUntil([&] { return roomName() == "rStarFloor" && hubPlayer(); }, 10));
  EXPECT_EQ(hubPlayer()->x, 697);
  EXPECT_FALSE(instance_exists<objMirvoCrystalStarSlots>());
  fx::step();
  EXPECT_EQ(first<objMirvoLobbyFinalStageDoor>()->locked, 0);
}

// The hub's own doors on the real floors: each rides to its room and the player
// arrives at its spawn, or where the door puts him.
TEST_F(HubDoors, HubDoorsRideBetweenTheFloors) {
  struct Case {
    const char* from;
    double x, y;  // where the player presses up
    const char* to;
    double ax, ay;  // where he stands after the ride
  } cases[] = {
      {"rLobbyReception", 145, 359, "rLobbyGallery", 145, 1359},
      {"rLobbyGallery", 145, 1359, "rLobbyReception", 145, 359},
      {"rLobbyBonusFloor", 1953, 311, "rStarFloor", 161, 1479},
      {"rStarFloor", 161, 1479, "rLobbyBonusFloor", 1953, 311},
      {"rStarFloor", 657, 455, "rMinigameFloor", 401, 967},
      {"rMinigameFloor", 401, 967, "rStarFloor", 680, 452},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    ASSERT_TRUE(play(c.from));
    ASSERT_TRUE(stepUntil([&] { return hubPlayer() != nullptr; }, 5));
    hubPlayer()->x = c.x;
    hubPlayer()->y = c.y;
    snapStarCamera();
    fx::step(2);
    up();
    fx::step(149);
    EXPECT_EQ(roomName(), c.from);
    fx::step();  // +150
    EXPECT_EQ(roomName(), c.to);
    ASSERT_TRUE(stepUntil([&] { return hubPlayer() != nullptr; }, 5));
    EXPECT_NEAR(hubPlayer()->x, c.ax, 1);
    EXPECT_NEAR(hubPlayer()->y, c.ay, 1);
    EXPECT_EQ(global.noPause, 0);
    EXPECT_TRUE(instance_exists<objMirvoLobbyBubbleTransition>());
    fx::reset();
  }
}

// On the real star floor the door takes the view from the floor's camera and zooms onto itself.
TEST_F(HubDoors, StarDoorZoomsOntoItselfOnTheStarFloor) {
  ASSERT_TRUE(play("rStarFloor"));
  ASSERT_TRUE(stepUntil([&] { return hubPlayer() != nullptr; }, 5));
  global.totalStagesCleared = 5;
  hubPlayer()->x = 561;
  fx::step(40);
  up();
  fx::step(89);
  EXPECT_EQ(view_wview[0], 300);
  EXPECT_EQ(view_hview[0], 228);
  EXPECT_EQ(view_xview[0], 560 - 150);
  EXPECT_EQ(view_yview[0], 1456 - 114);
  fx::step(61);
  EXPECT_EQ(roomName(), "rStarLevel1");
  EXPECT_EQ(global.stage, 35);
}

// The star floor draws no shadow under the hub player.
TEST_F(HubDoors, StarFloorHasNoPlayerShadow) {
  ASSERT_TRUE(play("rStarFloor"));
  fx::step(4);
  ASSERT_TRUE(hubPlayer());
  EXPECT_EQ(static_cast<objMirvoLobbyPlayer*>(hubPlayer())->draw_shadow, 0);
  EXPECT_FALSE(instance_exists<objMirvoLobbyPlayerShadow>());
}

// Down at a stage door opens its reviews; while they are open, and while a character
// talks, no door listens.
TEST_F(HubDoors, ReviewsAndDialogsKeepTheDoorsQuiet) {
  ASSERT_TRUE(play("rLobbyFloor6"));
  ASSERT_TRUE(stepUntil([&] { return hubPlayer() != nullptr; }, 5));
  hubPlayer()->x = 817;
  fx::step(2);
  press(40);
  auto* ui = first<objMirvoStageReviewUI>();
  ASSERT_TRUE(ui);
  EXPECT_EQ(ui->stage_id, 4);
  EXPECT_EQ(ui->new_stage_id, 3);
  auto* door = nearest<objMirvoLobbyStageDoor>(816, 752);
  up();
  EXPECT_EQ(door->reading_reviews, 1);
  EXPECT_EQ(door->riding, 0);
  ui->instance_destroy();
  instance_create<objMirvoDialogBox>(0, 0);
  up();
  EXPECT_EQ(door->active, 0);
  EXPECT_EQ(door->riding, 0);
}

// Every contest stage's door and every star door (once its clears are in) rides into
// the stage's first room, as the stage's own number.
TEST_F(HubDoors, EveryStageDoorEntersItsStage) {
  const char* floors[] = {"rLobbyFloor6", "rLobbyFloor5", "rLobbyFloor4", "rLobbyFloor3", "rLobbyFloor2",
                          "rLobbyFloor1", "rStarFloor"};
  int entered = 0;
  for (const char* fl : floors) {
    ASSERT_TRUE(play(fl));
    struct Spot {
      double x, y, stage;
      int room;
    };
    std::vector<Spot> spots;
    with<objMirvoLobbyStageDoor>([&](objMirvoLobbyStageDoor& d) {
      spots.push_back({d.x + 1, d.y - 9, d.stage, static_cast<int>(d.room_id)});
    });
    with<objMirvoLobbyStarStageDoor>([&](objMirvoLobbyStarStageDoor& d) {
      spots.push_back({d.x + 1, d.y + 23, d.stage, static_cast<int>(d.room_id)});
    });
    for (const Spot& sp : spots) {
      SCOPED_TRACE(std::string(fl) + " stage " + std::to_string(static_cast<int>(sp.stage)));
      ASSERT_TRUE(play(fl));
      ASSERT_TRUE(stepUntil([&] { return hubPlayer() != nullptr; }, 5));
      global.totalStagesCleared = 30;
      hubPlayer()->x = sp.x;
      hubPlayer()->y = sp.y;
      snapStarCamera();
      fx::step(2);
      up();
      fx::step(150);
      EXPECT_EQ(room, sp.room);
      EXPECT_EQ(global.stage, sp.stage);
      EXPECT_EQ(instance_number<objMirvoStageIntro>(), 1);
      entered += room == sp.room;
      fx::reset();
    }
  }
  EXPECT_EQ(entered, 35 + 6);
}

// The elevator reaches every floor from the reception once the star floor's clears and
// the secret floor's secrets are in, and the player steps out by that floor's elevator.
TEST_F(HubDoors, ElevatorReachesEveryFloor) {
  const auto& rows = objMirvoLobbyElevator::rows();
  for (size_t row = 0; row < rows.size(); ++row) {
    if (std::string(rows[row].room) == "rLobbyReception") continue;
    SCOPED_TRACE(rows[row].label);
    ASSERT_TRUE(play("rLobbyReception"));
    ASSERT_TRUE(stepUntil([&] { return hubPlayer() != nullptr; }, 5));
    global.totalStagesCleared = 5;
    global.totalSecretsFound = 10;
    fx::step(2);
    up();
    fx::step(2);
    auto* el = first<objMirvoLobbyElevator>();
    ASSERT_TRUE(el);
    while (el->menu_sel != static_cast<double>(row)) press(40);
    press(16);
    fx::step(150);
    EXPECT_EQ(roomName(), rows[row].room);
    ASSERT_TRUE(stepUntil([&] { return hubPlayer() != nullptr; }, 5));
    auto* there = first<objMirvoLobbyElevator>();
    ASSERT_TRUE(there);
    // The star floor's spawn is its grand door's; its elevator stands just left of that.
    double reach = std::string(rows[row].room) == "rStarFloor" ? 90 : 40;
    EXPECT_LT(std::abs(hubPlayer()->x - there->x), reach);
    EXPECT_EQ(there->here, static_cast<double>(row));
    fx::reset();
  }
}

TEST_F(HubDoors, StageDoorsReadTheirRowAndBreakTheTwoLongTitles) {
  int fl = fx::room("fxTitles", [](RoomDef& r) {
    for (int s : {3, 8, 33})
      r.place<objMirvoLobbyStageDoor>(64 + 64 * s, 368, [s](objMirvoLobbyStageDoor& d) { d.stage = s; });
  });
  ASSERT_TRUE(play(room_get_name(fl)));
  std::map<double, objMirvoLobbyStageDoor*> by;
  with<objMirvoLobbyStageDoor>([&](objMirvoLobbyStageDoor& d) { by[d.stage] = &d; });
  EXPECT_EQ(by[3]->stage_name, "Dreams Roam Endlessly#After Midnight");
  EXPECT_EQ(by[33]->stage_name, "A Walk Through#Dreamland");
  EXPECT_EQ(by[8]->stage_name, "Heart of the Mountain");
  EXPECT_EQ(by[8]->creator_name, "Tulmo");
  EXPECT_EQ(by[8]->stage_number, 9);
  EXPECT_EQ(by[8]->room_id, rTulmo00);
  EXPECT_EQ(by[8]->stage_secret_id, (std::vector<double>{14, 29}));
  EXPECT_DOUBLE_EQ(by[8]->difficulty, 8.13);
  EXPECT_DOUBLE_EQ(by[8]->rating, 6.08);
  EXPECT_EQ(by[8]->locked, 0);
}

TEST_F(HubDoors, StageWhoseRoomIsMissingIsLockedAndSaysSo) {
  int fl = floor6();
  ASSERT_TRUE(playAt(fl, 657, 743));
  // A table row whose first room is no room: the door reads it again.
  ds_grid_set(global.stageData, 3, 2, -1.0);
  auto* door = nearest<objMirvoLobbyStageDoor>(656, 752);
  door->ev_room_start();
  EXPECT_EQ(door->locked, 1);
  EXPECT_EQ(door->room_id, -1);
  EXPECT_TRUE(debugHas("no room for stage 2"));
  up();
  EXPECT_EQ(door->riding, 0);
  EXPECT_EQ(door->lock_shake_limiter, 19);  // the wobble has begun
}

// A door naming no room rides, stays, says so and gives the player back.
TEST_F(HubDoors, DoorToNowhereGivesThePlayerBack) {
  int fl = fx::room("fxNowhere", [](RoomDef& r) {
    sfroom::blockRow(r, 0, 368, 25);
    r.place<objMirvoLobbyReceptionDoor>(144, 368, [](objMirvoLobbyReceptionDoor& d) { d.room_id = -1; });
  });
  ASSERT_TRUE(playAt(fl, 145, 359));
  auto* door = first<objMirvoLobbyReceptionDoor>();
  up();
  fx::step(150);
  EXPECT_EQ(room, fl);
  EXPECT_TRUE(debugHas("names no room"));
  ASSERT_TRUE(hubPlayer());
  EXPECT_EQ(hubPlayer()->frozen, 0);
  EXPECT_EQ(static_cast<objMirvoLobbyPlayer*>(hubPlayer())->draw_alpha, 1);
  EXPECT_EQ(global.noPause, 0);
  fx::step();
  EXPECT_EQ(door->riding, 0);
  EXPECT_EQ(door->active, 1);
}

TEST_F(HubDoors, StarDoorRefusesBelowItsClearsAndOpensAtThem) {
  ASSERT_TRUE(playFloorAt("rStarFloor", 993, 1479));  // star door 2 needs 10 clears
  global.totalStagesCleared = 9;
  fx::step();
  auto* door = nearest<objMirvoLobbyStarStageDoor>(992, 1456);
  ASSERT_TRUE(door);
  EXPECT_EQ(door->star_number, 1);
  EXPECT_EQ(door->locked, 1);
  up();
  EXPECT_EQ(door->riding, 0);
  EXPECT_EQ(door->lock_shake_limiter, 19);
  fx::step(5);
  EXPECT_NE(door->lock_angle, 0);
  fx::step(20);
  EXPECT_EQ(door->lock_angle, 0);
  global.totalStagesCleared = 10;
  fx::step();
  EXPECT_EQ(door->locked, 0);
  up();
  EXPECT_EQ(door->riding, 1);
  fx::step(90);
  // The door zoomed onto itself and the bubbles became stars.
  EXPECT_EQ(view_wview[0], 300);
  EXPECT_EQ(view_hview[0], 228);
  EXPECT_EQ(view_xview[0], 992 - 150);
  int stars = 0;
  with<objMirvoLobbyTransitionBubbleOut>([&](Instance& b) { stars += b.sprite_index == sprMirvoStarTransition; });
  fx::step();
  EXPECT_GT(stars + instance_number<objMirvoLobbyTransitionBubbleOut>(), 0);
  fx::step(59);
  EXPECT_EQ(roomName(), "rStarLevel2");
  EXPECT_EQ(global.stage, 36);
  EXPECT_EQ(first<objMirvoStageIntro>()->stage_title, "Star Stage 2");
}

TEST_F(HubDoors, SixStarsFlyIntoTheFinalDoorAndOpenIt) {
  ASSERT_TRUE(playFloorAt("rStarFloor", 760, 215));  // within 64 px of the final door's box
  for (auto& s : global.crystalStar) s = 1;
  auto* door = first<objMirvoLobbyFinalStageDoor>();
  auto* slots = first<objMirvoCrystalStarSlots>();
  ASSERT_TRUE(door && slots);
  fx::step();
  EXPECT_EQ(slots->inserting, 1);
  EXPECT_EQ(door->locked, 1);
  EXPECT_EQ(hubPlayer()->frozen, 1);
  fx::step(100);
  EXPECT_FALSE(instance_exists<objMirvoCrystalStarSlots>());
  EXPECT_EQ(door->locked, 0);
  fx::step();
  EXPECT_EQ(door->holding, 0);
  EXPECT_EQ(hubPlayer()->frozen, 0);
}

TEST_F(HubDoors, FinalDoorStaysShutShortOfSixStars) {
  ASSERT_TRUE(playFloorAt("rStarFloor", 697, 215));
  for (int i = 0; i < 5; ++i) global.crystalStar[i] = 1;
  fx::step(5);
  EXPECT_EQ(first<objMirvoCrystalStarSlots>()->inserting, 0);
  up();
  EXPECT_EQ(first<objMirvoLobbyFinalStageDoor>()->riding, 0);
}

TEST_F(HubDoors, ElevatorRidesToThePickedFloorAndRefusesClosedOnes) {
  int fl = floor6();
  ASSERT_TRUE(playAt(fl, 145, 743));
  auto* el = first<objMirvoLobbyElevator>();
  ASSERT_TRUE(el);
  up();
  EXPECT_EQ(el->menu_open, 1);
  EXPECT_EQ(global.noRestart, 1);
  fx::step(3);
  EXPECT_EQ(hubPlayer()->frozen, 1);
  // Up from the top row wraps to the secret floor, which wants 10 secrets.
  press(38);
  EXPECT_EQ(el->menu_sel, 8);
  press(16);
  EXPECT_EQ(el->riding, 0);
  EXPECT_EQ(el->shake_row, 8);
  // Floor 5, one down from the top.
  press(40);
  press(40);
  EXPECT_EQ(el->menu_sel, 1);
  press(16);
  EXPECT_EQ(el->riding, 1);
  EXPECT_EQ(el->menu_open, 0);
  EXPECT_EQ(first<objMirvoMusicFadeTransition>()->bubble_transition, 1);
  fx::step(149);
  EXPECT_EQ(room, fl);
  fx::step();  // +150
  EXPECT_EQ(roomName(), "rLobbyFloor5");
  EXPECT_FALSE(hubPlayer());
  EXPECT_EQ(global.noPause, 0);
  EXPECT_EQ(global.noRestart, 0);
}

TEST_F(HubDoors, ElevatorBackClosesAndFreesThePlayerAStepLater) {
  int fl = floor6();
  ASSERT_TRUE(playAt(fl, 145, 743));
  auto* el = first<objMirvoLobbyElevator>();
  up();
  fx::step(3);
  press(90);
  EXPECT_EQ(el->menu_open, 0);
  EXPECT_EQ(global.noPause, 0);
  EXPECT_EQ(hubPlayer()->frozen, 1);
  fx::step();
  EXPECT_EQ(hubPlayer()->frozen, 0);
}

TEST_F(HubDoors, ElevatorRowsOpenByTheirCounters) {
  struct Case {
    double clears, secrets;
    bool star, secret;
  } cases[] = {{4, 9, false, false}, {5, 9, true, false}, {0, 10, false, true}, {35, 32, true, true}};
  for (const Case& c : cases) {
    global.totalStagesCleared = c.clears;
    global.totalSecretsFound = c.secrets;
    EXPECT_EQ(objMirvoLobbyElevator::rowOpen(7), c.star) << c.clears;
    EXPECT_EQ(objMirvoLobbyElevator::rowOpen(8), c.secret) << c.secrets;
    for (int r = 0; r < 7; ++r) EXPECT_TRUE(objMirvoLobbyElevator::rowOpen(r));
  }
}

TEST_F(HubDoors, PanelFadesInWhileThePlayerStandsAtTheDoor) {
  int fl = floor6();
  ASSERT_TRUE(playAt(fl, 497, 743));
  auto* door = nearest<objMirvoLobbyStageDoor>(496, 752);
  fx::step(12);
  EXPECT_EQ(door->panel_alpha, 1);
  EXPECT_EQ(nearest<objMirvoLobbyStageDoor>(656, 752)->panel_alpha, 0);
  hubPlayer()->x = 600;
  fx::step(4);
  EXPECT_NEAR(door->panel_alpha, 0.6, 1e-9);
}

// Every door of every hub floor, once its floor has started, names a room the game has;
// so do the elevator's rows and every stage's first room in the table.
TEST_F(HubDoors, NoDoorLeadsToARoomThatDoesNotExist) {
  const int hubRooms[] = {rLobbyReception, rLobbyGallery, rLobbyFloor1, rLobbyFloor2, rLobbyFloor3, rLobbyFloor4,
                          rLobbyFloor5,    rLobbyFloor6,  rLobbyBonusFloor, rStarFloor, rMinigameFloor};
  int doorsSeen = 0;
  for (int hub : hubRooms) {
    ASSERT_TRUE(play(room_get_name(hub)));
    auto check = [&](HubDoor& d) {
      ++doorsSeen;
      EXPECT_TRUE(doors::roomUsable(d.room_id)) << room_get_name(hub) << " door at " << d.x << "," << d.y;
    };
    with<objMirvoLobbyStageDoor>(check);
    with<objMirvoLobbyStarStageDoor>(check);
    with<objMirvoLobbyFinalStageDoor>(check);
    with<objMirvoLobbyGrandDoor>(check);
    with<objMirvoLobbyReceptionDoor>(check);
    with<objMirvoLobbyMinigameDoor>(check);
    if (hub != rLobbyGallery && hub != rMinigameFloor) {
      EXPECT_EQ(instance_number<objMirvoLobbyElevator>(), 1) << room_get_name(hub);
    }
    fx::reset();
  }
  EXPECT_EQ(doorsSeen, 35 + 7 + 2 + 2 + 2);
  for (const auto& row : objMirvoLobbyElevator::rows()) EXPECT_GE(room_get_index(row.room), 1) << row.label;
}

}  // namespace
