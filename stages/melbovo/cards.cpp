/*
 * Swaps whole suits of cards between solid and ghost forms when a trigger is hit. A player or
 * balloon contact leads to ev_user(0), which resets the triggers of all four suits and then walks
 * kCardKinds, replacing each card by its counterpart through exchange. Afterwards only the struck
 * suit's cards are solid. The suit numbers tie it together: suit(), the suit column and the index
 * into kTriggers have to agree.
 */
#include "stages/melbovo/cards.h"

#include <cmath>

#include "assets/ids/melbovo.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/melbovo/balloon.h"

using namespace engine;

// Tests each axis on its own, so a corner can turn both speeds. The card first closes the
// remaining gap and then reverses: at hspeed 6 with a wall 4 pixels off, it moves those 4 and
// leaves at -6.
void melbovoCardBounce(Instance& self) {
  if (!place_free(self, self.x + self.hspeed, self.y)) {
    move_contact_solid(self, rle(self.hspeed, 0) ? 180 : 0, std::fabs(self.hspeed));
    self.hspeed = -self.hspeed;
  }
  if (!place_free(self, self.x, self.y + self.vspeed)) {
    move_contact_solid(self, rle(self.vspeed, 0) ? 90 : 270, std::fabs(self.vspeed));
    self.vspeed = -self.vspeed;
  }
}

namespace {

// The exchange visits these kinds in this order; a suit's ghosts turn solid,
// the other suits' solids turn ghost.
struct CardKind {
  int suit, solid, ghost;
  bool spike;  // spikes also carry their rotation across
};
// Suit 2 has two rows, blocks and spikes, so both change together.
const CardKind kCardKinds[] = {
    {0, objMelbovoCardBlockA::kIndex, objMelbovoCardBlockAOff::kIndex, false},
    {1, objMelbovoCardBlockB::kIndex, objMelbovoCardBlockBOff::kIndex, false},
    {2, objMelbovoCardBlockC::kIndex, objMelbovoCardBlockCOff::kIndex, false},
    {2, objMelbovoCardSpikeC::kIndex, objMelbovoCardSpikeCOff::kIndex, true},
    {3, objMelbovoCardBlockD::kIndex, objMelbovoCardBlockDOff::kIndex, false},
};
const int kTriggers[] = {objMelbovoCardBlockTriggerA::kIndex, objMelbovoCardBlockTriggerB::kIndex,
                         objMelbovoCardBlockTriggerC::kIndex, objMelbovoCardBlockTriggerD::kIndex};

// Creates the new card before destroying the old one, since position and speed are read from it; a
// moving card thus keeps moving. Anything not copied here starts from the new kind's own defaults.
void exchange(int from, int to, bool spike) {
  with(from, [to, spike](Instance& old) {
    if (old.destroyed()) return;
    Instance* card = instance_create(old.x, old.y, to);
    card->vspeed = static_cast<double>(old.vspeed);
    card->hspeed = static_cast<double>(old.hspeed);
    if (spike) card->image_angle = old.image_angle;
    old.instance_destroy();
  });
}

}  // namespace

void MelbovoCardTrigger::ev_create() {
  enabled = 1;
  // Half a turn of the sine per second, up or down first at random, so a full bob takes two
  // seconds.
  wobbleV_speed = choose({-1.0, 1.0}) * M_PI / room_speed;
  wobbleV_distance = 2;
  aaV = 0;
  newY = ystart;
}

void MelbovoCardTrigger::ev_step() {
  if (req(enabled, 1)) {
    if (rlt(image_alpha, 1)) image_alpha += 0.025;
    image_angle = 0;
  } else {
    if (rgt(image_alpha, 0.5)) image_alpha -= 0.025;
    // Spins one full turn as it dims to 0.5. Going back to 0 on enabling doesn't show, as -360 and
    // 0 look the same.
    image_angle = lerp(image_angle, -360, 0.2);
  }
  aaV += wobbleV_speed;
  // Computed from the fixed newY rather than added to y, so the bob can't drift.
  y = newY + wobbleV_distance * std::sin(aaV);
}

void MelbovoCardTrigger::ev_draw() {
  // The offset copy goes first to lie underneath. It is 0.5 fainter, so it vanishes when a spent
  // trigger has dimmed.
  draw_sprite_ext(sprite_index, image_index, x + 2, y + 2, image_xscale, image_yscale, image_angle, image_blend,
                  image_alpha - 0.5);
  draw_self();
}

void MelbovoCardTrigger::col_balloon(Instance& balloon) {
  if (req(static_cast<objMelbovoBalloon&>(balloon).trg, 1)) event_user(0);
}

void MelbovoCardTrigger::ev_user(int n) {
  // A spent trigger ignores further contact; otherwise a lasting overlap would repeat the sound
  // and the exchange.
  if (n != 0 || !req(enabled, 1)) return;
  enabled = 0;
  audio_play_sound(sndMelbovoCardBlockTrigger, 0, false);
  for (int s = 0; s < 4; ++s) {
    // Every trigger of this suit is switched off, not just the one hit, and the other three suits
    // become available.
    const double state = s == suit() ? 0 : 1;
    with(kTriggers[s], [state](Instance& t) { static_cast<MelbovoCardTrigger&>(t).enabled = state; });
  }
  for (const CardKind& k : kCardKinds) {
    if (k.suit == suit())
      exchange(k.ghost, k.solid, k.spike);
    else
      exchange(k.solid, k.ghost, k.spike);
  }
}

// Registers a card and its ghost together. Both share a sprite and bounce off blocks, but the
// ghost's depth of 100 draws it behind.
#define QLMR_MELBOVO_CARD_REGISTER(Name, Sprite)                                                     \
  QLMR_REGISTER(Name, d.sprite = Sprite; d.depth = 0; d.collide_index(objBlock::kIndex, &Name::col_block);); \
  QLMR_REGISTER(Name##Off, d.sprite = Sprite; d.depth = 100;                                         \
                d.collide_index(objBlock::kIndex, &Name##Off::col_block););
QLMR_MELBOVO_CARD_REGISTER(objMelbovoCardBlockA, sprMelbovoCardBlockA)
QLMR_MELBOVO_CARD_REGISTER(objMelbovoCardBlockB, sprMelbovoCardBlockB)
QLMR_MELBOVO_CARD_REGISTER(objMelbovoCardBlockC, sprMelbovoCardBlockC)
QLMR_MELBOVO_CARD_REGISTER(objMelbovoCardBlockD, sprMelbovoCardBlockD)
#undef QLMR_MELBOVO_CARD_REGISTER
QLMR_REGISTER(objMelbovoCardSpikeC, d.sprite = sprMelbovoCardSpikeC; d.depth = 0;);
QLMR_REGISTER(objMelbovoCardSpikeCOff, d.sprite = sprMelbovoCardSpikeC; d.depth = 100;);

#define QLMR_MELBOVO_TRIGGER_REGISTER(Name, Sprite)                                  \
  QLMR_REGISTER(Name, d.sprite = Sprite; d.depth = 0;                                \
                d.collide_index(objPlayer::kIndex, &Name::col_kid);                  \
                d.collide_index(objMelbovoBalloon::kIndex, &Name::col_balloon););
QLMR_MELBOVO_TRIGGER_REGISTER(objMelbovoCardBlockTriggerA, sprMelbovoCardBlockATrigger)
QLMR_MELBOVO_TRIGGER_REGISTER(objMelbovoCardBlockTriggerB, sprMelbovoCardBlockBTrigger)
QLMR_MELBOVO_TRIGGER_REGISTER(objMelbovoCardBlockTriggerC, sprMelbovoCardBlockCTrigger)
QLMR_MELBOVO_TRIGGER_REGISTER(objMelbovoCardBlockTriggerD, sprMelbovoCardBlockDTrigger)
#undef QLMR_MELBOVO_TRIGGER_REGISTER
