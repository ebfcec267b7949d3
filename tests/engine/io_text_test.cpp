#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "io_fixture.h"

using namespace engine;

using IoText = TempDataDir;

TEST_F(IoText, LinesEndAtCrLfLfOrCr) {
  put("lines.txt", "one\r\ntwo\nthree\rfour");
  double f = file_text_open_read("lines.txt");
  ASSERT_GE(f, 0);
  std::vector<std::string> got;
  while (!file_text_eof(f)) {
    got.push_back(file_text_read_string(f));
    EXPECT_TRUE(file_text_eoln(f));
    file_text_readln(f);
  }
  file_text_close(f);
  EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "three", "four"}));
}

TEST_F(IoText, TrailingLineEndGivesNoExtraLine) {
  for (std::string text : {"a\r\nb\r\n", "a\nb\n", "a\nb"}) {
    put("t.txt", text);
    double f = file_text_open_read("t.txt");
    int lines = 0;
    while (!file_text_eof(f)) {
      file_text_read_string(f);
      file_text_readln(f);
      ++lines;
    }
    file_text_close(f);
    EXPECT_EQ(lines, 2) << text;
  }
}

TEST_F(IoText, ReadlnReturnsTheFileByteForByte) {
  const std::string text = "RU1,a,1,2|x\r\n\r\nlast\n";
  put("RoomRU.txt", text);
  double f = file_text_open_read("RoomRU.txt");
  std::string all;
  while (!file_text_eof(f)) all += file_text_readln(f);
  file_text_close(f);
  EXPECT_EQ(all, text);
}

TEST_F(IoText, ReadRealAndWriteBack) {
  put("n.txt", "  12.5 -3\n4e2\n");
  double f = file_text_open_read("n.txt");
  EXPECT_EQ(file_text_read_real(f), 12.5);
  EXPECT_EQ(file_text_read_real(f), -3);
  file_text_readln(f);
  EXPECT_EQ(file_text_read_real(f), 400);
  file_text_close(f);
}

TEST_F(IoText, WriteCreatesFoldersAndReplacesWholeFile) {
  put("Data/save1", "a much longer previous save line");
  double f = file_text_open_write("Data\\save1");
  ASSERT_GE(f, 0);
  file_text_write_string(f, "abc");
  EXPECT_EQ(slurp("Data/save1"), "a much longer previous save line");  // nothing lands before close
  file_text_close(f);
  EXPECT_EQ(slurp("Data/save1"), "abc");

  f = file_text_open_write("New\\Deep\\file.txt");
  file_text_write_string(f, "x");
  file_text_writeln(f);
  file_text_write_real(f, 0.1);
  file_text_close(f);
  EXPECT_EQ(slurp("New/Deep/file.txt"), "x\r\n0.1");
}

TEST_F(IoText, AppendCreatesOrExtends) {
  double f = file_text_open_append("Room.txt");
  file_text_write_string(f, "L1");
  file_text_close(f);
  f = file_text_open_append("Room.txt");
  file_text_write_string(f, "|L2");
  file_text_close(f);
  EXPECT_EQ(slurp("Room.txt"), "L1|L2");
}

TEST_F(IoText, FailedWriteIsReportedAndKeepsOldFile) {
  put("Data/save2", "old");
  double f = file_text_open_write("Data\\save2");
  file_text_write_string(f, "new");
  io_fail_next_writes(1);
  file_text_close(f);
  EXPECT_EQ(slurp("Data/save2"), "old");
  EXPECT_TRUE(logged("was not saved"));
}

TEST_F(IoText, BadHandlesAndMissingFiles) {
  EXPECT_EQ(file_text_open_read("missing.txt"), -1);
  EXPECT_EQ(file_text_read_string(-1), "");
  EXPECT_TRUE(file_text_eof(12345));
  file_text_write_string(12345, "x");
  file_text_close(12345);
  put("r.txt", "x");
  double f = file_text_open_read("r.txt");
  file_text_write_string(f, "not for a read handle");
  file_text_close(f);
  EXPECT_EQ(slurp("r.txt"), "x");
}

// Outside files are sized up before they are read, by kind: a slot may be bigger than the
// game's data files. What is not read is told, a few times per file at most.
TEST_F(IoText, FilesAreSizedUpBeforeTheyAreRead) {
  struct Case {
    const char* name;
    size_t bytes;
    bool read;
  } cases[] = {
      {"qlmr_stage_info.txt", kMaxDataFileBytes, true},
      {"credits.txt", kMaxDataFileBytes + 1, false},
      {"config.ini", kMaxDataFileBytes + 1, false},
      {"Data\\save1", kMaxDataFileBytes + 1, true},
      {"Data\\save2", kMaxSaveFileBytes + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string real = data_path(c.name);
    std::filesystem::create_directories(std::filesystem::path(real).parent_path());
    { std::ofstream(real, std::ios::binary) << std::string(c.bytes, 'x'); }
    debug_.clear();
    double f = file_text_open_read(c.name);
    EXPECT_EQ(f >= 0, c.read);
    if (f >= 0) {
      EXPECT_EQ(file_text_read_string(f).size(), c.bytes);
      file_text_close(f);
    } else {
      EXPECT_TRUE(logged(real + ": " + std::to_string(c.bytes) + " bytes, more than the"));
    }
  }
  // A folder is no file; a missing file is no fault.
  std::filesystem::create_directories(path("reviews/stage3.txt"));
  debug_.clear();
  std::string out = "stale";
  EXPECT_FALSE(read_file(path("reviews/stage3.txt"), out));
  EXPECT_EQ(out, "");
  EXPECT_TRUE(logged(path("reviews/stage3.txt") + ": is a folder, not a file; not read"));
  debug_.clear();
  EXPECT_FALSE(read_file(path("missing.txt"), out));
  EXPECT_TRUE(debug_.empty());
  // Read again and again, a file is told about three times and then once that it goes quiet.
  for (int i = 0; i < 20; ++i) read_file(path("reviews/stage3.txt"), out);
  EXPECT_EQ(debug_.size(), 3u);
  EXPECT_TRUE(logged("further faults of this file are not shown"));
}

// The game's own reads take regular files only: a named pipe in place of config.ini would
// hold the start for ever, a device would never end. Each is named and not read, at once;
// in place of a file the game ships, the shipped copy is read.
TEST_F(IoText, OnlyRegularFilesAreRead) {
  std::filesystem::create_directories(path("Data"));
  ASSERT_EQ(::mkfifo(path("config.ini").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", path("qlmr_io_device.txt"));
  ASSERT_TRUE(write_file_atomic(program_dir() + "/qlmr_io_device.txt", "shipped"));
  ASSERT_EQ(::mkfifo(path("qlmr_io_pipe.txt").c_str(), 0644), 0);
  int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::string sock_path = path("Data/save3");
  ASSERT_LT(sock_path.size(), sizeof addr.sun_path);
  std::memcpy(addr.sun_path, sock_path.c_str(), sock_path.size() + 1);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  struct Case {
    const char* name;
    const char* kind;
    const char* shipped;  // what the game's text reading gets
  } cases[] = {{"config.ini", "a named pipe", nullptr},
               {"Data\\save3", "a socket", nullptr},
               {"qlmr_io_pipe.txt", "a named pipe", nullptr},
               {"qlmr_io_device.txt", "a device", "shipped"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    debug_.clear();
    std::string out = "stale";
    EXPECT_FALSE(read_file(data_path(c.name), out));
    EXPECT_EQ(out, "");
    ASSERT_EQ(debug_.size(), 1u);
    EXPECT_EQ(debug_[0], data_path(c.name) + ": is " + c.kind + ", not a file; not read");
    debug_.clear();
    double f = file_text_open_read(c.name);
    EXPECT_EQ(f >= 0, c.shipped != nullptr);
    if (f >= 0) {
      EXPECT_EQ(file_text_read_string(f), c.shipped);
      file_text_close(f);
      EXPECT_TRUE(logged(data_path(c.name) + ": is not a file; " + program_dir() + "/qlmr_io_device.txt is read"));
    } else {
      EXPECT_TRUE(logged(data_path(c.name) + ": is " + c.kind));
    }
  }
  std::filesystem::remove(program_dir() + "/qlmr_io_device.txt");
  ::close(sock);
  // A file named on the command line may be a pipe or a device, but is read no further
  // than its limit and one byte.
  std::string out, why;
  EXPECT_FALSE(read_named_file("/dev/zero", out, 1000, why));
  EXPECT_EQ(why, "more than the 1000 bytes a file of its kind can hold");
  EXPECT_EQ(out, "");
  std::string fifo = path("replay.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::thread writer([&] { std::ofstream(fifo) << "12 down 37\n"; });
  EXPECT_TRUE(read_named_file(fifo, out, 1000, why)) << why;
  writer.join();
  EXPECT_EQ(out, "12 down 37\n");
}

TEST_F(IoText, FaultsOfOneFileAreCapped) {
  {
    FileFaults fault("table.txt", 10);
    for (int i = 0; i < 25; ++i) fault("line " + std::to_string(i) + " is bad");
    EXPECT_EQ(fault.count(), 25);
  }
  ASSERT_EQ(debug_.size(), 11u);
  EXPECT_EQ(debug_[0], "table.txt: line 0 is bad");
  EXPECT_EQ(debug_[9], "table.txt: line 9 is bad");
  EXPECT_EQ(debug_[10], "table.txt: 15 more faults like these not shown");
}
