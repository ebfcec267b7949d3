// libFuzzer target: any text as a slot's file gives a summary, never a crash or a hang,
// whether it is read as the raw line or as the base64 of the bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "hub/menus/save_summary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  menuSummaryFromText(text);
  SaveSummary s = menuSummaryFromText(engine::base64_encode(text));
  menuFormatSaveTime(s.time_raw);
  engine::ds_reset_all();
  return 0;
}
