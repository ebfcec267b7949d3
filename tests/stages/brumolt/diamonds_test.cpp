// The diamond stage's switch board, sliding spikes and shootable diamond, in tiny rooms.
#include <gtest/gtest.h>

#include <vector>

#include "assets/ids/brumolt.h"
#include "player/objPlayer.h"
#include "stages/brumolt/objBrumoltDiamond.h"
#include "stages/brumolt/spikes.h"
#include "tests/gimmicks/hazards_fixture.h"
#include "stages/brumolt/globals_brumolt.h"

using namespace engine;

namespace {

class BrumoltSpikes : public hz::Test {};
class BrumoltDiamond : public hz::Test {};

// Runs the game n steps and records how far s moved in each, so the world stays advanced for the
// caller. Only y is sampled, which means a spike sliding sideways would report nothing but zeros.
std::vector<double> stepDeltas(Instance& s, int n) {
  std::vector<double> out;
  for (int i = 0; i < n; ++i) {
    double before = s.y;
    fx::step();
    out.push_back(s.y - before);
  }
  return out;
}

TEST_F(BrumoltSpikes, SlidesOneCellFromTheStepAfterItsEntryChanges) {
  hz::start([](RoomDef& d) {
    d.place<objBrumoltInit>(0, 0);
    d.place<objBrumoltSpikeUp>(320, 320, [](objBrumoltSpikeUp& s) {
      s.trg = 3;
      s.yScalar = 1;
      s.trigger = 1;
    });
  });
  auto* s = first<objBrumoltSpikeUp>();
  globalBrumolt.trigger2[3] = 1;
  // The first 0 is the step in which the spike notices the changed entry. It then covers 32 pixels
  // as five steps of 6 and one of 2, and the last 0 shows that it stops there. With yScalar 1 the
  // way out is down, towards larger y, and the way home repeats the pattern with the signs turned.
  EXPECT_EQ(stepDeltas(*s, 8), (std::vector<double>{0, 6, 6, 6, 6, 6, 2, 0}));
  EXPECT_EQ(s->count, 32);
  globalBrumolt.trigger2[3] = 0;
  EXPECT_EQ(stepDeltas(*s, 8), (std::vector<double>{0, -6, -6, -6, -6, -6, -2, 0}));
  EXPECT_EQ(s->y, 320);
}

TEST_F(BrumoltSpikes, AChangeMidSlideTurnsItBackAtOnce) {
  hz::start([](RoomDef& d) {
    d.place<objBrumoltSpikeLeft>(320, 320, [](objBrumoltSpikeLeft& s) {
      s.trg = 1;
      s.xScalar = -1;
    });
  });
  auto* s = first<objBrumoltSpikeLeft>();
  globalBrumolt.trigger2[1] = 1;
  fx::step(3);  // sees the edge, then 6 and 6 out
  EXPECT_EQ(s->x, 308);
  globalBrumolt.trigger2[1] = 0;
  // From 308 it goes on to 302, then back through 308 to 314. The turn starts from wherever the
  // spike is, without finishing the 32 pixels first.
  fx::step(3);  // one more 6 out while it sees the edge, then 6 and 6 back
  EXPECT_EQ(s->x, 314);
  // Only 6 pixels are left, so one step brings it home; the other four show that it does not run
  // past its placed spot.
  fx::step(5);
  EXPECT_EQ(s->x, 320);
  EXPECT_EQ(s->count, 0);
}

TEST_F(BrumoltSpikes, EntryZeroAndAMissingTravelNeverMove) {
  hz::start([](RoomDef& d) {
    d.place<objBrumoltMiniDown>(64, 64);  // trg 0: no switch writes it
    d.place<objBrumoltSpikeRight>(128, 64, [](objBrumoltSpikeRight& s) { s.trg = 2; });
  });
  globalBrumolt.trigger2[2] = 1;
  // Ten steps are more than a full slide takes: one to notice the entry and six to move. Whatever
  // has not moved by now is not just late.
  fx::step(10);
  auto* mini = first<objBrumoltMiniDown>();
  auto* still = first<objBrumoltSpikeRight>();
  EXPECT_EQ(mini->x, 64);
  EXPECT_EQ(mini->y, 64);
  EXPECT_EQ(still->count, 32);  // it counts its slide ...
  EXPECT_EQ(still->x, 128);     // ... without going anywhere
}

TEST_F(BrumoltSpikes, SwitchMirrorsTheDiamondOnItsCentreEveryStep) {
  hz::start([](RoomDef& d) {
    d.place<objBrumoltInit>(0, 0);
    d.place<objBrumoltTrigger2>(320, 320, [](objBrumoltTrigger2& t) { t.trg = 7; });
  });
  // The 1 written by hand has to be overwritten with 0, since no diamond covers the switch yet.
  // This shows that the switch writes its entry in both directions and does not merely set it.
  globalBrumolt.trigger2[7] = 1;
  fx::step();
  EXPECT_EQ(globalBrumolt.trigger2[7], 0);
  auto* d = hz::make<objBrumoltDiamond>(320, 320);
  d->times = 1;
  d->posx[0] = 320;
  d->posy[0] = 320;
  fx::step();
  EXPECT_EQ(globalBrumolt.trigger2[7], 1);
  d->x = 352;  // one cell off: the 6-pixel centre is uncovered
  // The diamond's current stop moves along with x, so that it rests at the new place instead of
  // having a stop one cell away.
  d->posx[0] = 352;
  fx::step();
  EXPECT_EQ(globalBrumolt.trigger2[7], 0);
}

TEST_F(BrumoltSpikes, InitClearsTheWholeBoardOnEntry) {
  global = Globals{};
  // The board is filled with ones first, so the zeros read back after the room starts can only
  // come from the room's entry.
  globalBrumolt.trigger2.assign(100, 1.0);
  int r = fx::room("rBrInit", [](RoomDef& d) { d.place<objBrumoltInit>(0, 0); });
  ASSERT_TRUE(fx::start(r));
  for (double v : globalBrumolt.trigger2) EXPECT_EQ(v, 0);
}

// Makes a diamond at the first stop of its route and copies the stops into posx and posy. The
// route must hold at least one stop, because route[0] is read before the loop. times counts moves,
// not stops: three stops go with times 2. Call it once a room is running.
objBrumoltDiamond* diamond(double times, std::vector<std::pair<double, double>> route, double lastone = 0) {
  auto* d = hz::make<objBrumoltDiamond>(route[0].first, route[0].second);
  d->times = times;
  d->lastone = lastone;
  for (size_t i = 0; i < route.size(); ++i) {
    d->posx[i] = route[i].first;
    d->posy[i] = route[i].second;
  }
  return d;
}

// Puts a bullet 8 pixels in from the diamond's position as it is now, so it also hits one that has
// moved. Nothing happens to either until the next step.
void shoot(Instance& d) { hz::make<objBullet>(d.x + 8, d.y + 8); }

TEST_F(BrumoltDiamond, WithoutARouteItIsGreyAndLetsBulletsPass) {
  hz::start();
  auto* d = diamond(0, {{320, 320}});
  fx::step();
  EXPECT_EQ(d->sprite_index, sprBrumoltDiamondGrey);
  EXPECT_EQ(d->ready, 0);
  shoot(*d);
  fx::step();
  EXPECT_EQ(instance_number<objBullet>(), 1);
  EXPECT_EQ(d->x, 320);
}

TEST_F(BrumoltDiamond, AShotEasesItToTheNextStopAndEatsTheBullet) {
  hz::start();
  auto* d = diamond(2, {{320, 320}, {384, 320}, {384, 256}});
  fx::step();
  shoot(*d);
  fx::step();
  EXPECT_EQ(instance_number<objBullet>(), 0);
  EXPECT_EQ(d->pos, 1);
  EXPECT_EQ(d->times, 1);
  EXPECT_NEAR(d->x, 320 + 64.0 / 8, 1e-9);  // an eighth of the way each step
  // The other axis is already in place, so it is ready in the same step.
  EXPECT_EQ(d->ready, 1);
  // Easing by an eighth would still leave about 0.02 of the 64 pixels after 60 steps, so reaching
  // exactly 384 shows that the diamond snaps into place at the end. The cap makes a diamond that
  // never arrives fail the check below instead of hanging the test.
  for (int i = 0; i < 60 && d->x != 384; ++i) fx::step();
  EXPECT_EQ(d->x, 384);
  EXPECT_EQ(d->hspeed, 0);
  // The last move spends it: grey at once while it is still easing there.
  shoot(*d);
  fx::step();
  EXPECT_EQ(d->times, 0);
  EXPECT_EQ(d->sprite_index, sprBrumoltDiamondGrey);
  EXPECT_LT(d->y, 320);
  for (int i = 0; i < 80; ++i) fx::step();
  EXPECT_EQ(d->y, 256);
  EXPECT_EQ(d->ready, 0);
}

TEST_F(BrumoltDiamond, TheLastOneShuttlesForEver) {
  hz::start();
  auto* d = diamond(20, {{320, 320}, {320, 384}}, 1);
  std::vector<double> targets, times;
  for (int hit = 0; hit < 6; ++hit) {
    fx::step();
    shoot(*d);
    fx::step();
    targets.push_back(d->pos);
    times.push_back(d->times);
    // The diamond gets 80 steps to finish its 64-pixel leg before the next shot, so each hit meets
    // it at rest.
    for (int i = 0; i < 80; ++i) fx::step();
  }
  EXPECT_EQ(targets, (std::vector<double>{1, 0, 1, 0, 1, 0}));
  // Going out to stop 1 takes a move away and coming back to stop 0 returns it, so times swings
  // between 19 and 20. It never reaches 0, which is why the diamond does not turn grey, and after
  // six hits, an even number, it is back at y 320.
  EXPECT_EQ(times, (std::vector<double>{19, 20, 19, 20, 19, 20}));
  EXPECT_EQ(d->sprite_index, sprBrumoltDiamond);
  EXPECT_EQ(d->y, 320);
}

}  // namespace
