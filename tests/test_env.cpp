// Every test process works in a scratch folder of its own: saves and config go
// to its data folder, the programs it starts default to a user data folder in
// it, and the program folder that reads fall back to holds only the shipped data files. What a game run left beside the test binary
// (config.ini, Data/) is never seen. Tests that need their own folders set them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/files.h"

namespace fs = std::filesystem;

namespace {
class ScratchFolders : public ::testing::Environment {
 public:
  void SetUp() override {
    char tmpl[] = "/tmp/qlmr2-test-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    std::error_code ec;
    fs::create_directories(root_ + "/data", ec);
    fs::copy(fs::path(QLMR_SOURCE_DIR) / "assets" / "data", root_ + "/program", fs::copy_options::recursive, ec);
    ASSERT_FALSE(ec) << "could not set up the scratch program folder: " << ec.message();
    engine::set_data_dir(root_ + "/data");
    engine::set_program_dir(root_ + "/program");
    // The games the tests start find their default save folder here, never the user's.
    fs::create_directories(root_ + "/user-data", ec);
    setenv("XDG_DATA_HOME", (root_ + "/user-data").c_str(), 1);
  }
  void TearDown() override {
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
  }

 private:
  std::string root_;
};
[[maybe_unused]] ::testing::Environment* const env = ::testing::AddGlobalTestEnvironment(new ScratchFolders);
}  // namespace
