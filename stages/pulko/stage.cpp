#include "stages/pulko/stage.h"

#include "frame/globals.h"

using namespace engine;

void scrPulkoInitializeGlobals() {
  global.pulkoProgress.assign(12, 0.0);
  global.pulkoSaveProgress.assign(12, 0.0);
}

double pulkoInit() { return 0; }

namespace {
void setGain(const char* name, double gain) {
  int snd = asset_get_index(name);
  if (snd >= 0) audio_sound_gain(snd, gain, 0);
}
}  // namespace

void objPulkoGlobal::ev_create() {
  global.pulkoPsys = part_system_create();
  part_system_depth(global.pulkoPsys, 1500);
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
  if (part_system_exists(global.pulkoPsys)) part_system_destroy(global.pulkoPsys);
  if (part_type_exists(savePartType)) part_type_destroy(savePartType);
  // The stage's own music and sounds keep their gains.
  setGain("sndVCoin", 1);
}

// The room's dressing (tileset, tiles under blocks, spike looks, music) is
// still to come; the manager already asks for it at every room start.
void objPulkoGlobal::ev_user(int) {}

void objPulkoGlobal::ev_room_end() {
  if (part_system_exists(global.pulkoPsys)) part_particles_clear(global.pulkoPsys);
}

void objPulkoRoomManager::ev_create() {
  r = room;
  if (instance_number<objPulkoRoomManager>() == 1) {
    realObj = 1;
    instance_create<objPulkoGlobal>(0, 0);
  } else {
    realObj = 0;
  }
}

void objPulkoRoomManager::ev_room_start() {
  if (!truth(realObj)) return;
  if (instance_number<objPulkoRoomManager>() == 1 && !req(room, r)) {
    // The Kid has left the stage.
    with<objPulkoGlobal>([](objPulkoGlobal& g) { g.instance_destroy(); });
    instance_destroy();
    return;
  }
  with<objPulkoRoomManager>([](objPulkoRoomManager& m) {
    if (!truth(m.realObj)) m.instance_destroy();
  });
  with<objPulkoGlobal>([](objPulkoGlobal& g) { g.event_user(0); });
}

QLMR_REGISTER(objPulkoGlobal, d.sprite = -1; d.depth = 0; d.persistent = true;);
QLMR_REGISTER(objPulkoRoomManager, d.sprite = -1; d.depth = 25; d.persistent = true;);
