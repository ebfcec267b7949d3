/*
 * Covers how game file names become real paths and what the file calls do with them. Names are
 * first mapped into the data folder or refused; reads may then fall back to the program folder,
 * while writes go through a temporary file. The last tests plant leftover temporaries and check
 * which ones the clean-up at start removes.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/io/io_internal.h"
#include "io_fixture.h"

using namespace engine;

using IoPaths = TempDataDir;

TEST_F(IoPaths, GameNamesMapIntoTheDataFolder) {
  struct Case {
    const char* name;
    const char* rel;  // nullptr: refused
  } cases[] = {
      {"config.ini", "config.ini"},
      {"Data\\save1", "Data/save1"},
      {"Data/save2", "Data/save2"},
      {".\\Data\\\\save3", "Data/save3"},
      {"RuvoPibbly\\RoomRU.txt", "RuvoPibbly/RoomRU.txt"},
      {"..\\config.ini", nullptr},
      {"Data\\..\\..\\etc\\passwd", nullptr},
      {"/etc/passwd", nullptr},
      {"C:\\Windows\\win.ini", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    // Backslashes turn into slashes, and a leading dot or doubled separator disappears. Names that
    // climb out, start at a root or drive, or are empty give an empty path.
    std::string p = data_path(c.name);
    if (c.rel)
      EXPECT_EQ(p, path(c.rel)) << c.name;
    else
      EXPECT_EQ(p, "") << c.name;
  }
  EXPECT_TRUE(logged("refused"));
  // Absolute names inside our own folders (built from working_directory) are fine.
  EXPECT_EQ(data_path(path("Data\\save4")), path("Data/save4"));
  // The slash is added on one side only, because working_directory() already ends in a separator.
  EXPECT_EQ(program_path(working_directory() + "credits.txt"), program_dir() + "/credits.txt");
}

TEST_F(IoPaths, RefusedNamesTouchNoFile) {
  double f = file_text_open_write("..\\escaped.txt");
  EXPECT_EQ(f, -1);
  EXPECT_FALSE(file_exists("..\\escaped.txt"));
  // file_exists refuses this name by itself, so only a direct look at the parent folder shows that
  // nothing was written there.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir_).parent_path() / "escaped.txt"));
  EXPECT_FALSE(directory_create("../x"));
  EXPECT_FALSE(file_delete("/etc/hostname"));
}

TEST_F(IoPaths, FilesAndFolders) {
  EXPECT_FALSE(file_exists("Data\\save1"));
  EXPECT_FALSE(directory_exists("Data"));
  EXPECT_TRUE(directory_create("Data\\inner"));
  EXPECT_TRUE(directory_exists("Data"));
  EXPECT_FALSE(file_exists("Data"));  // a folder is not a file
  put("Data/save1", "x");
  EXPECT_TRUE(file_exists("Data\\save1"));
  EXPECT_TRUE(file_delete("Data\\save1"));
  EXPECT_FALSE(file_exists("Data\\save1"));
  // The second delete reports false because there is nothing left to remove.
  EXPECT_FALSE(file_delete("Data\\save1"));
}

TEST_F(IoPaths, FailedAtomicWriteKeepsTheOldFile) {
  put("Data/save1", "old contents");
  // The armed failure is used up by one write, which is why the same call succeeds at the end of
  // the test.
  io_fail_next_writes(1);
  EXPECT_FALSE(write_file_atomic(path("Data/save1"), "new contents"));
  EXPECT_EQ(slurp("Data/save1"), "old contents");
  EXPECT_TRUE(logged("could not write"));
  // No temporary file is left beside it.
  int entries = 0;
  // Each regular file adds 1, so a leftover temporary would make the count 2.
  for (auto& e : std::filesystem::directory_iterator(path("Data"))) entries += e.is_regular_file();
  EXPECT_EQ(entries, 1);
  EXPECT_TRUE(write_file_atomic(path("Data/save1"), "new contents"));
  EXPECT_EQ(slurp("Data/save1"), "new contents");
}

TEST_F(IoPaths, ReadsFallBackToTheProgramFolder) {
  // A name absent from the data folder is looked up beside the program.
  std::string shipped = program_dir() + "/qlmr_io_probe.txt";
  ASSERT_TRUE(write_file_atomic(shipped, "shipped"));
  EXPECT_TRUE(file_exists("qlmr_io_probe.txt"));
  EXPECT_EQ(io::read_path("qlmr_io_probe.txt"), shipped);
  // The data folder's copy wins over the shipped one, and the lookup is made afresh on each call.
  put("qlmr_io_probe.txt", "local");
  EXPECT_EQ(io::read_path("qlmr_io_probe.txt"), path("qlmr_io_probe.txt"));
  // This probe lies outside the temporary folder, so TearDown would not remove it.
  std::filesystem::remove(shipped);
}

TEST_F(IoPaths, MessagesWithoutAWindowGoToTheDebugOutput) {
  show_message("Save invalid!");
  show_debug_message("md5 doesn't match");
  EXPECT_EQ(debug_, (std::vector<std::string>{"MESSAGE: Save invalid!", "md5 doesn't match"}));
}

TEST_F(IoPaths, StartRemovesTemporariesOfWritesThatDidNotFinish) {
  // A pid that no longer runs: a child that has been waited for.
  pid_t dead = fork();
  // The child must leave with _exit, or it would run on as a second copy of the test program.
  if (dead == 0) _exit(0);
  // Until it is waited for, an ended child still holds its pid and would look like a living
  // writer.
  waitpid(dead, nullptr, 0);
  std::string d = std::to_string(dead);
  put("config.ini.tmp" + d, "half");
  put("Data/save2.tmp" + d, "half");
  // The parent of the test process stands in for a writer that is still running.
  put("Data/save3.tmp" + std::to_string(getppid()), "a running writer's");  // kept: its writer lives
  put("Data/deeper/x.tmp" + d, "not ours to look at");
  put("Data/save1", "whole");
  put("notes.tmpfile", "not a temporary of ours");
  // Only the data folder itself and Data are swept, which gives config.ini and save2; a deeper
  // folder is left alone.
  EXPECT_EQ(remove_stale_temporaries(), 2);
  EXPECT_FALSE(std::filesystem::exists(path("config.ini.tmp" + d)));
  EXPECT_FALSE(std::filesystem::exists(path("Data/save2.tmp" + d)));
  for (const char* kept : {"Data/save1", "notes.tmpfile"}) EXPECT_TRUE(std::filesystem::exists(path(kept))) << kept;
  EXPECT_TRUE(std::filesystem::exists(path("Data/save3.tmp" + std::to_string(getppid()))));
  EXPECT_TRUE(std::filesystem::exists(path("Data/deeper/x.tmp" + d)));
  EXPECT_TRUE(logged("config.ini.tmp" + d));
}

TEST_F(IoPaths, ManyTemporariesAreRemovedWithAFewLines) {
  pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  const int n = 300;
  for (int i = 0; i < n; ++i) put("Data/s" + std::to_string(i) + ".tmp" + std::to_string(dead), "half");
  // Drops earlier lines so that only those of the sweep are counted.
  debug_.clear();
  EXPECT_EQ(remove_stale_temporaries(), n);
  EXPECT_LE(debug_.size(), 12u);
  // Of 300 files, ten are named and the other 290 are summed up in one line.
  EXPECT_TRUE(logged("290 more"));
}
