// config.ini: options and bindings, and the display settings they drive.
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "assets/ids/frame.h"
#include "frame/globals.h"
#include "frame/objWorld.h"
#include "frame/save.h"
#include "frame/scripts.h"

using namespace engine;

namespace {
// What a key may hold. A key that is missing gives its default silently; one that holds
// no number, or a number outside its kind, gives its default with one debug line.
enum class Kind { Flag, Volume, Key, PadButton, PadIndex };

bool fits(Kind k, double v) {
  bool whole = v == std::floor(v);
  switch (k) {
    case Kind::Flag: return v == 0 || v == 1;
    case Kind::Volume: return v >= 0 && v <= 100;  // floored by the caller
    case Kind::Key: return whole && v >= 0 && v <= 255;
    case Kind::PadButton: return whole && v >= 32769 && v <= 32788;
    case Kind::PadIndex: return whole && v >= -1 && v < gamepad_get_device_count();
  }
  return false;
}

// One line per fault, naming the file as it lies on disk.
std::string config_file() { return data_path("config.ini"); }

double read(const char* section, const char* key, double def, Kind kind = Kind::Flag) {
  if (!ini_key_exists(section, key)) return def;
  std::string s = ini_read_string(section, key, "");
  const char* b = s.c_str();
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(b, &end);
  while (end && (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n')) ++end;
  bool number = end != b && end && !*end && std::isfinite(v);
  if (number && fits(kind, v)) return v;
  // The volume is a level: past either end it is that end, not the default.
  double taken = number && kind == Kind::Volume ? clamp(v, 0, 100) : def;
  show_debug_message(config_file() + ": " + section + "/" + key + " = \"" + s.substr(0, 40) + "\" is " +
                     (number ? "out of range" : "not a number") + "; " +
                     (number && kind == Kind::Volume ? "" : "the default ") + string(taken) + " is used");
  return taken;
}

struct Row {
  const char* key;
  Binding* b;
};
const Row* rows() {
  static const Row r[12] = {{"Left", &global.leftButton},       {"Right", &global.rightButton},
                            {"Up", &global.upButton},           {"Down", &global.downButton},
                            {"Jump", &global.jumpButton},       {"Shoot", &global.shootButton},
                            {"Restart", &global.restartButton}, {"Skip", &global.skipButton},
                            {"Suicide", &global.suicideButton}, {"Pause", &global.pauseButton},
                            {"Align_left", &global.alignLeftButton}, {"Align_right", &global.alignRightButton}};
  return r;
}
constexpr double kKeyDefaults[12] = {37, 39, 38, 40, 16, 90, 82, 83, 81, 27, 65, 68};
constexpr double kPadDefaults[12] = {32783, 32784, 32781, 32782, 32769, 32771,
                                     32772, 32770, 32777, 32778, 32773, 32774};
const char* kConfig = "config.ini";
}  // namespace

namespace {
// Every key the game keeps in config.ini, section by section, in the order it is written.
struct Setting {
  const char* section;
  const char* key;
  double* value;
};
std::vector<Setting> settings() {
  std::vector<Setting> s = {{"Settings", "Mute_music", &global.muteMusic},
                            {"Settings", "Volume_level", &global.volumeLevel},
                            {"Settings", "Fullscreen_mode", &global.fullscreenMode},
                            {"Settings", "Smoothing_mode", &global.smoothingMode},
                            {"Settings", "Vsync_mode", &global.vsyncMode},
                            {"Settings", "Original_death_sound", &global.originalDeathSound},
                            {"Settings", "Reduce_effects", &global.reduceEffects}};
  for (int i = 0; i < 12; ++i) s.push_back({"Controls", rows()[i].key, &(*rows()[i].b)[0]});
  if (truth(global.controllerEnabled)) {
    s.push_back({"Controller", "Index", &global.controllerIndex});
    for (int i = 0; i < 12; ++i) s.push_back({"Controller", rows()[i].key, &(*rows()[i].b)[1]});
  }
  s.push_back({"Misc", "skipGameIntro", &global.skipGameIntro});
  return s;
}

std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// Lines of the file that hold no setting of the game (damage, or keys of something else)
// are told in one line; the file is written back without them.
void tell_foreign_lines() {
  std::string text;
  if (!read_file(config_file(), text, read_limit_for(kConfig))) return;
  const std::vector<Setting> known = settings();
  std::string section;
  long foreign = 0, first = 0, line_no = 0;
  for (size_t i = 0; i <= text.size();) {
    size_t j = text.find_first_of("\r\n", i);
    if (j == std::string::npos) j = text.size();
    std::string line = trimmed(text.substr(i, j - i));
    // CR LF is one line end.
    i = j + (j + 1 < text.size() && text[j] == '\r' && text[j + 1] == '\n' ? 2 : 1);
    ++line_no;
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    bool ours = false;
    if (line[0] == '[') {
      size_t close = line.find(']');
      section = close == std::string::npos ? std::string() : trimmed(line.substr(1, close - 1));
      for (const Setting& k : known) ours = ours || section == k.section;
    } else if (size_t eq = line.find('='); eq != std::string::npos) {
      std::string key = trimmed(line.substr(0, eq));
      for (const Setting& k : known) ours = ours || (section == k.section && key == k.key);
    }
    if (!ours && foreign++ == 0) first = line_no;
  }
  if (foreign > 0)
    show_debug_message(config_file() + ": " + std::to_string(foreign) + " line" + (foreign == 1 ? "" : "s") +
                       " that hold no setting of the game (the first is line " + std::to_string(first) +
                       "); the file is written again without them");
}
}  // namespace

void scrLoadConfig() {
  // Each game start: a second copy on this save folder is told at once that it will not save.
  frameResetSaveNotice();
  frameTakeSaveLock();
  ini_open(kConfig);
  global.muteMusic = read("Settings", "Mute_music", 0);
  global.volumeLevel = std::floor(read("Settings", "Volume_level", 100, Kind::Volume));
  audio_master_gain(global.volumeLevel / 100);
  global.fullscreenMode = read("Settings", "Fullscreen_mode", 0);
  window_set_fullscreen(truth(global.fullscreenMode));
  global.smoothingMode = read("Settings", "Smoothing_mode", 0);
  global.vsyncMode = read("Settings", "Vsync_mode", 0);
  if (truth(global.vsyncMode)) scrSetVsync();
  for (int i = 0; i < 12; ++i) (*rows()[i].b)[0] = read("Controls", rows()[i].key, kKeyDefaults[i], Kind::Key);
  global.menuLeftButton[0] = 37;
  global.menuRightButton[0] = 39;
  global.menuUpButton[0] = 38;
  global.menuDownButton[0] = 40;
  global.menuAcceptButton[0] = 16;
  global.menuBackButton[0] = 90;
  global.menuOptionsButton[0] = 13;
  if (truth(global.controllerEnabled)) {
    global.controllerIndex = read("Controller", "Index", -1, Kind::PadIndex);
    for (int i = 0; i < 12; ++i) (*rows()[i].b)[1] = read("Controller", rows()[i].key, kPadDefaults[i], Kind::PadButton);
  }
  global.menuLeftButton[1] = 32783;
  global.menuRightButton[1] = 32784;
  global.menuUpButton[1] = 32781;
  global.menuDownButton[1] = 32782;
  global.menuAcceptButton[1] = 32769;
  global.menuBackButton[1] = 32770;
  global.menuOptionsButton[1] = 32777;
  global.originalDeathSound = read("Settings", "Original_death_sound", 0);
  global.reduceEffects = read("Settings", "Reduce_effects", 0);
  global.skipGameIntro = read("Misc", "skipGameIntro", 0);
  ini_close();
  if (!frameSavingOff().empty()) return;
  tell_foreign_lines();
  scrSaveConfig();
}

void scrSaveConfig() {
  // A copy that does not hold the save folder leaves the other copy's settings alone.
  if (!frameSavingOff().empty()) return;
  // Written whole from the settings, in the INI form the engine reads, so nothing else
  // the file held survives.
  std::string text, section;
  for (const Setting& k : settings()) {
    if (section != k.section) {
      section = k.section;
      text += "[" + section + "]\r\n";
    }
    char value[400];
    std::snprintf(value, sizeof value, "%f", *k.value);
    text += std::string(k.key) + "=\"" + value + "\"\r\n";
  }
  if (!write_file_atomic(config_file(), text)) show_debug_message("config.ini was not saved");
}

void scrSetVsync() {
  global.windowXPrev = window_get_x();
  global.windowYPrev = window_get_y();
  global.windowWidthPrev = window_get_width();
  global.windowHeightPrev = window_get_height();
  display_reset(0, truth(global.vsyncMode));
  with<objWorld>([](objWorld& w) { w.alarm[1] = 1; });
}

void scrResetWindowSize() { window_set_size(global.windowWidth, global.windowHeight); }

// ---- Caption and button hints ----------------------------------------------------------------

void scrSetRoomCaption() {
  // Asked for every step, but its text changes about once a second: it is built again
  // only when something it shows has changed (numbers by their bits, so -0 is not 0).
  static std::string text, def;
  static bool built = false, started = false;
  static uint64_t death = 0, seconds = 0;
  bool now_started = truth(global.gameStarted);
  uint64_t now_death = std::bit_cast<uint64_t>(global.death),
           now_seconds = std::bit_cast<uint64_t>(std::floor(global.time));
  if (!built || def != global.roomCaptionDef || started != now_started ||
      (now_started && (death != now_death || seconds != now_seconds))) {
    built = true;
    def = global.roomCaptionDef;
    started = now_started;
    death = now_death;
    seconds = now_seconds;
    text = global.roomCaptionDef;
    if (now_started) {
      text += " -";
      text += " Deaths: " + string(global.death);
      text += " Time: ";
      text += formatTime(std::floor(global.time));
    }
  }
  if (text != global.roomCaptionLast) window_set_caption(text);
  global.roomCaptionLast = text;
}

void scrDrawButtonInfo(bool options) {
  bool pad = truth(global.controllerMode);
  // "[" + name + "] Back", built by appending: GCC 12 at -O3 warns wrongly
  // (-Wrestrict) about the insert that "text" + std::string inlines to.
  auto label = [pad](const Binding& b, const char* what) {
    std::string s = "[";
    s += pad ? scrGetControllerBind(b[1]) : scrGetKeybind(b[0]);
    s += what;
    return s;
  };
  draw_set_font(fDefault12);
  draw_set_halign(fa_left);
  draw_text(34, 556, label(global.menuBackButton, "] Back"));
  draw_set_halign(fa_right);
  draw_text(766, 556, label(global.menuAcceptButton, "] Accept"));
  if (options) {
    draw_set_halign(fa_center);
    draw_text(400, 556, label(global.menuOptionsButton, "] Options"));
  }
}
