// Slot summaries for the save-file menu. Only six keys are read and the check is not
// tested here (continuing a slot does that), so a file from another version of the
// game, with keys added or gone, still shows what it has.
#include "hub/menus/save_summary.h"

#include <cmath>

#include "frame/globals.h"
#include "frame/save.h"

using namespace engine;

namespace {
// A number the record holds under `key`; none when it is missing or not a finite number.
bool number(double map, const char* key, double& out) {
  double v = frameMapNumber(map, key, std::nan(""));
  if (std::isnan(v)) return false;
  out = v;
  return true;
}

void summarise(double map, SaveSummary& s) {
  double d = 0;
  if (number(map, "death", d)) s.deaths = string(d);
  if (number(map, "time", s.time_raw)) s.time = menuFormatSaveTime(s.time_raw);
  number(map, "saveTotalStagesCleared", s.stages_cleared);
  number(map, "saveTotalSecretsFound", s.secrets_found);
  number(map, "saveTotalCrystalStarsFound", s.stars_found);
  number(map, "saveGameClear", s.clear);
}

void complete(SaveSummary& s) {
  double total = global.totalNumberOfStages + global.secretItemTotal + global.totalNumberOfCrystalStars + 1;
  double found = s.stages_cleared + s.secrets_found + s.stars_found + s.clear;
  double pct = std::floor(100 / total * found);
  s.completion_target = std::isfinite(pct) ? std::min(pct, 100.0) : 0;
}
}  // namespace

std::string menuFormatSaveTime(double t) {
  double hours = std::floor(t / 3600);
  t = std::fmod(t, 3600);
  double min_tens = std::floor(t / 600);
  t = std::fmod(t, 600);
  double min_units = std::floor(t / 60);
  t = std::fmod(t, 60);
  double sec_tens = std::floor(t / 10);
  t = std::fmod(t, 10);
  return string(hours) + ":" + string(min_tens) + string(min_units) + ":" + string(sec_tens) +
         string(std::floor(t));
}

namespace {
// The summary of a decoded record (-1 when the file held none), the record then freed.
SaveSummary from_record(double map, const std::string& name) {
  SaveSummary s;
  s.exists = true;
  if (map >= 0 && ds_map_exists(map)) {
    summarise(map, s);
    ds_map_destroy(map);
  } else if (!name.empty()) {
    show_debug_message("save menu: " + data_path(name) + " does not hold a save record; shown without a summary");
  }
  complete(s);
  return s;
}
}  // namespace

SaveSummary menuSummaryFromText(const std::string& text) { return from_record(frameDecodeSaveMap(text), ""); }

SaveSummary menuReadSlotSummary(const std::string& name) {
  SlotState state = frameSlotState(name);
  if (state != SlotState::File) {
    SaveSummary s;
    s.unreadable = state == SlotState::Unreadable;
    if (s.unreadable) show_debug_message("save menu: " + data_path(name) + " is not a file; shown as unreadable");
    return s;
  }
  if (truth(global.extraSaveProtection)) return from_record(ds_map_secure_load(name), name);
  double f = file_text_open_read(name);
  std::string line;
  if (f >= 0) {
    line = file_text_read_string(f);
    file_text_close(f);
  }
  return from_record(frameDecodeSaveMap(line), name);
}
