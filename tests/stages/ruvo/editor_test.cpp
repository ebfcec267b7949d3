// The layout editor's files: a save appends one layout, a loaded file is
// corrected into a copy, and a cancelled dialog changes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/files.h"
#include "frame/save.h"
#include "gimmicks/hazard_spikes.h"
#include "stages/ruvo/layout.h"
#include "stages/ruvo/objects.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Drives the layout editor from a small room: a test presses the entrance button or loads a file
// by name, save() answers with a message, and read() fetches what reached the disk. Call editor()
// before looking up any instance, since it starts the room they live in.
class RuvoEditor : public hz::Test {
 protected:
  objRuvoEditorControl* editor() {
    hz::start([](RoomDef& d) {
      d.place<objRuvoEditorControl>(0, 0);
      d.place<objRuvoLoadFile>(544, 96);
      d.place<objRuvoEntrances>(544, 32, [](objRuvoEntrances& e) { e.n = 6; });  // "R"
      d.place<objSpikeUp>(288, 160);
    });
    return first<objRuvoEditorControl>();
  }
  // Gives a file's whole text, or a marker when the open returns a negative handle, so that a bad
  // handle is never read or closed.
  static std::string read(const std::string& name) {
    double f = file_text_open_read(name);
    if (f < 0) return "<none>";
    std::string t = ruvo::scrRuvoFileTextAll(f);
    file_text_close(f);
    return t;
  }
};

// A copy of the game without the save folder's lock writes no layout there either.
TEST_F(RuvoEditor, WithSavingOffNothingIsWritten) {
  namespace fs = std::filesystem;
  const std::string before = data_dir();
  const fs::path d = fs::path(::testing::TempDir()) / "qlmr_ruvo_nolock";
  fs::remove_all(d);
  // A folder under the lock's own name keeps the lock from being taken, which turns saving off.
  fs::create_directories(d / "qlmr2.lock");
  set_data_dir(d.string());
  // The lock belongs to the current save folder, so it is taken again after each change of folder.
  frameTakeSaveLock();
  objRuvoEditorControl* ed = editor();
  auto* button = first<objRuvoEntrances>();
  // The mouse is set in fractions of the 800 by 608 room, 4 pixels inside the button: 548 / 800 is
  // 0.685 across.
  mouse_set_position((button->x + 4) / 800, (button->y + 4) / 608);
  button->press();
  // An entrance is already chosen here, so the refusal can only come from the lock and not from a
  // missing choice.
  EXPECT_EQ(ed->save(), "Saving is off: qlmr2.lock in the save folder is a folder");
  EXPECT_FALSE(fs::exists(d / "RoomR.txt"));
  fs::remove_all(d / "qlmr2.lock");
  set_data_dir(before);
  frameTakeSaveLock();
  EXPECT_EQ(frameSavingOff(), "");
}

TEST_F(RuvoEditor, ASaveAppendsOneLayoutThatTheStageCanRead) {
  objRuvoEditorControl* ed = editor();
  EXPECT_EQ(ed->save(), "You haven't selected an entrance.");
  auto* button = first<objRuvoEntrances>();
  mouse_set_position((button->x + 4) / 800, (button->y + 4) / 608);
  button->press();
  EXPECT_EQ(instance_number<objRuvoBlocked>(), 2) << "the R squares";
  instance_create<objRuvoSpecial>(352, 96);
  EXPECT_EQ(ed->save(), "Saved to RoomR.txt successfully!");
  EXPECT_EQ(ed->save(), "Saved to RoomR.txt successfully!");
  std::string text = read("RoomR.txt");
  std::vector<ruvo::Layout> got = ruvo::parseTemplates("R", text, "RoomR.txt");
  ASSERT_EQ(got.size(), 2u) << text;
  EXPECT_EQ(got[0].text, got[1].text);
  EXPECT_EQ(got[0].entries.size(), 4u) << "squares, the spike and the special spot";
  // Positions are written relative to the cell, whose left edge is at x 256: the spike at 288 is
  // saved as 32, while its y of 160 stays as it is.
  EXPECT_NE(got[0].text.find("objSpikeUp,sprSpikeUp,32,160"), std::string::npos) << got[0].text;
  // The slash stands between entries, so none may follow the last one.
  EXPECT_NE(got[0].text.back(), '/');
}

TEST_F(RuvoEditor, ALoadedFileIsCorrectedIntoACopyAndACancelKeepsIt) {
  objRuvoEditorControl* ed = editor();
  double f = file_text_open_write("RoomR.txt");
  file_text_write_string(f, "objRuvoBlocked,sprRuvoBlocked,224,64/objRuvoBlocked,sprRuvoBlocked,224,96");
  file_text_close(f);
  auto* lf = first<objRuvoLoadFile>();
  lf->load("somewhere\\RoomR.txt");
  EXPECT_FALSE(lf->loaded) << "no such file in the save area";
  lf->load("RoomR.txt");
  ASSERT_TRUE(lf->loaded);
  EXPECT_EQ(lf->entrance, "R");
  EXPECT_EQ(instance_number<objRuvoBlocked>(), 2) << "the layout is shown in the cell";
  instance_create<objSpikeUp>(320, 160);
  EXPECT_EQ(ed->save(), "Copied file to Replacements successfully!");
  std::string copy = read("Replacements/RoomR.txt");
  EXPECT_EQ(copy.find('|'), std::string::npos) << copy;
  // The same shift applies to a corrected copy: the spike added at 320 is written as 64.
  EXPECT_NE(copy.find("objSpikeUp,sprSpikeUp,64,160"), std::string::npos) << copy;
  EXPECT_EQ(read("RoomR.txt").find("objSpikeUp"), std::string::npos) << "the loaded file is never written";
  lf->load("");  // the dialog cancelled
  EXPECT_TRUE(lf->loaded);
  EXPECT_EQ(lf->fileName, "RoomR.txt");
  lf->load("Roomrr.txt");
  EXPECT_TRUE(lf->loaded) << "a name without a code is refused";
}

// The code is the name with its first ".txt" and then its first "Room" taken
// out, matched exactly.
TEST_F(RuvoEditor, AFileLoadsUnderTheCodeItsNameHolds) {
  editor();
  // What is left after both cuts must be a known code: "UDRoom.txt" leaves UD, but "RoomUD
  // (2).txt" leaves "UD (2)", "RoomUD.txt.bak" leaves "UD.bak" and "roomUD.txt" keeps its small
  // "room", so these are refused.
  struct Case {
    const char* name;
    const char* code;  // "" refused
  } cases[] = {{"RoomUD.txt", "UD"}, {"UDRoom.txt", "UD"},   {"UD.txt", "UD"},       {"RoomR.txt", "R"},
               {"roomUD.txt", ""},   {"RoomUD (2).txt", ""}, {"Roomrr.txt", ""},     {"RoomXY.txt", ""},
               {"Room.txt", ""},     {"RoomUD.txt.bak", ""}};
  auto* lf = first<objRuvoLoadFile>();
  for (const Case& c : cases) {
    // Each file really exists with a valid layout, so a refusal comes from its name alone.
    double f = file_text_open_write(c.name);
    file_text_write_string(f, "objRuvoBlocked,sprRuvoBlocked,224,64");
    file_text_close(f);
    // A refused load keeps the earlier file, so the loader is cleared for each case; otherwise
    // "roomUD.txt" would still show the R loaded just before it.
    lf->loaded = false;
    lf->entrance.clear();
    lf->fileName.clear();
    lf->load(c.name);
    EXPECT_EQ(lf->loaded, *c.code != 0) << c.name;
    EXPECT_EQ(lf->entrance, c.code) << c.name;
    EXPECT_EQ(lf->fileName, *c.code ? c.name : "") << c.name;
  }
}

}  // namespace
