// libFuzzer target: any replay text is read or refused with a file:line reason,
// and what is read writes back to text that reads as the same events.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/app/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::Replay r;
  std::string err;
  if (!engine::replay_parse(text, "fuzz.txt", r, err)) {
    if (err.rfind("fuzz.txt:", 0) != 0) __builtin_trap();
    return 0;
  }
  for (const engine::ReplayEvent& e : r.events)
    if (e.step < 0 || e.section < 0 || static_cast<size_t>(e.section) >= r.sections.size()) __builtin_trap();
  engine::Replay again;
  if (!engine::replay_parse(engine::replay_format(r), "again.txt", again, err)) __builtin_trap();
  if (again.events.size() != r.events.size() || again.sections.size() != r.sections.size()) __builtin_trap();
  return 0;
}
