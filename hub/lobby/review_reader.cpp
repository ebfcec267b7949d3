/*
 * Turns a stage's review file into one list of drawable paragraphs per judge. read gathers the
 * text and reports problems, parse splits it into lines and assigns them to judges, and
 * paragraphText cleans each line that is kept.
 */
#include "hub/lobby/review_reader.h"

#include "engine/engine.h"

namespace review {

namespace {

// A paragraph as drawable text: its line end off, control bytes and broken sequences as '?'.
std::string paragraphText(std::string_view line, bool& cleaned) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  std::string out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size();) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    size_t n = engine::utf8_sequence_length(line, i);
    // A tab is let through. One byte is replaced at a time, so the byte after it is judged afresh.
    if (n == 0 || (c < 0x20 && c != '\t') || c == 0x7F) {
      out += '?';
      cleaned = true;
      ++i;
    } else {
      out.append(line.substr(i, n));
      i += n;
    }
  }
  return out;
}

}  // namespace

Reviews parse(std::string_view text) {
  Reviews r;
  if (text.size() > kMaxFileBytes) {
    text = text.substr(0, kMaxFileBytes);
    r.truncated = true;
  }
  size_t pos = 0;
  while (pos < text.size()) {
    // One line as the engine's reader returns it: up to and including its line end.
    size_t start = pos;
    while (pos < text.size() && text[pos] != '\r' && text[pos] != '\n') ++pos;
    if (pos < text.size()) {
      // Without this, the second half of a two-character line end would be read as a line of its
      // own and count as a separator.
      if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
      ++pos;
    }
    std::string_view line = text.substr(start, pos - start);
    if (line.size() <= 2) {
      // The count is also the index of the current judge. Two blank lines in a row move on by two
      // and leave one judge without paragraphs.
      ++r.separators;
    } else if (r.separators < kJudges) {
      r.paragraphs[static_cast<size_t>(r.separators)].push_back(paragraphText(line, r.cleaned));
    }
  }
  return r;
}

Reviews read(double stage_id) {
  const std::string name = "reviews/stage" + engine::string(stage_id) + ".txt";
  std::string text;
  double f = engine::file_text_open_read(name);
  // The loop goes on until the text is over the limit, not just at it, so that parse sees the
  // excess and sets truncated.
  if (f >= 0) {
    while (!engine::file_text_eof(f) && text.size() <= kMaxFileBytes) text += engine::file_text_readln(f);
    engine::file_text_close(f);
  } else {
    engine::show_debug_message(name + ": missing; every review is empty");
  }
  Reviews r = parse(text);
  if (r.truncated)
    engine::show_debug_message(name + ": longer than " + std::to_string(kMaxFileBytes) + " bytes; the rest is not read");
  if (r.cleaned) engine::show_debug_message(name + ": holds bytes that are not text; shown as '?'");
  return r;
}

}  // namespace review
