// The save file's chain as the game uses it: map -> canonical JSON -> MD5 check
// -> base64 line -> file, and back, with tampering caught.
#include "engine/core/ds.h"
#include "io_fixture.h"

using namespace engine;

namespace {
class IoSave : public TempDataDir {
 protected:
  // The tests leave their maps and lists alive, so they are all dropped here. The base TearDown
  // must be called by hand, since this one replaces it.
  void TearDown() override {
    ds_reset_all();
    TempDataDir::TearDown();
  }
  static double record() {
    double m = ds_map_create();
    for (int i = 0; i < 43; ++i) {
      ds_map_add(m, "stageDeath[" + string(i) + "]", i * 3);
      ds_map_add(m, "stageTime[" + string(i) + "]", i * 0.5);
    }
    ds_map_add(m, "saveRoom", "rLobbyFloor2");
    ds_map_add(m, "savePlayerX", 416);
    return m;
  }
  // Hashes the encoded map plus a fixed text. This works after a reload because json_encode sorts
  // the keys, so the order of adding does not matter.
  static std::string check(double m) { return md5_string_unicode(json_encode(m) + "0123456789012345678901234567"); }
};
}  // namespace

TEST_F(IoSave, WrittenRecordLoadsBackWithAMatchingCheck) {
  double m = record();
  // The check is computed before the key is added, so it does not cover itself.
  ds_map_add(m, "mapMd5", check(m));
  double f = file_text_open_write("Data\\save1");
  file_text_write_string(f, base64_encode(json_encode(m)));
  file_text_close(f);

  f = file_text_open_read("Data\\save1");
  double back = json_decode(base64_decode(file_text_read_string(f)));
  file_text_close(f);
  ASSERT_GE(back, 0);
  std::string stored = ds_map_find_value(back, "mapMd5").str();
  // For the same reason the key has to go before the check is computed again.
  ds_map_delete(back, "mapMd5");
  EXPECT_EQ(stored, check(back));
  // Entry 41 was stored as 41 * 0.5.
  EXPECT_EQ(ds_map_find_value(back, "stageTime[41]").real(), 20.5);
  EXPECT_EQ(ds_map_find_value(back, "saveRoom").str(), "rLobbyFloor2");

  // One changed value no longer matches.
  ds_map_replace(back, "savePlayerX", 417);
  EXPECT_NE(stored, check(back));
}

TEST_F(IoSave, SecureMapsRefuseTamperedFiles) {
  double m = record();
  ASSERT_TRUE(ds_map_secure_save(m, "Data\\secure1"));
  double back = ds_map_secure_load("Data\\secure1");
  ASSERT_GE(back, 0);
  EXPECT_EQ(json_encode(back), json_encode(m));
  std::string raw = slurp("Data/secure1");
  // Picks a letter that differs from the one there, so the file is sure to change while its length
  // stays the same.
  raw[5] = raw[5] == 'A' ? 'B' : 'A';
  put("Data/secure1", raw);
  EXPECT_EQ(ds_map_secure_load("Data\\secure1"), -1);
  EXPECT_EQ(ds_map_secure_load("Data\\missing"), -1);
}
