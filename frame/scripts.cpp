// Input bindings, button checks and the music scripts.
#include "frame/scripts.h"

#include <cmath>

#include "frame/globals.h"
#include "frame/links.h"
#include "frame/objPlayMusic.h"
#include "player/objPlayer.h"

using namespace engine;

// ---- Button checks --------------------------------------------------------

bool scrButtonCheck(const Binding& b) {
  if (truth(global.controllerMode)) return gamepad_button_check(global.controllerIndex, b[1]);
  return keyboard_check(b[0]);
}

bool scrButtonCheckPressed(const Binding& b) {
  if (truth(global.controllerMode)) return gamepad_button_check_pressed(global.controllerIndex, b[1]);
  return keyboard_check_pressed(b[0]);
}

bool scrButtonCheckReleased(const Binding& b) {
  if (truth(global.controllerMode)) return gamepad_button_check_released(global.controllerIndex, b[1]);
  return keyboard_check_released(b[0]);
}

namespace {
struct PadName {
  int button;
  const char* name;
};
// Scan order of scrAnyControllerButton.
constexpr PadName kPadNames[] = {
    {gp_face1, "A/Cross"},       {gp_face2, "B/Circle"},
    {gp_face3, "X/Square"},      {gp_face4, "Y/Triangle"},
    {gp_padu, "D-Pad Up"},       {gp_padd, "D-Pad Down"},
    {gp_padl, "D-Pad Left"},     {gp_padr, "D-Pad Right"},
    {gp_stickr, "Right Stick (pressed)"}, {gp_stickl, "Left Stick (pressed)"},
    {gp_select, "Select/Touch-Pad"}, {gp_start, "Start/Options"},
    {gp_shoulderr, "Right Bumper"}, {gp_shoulderrb, "Right Trigger"},
    {gp_shoulderl, "Left Bumper"},  {gp_shoulderlb, "Left Trigger"},
};
}  // namespace

// Checks the buttons in table order, so when two go down in the same step the earlier row wins:
// Start and A/Cross together give gp_face1. With no press the result is -1, which
// scrGetControllerBind turns into "Unknown".
double scrAnyControllerButton() {
  for (const auto& p : kPadNames)
    if (gamepad_button_check_pressed(global.controllerIndex, p.button)) return p.button;
  return -1;
}

// Takes the same numbers scrAnyControllerButton hands out. The comparison is exact, so a value
// between two codes matches no row.
std::string scrGetControllerBind(double button) {
  for (const auto& p : kPadNames)
    if (button == p.button) return p.name;
  return "Unknown";
}

// The range test is written negated so that NaN, which fails every comparison, also takes the
// early return and never reaches the integer cast.
std::string scrGetKeybind(double key) {
  // config.ini can hold any number: one far outside the key codes names nothing.
  if (!(std::fabs(key) < 1e9)) return chr(key);
  // The cast drops a fraction, so 65.7 is named like 65. It is defined only because the test above
  // has already turned away huge values and NaN.
  int k = static_cast<int>(key);
  // Number pad digits: 96 gives "0" and 105 gives "9", the same text as the digits of the main
  // row.
  if (k >= 96 && k <= 105) return std::to_string(k - 96);
  // Function keys: 112 - 111 = 1 gives "F1", and 123 gives "F12".
  if (k >= 112 && k <= 123) {
    std::string f = "F";  // appended: "F" + a string trips a wrong -Wrestrict of GCC 12 at -O3
    return f += std::to_string(k - 111);
  }
  // The names are for reading, not for looking a key up again: 109 and 189 both give "-", and 110
  // and 190 both give ".".
  switch (k) {
    case 8: return "Backspace";
    case 9: return "Tab";
    case 13: return "Enter";
    case 16: return "Shift";
    case 17: return "Control";
    case 18: return "Alt";
    case 27: return "Escape";
    case 32: return "Space";
    case 33: return "Page Up";
    case 34: return "Page Down";
    case 35: return "End";
    case 36: return "Home";
    case 37: return "Left";
    case 38: return "Up";
    case 39: return "Right";
    case 40: return "Down";
    case 44: return "Print Screen";
    case 45: return "Insert";
    case 46: return "Delete";
    case 106: return "*";
    case 107: return "+";
    case 109: return "-";
    case 110: return ".";
    case 111: return "/";
    case 160: return "Left Shift";
    case 161: return "Right Shift";
    case 162: return "Left Control";
    case 163: return "Right Control";
    case 164: return "Left Alt";
    case 165: return "Right Alt";
    case 186: return ";";
    case 187: return "=";
    case 188: return ",";
    case 189: return "-";
    case 190: return ".";
    case 191: return "/";
    case 192: return "`";
    case 219: return "[";
    case 220: return "\\";
    case 221: return "]";
    case 222: return "'";
    // Letters and main-row digits have their character as key code, so 65 becomes "A".
    default: return chr(k);
  }
}

// ---- Music ------------------------------------------------------------------

void scrPlayMusic(double snd, bool loop) {
  // While muted nothing is remembered, not even the song asked for. That is why scrToggleMusic has
  // to choose the song afresh when sound comes back.
  if (truth(global.muteMusic)) return;
  // Asking for the song already set leaves it running, so moving between rooms that share a song
  // does not restart it.
  if (req(snd, global.currentMusicID)) return;
  // The new id is stored before the old track stops, so a request for -1 ends here with silence
  // recorded as the current song.
  global.currentMusicID = snd;
  audio_stop_sound(global.currentMusic);
  if (req(snd, -1)) return;
  global.currentMusic = audio_play_sound(static_cast<int>(global.currentMusicID), 1, loop);
}

// Clearing the id matters as much as stopping the sound: with the old id left in place,
// scrPlayMusic would take the same song for one still playing and skip it.
void scrStopMusic() {
  global.currentMusicID = -1;
  audio_stop_sound(global.currentMusic);
}

namespace {
// Song of a room: a sound id, -1 to stop, -2 to keep what plays.
double room_song() {
  std::string name = room_get_name(room);
  auto in = [&](std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (name == n) return true;
    return false;
  };
  auto song = [](const char* n) { return static_cast<double>(frameAsset(n)); };
  // Both ends count and numbers carry no leading zero: ("rKuvo_", 1, 12) matches "rKuvo_1" and
  // "rKuvo_12" but not "rKuvo_01". Zero-padded rooms such as "rOsvik_00" are therefore listed by
  // full name.
  auto numbered = [&](const char* prefix, int lo, int hi) {
    for (int i = lo; i <= hi; ++i)
      if (name == prefix + std::to_string(i)) return true;
    return false;
  };
  if (in({"rDifficultySelect", "rOptions", "rMenu", "rTitle"})) return -1;
  if (in({"rOsvik_OP", "rOsvik_End1"})) return song("musOsvik_GetALost");
  if (in({"rOsvik_00", "rOsvik_01", "rOsvik_02"})) return song("musOsvik_Stage");
  if (numbered("rKuvo_", 1, 12) || in({"rKuvo_bossStairs"})) return song("musKuvo");
  if (numbered("rstage", 0, 7) || in({"rstageEnd", "rstageFin"})) return song("Venger");
  if (numbered("rJeskStage", 1, 8) || in({"rJeskIntro", "rJeskClear"})) return song("musJeskStage");
  if (in({"rJeskSecret"})) return song("musJeskSecret");
  if (in({"rGubbTransition1", "rGubbBoss1"})) return -2;
  if (numbered("rWimbola_", 0, 11) || in({"rWimbola_End"})) return song("musWimbola");
  if (in({"rWexa_Intro", "rWexa_Outside", "rWexa_MyBalls"})) return song("musWexa_Kiseki");
  if (in({"rWexa_FurryPorn", "rWexa_Tower", "rWexa_Champ"})) return song("musWexa_Tower");
  if (in({"rTobbStageTutorial", "rTobbStageCorridor", "rTobbStageFIT", "rTobbStageMaze", "rTobbStageClear",
          "rTobbStageBonus"}))
    return song("musTobbABC");
  if (in({"rStageClear"})) return -2;
  // A room in none of the lists gets silence, so a new room needs an entry here if scrGetMusic is
  // to find its song.
  return -1;
}
}  // namespace

void scrGetMusic() {
  double s = room_song();
  if (rne(s, -2)) scrPlayMusic(s, true);
}

void scrPlayRoomMusicObjects() {
  // The fire-and-ice stage's music object holds a table of songs, not one: it picks
  // and places its own.
  int tulmo = frameObject("objTulmoSetMusic");
  if (tulmo >= 0 && instance_exists(tulmo)) {
    with(tulmo, [](Instance& i) { i.event_user(1); });
  } else {
    // Instances run one after another, so if several name different songs, the last one is left
    // playing. A BGM of -2 leaves the current track alone.
    with<objPlayMusic>([](objPlayMusic& m) {
      if (rne(m.BGM, -2)) scrPlayMusic(m.BGM, true);
    });
  }
}

void scrToggleMusic() {
  // The flag flips first because scrPlayMusic returns at once while it is set; starting a song
  // before the flip would do nothing.
  global.muteMusic = truth(global.muteMusic) ? 0 : 1;
  if (!truth(global.muteMusic)) {
    // Unmuting during a game with no player in the room stays silent. Otherwise the room's music
    // objects take precedence over the room name table.
    if (!instance_exists<objPlayer>() && truth(global.gameStarted)) return;
    if (instance_exists<objPlayMusic>()) {
      scrPlayRoomMusicObjects();
    } else {
      scrGetMusic();
    }
  } else {
    scrStopMusic();
    // The game over track has its own handle, which scrStopMusic does not touch.
    audio_stop_sound(global.gameOverMusic);
  }
}
