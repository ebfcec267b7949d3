#pragma once
// Reading the judges' review files: one block of paragraphs per judge, blocks
// ended by lines of at most two characters (line end included).
#include <string>
#include <string_view>
#include <vector>

namespace review {

constexpr int kJudges = 6;
// More than this much of a file is not read: a review longer than that is not a review.
constexpr size_t kMaxFileBytes = 32768;

struct Reviews {
  std::vector<std::vector<std::string>> paragraphs = std::vector<std::vector<std::string>>(kJudges);
  int separators = 0;      // a well-formed file has kJudges - 1
  bool cleaned = false;    // bytes that are not text were replaced
  bool truncated = false;  // the file was longer than kMaxFileBytes
};

// Reads the text as the game's line reader would; lines after the last judge's block are dropped.
Reviews parse(std::string_view text);

// "reviews/stage<N>.txt"; a missing file reads as empty. Problems go to the debug output, named by file.
Reviews read(double stage_id);

}  // namespace review
