// The minigame floor as entered in a game: the sign's lines, and the camera and
// zoom of the arena's entrance.
#include "assets/rooms.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "hub/cosmetics/minigame.h"
#include "hub/cosmetics/star_camera.h"
#include "hub/lobby/lobby_player.h"
#include "hub/lobby/npc.h"

namespace {

using namespace engine;

class MinigameFloor : public gamefx::GameTest {
 protected:
  MinigameFloor() : GameTest("minigamefloor") {}
  void enter(double best) {
    ASSERT_TRUE(fx::start(rInit));
    fx::step();
    global.gameStarted = 1;
    global.lobbyMinigameHighScore = best;
    room_goto(rMinigameFloor);
    fx::step(3);
  }
  // Walks the hub player along the arena floor to x, a few pixels a step, so he touches every strip on the way.
  void walk_to(double to) {
    auto* p = first<objMirvoLobbyPlayer>();
    ASSERT_NE(p, nullptr);
    while (std::abs(p->x - to) > 0.5) {
      p->x += clamp(to - p->x, -4, 4);
      p->y = 960;
      p->vspeed = 0;
      fx::step();
    }
  }
};

TEST_F(MinigameFloor, SignPicksItsLinesOnEntry) {
  struct Case {
    double best;
    double lines;
    const char* first;
  };
  for (const Case& c : {Case{0, 9, "Oh, hey, Kid! Welcome to the special zone!"}, Case{250, 8, "Wassup, Kid?"}}) {
    fx::reset();
    enter(c.best);
    ASSERT_EQ(room, rMinigameFloor);
    objMirvoNPC* sign = nullptr;
    with<objMirvoNPC>([&](objMirvoNPC& n) {
      if (n.npc_name == "Billy the Sign") sign = &n;
    });
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(ds_list_size(sign->dialog_list), c.lines);
    EXPECT_EQ(ds_list_find_value(sign->dialog_list, 0).str(), c.first);
  }
}

TEST_F(MinigameFloor, ArenaEntranceZoomsOutAndHoldsTheCameraInTheArena) {
  enter(0);
  walk_to(860);
  auto* cam = first<objMirvoStarStageCam>();
  ASSERT_NE(cam, nullptr);
  walk_to(960);
  EXPECT_EQ(cam->index, 1);
  EXPECT_EQ(first<objMirvoMinigameCamZoomController>()->zoom_out, 1);
  fx::step(60);  // the camera eases in at 0.166 a step
  EXPECT_NEAR(view_wview[0], 672, 1e-6);
  EXPECT_NEAR(view_hview[0], 672 * 0.76, 1e-6);
  EXPECT_GE(view_xview[0], 927.5);  // inside the arena's rectangle (eased in from the left)
  walk_to(860);
  EXPECT_EQ(cam->index, -1);
  EXPECT_EQ(first<objMirvoMinigameCamZoomController>()->zoom_out, 0);
  fx::step(30);
  EXPECT_NEAR(view_wview[0], 400, 1e-6);
}

// During a round the lock wall shuts the entrance; after the reset it lets the player out.
TEST_F(MinigameFloor, LockWallHoldsThePlayerInDuringARound) {
  enter(0);
  walk_to(960);
  auto* ctl = first<objMirvoMinigameCannonController>();
  ctl->event_user(0);
  auto* p = first<objMirvoLobbyPlayer>();
  keyboard_key_press(vk_left);
  fx::step(80);
  EXPECT_GE(p->bbox_left(), 928);
  ctl->event_user(2);
  fx::step(80);
  keyboard_key_release(vk_left);
  EXPECT_LT(p->x, 900);
}

}  // namespace
