/*
 * Moves blocks and spikes by changing their targets, not their positions. A trigger or reset
 * writes target_x, target_y and move_dur into the obstacles, and the next step() of each one sees
 * the new target and eases towards it from where it stands. A trigger also creates the indicator,
 * which paints the resting places of obstacles whose t is 1 and then fades the picture out. That
 * link rests on timing: the obstacles must step between the trigger's touch and the indicator's
 * painting.
 */
#include "final/gimmicks/obstacles.h"

#include <cmath>

#include "assets/ids/cosmetics.h"
#include "assets/ids/final_gimmicks.h"
#include "assets/ids/star.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {

constexpr double kEaseInOutSine = 145;

// The easing scripts a move may name; the rooms use only the sine curve, and a
// number we do not know eases the same way.
double ease(double style, double t, double b, double e, double d) {
  if (req(style, kEaseInOutSine)) return scrMirvoEaseInOutSine(t, b, e, d);
  return scrMirvoEaseInOutSine(t, b, e, d);
}

// MovingObstacle is not an Instance itself, so blocks and killers are walked in turn, and fn gets
// each object twice: as the engine's Instance and as the shared move state.
template <class F>
void with_obstacles(F&& fn) {
  with<objMirvoMovingBlock>([&](objMirvoMovingBlock& b) { fn(b, static_cast<MovingObstacle&>(b)); });
  with<objMirvoMovingKiller>([&](objMirvoMovingKiller& k) { fn(k, static_cast<MovingObstacle&>(k)); });
}

}  // namespace

void MovingObstacle::init(Instance& self) {
  num = 0;
  move_dur = 40;
  easing_style = kEaseInOutSine;
  begin_x = start_x = target_x = old_target_x = self.x;
  begin_y = start_y = target_y = old_target_y = self.y;
  old_pos = target_x + target_y;
  // One past move_dur (41 against 40) matches neither branch of step(), so an obstacle that has
  // not been sent anywhere is left where it stands.
  t = move_dur + 1;
  shadow_dist = 3;
}

// Takes the place held at room start as the home that a reset returns to.
void MovingObstacle::home(Instance& self) {
  begin_x = start_x = target_x = self.x;
  begin_y = start_y = target_y = self.y;
}

void MovingObstacle::step(Instance& self) {
  // A new move starts whenever the target changes on either axis. Watching only
  // the sum of the two would miss a change whose parts cancel (+16, -16).
  if (!req(target_x + target_y, old_pos) || !req(target_x, old_target_x) || !req(target_y, old_target_y)) {
    old_pos = target_x + target_y;
    old_target_x = target_x;
    old_target_y = target_y;
    // Starting from the present place lets a new target take over in mid-glide without a jump.
    start_x = self.x;
    start_y = self.y;
    t = 0;
  }
  // The step that sees a new target also makes the first stride, so it ends with t at 1, the value
  // the indicator looks for. A move_dur of 40 arrives at t = 40; a move_dur of 0 skips the easing
  // and lands on the target at once.
  if (t < move_dur) {
    t += 1;
    self.x = ease(easing_style, t, start_x, target_x, move_dur);
    self.y = ease(easing_style, t, start_y, target_y, move_dur);
  } else if (req(t, move_dur)) {
    // t rests at move_dur after a glide, so each later step pins the obstacle here again and
    // overrides any other change to its position.
    self.x = target_x;
    self.y = target_y;
  }
}

void MovingObstacle::shadow(Instance& self) const {
  draw_sprite_ext(self.sprite_index, 0, self.x - shadow_dist, self.y + shadow_dist, self.image_xscale,
                  self.image_yscale, self.image_angle, c_black, 0.3);
}

void objMirvoMovingBlock::ev_create() {
  objBetterBlock::ev_create();
  init(*this);
}

void objMirvoMovingKiller::ev_create() {
  init(*this);
  flash_spr = -4;
}

// The base create has to run first: it sets flash_spr to -4, which means no flash, and would wipe
// the spike's own picture.
#define QLMR_MOVING_SPIKE_CREATE(NAME, FLASH) \
  void NAME::ev_create() {                    \
    objMirvoMovingKiller::ev_create();        \
    flash_spr = FLASH;                        \
  }
QLMR_MOVING_SPIKE_CREATE(objMirvoMovingSpikeU, sprMirvoOpaqueSpikeU)
QLMR_MOVING_SPIKE_CREATE(objMirvoMovingSpikeD, sprMirvoOpaqueSpikeD)
QLMR_MOVING_SPIKE_CREATE(objMirvoMovingSpikeR, sprMirvoOpaqueSpikeR)
QLMR_MOVING_SPIKE_CREATE(objMirvoMovingSpikeL, sprMirvoOpaqueSpikeL)
#undef QLMR_MOVING_SPIKE_CREATE

void objMirvoMovingObstacleTrigger::ev_create() {
  amnt_of_nums = 10;
  num.assign(10, -4);
  move_x.assign(10, 0);
  move_y.assign(10, 0);
  move_dur.assign(10, 40);
}

// Needs i of 0 or more. Skipped slots get the group -4, which col_player passes over: entry 12 on
// ten slots leaves 10 and 11 idle. amnt_of_nums is not raised here, and slots at or beyond it are
// not applied. The four arrays must stay equally long, since only num's size is checked.
void objMirvoMovingObstacleTrigger::entry(int i, double n, double mx, double my, double dur) {
  size_t need = static_cast<size_t>(i) + 1;
  if (num.size() < need) {
    num.resize(need, -4);
    move_x.resize(need, 0);
    move_y.resize(need, 0);
    move_dur.resize(need, 40);
  }
  num[i] = n;
  move_x[i] = mx;
  move_y[i] = my;
  move_dur[i] = dur;
}

void objMirvoMovingObstacleTrigger::col_player(objPlayer&) {
  for (size_t i = 0; rlt(static_cast<double>(i), amnt_of_nums) && i < num.size(); i++) {
    if (req(num[i], -4)) continue;
    with_obstacles([&](Instance&, MovingObstacle& o) {
      if (!req(o.num, num[i])) return;
      // Adds to the target, not the position, so triggers touched in mid-glide still sum exactly.
      // Two entries for one group add both shifts, and the later duration wins.
      o.target_x += move_x[i];
      o.target_y += move_y[i];
      o.move_dur = move_dur[i];
    });
  }
  instance_create<objMirvoMovingObstacleIndicatorSurf>(0, 0);
  instance_destroy();
}

void objMirvoMovingObstacleReset::col_player(objPlayer&) {
  // Goes to every group, whatever its num; begin_x and begin_y are the home set at room start.
  with_obstacles([](Instance&, MovingObstacle& o) {
    o.target_x = o.begin_x;
    o.target_y = o.begin_y;
    o.move_dur = 60;
  });
  instance_destroy();
}

void objMirvoMovingObstacleIndicatorSurf::ev_create() {
  indication_surf = -4;
  flash_dur = 20;
  flash_t = flash_dur;
  flash_col = make_colour_rgb(232, 82, 137);
  surf_draw_x = view_xview[0];
  surf_draw_y = view_yview[0];
}

void objMirvoMovingObstacleIndicatorSurf::ev_draw() {
  // Surfaces can be lost at any time. A new one is cleared at once because it would otherwise hold
  // undefined pixels; if it replaces a painted one, the rest of the flash is blank.
  if (!surface_exists(indication_surf)) {
    indication_surf = surface_create(view_wview[0], view_hview[0]);
    surface_set_target(indication_surf);
    draw_clear_alpha(c_black, 0);
    surface_reset_target();
  }
  // True on the second draw only, once flash_t has gone from 20 to 19. The view's corner is kept
  // with the picture, so the flash stays put in the room while the view scrolls.
  if (req(flash_t, flash_dur - 1)) {
    // The obstacles that began a move this step, drawn where they will stop.
    surf_draw_x = view_xview[0];
    surf_draw_y = view_yview[0];
    surface_set_target(indication_surf);
    draw_clear_alpha(c_black, 0);
    int col = static_cast<int>(flash_col);
    with<objMirvoMovingBlock>([&](objMirvoMovingBlock& b) {
      if (req(b.t, 1))
        draw_sprite_ext(sprMirvoOpaqueBlock, b.image_index, b.target_x - view_xview[0], b.target_y - view_yview[0],
                        b.image_xscale * 2, b.image_yscale * 2, b.image_angle, col, 1);
    });
    with<objMirvoMovingKiller>([&](objMirvoMovingKiller& k) {
      if (req(k.t, 1) && !req(k.flash_spr, -4))
        draw_sprite_ext(static_cast<int>(k.flash_spr), k.image_index, k.target_x - view_xview[0],
                        k.target_y - view_yview[0], k.image_xscale, k.image_yscale, k.image_angle, col, 1);
    });
    surface_reset_target();
  }
  // Fades from 20 / 20 / 1.5, about 0.67, down to 1 / 20 / 1.5, about 0.03, on the twentieth and
  // last draw.
  double alpha = flash_t / flash_dur / 1.5;
  flash_t = std::max(flash_t - 1, 0.0);
  draw_set_alpha(alpha);
  draw_set_blend_mode(bm_add);
  draw_surface(indication_surf, surf_draw_x, surf_draw_y);
  draw_set_alpha(1);
  draw_set_blend_mode(bm_normal);
  if (req(flash_t, 0)) instance_destroy();
}

// Destroy, room end and game end all come here, so it must bear being run twice: the handle is
// reset to -4 after the surface is freed.
void objMirvoMovingObstacleIndicatorSurf::ev_user(int n) {
  if (n != 0) return;
  if (surface_exists(indication_surf)) surface_free(indication_surf);
  indication_surf = -4;
}

QLMR_REGISTER(objMirvoMovingBlock, d.sprite = sprMirvoMovingBlock; d.depth = 0;);
QLMR_REGISTER(objMirvoMovingKiller, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMirvoMovingSpikeU, d.sprite = sprMirvoMovingSpikeU; d.depth = 0;);
QLMR_REGISTER(objMirvoMovingSpikeD, d.sprite = sprMirvoMovingSpikeD; d.depth = 0;);
QLMR_REGISTER(objMirvoMovingSpikeR, d.sprite = sprMirvoMovingSpikeR; d.depth = 0;);
QLMR_REGISTER(objMirvoMovingSpikeL, d.sprite = sprMirvoMovingSpikeL; d.depth = 0;);
QLMR_REGISTER(objMirvoMovingObstacleTrigger, d.sprite = sprMirvoMovingObstacleTrigger; d.depth = -1000;
              d.visible = false; d.collide(&objMirvoMovingObstacleTrigger::col_player););
QLMR_REGISTER(objMirvoMovingObstacleReset, d.sprite = sprMirvoMovingObstacleReset; d.depth = -1000;
              d.visible = false; d.collide(&objMirvoMovingObstacleReset::col_player););
QLMR_REGISTER(objMirvoMovingObstacleIndicatorSurf, d.sprite = -1; d.depth = 0;);
