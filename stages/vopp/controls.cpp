/*
 * Turns the up and shoot keys into the stage's two tools and carries out what a thrown eraser
 * does. The selector's count decides which control object answers the shoot key; the other returns
 * early from its step. Each control spends its own amnt, which the pick-ups in pickups.cpp refill.
 * A thrown eraser then acts through its collision handlers, which either stop it, let it fly on or
 * break what it met.
 */
#include "stages/vopp/controls.h"

#include "assets/ids/frame.h"
#include "assets/ids/hazards.h"
#include "assets/ids/player.h"
#include "assets/ids/vopp.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/field_refreshers.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "gimmicks/block_simple.h"
#include "star/shadow_spikes.h"
#include "stages/vopp/apples.h"
#include "stages/vopp/blocks.h"
#include "stages/vopp/boss.h"
#include "stages/vopp/pickups.h"
#include "stages/vopp/warps.h"

using namespace engine;

namespace {
// Colours are stored with blue in the high byte: 16711680 is 0xFF0000, full blue.
constexpr int kBlue = 16711680;

// The star stage that borrows the tools: its own triggers hand out the tool,
// and only the selected one is shown.
bool inStarStage() { return room == rStarLevel4; }
}  // namespace

namespace vopp {

objVopp_Select* selector() { return first<objVopp_Select>(); }

bool eraserSelected(const objVopp_Select& s) { return req(mod(s.w, 2), 0); }

bool secretLook() { return instance_exists<objVopp_SecretRoom>(); }
bool drawsSecretLook() { return draw_shows() && secretLook(); }

bool secretLookAtCreate() {
  bool made = false;
  with<objVopp_SecretRoom>([&](objVopp_SecretRoom& m) { made = made || m.made; });
  return made;
}

}  // namespace vopp

void objVopp_Select::ev_create() { w = 0; }

void objVopp_Select::ev_step() {
  // The up key does nothing in the star stage, where w is left to that stage's triggers.
  if (inStarStage()) return;
  if (scrButtonCheckPressed(global.upButton)) {
    audio_play_sound(sndShootRefresher, 1, false);
    w += 1;
  }
}

void objVopp_EraserControl::ev_create() { amnt = 0; }

void objVopp_EraserControl::ev_step() {
  objVopp_Select* s = vopp::selector();
  if (!s || !vopp::eraserSelected(*s)) return;
  objPlayer* kid = first<objPlayer>();
  // An eraser is spent only when one is really thrown: a press with an empty stock or without a
  // player changes nothing.
  if (!scrButtonCheckPressed(global.shootButton) || !rgt(amnt, 0) || !kid) return;
  instance_create<objVopp_Eraser>(kid->x, kid->y);
  // Cuts off a shot sound already playing, so the throw is heard once and not doubled.
  audio_stop_sound(sndShoot);
  audio_play_sound(sndShoot, 0, false);
  amnt -= 1;
}

void objVopp_EraserControl::ev_draw_gui() {
  objVopp_Select* s = vopp::selector();
  if (!s) return;
  if (vopp::eraserSelected(*s)) {
    draw_sprite(sprVoppUIArrow, vopp::secretLook() ? 1 : 0, 16, 21);
  } else {
    // The tool not in use is shown faintly, or left out altogether in the star stage.
    if (inStarStage()) return;
    draw_set_alpha(0.4);
  }
  draw_set_font(fDefault24);
  draw_set_colour(vopp::secretLook() ? kBlue : 0);
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  draw_text(32, 2, string(amnt));
  // Draw settings outlast this event, so the alpha goes back to 1 for whatever is drawn next.
  draw_set_alpha(1);
}

void objVopp_DrawControl::ev_create() { amnt = g = 0; }

void objVopp_DrawControl::ev_step() {
  objVopp_Select* s = vopp::selector();
  if (!s || vopp::eraserSelected(*s)) return;
  if (scrButtonCheckPressed(global.shootButton)) {
    g = 1;
    with<objBullet>([](objBullet& b) { b.instance_destroy(); });  // the press's own shot
  }
  // Tested after the press and before the marking, so a press and release within one step leaves
  // no mark.
  if (scrButtonCheckReleased(global.shootButton)) g = 0;
  objPlayer* kid = first<objPlayer>();
  // One mark and one unit of ink per step: a pick-up's 25 units last 25 steps of holding the key.
  if (rgt(amnt, 0) && req(g, 1) && kid) {
    instance_create<objVopp_DrawInit>(kid->x, kid->y);
    amnt -= 1;
  }
  if (req(g, 1)) audio_stop_sound(sndShoot);  // the Kid's shots stay silent while drawing
}

void objVopp_DrawControl::ev_draw_gui() {
  objVopp_Select* s = vopp::selector();
  if (!s) return;
  if (!vopp::eraserSelected(*s)) {
    draw_sprite(sprVoppUIArrow, vopp::secretLook() ? 1 : 0, 16, 47);
  } else {
    if (inStarStage()) return;
    draw_set_alpha(0.4);
  }
  draw_set_colour(vopp::secretLook() ? kBlue : 0);
  draw_rectangle(32, 40, 100, 52, true);
  // Three marks make one pixel, so 204 marks fill the 68 pixels between 32 and 100.
  draw_rectangle(32, 40, 32 + amnt / 3, 52, false);  // not clamped: a big stock runs past the outline
  draw_set_alpha(1);
}

void objVopp_DrawInit::ev_create() { image_alpha = 0.5; }

void objVopp_SecretRoom::ev_step() {
  // Repeated every step, so bullets and bows made after the room began turn black too.
  with<objPlayer>([](objPlayer& k) { k.image_blend = 0; });
  with<objBow>([](objBow& b) { b.image_blend = 0; });
  with<objBullet>([](objBullet& b) { b.image_blend = 0; });
}

void objVopp_Eraser::ev_create() {
  objPlayer* kid = first<objPlayer>();
  // Read once at the throw: the eraser keeps its direction when the Kid turns round. Without a
  // player it flies right.
  hspeed = 16 * (kid ? static_cast<double>(kid->xScale) : 1);
}

void objVopp_Eraser::ev_step() {
  // Looks one step ahead, at the place the eraser is about to reach, and does not stop it.
  if (Instance* r = instance_place(*this, x + hspeed, y, objShootRefresher::kIndex)) r->event_user(0);
}

void objVopp_Eraser::col_objBullet(objBullet&) {
  // Clears all bullets touching the eraser at once, not only the one that raised the collision.
  for (Instance* b : instance_place_list(*this, x, y, objBullet::kIndex)) b->instance_destroy();
}

// Ends the eraser alone; blocks and spikes break in their own eraser handlers.
void objVopp_Eraser::col_stop(Instance&) { instance_destroy(); }

void objVopp_Eraser::col_boss(Instance&) {
  // During the boss's blinking the hit does not count and the eraser passes through.
  if (vopp::hitBoss()) instance_destroy();
}

// Shadow blocks and spikes break into specks along with the eraser.
void objVopp_Eraser::col_shatter(Instance& other) {
  vopp::burst(other.x, other.y);
  audio_play_sound(sndDotkidChange, 1, false);
  instance_destroy();
  other.instance_destroy();
}

QLMR_REGISTER(objVopp_Select, d.depth = 0;);
QLMR_REGISTER(objVopp_EraserControl, d.depth = -50;);
QLMR_REGISTER(objVopp_DrawControl, d.depth = -50;);
QLMR_REGISTER(objVopp_Draw, d.sprite = sprVopp_Draw; d.depth = 0; d.solid = true;);
QLMR_REGISTER(objVopp_DrawInit, d.sprite = sprVopp_Draw; d.depth = 0; d.solid = false;);
QLMR_REGISTER(objVopp_SecretRoom, d.depth = 0;);
// The last list names what stops the eraser. objVopp_SpikeUpButNot and objVopp_WackySpikeDown are
// not on it, so they break and the eraser flies on.
QLMR_REGISTER(objVopp_Eraser, d.sprite = sprVopp_EraserBullet; d.depth = -1; d.solid = false;
              d.collide(&objVopp_Eraser::col_objBullet);
              d.collide_index(objVopp_Boss::kIndex, &objVopp_Eraser::col_boss);
              for (int k : {objMirvoShadowSpikeU::kIndex, objMirvoShadowSpikeR::kIndex, objMirvoShadowSpikeL::kIndex,
                            objMirvoShadowSpikeD::kIndex, objMirvoBlockWithShadow::kIndex})
                  d.collide_index(k, &objVopp_Eraser::col_shatter);
              for (int k : {objVopp_block::kIndex, objVopp_BlockBounce::kIndex, objVopp_SpikeUp::kIndex,
                            objVopp_SpikeLeft::kIndex, objVopp_SpikeDown::kIndex, objVopp_SpikeRight::kIndex,
                            objVopp_Apple::kIndex, objVopp_AppleH::kIndex, objVopp_Warp::kIndex,
                            objSaveBlocker::kIndex}) d.collide_index(k, &objVopp_Eraser::col_stop););
