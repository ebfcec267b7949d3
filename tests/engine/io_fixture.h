/*
 * SetUp points the engine's global data folder and debug sink at this object, and TearDown puts
 * the folder back. Names given to path, put and slurp are relative to that folder.
 */
#pragma once
// A fresh data folder per test, removed afterwards; debug lines are captured.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/files.h"

class TempDataDir : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/qlmr_io_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    old_ = engine::data_dir();
    engine::set_data_dir(dir_);
    engine::set_debug_sink(&debug_);
  }
  void TearDown() override {
    // The sink is a pointer to a member, so it must be detached before the fixture dies. The
    // failure count is global too and would otherwise spoil a later test's write.
    engine::set_debug_sink(nullptr);
    engine::io_fail_next_writes(0);
    engine::set_data_dir(old_);
    std::filesystem::remove_all(dir_);
  }
  std::string path(const std::string& rel) const { return dir_ + "/" + rel; }
  std::string slurp(const std::string& rel) const {
    std::string s;
    engine::read_file(path(rel), s);
    return s;
  }
  void put(const std::string& rel, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(path(rel)).parent_path());
    // A failed ASSERT only leaves put; the calling test runs on.
    ASSERT_TRUE(engine::write_file_atomic(path(rel), text));
  }
  bool logged(const std::string& part) const {
    for (const auto& l : debug_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::string dir_, old_;
  std::vector<std::string> debug_;
};
