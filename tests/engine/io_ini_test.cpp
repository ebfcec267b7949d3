/*
 * Drives the INI calls through the cycle the engine expects: open one file, read or change keys,
 * then close. Changes reach the disk at the close, so the tests compare the file's text afterwards
 * or open it again. They also cover a close that fails and calls made with no file open.
 */
#include "io_fixture.h"

using namespace engine;

using IoIni = TempDataDir;

TEST_F(IoIni, MissingFileReadsDefaultsAndCloseCreatesIt) {
  ini_open("config.ini");
  EXPECT_EQ(ini_read_real("Settings", "Volume_level", 100), 100);
  EXPECT_EQ(ini_read_string("Settings", "Name", "dflt"), "dflt");
  EXPECT_FALSE(ini_section_exists("Settings"));
  ini_write_real("Settings", "Mute_music", 0);
  ini_write_real("Settings", "Volume_level", 55.9);
  ini_write_real("Controller", "Index", -1);
  ini_write_real("Settings", "Mute_music", 1);  // rewriting keeps the key's place
  ini_close();
  // Sections and keys stand in the order of their first write, and reals are quoted with six
  // decimals, so 55.9 becomes 55.900000.
  EXPECT_EQ(slurp("config.ini"),
            "[Settings]\r\nMute_music=\"1.000000\"\r\nVolume_level=\"55.900000\"\r\n"
            "[Controller]\r\nIndex=\"-1.000000\"\r\n");
}

TEST_F(IoIni, ReadsWhatItWroteAndForeignForms) {
  // The text mixes LF with CRLF, quoted with bare values, and spaces around the equals sign.
  put("config.ini",
      "; a comment\n[Settings]\nVolume_level = 150\r\nMute_music=\"1.000000\"\n"
      "Bad=abc\nHalf=12abc\nEmpty=\n[Controls]\nJump=16\nJump=99\n");
  ini_open("config.ini");
  struct Case {
    const char *sec, *key;
    double def, want;
  } cases[] = {
      {"Settings", "Volume_level", 100, 150},
      {"Settings", "Mute_music", 0, 1},
      {"Settings", "Bad", 7, 0},       // present but not a number: 0
      {"Settings", "Half", 7, 0},
      {"Settings", "Empty", 7, 0},
      {"Settings", "Missing", 7, 7},   // missing: the default
      {"Controls", "Jump", 0, 16},     // the first of duplicates
      {"Nowhere", "Jump", -1, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(ini_read_real(c.sec, c.key, c.def), c.want) << c.sec << "/" << c.key;
  EXPECT_TRUE(ini_key_exists("Settings", "Bad"));
  EXPECT_FALSE(ini_key_exists("Settings", "Missing"));
  ini_key_delete("Settings", "Bad");
  ini_section_delete("Controls");
  ini_close();
  // Opening again shows that the deletions reached the file and not just the copy in memory.
  ini_open("config.ini");
  EXPECT_FALSE(ini_key_exists("Settings", "Bad"));
  EXPECT_FALSE(ini_section_exists("Controls"));
  EXPECT_EQ(ini_read_real("Settings", "Volume_level", 0), 150);
  ini_close();
}

TEST_F(IoIni, CloseWithoutChangesLeavesTheFileAlone) {
  put("config.ini", "[A]\nb=1\n");
  ini_open("config.ini");
  EXPECT_EQ(ini_read_real("A", "b", 0), 1);
  ini_close();
  // Written files end their lines in CRLF, so the bare LFs show that nothing was rewritten.
  EXPECT_EQ(slurp("config.ini"), "[A]\nb=1\n");
}

TEST_F(IoIni, FailedCloseKeepsThePreviousFile) {
  put("config.ini", "[Settings]\nVolume_level=\"80.000000\"\n");
  ini_open("config.ini");
  ini_write_real("Settings", "Volume_level", 20);
  // Set only after put, which writes through the same function and would use up the failure
  // itself.
  io_fail_next_writes(1);
  ini_close();
  EXPECT_EQ(slurp("config.ini"), "[Settings]\nVolume_level=\"80.000000\"\n");
  EXPECT_TRUE(logged("not saved"));
}

TEST_F(IoIni, UseWithoutOpenFileIsHarmless) {
  EXPECT_EQ(ini_read_real("A", "b", 3), 3);
  ini_write_real("A", "b", 1);
  ini_close();
  EXPECT_TRUE(logged("no INI file is open"));
  EXPECT_FALSE(file_exists("config.ini"));
}
