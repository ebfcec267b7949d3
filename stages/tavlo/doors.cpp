#include "stages/tavlo/doors.h"

#include "assets/ids/hazards.h"
#include "assets/ids/tavlo.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "stages/tavlo/blocks.h"

using namespace engine;

namespace {
double& board(double trg) { return global.trigger[static_cast<size_t>(trg)]; }
}  // namespace

void objTavloTriggerButton::ev_create() {
  trg = 0;
  image_speed = 0;
}

void objTavloTriggerButton::press() {
  image_index = 1;
  board(trg) = 1;
  audio_play_sound(sndDotkidChange, 0, false);
}

void objTavloTriggerButton::ev_step() {
  // The second test sees the first one's press: Kid and box together click once.
  if (place_meeting(*this, x, y, objPlayer::kIndex) && req(image_index, 0)) press();
  if (place_meeting(*this, x, y, objTavloBox::kIndex) && req(image_index, 0)) press();
}

void objTavloTriggerButton::col_objBullet(objBullet&) {
  if (req(image_index, 0)) press();
}

// Creation code has set trg by now; the doors first poll in the next step.
void objTavloTriggerButton::ev_room_start() { board(trg) = 0; }

void objTavloSpikeDoor::ev_create() {
  trg = 0;
  image_speed = 0;
  triggered = 0;
  if (room == rStarLevel5) depth = 0;
}

void objTavloSpikeDoor::ev_step() {
  if (!truth(triggered) && truth(board(trg))) {
    image_speed = 1;
    triggered = 1;
  }
}

QLMR_REGISTER(objTavloTriggerButton, d.sprite = sprTavloTriggerButton; d.depth = 10;
              d.collide(&objTavloTriggerButton::col_objBullet););
QLMR_REGISTER(objTavloSpikeDoor, d.sprite = sprTavloSpikeDoor; d.depth = 1000001;);
