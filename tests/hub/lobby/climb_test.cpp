// The tall rooms climbed for real: from the hub spawn, by walking and double
// jumps, to every tier of the star floor and the gallery and to the balconies
// of floors 4 and 6.
#include <cmath>

#include "assets/rooms.h"
#include "engine/engine.h"
#include "hub/lobby/lobby_fixture.h"

using namespace engine;
using namespace lobbytest;

namespace {

// One move of the climb: walk to `x`, or jump (with the double jump at the top of
// the first) holding `dir` from step `delay` for `hold` steps; then the floor
// reached must be `floorTop`.
struct Move {
  enum Kind { Walk, Jump } kind;
  double x = 0;
  int dir = 0, delay = 0, hold = 0;
  double floorTop = 0;
};

Move walk(double x) { return {Move::Walk, x}; }
Move jump(int dir, int delay, int hold, double floorTop) { return {Move::Jump, 0, dir, delay, hold, floorTop}; }

struct Climb {
  const char* name;
  int room;
  std::vector<Move> moves;
};

class LobbyClimb : public LobbyTest, public ::testing::WithParamInterface<Climb> {
 protected:
  bool grounded() { return !place_free(*hub(), hub()->x, hub()->y + 1) || truth(hub()->onPlatform); }
  void walkTo(double x) {
    for (int i = 0; i < 600 && std::fabs(hub()->x - x) > 2; ++i) stepWith({hub()->x < x ? kRight : kLeft});
    stepWith({}, 2);
  }
  void jumpOnce(const Move& m) {
    auto keys = [&](int t, bool jumpHeld) {
      bool dirOn = m.dir != 0 && t >= m.delay && t < m.delay + m.hold;
      int d = m.dir > 0 ? kRight : kLeft;
      if (dirOn && jumpHeld) return std::vector<int>{d, kJump};
      if (dirOn) return std::vector<int>{d};
      if (jumpHeld) return std::vector<int>{kJump};
      return std::vector<int>{};
    };
    int t = 0;
    for (; t < 20; ++t) holdVec(keys(t, true));
    holdVec(keys(t++, false));
    for (int k = 0; k < 20; ++k, ++t) holdVec(keys(t, true));
    for (int k = 0; k < 200; ++k, ++t) {
      holdVec(keys(t, false));
      if (t > 45 && grounded() && std::fabs(hub()->vspeed) < 1e-9) break;
    }
    stepWith({}, 2);
  }
  void holdVec(const std::vector<int>& keys) {
    for (int k : {kLeft, kRight, kJump}) {
      bool want = std::find(keys.begin(), keys.end(), k) != keys.end();
      if (want && !down_[k]) keyboard_key_press(k);
      if (!want && down_[k]) keyboard_key_release(k);
      down_[k] = want;
    }
    fx::step();
  }
};

TEST_P(LobbyClimb, ReachesEveryTier) {
  ASSERT_TRUE(fx::start(GetParam().room));
  fx::step(3);
  ASSERT_TRUE(hub());
  int n = 0;
  for (const Move& m : GetParam().moves) {
    ++n;
    if (m.kind == Move::Walk) {
      walkTo(m.x);
      continue;
    }
    jumpOnce(m);
    ASSERT_NEAR(hub()->y, m.floorTop - 9, 1) << "move " << n << " ended at (" << hub()->x << ", " << hub()->y << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lobby, LobbyClimb,
    ::testing::Values(
        Climb{"star",
              rStarFloor,
              {walk(1218), jump(0, 0, 0, 1312), jump(-1, 18, 20, 1216), walk(300),
               jump(-1, 0, 24, 1056), walk(198), jump(0, 0, 0, 976), jump(1, 18, 16, 896),
               walk(1100), jump(1, 0, 14, 736), walk(1208), jump(0, 0, 0, 576),
               jump(-1, 12, 24, 464), walk(378),
               jump(0, 0, 0, 304), jump(1, 14, 22, 224)}},
        Climb{"gallery",
              rLobbyGallery,
              {walk(96), jump(0, 0, 0, 1208), jump(1, 10, 20, 1128), walk(1136), jump(0, 0, 0, 968),
               jump(-1, 10, 20, 888), walk(96), jump(0, 0, 0, 728), jump(1, 10, 20, 648), walk(1136),
               jump(0, 0, 0, 488), jump(-1, 10, 20, 408)}},
        Climb{"floor4", rLobbyFloor4, {walk(328), jump(0, 0, 0, 672), jump(-1, 0, 26, 592), jump(1, 0, 50, 560)}},
        Climb{"floor6", rLobbyFloor6, {walk(488), jump(0, 0, 0, 672), jump(-1, 0, 14, 600), jump(1, 0, 40, 560)}}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
