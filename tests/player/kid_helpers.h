#pragma once
// Small rooms and scripted input for the Kid's tests.
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/fixture.h"
#include "frame/globals.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/slopes.h"
#include "player/objPlayer.h"
#include "player/player.h"

namespace kidtest {

constexpr double kAny = std::numeric_limits<double>::quiet_NaN();
constexpr int kLeft = 37, kRight = 39, kJump = 16, kShoot = 90, kRestart = 82;

// Lays one 32-pixel cell per character: '#' block, '_' platform, '/' and '\' slopes
// rising to the right and to the left; other characters by `extra`.
inline void lay(engine::RoomDef& r, const std::vector<std::string>& rows,
                const std::vector<std::pair<char, int>>& extra = {}) {
  std::vector<std::pair<char, int>> legend = {{'#', objBlock::kIndex},
                                              {'_', objPlatform::kIndex},
                                              {'/', objSlopeDownRight::kIndex},
                                              {'\\', objSlopeDownLeft::kIndex}};
  legend.insert(legend.end(), extra.begin(), extra.end());
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t col = 0; col < rows[row].size(); ++col)
      for (const auto& [c, obj] : legend)
        if (rows[row][col] == c) r.place_index(obj, 32.0 * col, 32.0 * row);
}

// An 800x608 room of `rows` with the Kid placed at (x, y); `code` runs as his creation code.
inline int kidRoom(const std::string& name, const std::vector<std::string>& rows, double x, double y,
                   std::function<void(objPlayer&)> code = {},
                   const std::vector<std::pair<char, int>>& extra = {}) {
  return fx::room(name, [=](engine::RoomDef& r) {
    r.width = 800;
    r.height = 608;
    lay(r, rows, extra);
    r.place<objPlayer>(x, y, code);
  });
}

inline std::vector<std::string> floorRoom() {
  std::vector<std::string> rows(18, ".........................");
  rows.push_back("#########################");
  return rows;
}

// Holds the keys named in `held` for the next step: L left, R right, J jump, S shoot.
class Keys {
 public:
  // Starts from no key held, whatever an earlier test left down.
  Keys() { engine::input_reset(); }
  void set(const std::string& held) {
    apply(held, 'L', kLeft);
    apply(held, 'R', kRight);
    apply(held, 'J', kJump);
    apply(held, 'S', kShoot);
  }
  void releaseAll() { set(""); }

 private:
  void apply(const std::string& held, char c, int key) {
    bool want = held.find(c) != std::string::npos;
    bool& is = down_[key];
    if (want && !is) engine::keyboard_key_press(key);
    if (!want && is) engine::keyboard_key_release(key);
    is = want;
  }
  bool down_[256] = {};
};

// Each test starts from the globals' start values and no key held.
// Saves go to a folder of the test's own.
class KidTest : public fx::EngineTest {
 protected:
  void SetUp() override {
    fx::EngineTest::SetUp();
    global = Globals{};
    engine::input_reset();
    char tmpl[] = "/tmp/qlmr_kid_XXXXXX";
    dir_ = mkdtemp(tmpl) ? tmpl : "";
    ASSERT_FALSE(dir_.empty());
    old_dir_ = engine::data_dir();
    engine::set_data_dir(dir_);
  }
  void TearDown() override {
    fx::EngineTest::TearDown();
    engine::set_data_dir(old_dir_);
    std::filesystem::remove_all(dir_);
  }
  std::string dir_, old_dir_;
};

inline objPlayer* kid() { return engine::first<objPlayer>(); }

}  // namespace kidtest
