// The minigame's round: the launch timetable, the finish and the best score, and
// the balls, fields, spikes and displays in small arenas.
#include <map>
#include <set>
#include <vector>

#include "game_fixture.h"
#include "hub/cosmetics/minigame.h"
#include "hub/cosmetics/minigame_balls.h"
#include "gimmicks/objBlock.h"
#include "hub/lobby/lobby_player.h"
#include "player/objPlayer.h"

namespace {

using namespace engine;

class Minigame : public gamefx::GameTest {
 protected:
  Minigame() : GameTest("minigame") {}
  objMirvoMinigameCannonController& ctl() { return *first<objMirvoMinigameCannonController>(); }
};

struct Shot {
  int t;
  int cannon;
  int kind;  // 0 normal, 1 golden, 2 spiky
};

// Runs a whole round with only the controller in an empty room and records each
// ball made, by step, cannon and kind.
std::vector<Shot> record_round(objMirvoMinigameCannonController& c) {
  std::vector<Shot> shots;
  std::set<int> seen;
  c.event_user(0);
  while (truth(c.active)) {
    fx::step();
    auto note = [&](Instance& b, int kind) {
      if (!seen.insert(b.id).second) return;
      shots.push_back({static_cast<int>(c.t), static_cast<int>((b.xstart - c.x) / 48 + 0.5), kind});
    };
    with<objMirvoMinigameBall>([&](objMirvoMinigameBall& b) { note(b, 0); });
    with<objMirvoMinigameGoldenBall>([&](objMirvoMinigameGoldenBall& b) { note(b, 1); });
    with<objMirvoMinigameSpikyBall>([&](objMirvoMinigameSpikyBall& b) { note(b, 2); });
  }
  return shots;
}

std::vector<Shot> at(const std::vector<Shot>& all, int lo, int hi) {
  std::vector<Shot> out;
  for (const Shot& s : all)
    if (s.t >= lo && s.t <= hi) out.push_back(s);
  return out;
}

TEST_F(Minigame, TimetableFiresItsRulesAtTheirSteps) {
  int r = fx::room("rMgTimetable", [](RoomDef& d) {
    d.width = 1600;
    d.height = 1024;
    d.place<objMirvoMinigameCannonController>(1008, 960);
  });
  ASSERT_TRUE(fx::start(r, 7));
  auto shots = record_round(ctl());
  EXPECT_EQ(ctl().t, 3780);
  EXPECT_FALSE(truth(ctl().active));

  // Rule 1: a normal ball every 33 steps from 33 to 396.
  auto r1 = at(shots, 1, 400);
  ASSERT_EQ(r1.size(), 12u);
  for (size_t i = 0; i < r1.size(); ++i) EXPECT_EQ(r1[i].t, 33 * static_cast<int>(i + 1));
  // Rule 2: a left-to-right sweep 0,1,2,3,4,0,1,2,3.
  auto r2 = at(shots, 440, 520);
  std::vector<int> cannons;
  for (const Shot& s : r2) cannons.push_back(s.cannon);
  EXPECT_EQ(cannons, (std::vector<int>{0, 1, 2, 3, 4, 0, 1, 2, 3}));
  // Rule 3 starts at 561 on the ninth ball counted since 440, so spiky.
  auto r3 = at(shots, 551, 749);
  ASSERT_FALSE(r3.empty());
  EXPECT_EQ(r3[0].t, 561);
  EXPECT_EQ(r3[0].kind, 2);
  // 760: rule 4 only.
  EXPECT_EQ(at(shots, 760, 760).size(), 1u);
  EXPECT_EQ(at(shots, 792, 792).size(), 1u);  // rule 5's first
  // 1040: the golden ball from the middle cannon.
  auto g = at(shots, 1040, 1040);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].kind, 1);
  EXPECT_EQ(g[0].cannon, 2);
  // Rule 9: patterns 0, 1, 2, 2, 3, 0, 1 -> two, two, one, one, two, two, two balls.
  std::vector<size_t> per;
  for (int t = 1056; t <= 1254; t += 33) per.push_back(at(shots, t, t).size());
  EXPECT_EQ(per, (std::vector<size_t>{2, 2, 1, 1, 2, 2, 2}));
  auto p0 = at(shots, 1056, 1056);
  EXPECT_EQ(p0[0].cannon, 0);
  EXPECT_EQ(p0[1].cannon, 4);
  EXPECT_EQ(p0[0].kind, 2);
  // Rule 23: right-to-left sweep 0,4,3,2,1,...
  cannons.clear();
  for (const Shot& s : at(shots, 2000, 2020)) cannons.push_back(s.cannon);
  EXPECT_EQ(cannons, (std::vector<int>{0, 4, 3, 2, 1}));
  // Nothing fires after the last launches of rule 44.
  EXPECT_TRUE(at(shots, 3556, 3780).empty());
  EXPECT_EQ(at(shots, 2075, 2075).at(0).kind, 1);
}

TEST_F(Minigame, TwoCommandsToOneCannonMakeOneBallOfTheLastKind) {
  int r = fx::room("rMgMerge", [](RoomDef& d) { d.place<objMirvoMinigameCannonController>(100, 500); });
  ASSERT_TRUE(fx::start(r));
  scrMirvoLaunchBall(ctl(), 1, 2);
  scrMirvoLaunchBall(ctl(), 1);
  fx::step();
  EXPECT_EQ(instance_number<objMirvoMinigameBall>(), 1);
  EXPECT_EQ(instance_number<objMirvoMinigameSpikyBall>(), 0);
  EXPECT_EQ(ctl().ball_counter, 1);
}

// The finish against the best score: a new best saves and throws confetti, a tie does neither.
TEST_F(Minigame, FinishComparesWithTheBestScore) {
  struct Case {
    double best, score;
    bool new_best;
  };
  for (const Case& c : {Case{0, 30, true}, Case{30, 30, false}, Case{50, 20, false}}) {
    fx::reset();
    int r = fx::room("rMgFinish", [](RoomDef& d) {
      d.width = 800;
      d.height = 608;
      d.place<objMirvoMinigameCannonController>(100, 500);
    });
    ASSERT_TRUE(fx::start(r));
    global.lobbyMinigameHighScore = c.best;
    ctl().event_user(0);
    global.lobbyMinigameScore = c.score;
    ctl().event_user(1);
    EXPECT_EQ(global.lobbyMinigameHighScore, std::max(c.best, c.score)) << c.score;
    EXPECT_EQ(ctl().high_score_achieved, c.new_best ? 1 : 0);
    EXPECT_EQ(instance_number<objMirvoMinigameConfetti>(), c.new_best ? 40 : 0);
    EXPECT_EQ(std::filesystem::exists(dir_ / "Data"), c.new_best) << c.score;
    std::filesystem::remove_all(dir_ / "Data");
    EXPECT_EQ(global.noPause, 0);
    // The closing text grows, waits, fades below half, and the floor resets.
    fx::step(80 + 21);
    EXPECT_EQ(ctl().clear_text_scale, 0);
    EXPECT_EQ(ctl().clear_text_fade_out, 0);
  }
}

// A kick aims the ball towards the arena's right side, by where it sits from the Kid.
TEST_F(Minigame, KickDirectionsFollowTheAimAssist) {
  struct Case {
    double dx, dy, dir;
  };
  for (const Case& c : {Case{0, -20, 52.5}, Case{20, 0, 7.5}, Case{-20, 0, 247.5}, Case{0, 20, 292.5}}) {
    fx::reset();
    int r = fx::room("rMgKick", [](RoomDef& d) {
      d.width = 800;
      d.height = 608;
    });
    ASSERT_TRUE(fx::start(r));
    auto* kid = instance_create<objPlayer>(400, 300);
    kid->gravity = 0;
    kid->frozen = 1;
    auto* b = instance_create<objMirvoMinigameBall>(kid->x + c.dx, kid->y + c.dy);
    b->gravity = 0;
    b->active = 1;
    b->vspeed = 0;
    event_perform(*b, EventType::Step, 0);
    EXPECT_NEAR(b->direction, c.dir, 1e-9) << c.dx << "," << c.dy;
    EXPECT_EQ(b->speed, 10);
    EXPECT_EQ(b->alarm[0], 130);
  }
}

TEST_F(Minigame, BallInAFieldScoresLightsTheTargetAndShowsThePoints) {
  struct Case {
    double points;
    double objMirvoMinigameTarget::*glow;
  };
  for (const Case& c : {Case{5, &objMirvoMinigameTarget::blue_glow}, Case{10, &objMirvoMinigameTarget::red_glow},
                        Case{20, &objMirvoMinigameTarget::yellow_glow}}) {
    fx::reset();
    double pts = c.points;
    int r = fx::room("rMgField", [pts](RoomDef& d) {
      d.place<objMirvoMinigameTarget>(600, 300);
      d.place<objMirvoMinigamePointField>(400, 300, [pts](objMirvoMinigamePointField& f) { f.points_rewarded = pts; });
    });
    ASSERT_TRUE(fx::start(r));
    global.lobbyMinigameScore = 0;
    instance_create<objMirvoMinigameBall>(416, 316)->gravity = 0;
    fx::step();
    EXPECT_EQ(instance_number<objMirvoMinigameBall>(), 0);
    EXPECT_EQ(global.lobbyMinigameScore, c.points);
    auto* t = first<objMirvoMinigameTarget>();
    EXPECT_GT(t->*c.glow, 0.8);
    auto* text = first<objMirvoMinigameBallScoreText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text_score, c.points);
  }
}

TEST_F(Minigame, UnkickedBallLostOnTheFloorScoresNothing) {
  int r = fx::room("rMgFloor", [](RoomDef& d) {
    auto& w = d.place<objMirvoMinigameWall>(0, 400);
    w.xscale = 50;
  });
  ASSERT_TRUE(fx::start(r));
  auto* b = instance_create<objMirvoMinigameBall>(200, 380);
  b->vspeed = 6;
  b->active = 1;
  fx::step();
  EXPECT_EQ(b->shrink, 1);
  EXPECT_EQ(b->gravity, 1);
  fx::step(12);
  EXPECT_EQ(instance_number<objMirvoMinigameBall>(), 0);
  EXPECT_EQ(global.lobbyMinigameScore, 0);
}

TEST_F(Minigame, SpikyBallHurtsOnlyOnTheWayDown) {
  int r = fx::room("rMgSpiky", [](RoomDef&) {});
  ASSERT_TRUE(fx::start(r));
  auto* kid = instance_create<objPlayer>(400, 300);
  kid->frozen = 1;
  kid->gravity = 0;
  global.lobbyMinigameScore = 50;
  auto* up = instance_create<objMirvoMinigameSpikyBall>(kid->x, kid->y - 8);
  up->gravity = 0;
  up->vspeed = -1;
  event_perform(*up, EventType::Step, 0);
  EXPECT_EQ(global.lobbyMinigameScore, 50);
  EXPECT_FALSE(up->destroyed());
  up->vspeed = 1;
  event_perform(*up, EventType::Step, 0);
  EXPECT_EQ(global.lobbyMinigameScore, 40);
  EXPECT_TRUE(up->destroyed());
  auto* text = first<objMirvoMinigameBallScoreText>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text_score, -10);
}

TEST_F(Minigame, ScoreDisplayNeverShowsANegativeScore) {
  int r = fx::room("rMgUi", [](RoomDef&) {});
  ASSERT_TRUE(fx::start(r));
  auto* ui = instance_create<objMirvoMinigameScoreUI>(0, 0);
  EXPECT_EQ(global.lobbyMinigameScore, 0);
  global.lobbyMinigameScore = -10;
  fx::step();
  EXPECT_EQ(global.lobbyMinigameScore, 0);
  fx::step(3779);
  EXPECT_EQ(ui->clock_arrow_angle, -360);
  fx::step(5);
  EXPECT_EQ(ui->clock_arrow_angle, -360);
}

TEST_F(Minigame, ButtonStartsARoundOnlyWhenLandedOn) {
  struct Case {
    double vspeed;
    bool starts;
  };
  for (const Case& c : {Case{3, true}, Case{2, false}, Case{0, false}}) {
    fx::reset();
    int r = fx::room("rMgButton", [](RoomDef& d) {
      d.place<objMirvoMinigameCannonController>(100, 500);
      d.place<objMirvoMinigameButton>(400, 400);
    });
    ASSERT_TRUE(fx::start(r));
    auto* kid = instance_create<objPlayer>(400, 396);
    kid->frozen = 1;
    kid->gravity = 0;
    kid->vspeed = c.vspeed;
    event_perform(*first<objMirvoMinigameButton>(), EventType::Step, 0);
    EXPECT_EQ(truth(ctl().active), c.starts) << c.vspeed;
  }
}

// Each hit of a golden ball pays 10 at once; hits within 10 steps are one; the
// finale stops the hits and the explosion pays the bonus.
TEST_F(Minigame, GoldenBallPaysPerHitAndItsBonusAtTheEnd) {
  int r = fx::room("rMgGold", [](RoomDef& d) { d.place<objMirvoMinigameButton>(500, 500); });
  ASSERT_TRUE(fx::start(r));
  global.lobbyMinigameScore = 0;
  auto* kid = instance_create<objPlayer>(300, 300);
  kid->frozen = 1;
  kid->gravity = 0;
  auto* g = instance_create<objMirvoMinigameGoldenBall>(300, 290);
  g->active = 1;
  g->gravity = 0;
  event_perform(*g, EventType::Step, 0);
  EXPECT_EQ(global.lobbyMinigameScore, 10);
  EXPECT_GE(g->direction, 86);  // left of the button: leaning right, towards it
  EXPECT_LE(g->direction, 90);
  EXPECT_EQ(g->collision_cooldown_t, 10);
  g->speed = 0;
  for (int i = 0; i < 10; ++i) event_perform(*g, EventType::Step, 0);
  EXPECT_EQ(global.lobbyMinigameScore, 10);  // still cooling down
  event_perform(*g, EventType::Step, 0);
  EXPECT_EQ(global.lobbyMinigameScore, 20);
  g->event_user(0);
  g->collision_cooldown_t = 0;
  g->speed = 0;
  event_perform(*g, EventType::Step, 0);
  EXPECT_EQ(global.lobbyMinigameScore, 20);  // no hits in the finale
  g->points_on_destroy = 100;
  g->instance_destroy();
  EXPECT_EQ(global.lobbyMinigameScore, 120);
  double shown = 0;
  with<objMirvoMinigameBallScoreText>([&](objMirvoMinigameBallScoreText& t) { shown = std::max(shown, t.text_score); });
  EXPECT_EQ(shown, 100);
}

// Risen spikes cost 10 and give the hub player invulnerability; sunk ones cost nothing.
TEST_F(Minigame, SpikesHurtTheHubPlayerOncePerInvulnerability) {
  int r = fx::room("rMgSpikes", [](RoomDef& d) {
    d.place<objMirvoMinigameSpike>(384, 400);
    d.place<objBlock>(0, 416).xscale = 40;
  });
  ASSERT_TRUE(fx::start(r));
  global.lobbyMinigameScore = 100;
  auto* p = instance_create<objMirvoLobbyPlayer>(400, 408);
  fx::step(30);
  EXPECT_EQ(global.lobbyMinigameScore, 100);  // sunk
  first<objMirvoMinigameSpike>()->active = 1;
  int hits = 0;
  double last = global.lobbyMinigameScore;
  for (int i = 0; i < 60; ++i) {
    p->x = 400;
    fx::step();
    if (global.lobbyMinigameScore < last) ++hits;
    last = global.lobbyMinigameScore;
  }
  EXPECT_GE(hits, 2);
  EXPECT_LE(hits, 3);  // once every 20 steps of invulnerability at most
  EXPECT_EQ(global.lobbyMinigameScore, 100 - 10 * hits);
}

}  // namespace
