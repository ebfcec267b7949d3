// libFuzzer target: any text as a slot's save file must be refused or loaded, never crash.
// The first byte picks what the rest is:
//   0: the file as it stands, raw and base64-encoded (so the JSON decoder is reached too);
//      nearly all of these fail the check value, so this fuzzes the refusal;
//   1: JSON laid over a full record the game wrote (its keys replace the record's), and
//   2: JSON for the whole record; in both the check value is computed afresh, so the
//      fields are parsed and the tower-defence load runs on them.
// A record that loads must leave every number of the record within its key's range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "frame/globals.h"
#include "frame/save.h"

namespace {

const char* kCheckText = "fuzz check text of 28 chars.";

// The file text for a record map, with its check value made as the game makes it.
std::string signed_file(double map) {
  engine::ds_map_delete(map, "mapMd5");
  engine::ds_map_add(map, "mapMd5", engine::md5_string_unicode(engine::json_encode(map) + kCheckText));
  return engine::base64_encode(engine::json_encode(map));
}

void load_and_check(const std::string& file) {
  if (!frameLoadSaveText(file)) return;
  if (global.saveGrav != 1 && global.saveGrav != -1) __builtin_trap();
  // Every number the game holds after a load is within its key's range, as the game
  // would write it again.
  double again = frameDecodeSaveMap(frameSaveText());
  for (const SaveKeyRange& r : frameSaveKeyRanges()) {
    double v = frameMapNumber(again, r.key, std::nan(""));
    if (!(v >= r.lo && v <= r.hi) || (r.whole && v != std::floor(v))) __builtin_trap();
  }
  engine::ds_map_destroy(again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A full record of a fresh game, as its JSON text.
  static const std::string full = [] {
    global.md5StrAdd = kCheckText;
    double m = frameDecodeSaveMap(frameSaveText());
    std::string json = engine::json_encode(m);
    engine::ds_reset_all();
    return json;
  }();
  global = Globals{};
  global.md5StrAdd = kCheckText;
  const int mode = size > 0 ? data[0] % 3 : 0;
  std::string text = size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();
  if (mode == 0) {
    load_and_check(text);
    load_and_check(engine::base64_encode(text));
  } else {
    double patch = engine::json_decode(text);
    if (patch >= 0 && engine::ds_map_exists(patch)) {
      double record = patch;
      if (mode == 1) {
        record = engine::json_decode(full);
        for (engine::Value k = engine::ds_map_find_first(patch); !k.is_undefined();
             k = engine::ds_map_find_next(patch, k))
          engine::ds_map_replace(record, k, engine::ds_map_find_value(patch, k));
      }
      load_and_check(signed_file(record));
    }
  }
  engine::ds_reset_all();
  return 0;
}
