// The keyboard-lighting binding. The game never defines it (the backdrop sets
// every id to -1) and the library is never loaded here: each wrapper takes its
// fallback without calling anything.
#include <map>

#include "stages/ruvo/objects.h"

using namespace engine;

namespace ruvo {

namespace {
// The table is built on the first call and kept in a function-local static, so the reference stays
// valid and later lookups cost no rebuilding.
const std::map<std::string, double>& keys() {
  static const std::map<std::string, double> k = [] {
    std::map<std::string, double> m;
    // A code is row * 256 + column: RZKEY_Q in row 2, column 2 is 514, and RZKEY_ENTER in row 3,
    // column 14 is 782. Columns must stay below 256 to keep the rows apart.
    auto row = [&m](int r, std::initializer_list<std::pair<const char*, int>> cols) {
      for (auto [n, c] : cols) m[n] = r * 256 + c;
    };
    // Names may share a column: RZKEY_JPN_1 and RZKEY_KOR_1 are both 21. The map goes from name to
    // code, so a code does not lead back to a single name.
    row(0, {{"RZKEY_ESC", 1}, {"RZKEY_F1", 3}, {"RZKEY_F2", 4}, {"RZKEY_F3", 5}, {"RZKEY_F4", 6}, {"RZKEY_F5", 7},
            {"RZKEY_F6", 8}, {"RZKEY_F7", 9}, {"RZKEY_F8", 10}, {"RZKEY_F9", 11}, {"RZKEY_F10", 12},
            {"RZKEY_F11", 13}, {"RZKEY_F12", 14}, {"RZKEY_PRINTSCREEN", 15}, {"RZKEY_SCROLL", 16},
            {"RZKEY_PAUSE", 17}, {"RZLED_LOGO", 20}, {"RZKEY_JPN_1", 21}, {"RZKEY_KOR_1", 21}});
    row(1, {{"RZKEY_MACRO1", 0}, {"RZKEY_OEM_1", 1}, {"RZKEY_1", 2}, {"RZKEY_2", 3}, {"RZKEY_3", 4},
            {"RZKEY_4", 5}, {"RZKEY_5", 6}, {"RZKEY_6", 7}, {"RZKEY_7", 8}, {"RZKEY_8", 9}, {"RZKEY_9", 10},
            {"RZKEY_0", 11}, {"RZKEY_OEM_2", 12}, {"RZKEY_OEM_3", 13}, {"RZKEY_BACKSPACE", 14},
            {"RZKEY_INSERT", 15}, {"RZKEY_HOME", 16}, {"RZKEY_PAGEUP", 17}, {"RZKEY_NUMLOCK", 18},
            {"RZKEY_NUMPAD_DIVIDE", 19}, {"RZKEY_NUMPAD_MULTIPLY", 20}, {"RZKEY_NUMPAD_SUBTRACT", 21}});
    row(2, {{"RZKEY_MACRO2", 0}, {"RZKEY_TAB", 1}, {"RZKEY_Q", 2}, {"RZKEY_W", 3}, {"RZKEY_E", 4}, {"RZKEY_R", 5},
            {"RZKEY_T", 6}, {"RZKEY_Y", 7}, {"RZKEY_U", 8}, {"RZKEY_I", 9}, {"RZKEY_O", 10}, {"RZKEY_P", 11},
            {"RZKEY_OEM_4", 12}, {"RZKEY_OEM_5", 13}, {"RZKEY_OEM_6", 14}, {"RZKEY_DELETE", 15}, {"RZKEY_END", 16},
            {"RZKEY_PAGEDOWN", 17}, {"RZKEY_NUMPAD7", 18}, {"RZKEY_NUMPAD8", 19}, {"RZKEY_NUMPAD9", 20},
            {"RZKEY_NUMPAD_ADD", 21}});
    row(3, {{"RZKEY_MACRO3", 0}, {"RZKEY_CAPSLOCK", 1}, {"RZKEY_A", 2}, {"RZKEY_S", 3}, {"RZKEY_D", 4},
            {"RZKEY_F", 5}, {"RZKEY_G", 6}, {"RZKEY_H", 7}, {"RZKEY_J", 8}, {"RZKEY_K", 9}, {"RZKEY_L", 10},
            {"RZKEY_OEM_7", 11}, {"RZKEY_OEM_8", 12}, {"RZKEY_EUR_1", 13}, {"RZKEY_KOR_2", 13}, {"RZKEY_ENTER", 14},
            {"RZKEY_NUMPAD4", 18}, {"RZKEY_NUMPAD5", 19}, {"RZKEY_NUMPAD6", 20}});
    // RZKEY_EUR_2 and RZKEY_KOR_3 both come to 4 * 256 + 2, which is 1026.
    row(4, {{"RZKEY_MACRO4", 0}, {"RZKEY_LSHIFT", 1}, {"RZKEY_EUR_2", 2}, {"RZKEY_KOR_3", 2}, {"RZKEY_Z", 3},
            {"RZKEY_X", 4}, {"RZKEY_C", 5}, {"RZKEY_V", 6}, {"RZKEY_B", 7}, {"RZKEY_N", 8}, {"RZKEY_M", 9},
            {"RZKEY_OEM_9", 10}, {"RZKEY_OEM_10", 11}, {"RZKEY_OEM_11", 12}, {"RZKEY_JPN_2", 13},
            {"RZKEY_KOR_4", 13}, {"RZKEY_RSHIFT", 14}, {"RZKEY_UP", 16}, {"RZKEY_NUMPAD1", 18},
            {"RZKEY_NUMPAD2", 19}, {"RZKEY_NUMPAD3", 20}, {"RZKEY_NUMPAD_ENTER", 21}});
    // Columns need not be contiguous: this row has nothing at 5, 6, 8 or 18.
    row(5, {{"RZKEY_MACRO5", 0}, {"RZKEY_LCTRL", 1}, {"RZKEY_LWIN", 2}, {"RZKEY_LALT", 3}, {"RZKEY_JPN_3", 4},
            {"RZKEY_KOR_5", 4}, {"RZKEY_SPACE", 7}, {"RZKEY_JPN_4", 9}, {"RZKEY_KOR_6", 9}, {"RZKEY_JPN_5", 10},
            {"RZKEY_KOR_7", 10}, {"RZKEY_RALT", 11}, {"RZKEY_FN", 12}, {"RZKEY_RMENU", 13}, {"RZKEY_RCTRL", 14},
            {"RZKEY_LEFT", 15}, {"RZKEY_DOWN", 16}, {"RZKEY_RIGHT", 17}, {"RZKEY_NUMPAD0", 19},
            {"RZKEY_NUMPAD_DECIMAL", 20}});
    // 65535 is row 255, column 255, far outside the rows above. It is a listed value, unlike the
    // -1 that chromaKey() gives for an unknown name.
    m["RZKEY_INVALID"] = 65535;
    return m;
  }();
  return k;
}
}  // namespace

double chromaKey(const std::string& name) {
  auto it = keys().find(name);
  return it == keys().end() ? -1 : it->second;
}

// Only a Windows build could define the functions; this one leaves every id at -1.
double scrRuvoChromaGlobals() { return 0; }
// The reference is left untouched, so the caller's value stays as it was.
double scrRuvoChromaInit(double&) { return 0; }
double scrRuvoChromaUninit(double&) { return 0; }
// Unlike its neighbours, this one computes. Fractions are cut off and each channel keeps its low 8
// bits, so 256 turns into 0. Red goes lowest: 255, 128, 1 gives 255 + 32768 + 65536 = 98559. The
// sum goes out through result as well as the return value.
double scrRuvoChromaToBGRInt(double r, double g, double b, double& result) {
  long long ri = static_cast<long long>(r), gi = static_cast<long long>(g), bi = static_cast<long long>(b);
  result = static_cast<double>((ri & 255) + ((gi << 8) & 65280) + ((bi << 16) & 16711680));
  return result;
}
double scrRuvoChromaPlayAnimationName(const std::string&, double) { return 0; }
double scrRuvoChromaCloseAnimationName(const std::string&) { return 0; }
// The frame count and the device name fall back to -1, not to 0 like the calls around them.
double scrRuvoChromaGetFrameCountName(const std::string&) { return -1; }
double scrRuvoChromaGetDeviceName(const std::string&) { return -1; }
double scrRuvoChromaGetMaxRow(double) { return 0; }
double scrRuvoChromaGetMaxColumn(double) { return 0; }
double scrRuvoChromaGetMaxLeds(double) { return 0; }
double scrRuvoChromaSet1DColorName(const std::string&, double, double, double) { return 0; }
double scrRuvoChromaSet2DColorName(const std::string&, double, double, double) { return 0; }
double scrRuvoChromaSetKeyColorName(const std::string&, double, double, double) { return 0; }

}  // namespace ruvo
