#include "stages/duud/ending.h"

#include "assets/ids/blocks.h"
#include "assets/ids/duud.h"
#include "frame/globals.h"
#include "gimmicks/objBlock.h"
#include "stages/fenk/black_fade.h"

using namespace engine;

void objDuudBlackBlockChanger::ev_room_start() {
  with<objBlock>([](objBlock& b) {
    b.sprite_index = sprDuudBlackBlock;
    b.image_alpha = 0.11;
    b.visible = true;
  });
}

// Leaving the room alive is how the Kid reaches the trigger below it.
void objDuudEndTrigger::ev_room_start() { global.edgeDeath = 0; }

void objDuudEndTrigger::ev_room_end() { global.edgeDeath = 1; }

void objDuudEndTrigger::col_objPlayer(objPlayer& other) {
  other.instance_destroy();  // not a death: nothing counted, no game over
  instance_create<objFenkBlackFade>(0, 0);
  audio_sound_gain(global.currentMusic, 0, 4000);
}

QLMR_REGISTER(objDuudBlackBlockChanger, d.sprite = sprDuudBlackBlock; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objDuudEndTrigger, d.sprite = sprTriggerMask; d.visible = true; d.depth = 0;
              d.collide(&objDuudEndTrigger::col_objPlayer););
