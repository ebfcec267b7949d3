/*
 * Runs the collectibles: the Kid's touch sets an entry in a global table, and that entry decides
 * whether an item or its marker stays in the room. Secrets and stars have a live table and a saved
 * one; with autosaveSecretItems on, a pickup writes both and saves at once. The stage secret, the
 * fancy item and the star leave in stages: alarm 0 starts the exit, alarm 1 destroys the item, and
 * the destroy event creates a marker. One found already taken at room start is destroyed too, so
 * the marker appears by the same route.
 */
#include "stageflow/objItems.h"

#include "assets/ids/blocks.h"
#include "assets/ids/frame.h"
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stageflow/objSave.h"
#include "stageflow/shared.h"

using namespace engine;

// ---- template items ----------------------------------------------------------

void objSecretItem::ev_room_start() {
  // Tested at room start and not in ev_create, because itemNum is still 0 there and a placed item
  // gets its own number afterwards.
  if (truth(sf::getEntry(global.secretItem, itemNum))) instance_destroy();
}

void objSecretItem::col_objPlayer(objPlayer&) {
  // The live entry is set whether or not autosave is on; the saved entry follows just in the
  // autosave case.
  sf::setEntry(global.secretItem, itemNum, 1);
  if (truth(global.autosaveSecretItems)) {
    // Written before scrSaveGame, so that the save runs with this item already entered.
    sf::setEntry(global.saveSecretItem, itemNum, 1);
    scrSaveGame(false);
  }
  audio_play_sound(sndItem, 0, false);
  instance_destroy();
}

void objSecretIndicator::ev_room_start() {
  // The reverse of the item's test: the marker stays when the entry is set. It is tested once per
  // room start, so a pickup during the visit does not bring the marker back.
  if (!truth(sf::getEntry(global.secretItem, itemNum))) instance_destroy();
}

void objBossItem::ev_step() {
  // Polled each step, so the item also goes when something else sets its entry while the room is
  // running.
  if (truth(sf::getEntry(global.bossItem, itemNum))) instance_destroy();
}

void objBossItem::col_objPlayer(objPlayer&) {
  sf::setEntry(global.bossItem, itemNum, 1);
  audio_play_sound(sndBlockChange, 0, false);
  instance_destroy();
}

void objBossIndicator::ev_room_start() {
  if (!truth(sf::getEntry(global.bossItem, itemNum))) instance_destroy();
}

void objGameClear::col_objPlayer(objPlayer&) {
  // The trigger is not destroyed, so the Kid can overlap it for many steps; this test keeps the
  // game from being saved again on each of them.
  if (truth(global.gameClear)) return;
  global.gameClear = 1;
  scrSaveGame(true);
}

// ---- stage secret ------------------------------------------------------------

void sf::SecretItemLook::ev_create() {
  t = 0;
  draw_x = xstart;
  draw_y = ystart;
  draw_angle = 0;
  draw_scale = 1;
  halo_angle = 0;
  halo_spin_spd = 1;
  halo_alpha = 0.5;
  halo_scale = 0.4;
  halo_add_scale = 0.1;
  spin_spd = 0;
  spin_accel = -2;
  shrink = 0;
  collected = 0;
}

void sf::SecretItemLook::ev_room_start() {
  // Only the live flag: a secret collected since the last save still shows as taken.
  if (truth(sf::getEntry(global.secretItem, secretId()))) instance_destroy();
}

// t counts steps and is read as degrees. The tilt swings 10 degrees either way over 180 steps (t =
// 45 gives the full 10), and halo_add_scale goes through 0.1 and -0.1 over 360.
void sf::SecretItemLook::idleStep() {
  t += 1;
  draw_angle = 10 * dsin(2 * t);
  halo_angle += halo_spin_spd;
  halo_add_scale = 0.1 * dsin(t);
}

// Spins the item up from rest: the angle gains 0, then -2, then -4 degrees, as spin_spd is changed
// after it is used. The halo first turns at its idle speed of 1, then reverses through -1 and -3.
void sf::SecretItemLook::collectedStep() {
  t += 1;
  draw_angle += spin_spd;
  halo_angle += halo_spin_spd;
  halo_spin_spd += spin_accel;
  spin_spd += spin_accel;
  // Set by alarm 0. Scale falls from 1 by 0.1 and halo alpha from 0.5 by 0.05, so both run out
  // together after about ten steps; max stops them at 0.
  if (truth(shrink)) {
    draw_scale = engine::max(draw_scale - 0.1, 0);
    halo_alpha = engine::max(halo_alpha - 0.05, 0);
  }
}

void sf::SecretItemLook::ev_step() {
  if (truth(collected)) collectedStep();
  else idleStep();
}

// Callers must test collected first: a second call would restart alarm 0, the burst and the sound.
// Setting collected also switches ev_step from the sway to the spin.
void sf::SecretItemLook::collect(double burstDirection, double burstSpeed) {
  collected = 1;
  sf::setEntry(global.secretItem, secretId(), 1);
  // Starts the exit: 20 steps of spin, then the shrink, then 100 more steps until the item is
  // destroyed and its marker appears.
  alarm[0] = 20;
  // makeParticle can return null, in which case the pickup goes on without a burst.
  if (Instance* p = sf::makeParticle(x, y, 200, sprMirvoSecretCollected, 0.4, burstDirection, burstSpeed, false,
                                     false, false)) {
    sf::particleEndOnLastFrame(*p);
    // A lower depth is drawn nearer the viewer, which puts the burst in front of the item.
    p->depth = depth - 1;
  }
  if (truth(global.autosaveSecretItems)) {
    sf::setEntry(global.saveSecretItem, secretId(), 1);
    scrSaveGame(false);
  }
  audio_play_sound(sndMirvoSecretPickup, 0, false);
}

void sf::SecretItemLook::ev_alarm(int n) {
  if (n == 0) {
    shrink = 1;
    // The shrink needs about ten of these 100 steps; for the rest the item exists unseen, which
    // delays the marker made by the destroy event.
    alarm[1] = 100;
  } else if (n == 1) {
    instance_destroy();
  }
}

// Two halos turn against each other and trade sizes as halo_add_scale changes sign: at 0.1 they
// are 0.5 and 0.3, at -0.1 the reverse. They vanish through halo_alpha, the item through
// draw_scale.
void sf::SecretItemLook::drawItem() {
  draw_sprite_ext(sprMirvoSecretHalo, 0, draw_x, draw_y, halo_scale + halo_add_scale, halo_scale + halo_add_scale,
                  halo_angle, c_white, halo_alpha);
  draw_sprite_ext(sprMirvoSecretHalo, 0, draw_x, draw_y, halo_scale - halo_add_scale, halo_scale - halo_add_scale,
                  -halo_angle, c_white, halo_alpha);
  draw_sprite_ext(sprite_index, image_index, draw_x, draw_y, draw_scale, draw_scale, draw_angle, c_white, 1);
}

void objVashmereSecretItem::ev_create() {
  // The shared fields are reset by the base first; without this call the look would keep its state
  // from the field initialisers alone.
  SecretItemLook::ev_create();
  itemID = -1;
}

void objVashmereSecretItem::col_objPlayer(objPlayer&) {
  // The item stays for about 120 steps after the pickup, and the Kid may still be touching it.
  if (truth(collected)) return;
  // The item's own motion is handed on, so the burst travels along with a moving secret.
  collect(direction, speed);
  if (room == rGubbBoss1) {
    int k = sf::objectIndex("objGubbWarp");
    // Looked up by name; a negative index means there is no such object. y grows downward, so the
    // warps move 1000 pixels up.
    if (k >= 0) with(k, [](Instance& w) { w.y -= 1000; });
  }
  if (room == DAVOKItem) with<objSave>([](objSave& s) { s.instance_destroy(); });
}

// Reached both after the pickup animation and when ev_room_start finds the secret already taken.
// The marker takes over the item's position and motion.
void objVashmereSecretItem::ev_destroy() {
  auto* m = instance_create<objSecretCollectedIndicator>(x, y);
  m->speed = static_cast<double>(speed);
  m->direction = static_cast<double>(direction);
  // An item with a sprite of its own is shown by that sprite at half alpha, and customSprite makes
  // the marker add a check on top.
  if (sprite_index != sprMirvoStageSecret) {
    m->sprite_index = sprite_index;
    m->maxAlpha = 0.5;
    m->customSprite = 1;
  }
}

void objVashmereSecretItem::ev_draw() {
  // drawItem reads draw_x and draw_y, which ev_create set to the start position; copying x and y
  // here makes the picture follow a moving item.
  draw_x = x;
  draw_y = y;
  drawItem();
}

void objSecretCollectedIndicator::ev_create() {
  image_alpha = 0;
  t = 0;
  maxAlpha = 1;
  customSprite = 0;
}

void objSecretCollectedIndicator::ev_step() {
  t += 1;
  // Fades in over ten steps. maxAlpha is applied when drawing and not here, so the check can reach
  // full alpha over a half-transparent sprite.
  image_alpha = engine::min(image_alpha + 0.1, 1);
  y = ystart + 4 * dsin(t);
  image_angle = 10 * dsin(2 * t);
}

void objSecretCollectedIndicator::ev_draw() {
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                  image_alpha * maxAlpha);
  if (req(customSprite, 1))
    draw_sprite_ext(sprMirvoStageSecretAlreadyGotCheck, 0, x, y, image_xscale, image_yscale, image_angle,
                    image_blend, image_alpha);
}

void objSparkleSecretIndicator::ev_create() {
  image_speed = 0.2;
  found = 0;
  dist = 0;
  fade_leeway = 128;
  max_alpha = 0.5;
}

// Fades in as the Kid comes near, then fades out for good once he touches it. No global entry is
// written, so being found is not remembered here.
void objSparkleSecretIndicator::ev_step() {
  if (truth(found)) {
    image_alpha -= 0.1;
    // Compared with the tolerance: five steps of 0.1 from 0.5 leave a rounding crumb above 0.
    if (rle(image_alpha, 0)) instance_destroy();
    return;
  }
  // Without a Kid, dist keeps its last value and so does the alpha below.
  if (instance_exists<objPlayer>()) {
    dist = distance_to_object(*this, objPlayer::kIndex);
    if (place_meeting(*this, x, y, objPlayer::kIndex)) found = 1;
  }
  // With the defaults, a distance of 128 or more gives 0, 96 gives 32 / 128 = 0.25, and 64 or less
  // is held at 0.5.
  image_alpha = clamp((fade_leeway - dist) / fade_leeway, 0, max_alpha);
}

void objFancySecretItem::ev_create() {
  SecretItemLook::ev_create();
  itemNum = 0;
}

void objFancySecretItem::ev_step() {
  if (truth(collected)) {
    collectedStep();
  } else {
    idleStep();
    // The bob moves just the drawn position; x and y stay put, so the collision area does not bob.
    // On pickup draw_y keeps its last value and the spin happens there.
    draw_y = ystart + 4 * dsin(t);
  }
}

void objFancySecretItem::col_objPlayer(objPlayer&) {
  if (!truth(collected)) collect(0, 0);  // its burst stays where it was picked up
}

void objFancySecretItem::ev_destroy() { instance_create<objSecretCollectedIndicator>(x, y); }

void objFancySecretItem::ev_draw() { drawItem(); }

// ---- crystal star ------------------------------------------------------------

namespace {
// The number is cut to an int, so 1.9 counts as 1. Numbers outside 0 to 5 get the default, the
// same colour ev_create starts with.
int starColour(double n) {
  switch (static_cast<int>(n)) {
    case 0: return sf::rgb(106, 183, 228);
    case 1: return sf::rgb(136, 213, 112);
    case 2: return sf::rgb(217, 96, 156);
    case 3: return sf::rgb(230, 184, 76);
    case 4: return sf::rgb(242, 108, 108);
    case 5: return sf::rgb(192, 236, 230);
    default: return sf::rgb(79, 164, 184);
  }
}
}  // namespace

void objMirvoCrystalStar::ev_create() {
  image_speed = 0;
  starNum = 0;
  starHaloCol = sf::rgb(79, 164, 184);
  collected = 0;
  fly_away = 0;
  t = 0;
  shine_frequency = 100;
  shine_length = 25;
  shine_t = 0;
  shine_index = 0;
  glow_alpha = 0;
  draw_x = xstart;
  draw_y = ystart;
  draw_angle = 0;
  draw_scale = 1;
  halo_angle = 0;
  halo_spin_spd = 1;
  halo_alpha = 0.35;
  halo_scale = 0.7;
  halo_add_scale = 0.2;
  overlay_flash_alpha = 0;
  spin_spd = 0;
  spin_accel = -1;
  pre_fly_scale = 5;
  pre_fly_alpha = 0;
  shake_cam_amnt = 5;
  shake_cam_amnt_decrease = 0.5;
}

void objMirvoCrystalStar::ev_room_start() {
  if (truth(sf::getEntry(global.crystalStar, starNum))) instance_destroy();
  // Chosen here because starNum is still 0 in ev_create.
  starHaloCol = starColour(starNum);
}

// Three phases: idle until collected, winding up until fly_away, then just the camera shake and
// the fading flash. t runs through all of them.
void objMirvoCrystalStar::ev_step() {
  t += 1;
  double frames = sprite_get_number(sprMirvoCrystalStarShine);
  if (!truth(collected)) {
    image_index = starNum;
    draw_y = ystart + 6 * dsin(2 * t);
    halo_angle += halo_spin_spd;
    halo_add_scale = 0.2 * dsin(t);
    // Restarts the shine every 100 steps. The first one needs no restart, as shine_t begins at 0.
    if (req(std::fmod(t, shine_frequency), 0)) shine_t = 0;
    if (shine_t <= shine_length) {
      shine_t += 1;
      // Half a sine wave over the shine's length: with 25 steps the angle grows 7.2 degrees a
      // step, and the glow peaks near 0.4 about halfway.
      glow_alpha = dsin((180 / shine_length) * shine_t) / 2.5;
      shine_index = (frames - 1) / shine_length * shine_t;
    } else {
      glow_alpha = 0;
      shine_index = frames - 1;
    }
  } else if (!truth(fly_away)) {
    draw_angle += spin_spd;
    halo_angle += halo_spin_spd;
    halo_spin_spd += spin_accel;
    spin_spd += spin_accel;
    halo_alpha = engine::max(halo_alpha - 0.05, 0);
    glow_alpha = engine::min(glow_alpha + 0.025, 1);
    // The large ghost copy closes in on the star while it grows clearer: over the 45 steps before
    // alarm 0 it goes from scale 5 to about 0.5 and from alpha 0 to about 0.45.
    pre_fly_scale = engine::max(pre_fly_scale - 0.1, 0);
    pre_fly_alpha = engine::min(pre_fly_alpha + 0.01, 1);
  } else {
    // The shake shrinks from 5 by 0.5 a step, so it is over in ten steps; the flash takes twenty.
    view_yview[0] += dsin(10 * t) * shake_cam_amnt;
    shake_cam_amnt = engine::max(shake_cam_amnt - shake_cam_amnt_decrease, 0);
    overlay_flash_alpha = engine::max(overlay_flash_alpha - 0.05, 0);
  }
}

void objMirvoCrystalStar::col_objPlayer(objPlayer&) {
  if (truth(collected)) return;
  collected = 1;
  sf::setEntry(global.crystalStar, starNum, 1);
  if (truth(global.autosaveSecretItems)) {
    sf::setEntry(global.saveCrystalStar, starNum, 1);
    scrSaveGame(false);
  }
  // The collected branch of ev_step no longer sets shine_index, so the shine is parked on its last
  // frame here.
  shine_index = sprite_get_number(sprMirvoCrystalStarShine) - 1;
  alarm[0] = 45;
  audio_play_sound(sndMirvoCrystalStarCollected, 0, false);
}

void objMirvoCrystalStar::ev_alarm(int n) {
  if (n == 1) {
    instance_destroy();
    return;
  }
  if (n != 0) return;
  fly_away = 1;
  double life = 20;
  _angle = draw_angle;
  double cx = draw_x, cy = draw_y;
  // Builds the flight as a column of 25 copies, each one sprite height plus 10 pixels above the
  // last and turned 30 degrees further. Their life grows by 4, from 20 to 116, so the lowest go
  // first and the trail clears upward.
  for (i = 0; i < 25; i += 1) {
    sf::makeParticleExt(cx, cy, life, sprite_index, image_index, 0, _angle, 90, 1, -0.05, -1, -1, 1, false, true,
                        false, depth, false);
    life += 4;
    _angle += 30;
    cy -= sprite_height() + 10;
    for (int k = 0; k < 2; ++k) {
      randomize();
      double s = random_range(0.05, 0.15);
      double ox = random_range(-20, 20);
      double oy = random_range(-20, 20);
      double olife = random_range(30, 50);
      double ospd = random_range(2, 3);
      if (Instance* orb = sf::makeParticle(cx + ox, cy + oy, olife, sprMirvoGlowOrb, 0, 90, ospd, false, true,
                                           false)) {
        // Both scales take the same random value, which keeps the orb round.
        orb->image_xscale = s;
        orb->image_yscale = s;
        sf::particleSpeedShift(*orb, -0.1);
      }
    }
  }
  overlay_flash_alpha = 1;
  alarm[1] = 100;
}

void objMirvoCrystalStar::ev_destroy() {
  auto* m = instance_create<objMirvoCrystalStarCollectedIndicator>(x, y);
  // Set after creation, because the marker's ev_create stops the animation; this frame then stays
  // and shows which star was taken.
  m->image_index = starNum;
}

void objMirvoCrystalStar::ev_draw() {
  // From here on the column of particles stands in for the star, while the instance lives on for
  // the shake and the flash.
  if (truth(fly_away)) return;
  double s1 = halo_scale + halo_add_scale, s2 = halo_scale - halo_add_scale, s3 = halo_scale - 0.15;
  int col = static_cast<int>(starHaloCol);
  draw_sprite_ext(sprMirvoSecretHalo, 0, draw_x, draw_y, s1, s1, halo_angle, col, halo_alpha);
  draw_sprite_ext(sprMirvoSecretHalo, 0, draw_x, draw_y, s2, s2, -halo_angle, col, halo_alpha);
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprMirvoSecretHalo, 0, draw_x, draw_y, s3, s3, -0.5 * halo_angle, col, halo_alpha);
  draw_sprite_ext(sprite_index, image_index, draw_x, draw_y, pre_fly_scale, pre_fly_scale, draw_angle, c_white,
                  pre_fly_alpha);
  // Blending is global drawing state: each additive stretch must end in bm_normal, or whatever is
  // drawn next would be added too.
  draw_set_blend_mode(bm_normal);
  draw_sprite_ext(sprite_index, image_index, draw_x, draw_y, draw_scale, draw_scale, draw_angle, c_white, 1);
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprite_index, image_index, draw_x, draw_y, draw_scale, draw_scale, draw_angle, c_white,
                  glow_alpha);
  draw_set_blend_mode(bm_normal);
  draw_sprite_ext(sprMirvoCrystalStarShine, shine_index, draw_x, draw_y, draw_scale, draw_scale, draw_angle, c_white,
                  0.8);
}

void objMirvoCrystalStar::ev_draw_gui() {
  // Skipping the draw at zero also leaves the drawing alpha and blend mode untouched; past this
  // point both must be reset.
  if (overlay_flash_alpha <= 0) return;
  draw_set_colour(c_white);
  draw_set_alpha(overlay_flash_alpha);
  draw_set_blend_mode(bm_add);
  draw_rectangle(-1, -1, display_get_gui_width(), display_get_gui_height(), false);
  draw_set_alpha(1);
  draw_set_blend_mode(bm_normal);
}

void objMirvoCrystalStarCollectedIndicator::ev_create() {
  sprite_index = sprMirvoCrystalStars;
  image_alpha = 0;
  image_speed = 0;
  t = 0;
}

void objMirvoCrystalStarCollectedIndicator::ev_step() {
  t += 1;
  image_alpha = engine::min(image_alpha + 0.1, 0.5);
  y = ystart + 4 * dsin(t);
  image_angle = 10 * dsin(2 * t);
}

void objMirvoCrystalStarCollectedIndicator::ev_draw() {
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                  image_alpha);
  // image_alpha stops at 0.5, so doubling it brings the check to full alpha while the star beneath
  // stays half transparent.
  draw_sprite_ext(sprMirvoLobbyStageDoorCleared, 0, x, y, 1, 1, image_angle, c_white, image_alpha * 2);
}

QLMR_REGISTER(objSecretItem, d.sprite = sprSecretItem; d.collide(&objSecretItem::col_objPlayer););
QLMR_REGISTER(objSecretIndicator, d.sprite = sprSecretItem;);
QLMR_REGISTER(objBossItem, d.sprite = sprBossItem; d.collide(&objBossItem::col_objPlayer););
QLMR_REGISTER(objBossIndicator, d.sprite = sprBossItem;);
QLMR_REGISTER(objGameClear, d.sprite = sprTriggerMask; d.visible = false;
              d.collide(&objGameClear::col_objPlayer););
QLMR_REGISTER(objVashmereSecretItem, d.sprite = sprMirvoStageSecret; d.depth = -9;
              d.collide(&objVashmereSecretItem::col_objPlayer););
QLMR_REGISTER(objSecretCollectedIndicator, d.sprite = sprMirvoStageSecretAlreadyGot; d.depth = -9;);
QLMR_REGISTER(objSparkleSecretIndicator, d.sprite = sprMirvoSparkle; d.depth = -110;);
QLMR_REGISTER(objFancySecretItem, d.sprite = sprMirvoStageSecret; d.depth = 0;
              d.collide(&objFancySecretItem::col_objPlayer););
QLMR_REGISTER(objMirvoCrystalStar, d.sprite = sprMirvoCrystalStars;
              d.collide(&objMirvoCrystalStar::col_objPlayer););
// No sprite is given here; ev_create sets it.
QLMR_REGISTER(objMirvoCrystalStarCollectedIndicator, d.depth = 0;);
