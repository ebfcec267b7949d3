// The room editor: a tool room where the stage's cells are drawn with the
// mouse, tried with the Kid and written to the template files.
#include <algorithm>
#include <cmath>

#include "assets/ids/ruvo.h"
#include "frame/globals.h"
#include "frame/save.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_muncher.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/objBlock.h"
#include "stages/ruvo/objects.h"

using namespace engine;

namespace {
// The editable cell is 8 by 6 squares of 32 pixels. The far edges are left out, so x 512 and y 192
// are already outside.
bool inCell(double x, double y) { return x >= 256 && x < 512 && y >= 0 && y < 192; }
bool playMode() { return instance_exists<objPlayer>(); }
// Rounds down: 300 on a grid of 32 gives 288, and -5 gives -32.
double snapped(double v, double grid) { return grid * std::floor(v / grid); }
// The test moves the editor's own collision mask to the pointer, so what it hits depends on the
// editor's sprite.
Instance* underPointer(const Instance& self) { return instance_place(self, mouse_x(), mouse_y(), all); }
bool shiftHeld() { return keyboard_check(vk_shift); }
}  // namespace

void objRuvoEditorControl::ev_create() {
  // Both hold instance ids, not pointers, and are looked up again at each use, because the
  // instance may have been destroyed in between.
  object = noone;
  holding = noone;
  grid = 32;
  drawGrid = 1;
  entrances = ruvo::codes();
}

void objRuvoEditorControl::ev_room_start() {
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
}

// The looks are applied again each step, so newly placed instances get them too. In skin, a sprite
// below 0 keeps the present one, and the depth counts just when setDepth is true.
void objRuvoEditorControl::ev_step() {
  // The stage's looks on the palette and on what was placed from it.
  auto skin = [](const char* name, int spr, double depth, bool setDepth) {
    int kind = object_get_index(name);
    if (kind < 0) return;
    with(kind, [&](Instance& i) {
      if (spr >= 0) i.sprite_index = spr;
      if (setDepth) i.depth = depth;
    });
  };
  skin("objMovingPlatform", sprRuvoPlatform, -1, true);
  skin("objWater3", sprRuvoWater, 0, false);
  skin("objWalljumpR", sprRuvoWalljumpR, -1, true);
  skin("objWalljumpL", sprRuvoWalljumpL, -1, true);
  for (auto [kind, spr] : ruvo::spikeLooks()) {
    int look = spr;
    if (kind >= 0) with(kind, [look](Instance& i) { i.sprite_index = look; });
  }
  skin("objLaserSwitch", -1, 1, true);
  skin("objMuncher", sprRuvoMuncher, 0, false);
  skin("objSaw", sprRuvoSaw, 0, false);

  Instance* held = find_instance(holding);
  // Shift means painting, so nothing follows the pointer then; alt trades the grid for the exact
  // pointer position.
  if (held && !shiftHeld()) {
    bool alt = keyboard_check(vk_alt);
    held->x = alt ? mouse_x() : snapped(mouse_x(), grid);
    held->y = alt ? mouse_y() : snapped(mouse_y(), grid);
  }

  // A plain click places one instance, which event 0 leaves in holding so that it follows the
  // pointer until release.
  if (mouse_check_button_pressed(mb_left) && !shiftHeld()) event_user(0);
  // While shift is held, event 0 runs each step. It places nothing where something already lies
  // under the pointer, so a stroke does not stack copies, and clearing holding leaves each one
  // where it was put.
  if (mouse_check_button(mb_left) && shiftHeld()) {
    event_user(0);
    holding = noone;
  }
  if (mouse_check_button_released(mb_left)) {
    if (Instance* h = find_instance(holding))
      if (h->y >= 192) h->instance_destroy();
    holding = noone;
  }
  // Erasing waits until nothing is held and spares the entrance guards, which the entrance buttons
  // put there.
  if (mouse_check_button(mb_right) && !playMode() && inCell(mouse_x(), mouse_y()) && !find_instance(holding)) {
    Instance* n = underPointer(*this);
    if (n && n->object_index != objRuvoBlocked::kIndex) n->instance_destroy();
  }
  if (keyboard_check_pressed('H')) drawGrid = truth(drawGrid) ? 0 : 1;
  // The clamp also keeps snapped() and the grid loops from dividing by 0; an entry of 100 becomes
  // 64.
  if (keyboard_check_pressed('G')) grid = std::clamp(get_integer("Select grid size (4~64).", 32), 4.0, 64.0);
  if (keyboard_check_pressed(vk_delete)) {
    for (Instance* i : instances_of(all))
      if (i->active() && i != this && inCell(i->x, i->y) && i->object_index != objRuvoBlocked::kIndex)
        i->instance_destroy();
  }
  if (keyboard_check_pressed(vk_space)) playTest();
  if (keyboard_check_pressed(vk_enter)) show_message(save());
}

// Places or picks, depending on the pointer. In the cell, the chosen kind is created if the spot
// is free. From y 224 down, the instance under the pointer becomes the choice, and a click on
// nothing clears it. Between 192 and 224 nothing happens.
void objRuvoEditorControl::ev_user(int n) {
  if (n != 0 || playMode()) return;
  Instance* sel = find_instance(object);
  double mx = mouse_x(), my = mouse_y();
  if (inCell(mx, my) && sel) {
    Instance* inst = underPointer(*this);
    bool start = sel->object_index == objRuvoStart::kIndex;
    if (!inst || (inst->object_index == objRuvoBlocked::kIndex && start)) {
      // The count includes the palette's own start, so 2 means that one is placed already. That
      // one, told apart by a y under 192, is moved instead of another being made.
      if (start && instance_number<objRuvoStart>() == 2) {
        with<objRuvoStart>([&](objRuvoStart& s) {
          if (s.y < 192) {
            s.x = snapped(mx, grid);
            s.y = snapped(my, grid);
          }
        });
      } else {
        Instance* made = instance_create(snapped(mx, grid), snapped(my, grid), sel->object_index);
        made->sprite_index = sel->sprite_index;
        holding = made->id;
      }
    }
  } else if (my >= 224) {
    Instance* inst = underPointer(*this);
    object = inst ? inst->id : noone;
  }
}

void objRuvoEditorControl::ev_draw() {
  if (truth(drawGrid)) {
    draw_set_colour(c_white);
    for (int i = 1; i < room_width / grid; ++i) draw_line(i * grid, 0, i * grid, room_height);
    for (int i = 1; i < room_height / grid; ++i) draw_line(0, i * grid, room_width, i * grid);
  }
  if (Instance* sel = find_instance(object)) {
    // As in ev_step(), alt frees the ghost from the grid just while something is held, since new
    // instances are placed on the grid.
    bool exact = find_instance(holding) && keyboard_check(vk_alt);
    double gx = exact ? mouse_x() : snapped(mouse_x(), grid), gy = exact ? mouse_y() : snapped(mouse_y(), grid);
    draw_sprite_ext(sel->sprite_index, sel->image_index, gx, gy, 1, 1, 0, c_white, 0.6);
  }
}

// Writes each instance as kind, sprite, x and y, with x counted from the cell's left edge: x 320,
// y 64 is stored as 64,64. Plain blocks are left out because playTest() makes them from tiles.
// Entrance guards do go in, so a loaded layout brings them back.
std::string objRuvoEditorControl::layoutText() const {
  std::vector<std::string> entries;
  for (Instance* i : instances_of(all)) {
    if (!i->active() || !inCell(i->x, i->y)) continue;
    int o = i->object_index;
    if (o == objPlayer::kIndex || o == objPlayerStart::kIndex || o == objRuvoStart::kIndex ||
        o == objBlood::kIndex || o == objBloodEmitter::kIndex || o == objBullet::kIndex || o == objBlock::kIndex)
      continue;
    const SpriteAsset* sa = sprite_asset(i->sprite_index);
    entries.push_back(std::string(object_get_name(o)) + "," + (sa ? sa->name : std::string("<undefined>")) + "," +
                      real_to_string(i->x - 256) + "," + real_to_string(i->y));
  }
  return ruvo::scrRuvoStringJoin(entries, "/");
}

// With a loaded file, replaces the shown page in memory and writes all pages as a copy under
// Replacements/; otherwise appends the layout to the file of the selected entrance. The returned
// text is the message for the user, failures included.
std::string objRuvoEditorControl::save() {
  if (!instance_exists<objRuvoBlocked>()) return "You haven't selected an entrance.";
  if (playMode()) return "You need to exit play mode.";
  // The copy that cannot lock the save folder writes nothing into it, layouts included.
  if (!frameSavingOff().empty()) return "Saving is off: " + frameSavingOff();
  std::string text = layoutText();
  objRuvoLoadFile* lf = nullptr;
  with<objRuvoLoadFile>([&](objRuvoLoadFile& l) {
    if (!lf && l.loaded) lf = &l;
  });
  if (lf) {
    if (lf->fileName.empty()) return "There is no file name to write the copy under.";
    lf->rooms[static_cast<size_t>(std::max(0.0, lf->selected))] = text;
    double f = file_text_open_write("Replacements/" + lf->fileName);
    if (f < 0) return "Could not write Replacements/" + lf->fileName + ".";
    file_text_write_string(f, ruvo::scrRuvoStringJoin(lf->rooms, "|"));
    file_text_close(f);
    if (!file_exists("Replacements/" + lf->fileName)) return "Could not write Replacements/" + lf->fileName + ".";
    return "Copied file to Replacements successfully!";
  }
  std::string code;
  with<objRuvoEntrances>([&](objRuvoEntrances& e) {
    if (truth(e.selected) && e.n >= 0 && e.n < static_cast<double>(entrances.size()))
      code = entrances[static_cast<size_t>(e.n)];
  });
  std::string file = "Room" + code + ".txt";
  // An empty file gets no separator, so it never gains an empty layout.
  bool had = false;
  if (file_exists(file)) {
    double r = file_text_open_read(file);
    if (r >= 0) {
      had = !ruvo::scrRuvoFileTextAll(r).empty();
      file_text_close(r);
    }
  }
  // Pages are joined by |, so a file holding A becomes A|B after a second save and loads as two
  // pages.
  double f = file_text_open_append(file);
  if (f < 0) return "Could not write " + file + ".";
  file_text_write_string(f, (had ? "|" : "") + text);
  file_text_close(f);
  if (!file_exists(file)) return "Could not write " + file + ".";
  return "Saved to " + file + " successfully!";
}

void objRuvoEditorControl::playTest() {
  if (!instance_exists<objRuvoStart>()) return;
  // Clearing both ends any drag and hides the ghost for the trial.
  object = noone;
  holding = noone;
  if (playMode()) {
    with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
    // The exact kind test spares kinds built on objBlock, which may be part of the layout.
    for (Instance* i : instances_of(objBlock::kIndex))
      if (i->active() && i->object_index == objBlock::kIndex && inCell(i->x, i->y)) i->instance_destroy();
    return;
  }
  with<objRuvoStart>([](objRuvoStart& s) {
    // The palette's start lies below the cell and must not produce a Kid.
    if (s.y < 192) instance_create<objPlayer>(s.x + 17, s.y + 23);
  });
  with<objRuvoTile>([](objRuvoTile& t) { instance_create(t.x, t.y, objBlock::kIndex); });
}

// ---- the entrance buttons ----

void objRuvoEntrances::ev_create() {
  n = 0;
  selected = 0;
}

void objRuvoEntrances::ev_step() {
  if (mouse_check_button_pressed(mb_left)) press();
}

// Each button tests the press against its own 32-pixel square. While a file is loaded the choice
// is locked, since the entrance then comes from the file's name.
void objRuvoEntrances::press() {
  bool locked = false;
  with<objRuvoLoadFile>([&](objRuvoLoadFile& l) { locked = locked || l.loaded; });
  double mx = mouse_x(), my = mouse_y();
  if (locked || mx < x || mx >= x + 32 || my < y || my >= y + 32) return;
  // This clears the pressed button too, so its own flag has to be set afterwards.
  with<objRuvoEntrances>([](objRuvoEntrances& e) { e.selected = 0; });
  selected = 1;
  with<objRuvoBlocked>([](objRuvoBlocked& b) { b.instance_destroy(); });
  const std::vector<std::string>& c = ruvo::codes();
  if (n < 0 || n >= static_cast<double>(c.size())) return;
  // Each letter puts two neighbouring guards along one edge: U gives (352, 0) and (384, 0), R
  // gives (480, 64) and (480, 96).
  for (char letter : c[static_cast<size_t>(n)]) {
    double ax = letter == 'R' ? 480 : letter == 'L' ? 256 : 352;
    double ay = letter == 'U' ? 0 : letter == 'D' ? 160 : 64;
    bool side = letter == 'R' || letter == 'L';
    instance_create<objRuvoBlocked>(ax, ay);
    instance_create<objRuvoBlocked>(side ? ax : ax + 32, side ? ay + 32 : ay);
  }
}

void objRuvoEntrances::ev_draw() {
  draw_set_colour(truth(selected) ? c_red : c_white);
  draw_rectangle(x, y, x + 31, y + 31, false);
  draw_set_colour(c_black);
  draw_rectangle(x, y, x + 31, y + 31, true);
  draw_set_halign(fa_center);
  draw_set_valign(fa_middle);
  const std::vector<std::string>& c = ruvo::codes();
  if (n >= 0 && n < static_cast<double>(c.size())) draw_text(x + 16, y + 16, c[static_cast<size_t>(n)]);
  // Alignment and colour are shared drawing state, so they are put back for whatever draws next.
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  draw_set_colour(c_white);
}

// ---- the file browser ----

void objRuvoLoadFile::ev_create() {
  minusX = x;
  minusY = y + 48;
  plusX = x + 96;
  plusY = y + 48;
  mpW = 32;
  selected = 0;
}

void objRuvoLoadFile::ev_step() {
  selected = std::clamp(selected, 0.0, std::max(0.0, static_cast<double>(rooms.size()) - 1));
  // With no pages selected becomes -1, which ev_draw() shows as 0 / 0.
  if (rooms.empty()) selected = -1;
  if (mouse_check_button_pressed(mb_left)) press(mouse_x(), mouse_y());
}

void objRuvoLoadFile::press(double mx, double my) {
  auto inside = [&](double l, double t, double w, double h) { return mx >= l && mx < l + w && my >= t && my < t + h; };
  if (inside(x, y, 80, 32)) {
    load(get_open_filename("Text Files (*.txt)|*.txt", "Room.txt"));
    return;
  }
  if (loaded) {
    double was = selected;
    if (inside(minusX, minusY, mpW, mpW)) selected -= 1;
    else if (inside(plusX, plusY, mpW, mpW)) selected += 1;
    if (selected != was) {
      // Clamped before the page is shown: the first and last pages stay put.
      selected = std::clamp(selected, 0.0, std::max(0.0, static_cast<double>(rooms.size()) - 1));
      // The cell is rebuilt from rooms, so changes not stored by save() are lost when the page is
      // turned.
      event_user(0);
    }
  }
  // Closing the file unlocks the entrance buttons; the cell keeps what it shows.
  if (inside(x + 96, y, 32, 32)) {
    path.clear();
    entrance.clear();
    rooms.clear();
    loaded = false;
  }
}

void objRuvoLoadFile::load(const std::string& chosen) {
  // A cancelled dialog (an empty path) is refused below like any name without
  // a code. The name is taken only with the file: a refused one must not
  // become the name the loaded file's corrected copy is written under.
  std::string base = chosen;
  // Either slash ends the folder part: a/RoomUD.txt gives the base RoomUD.txt, and UD is left to
  // be checked as a code.
  size_t cut = base.find_last_of("/\\");
  if (cut != std::string::npos) base = base.substr(cut + 1);
  std::string code = base;
  if (size_t at = code.find(".txt"); at != std::string::npos) code.erase(at, 4);
  if (size_t at = code.find("Room"); at != std::string::npos) code.erase(at, 4);
  // What is left must be a code itself, so the name holds no separator or
  // parent reference by the time it names the copy in Replacements/.
  if (!ruvo::scrRuvoArrayContains(ruvo::codes(), code)) {
    show_message("File doesn't have an entrance as part of the name!");
    return;
  }
  double f = file_text_open_read(chosen);
  // Nothing has been assigned yet, so a failed read leaves the earlier file loaded.
  if (f < 0) {
    show_message("Could not read " + base + ".");
    return;
  }
  std::string text = ruvo::scrRuvoFileTextAll(f);
  file_text_close(f);
  fileName = base;
  path = chosen;
  entrance = code;
  rooms = ruvo::scrRuvoStringSplit(text, "|");
  loaded = true;
  selected = 0;
  event_user(0);
}

// Undoes layoutText(): splits the page at / and each entry at commas, then adds the 256 back to x.
// The cell is emptied first, guards included, and entries with fewer than four fields are passed
// over.
void objRuvoLoadFile::ev_user(int n) {
  if (n != 0) return;
  for (Instance* i : instances_of(all))
    if (i->active() && inCell(i->x, i->y)) i->instance_destroy();
  with<objRuvoEntrances>([this](objRuvoEntrances& e) {
    const std::vector<std::string>& c = ruvo::codes();
    e.selected = e.n >= 0 && e.n < static_cast<double>(c.size()) && c[static_cast<size_t>(e.n)] == entrance;
  });
  if (selected < 0 || selected >= static_cast<double>(rooms.size())) return;
  for (const std::string& entry : ruvo::scrRuvoStringSplit(rooms[static_cast<size_t>(selected)], "/")) {
    std::vector<std::string> f = ruvo::scrRuvoStringSplit(entry, ",");
    if (f.size() < 4) continue;
    int o = object_get_index(f[0]);
    if (o < 0) continue;  // nothing to show for a kind the game lacks
    Instance* inst = instance_create(256 + std::atof(f[2].c_str()), std::atof(f[3].c_str()), o);
    int spr = asset_get_index(f[1]);
    const SpriteAsset* sa = spr >= 0 ? sprite_asset(spr) : nullptr;
    // The name is compared again because the index found by name could belong to an asset that is
    // not a sprite; without a match the new instance keeps the sprite it was created with.
    if (sa && sa->name == f[1]) inst->sprite_index = spr;
  }
}

void objRuvoLoadFile::ev_draw() {
  draw_set_colour(loaded ? c_red : c_white);
  draw_rectangle(x, y, x + 79, y + 31, false);
  draw_set_colour(c_black);
  draw_rectangle(x, y, x + 79, y + 31, true);
  draw_set_halign(fa_center);
  draw_set_valign(fa_middle);
  draw_text(x + 40, y + 16, "Load File");
  auto button = [](double bx, double by, double w, const char* label) {
    draw_set_colour(c_white);
    draw_rectangle(bx, by, bx + w - 1, by + w - 1, false);
    draw_set_colour(c_black);
    draw_rectangle(bx, by, bx + w - 1, by + w - 1, true);
    draw_text(bx + w / 2, by + w / 2, label);
  };
  button(x + 96, y, 32, "X");
  button(minusX, minusY, mpW, "-");
  button(plusX, plusY, mpW, "+");
  draw_set_colour(c_white);
  // Pages count from 0 inside and from 1 on screen.
  draw_text(x + 60, y + 66, real_to_string(selected + 1) + " / " + real_to_string(static_cast<double>(rooms.size())));
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
}

QLMR_REGISTER(objRuvoEditorControl, d.sprite = sprRuvoEditor; d.depth = 0; d.visible = true;);
QLMR_REGISTER(objRuvoEntrances, d.depth = 0;);
QLMR_REGISTER(objRuvoLoadFile, d.depth = 0;);
