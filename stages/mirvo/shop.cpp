/*
 * Runs the shop between waves, from the press that opens it to a tower put down or sold. The
 * controller's step reads the buttons and moves between idle, shop shown, tower carried and sell
 * mode; in_use stays set through the last three and keeps the shop from opening again. Each way
 * back to idle goes through alarm 1, which clears the flags a step later. In sell mode the
 * controller steers a separate sell area by writing its target, while that area finds the tower
 * under it and reports a sale back. The drawing events only read what the step prepared.
 */
#include "stages/mirvo/shop.h"

#include "assets/ids/mirvo.h"
#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stages/mirvo/mirvo.h"
#include "stages/mirvo/player.h"
#include "stages/mirvo/towers.h"

using namespace engine;

namespace {
// The order here is the slot order: 0 to 2 fill the upper row, 3 to 5 the lower one, and the
// controller's per-slot arrays use the same index.
constexpr int kTowerKinds[objMirvoTowerController::kSlots] = {
    objMirvoAimerTower::kIndex,   objMirvoOctoTower::kIndex,    objMirvoSpiralTower::kIndex,
    objMirvoBlasterTower::kIndex, objMirvoSprayerTower::kIndex, objMirvoBouncerTower::kIndex};
constexpr double kCell = 16, kParked = -100;

double held(const Binding& b) { return scrButtonCheck(b) ? 1 : 0; }
double pressed(const Binding& b) { return scrButtonCheckPressed(b) ? 1 : 0; }
void sound(int snd) { audio_play_sound(snd, 0, false); }
}  // namespace

// Slots 0 to 5 form two rows of three, and 6 is the sell button, reached by going down from 4 or
// up from 1. Leaving it carries on in the same direction: down to 1, up to 4.
double scrMirvoShopCursorMove(double slot, double old_slot, double hor, double ver) {
  if (slot == 6) {
    if (ver > 0) slot = 1;
    else if (ver < 0) slot = 4;
  } else if ((slot == 4 && ver == 1) || (slot == 1 && ver == -1)) {
    slot = 6;
  } else if (slot == 3 && hor == -1) {
    slot += 2;
  } else if (slot == 2 && hor == 1) {
    slot -= 2;
  } else {
    // A plain move adds 1 per column and 3 per row, so down from 0 gives 3. Left from 3 and right
    // from 2 would slip into the other row, which the branches above prevent.
    slot += hor + 3 * ver;
  }
  // A sum outside the grid is folded back by one row: right from 5 makes 6 and returns to 3, left
  // from 0 makes -1 and returns to 2. The middle column is exempt, or the 6 set on purpose from
  // slot 4 would turn into 3.
  if (old_slot != 4 && old_slot != 1) {
    if (slot < 0) slot += 3;
    if (slot > 5) slot -= 3;
  }
  return clamp(slot, 0, 6);
}

void objMirvoTowerController::ev_create() {
  coins = global.remaining_cash;
  in_use = shop_visible = sell_mode = 0;
  equiped_tower = sell_area_inst = noone;
  tower_point_x = room_width / 2;
  tower_point_y = room_height / 2;
  t = slot_index = old_slot_index = draw_t = 0;
  coin_count_x = room_width / 2 - 12;
  coin_count_y = -14;
  sell_button_x = room_width / 2;
  sell_button_y = room_height - 20;
  show_coin_count = 1;
  show_coin_dur = 100;
  grid_alpha = shop_bg_alpha = shop_alpha = fade_in_shop = 0;
  cursor_rejected_val = cursor_shake_pos = 0;
  cursor_blend_col = c_white;
  for (int i = 0; i < kSlots; ++i) {
    tower[i] = kTowerKinds[i];
    tower_slot_scale[i] = 0;
    tower_slot_alpha[i] = 1;
    // Price, name and portrait belong to the tower objects, so one of each kind is created outside
    // the field, read and destroyed again.
    auto* sample = static_cast<objMirvoTower*>(instance_create(kParked, kParked, kTowerKinds[i]));
    tower_sprite[i] = sample->portrait;
    tower_name[i] = sample->name;
    tower_cost[i] = sample->cost;
    sample->instance_destroy();
    // A kind that already stands on the field starts revealed. This covers saved towers, because
    // the tracker rebuilds them before it creates this controller.
    tower_slot_revealed[i] = instance_exists(kTowerKinds[i]) ? 1 : 0;
  }
  slot_start_x = 88;
  slot_start_y = 88;
  slot_hor_margin = 112;
  slot_ver_margin = 120;
}

void objMirvoTowerController::ev_step() {
  t += 1;
  double hor = held(global.rightButton) - held(global.leftButton);
  double ver = held(global.downButton) - held(global.upButton);
  // Looked up once, before any button is handled: a tower bought further down is not seen here
  // until the next step, so the press that buys it cannot also place it.
  auto* carried = static_cast<objMirvoTower*>(find_instance(equiped_tower));
  // The tower point: three cells ahead of the player actor in the held direction.
  if (auto* p = first<objMirvoPlayer>(); p && (hor != 0 || ver != 0)) {
    // With right held and nothing carried, x = 213 gives 213 + 3 * 16 = 261, which floors to cell
    // 16 and a point of 256. A carried tower adds half its own size to a gap of two cells. With no
    // direction held the last point stays.
    double offset = carried ? carried->grid_size / 2 + 2 : 3;
    tower_point_x = clamp(std::floor((p->x + hor * offset * kCell) / kCell) * kCell, 0, room_width);
    tower_point_y = clamp(std::floor((p->y + ver * offset * kCell) / kCell) * kCell, 0, room_height);
  }
  // Carrying.
  if (carried) {
    carried->blocked = (place_meeting(*carried, tower_point_x, tower_point_y, objMirvoTowerBlocker::kIndex) ||
                        place_meeting(*carried, tower_point_x, tower_point_y, objMirvoBlock::kIndex))
                           ? 1
                           : 0;
    carried->fake_x = lerp(carried->fake_x, tower_point_x, 0.4);
    carried->fake_y = lerp(carried->fake_y, tower_point_y, 0.4);
    if (scrButtonCheckPressed(global.jumpButton)) {
      if (!truth(carried->blocked)) {
        carried->active = 1;
        carried->x = tower_point_x;
        carried->y = tower_point_y;
        // The price is taken on placing, not on choosing, so cancelling needs no refund.
        coins -= carried->cost;
        sound(sndMirvoTowerPlaced);
        equiped_tower = noone;
        // in_use has to outlast this step: the opening check at the end reads the same button
        // press and would otherwise bring the shop straight back.
        alarm[1] = 1;
      } else {
        carried->tower_shake_amnt = 5;
        sound(sndMirvoUIError);
      }
    }
  }
  if (equiped_tower != noone && scrButtonCheckPressed(global.shootButton)) {
    if (Instance* g = find_instance(equiped_tower)) g->instance_destroy();
    equiped_tower = noone;
    alarm[1] = 1;
    sound(sndMirvoUICancel);
  } else if (carried && equiped_tower == noone && scrButtonCheckPressed(global.shootButton)) {
    // Placed and cancelled in one step: the cancel finds nothing to remove.
    alarm[1] = 1;
    sound(sndMirvoUICancel);
  }
  // Selling.
  if (truth(sell_mode)) {
    if (auto* area = static_cast<objMirvoSellArea*>(find_instance(sell_area_inst))) {
      area->target_x = tower_point_x;
      area->target_y = tower_point_y;
    }
    if (scrButtonCheckPressed(global.shootButton)) {
      if (Instance* area = find_instance(sell_area_inst)) area->instance_destroy();
      sell_area_inst = noone;
      alarm[1] = 1;
      sound(sndMirvoUICancel);
    }
  }
  // 4 * t is in degrees, so the grid pulses between 0.1 and 0.3 once in 90 steps.
  grid_alpha = (equiped_tower != noone || sell_mode >= 1) ? 0.2 + 0.1 * dsin(4 * t) : 0;
  // The shop.
  if (truth(shop_visible)) {
    double phor = pressed(global.rightButton) - pressed(global.leftButton);
    double pver = pressed(global.downButton) - pressed(global.upButton);
    if (phor != 0 || pver != 0) {
      slot_index = scrMirvoShopCursorMove(slot_index, old_slot_index, phor, pver);
      if (slot_index != old_slot_index) {
        audio_stop_sound(sndMirvoUIMove);
        sound(sndMirvoUIMove);
        old_slot_index = slot_index;
      }
    }
    if (scrButtonCheckPressed(global.jumpButton)) {
      int slot = static_cast<int>(slot_index);
      // The sell slot has to be handled first, as the tower arrays end at index 5.
      if (slot == kSellSlot) {
        sell_area_inst = instance_create<objMirvoSellArea>(room_width / 2, room_height / 2)->id;
        sell_mode = 1;
        shop_visible = 0;
        sound(sndMirvoUISelect);
      } else if (tower_cost[slot] > coins) {
        cursor_rejected_val = 1;
        sound(sndMirvoUIError);
      } else {
        equiped_tower = instance_create(kParked, kParked, static_cast<int>(tower[slot]))->id;
        shop_visible = 0;
        sound(sndMirvoUISelect);
      }
    }
    if (scrButtonCheckPressed(global.shootButton)) {
      alarm[1] = 1;
      sound(sndMirvoUICancel);
    }
    draw_t += 1;
    shop_bg_alpha = min(shop_bg_alpha + 0.1, 1);
    if (draw_t == 1)
      for (double& a : tower_slot_alpha) a = 1;
    for (int i = 0; i < kSlots; ++i) {
      // Each slot starts growing 3.75 steps after the one before it: slot 1 first changes in step
      // 4, slot 5 (delay 18.75) in step 19.
      double delay = i * 30.0 / 8;
      if (delay <= draw_t && draw_t < delay + 30) tower_slot_scale[i] = scrMirvoEaseOutBounce(draw_t - delay, 0, 1, 30);
    }
    // fade_in_shop latches, so once the last slot is nearly full size the texts go on appearing
    // even if the bounce takes its scale back under 0.9.
    if (tower_slot_scale[5] >= 0.9) fade_in_shop = 1;
    if (truth(fade_in_shop)) shop_alpha = min(shop_alpha + 0.1, 1);
    for (int i = 0; i < kSlots; ++i)
      if (coins >= tower_cost[i]) tower_slot_revealed[i] = 1;
  } else {
    shop_bg_alpha = max(shop_bg_alpha - 0.1, 0);
    shop_alpha = max(shop_alpha - 0.15, 0);
    for (double& a : tower_slot_alpha) a = max(a - 0.15, 0);
  }
  // A refused purchase sets this to 1 and it runs out in about twenty steps, weakening both the
  // sideways shake, at most 10 pixels, and the red tint.
  if (cursor_rejected_val > 0) {
    cursor_rejected_val -= 0.05;
    cursor_shake_pos = dsin(40 * draw_t) * 10 * cursor_rejected_val;
    cursor_blend_col = merge_colour(c_white, c_red, cursor_rejected_val);
  }
  // Opening the shop, between waves only.
  if (scrMirvoCheckWaveClear() && !scrMirvoCheckGameOver() && !scrMirvoCheckGameClear() &&
      !scrMirvoCheckRestartPrompt() && !truth(in_use) && scrButtonCheckPressed(global.jumpButton)) {
    // Opening comes after the shop's own input, so the press that opens it is not also taken as a
    // choice of slot 0.
    in_use = 1;
    shop_visible = 1;
    shop_alpha = 0;
    draw_t = 0;
    slot_index = 0;
    fade_in_shop = 0;
    for (double& s : tower_slot_scale) s = 0;
  }
  coin_count_y = (show_coin_count >= 1 || scrMirvoCheckWaveClear()) ? lerp(coin_count_y, 14, 0.2)
                                                                     : lerp(coin_count_y, -14, 0.2);
}

void objMirvoTowerController::ev_alarm(int n) {
  if (n == 0) {
    show_coin_count = 0;
  } else if (n == 1) {
    in_use = shop_visible = sell_mode = 0;
  }
}

void objMirvoTowerController::ev_user(int n) {
  if (n != 0) return;
  show_coin_count = 1;
  // Setting the alarm anew restarts the countdown, so after repeated calls the count stays for the
  // full duration from the last one.
  alarm[0] = show_coin_dur;
}

void objMirvoTowerController::ev_draw() {
  draw_set_alpha(grid_alpha);
  draw_sprite_tiled(sprMirvoTowerGrid, 0, 0, 0);
  draw_set_alpha(1);
}

void objMirvoTowerController::ev_draw_gui() {
  const bool shows = draw_shows();
  mirvo::guiToView();
  draw_set_alpha(shop_bg_alpha);
  draw_sprite_tiled(sprMirvoTowerMenuBG, 0, draw_t / 2, draw_t / 2);
  double frame = std::floor(t / 5);
  for (int i = 0; i < kSlots; ++i) {
    draw_set_alpha(1);
    double xx = slot_start_x + (i <= 2 ? i : i - 3) * slot_hor_margin;
    double yy = slot_start_y + (i <= 2 ? 0 : slot_ver_margin);
    double scale = tower_slot_scale[i], alpha = tower_slot_alpha[i];
    draw_sprite_ext(sprMirvoTowerSlot, 0, xx, yy, scale, scale, 0, c_white, alpha);
    int cursor_col = static_cast<int>(cursor_blend_col);
    if (slot_index == kSellSlot)
      draw_sprite_ext(sprMirvoSellButtonCursor, frame, sell_button_x + cursor_shake_pos, sell_button_y, scale, scale, 0,
                      cursor_col, alpha);
    else if (i == slot_index)
      draw_sprite_ext(sprMirvoTowerSlotCursor, frame, xx + cursor_shake_pos, yy, scale, scale, 0, cursor_col, alpha);
    draw_set_alpha(shop_alpha);
    draw_set_font(fMirvoSmall);
    draw_set_valign(fa_middle);
    draw_set_halign(fa_center);
    // The slot's texts leave only a colour behind, which the coin count sets again below.
    if (!shows) continue;
    std::string price = string(coins) + "/" + string(tower_cost[i]);
    // The coin icon moves left as the price grows: "70/100" has six characters, so w is 6 * 4 + 2
    // = 26.
    double w = static_cast<double>(price.size()) * 4 + 2;
    int portrait = static_cast<int>(tower_sprite[i]);
    if (truth(tower_slot_revealed[i])) {
      draw_sprite(portrait, 0, xx, yy);
      scrDrawTextOutline(xx + 2, yy + 18, tower_name[i], c_white, c_black);
    } else {
      draw_sprite_ext(portrait, 0, xx, yy, 1, 1, 0, c_black, shop_alpha);
      draw_sprite(sprMirvoSlotQuestionMark, 0, xx, yy);
      scrDrawTextOutline(xx + 2, yy + 18, "???", c_white, c_black);
    }
    draw_sprite(sprMirvoCoinIcon, frame, xx - w, yy + 40);
    scrDrawTextOutline(xx + 2, yy + 40, price, coins < tower_cost[i] ? c_red : c_white, c_black);
    draw_sprite(sprMirvoSellButton, 0, sell_button_x, sell_button_y);
  }
  draw_set_alpha(1);
  mirvo::guiToPort();
  mirvo::guiToView();
  draw_set_font(fMirvoSmall);
  draw_set_halign(fa_left);
  draw_set_valign(fa_middle);
  draw_sprite(sprMirvoCoinIcon, frame, coin_count_x, coin_count_y);
  scrDrawTextOutline(coin_count_x + 10, coin_count_y, string(coins), c_white, c_black);
  mirvo::guiToPort();
}

QLMR_REGISTER(objMirvoTowerController, d.depth = 100; d.visible = true;);

// ---- Sell area ----------------------------------------------------------------------

void objMirvoSellArea::ev_create() {
  image_speed = 0;
  t = 0;
  target_x = x;
  target_y = y;
  lerp_spd = 0.4;
  shake_amnt = 0;
}

void objMirvoSellArea::ev_step() {
  t += 1;
  x = lerp(x, target_x, lerp_spd);
  y = lerp(y, target_y, lerp_spd);
  image_alpha = 0.5 + 0.2 * dsin(4 * t);
  if (!place_meeting(*this, x, y, objMirvoTower::kIndex)) {
    image_index = 0;
    if (scrButtonCheckPressed(global.jumpButton)) {
      shake_amnt = 5;
      audio_play_sound(sndMirvoUIError, 0, false);
    }
  }
}

void objMirvoSellArea::col_objMirvoTower(objMirvoTower& tower) {
  // Several towers may touch the area in one step; after a sale the others must not be sold by the
  // same press.
  if (destroyed()) return;
  // Compared with the target, since the area's own x and y only creep towards it. Exact equality
  // works because placing gave the tower the same grid coordinates. A tower at (256, 176) is
  // refused while the target is (272, 176), even if the two overlap.
  bool at_target = tower.x == target_x && tower.y == target_y;
  image_index = at_target ? 1 : 0;
  if (!scrButtonCheckPressed(global.jumpButton)) return;
  if (at_target) {
    tower.event_user(15);
    with<objMirvoTowerController>([](objMirvoTowerController& c) {
      c.sell_area_inst = noone;
      c.alarm[1] = 1;
    });
    instance_destroy();
  } else {
    shake_amnt = 5;
    audio_play_sound(sndMirvoUIError, 0, false);
  }
}

void objMirvoSellArea::ev_draw() {
  double dx = 0;
  if (shake_amnt > 0) {
    dx = dsin(40 * t) * shake_amnt;
    shake_amnt -= 0.2;
  }
  draw_sprite_ext(sprite_index, image_index, x + dx, y, image_xscale, image_yscale, image_angle, image_blend,
                  image_alpha);
}

QLMR_REGISTER(objMirvoSellArea, d.sprite = sprMirvoSellArea; d.depth = -502; d.visible = true;
              d.collide(&objMirvoSellArea::col_objMirvoTower););
