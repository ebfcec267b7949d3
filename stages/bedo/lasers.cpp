/*
 * Runs two opposite sets of lasers and the switches that swap them. A touch reaches col_objPlayer,
 * which calls ev_user(0) once per contact; that reads the switch's frame, flips the frame on all
 * switches and sets each laser to match. The frame is the only record of the state, so it must
 * stay the same on all switches of a room. The wall and floor lasers registered last take no part.
 */
#include "stages/bedo/lasers.h"
#include "assets/ids/bedo.h"

#include <cmath>

using namespace engine;

namespace {
// 80 in each colour byte, so channel order does not matter; as a blend it dims the sprite to about
// 31% (80 / 255).
constexpr int kDarkBlend = 80 | (80 << 8) | (80 << 16);
constexpr int kWhite = 0xffffff;
}  // namespace

// The parent's create runs first so that the values set here win over its own.
#define QLMR_BEDO_LASER_CREATE(Cls, Killer, Speed) \
  void Cls::ev_create() {                          \
    Parent::ev_create();                           \
    killer = Killer;                               \
    image_speed = Speed;                           \
  }
QLMR_BEDO_LASER_CREATE(objBedozLazVer, 1, 0.4)
QLMR_BEDO_LASER_CREATE(objBedozLazHor, 1, 0.4)
QLMR_BEDO_LASER_CREATE(objBedozLazBlok, 1, 0.4)
QLMR_BEDO_LASER_CREATE(objBedozLazVerOff, 0, 0.1)
QLMR_BEDO_LASER_CREATE(objBedozLazHorOff, 0, 0.1)
#undef QLMR_BEDO_LASER_CREATE

void objBedozLazBlokOff::ev_create() {
  Parent::ev_create();
  killer = 0;
  // Lit and dark blocks share one sprite, so the tint alone shows which are harmless.
  image_blend = kDarkBlend;
  image_speed = 1;
}

void objBedozLazerSwitch::ev_create() {
  collision = 0;
  image_speed = 0;
  image_index = 0;
}

void objBedozLazerSwitch::ev_step() {
  // Re-arms the switch only once the Kid has left it; each switch keeps its own latch.
  if (!place_meeting(*this, x, y, objPlayer::kIndex)) collision = 0;
}

void objBedozLazerSwitch::col_objPlayer(objPlayer&) {
  // Without the latch, standing on the switch would flip the lasers again on each step of contact.
  if (collision <= 0.5) event_user(0);
  collision = 1;
}

namespace {
// One kind lit or dark; a sprite change keeps the frame number.
template <class L>
void beam(bool lit, int litSprite, int darkSprite) {
  with<L>([&](L& l) {
    l.killer = lit ? 1 : 0;
    l.sprite_index = lit ? litSprite : darkSprite;
    l.image_speed = lit ? 0.4 : 0.1;
  });
}
template <class L>
void block(bool lit) {
  // Leaves image_speed alone, so blocks keep the speed from their create: 0.4 for objBedozLazBlok,
  // 1 for objBedozLazBlokOff.
  with<L>([&](L& l) {
    l.killer = lit ? 1 : 0;
    l.image_blend = lit ? kWhite : kDarkBlend;
  });
}
}  // namespace

void objBedozLazerSwitch::ev_user(int n) {
  if (n != 0) return;
  audio_play_sound(sndSwitch, 0, false);
  // Read before the loop below changes this switch's own frame.
  const bool swap = std::lround(image_index) == 0;
  // From frame 0, swap is true: switches go to frame 1, the Off kinds light up and the others go
  // dark. The next touch reads 1 and puts it all back.
  with<objBedozLazerSwitch>([swap](objBedozLazerSwitch& s) { s.image_index = swap ? 1 : 0; });
  beam<objBedozLazHorOff>(swap, sprLazHor, sprLazHorOff);
  beam<objBedozLazVerOff>(swap, sprLazVer, sprLazVerOff);
  beam<objBedozLazHor>(!swap, sprLazHor, sprLazHorOff);
  beam<objBedozLazVer>(!swap, sprLazVer, sprLazVerOff);
  block<objBedozLazBlok>(!swap);
  block<objBedozLazBlokOff>(swap);
}

QLMR_REGISTER(objBedozLazVer, d.sprite = sprLazVer; d.depth = 2;);
QLMR_REGISTER(objBedozLazHor, d.sprite = sprLazHor; d.depth = 0;);
QLMR_REGISTER(objBedozLazBlok, d.sprite = sprLazBlok; d.depth = 0;);
QLMR_REGISTER(objBedozLazVerOff, d.sprite = sprLazVerOff; d.depth = 0;);
QLMR_REGISTER(objBedozLazHorOff, d.sprite = sprLazHorOff; d.depth = 0;);
QLMR_REGISTER(objBedozLazBlokOff, d.sprite = sprLazBlok; d.depth = 0;);
QLMR_REGISTER(objBedozLazerSwitch, d.sprite = sprBedoSwitch; d.depth = 1;
              d.collide(&objBedozLazerSwitch::col_objPlayer););
QLMR_REGISTER(objBedozBbLazWall, d.sprite = sprBedoLaserH; d.depth = 4;);
QLMR_REGISTER(objBedozFloorIsLavaBottom, d.sprite = sprBedoLaserH3; d.depth = 0;);
QLMR_REGISTER(objBedozFloorIsLavaTop, d.sprite = sprBedoLaserH2; d.depth = 0;);
