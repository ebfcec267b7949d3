// The card court on small rooms: crown and door, kings and their slides, aces,
// queens and their spikes, the joker, the worn crown, the queen's audience and
// the gravity card switch.
#include <cmath>

#include "assets/ids/dream_gim.h"
#include "dream_gim_fixture.h"
#include "gimmicks/hazard_togglespikes.h"
#include "stages/dream/transition.h"
#include "stages/dream/gim/cards.h"
#include "tests/stages/room_table.h"

namespace {

using namespace engine;

// Plays out the card court's pieces in small rooms, and in three cases in the game's own rooms.
// Most tests place a card or its control object with what it moves, put a held Kid on it with
// kidAt(), and step until the effect can be read from positions, pictures or counters. Leaving a
// room is never carried out: the fixture's hooks only count it in transitions and gotoNexts. Many
// checks depend on the order within a step, since some effects start in the step of the touch and
// others in the one after.
class DreamGimCards : public dreamfx::Test {
 protected:
  // Takes a key binding and presses its first key. The base function is named in full because this
  // one hides it.
  void press(const Binding& b) { gamefx::GameTest::press(static_cast<int>(b[0])); }
};

TEST_F(DreamGimCards, DoorLeavesOnlyWhenOpenOverlappedAndUpIsNewlyPressed) {
  struct Case {
    const char* what;
    bool crownTaken, onDoor, pressUp;
    int transitions;
  };
  const Case cases[] = {
      {"shut door", false, true, true, 0},
      {"open, not on it", true, false, true, 0},
      {"open, on it, no press", true, true, false, 0},
      {"open, on it, up pressed", true, true, true, 1},
  };
  for (const Case& c : cases) {
    dreamfx::transitions = 0;
    start();
    auto* door = instance_create<obj_dorvimma_door>(128, 528);
    // Only the id is kept: taking the crown destroys it, and fx::alive() can be asked about an id
    // without touching the instance.
    const auto crown = instance_create<obj_dorvimma_crown>(688, 464)->id;  // it may be freed
    // Starting on the crown takes it in the next step, which opens the door (picture 1) and puts a
    // worn crown into the world.
    objPlayer* kid = kidAt(c.crownTaken ? 688 : 400, 464);
    fx::step();
    EXPECT_EQ(door->image_index, c.crownTaken ? 1 : 0) << c.what;
    EXPECT_EQ(fx::alive(crown), !c.crownTaken) << c.what;
    if (c.crownTaken) {
      EXPECT_EQ(count<obj_dorvimma_crownbow>(), 1) << c.what;
    }
    kid->x = c.onDoor ? 144 : 300;
    kid->y = 570;
    // A step on the door before the key goes down, so that in the third row he stands there with
    // nothing pressed and in the fourth the press is new.
    fx::step();
    if (c.pressUp) press(global.upButton);
    fx::step();
    EXPECT_EQ(dreamfx::transitions, c.transitions) << c.what;
    // Once the door has started the transition the Kid is gone, so he cannot set it off twice.
    EXPECT_EQ(count<objPlayer>(), c.transitions ? 0 : 1) << c.what;
    nextCase();
  }
}

TEST_F(DreamGimCards, TheFenkAndDulvaDoorsGoStraightOnOneAfterAnAutosave) {
  struct Case {
    const char* room;
    double autosave;
  };
  // Only rTibboVisuals_4_Dulva asks for an autosave on the way out; the other room must leave the
  // flag at 0.
  const Case cases[] = {{"rTibboVisuals_2_Fenk", 0}, {"rTibboVisuals_4_Dulva", 1}};
  for (const Case& c : cases) {
    dreamfx::transitions = dreamfx::gotoNexts = 0;
    startRoom(c.room);
    // The room's own way out would take the Kid first.
    with<objFenkTwistWarp>([](objFenkTwistWarp& w) { w.instance_destroy(); });
    global.autosave = 0;
    auto* door = instance_create<obj_dorvimma_door>(128, 528);
    // Opened by hand, so no crown has to be taken first.
    door->image_index = 1;
    kidAt(144, 570);
    fx::step();
    press(global.upButton);
    EXPECT_EQ(dreamfx::gotoNexts, 1) << c.room;
    EXPECT_EQ(dreamfx::transitions, 0) << c.room;
    EXPECT_EQ(global.autosave, c.autosave) << c.room;
    nextCase();
  }
}

TEST_F(DreamGimCards, AudienceSpeaksDropsTheSwordAndLeavesOnceAt1550OrOnSkip) {
  start([](RoomDef& d) {
    d.place<objPlayerStart>(80, 544);
    Placement& q = d.place<obj_dorvimma_her>(416, 256);
    q.xscale = q.yscale = 10;
    d.place<obj_dorvimma_sword>(96, 0);
  });
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(kid->frozen, 1) << "frozen by the queen's room start";
  auto* her = first<obj_dorvimma_her>();
  struct Line {
    int step;
    double index;
  };
  // The index is the line being spoken and -1 is silence. Lines come every 150 steps from 150 to
  // 750; 149 checks the last silent step before the first of them, and 900 the pause in which the
  // sword is let go.
  const Line lines[] = {{149, -1}, {150, 0}, {300, 1}, {450, 2}, {600, 3}, {750, 4}, {900, -1}, {1250, 5}, {1400, 6}};
  auto* sword = first<obj_dorvimma_sword>();
  for (const Line& l : lines) {
    // Steps by the difference to the queen's own clock t, so each row is read exactly at its step
    // however far the clock had run before.
    fx::step(l.step - static_cast<int>(her->t));
    EXPECT_EQ(her->index, l.index) << l.step;
    if (l.step == 900) {
      EXPECT_DOUBLE_EQ(sword->vspeed, 3);
    }
  }
  // Stops one step short of the end, to show that the scene leaves at 1550 and not earlier.
  fx::step(1549 - static_cast<int>(her->t));
  EXPECT_EQ(dreamfx::transitions, 0);
  fx::step();
  EXPECT_EQ(dreamfx::transitions, 1);
  nextCase();
  dreamfx::transitions = 0;
  start([](RoomDef& d) { d.place<obj_dorvimma_her>(416, 256); });
  fx::step(10);
  press(global.skipButton);
  fx::step(5);
  press(global.skipButton);
  // The clock is set to just before the end, so the scene's own exit comes after two skips. The
  // fixture's running hook answers true once transitions is above 0, and that must hold back any
  // further start.
  first<obj_dorvimma_her>()->t = 1549;
  fx::step();
  EXPECT_EQ(dreamfx::transitions, 1) << "one transition for two skips and the scene's end";
}

TEST_F(DreamGimCards, DeathUnderTheSwordShowsNoGameOverAndTheSceneGoesOn) {
  start([](RoomDef& d) {
    d.place<objPlayerStart>(80, 544);
    d.place<obj_dorvimma_her>(416, 256);
    d.place<obj_dorvimma_sword>(96, 0);
  });
  auto* her = first<obj_dorvimma_her>();
  // The next step reaches 900, when the sword is let go. In 200 steps at 3 a step it falls about
  // 600, far enough to reach the Kid at y 544.
  her->t = 899;
  fx::step(200);
  EXPECT_EQ(count<objPlayer>(), 0) << "the sword has fallen on the Kid";
  EXPECT_EQ(count<objGameOver>(), 0);
  // A game-over screen that turns up later in the scene is taken away at the queen's next step.
  instance_create<objGameOver>(0, 0);
  fx::step();
  EXPECT_EQ(count<objGameOver>(), 0);
  // The clock has kept running without the Kid, so only the rest up to 1550 is stepped.
  fx::step(1550 - static_cast<int>(her->t));
  EXPECT_EQ(dreamfx::transitions, 1) << "the scene still leaves at 1550";
}

TEST_F(DreamGimCards, SwordStopsOnTheSaveBlockers) {
  start([](RoomDef& d) {
    d.place<obj_dorvimma_sword>(96, 0);
    d.place<objSaveBlocker>(64, 576);
  });
  // There is no queen in this room, so the test drops the sword itself. Without the blocker, 300
  // steps at 3 would carry it 900 down, well past the 600 checked below.
  first<obj_dorvimma_sword>()->vspeed = 3;
  fx::step(300);
  auto* sword = first<obj_dorvimma_sword>();
  EXPECT_DOUBLE_EQ(sword->vspeed, 0);
  EXPECT_LT(sword->y, 600);
}

TEST_F(DreamGimCards, KingContactSlidesBlocksAndSpikesAndLettingGoSlidesThemBack) {
  start([](RoomDef& d) {
    d.place<obj_dorvimma_kingcontrol>(0, 0);
    d.place<obj_dorvimma_kingofhearts>(400, 300);
    d.place<obj_dorvimma_kingofhearts>(420, 300);
    // The yo and xo fields are the full offsets of the slide; the control's t, from 0 to 1, says
    // how much of them applies.
    d.place<obj_dorvimma_block>(224, 448, [](obj_dorvimma_block& b) { b.yo = -48; });
    d.place<obj_dorvimma_sLeft>(64, 64, [](obj_dorvimma_sLeft& s) { s.xo = 64; });
  });
  auto* block = first<obj_dorvimma_block>();
  auto* spike = first<obj_dorvimma_sLeft>();
  objPlayer* kid = kidAt(410, 310);  // on both kings at once
  fx::step();
  EXPECT_EQ(started(snd_dorvimma_cardflip), 2) << "one flip a card, at the start of its contact";
  fx::step(30);  // the control sees a touch the step after it
  auto* control = first<obj_dorvimma_kingcontrol>();
  // Thirty steps give t = 0.525, which puts the block at 448 - 25.2 = 422.8 and the spike at 64 +
  // 33.6 = 97.6. Two touches counted apart would have doubled it.
  EXPECT_NEAR(control->t, 30 * 0.0175, 1e-9) << "both kings count as one touch";
  EXPECT_NEAR(block->y, 448 - 48 * 0.525, 1e-9);
  EXPECT_NEAR(spike->x, 64 + 64 * 0.525, 1e-9);
  EXPECT_EQ(started(snd_dorvimma_cardflip), 0) << "no flip while the contact lasts";
  kid->x = 700;
  // At 0.0175 a step, 0.525 takes 30 steps to undo; 32 leaves room for the control noticing late
  // that he has gone.
  fx::step(32);
  EXPECT_NEAR(control->t, 0, 1e-9);
  EXPECT_NEAR(block->y, 448, 1e-9);
}

TEST_F(DreamGimCards, InTheStarStageOnlyBlocksSlideAndTheyReturnSlowly) {
  // The game's controller first: the room places a copy of it.
  roomtable::enterRoom(room_get_index("rStarLevel6"));
  global.grav = 1;
  // Beside the Kid, inside the stage's active region.
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  double bx = kid->x + 64, by = kid->y - 160;
  auto* control = instance_create<obj_dorvimma_kingcontrol>(kid->x, kid->y - 64);
  auto* block = instance_create<obj_dorvimma_block>(bx, by);
  block->yo = 128;
  auto* spike = instance_create<obj_dorvimma_sUp>(bx + 64, by);
  // The spike gets an offset too, so that its standing still is the stage's rule and not the lack
  // of anywhere to go.
  spike->yo = 64;
  // Begins fully slid with no king touched. After 100 steps t is 0.9, so it falls by 0.001 a step
  // here, and the block stands 128 * 0.9 = 115.2 below its start.
  control->t = 1;
  fx::step(100);
  EXPECT_NEAR(control->t, 0.9, 1e-9);
  EXPECT_NEAR(block->y, by + 128 * 0.9, 1e-9);
  EXPECT_DOUBLE_EQ(spike->y, by) << "killers stay out of the star stage's slide";
}

TEST_F(DreamGimCards, DoorKingsSlideOnlyTheDoor) {
  start([](RoomDef& d) {
    d.place<obj_dorvimma_kingcontroldoor>(0, 0);
    d.place<obj_dorvimma_kingofheartsdoor>(400, 300);
    d.place<obj_dorvimma_door>(128, 528, [](obj_dorvimma_door& o) { o.yo = -800; });
    // The block has an offset of its own, so it would move if the door's control acted on more
    // than doors.
    d.place<obj_dorvimma_block>(224, 448, [](obj_dorvimma_block& b) { b.yo = -48; });
  });
  kidAt(400, 300);
  fx::step(59);
  EXPECT_DOUBLE_EQ(first<obj_dorvimma_door>()->y, 528 - 800);
  EXPECT_DOUBLE_EQ(first<obj_dorvimma_block>()->y, 448);
}

TEST_F(DreamGimCards, AcesFlipTheToggleSpikesOnceEachAndShootNeverDoesHere) {
  start([](RoomDef& d) {
    d.place<obj_dorvimma_togglespikesprites>(0, 0);
    d.place<objToggleSpike_Up>(64, 64);
    d.place<objToggleSpike_DownEmpty>(128, 64);
    d.place<obj_dorvimma_aceofspades>(400, 300);
  });
  auto* full = first<objToggleSpike_Up>();
  auto* empty = first<objToggleSpike_DownEmpty>();
  // Read before any step: the card sprites are already in place once the room has started.
  EXPECT_EQ(full->sprite_index, spr_dorvimma_sUpblack);
  EXPECT_EQ(empty->sprite_index, spr_dorvimma_sDownblack);
  fx::step(10);
  press(global.shootButton);
  EXPECT_EQ(full->killer, 1) << "the shoot toggle is never readied";
  objPlayer* kid = kidAt(400, 300);
  fx::step();
  EXPECT_EQ(full->killer, 0);
  EXPECT_EQ(empty->killer, 1);
  // Off the ace and on again makes a second contact, which must not flip the spikes back.
  kid->x = 600;
  fx::step();
  kid->x = 400;
  fx::step();
  EXPECT_EQ(full->killer, 0) << "an ace reacts once";
  // It closes in 20 steps and opens again in 20.
  auto* ace = first<obj_dorvimma_aceofspades>();
  fx::step(40);
  EXPECT_EQ(ace->turn, 2);
  EXPECT_EQ(ace->image_index, 1);
  EXPECT_DOUBLE_EQ(ace->image_xscale, 1);
}

TEST_F(DreamGimCards, QueenOfDiamondsBringsTheRedSpikesOutAndTheBlackIn) {
  start([](RoomDef& d) {
    d.place<obj_dorvimma_queencontrol>(0, 0);
    d.place<obj_dorvimma_queenofclubs>(200, 300);
    d.place<obj_dorvimma_queenofdiamonds>(600, 300);
    d.place<obj_dorvimma_sUpred>(64, 576);
    d.place<obj_dorvimma_sUpblack>(128, 576);
    d.place<obj_dorvimma_sRightred>(0, 320);
  });
  auto* red = first<obj_dorvimma_sUpred>();
  auto* black = first<obj_dorvimma_sUpblack>();
  auto* side = first<obj_dorvimma_sRightred>();
  // One step settles both colours at their first places: red stays at its start, black is moved 32
  // up from it at once, not slid there.
  fx::step();
  EXPECT_DOUBLE_EQ(red->y, 576) << "hidden in its wall cell";
  EXPECT_DOUBLE_EQ(black->y, 576 - 32) << "a full cell out";
  objPlayer* kid = kidAt(200, 300);
  fx::step(3);
  EXPECT_EQ(first<obj_dorvimma_queencontrol>()->diamonds, 0) << "the face-up queen does nothing";
  kid->x = 600;
  fx::step();
  EXPECT_EQ(first<obj_dorvimma_queencontrol>()->diamonds, 1);
  // He leaves both queens, and the exchange must still run to its end. Red and black trade places
  // on y, while the side spike moves out along x, from 0 to 32.
  kid->x = 400;
  fx::step(40);
  EXPECT_NEAR(red->y, 576 - 32, 1e-9);
  EXPECT_NEAR(black->y, 576, 1e-9);
  EXPECT_NEAR(side->x, 32, 1e-9);
}

TEST_F(DreamGimCards, CrownFlySpikeWaitsForTheCrownThenFliesOnForGood) {
  start([](RoomDef& d) {
    d.place<obj_dorvimma_sRight_CrownFly>(64, 320);
    d.place<obj_dorvimma_crown>(688, 464);
  });
  auto* spike = first<obj_dorvimma_sRight_CrownFly>();
  fx::step(10);
  EXPECT_DOUBLE_EQ(spike->x, 64);
  kidAt(688, 464);
  fx::step();  // the crown is taken in this step's collisions
  // The crown goes in the collisions, after the spike has had its turn, so the spike first moves
  // in the following step. From there 250 steps at 4 make 1000.
  EXPECT_DOUBLE_EQ(spike->x, 64);
  fx::step(250);
  EXPECT_DOUBLE_EQ(spike->x, 64 + 4 * 250) << "past the room's edge and on";
  EXPECT_TRUE(fx::alive(spike->id));
}

TEST_F(DreamGimCards, JokerSendsTheDoorOnceAndTurnsUp) {
  start([](RoomDef& d) {
    d.place<obj_dorvimma_joker>(400, 300);
    d.place<obj_dorvimma_door>(2592, 512, [](obj_dorvimma_door& o) { o.image_index = 1; });
  });
  auto* joker = first<obj_dorvimma_joker>();
  EXPECT_DOUBLE_EQ(joker->image_xscale, -1) << "face down at first";
  objPlayer* kid = kidAt(400, 300);
  fx::step();
  EXPECT_DOUBLE_EQ(first<obj_dorvimma_door>()->hspeed, -10);
  // Stopped by hand while the Kid still stands on the joker, so a second send would show as -10
  // again.
  first<obj_dorvimma_door>()->hspeed = 0;
  fx::step(3);
  EXPECT_DOUBLE_EQ(first<obj_dorvimma_door>()->hspeed, 0) << "first touch only";
  // The turn goes on without the Kid, from scale -1 to 1, and state 2 is where it rests.
  kid->x = 100;
  fx::step(200);
  EXPECT_EQ(joker->state, 2);
  EXPECT_DOUBLE_EQ(joker->image_xscale, 1);
}

TEST_F(DreamGimCards, WornCrownSitsOnTheKidMirroredWithGravityAndHidesWhileHeIsGone) {
  start([](RoomDef& d) { d.place<obj_dorvimma_crownbow>(0, 0); });
  objPlayer* kid = kidAt(300, 400);
  kid->xScale = -1;
  fx::step();
  auto* crown = first<obj_dorvimma_crownbow>();
  EXPECT_TRUE(crown->visible);
  EXPECT_DOUBLE_EQ(crown->image_xscale, -1);
  EXPECT_DOUBLE_EQ(crown->image_yscale, 1);
  global.grav = -1;
  fx::step();
  EXPECT_DOUBLE_EQ(crown->image_yscale, -1);
  // With gravity reversed the crown is flipped and sits at an offset from the Kid's own y, here 1
  // below it.
  EXPECT_DOUBLE_EQ(crown->y, kid->y + 1);
  kid->instance_destroy();
  fx::step();
  EXPECT_FALSE(crown->visible);
  // It is hidden, not destroyed, so the same crown can show again when there is a Kid to wear it.
  EXPECT_EQ(count<obj_dorvimma_crownbow>(), 1);
}

TEST_F(DreamGimCards, GravityCardTurnsOnlyFromTheMatchingSideAndItsArrowsStayAwayFiftySteps) {
  start([](RoomDef& d) {
    d.place<obj_dorvimma_gravcontrol>(32, 0);
    d.place<objRotateKidUpFenk>(416, 300);
  });
  // The room places only the up arrow and the control; the down arrow and the card are made while
  // the room starts.
  EXPECT_EQ(count<objRotateKidDownFenk>(), 1);
  EXPECT_EQ(count<obj_dorvimma_Jackofclubs>(), 1);
  auto* up = first<objRotateKidUpFenk>();
  auto* down = first<objRotateKidDownFenk>();
  EXPECT_FALSE(up->visible);
  EXPECT_FALSE(down->visible);
  // The arrow keeps the id of its card in thingy. The arrows stay invisible, so the card is what
  // the player sees.
  EXPECT_EQ(find_instance(up->thingy)->object_index, obj_dorvimma_Jackofclubs::kIndex);
  auto* kid = kidAt(432, 316);
  // Undoes the freeze from kidAt() before he touches the card.
  kid->frozen = 0;
  fx::step();
  EXPECT_EQ(count<objSpinTransitionPlayer>(), 1) << "normal gravity: the down arrow turns";
  EXPECT_EQ(down->spin, 1);
  EXPECT_EQ(up->spin, 0);
  EXPECT_EQ(started(snd_dorvimma_cardflip), 1);
  int turn = 0;
  // The limit of 60 makes a turn that never ends fail the test instead of hanging it.
  while (count<objSpinTransitionPlayer>() > 0 && turn < 60) {
    fx::step();
    ++turn;
  }
  EXPECT_EQ(turn, 37);
  EXPECT_EQ(global.grav, -1);
  EXPECT_EQ(global.invertControls, 1);
  // Away means moved to the right of its starting x, where the Kid, still standing at the card,
  // cannot touch it and turn again.
  EXPECT_GT(up->x, up->xstart) << "still away right after the flip";
  fx::step(48);
  EXPECT_GT(up->x, up->xstart);
  fx::step();
  EXPECT_DOUBLE_EQ(up->x, up->xstart) << "home at the 50th end step";
  EXPECT_DOUBLE_EQ(down->x, down->xstart);
  EXPECT_DOUBLE_EQ(find_instance(up->thingy)->y, up->y) << "the card bobs with its arrow";
  // The card follows its arrow only up and down; its x stays at 416 even while the arrow is away.
  EXPECT_DOUBLE_EQ(find_instance(up->thingy)->x, 416);
  // Put back by hand, so that the turned view and controls are not carried into a later test.
  view_angle[0] = 0;
  global.invertControls = 0;
}

TEST_F(DreamGimCards, EnteringUpsideDownShowsTheCardRoomTurnedBeforeAnyCardIsTouched) {
  // Built here rather than with start(), which sets global.grav to 1 once the room has started.
  int r = fx::room("rDreamGimFlipped", [](RoomDef& d) {
    d.views_enabled = true;
    d.views[0].visible = true;
    d.place<obj_dorvimma_gravcontrol>(32, 0);
    d.place<objRotateKidUpFenk>(416, 560);
  });
  // Must come before the room starts: the view and the controls are turned on entering, and the
  // checks below run without a single step.
  global.grav = -1;
  ASSERT_TRUE(fx::start(r));
  EXPECT_DOUBLE_EQ(view_angle[0], 180);
  EXPECT_EQ(global.invertControls, 1);
  view_angle[0] = 0;
  global.invertControls = 0;
  global.grav = 1;
}

}  // namespace
