/*
 * Keeps the stage's shared state alive from room to room and gives each room its look and music. A
 * persistent manager decides at room start whether the Kid is still in the stage; if so, it fires
 * event 0 on the persistent controller, which lays tiles, swaps sprites, picks the tune and resets
 * gains. lookOf() turns the room's name into a tileset and a tune. The controller owns the
 * particle system and the star type and frees both when destroyed.
 */
#include "stages/pulko/stage.h"

#include <string>
#include <vector>

#include "assets/ids/menus.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "stages/pulko/tower.h"
#include "stages/pulko/globals_pulko.h"

using namespace engine;

void scrPulkoInitializeGlobals() {
  global.pulkoProgress.assign(12, 0.0);
  global.pulkoSaveProgress.assign(12, 0.0);
}

double pulkoInit() { return 0; }

namespace {
// A name with no asset is passed over; the gain changes at once, with no fade.
void setGain(const char* name, double gain) {
  int snd = asset_get_index(name);
  if (snd >= 0) audio_sound_gain(snd, gain, 0);
}
}  // namespace

void objPulkoGlobal::ev_create() {
  globalPulko.pulkoPsys = part_system_create();
  part_system_depth(globalPulko.pulkoPsys, 1500);
  savePartType = part_type_create();
  double t = savePartType;
  part_type_shape(t, pt_shape_star);
  part_type_colour_mix(t, 16711808, 8388863);
  part_type_alpha3(t, 1, 0.75, 0);
  part_type_life(t, 50, 60);
  part_type_size(t, 0.2, 0.4, 0, 0);
  part_type_speed(t, 4, 8, -0.15, 0);
  part_type_direction(t, 0, 360, 0, 0);
  part_type_orientation(t, 0, 360, 0, 0, false);
  part_type_gravity(t, 0, 270);
  part_type_blend(t, false);
  setGain("sndVCoin", 0.5);
  setGain("musPulko2", 0.5);
  setGain("musPulko3", 0.75);
  setGain("musPulko4", 0.4);
  setGain("sndPulkoSave", 0.75);
  setGain("sndPulkoScroll", 0.75);
}

void objPulkoGlobal::ev_destroy() {
  if (part_system_exists(globalPulko.pulkoPsys)) part_system_destroy(globalPulko.pulkoPsys);
  if (part_type_exists(savePartType)) part_type_destroy(savePartType);
  // The stage's own music and sounds keep their gains.
  setGain("sndVCoin", 1);
}

namespace {

enum class Tune { Keep, FromMenu, Play };
struct Look {
  int tileset;  // number of bPulkoFgNN
  const char* music;
  Tune tune;
};

// Each part of the stage: its tileset and its music.
Look lookOf(const std::string& name) {
  // Floor rooms are rPulkoF plus two digits: rPulkoF05 gives set 5, while floors 1 and 2 swap
  // sets, so rPulkoF01 gets 2. std::stoi throws on text without a leading number, so digits must
  // follow the prefix. rPulkoEnd also has nine characters but fails the prefix test.
  if (name.rfind("rPulkoF", 0) == 0 && name.size() == 9) {
    int floor = std::stoi(name.substr(7));
    int set = floor == 1 ? 2 : floor == 2 ? 1 : floor;
    return {set, "musPulko1", Tune::Play};
  }
  struct Area {
    int tileset;
    const char* music;
    Tune tune;
    std::vector<const char*> rooms;
  };
  static const std::vector<Area> areas = {
      {13, "musPulko1", Tune::FromMenu,
       {"rPulko5050", "rPulko5051", "rPulko5052", "rPulko4951", "rPulko4952", "rPulko4953", "rPulko4954", "rPulko4955",
        "rPulko4854", "rPulko5054"}},
      {14, "musPulko2", Tune::Play, {"rPulko4754", "rPulko4755", "rPulko4654", "rPulko4554"}},
      {15, "musPulko2", Tune::Play, {"rPulko4454", "rPulko4455", "rPulko4456"}},
      {16, "musPulko2", Tune::Play, {"rPulko4553", "rPulko4552", "rPulko4551"}},
      {17, "musPulko4", Tune::Play, {"rPulko4555", "rPulko4655", "rPulko4656", "rPulko4556", "rPulko4557"}},
      {18, "musPulko3", Tune::Play, {"rPulko4956", "rPulko4957", "rPulko4958"}},
      {19, "musPulko3", Tune::Play, {"rPulko4858", "rPulko4857", "rPulko4757"}},
      {20, "musPulko3", Tune::Play, {"rPulko4959", "rPulko5059", "rPulko5060", "rPulko5061", "rPulko4961"}},
      {21, "musPulko4", Tune::Play, {"rPulko5058", "rPulko5158", "rPulko5159"}},
      {22, "musPulko4", Tune::Play, {"rPulko5154", "rPulko5254", "rPulko5354"}},
  };
  for (const Area& a : areas)
    for (const char* r : a.rooms)
      if (name == r) return {a.tileset, a.music, a.tune};
  // A room listed nowhere gets tileset 2, and the null music leaves the current tune alone.
  return {2, nullptr, Tune::Keep};
}

int tilesetIndex(int n) {
  // Padded to two digits: 7 gives bPulkoFg07, 13 gives bPulkoFg13.
  std::string name = n < 10 ? "bPulkoFg0" + std::to_string(n) : "bPulkoFg" + std::to_string(n);
  return asset_get_index(name);
}

template <class Kind>
void reskin(const char* sprite) {
  int spr = asset_get_index(sprite);
  if (spr < 0) return;
  with<Kind>([spr](Kind& k) { k.sprite_index = spr; });
}

}  // namespace

// Dresses the room in the look of its part of the stage.
void objPulkoGlobal::ev_user(int n) {
  if (n != 0) return;
  const std::string name = room_get_name(room);
  const Look look = lookOf(name);
  bgIndex = tilesetIndex(look.tileset);
  globalPulko.pulkoBgIndex = bgIndex;
  const int bg = static_cast<int>(bgIndex);
  // These two rooms get no block tiles, and neither does a room whose tileset was not found.
  if (bg >= 0 && name != "rPulkoF12" && name != "rPulkoEnd")
    with<objBlock>([bg](objBlock& b) { tile_add(bg, 0, 0, 32, 32, b.x, b.y, 1000); });
  reskin<objSpikeUp>("sprPulkoSpikeUp");
  reskin<objSpikeRight>("sprPulkoSpikeRight");
  reskin<objSpikeDown>("sprPulkoSpikeDown");
  reskin<objSpikeLeft>("sprPulkoSpikeLeft");
  const int up = asset_get_index("sprPulkoElevatorBlockUp"), down = asset_get_index("sprPulkoElevatorBlockDown");
  with<objElevatorBlockUp>([up](objElevatorBlockUp& e) {
    e.image_alpha = 0.4;
    e.depth = 25;
    if (up >= 0) e.sprite_index = up;
  });
  with<objElevatorBlockDown>([down](objElevatorBlockDown& e) {
    e.image_alpha = 0.4;
    e.depth = 25;
    if (down >= 0) e.sprite_index = down;
  });
  // The tower floors' frame, three cells thick.
  if (bg >= 0 && instance_exists<objPulkoFloorManager>()) {
    // The sides: columns at x 0, 32, 64 and 704, 736, 768, each with 19 cells from y 0 to 576.
    for (int side = 0; side < 2; ++side)
      for (int c = 0; c < 3; ++c)
        for (int k = 0; k <= 18; ++k) tile_add(bg, 0, 0, 32, 32, 704 * side + 32 * c, 32 * k, 1000);
    // Top and bottom fill the 19 columns between the sides, x 96 to 672, so no frame cell is laid
    // twice.
    for (int side = 0; side < 2; ++side)
      for (int c = 0; c <= 18; ++c)
        for (int k = 0; k < 3; ++k) tile_add(bg, 0, 0, 32, 32, 96 + 32 * c, 512 * side + 32 * k, 1000);
  }
  if (look.music) {
    int tune = asset_get_index(look.music);
    // FromMenu starts the tune just when the menu's music is current; any other music is left
    // alone.
    bool play = look.tune == Tune::Play || (look.tune == Tune::FromMenu && req(global.currentMusicID, musMirvoMenu));
    if (tune >= 0 && play) scrPlayMusic(tune, true);
  }
  // The ending's wipe in tower.cpp fades musPulko1 to musPulko4 down to 0, so they are set again
  // for each room that is dressed.
  setGain("sndVCoin", 0.5);
  setGain("musPulko1", 1);
  setGain("musPulko2", 0.5);
  setGain("musPulko3", 0.75);
  setGain("musPulko4", 0.4);
  setGain("sndPulkoSave", 0.75);
  setGain("sndPulkoScroll", 0.75);
}

void objPulkoGlobal::ev_room_end() {
  // The particle system outlives the room, so stars still in it would otherwise be carried into
  // the next one.
  if (part_system_exists(globalPulko.pulkoPsys)) part_particles_clear(globalPulko.pulkoPsys);
}

void objPulkoRoomManager::ev_create() {
  r = room;
  // The count includes this instance, so 1 means that no older manager was carried in. A copy
  // placed in a later room finds the persistent one and marks itself as not real.
  if (instance_number<objPulkoRoomManager>() == 1) {
    realObj = 1;
    instance_create<objPulkoGlobal>(0, 0);
  } else {
    realObj = 0;
  }
}

void objPulkoRoomManager::ev_room_start() {
  if (!truth(realObj)) return;
  // Alone in a room other than r, the manager has met no placed copy, so this room lies outside
  // the stage. In its first room it is alone too, which is why r is compared.
  if (instance_number<objPulkoRoomManager>() == 1 && !req(room, r)) {
    // The Kid has left the stage.
    with<objPulkoGlobal>([](objPulkoGlobal& g) { g.instance_destroy(); });
    instance_destroy();
    return;
  }
  // The copies are persistent and would travel along. Dropping them brings the count back to 1,
  // which the test above relies on in the next room.
  with<objPulkoRoomManager>([](objPulkoRoomManager& m) {
    if (!truth(m.realObj)) m.instance_destroy();
  });
  with<objPulkoGlobal>([](objPulkoGlobal& g) { g.event_user(0); });
}

QLMR_REGISTER(objPulkoGlobal, d.sprite = -1; d.depth = 0; d.persistent = true;);
QLMR_REGISTER(objPulkoRoomManager, d.sprite = -1; d.depth = 25; d.persistent = true;);
