#pragma once
// What a slot box shows of a save file, read without the save check.
#include <string>

// One slot's summary. Counters that a file lacks read as 0, the deaths and the
// time as their placeholders.
struct SaveSummary {
  bool exists = false;
  bool unreadable = false;  // something that is no file stands in the slot's place
  std::string deaths = "///";
  std::string time = "//://://";
  double time_raw = 0, stages_cleared = 0, secrets_found = 0, stars_found = 0, clear = 0, completion_target = 0;
};

// Hours without leading zeros, then minutes and seconds in two digits: 3725 gives "1:02:05".
std::string menuFormatSaveTime(double seconds);
// The summary of a file's text (its first line, base64 of the record's JSON). A text
// that does not decode to a record gives the summary of a record without keys.
SaveSummary menuSummaryFromText(const std::string& text);
// The summary of slot file `name` ("Data\save1" ...), in the form that
// global.extraSaveProtection chooses; a missing file gives the empty summary, and
// anything there that is not a file the empty one marked unreadable.
SaveSummary menuReadSlotSummary(const std::string& name);
