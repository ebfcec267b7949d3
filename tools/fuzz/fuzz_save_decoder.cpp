// libFuzzer target: any text as a slot's save file must be refused or loaded, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "frame/globals.h"
#include "frame/save.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    global.md5StrAdd = "fuzz check text of 28 chars.";
    return true;
  }();
  (void)once;
  std::string text(reinterpret_cast<const char*>(data), size);
  // Both the raw bytes and their base64 form, so the JSON decoder is reached too.
  frameLoadSaveText(text);
  frameLoadSaveText(engine::base64_encode(text));
  engine::ds_reset_all();
  return 0;
}
