// Every test process writes its saves and config into a fresh temporary folder,
// never beside the test binary (tests that need their own folder set one).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/io/files.h"

namespace {
class TempDataDir : public ::testing::Environment {
 public:
  void SetUp() override {
    char tmpl[] = "/tmp/qlmr2-test-XXXXXX";
    if (char* d = mkdtemp(tmpl)) engine::set_data_dir(d);
  }
};
[[maybe_unused]] ::testing::Environment* const env = ::testing::AddGlobalTestEnvironment(new TempDataDir);
}  // namespace
