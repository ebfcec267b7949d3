// Card suits: a trigger turns its suit solid and the rest to ghosts in one
// go, hands the turn on to the other suits, and ghosts are met by nothing.
#include <gtest/gtest.h>

#include "assets/ids/melbovo.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/melbovo/balloon.h"
#include "stages/melbovo/cards.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Checks the exchange between the solid and ghost forms of four card suits by counting instances
// of each kind before and after a trigger fires. cardRoom lays out the pieces and trigger finds
// the switch of a suit, whose user event 0 is either called directly or reached through a Kid or a
// ridden balloon. The remaining tests look at single cards: how ghosts fade, whether they carry
// the Kid, and how a moving card meets a wall.
class MelbovoCards : public hz::Test {};

// One solid block of every suit and a ghost of every suit, a C spike of each
// form, and one trigger of each suit far from them.
void cardRoom() {
  hz::start([](RoomDef& d) {
    d.place<objMelbovoCardBlockA>(0, 0);
    d.place<objMelbovoCardBlockB>(32, 0);
    d.place<objMelbovoCardBlockC>(64, 0);
    d.place<objMelbovoCardBlockD>(96, 0);
    d.place<objMelbovoCardBlockAOff>(0, 64);
    d.place<objMelbovoCardBlockBOff>(32, 64);
    d.place<objMelbovoCardBlockCOff>(64, 64);
    d.place<objMelbovoCardBlockDOff>(96, 64);
    // The two spikes get different angles so that each can be recognised after it has changed
    // form.
    d.place<objMelbovoCardSpikeC>(160, 0).angle = 90;
    d.place<objMelbovoCardSpikeCOff>(160, 64).angle = 180;
    d.place<objMelbovoCardBlockTriggerA>(400, 300);
    d.place<objMelbovoCardBlockTriggerB>(500, 300);
    d.place<objMelbovoCardBlockTriggerC>(600, 300);
    d.place<objMelbovoCardBlockTriggerD>(700, 300);
  });
}

// Suits 0 to 3 stand for A to D. The result is null if the room holds no trigger of that suit, and
// belongs to the current room, so it is looked up again after each cardRoom.
MelbovoCardTrigger* trigger(int suit) {
  const int kinds[] = {objMelbovoCardBlockTriggerA::kIndex, objMelbovoCardBlockTriggerB::kIndex,
                       objMelbovoCardBlockTriggerC::kIndex, objMelbovoCardBlockTriggerD::kIndex};
  MelbovoCardTrigger* t = nullptr;
  // The lookup by index hands out a plain Instance. The cast is valid because all four kinds
  // derive from MelbovoCardTrigger.
  with(kinds[suit], [&t](Instance& i) { t = static_cast<MelbovoCardTrigger*>(&i); });
  return t;
}

TEST_F(MelbovoCards, ATriggerLeavesOnlyItsSuitSolidAndHandsTheTurnOn) {
  struct Counts {
    int a, b, c, d, spike;  // solid instances per suit, solid C spikes
  };
  // Each suit starts with one solid and one ghost. Firing A makes both A blocks solid, hence 2,
  // and leaves the others at 0; only C also has spikes to turn.
  const Counts after[] = {{2, 0, 0, 0, 0}, {0, 2, 0, 0, 0}, {0, 0, 2, 0, 2}, {0, 0, 0, 2, 0}};
  for (int suit = 0; suit < 4; ++suit) {
    cardRoom();
    trigger(suit)->event_user(0);
    const Counts& e = after[suit];
    EXPECT_EQ(instance_number<objMelbovoCardBlockA>(), e.a) << suit;
    EXPECT_EQ(instance_number<objMelbovoCardBlockB>(), e.b) << suit;
    EXPECT_EQ(instance_number<objMelbovoCardBlockC>(), e.c) << suit;
    EXPECT_EQ(instance_number<objMelbovoCardBlockD>(), e.d) << suit;
    EXPECT_EQ(instance_number<objMelbovoCardSpikeC>(), e.spike) << suit;
    // Every card object is still there, in one form or the other.
    EXPECT_EQ(instance_number<objMelbovoCardBlockAOff>() + instance_number<objMelbovoCardBlockA>(), 2);
    EXPECT_EQ(instance_number<objMelbovoCardSpikeCOff>() + instance_number<objMelbovoCardSpikeC>(), 2);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(trigger(s)->enabled, s == suit ? 0 : 1) << suit << s;
    // Spikes keep their rotation through any number of exchanges.
    trigger(suit == 2 ? 0 : 2)->event_user(0);
    trigger(suit == 2 ? 2 : 0)->event_user(0);
    std::vector<double> angles;
    // The spikes may be in either form at this point, so both kinds are collected, then sorted
    // because their order does not matter.
    with<objMelbovoCardSpikeC>([&](objMelbovoCardSpikeC& s) { angles.push_back(s.image_angle); });
    with<objMelbovoCardSpikeCOff>([&](objMelbovoCardSpikeCOff& s) { angles.push_back(s.image_angle); });
    std::sort(angles.begin(), angles.end());
    EXPECT_EQ(angles, (std::vector<double>{90, 180}));
  }
}

TEST_F(MelbovoCards, ADisabledTriggerDoesNothingAndStandingInOneSwitchesOnce) {
  cardRoom();
  // Without gravity the Kid stays inside the trigger for all the steps of the test.
  instance_create<objPlayer>(700, 300)->gravity = 0;  // in trigger D
  fx::step();
  const int ghosts = instance_number<objMelbovoCardBlockAOff>();
  EXPECT_EQ(ghosts, 2);
  EXPECT_EQ(trigger(3)->enabled, 0);
  // Silences the sound of the first switch, so any sound found after the next five steps would
  // come from a second one.
  audio_stop_all();
  fx::step(5);
  EXPECT_EQ(instance_number<objMelbovoCardBlockD>(), 2);
  EXPECT_FALSE(audio_is_playing(sndMelbovoCardBlockTrigger)) << "a disabled trigger plays no sound";
}

TEST_F(MelbovoCards, OnlyARiddenBalloonSwitches) {
  for (bool ridden : {false, true}) {
    cardRoom();
    auto* b = instance_create<objMelbovoBalloon>(500, 320);
    b->trg = ridden ? 1 : 0;
    fx::step();
    EXPECT_EQ(trigger(1)->enabled, ridden ? 0 : 1);
    // Only a ridden balloon turns the ghost B solid, giving 2; otherwise the one solid B of the
    // layout remains.
    EXPECT_EQ(instance_number<objMelbovoCardBlockB>(), ridden ? 2 : 1);
  }
}

TEST_F(MelbovoCards, GhostsFadeToHalfAndDisabledTriggersTurnOnce) {
  cardRoom();
  trigger(0)->event_user(0);
  auto* ghost = first<objMelbovoCardBlockBOff>();
  fx::step();
  EXPECT_NEAR(trigger(0)->image_angle, -72, 1e-9);
  // With the step above this makes 20, and the next call makes 40, which shows that the fade stops
  // at a half.
  fx::step(19);
  EXPECT_NEAR(ghost->image_alpha, 0.5, 1e-9);
  fx::step(20);
  EXPECT_NEAR(ghost->image_alpha, 0.5, 1e-9) << "and stays";
  EXPECT_NEAR(trigger(0)->image_alpha, 0.5, 1e-9);
  // Firing B enables A again, which resets its angle.
  trigger(1)->event_user(0);
  fx::step();
  EXPECT_EQ(trigger(0)->image_angle, 0) << "straight back when enabled";
}

TEST_F(MelbovoCards, TheKidFallsThroughAGhostAndStandsOnASolid) {
  for (bool solid : {true, false}) {
    hz::start([solid](RoomDef& d) {
      if (solid)
        d.place<objMelbovoCardBlockA>(384, 320).xscale = 3;
      else
        d.place<objMelbovoCardBlockAOff>(384, 320).xscale = 3;
    });
    auto* kid = instance_create<objPlayer>(416, 290);
    fx::step(20);
    if (solid)
      EXPECT_LT(kid->y, 320) << "stands on it";
    else
      EXPECT_GT(kid->y, 340) << "falls through";
  }
}

TEST_F(MelbovoCards, AMovingCardBouncesOffASolidInEitherForm) {
  for (bool ghost : {false, true}) {
    // The card's right edge starts at 192, 64 pixels from the wall. At 5 pixels a step it gets
    // there in the 13th, well within the 40 allowed.
    hz::start([](RoomDef& d) { d.place<objBlock>(256, 192).yscale = 4; });
    Instance* card = ghost ? static_cast<Instance*>(instance_create<objMelbovoCardBlockAOff>(160, 224))
                           : static_cast<Instance*>(instance_create<objMelbovoCardBlockA>(160, 224));
    card->hspeed = 5;
    for (int s = 0; s < 40 && rgt(card->hspeed, 0); ++s) fx::step();
    EXPECT_EQ(card->hspeed, -5) << ghost;
    // Up to one step's travel, 5 pixels, may overlap the wall at the turn.
    EXPECT_LE(card->x + 32, 256 + 5) << ghost;
  }
}

}  // namespace
