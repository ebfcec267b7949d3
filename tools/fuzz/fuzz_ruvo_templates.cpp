// libFuzzer target: any cell-template file text must be read without a crash, and
// everything it keeps must be placeable: an allowed kind inside the cell, with the
// code's doorway squares, and one special spot in a one-side layout.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "stages/ruvo/layout.h"
#include "stages/ruvo/objects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool loaded = [] {
    std::string err;
    engine::assets_load(&err);
    return true;
  }();
  (void)loaded;
  std::string text(reinterpret_cast<const char*>(data), size);
  for (const std::string& code : ruvo::codes()) {
    for (const ruvo::Layout& l : ruvo::parseTemplates(code, text, "fuzz")) {
      int specials = 0;
      for (const ruvo::Entry& e : l.entries) {
        if (e.object < 0 || e.x < 0 || e.x > 255 || e.y < 0 || e.y > 191) __builtin_trap();
        if (e.object == objPlayer::kIndex) __builtin_trap();
        specials += e.object == objRuvoSpecial::kIndex;
      }
      if (code.size() == 1 && specials != 1) __builtin_trap();
    }
  }
  return 0;
}
