// The dialog box's timings and the talking characters' hold on the player.
#include "assets/ids/frame.h"
#include "assets/ids/lobby.h"
#include "engine/engine.h"
#include "hub/lobby/dialog.h"
#include "hub/lobby/lobby_blocks.h"
#include "hub/lobby/lobby_fixture.h"
#include "hub/lobby/npc.h"

using namespace engine;
using namespace lobbytest;

namespace {

// Tells that a voice with this sound is in the engine's list, not when it started. A test that
// cares about the moment therefore checks for false first and for true later.
bool playing(int snd) {
  for (const auto& v : audio_voices())
    if (v.sound == snd) return true;
  return false;
}

// Boxes come about in two ways here: `open` creates one directly, to test its timing alone, while
// `startNPC` places a character that creates its own when the player presses up, to test the hold
// on the player.
class DialogTest : public LobbyTest {
 protected:
  // A box made as a character makes it, with `lines`.
  objMirvoDialogBox* open(std::initializer_list<const char*> lines) {
    // The list exists as soon as the box is created, but the lines are added afterwards, so the
    // box must not read them before its first step.
    auto* b = instance_create<objMirvoDialogBox>(0, 0);
    int i = 0;
    for (const char* l : lines) ds_list_set(b->dialog_list, i++, std::string(l));
    return b;
  }
  bool startNPC(double npcX, std::initializer_list<const char*> lines, bool lockDir = false) {
    // An initializer_list does not own its elements, and copying it into a lambda would not copy
    // them. The strings are kept in a vector that the lambdas capture by value.
    std::vector<std::string> kept(lines.begin(), lines.end());
    return startFloor(200, 471, [=](RoomDef& d) {
      d.place<objMirvoNPC>(npcX, 480, [=](objMirvoNPC& n) {
        n.npc_name = "Tester";
        for (size_t i = 0; i < kept.size(); ++i) ds_list_set(n.dialog_list, static_cast<double>(i), kept[i]);
        if (lockDir) n.lock_dir = 1;
      });
    });
  }
};

// Letters follow the opening at two steps apiece: the first at step 22, the second at 24, with
// step 23 adding nothing.
TEST_F(DialogTest, OpensOverTwentyStepsThenTypesALetterEveryOtherStep) {
  ASSERT_TRUE(startFloor(200, 471));
  auto* b = open({"Hello there"});
  EXPECT_TRUE(playing(sndMirvoDialogStart));
  // Steps 1 to 20 open the box; a press meanwhile does nothing.
  stepWith({kJump});
  stepWith({}, 19);
  EXPECT_DOUBLE_EQ(b->box_width, 500);
  EXPECT_FALSE(truth(b->can_talk));
  stepWith({});  // 21st: the first line starts
  EXPECT_TRUE(truth(b->talking));
  EXPECT_EQ(b->dialog_index, 0);
  EXPECT_EQ(b->displayed_text, "");
  stepWith({});  // 22nd: the first letter
  EXPECT_EQ(b->displayed_text, "H");
  // The first letter is silent. Checking that here shows that the sound found two steps later is
  // new.
  EXPECT_FALSE(playing(sndMirvoDialogSoundDefault));
  stepWith({});
  EXPECT_EQ(b->displayed_text, "H");
  stepWith({});  // 24th: the first letter sound
  EXPECT_EQ(b->displayed_text, "He");
  EXPECT_TRUE(playing(sndMirvoDialogSoundDefault));
}

TEST_F(DialogTest, JumpShowsTheWholeLineThenAdvancesAfterAPauseAndTheLastClosesTheBox) {
  ASSERT_TRUE(startFloor(200, 471));
  auto* b = open({"First line", "Second"});
  double id = b->id;
  // By step 23 only one letter is out, so the jump that follows meets a line still being typed and
  // completes it instead of advancing.
  stepWith({}, 23);
  stepWith({kJump});
  EXPECT_EQ(b->displayed_text, "First line");
  EXPECT_FALSE(truth(b->talking));
  // Jump has to be released here, or the next kJump would be the same hold and not a second press.
  stepWith({});
  stepWith({kJump});
  EXPECT_EQ(b->dialog_index, 1);
  EXPECT_EQ(b->displayed_text, "");
  EXPECT_TRUE(playing(sndMirvoDialogNext));
  // Ten steps of pause, in which a press does nothing.
  stepWith({});
  stepWith({kJump});
  EXPECT_EQ(b->dialog_index, 1);
  // With the two steps above this makes the ten of the pause; typing is on again at the tenth.
  stepWith({}, 8);
  EXPECT_TRUE(truth(b->talking));
  // Six letters at one every other step need about 12 steps, so 20 finish the line and the next
  // jump closes the box instead of completing the text.
  stepWith({}, 20);
  EXPECT_EQ(b->displayed_text, "Second");
  stepWith({kJump});
  EXPECT_TRUE(truth(b->end_reached));
  EXPECT_TRUE(playing(sndMirvoDialogEnd));
  stepWith({}, 19);
  EXPECT_TRUE(find_instance(id));
  stepWith({});
  EXPECT_FALSE(find_instance(id));
}

TEST_F(DialogTest, AnEmptyListOpensAndClosesWithoutText) {
  ASSERT_TRUE(startFloor(200, 471));
  auto* b = open({});
  double id = b->id;
  // Step 21 is where a first line would start; with none to show, the box goes straight to its
  // closing, which takes 20 more steps.
  stepWith({}, 21);
  EXPECT_TRUE(truth(b->end_reached));
  EXPECT_TRUE(playing(sndMirvoDialogEnd));
  stepWith({}, 20);
  EXPECT_FALSE(find_instance(id));
}

TEST_F(DialogTest, LongTextGrowsTheBoxDownwards) {
  ASSERT_TRUE(startFloor(200, 471));
  std::string many;
  for (int i = 0; i < 40; ++i) many += "word ";
  auto* b = instance_create<objMirvoDialogBox>(0, 0);
  ds_list_set(b->dialog_list, 0, many);
  stepWith({}, 22);
  // The text has 200 characters and would take about 400 steps to type; the jump shows it at once.
  stepWith({kJump});
  // The height is measured in the current font, so the font must be set first. Only what exceeds
  // 90 is added to the box: a text 120 high would add 30. The assert on `h` makes sure there is
  // something to add.
  draw_set_font(fLobbySmall24);
  double h = string_height_ext(many, -1, 460);
  ASSERT_GT(h, 90);
  EXPECT_NEAR(b->box_add_bottom_height, h - 90, 1e-9);
}

TEST_F(DialogTest, CharacterHoldsAndFacesThePlayerWhileItSpeaksThenLetsGo) {
  ASSERT_TRUE(startNPC(230, {"Hi!"}));
  stepWith({}, 2);
  auto* n = first<objMirvoNPC>();
  ASSERT_TRUE(n);
  EXPECT_TRUE(truth(n->show_icons));
  stepWith({kUp});
  ASSERT_TRUE(instance_exists<objMirvoDialogBox>());
  EXPECT_TRUE(truth(n->show_icons));  // the prompt goes in the next step
  stepWith({});
  EXPECT_FALSE(truth(n->show_icons));
  EXPECT_TRUE(truth(hub()->frozen));
  EXPECT_EQ(n->image_xscale, -1);  // the player stands on its left
  EXPECT_EQ(hub()->xScale, 1);
  // Holding up never opens a second box.
  stepWith({kUp}, 30);
  EXPECT_EQ(instance_number(objMirvoDialogBox::kIndex), 1);
  stepWith({kJump});
  stepWith({});
  stepWith({kJump});
  // Closing takes 20 steps, so 21 are enough whichever of the two jumps started it.
  stepWith({}, 21);
  EXPECT_FALSE(instance_exists<objMirvoDialogBox>());
  EXPECT_FALSE(truth(n->is_talking));
  EXPECT_FALSE(truth(hub()->frozen));
  // The player is let go first; the character turns back one step later.
  stepWith({});
  EXPECT_EQ(n->image_xscale, 1);  // back to its placed facing
}

TEST_F(DialogTest, OutOfReachNothingOpens) {
  ASSERT_TRUE(startNPC(400, {"Hi!"}));
  stepWith({}, 2);
  stepWith({kUp});
  EXPECT_FALSE(instance_exists<objMirvoDialogBox>());
  EXPECT_FALSE(truth(first<objMirvoNPC>()->show_icons));
}

TEST_F(DialogTest, SignTellsItsFactsInTurn) {
  ASSERT_TRUE(startFloor(200, 471, [](RoomDef& d) { d.place<objMirvoBillyTheSign>(240, 480); }));
  stepWith({}, 2);
  auto* s = first<objMirvoBillyTheSign>();
  // Opens a talk, copies its lines while the box still exists, then destroys the box to skip
  // typing. The two steps after release up and let the sign end the talk, so the next call is a
  // fresh press.
  auto talk = [&]() -> std::vector<std::string> {
    stepWith({kUp});
    auto* b = first<objMirvoDialogBox>();
    std::vector<std::string> lines;
    for (int i = 0; i < ds_list_size(b->dialog_list); ++i) lines.push_back(ds_list_find_value(b->dialog_list, i).str());
    b->instance_destroy();
    stepWith({}, 2);
    return lines;
  };
  // From here on `first` is this vector and hides the fixture's lookup of that name, so `s` has to
  // be fetched above.
  auto first = talk();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0], "If you're looking for wisdom, then you've come to the right sign!");
  EXPECT_EQ(first[1], s->fact_string[0]);
  auto second = talk();
  EXPECT_EQ(second[0], "Came back for more, huh?");
  EXPECT_EQ(second[1], s->fact_string[1]);
  // Seven more talks make nine, using facts 0 to 8; the tenth wraps round to fact 0.
  for (int i = 2; i < 9; ++i) talk();
  EXPECT_EQ(talk()[1], s->fact_string[0]);
}

TEST_F(DialogTest, PandaPrankSpringsOnlyAfterTheTip) {
  ASSERT_TRUE(startFloor(200, 471, [](RoomDef& d) {
    d.place<objMirvoPandaNPC>(230, 480);
    d.place<objOneTimeTrigger>(500, 448, [](objOneTimeTrigger& t) { t.trg = 1; });
  }));
  stepWith({}, 2);
  auto* trig = first<objOneTimeTrigger>();
  ASSERT_TRUE(trig);
  // The trigger was placed at y 448 but is parked far below the room, out of the player's way,
  // until the panda has spoken.
  EXPECT_GT(trig->y, 10000);
  stepWith({kUp});
  EXPECT_EQ(trig->y, 448);
  first<objMirvoDialogBox>()->instance_destroy();
  stepWith({}, 2);
  // The player walks onto the switch: the taunt opens by itself.
  hub()->x = 510;
  stepWith({}, 2);
  auto* b = first<objMirvoDialogBox>();
  ASSERT_TRUE(b);
  EXPECT_EQ(ds_list_find_value(b->dialog_list, 0).str(), "Lol jk. Get bamboozled.");
  EXPECT_EQ(ds_list_size(b->dialog_list), 1);
  // The box holds the taunt while the panda's own list already holds its next talk: they are
  // separate lists, and changing one must not alter the other.
  EXPECT_EQ(ds_list_find_value(first<objMirvoPandaNPC>()->dialog_list, 0).str(), "You jumped into the Loser Pool!");
}

TEST_F(DialogTest, OilJarDropsOnThePlayerAfterTheFirstTalk) {
  ASSERT_TRUE(startFloor(200, 471, [](RoomDef& d) { d.place<objMirvoLeTrollNPC>(230, 480); }));
  stepWith({}, 2);
  stepWith({kUp});
  stepWith({});
  first<objMirvoDialogBox>()->instance_destroy();
  stepWith({}, 2);
  EXPECT_TRUE(instance_exists<objMirvoLeTrollOil>());
  EXPECT_TRUE(truth(hub()->frozen));
  // The guard limits the wait to 200 steps, so a jar that stays in the air fails the check below
  // instead of hanging the test.
  int guard = 0;
  while (instance_exists<objMirvoLeTrollOil>() && guard++ < 200) stepWith({});
  EXPECT_TRUE(truth(hub()->oil_mode));
  stepWith({}, 2);
  EXPECT_FALSE(truth(hub()->frozen));
  // Oil: the run keeps its momentum, 0.05 of the run speed a step.
  stepWith({kRight}, 3);
  // Three steps of 0.05 from a standstill give 0.15.
  EXPECT_NEAR(hub()->oil_slip_amnt, 0.15, 1e-9);
  EXPECT_EQ(hub()->image_blend, 4306416);
}

}  // namespace
