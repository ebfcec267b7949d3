/*
 * Runs the hub's prize boxes from locked to opened. The three kinds share LootBoxBase: init_box
 * sets the common state, step_box handles touch and the up button, and each kind decides for
 * itself when `locked` drops to 0. Pressing up at an unlocked box calls open, which marks the
 * prize owned in global.playerHat or global.playerPet, spawns the preview and the star parts, and
 * sets the alarm that removes the box. From then on `collected` switches step and draw over to the
 * fade-out.
 */
#include "hub/cosmetics/lootbox.h"

#include "assets/ids/cosmetics.h"
#include "assets/ids/stageflow.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "frame/links.h"
#include "hub/cosmetics/hub_player.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {
const int kTextCol = make_colour_rgb(245, 255, 232);
const int kOutlineCol = make_colour_rgb(20, 24, 46);
const int kGold = make_colour_rgb(240, 181, 65);
// The owned flag of a prize number; a number outside the list has none.
double* owned_flag(std::vector<double>& flags, double id) {
  // With three flags, 0, 1 and 2 pass, while -1, 3 and 1.5 give null. The pointer leads into the
  // global list itself, so writing through it changes ownership, and it is good only until that
  // list is resized.
  if (id < 0 || id >= static_cast<double>(flags.size()) || !req(id, engine::floor(id))) return nullptr;
  return &flags[static_cast<size_t>(id)];
}
}  // namespace

// ---- What every box shares ----------------------------------------------------------

void LootBoxBase::init_box() {
  // -1 stands for no prize of that sort. The real number has to be written after this runs, or it
  // is lost.
  hat_id = -1;
  pet_id = -1;
  colliding = 0;
  collected = 0;
  locked = 1;
  // The bob uses twice this value in degrees, so boxes 64 pixels apart start 32 degrees apart.
  timer = x / 4;  // neighbours bob out of phase
  draw_x = x;
  draw_y = y;
  arrow_x = x;
  arrow_y = y;
  arrow_image_index = 0;
  lock_angle = 0;
  lock_shake_amnt = 20;
  lock_shake_limiter = 0;
  halo_angle = 0;
  halo_spin_spd = 1;
  halo_alpha = 0.5;
  halo_scale = 0.4;
  halo_add_scale = 0.1;
  halfs_distance = 0;
  halfs_alpha = 1;
  // The two uniform handles below belong to this shader; a box that takes another shader must look
  // them up again.
  shader = sRainbowAura;
  shader_timer = random(100);
  u_time = shader_get_uniform(static_cast<int>(shader), "u_time");
  u_visibility = shader_get_uniform(static_cast<int>(shader), "u_visibility");
  shader_vis = 1;
}

bool LootBoxBase::remove_if_owned() {
  // A box holding both a hat and a pet goes as soon as either is owned. The result tells the
  // caller to stop, because destroying the instance does not end the running event.
  double* hat = owned_flag(global.playerHat, hat_id);
  double* pet = owned_flag(global.playerPet, pet_id);
  if (hat && truth(*hat)) {
    instance_destroy();
    return true;
  }
  if (pet && truth(*pet)) {
    instance_destroy();
    return true;
  }
  return false;
}

void LootBoxBase::open() {
  // Set first so that step_box cannot open the box twice during the 50 steps it still lives. The
  // halves fade by 0.05 a step and are gone after 20, well before the alarm.
  collected = 1;
  alarm[0] = 50;
  auto* preview = instance_create<objMirvoCosmeticPreviewFromBox>(x, y);
  // The preview's create event resets both numbers to -1, so they are handed over only once it
  // exists. Its own alarm reads them a step later.
  if (!req(hat_id, -1)) preview->hat_id = hat_id;
  if (!req(pet_id, -1)) preview->pet_id = pet_id;
  // Ownership is recorded at once, not when the animation ends, so leaving the room early does not
  // lose the prize.
  if (double* hat = owned_flag(global.playerHat, hat_id)) *hat = 1;
  if (double* pet = owned_flag(global.playerPet, pet_id)) *pet = 1;
  for (int i = 0; i < 20; ++i) instance_create<objMirvoLootBoxStarPart>(draw_x, draw_y);
  audio_play_sound(sndMirvoLootBoxOpen, 0, false);
}

void LootBoxBase::step_box() {
  int hub = hubPlayerKind();
  // Tested 16 pixels lower, so a player just beneath the floating box counts as touching it. With
  // no hub player kind, or once collected, the box is never touched.
  if (hub >= 0 && place_meeting(*this, x, y + 16, hub) && !truth(collected)) {
    colliding = 1;
    if (scrButtonCheckPressed(global.upButton)) {
      if (truth(locked)) {
        // A refused press restarts the shake at full strength, even if an earlier one is still
        // running.
        lock_shake_limiter = lock_shake_amnt;
        audio_play_sound(sndMirvoLootBoxLocked, 0, false);
      } else {
        open();
      }
    }
  } else {
    colliding = 0;
  }
  timer += 1;
  if (truth(collected)) {
    // The halo's scale falls from 0.4 to 0 in 20 steps, while the halves cover a twentieth of what
    // is left of 24 pixels each step: about 15 pixels by the time they are invisible.
    halo_spin_spd += 0.5;
    halo_alpha = max(halo_alpha - 0.05, 0.0);
    halo_scale = max(halo_scale - 0.02, 0.0);
    halfs_distance = lerp(halfs_distance, 24, 0.05);
    halfs_alpha = max(halfs_alpha - 0.05, 0.0);
  } else {
    // Only the drawn position bobs, 8 pixels either way; y stays put, so the touch test does not
    // move. An opened box stops at the height it had.
    draw_y = ystart + dsin(timer * 2) * 8;
  }
  halo_add_scale = dsin(timer) * 0.1;
  lock_shake_limiter = max(lock_shake_limiter - 1, 0.0);
  // The limiter is both countdown and amplitude: after a refused press the swing is at most 19
  // degrees on this step, then 18, and reaches 0 after 20 steps. The sine repeats every 9 steps.
  lock_angle = dsin(timer * 40) * lock_shake_limiter;
  shader_vis = std::abs(dsin(timer));
  halo_angle += halo_spin_spd;
}

void LootBoxBase::end_step_box() {
  arrow_image_index += 0.3;
  int hub = hubPlayerKind();
  Instance* p = hub >= 0 ? instance_find(hub, 0) : nullptr;
  // Done in the end step so that the arrow takes the player's position after he has moved. Without
  // contact it keeps its last place, which does not show because draw_press_arrow tests the same
  // flag.
  if (truth(colliding) && p) {
    arrow_x = p->x;
    arrow_y = p->y - 16;
  }
}

void LootBoxBase::draw_locked_sprite() {
  shader_timer += 0.05;  // only while drawn
  // Uniforms go to the current shader, so they are set after it and before the draw. Without the
  // reset, everything drawn later would pass through it too.
  shader_set(static_cast<int>(shader));
  shader_set_uniform_f(u_time, shader_timer);
  shader_set_uniform_f(u_visibility, shader_vis);
  draw_sprite_ext(sprite_index, image_index, draw_x, draw_y, image_xscale, image_yscale, 0, c_white, image_alpha);
  shader_reset();
}

void LootBoxBase::draw_press_arrow() {
  if (truth(colliding) && !truth(collected))
    draw_sprite(sprMirvoPressUpArrow, arrow_image_index, arrow_x, arrow_y);
}

void LootBoxBase::draw_cut_halves() {
  double w = sprite_get_width(sprite_index);
  // Part drawing ignores the sprite's origin, so the offset is taken off by hand. Half the height
  // serves for x as well, which fits a square sprite with a centred origin at scale 1: for 32 by
  // 32, the top half starts 16 left and 16 up, the bottom half 16 left and level with the centre.
  double h = sprite_get_height(sprite_index) / 2;
  draw_sprite_part_ext(sprite_index, 0, 0, 0, w, h, draw_x - h, draw_y - halfs_distance - h, image_xscale,
                       image_yscale, c_white, halfs_alpha);
  draw_sprite_part_ext(sprite_index, 0, 0, h, w, h, draw_x - h, draw_y + halfs_distance, image_xscale, image_yscale,
                       c_white, halfs_alpha);
}

// ---- Secret floor box -----------------------------------------------------------------

void objMirvoLootBox::ev_create() {
  init_box();
  min_secret_amnt = 1;
}

void objMirvoLootBox::ev_room_start() {
  // Needs the prize number already set, so it runs at room start and not in the create event.
  if (remove_if_owned()) return;
  // The only test of the requirement: a box locked now stays locked for the visit.
  if (global.totalSecretsFound >= min_secret_amnt) locked = 0;
}

void objMirvoLootBox::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

void objMirvoLootBox::ev_draw() {
  if (!scrInView(*this, 128)) return;
  if (!truth(locked)) {
    // The two halos swell in opposition and turn against each other: at scale 0.4 with an addition
    // of 0.1 they are 0.5 and 0.3. They are drawn for an opened box too, which is how their fade
    // is seen.
    double s1 = halo_scale + halo_add_scale, s2 = halo_scale - halo_add_scale;
    draw_sprite_ext(sprMirvoSecretHalo, 0, draw_x, draw_y, s1, s1, halo_angle, c_white, halo_alpha);
    draw_sprite_ext(sprMirvoSecretHalo, 0, draw_x, draw_y, s2, s2, -halo_angle, c_white, halo_alpha);
  }
  if (truth(locked)) {
    draw_locked_sprite();
    draw_sprite_ext(sprMirvoLootBoxLock, 0, draw_x, draw_y, 1, 1, lock_angle, c_white, image_alpha);
  } else if (truth(collected)) {
    draw_sprite_ext(sprMirvoLootBoxUpperHalf, 0, draw_x, draw_y - halfs_distance, image_xscale, image_yscale, 0,
                    c_white, halfs_alpha);
    draw_sprite_ext(sprMirvoLootBoxBottomHalf, 0, draw_x, draw_y + halfs_distance, image_xscale, image_yscale, 0,
                    c_white, halfs_alpha);
  } else {
    draw_sprite_ext(sprite_index, image_index, draw_x, draw_y, image_xscale, image_yscale, 0, c_white, image_alpha);
  }
  draw_set_font(fLobbySmall);
  draw_set_valign(fa_middle);
  if (truth(locked)) {
    draw_sprite(sprMirvoStageSecretIcon, 0, draw_x - 16, draw_y - 32);
    draw_set_halign(fa_left);
    scrDrawTextOutline(draw_x - 2, draw_y - 32, "x  " + string(min_secret_amnt), kTextCol, kOutlineCol);
  } else if (!truth(collected)) {
    draw_set_halign(fa_center);
    scrDrawTextOutline(draw_x, draw_y - 32, "COLLECT ME!", kTextCol, kOutlineCol);
  }
  // Alignment is shared drawing state; left and top are put back for whatever draws next.
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  draw_press_arrow();
}

// ---- Minigame box ---------------------------------------------------------------------

void objMirvoMinigameLootBox::ev_create() {
  init_box();
  min_high_score = 100;
  // Must follow init_box, which sets 0.5.
  halo_alpha = 0.3;
}

void objMirvoMinigameLootBox::ev_step() {
  // The press is handled before the unlock test, so on the step the score is reached the box still
  // answers as locked; it can be opened from the next one. Unlike the floor box, this one checks
  // every step.
  step_box();
  if (global.lobbyMinigameHighScore >= min_high_score && truth(locked)) locked = 0;
}

void objMirvoMinigameLootBox::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

void objMirvoMinigameLootBox::ev_draw() {
  if (!scrInView(*this, 128)) return;
  if (!truth(locked)) {
    double s1 = halo_scale + halo_add_scale, s2 = halo_scale - halo_add_scale;
    draw_set_blend_mode(bm_add);
    draw_sprite_ext(sprMirvoSecretHalo, 0, draw_x, draw_y, s1, s1, halo_angle, c_lime, halo_alpha);
    draw_sprite_ext(sprMirvoSecretHalo, 0, draw_x, draw_y, s2, s2, -halo_angle, c_lime, halo_alpha);
    // Additive blending would otherwise carry over to the box, its text and later drawing.
    draw_set_blend_mode(bm_normal);
  }
  if (truth(locked)) {
    draw_locked_sprite();
    draw_sprite_ext(sprMirvoLootBoxLock, 0, draw_x, draw_y, 1, 1, lock_angle, c_white, image_alpha);
  } else if (truth(collected)) {
    draw_cut_halves();
  } else {
    draw_sprite_ext(sprite_index, image_index, draw_x, draw_y, image_xscale, image_yscale, 0, c_white, image_alpha);
  }
  draw_set_font(fMenuLobby6);
  draw_set_halign(fa_center);
  draw_set_valign(fa_middle);
  if (truth(locked)) {
    scrDrawTextOutline(draw_x, draw_y - 32, string(min_high_score), kTextCol, kOutlineCol);
  } else if (!truth(collected)) {
    draw_set_font(fLobbySmall);
    scrDrawTextOutline(draw_x, draw_y - 32, "COLLECT ME!", kTextCol, kOutlineCol);
  }
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  draw_press_arrow();
}

// ---- Full-completion box --------------------------------------------------------------

double fullCompletionPercent() {
  // The extra 1 is the slot for global.gameClear, and it keeps the divisor above zero when the
  // other totals are 0.
  double total = global.totalNumberOfStages + global.secretItemTotal + global.totalNumberOfCrystalStars + 1;
  double found =
      global.totalStagesCleared + global.totalSecretsFound + global.totalCrystalStarsFound + global.gameClear;
  // Rounding down keeps an unfinished save below 100: with 79 of 80 found, 98.75 becomes 98. The
  // cap holds if more is found than the totals list.
  return min(engine::floor((100 / total) * found), 100.0);
}

void objMirvoFullCompletionLootBox::ev_create() {
  init_box();
  halo_alpha = 0.3;
  circle_num = 0;
  circle_num_target = fullCompletionPercent();
  circle_t = 0;
  circle_fade_dur = 20;
  circle_alpha = 0;
  circle_activation_dist = 55;
  // Marks that no surface has been made; the first locked draw makes it.
  shader_surf = -4;
}

void objMirvoFullCompletionLootBox::ev_step() {
  step_box();
  if (truth(locked)) {
    // The clamps land exactly on 0 and 20, which the equality tests below rely on. Between those
    // ends the ring fades and the number holds still.
    if (instance_exists<objPlayer>() && distance_to_object(*this, objPlayer::kIndex) <= circle_activation_dist)
      circle_t = min(circle_t + 1, circle_fade_dur);
    else
      circle_t = max(circle_t - 1, 0.0);
    circle_alpha = scrMirvoEaseOutSine(circle_t, 0, 1, circle_fade_dur);
    // The number starts counting only when the ring is fully shown, closing 15% of the gap each
    // step: towards 80 it goes 12, then 22.2. It returns to 0 only when the ring is fully hidden,
    // so a brief step away does not restart it.
    if (req(circle_t, circle_fade_dur))
      circle_num = lerp(circle_num, circle_num_target, 0.15);
    else if (req(circle_t, 0))
      circle_num = 0;
  }
  circle_num_target = fullCompletionPercent();
  if (req(circle_num_target, 100) && truth(locked)) locked = 0;
}

void objMirvoFullCompletionLootBox::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

void objMirvoFullCompletionLootBox::ev_draw() {
  if (!scrInView(*this, 200)) return;
  double s = halo_scale, a = halo_add_scale;
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprMirvoChaseMonsterFlarePart, 0, draw_x, draw_y, s + a, s + a, halo_angle, kGold, halo_alpha);
  draw_sprite_ext(sprMirvoChaseMonsterFlarePart, 0, draw_x, draw_y, s - a, s - a, -halo_angle, kGold, halo_alpha);
  draw_sprite_ext(sprMirvoChaseMonsterFlarePart, 0, draw_x, draw_y, s, s, halo_angle / 2, kGold, halo_alpha / 2);
  draw_sprite_ext(sprMirvoChaseMonsterFlarePart, 0, draw_x, draw_y, s / 2, s / 2, -halo_angle / 2, kGold,
                  halo_alpha / 2);
  draw_set_blend_mode(bm_normal);
  if (truth(locked)) {
    shader_timer += 0.05;
    double ox = sprite_get_xoffset(sprite_index), oy = sprite_get_yoffset(sprite_index);
    // Checked on every draw because a surface can vanish, for instance when the display is reset;
    // it is then built again.
    if (!surface_exists(shader_surf)) {
      // Made once and kept: it holds the frame current when it was made.
      shader_surf = surface_create(sprite_get_width(sprite_index), sprite_get_height(sprite_index));
      if (surface_set_target(shader_surf)) {
        // A new surface holds undefined pixels, so it is cleared to transparent first. The sprite
        // is placed at its own origin to fit exactly inside.
        draw_clear_alpha(c_black, 0);
        draw_sprite_ext(sprite_index, image_index, ox, oy, 1, 1, 0, c_white, 1);
        surface_reset_target();
      }
    }
    // Set only after the surface is filled, or the sprite would go through the shader twice. A
    // surface is drawn from its top left corner, hence the origin is subtracted.
    shader_set(static_cast<int>(shader));
    shader_set_uniform_f(u_time, shader_timer);
    shader_set_uniform_f(u_visibility, shader_vis);
    if (surface_exists(shader_surf)) draw_surface_ext(shader_surf, draw_x - ox, draw_y - oy, 1, 1, 0, c_white, image_alpha);
    shader_reset();
    draw_sprite_ext(sprMirvoLootBoxLock, 0, draw_x, draw_y, 1, 1, lock_angle, c_white, image_alpha);
  } else if (truth(collected)) {
    draw_cut_halves();
  } else {
    draw_sprite_ext(sprite_index, image_index, draw_x, draw_y, image_xscale, image_yscale, 0, c_white, image_alpha);
  }
  draw_set_font(fLobbySmall);
  draw_set_halign(fa_center);
  draw_set_valign(fa_middle);
  if (!truth(locked) && !truth(collected))
    scrDrawTextOutline(draw_x, draw_y - 32, "COLLECT ME!", kTextCol, kOutlineCol);
  draw_press_arrow();
  if (circle_alpha > 0 && truth(locked)) {
    // The same fraction picks the colour, from pink to gold, and the size of the pie slice over
    // the faint disc. The ring climbs from 48 to 68 pixels above the box as its alpha goes from 0
    // to 1.
    double f = circle_num / 100;
    double cx = draw_x, cy = y - 48 - 20 * circle_alpha;  // rises as it fades in; does not bob
    int c = merge_colour(make_colour_rgb(204, 47, 123), kGold, f);
    draw_sprite_ext(sprMirvoFullCompletionBoxCircle, 0, cx, cy, 1, 1, 0, c, circle_alpha);
    draw_sprite_ext(sprMirvoFullCompletionBoxInnerCircle, 0, cx, cy, 1, 1, 0, c, circle_alpha / 3);
    scrMirvoDrawPieTexExt(cx, cy, f, sprMirvoFullCompletionBoxInnerCircle, 0, c, circle_alpha);
    _ring_string = string(engine::round(circle_num)) + "%";
    draw_set_font(fMenuLobby6);
    draw_set_colour(c);
    draw_set_alpha(circle_alpha);
    draw_text(cx, cy + 2, _ring_string);
    draw_set_alpha(1);
  }
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
}

void objMirvoFullCompletionLootBox::ev_destroy() {
  // A surface is not released with its instance, so it has to be freed here.
  if (surface_exists(shader_surf)) surface_free(shader_surf);
  shader_surf = -4;
}

// ---- Star parts -----------------------------------------------------------------------

void objMirvoLootBoxStarPart::ev_create() {
  hue = random(255);
  theta = 0;
  thetaIncr = random_range(2, 10);
  slowDown = 0;
  alarm[0] = 40;
  image_blend = make_colour_hsv(hue, 200, 200);
  direction = random_range(-30, 210);  // mostly upwards
  gravity = 0.1;
  speed = random_range(1, 7);
  image_angle = random(360);
  xscale = random_range(0.2, 1);
  // The height stays fixed while the step event swings the width between plus and minus this
  // value.
  image_yscale = xscale;
}

void objMirvoLootBoxStarPart::ev_alarm(int n) {
  if (n == 0) slowDown = 1;
}

void objMirvoLootBoxStarPart::ev_step() {
  hue += 1;
  theta += thetaIncr;
  // At 0.01 a step a star lasts about 100 steps, 40 of them at free speed before the alarm starts
  // the braking.
  image_alpha -= 0.01;
  image_angle += sign(hspeed) * 2;
  image_blend = make_colour_hsv(hue, 200, 200);
  image_xscale = dsin(theta) * xscale;  // turns like a spinning coin
  // Braking takes a tenth of the speed each step while gravity adds 0.1, so a star ends up
  // drifting down at about 1 pixel a step.
  if (truth(slowDown)) speed = lerp(speed, 0, 0.1);
  if (image_alpha <= 0) instance_destroy();
}

// ---- Preview of the prize -------------------------------------------------------------

void objMirvoCosmeticPreviewFromBox::ev_create() {
  hat_id = -1;
  pet_id = -1;
  scale = 2;
  init_scale = 0;
  aura_scale = 0.7;
  aura_angle = 0;
  aura_spin_spd = -20;
  aura_alpha = 0;
  theta = 0;
  go_up = 0;
  text_x = x;
  text_y = y - 16;
  text_alpha = 0;
  image_speed = 0.2;
  alarm[0] = 1;
  alarm[1] = 75;
}

void objMirvoCosmeticPreviewFromBox::ev_alarm(int n) {
  if (n == 0) {
    // One step after creation, when the box has handed over its numbers.
    if (!req(hat_id, -1)) sprite_index = static_cast<int>(scrGetCosmeticHatSprite(hat_id));
    // Tested second, so a pet's sprite wins if both numbers are set.
    if (!req(pet_id, -1)) sprite_index = static_cast<int>(scrGetCosmeticPetSprite(pet_id));
  } else if (n == 1) {
    go_up = 1;
    // Lower depths draw in front: until now the prize was behind the box at -1, and from here it
    // rises over it.
    depth = -110;
    gravity = 0.1;
    gravity_direction = 90;
  }
}

void objMirvoCosmeticPreviewFromBox::ev_step() {
  theta += 1;
  aura_angle += aura_spin_spd;
  // The limit of 45 ties in with the sines below: at that step dsin(180) and dsin(360) are both 0,
  // so the prize comes to rest upright at scale 2 after swelling to about 3 midway. Another limit
  // would freeze it tilted or at the wrong size.
  if (theta <= 45) {
    init_scale = min(init_scale + 0.1, 2.0);
    aura_alpha = min(aura_alpha + 0.1, 0.5);
    aura_scale = lerp(aura_scale, 0.5, 0.05);
    // Followed only during the entrance, so the caption stays behind when the prize flies up.
    text_y = lerp(text_y, y - 32, 0.1);
    text_alpha = lerp(text_alpha, 1, 0.1);
    aura_spin_spd = lerp(aura_spin_spd, -5, 0.05);
    scale = init_scale + dsin(theta * 4);
    image_angle = dsin(theta * 8) * 20;
  }
  if (truth(go_up)) {
    // The caption is gone after about 20 steps, the aura after 25 and the prize itself after 100.
    image_alpha -= 0.01;
    scale -= 0.01;
    aura_scale -= 0.01;
    aura_alpha -= 0.02;
    text_alpha -= 0.05;
  }
}

void objMirvoCosmeticPreviewFromBox::ev_draw() {
  draw_sprite_ext(sprMirvoSecretHalo, 0, x, y, aura_scale, aura_scale, aura_angle, c_white, aura_alpha);
  // No sprite is registered for this object, so there is nothing to draw until alarm 0 has chosen
  // one. Hats are drawn 12 pixels lower than pets.
  if (sprite_index != -1) {
    double d = req(hat_id, -1) ? 0 : 12;
    draw_sprite_ext(sprite_index, image_index, x, y + d, scale, scale, image_angle, image_blend, image_alpha);
  }
  draw_set_font(fLobbySmall);
  draw_set_halign(fa_center);
  draw_set_valign(fa_bottom);
  draw_set_alpha(text_alpha);
  scrDrawTextOutline(text_x, text_y, req(pet_id, -1) ? "NEW HAT" : "NEW PET", kTextCol, kOutlineCol);
  draw_set_alpha(1);
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
}

// At depth -1 a box covers its star parts at 1 and the fresh preview at 0, so both appear from
// behind it.
QLMR_REGISTER(objMirvoLootBox, d.sprite = sprMirvoLootBox; d.visible = true; d.solid = false; d.depth = -1;);
QLMR_REGISTER(objMirvoMinigameLootBox, d.sprite = sprMirvoMinigameLootBox; d.visible = true; d.solid = false;
              d.depth = -1;);
QLMR_REGISTER(objMirvoFullCompletionLootBox, d.sprite = sprMirvoFullCompletionBox; d.visible = true;
              d.solid = false; d.depth = -1;);
QLMR_REGISTER(objMirvoLootBoxStarPart, d.sprite = sprMirvoLootBoxStarPart; d.visible = true; d.depth = 1;);
QLMR_REGISTER(objMirvoCosmeticPreviewFromBox, d.visible = true; d.solid = false; d.depth = 0;);
