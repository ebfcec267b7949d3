// qlmr_survey [--steps N] [--out DIR] [ROOM...]: opens every room of the room table
// (or the rooms named) in a window, flags the frames that look broken or draw a
// sprite as its name and writes a contact sheet of them all. Needs a display
// (xvfb-run under CI).
// qlmr_survey --names: lists the sprites whose placeholder writes their name.
// qlmr_survey --figures [--out DIR]: the creature and shot pictures, listed and on sheets.
// qlmr_survey --scenery [--out DIR]: the same for scenery, writing and icons, a sheet a look.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/assets/assets.h"
#include "engine/gfx/placeholder_figures.h"
#include "tools/qa/survey.h"

int main(int argc, char** argv) {
  int steps = 50;
  std::string out = "survey";
  std::vector<std::string> rooms;
  bool names = false, figures = false, scenery = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--steps" && i + 1 < argc) steps = std::atoi(argv[++i]);
    else if (a == "--out" && i + 1 < argc) out = argv[++i];
    else if (a == "--names") names = true;
    else if (a == "--figures") figures = true;
    else if (a == "--scenery") scenery = true;
    else rooms.push_back(a);
  }
  if (names || figures || scenery) {
    std::string err;
    if (!engine::assets_load(&err)) {
      std::fprintf(stderr, "survey: assets: %s\n", err.c_str());
      return 2;
    }
    if (names) {
      std::vector<int> named = survey::sprites_drawn_by_name();
      for (int spr : named) std::printf("%s\n", engine::sprite_asset(spr)->name.c_str());
      std::printf("%d sprites drawn as their names\n", static_cast<int>(named.size()));
    }
    if (figures) {
      for (int spr = 0; spr < engine::sprite_count(); ++spr) {
        const engine::SpriteAsset* a = engine::sprite_asset(spr);
        engine::gfx::Figure f = a && a->file.empty() ? engine::gfx::figure_of(*a) : engine::gfx::Figure::None;
        if (f != engine::gfx::Figure::None) std::printf("%s %s\n", engine::gfx::figure_name(f), a->name.c_str());
      }
      int n = survey::write_figure_sheets(out);
      if (n < 0) return 2;
      std::printf("%d figure sheets in %s\n", n, out.c_str());
    }
    if (scenery) {
      int n = survey::write_scenery_sheets(out);
      if (n < 0) return 2;
      std::printf("%d scenery sheets in %s\n", n, out.c_str());
    }
    return 0;
  }
  if (rooms.empty()) rooms = survey::table_rooms();
  std::vector<survey::Shot> shots;
  if (!survey::run(rooms, steps, out, shots)) {
    std::fprintf(stderr, "survey: no window (is DISPLAY set?)\n");
    return 2;
  }
  int bad = 0;
  std::string empty;
  for (const auto& s : shots) {
    if (!s.fault.empty()) std::printf("%s: %s\n", s.room.c_str(), s.fault.c_str()), ++bad;
    if (s.empty) empty += " " + s.room;
  }
  if (!empty.empty()) std::printf("empty rooms, not judged:%s\n", empty.c_str());
  std::string sheet = out + "/contact_sheet.png";
  if (survey::write_contact_sheet(shots, sheet)) std::printf("contact sheet: %s\n", sheet.c_str());
  std::printf("survey: %d passed, %d failed\n", static_cast<int>(shots.size()) - bad, bad);
  return bad ? 1 : 0;
}
