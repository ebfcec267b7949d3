// libFuzzer target: any review file must be read into at most six judges' paragraphs
// of drawable text, within the size limit, never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "hub/lobby/review_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  review::Reviews r = review::parse(text);
  if (r.paragraphs.size() != static_cast<size_t>(review::kJudges)) __builtin_trap();
  size_t total = 0;
  for (const auto& judge : r.paragraphs)
    for (const auto& p : judge) {
      total += p.size();
      for (unsigned char c : p)
        if ((c < 0x20 && c != '\t') || c == 0x7F) __builtin_trap();
    }
  if (total > review::kMaxFileBytes) __builtin_trap();
  if (r.separators < 0) __builtin_trap();
  return 0;
}
