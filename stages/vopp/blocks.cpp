/*
 * Gives the stage's own blocks and spikes their looks, their breaking and, for the two up spikes,
 * their walk. The create handlers swap in a secret sprite once, while the draw handlers ask about
 * the secret look again at each draw. Eraser collisions here deal only with the struck object;
 * what becomes of the eraser is settled by its own handlers in controls.cpp. The walkers wait
 * until other code sets their lets_fucking_goooo, as the boss does for objVopp_SpikeUp.
 */
#include "stages/vopp/blocks.h"

#include "assets/ids/hazards.h"
#include "assets/ids/vopp.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stages/vopp/controls.h"
#include "stages/vopp/pickups.h"
#include "stages/vopp/renderers.h"
#include "stages/vopp/spawners.h"

using namespace engine;

namespace {

// Without a marker whose create event has run, the sprite set at registration stays.
void secretSprite(Instance& i, int spr) {
  if (vopp::secretLookAtCreate()) i.sprite_index = spr;
}

// A block erased over a shoot refresher takes the refreshers standing in
// blocks with it, and the double jump they gave.
void dropRefreshersInBlocks(Instance& block) {
  // Needs a player and a refresher touching this block, or nothing happens. After that it covers
  // the whole room: each refresher that overlaps an objVopp_block goes, not just the one touching
  // the erased block.
  objPlayer* kid = first<objPlayer>();
  if (!kid || !place_meeting(block, block.x, block.y, objShootRefresherR::kIndex)) return;
  with<objShootRefresherR>([&](objShootRefresherR& r) {
    if (!place_meeting(r, r.x, r.y, objVopp_block::kIndex)) return;
    r.instance_destroy();
    with<objPlayer>([](objPlayer& p) { p.djump = 0; });
  });
}

// Only the effects: the caller decides whether the object is destroyed, which lets the joke block
// outlive its own breaking.
void breakApart(Instance& i) {
  vopp::burst(i.x, i.y, true);
  audio_play_sound(sndDotkidChange, 1, false);
}

// Keeps the instance's scale but draws frame 0 unrotated, in solid black at full opacity.
void silhouette(Instance& i) {
  draw_sprite_ext(i.sprite_index, 0, i.x, i.y, i.image_xscale, i.image_yscale, 0, c_black, 1);
}

// Both walkers keep to the blocks under them and turn where the row ends.
template <class Spike>
void walk(Spike& s) {
  s.speed = 1;
  // Both lower neighbours, 32 pixels to either side, must be an objVopp_block, so the spike turns
  // before it hangs over the end of the row.
  if (place_meeting(s, s.x - 32, s.y + 32, objVopp_block::kIndex) &&
      place_meeting(s, s.x + 32, s.y + 32, objVopp_block::kIndex)) {
    s.h = 0;
  } else {
    s.direction = s.direction + 180;
    // Counts failed tests in a row. At a row's end one turn takes the spike back to where the test
    // passed, and h returns to 0. With its support erased the test fails step after step, h runs
    // 1, 2, 3, 4, 5, and the caller destroys the spike at 5.
    s.h += 1;
  }
}

}  // namespace

void objVopp_block::ev_create() { secretSprite(*this, sprVopp_Bummer); }

void objVopp_block::ev_draw() {
  if (vopp::drawsSecretLook()) draw_sprite(sprVopp_Bummer, 0, x, y);
}

// The refreshers are looked up first, because the search matches them against blocks that still
// stand.
void objVopp_block::col_objVopp_Eraser(objVopp_Eraser&) {
  dropRefreshersInBlocks(*this);
  breakApart(*this);
  instance_destroy();
}

// Resets joke, so whoever wants the joke block has to set it to 1 after this event.
void objVopp_BlockBounce::ev_create() {
  secretSprite(*this, sprVopp_Bummer);
  joke = 0;
  t = 0;
}

void objVopp_BlockBounce::ev_step() {
  if (req(joke, 2)) t += 1;
  // Fog comes at t = 3, 6, 9 and so on; the test for t above 0 keeps a block that was never
  // triggered, with t at 0, from matching as a multiple of 3.
  if (rgt(t, 0) && req(mod(t, 3), 0)) {
    auto* f = instance_create<objVopp_Fog>(room_width + 100, random_range(-200, 800));
    f->speed = random_range(2, 20);
    f->direction = 180;
  }
  // True for a single step, the first after the joke block is erased, since t keeps rising from
  // then on. The secret item and its indicator move down 240 pixels just once.
  if (req(t, 1)) {
    with<objVashmereSecretItem>([](objVashmereSecretItem& s) { s.y += 240; });
    with<objSecretCollectedIndicator>([](objSecretCollectedIndicator& s) { s.y += 240; });
    audio_play_sound(sndBlockChange, 1, false);
  }
}

void objVopp_BlockBounce::ev_draw() {
  if (vopp::drawsSecretLook()) {
    draw_self();
    return;
  }
  vopp::drawRainbowStrips(sprVopp_its_literally_a_white_square, x, y);
}

void objVopp_BlockBounce::col_objVopp_Eraser(objVopp_Eraser&) {
  dropRefreshersInBlocks(*this);
  breakApart(*this);
  if (req(joke, 0)) {
    instance_destroy();
  } else if (req(joke, 1)) {
    // Moved rather than destroyed, because ev_step must go on running to send the fog. The burst
    // above has already used the old position.
    y = -200;
    joke = 2;
  }
}

void objVopp_SpikeUp::ev_create() {
  secretSprite(*this, sprVopp_Bummer1);
  lets_fucking_goooo = 0;
  t = 100;
  h = 0;
  pos = 32;
}

void objVopp_SpikeUp::ev_step() {
  // Once armed, t falls from 100 to 0 in 100 steps, and the first walking step follows within the
  // step that reaches 0. From then on t rests at 0 and the state stays 2.
  if (req(lets_fucking_goooo, 1)) t -= 1;
  if (req(t, 0)) lets_fucking_goooo = 2;
  if (req(lets_fucking_goooo, 2)) walk(*this);
  if (req(h, 5)) instance_destroy();
}

void objVopp_SpikeUp::ev_draw() {
  if (vopp::drawsSecretLook()) silhouette(*this);
  // Shows from t = 98 down to 1, so neither an idle spike (t = 100) nor a walking one (t = 0)
  // carries the picture.
  if (rgt(t, 0) && rlt(t, 99)) draw_sprite(sprVopp_HOLYSHITAAAAAA, 0, x + pos, y);
}

void objVopp_SpikeUp::col_objVopp_Eraser(objVopp_Eraser&) {
  breakApart(*this);
  instance_destroy();
}

void objVopp_SpikeUp::col_objVopp_BlockBounce(objVopp_BlockBounce&) { direction = direction + 180; }

void objVopp_SpikeUpButNot::ev_create() {
  secretSprite(*this, sprVopp_Bummer1);
  lets_fucking_goooo = 0;
  h = 0;
}

void objVopp_SpikeUpButNot::ev_step() {
  // State 1 already means walking here, while in objVopp_SpikeUp it means counting down.
  if (req(lets_fucking_goooo, 1)) walk(*this);
  if (req(h, 5)) instance_destroy();
}

void objVopp_SpikeUpButNot::ev_draw() {
  if (vopp::drawsSecretLook()) {
    draw_self();
    return;
  }
  vopp::drawRainbowStrips(sprVopp_SpikeUp, x, y);
}

void objVopp_SpikeUpButNot::col_objVopp_Eraser(objVopp_Eraser&) {
  breakApart(*this);
  instance_destroy();
}

void objVopp_SpikeLeft::ev_create() { secretSprite(*this, sprVopp_Bummer4); }
void objVopp_SpikeLeft::ev_draw() {
  if (vopp::drawsSecretLook()) silhouette(*this);
}
void objVopp_SpikeLeft::col_objVopp_Eraser(objVopp_Eraser&) {
  breakApart(*this);
  instance_destroy();
}
// A free trigger removes the spike without specks or sound, unlike the eraser.
void objVopp_SpikeLeft::col_objFreeTrigger(objFreeTrigger&) { instance_destroy(); }

void objVopp_SpikeDown::ev_create() { secretSprite(*this, sprVopp_Bummer3); }
void objVopp_SpikeDown::ev_draw() {
  if (vopp::drawsSecretLook()) silhouette(*this);
}
void objVopp_SpikeDown::col_objVopp_Eraser(objVopp_Eraser&) {
  breakApart(*this);
  instance_destroy();
}
void objVopp_SpikeDown::col_objFreeTrigger(objFreeTrigger&) { instance_destroy(); }

void objVopp_SpikeRight::ev_create() { secretSprite(*this, sprVopp_Bummer2); }
void objVopp_SpikeRight::ev_draw() {
  if (vopp::drawsSecretLook()) silhouette(*this);
}
void objVopp_SpikeRight::col_objVopp_Eraser(objVopp_Eraser&) {
  breakApart(*this);
  instance_destroy();
}

void objVopp_WackySpikeDown::ev_create() { secretSprite(*this, sprVopp_Bummer3); }
void objVopp_WackySpikeDown::col_objVopp_Eraser(objVopp_Eraser&) {
  breakApart(*this);
  instance_destroy();
}
void objVopp_WackySpikeDown::col_objFreeTrigger(objFreeTrigger&) { instance_destroy(); }

QLMR_REGISTER(objVopp_block, d.sprite = sprVopp_Block; d.depth = -10000; d.solid = true;
              d.collide(&objVopp_block::col_objVopp_Eraser););
QLMR_REGISTER(objVopp_BlockBounce, d.sprite = sprVopp_Block; d.depth = 100; d.solid = true;
              d.collide(&objVopp_BlockBounce::col_objVopp_Eraser););
// Of the two walkers only this one reacts to objVopp_BlockBounce; objVopp_SpikeUpButNot turns at
// row ends alone.
QLMR_REGISTER(objVopp_SpikeUp, d.sprite = sprVopp_SpikeUp; d.depth = 10; d.collide(&objVopp_SpikeUp::col_objVopp_Eraser);
              d.collide(&objVopp_SpikeUp::col_objVopp_BlockBounce););
QLMR_REGISTER(objVopp_SpikeUpButNot, d.sprite = sprVopp_SpikeUp; d.depth = 10;
              d.collide(&objVopp_SpikeUpButNot::col_objVopp_Eraser););
QLMR_REGISTER(objVopp_SpikeLeft, d.sprite = sprVopp_SpikeLeft; d.depth = 10;
              d.collide(&objVopp_SpikeLeft::col_objVopp_Eraser); d.collide(&objVopp_SpikeLeft::col_objFreeTrigger););
QLMR_REGISTER(objVopp_SpikeDown, d.sprite = sprVopp_SpikeDown; d.depth = 10;
              d.collide(&objVopp_SpikeDown::col_objVopp_Eraser); d.collide(&objVopp_SpikeDown::col_objFreeTrigger););
QLMR_REGISTER(objVopp_SpikeRight, d.sprite = sprVopp_SpikeRight; d.depth = 10;
              d.collide(&objVopp_SpikeRight::col_objVopp_Eraser););
QLMR_REGISTER(objVopp_WackySpikeDown, d.sprite = sprVopp_HalfGaming; d.depth = 10; d.visible = false;
              d.collide(&objVopp_WackySpikeDown::col_objVopp_Eraser);
              d.collide(&objVopp_WackySpikeDown::col_objFreeTrigger););
