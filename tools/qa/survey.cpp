/*
 * Runs each given room for a set number of steps, saves a screenshot of the last one and turns
 * what it shows into a fault text, empty when nothing is wrong. The pixel test knows a room's own
 * backdrop colours, and a table of rooms that are dark for a known reason clears its verdict. The
 * shots then go onto one contact sheet, with faulty rooms framed. Apart from that, the placeholder
 * pictures of sprites without an art file are laid out on sheets by family. Pictures hold 32-bit
 * pixels with red in the low byte, while colours are compared and printed as 0xRRGGBB.
 */
#include "tools/qa/survey.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/engine.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/placeholder_figures.h"
#include "frame/globals.h"

namespace survey {

using engine::gfx::Image;

// Rooms whose fault run drops, keyed by exact room name. The text is there for the reader, since
// run asks only whether the name is a key. The map is built once, on the first call, and handed
// out by reference.
const std::map<std::string, std::string>& dark_on_purpose() {
  // Seen on the contact sheet at the survey's step, each traced to its cause.
  static const std::map<std::string, std::string> rooms = [] {
    std::map<std::string, std::string> m = {
      {"rInit", "room 0: the world controller only, gone to the next room at once"},
      {"rCollab_DreamIntro", "black for its first 50 steps, then the bedroom fades in"},
      {"rOsvik_End1", "the end card fades in over black for its first 100 steps"},
      {"rLobbyReception", "the hotel's wall is one painted colour behind the furniture"},
      {"rStarFloor", "the hotel's wall is one painted colour behind the furniture"},
      {"rLobbyFloor1", "the hotel's wall is one painted colour behind the furniture"},
      {"rLobbyFloor2", "the hotel's wall is one painted colour behind the furniture"},
      {"rLobbyFloor3", "the hotel's wall is one painted colour behind the furniture"},
      {"rLobbyFloor5", "the hotel's wall is one painted colour behind the furniture"},
      {"rLobbyBonusFloor", "the hotel's floor is one painted colour"},
      {"rCredits", "the credits roll over a plain band"},
      {"rGubbStage4", "dark: only a small circle round the Kid is lit"},
      {"rGubbStage5", "dark: only a small circle round the Kid is lit"},
      {"rGubbStage7", "a plain backdrop whose colour cycles"},
      {"rGubbBoss1", "a plain backdrop whose colour flashes"},
      {"rFinalBoss", "the arena is dark above the floor until the boss comes"},
      {"rMelbovoMoon", "the moon scene opens on black for 130 steps, then fades in"},
      {"rTitle", "an older title room that nothing leads to (the game uses rNewTitle); its menu draws nothing"},
      {"rGUKRoom11", "an unused room: one invisible wall on black"},
      {"rDoxenHell4", "its start stands in the lighthouse door, whose delayed warp takes the Kid inside at the survey's step, so that step changes room and draws nothing"},
      {"rDoxenHell4Dark", "its start stands in the lighthouse door, whose delayed warp takes the Kid inside at the survey's step, so that step changes room and draws nothing"},
      {"rDoxenInsideLighthouse", "inside the lighthouse: the lamp's cone dims the plain grey wall round its beam"},
      {"rDoxenInsideLighthouseDark", "the lamp is out: the dark tint dims the lighthouse's plain grey wall"},
      {"rDoxenInsideLighthouseDark2", "the lamp is out: the dark tint dims the tower's plain grey wall"},
      {"rBrumoltRoom", "a plain dark sky over the corridors (its half-clear swirl has no art here)"},
      // The survey steps logic alone until its last few steps, and these rooms' wipe
      // and fade clocks run in the draw event, so its shot meets them still closed;
      // a player, whose every step is drawn, sees them open.
      {"rPulkoEnd", "the ending fades in from black over its first 150 drawn steps"},
    };
    // Two digits with a leading zero, so the keys run from rPulkoF01 to rPulkoF12.
    for (int f = 1; f <= 12; ++f) {
      char n[16];
      std::snprintf(n, sizeof n, "rPulkoF%02d", f);
      m[n] = "the floor's arrival wipe covers it until some 30 drawn steps have opened it";
    }
    return m;
  }();
  return rooms;
}

// Keeps the table's order, so entry 0 is the room that run starts with an empty start_room.
std::vector<std::string> table_rooms() {
  std::vector<std::string> out;
  for (int i = 0; i < engine::gen::kRoomCount; ++i) out.emplace_back(engine::gen::kRoomNames[i]);
  return out;
}

namespace {
// Swaps red and blue and drops alpha: the pixel 0xff302828 has red 0x28, green 0x28 and blue 0x30,
// and gives 0x282830. Colours must pass through here before they are looked up in a backdrop set.
unsigned rgb_at(const Image& img, size_t i) {
  uint32_t p = img.px[i];
  return ((p & 255) << 16) | (p & 0xff00) | ((p >> 16) & 255);
}

std::string hex(unsigned rgb) {
  char b[16];  // room for what the compiler fears %06x of an unsigned may need
  std::snprintf(b, sizeof b, "#%06x", rgb & 0xffffffu);
  return b;
}
// The same swap for a room colour held as an int, with red in the low byte: 255 becomes 0xff0000.
unsigned rgb_of_gm(int c) { return ((c & 255) << 16) | (c & 0xff00) | ((c >> 16) & 255); }

// The room's colour and the colours of the background pictures it shows.
std::set<unsigned> backdrop_of(int room_index) {
  // An unknown room gives an empty set, so judge then excuses no large flat region.
  std::set<unsigned> out;
  const engine::RoomDef* def = engine::room_def(room_index);
  if (!def) return out;
  out.insert(rgb_of_gm(def->colour));
  for (const engine::BackgroundDef& b : def->backgrounds) {
    const engine::BackgroundAsset* a = b.visible ? engine::background_asset(b.index) : nullptr;
    if (!a) continue;
    out.insert(a->colour);
    Image img;
    // Every pixel's colour goes in, not just the main one, since a flat patch of a painted
    // backdrop may have any of them. A picture that does not load adds nothing beyond its stored
    // colour.
    if (!a->file.empty() && engine::gfx::load_png(a->file, img))
      for (size_t i = 0; i < img.px.size(); ++i) out.insert(rgb_at(img, i));
  }
  return out;
}
}  // namespace

// Gives an empty string for a frame that passes, otherwise the fault in words. The cheap test for
// a single colour comes first, then a flood fill measures each connected region of equal colour.
std::string judge(const Image& frame, const std::set<unsigned>& backdrop) {
  if (frame.w <= 0 || frame.h <= 0) return "no frame";
  const size_t n = static_cast<size_t>(frame.w) * static_cast<size_t>(frame.h);
  unsigned first = rgb_at(frame, 0);
  bool one = true;
  for (size_t i = 1; i < n && one; ++i) one = rgb_at(frame, i) == first;
  // Reported even when the colour belongs to the backdrop: a frame with nothing but its backdrop
  // still counts as a fault, and only dark_on_purpose can clear it.
  if (one) return "one colour all over (" + hex(first) + ")";
  // The largest region of one exact colour, joined edge to edge.
  std::vector<unsigned char> seen(n, 0);
  // An explicit stack, because one region can cover the whole frame, 486400 pixels at 800x608, far
  // too deep for recursion.
  std::vector<size_t> todo;
  size_t best = 0;
  unsigned best_rgb = 0;
  int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
  for (size_t s = 0; s < n; ++s) {
    if (seen[s]) continue;
    unsigned c = rgb_at(frame, s);
    size_t area = 0;
    // The box starts inside out, so the region's first pixel sets all four sides.
    int x0 = frame.w, y0 = frame.h, x1 = 0, y1 = 0;
    // A pixel is marked when it is pushed, not when it is popped. Otherwise several neighbours
    // could push the same one and the area would be counted too high.
    seen[s] = 1;
    todo.assign(1, s);
    while (!todo.empty()) {
      size_t i = todo.back();
      todo.pop_back();
      ++area;
      int x = static_cast<int>(i % static_cast<size_t>(frame.w)), y = static_cast<int>(i / static_cast<size_t>(frame.w));
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      auto visit = [&](int nx, int ny) {
        // Must come before the index is worked out: x - 1 at the left edge would otherwise land on
        // the last pixel of the row above.
        if (nx < 0 || ny < 0 || nx >= frame.w || ny >= frame.h) return;
        size_t j = static_cast<size_t>(ny) * static_cast<size_t>(frame.w) + static_cast<size_t>(nx);
        if (!seen[j] && rgb_at(frame, j) == c) seen[j] = 1, todo.push_back(j);
      };
      visit(x - 1, y), visit(x + 1, y), visit(x, y - 1), visit(x, y + 1);
    }
    // Strictly greater, so of two regions equal in size the one met first, scanning row by row
    // from the top, is reported.
    if (area > best) best = area, best_rgb = c, bx0 = x0, by0 = y0, bx1 = x1, by1 = y1;
  }
  // More than a quarter of the frame: at 800x608 a region of 121600 pixels passes and one of
  // 121601 is reported, unless its colour is in the backdrop.
  if (best * 4 > n && !backdrop.count(best_rgb))
    return "flat " + hex(best_rgb) + " region of " + std::to_string(best) + " pixels over (" + std::to_string(bx0) +
           "," + std::to_string(by0) + ")-(" + std::to_string(bx1) + "," + std::to_string(by1) + ")";
  return "";
}

// False means that the assets did not load or the window did not open. Trouble with a single room
// goes into its Shot instead, and the survey moves on, so out gains one entry per name in the
// order given.
bool run(const std::vector<std::string>& rooms, int steps, const std::string& dir, std::vector<Shot>& out) {
  using namespace engine;
  std::filesystem::create_directories(dir);
  std::string err;
  if (!assets_load(&err)) {
    std::fprintf(stderr, "survey: assets: %s\n", err.c_str());
    return false;
  }
  world().reset();
  gfx::reset();
  if (!gfx::window_open(800, 608, true)) return false;
  for (const std::string& name : rooms) {
    Shot shot;
    shot.room = name;
    // World, globals, input and data directory are all renewed for each room, so that a room's
    // result does not depend on which rooms ran before it.
    world().reset();
    global = Globals{};
    input_reset();
    set_data_dir(dir + "/data-" + name);
    WorldOptions o;
    o.headless = false;
    o.start_room = name == engine::gen::kRoomNames[0] ? std::string() : name;
    const RoomDef* def = room_def(room_get_index(name));
    // A room with no instances and no tiles is not judged by its pixels, though it must still
    // deliver a frame.
    shot.empty = def && def->instances.empty() && def->tiles.empty();
    if (!world().start(o)) {
      shot.fault = "does not start: " + world().error();
      out.push_back(std::move(shot));
      continue;
    }
    // Logic alone up to the last few steps, which are drawn as a player sees them.
    for (int s = 1; s < steps && !world().ended(); ++s) {
      // With steps at 50, steps 1 to 46 run logic alone, 47 to 49 are drawn, and the 50th is the
      // one after the loop that takes the shot. Names gathered up to step 46 are thrown away.
      if (s < steps - 3) world().step_logic();
      else world().step();
      if (s == steps - 4) gfx::take_named_sprites_drawn();  // only the drawn steps count
    }
    const std::string file = dir + "/" + name + ".png";
    // The request has to be in place before the last step. Resetting the done flag keeps an image
    // left in the directory by an earlier run from being read as this one's.
    gfx::window_info().screenshot = file;
    gfx::window_info().screenshot_done = false;
    if (!world().ended()) world().step();
    // Withdrawn at once, so that the next room's drawn steps do not carry this room's file name.
    gfx::window_info().screenshot.clear();
    for (int spr : gfx::take_named_sprites_drawn()) shot.named.push_back(engine::sprite_asset(spr)->name);
    if (!gfx::window_info().screenshot_done || !gfx::load_png(file, shot.frame)) {
      shot.fault = world().ended() ? "the game ended" : "no frame was drawn";
    } else {
      shot.fault = shot.empty ? "" : judge(shot.frame, backdrop_of(room));
    }
    // Clears whatever was found so far, including a missing frame or an ended game. A room that
    // does not start has already left the loop, and sprite names are added below, so a listed room
    // can still fail on those two.
    if (!shot.fault.empty() && dark_on_purpose().count(name)) shot.fault.clear();
    // A name in place of a picture is a fault in any room.
    if (!shot.named.empty()) {
      std::string list;
      for (const std::string& n : shot.named) list += (list.empty() ? "" : ", ") + n;
      shot.fault += (shot.fault.empty() ? "" : "; ") + std::string("sprites drawn as their names: ") + list;
    }
    out.push_back(std::move(shot));
  }
  world().reset();
  gfx::window_close();
  gfx::reset();
  return true;
}

bool write_contact_sheet(const std::vector<Shot>& shots, const std::string& file) {
  constexpr int kCols = 10, kW = 160, kH = 122, kLabel = 14, kPad = 4;
  const int cellw = kW + kPad, cellh = kH + kLabel + kPad;
  // Rounds up: 25 shots give (25 + 9) / 10 = 3 rows. With no shots the sheet still gets one blank
  // row.
  int rows = (static_cast<int>(shots.size()) + kCols - 1) / kCols;
  Image sheet;
  sheet.w = kCols * cellw + kPad;
  sheet.h = std::max(1, rows) * cellh + kPad;
  sheet.px.assign(static_cast<size_t>(sheet.w) * static_cast<size_t>(sheet.h), 0xff302828u);
  for (size_t k = 0; k < shots.size(); ++k) {
    const Shot& s = shots[k];
    // Shot 23 falls in column 3 of row 2, so its thumbnail starts at x = 4 + 3 * 164 = 496 and y =
    // 4 + 2 * 140 = 284.
    int ox = kPad + static_cast<int>(k % kCols) * cellw, oy = kPad + static_cast<int>(k / kCols) * cellh;
    auto put = [&](int x, int y, uint32_t c) {
      if (x >= 0 && y >= 0 && x < sheet.w && y < sheet.h)
        sheet.px[static_cast<size_t>(y) * static_cast<size_t>(sheet.w) + static_cast<size_t>(x)] = c;
    };
    const Image& f = s.frame;
    if (f.w > 0 && f.h > 0)
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          // Box filter over the frame pixels this thumbnail pixel covers.
          int fx0 = x * f.w / kW, fx1 = std::max(fx0 + 1, (x + 1) * f.w / kW);
          int fy0 = y * f.h / kH, fy1 = std::max(fy0 + 1, (y + 1) * f.h / kH);
          unsigned r = 0, g = 0, b = 0, cnt = 0;
          for (int fy = fy0; fy < fy1; ++fy)
            for (int fx = fx0; fx < fx1; ++fx) {
              uint32_t p = f.px[static_cast<size_t>(fy) * static_cast<size_t>(f.w) + static_cast<size_t>(fx)];
              r += p & 255, g += (p >> 8) & 255, b += (p >> 16) & 255, ++cnt;
            }
          put(ox + x, oy + y, (r / cnt) | ((g / cnt) << 8) | ((b / cnt) << 16) | 0xff000000u);
        }
    if (!s.fault.empty())
      for (int i = -2; i < kW + 2; ++i)
        for (int t = 1; t <= 2; ++t) {
          // A red frame two pixels wide, drawn in the padding round the thumbnail so that it hides
          // none of the picture.
          put(ox + i, oy - t, 0xff2020e0u), put(ox + i, oy + kH - 1 + t, 0xff2020e0u);
          // The same counter serves the upright sides, which are shorter, hence the stop at kH +
          // 2.
          if (i >= -2 && i < kH + 2) put(ox - t, oy + i, 0xff2020e0u), put(ox + kW - 1 + t, oy + i, 0xff2020e0u);
        }
    engine::gfx::draw_words(sheet, ox, oy + kH + 1, kW, kLabel - 2, s.room, s.fault.empty() ? 0xffe0e0e0u : 0xff6060ffu,
                            10);
  }
  return engine::gfx::write_png(file, sheet);
}

// Asks about every sprite in the table without running a room, whereas Shot::named holds those met
// while a room was drawn.
std::vector<int> sprites_drawn_by_name() {
  std::vector<int> out;
  for (int i = 0; i < engine::sprite_count(); ++i)
    if (engine::gfx::placeholder_shows_name(i)) out.push_back(i);
  return out;
}

namespace {
// One sheet a family, 12 sprites a page, up to 8 frames of each on a checker.
int write_sheets(const std::string& dir, const std::string& prefix, const std::map<std::string, std::vector<int>>& kinds) {
  // Returns the number of sheets written, or -1 at the first failed write, with the earlier sheets
  // left on disk.
  std::filesystem::create_directories(dir);
  constexpr int kCell = 96, kLabel = 14, kPad = 6, kMaxFrames = 8;
  int written = 0;
  constexpr size_t kRows = 12;  // a sheet a screen can show
  for (auto& [kind, all] : kinds)
  for (size_t page = 0; page * kRows < all.size(); ++page) {
    // 30 sprites make pages of 12, 12 and 6; the min stops the last slice at the end of the list.
    std::vector<int> sprites(all.begin() + static_cast<long>(page * kRows),
                             all.begin() + static_cast<long>(std::min(all.size(), (page + 1) * kRows)));
    Image sheet;
    sheet.w = kPad + kMaxFrames * (kCell + kPad);
    sheet.h = kPad + static_cast<int>(sprites.size()) * (kCell + kLabel + kPad);
    sheet.px.assign(static_cast<size_t>(sheet.w) * static_cast<size_t>(sheet.h), 0xff302828u);
    for (size_t row = 0; row < sprites.size(); ++row) {
      const engine::SpriteAsset* a = engine::sprite_asset(sprites[row]);
      Image img = engine::gfx::make_sprite_placeholder(sprites[row]);
      // Sizes of zero are raised to 1, since the scale below divides by them.
      int frames = std::max(1, a->frames), fw = std::max(1, a->width), fh = std::max(1, a->height);
      int oy = kPad + static_cast<int>(row) * (kCell + kLabel + kPad);
      engine::gfx::draw_words(sheet, kPad, oy, sheet.w - 2 * kPad, kLabel - 2,
                              a->name + " " + std::to_string(fw) + "x" + std::to_string(fh) + ", " +
                                  std::to_string(frames) + " frames",
                              0xffe0e0e0u, 11);
      double scale = std::min(1.0 * kCell / fw, 1.0 * kCell / fh);
      // Small sprites grow by whole factors up to 4, which keeps their pixels even: 16x16 gets 4,
      // 40x40 gets 2 (from 2.4). Larger ones shrink by the exact fraction, 0.48 for 200x100.
      scale = scale >= 1 ? std::floor(std::min(scale, 4.0)) : scale;
      // Frames spread over the whole strip when there are more than fit.
      int shown = std::min(frames, kMaxFrames);
      for (int k = 0; k < shown; ++k) {
        // The first and last frames are both shown: 20 frames give 0, 2, 5, 8, 10, 13, 16 and 19.
        // A single frame takes the other branch, which avoids dividing by zero.
        int f = shown > 1 ? k * (frames - 1) / (shown - 1) : 0;
        int ox = kPad + k * (kCell + kPad), top = oy + kLabel;
        for (int y = 0; y < kCell; ++y)
          for (int x = 0; x < kCell; ++x) {
            uint32_t bg = ((x / 8 + y / 8) % 2) ? 0xff606060u : 0xff909090u;
            int sx = static_cast<int>(x / scale), sy = static_cast<int>(y / scale);
            uint32_t c = bg;
            if (sx < fw && sy < fh && img.w > 0) {
              // The frames lie side by side in one strip, so frame f begins at column f * fw.
              uint32_t p = img.px[static_cast<size_t>(sy) * static_cast<size_t>(img.w) + static_cast<size_t>(f * fw + sx)];
              double al = (p >> 24) / 255.0;
              // Blends one channel over the checker by the pixel's alpha, so see-through parts
              // show the squares.
              auto ch = [&](int s) { return static_cast<uint32_t>(((p >> s) & 255) * al + ((bg >> s) & 255) * (1 - al)); };
              c = ch(0) | (ch(8) << 8) | (ch(16) << 16) | 0xff000000u;
            }
            sheet.px[static_cast<size_t>(top + y) * static_cast<size_t>(sheet.w) + static_cast<size_t>(ox + x)] = c;
          }
      }
    }
    // The first page has no number and the second ends in _2.
    std::string file = dir + "/" + prefix + "_" + kind + (page ? "_" + std::to_string(page + 1) : "") + ".png";
    if (!engine::gfx::write_png(file, sheet)) return -1;
    ++written;
  }
  return written;
}
}  // namespace

// Takes sprites that have no art file and for which figure_of finds a figure; write_scenery_sheets
// takes those without one, so no sprite lands in both sets.
int write_figure_sheets(const std::string& dir) {
  using engine::gfx::Figure;
  std::map<std::string, std::vector<int>> kinds;
  for (int i = 0; i < engine::sprite_count(); ++i) {
    const engine::SpriteAsset* a = engine::sprite_asset(i);
    if (!a || !a->file.empty()) continue;
    Figure f = engine::gfx::figure_of(*a);
    if (f != Figure::None) kinds[engine::gfx::figure_name(f)].push_back(i);
  }
  return write_sheets(dir, "figures", kinds);
}

int write_scenery_sheets(const std::string& dir) {
  std::map<std::string, std::vector<int>> kinds;
  for (int i = 0; i < engine::sprite_count(); ++i) {
    const engine::SpriteAsset* a = engine::sprite_asset(i);
    // A sprite with neither a figure nor a look appears on no sheet.
    if (!a || !a->file.empty() || a->look.empty()) continue;
    if (engine::gfx::figure_of(*a) != engine::gfx::Figure::None) continue;
    // The family is the look's first word. Without a space, find gives npos and substr keeps the
    // whole text.
    std::string look = a->look.substr(0, a->look.find(' '));
    kinds[look].push_back(i);
  }
  return write_sheets(dir, "scenery", kinds);
}

}  // namespace survey
