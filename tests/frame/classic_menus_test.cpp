// The classic save-file, options and binding menus driven by their menu keys, one
// case a row: the keys held step by step, then the menu's state or the bindings.
#include <functional>
#include <string>
#include <vector>

#include "frame/frame_fixture.h"
#include "frame/menus.h"
#include "frame/save.h"

using namespace engine;

namespace {

// Keys held in one step: U D L R the arrows, A accept (Shift), B back (Z),
// S left Shift, K the K key.
int code(char c) {
  switch (c) {
    case 'U': return 38;
    case 'D': return 40;
    case 'L': return 37;
    case 'R': return 39;
    case 'A': return 16;
    case 'B': return 90;
    case 'S': return 160;
    case 'K': return 75;
  }
  return -1;
}

// One row of the table. An empty string in steps is a step with no key held, which lets the same
// key be pressed afresh later.
struct MenuCase {
  const char* name;
  int kind;                        // the menu object
  std::vector<std::string> steps;  // keys held in each step
  std::function<void(Instance&)> check;
  std::function<void(const std::filesystem::path&)> setup = {};  // before the room starts
};

// gtest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

const int kSave = objDifficultyMenu::kIndex, kOptions = objOptionsMenu::kIndex,
          kKeys = objKeyboardControlsMenu::kIndex, kPad = objControllerMenu::kIndex;

// The content is no real save record: the rows that use it only need a file in the first slot.
void withSave1(const std::filesystem::path& dir) { ffx::write_text((dir / "Data" / "save1").string(), "x"); }

std::vector<MenuCase> cases() {
  // The casts in var and sel are unchecked, so var belongs in kSave rows and sel in kOptions rows.
  auto var = [](double objDifficultyMenu::*v, double want) {
    return [v, want](Instance& i) { EXPECT_EQ(static_cast<objDifficultyMenu&>(i).*v, want); };
  };
  auto sel = [](double want) {
    return [want](Instance& i) { EXPECT_EQ(static_cast<objOptionsMenu&>(i).select, want); };
  };
  return {
      {"left from the first slot wraps to the third", kSave, {"L"}, var(&objDifficultyMenu::select, 2)},
      {"an empty slot opens on Medium and Left wraps to Impossible", kSave, {"A", "", "L"},
       var(&objDifficultyMenu::select2, 3)},
      {"a slot with a save opens on Load game", kSave, {"A"}, var(&objDifficultyMenu::select2, -1), withSave1},
      {"over a save Right from Impossible comes back to Load game", kSave, {"A", "", "L", "", "R"},
       var(&objDifficultyMenu::select2, -1), withSave1},
      {"over a save a difficulty asks, No then Back keeps the choice", kSave,
       {"A", "", "R", "", "A", "", "L", "", "B"},
       [](Instance& i) {
         // R moves from Load game (-1) to the first difficulty (0) and A asks; after L and B the
         // question is gone, but the difficulty list is still open on 0.
         auto& m = static_cast<objDifficultyMenu&>(i);
         EXPECT_EQ(m.difSelect, 1);
         EXPECT_EQ(m.warnText, 0);
         EXPECT_EQ(m.warnSelect, 0);
         EXPECT_EQ(m.select2, 0);
       },
       withSave1},
      {"up from Music wraps to Controller Options", kOptions, {"U"}, sel(7)},
      {"up and down together move up", kOptions, {"UD"}, sel(7)},
      {"holding Right on the volume row raises it each step up to 100", kOptions, {"D", "DR", "R", "R"},
       [](Instance&) { EXPECT_EQ(global.volumeLevel, 100); }},
      {"moving onto the volume row while holding Right raises it that step", kOptions, {"R", "RD"},
       [](Instance&) { EXPECT_EQ(global.volumeLevel, 99); }},
      {"left Shift is bound as Shift", kKeys, {"A", "", "S"},
       [](Instance& i) {
         // The key sent is 160, yet the binding must hold the general Shift code, 16.
         EXPECT_EQ(global.leftButton[0], 16);
         EXPECT_EQ(static_cast<objKeyboardControlsMenu&>(i).settingKey, 0);
         EXPECT_EQ(static_cast<objKeyboardControlsMenu&>(i).strKey[0], "Shift");
       }},
      {"the back key is captured like any other", kKeys, {"A", "", "B"},
       [](Instance& i) {
         // Z would normally leave the menu, so the menu must also be alive after the capture.
         EXPECT_EQ(global.leftButton[0], 90);
         EXPECT_TRUE(fx::alive(i.id));
       }},
      {"the reset gives the pause action P", kKeys, {"U", "", "A"},
       [](Instance& i) {
         // Up from the top row wraps to the reset row, 10. The pause key becomes 80 (P), while a
         // fresh config.ini gives 27.
         auto& m = static_cast<objKeyboardControlsMenu&>(i);
         EXPECT_EQ(m.select, 10);
         EXPECT_EQ(global.pauseButton[0], 80);
         EXPECT_EQ(m.resetPrompt, 1);
         EXPECT_EQ(m.alarm[0], 60);
       }},
      {"the pad index steps from 11 to Disabled", kPad, {"L", "", "R"},
       [](Instance& i) {
         EXPECT_EQ(global.controllerIndex, -1);
         EXPECT_EQ(static_cast<objControllerMenu&>(i).strButton[0], "Disabled");
       }},
      {"the pad index steps from Disabled back to 11", kPad, {"L"},
       [](Instance&) { EXPECT_EQ(global.controllerIndex, 11); }},
      {"a key ends a pad capture and binds nothing", kPad, {"D", "", "A", "", "K"},
       [](Instance& i) {
         // K is a keyboard key, so it only ends the capture; the left action keeps its pad button.
         EXPECT_EQ(static_cast<objControllerMenu&>(i).settingButton, 0);
         EXPECT_EQ(global.leftButton[1], 32783);
       }},
  };
}

class ClassicMenus : public ffx::FrameTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(ClassicMenus, KeysAndTheirEffect) {
  const MenuCase& c = GetParam();
  if (c.setup) c.setup(dir_);
  // Two below the cap: D, DR, R, R gives 98, 99, 100, 100 and so meets the limit, while R, RD
  // gives 98, 99.
  global.volumeLevel = 98;
  const int kind = c.kind;
  int r = fx::room("rClassicMenu", [kind](RoomDef& d) {
    d.width = 800;
    d.height = 608;
    d.place_index(kind, 128, 128);
  });
  ASSERT_TRUE(fx::start(r));
  std::string held;
  for (const std::string& now : c.steps) {
    // Only changes are sent: a key found in two steps running stays down without a second press.
    // In D, DR, R the D goes down once and is released at the third step, while R is pressed at
    // the second and stays held.
    for (char k : held)
      if (now.find(k) == std::string::npos) keyboard_key_release(code(k));
    for (char k : now)
      if (held.find(k) == std::string::npos) keyboard_key_press(code(k));
    held = now;
    fx::step();
  }
  // Destroyed instances are passed over, so a menu that closed itself leaves null and fails here
  // instead of reaching the row's check. Keys of the last step are still held at this point.
  Instance* menu = nullptr;
  for (Instance* i : instances_of(kind))
    if (!i->destroyed()) menu = i;
  ASSERT_NE(menu, nullptr);
  c.check(*menu);
}

INSTANTIATE_TEST_SUITE_P(Rows, ClassicMenus, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<MenuCase>& i) {
                           // gtest takes only letters, digits and underscores in these names, so
                           // "left Shift is bound as Shift" becomes left_Shift_is_bound_as_Shift.
                           // Names must stay unique after this, so two rows may not differ in
                           // punctuation alone.
                           std::string n = i.param.name;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

}  // namespace
