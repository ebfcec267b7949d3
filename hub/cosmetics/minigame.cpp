// The round controller plays one fixed timetable per round: a table of rules,
// each a window of steps (bounds strict or inclusive), a period and an action.
// Every step of a round the loop below applies, in table order, every rule whose
// window and period hold for the new step count. A launch only leaves a command
// on a cannon; the cannons step after the controller and fire in the same step.
#include "hub/cosmetics/minigame.h"

#include "assets/ids/blocks.h"
#include "assets/ids/cosmetics.h"
#include "assets/ids/frame.h"
#include "assets/ids/stageflow.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "hub/cosmetics/minigame_balls.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {

using Ctl = objMirvoMinigameCannonController;

// The cannon compares its stored command with the plain numbers 1 and 2, so these values must stay
// in step with objMirvoMinigameCannon::ev_step. Any other value there gives a normal ball.
enum Kind { kNormal = 0, kGolden = 1, kSpiky = 2 };

// The counter is stored as a double like the other instance variables, and the remainder operator
// in the rules needs an int.
int counter(const Ctl& c) { return static_cast<int>(c.ball_counter); }
double random_cannon(Ctl& c) { return scrMirvoGetRandomCannonNum(c); }
// Launching does not touch ball_counter, so several launches in one action all work from the same
// count.
void launch(Ctl& c, double cannon, double kind = kNormal) { scrMirvoLaunchBall(c, cannon, kind); }
// Spiky on every third ball counted, else normal.
double every_third_spiky(const Ctl& c) { return counter(c) % 3 == 0 ? kSpiky : kNormal; }
// Rules 9 and 11: the outer pair spiky, the middle one spiky, or the inner pair normal.
void pattern(Ctl& c, int p) {
  // p is a remainder of 4, so it runs from 0 to 3. Both 1 and 3 reach the last branch, which makes
  // the cycle outer pair, inner pair, middle, inner pair.
  if (p == 0) {
    launch(c, 0, kSpiky);
    launch(c, 4, kSpiky);
  } else if (p == 2) {
    launch(c, 2, kSpiky);
  } else {
    launch(c, 1);
    launch(c, 3);
  }
}
// Starts a sweep's count at zero, so it must be called before the counter is read for the launch.
// It only works if `first` is itself a multiple of the rule's period, as 440 is of 10; otherwise
// the rule would not fire on that step and the old count would carry on.
void sweep_start(Ctl& c, int t, int first) {
  if (t == first) c.ball_counter = 0;
}

// One row of the timetable. Rows are tested independently, so windows may overlap and the table
// need not be sorted by time; table order matters only between rows that fire on the same step.
struct Rule {
  int lo;
  bool lo_in;  // lo itself belongs to the window
  int hi;
  bool hi_in;
  // Tested against the round's absolute step count, not the distance from lo, and used as a
  // divisor, so it must not be 0. One-step rules use 1, which divides every step.
  int every;
  // A plain function pointer, so the lambdas in the table cannot capture anything. All they need
  // comes in through the controller and the step count.
  void (*act)(Ctl&, int t);
};

constexpr bool In = true, Ex = false;

// The timetable, rule by rule. One-step rules are windows [t, t].
const Rule kTimetable[] = {
    /* 1 */ {5, Ex, 400, Ex, 33, [](Ctl& c, int) { launch(c, random_cannon(c)); }},
    /* 2 */ {440, In, 520, In, 10, [](Ctl& c, int t) {
      // The nine firings from 440 to 520 begin at count 0, so the first ball leaves the leftmost
      // cannon. The remainder of 5 wraps the sweep back to it after the rightmost one.
      sweep_start(c, t, 440);
      launch(c, counter(c) % 5);
    }},
    /* 3 */ {550, Ex, 750, Ex, 33, [](Ctl& c, int) { launch(c, random_cannon(c), every_third_spiky(c)); }},
    /* 4 */ {750, In, 770, In, 10, [](Ctl& c, int) { launch(c, random_cannon(c), kSpiky); }},
    /* 5 */ {760, In, 920, Ex, 33, [](Ctl& c, int) { launch(c, random_cannon(c), every_third_spiky(c)); }},
    /* 6 */ {930, In, 1020, In, 10, [](Ctl& c, int) { launch(c, random_cannon(c), kSpiky); }},
    /* 7 */ {1040, In, 1040, In, 1, [](Ctl& c, int) { launch(c, 2, kGolden); }},
    /* 8 */ {1041, In, 1041, In, 1, [](Ctl& c, int) { c.ball_counter = 0; }},
    /* 9 */ {1030, Ex, 1275, Ex, 33, [](Ctl& c, int) { pattern(c, static_cast<int>(engine::floor(c.ball_counter / 2)) % 4); }},
    /* 10 */ {1275, In, 1295, In, 10, [](Ctl& c, int) { launch(c, random_cannon(c)); }},
    /* 11 */ {1305, Ex, 1410, Ex, 33, [](Ctl& c, int) {
      // Rounding instead of rule 9's floor shifts the pattern at some odd counts. With a count of
      // 3, half is 1.5: here it becomes 2 and the middle cannon fires a spiky ball, while rule 9
      // gets 1 and fires the inner pair.
      pattern(c, static_cast<int>(engine::round(c.ball_counter / 2)) % 4);
    }},
    /* 12 */ {1425, In, 1425, In, 1, [](Ctl& c, int) {
      // A cannon holds a single pending command, so balls meant to leave together must go to
      // different cannons. A second launch to the same cannon in this step would replace the
      // first.
      launch(c, 0, kSpiky);
      launch(c, 2, kSpiky);
      launch(c, 4, kSpiky);
    }},
    /* 13 */ {1435, In, 1435, In, 1, [](Ctl& c, int) {
      launch(c, 1, kSpiky);
      launch(c, 3, kSpiky);
    }},
    /* 14 */ {1500, In, 1500, In, 1, [](Ctl& c, int) {
      launch(c, 0);
      launch(c, 4);
    }},
    /* 15 */ {1510, In, 1510, In, 1, [](Ctl& c, int) { launch(c, 2); }},
    /* 16 */ {1550, In, 1614, In, 16, [](Ctl& c, int) { launch(c, random_cannon(c)); }},
    /* 17 */ {1685, In, 1733, In, 16, [](Ctl& c, int) { launch(c, random_cannon(c)); }},
    /* 18 */ {1730, In, 1750, In, 10, [](Ctl& c, int) { launch(c, random_cannon(c), kSpiky); }},
    /* 19 */ {1765, In, 1810, In, 15, [](Ctl& c, int) { launch(c, random_cannon(c)); }},
    /* 20 */ {1815, In, 1845, In, 15, [](Ctl& c, int) { launch(c, random_cannon(c), kSpiky); }},
    /* 21 */ {1855, In, 1876, In, 8, [](Ctl& c, int) { launch(c, random_cannon(c)); }},
    /* 22 */ {1945, In, 1995, In, 5, [](Ctl& c, int t) {
      // Counting from zero ties the kind to the cannon: count 0 is a spiky ball from cannon 0, and
      // count 4 a spiky ball from cannon 4.
      sweep_start(c, t, 1945);
      launch(c, counter(c) % 5, counter(c) % 4 == 0 ? kSpiky : kNormal);
    }},
    /* 23 */ {2000, In, 2050, In, 5, [](Ctl& c, int t) {
      sweep_start(c, t, 2000);
      // Sweeps the other way: counts 0, 1, 2, 3, 4 give cannons 0, 4, 3, 2, 1. The added 5 and
      // second remainder matter once the count passes 15, since 15 - 16 leaves -1 in C++, which
      // this turns into 4 rather than a negative index.
      launch(c, ((15 - counter(c)) % 5 + 5) % 5, every_third_spiky(c));
    }},
    /* 24 */ {2075, In, 2075, In, 1, [](Ctl& c, int) { launch(c, 2, kGolden); }},
    /* 25 */ {2080, Ex, 2200, In, 33, [](Ctl& c, int) { launch(c, random_cannon(c)); }},
    /* 26 */ {2225, Ex, 2325, In, 33, [](Ctl& c, int) { launch(c, random_cannon(c)); }},
    /* 27 */ {2215, In, 2215, In, 1, [](Ctl& c, int) {
      launch(c, 0, kSpiky);
      launch(c, 2, kSpiky);
      launch(c, 4, kSpiky);
    }},
    /* 27 */ {2345, In, 2345, In, 1, [](Ctl& c, int) {
      launch(c, 0, kSpiky);
      launch(c, 2, kSpiky);
      launch(c, 4, kSpiky);
    }},
    /* 28 */ {2355, Ex, 2537, In, 33, [](Ctl& c, int) { launch(c, random_cannon(c)); }},
    /* 29 */ {2560, In, 2595, In, 5, [](Ctl& c, int t) {
      // The window includes 2595 and rule 30 begins strictly after it, so the sweep and the spiky
      // run do not share a step.
      sweep_start(c, t, 2560);
      launch(c, counter(c) % 5);
    }},
    /* 30 */ {2595, Ex, 2845, In, 33, [](Ctl& c, int) { launch(c, random_cannon(c), kSpiky); }},
    /* 31 */ {2845, Ex, 2855, In, 15, [](Ctl& c, int) { launch(c, random_cannon(c), kSpiky); }},
    /* 32 */ {2870, In, 2870, In, 1, [](Ctl& c, int) {
      launch(c, 0, kSpiky);
      launch(c, 4, kSpiky);
    }},
    /* 33 */ {2900, In, 3090, Ex, 15, [](Ctl& c, int) { launch(c, random_cannon(c), every_third_spiky(c)); }},
    /* 34 */ {3085, In, 3105, In, 5, [](Ctl& c, int) { launch(c, counter(c) % 2 == 0 ? 0 : 4, kSpiky); }},
    /* 35 */ {3115, In, 3115, In, 1, [](Ctl& c, int) {
      launch(c, 1);
      launch(c, 3);
    }},
    /* 36 */ {3130, In, 3130, In, 1, [](Ctl& c, int) { launch(c, 2); }},
    /* 37 */ {3180, In, 3235, In, 5, [](Ctl& c, int) { launch(c, random_cannon(c), kSpiky); }},
    /* 38 */ {3145, In, 3145, In, 1, [](Ctl& c, int) { launch(c, 2); }},
    /* 39 */ {3170, In, 3170, In, 1, [](Ctl& c, int) {
      // Fires at 3170, ahead of rule 37's window at 3180 although it stands below it in the table.
      launch(c, 0);
      launch(c, 4);
    }},
    /* 40 */ {3310, In, 3365, In, 5, [](Ctl& c, int) { launch(c, random_cannon(c), kSpiky); }},
    /* 41 */ {3375, In, 3475, In, 15, [](Ctl& c, int) { launch(c, random_cannon(c)); }},
    /* 42 */ {3505, In, 3505, In, 1, [](Ctl& c, int) {
      // Rules 42 to 44 interleave into one figure played twice: outer pair, inner pair, middle at
      // 3505, 3515 and 3530, then again more tightly at 3545, 3550 and 3555.
      launch(c, 0);
      launch(c, 4);
    }},
    /* 42 */ {3545, In, 3545, In, 1, [](Ctl& c, int) {
      launch(c, 0);
      launch(c, 4);
    }},
    /* 43 */ {3515, In, 3515, In, 1, [](Ctl& c, int) {
      launch(c, 1);
      launch(c, 3);
    }},
    /* 43 */ {3550, In, 3550, In, 1, [](Ctl& c, int) {
      launch(c, 1);
      launch(c, 3);
    }},
    /* 44 */ {3530, In, 3530, In, 1, [](Ctl& c, int) { launch(c, 2); }},
    /* 44 */ {3555, In, 3555, In, 1, [](Ctl& c, int) { launch(c, 2); }},
    /* 45 */ {3560, In, 3560, In, 1, [](Ctl&, int) {
      // Reaches every golden ball present and does nothing if there is none. It comes 60 steps
      // before rule 46 removes those that remain.
      with<objMirvoMinigameGoldenBall>([](objMirvoMinigameGoldenBall& g) { g.event_user(0); });
    }},
    /* 46 */ {3620, In, 3620, In, 1, [](Ctl& c, int) {
      with<objMirvoMinigameGoldenBall>([&](objMirvoMinigameGoldenBall& g) {
        // The reward has to be set before the destroy call, so that anything run by the ball's
        // destruction already sees it. At step 3620 this still leaves 160 steps before the round
        // ends.
        g.points_on_destroy = c.golden_ball_reward;
        g.instance_destroy();
      });
    }},
};

// Because the period counts from step 0, the first firing can come later than lo. Rule 16, 1550 to
// 1614 every 16, fires at 1552, 1568, 1584 and 1600; the next multiple, 1616, is past the window.
bool fires(const Rule& r, int t) {
  bool above = r.lo_in ? t >= r.lo : t > r.lo;
  bool below = r.hi_in ? t <= r.hi : t < r.hi;
  return above && below && t % r.every == 0;
}

const int kLightText = make_colour_rgb(223, 224, 232);
const int kOutline = make_colour_rgb(20, 24, 46);

}  // namespace

// ---- Launch scripts --------------------------------------------------------------------

void scrMirvoLaunchBall(objMirvoMinigameCannonController& ctl, double c, double kind) {
  size_t i = static_cast<size_t>(c);
  // A number beyond the list is dropped silently, so such a launch is simply lost.
  if (i >= ctl.cannon.size()) return;
  // The list holds ids, not pointers, and each launch looks the cannon up afresh. If the lookup
  // gives nothing or another kind of instance, the cast yields null and the launch is skipped.
  if (auto* cannon = dynamic_cast<objMirvoMinigameCannon*>(find_instance(ctl.cannon[i]))) {
    cannon->shoot = 1;
    cannon->ball = kind;
  }
}

// The upper bound is inclusive, hence the minus one: five cannons give 0 to 4. Each draw is
// independent, so the same cannon can come up twice in a row.
double scrMirvoGetRandomCannonNum(objMirvoMinigameCannonController& ctl) { return irandom(ctl.cannon_amnt - 1); }

// ---- Round controller ------------------------------------------------------------------

void objMirvoMinigameCannonController::ev_create() {
  t = 0;
  active = 0;
  cannon_amnt = 5;
  ball_counter = 0;
  golden_ball_reward = 100;
  high_score_achieved = 0;
  player_speed = 5;
  clear_text_t = 0;
  clear_text_scale_dur = 30;
  clear_text_scale = 0;
  clear_text_alpha = 1;
  clear_text_fade_in = 0;
  clear_text_fade_out = 0;
  // Emptied first so that list positions match the cannon numbers used by the timetable: number 0
  // stands at x, number 4 at x + 192.
  cannon.clear();
  for (int i = 0; i < static_cast<int>(cannon_amnt); ++i)
    cannon.push_back(instance_create<objMirvoMinigameCannon>(x + 48 * i, y)->id);
}

void objMirvoMinigameCannonController::ev_step() {
  if (truth(active)) {
    // Counted up before the rules are tested, so the first step of a round is 1, not 0.
    t += 1;
    int now = static_cast<int>(t);
    for (const Rule& r : kTimetable)
      if (fires(r, now)) r.act(*this, now);
  }
  // Checked after the rules, so the last step's rules still run. finish_round clears `active`,
  // which is why the flag is tested again below instead of sharing one block.
  if (truth(active) && t >= kMinigameRoundSteps) event_user(1);
  if (truth(active)) {
    // The Kid's bullets are drawn and collide at double size during a round.
    with<objBullet>([](objBullet& b) {
      // The test for exactly 1 makes the doubling happen once per bullet; without it a bullet
      // would be rewritten on every step of the round.
      if (b.image_xscale == 1) {
        b.image_xscale = 2;
        b.image_yscale = 2;
      }
    });
  }
  // clear_text_fade_in stays set while the text fades, so fade-out must be tested first or it
  // would never take effect. Alpha drops from 1 to below 0.5 in about 20 steps, and then the floor
  // is reset.
  if (truth(clear_text_fade_out)) {
    clear_text_alpha -= 0.025;
    if (clear_text_alpha < 0.5) event_user(2);
  } else if (truth(clear_text_fade_in)) {
    // Capped at the duration, so the text keeps its final size until the alarm starts the fade.
    clear_text_t = min(clear_text_t + 1, clear_text_scale_dur);
    clear_text_scale = scrMirvoEaseOutElastic(clear_text_t, 0, 1.5, clear_text_scale_dur);
  }
}

// The round's life cycle: the start button raises event 0, the step raises 1 when time is up, and
// raises 2 once the closing text has faded.
void objMirvoMinigameCannonController::ev_user(int n) {
  if (n == 0) start_round();
  if (n == 1) finish_round();
  if (n == 2) reset_floor();
}

void objMirvoMinigameCannonController::start_round() {
  active = 1;
  t = 0;
  // Undone in finish_round, and also at room end, so leaving the room in the middle of a round
  // does not leave the flag set.
  global.noPause = 1;
  instance_create<objMirvoMinigameScoreUI>(0, 0);
  with<objMirvoMinigameSpike>([](objMirvoMinigameSpike& s) { s.active = 1; });
  // The wall is registered as solid throughout; swapping its mask is what shuts the way.
  // reset_floor swaps it back.
  with<objMirvoMinigameLockWall>([](objMirvoMinigameLockWall& w) { w.mask_index = w.sprite_index; });
  scrStopMusic();
  scrPlayMusic(musMirvoMinigameFloorStart, false);
  scrMirvoShakeCam(25, 8, 8, 4, 6);
}

void objMirvoMinigameCannonController::finish_round() {
  active = 0;
  clear_text_fade_in = 1;
  // 30 steps for the text to grow plus 50 to hold it, so the fade begins 80 steps after the round
  // ends.
  alarm[0] = clear_text_scale_dur + 50;
  global.noPause = 0;
  with<objMirvoMinigameBall>([](objMirvoMinigameBall& b) { b.shrink = 1; });
  with<objMirvoMinigameScoreUI>([](objMirvoMinigameScoreUI& u) { u.fade_out = 1; });
  with<objMirvoMinigameSpike>([](objMirvoMinigameSpike& s) { s.active = 0; });
  // Strictly greater, so equalling the best counts as an ordinary finish. The new value must be
  // stored before scrSaveGame below, or the old best would be written.
  if (global.lobbyMinigameScore > global.lobbyMinigameHighScore) {
    global.lobbyMinigameHighScore = global.lobbyMinigameScore;
    high_score_achieved = 1;
    for (int i = 0; i < 20; ++i) {
      instance_create<objMirvoMinigameConfetti>(view_xview[0] + 130, room_height);
      instance_create<objMirvoMinigameConfetti>(view_xview[0] + 400, room_height);
    }
    scrSaveGame(false);  // the new best is written; the saved position stays
    audio_play_sound(sndMirvoMinigameNewBest, 0, false);
  } else {
    audio_play_sound(sndMirvoMinigameFinish, 0, false);
  }
}

// Runs only after the closing text has faded, roughly 100 steps after the round ends. Until then
// the button stays pressed and the wall stays shut, so a new round cannot start over the old one's
// ending.
void objMirvoMinigameCannonController::reset_floor() {
  scrPlayMusic(musMirvoMinigameFloor, true);
  high_score_achieved = 0;
  clear_text_t = 0;
  // A scale of 0 is also what keeps ev_draw_gui from drawing the text, so alpha can go back to 1
  // here without the text reappearing.
  clear_text_scale = 0;
  clear_text_alpha = 1;
  clear_text_fade_in = 0;
  clear_text_fade_out = 0;
  with<objMirvoMinigameButton>([](objMirvoMinigameButton& b) {
    b.pressed = 0;
    // Negative, so the button's animation runs backwards until the clamp in its step stops it.
    b.img_speed = -0.3;
  });
  with<objMirvoMinigameLockWall>([](objMirvoMinigameLockWall& w) { w.mask_index = sprMirvoNoMask; });
}

void objMirvoMinigameCannonController::ev_alarm(int n) {
  if (n == 0) clear_text_fade_out = 1;
}

void objMirvoMinigameCannonController::ev_room_end() { global.noPause = 0; }

void objMirvoMinigameCannonController::ev_draw_gui() {
  if (!(clear_text_scale > 0)) return;
  draw_set_font(fMenuLobby18);
  draw_set_alpha(clear_text_alpha);
  scrDrawTextSquareOutlineExt(250, 304, truth(high_score_achieved) ? "New Best!" : "Finish!", kLightText, kOutline, 3,
                              1, 1, clear_text_scale, clear_text_scale);
  // The drawing alpha is shared state; left lowered, it would carry over into later drawing.
  draw_set_alpha(1);
}

// ---- Cannon ----------------------------------------------------------------------------

void objMirvoMinigameCannon::ev_create() {
  shoot = 0;
  ball = 0;
  ball_spd = 7;
  ball_dir = random_range(86, 94);
  image_speed = 0;
}

void objMirvoMinigameCannon::ev_step() {
  if (!truth(shoot)) return;
  // Consumes the command, so one launch gives one ball.
  shoot = 0;
  image_speed = 0.5;
  Instance* b;
  if (req(ball, 1)) {
    // Golden balls go straight up, while the other two kinds get a random spread around 90
    // degrees: 8 either way for spiky balls, 3 for normal ones.
    ball_dir = 90;
    b = instance_create<objMirvoMinigameGoldenBall>(x, y - 5);
  } else if (req(ball, 2)) {
    ball_dir = random_range(82, 98);
    b = instance_create<objMirvoMinigameSpikyBall>(x, y - 5);
  } else {
    ball_dir = random_range(87, 93);
    b = instance_create<objMirvoMinigameBall>(x, y - 5);
  }
  // Set after creation, so these values replace any speed or direction the ball's own create event
  // gave it.
  b->speed = ball_spd;
  b->direction = ball_dir;
}

void objMirvoMinigameCannon::ev_animation_end() {
  // Rewinds and stops, so the firing animation plays once per shot and then rests on its first
  // frame.
  image_index = 0;
  image_speed = 0;
}

// ---- Score display ---------------------------------------------------------------------

void objMirvoMinigameScoreUI::ev_create() {
  old_score = 0;
  fade_out = 0;
  t = 0;
  // The display counts its own steps, but it is created by start_round and uses the controller's
  // round length, so the clock runs alongside the round without reading the controller.
  finish_t = kMinigameRoundSteps;
  clock_val = 0;
  clock_arrow_angle = 0;
  ui_x = 42;
  ui_y = -50;
  ui_target_y = 90;
  ui_scale = 1;
  global.lobbyMinigameScore = 0;  // creating the display starts the round's score
}

void objMirvoMinigameScoreUI::ev_step() {
  t += 1;
  // The clamp holds the clock at full while the display fades out after the round. Halfway, at
  // step 1890, the value is 0.5 and the hand stands at -180 degrees.
  clock_val = clamp(t / finish_t, 0, 1);
  clock_arrow_angle = clock_val * -360;
  // Covers a tenth of the remaining distance each step: from -50 towards 90, the first step moves
  // 14 pixels to -36.
  ui_y = lerp(ui_y, ui_target_y, 0.1);
  if (rne(global.lobbyMinigameScore, old_score)) {
    // A change of score makes the text jump in size; the lerp below already brings 1.25 down to
    // 1.2 in the same step and then eases it back to 1.
    ui_scale = 1.25;
    old_score = global.lobbyMinigameScore;
  }
  ui_scale = lerp(ui_scale, 1, 0.2);
  if (truth(fade_out)) {
    image_alpha -= 0.05;
    if (image_alpha <= 0) instance_destroy();
  }
}

// Done in the end step, after the steps that may have lowered the score, so a penalty cannot carry
// a negative score into the next step.
void objMirvoMinigameScoreUI::ev_end_step() { global.lobbyMinigameScore = max(global.lobbyMinigameScore, 0.0); }

void objMirvoMinigameScoreUI::ev_draw_gui() {
  draw_set_alpha(image_alpha);
  draw_sprite_ext(sprMirvoMinigameClockBase, 0, ui_x, ui_y, 1, 1, 0, c_white, image_alpha);
  scrMirvoDrawPieTex(ui_x, ui_y, clock_val, sprMirvoMinigameClockInner, 0);
  draw_sprite_ext(sprMirvoMinigameClockArrow, 0, ui_x, ui_y, 1, 1, clock_arrow_angle, c_white, image_alpha);
  draw_set_font(fMenuLobby12);
  scrDrawTextSquareOutlineExt(ui_x + 42, ui_y, "Score: " + string(global.lobbyMinigameScore), kLightText, kOutline,
                              2, 0, 1, ui_scale, ui_scale);
  draw_set_alpha(1);
}

// ---- Best-score board ------------------------------------------------------------------

void objMirvoMinigameHighscoreBoard::ev_draw() {
  // Defining a draw event replaces the default drawing, so the board's sprite has to be drawn
  // explicitly.
  draw_self();
  draw_set_colour(make_colour_rgb(207, 117, 43));
  draw_set_font(fMenuLobby6);
  draw_set_halign(fa_center);
  draw_set_valign(fa_top);
  draw_text(x, y, string(global.lobbyMinigameHighScore));
  draw_set_halign(fa_left);
}

// ---- Arena zoom ------------------------------------------------------------------------

void objMirvoMinigameCamZoomController::ev_step() {
  // Moves one unit either way and is clamped to the duration, so changing direction halfway
  // continues from the current width instead of jumping.
  zoom_t += truth(zoom_out) ? 1 : -1;
  zoom_t = clamp(zoom_t, 0, zoom_dur);
  view_wview[0] = scrMirvoEaseInOutSine(zoom_t, min_zoom, max_zoom, zoom_dur);
  // Height follows width at a fixed ratio: a width of 400 gives 304, and 672 gives 510.72.
  view_hview[0] = view_wview[0] * aspect_vertical;
}

void objMirvoMinigameCamZoomTrigger::col_objPlayer(objPlayer&) {
  // Only the direction is handed over; the controller does the moving. Touching the trigger for
  // many steps writes the same value again, with no further effect.
  double z = zoom_out;
  with<objMirvoMinigameCamZoomController>([z](objMirvoMinigameCamZoomController& c) { c.zoom_out = z; });
}

// ---- Start button, lock wall -----------------------------------------------------------

void objMirvoMinigameButton::ev_create() {
  pressed = 0;
  img_speed = 0;
  img_index = 0;
  // The automatic animation is off because the step sets image_index itself from img_index.
  image_speed = 0;
}

void objMirvoMinigameButton::ev_step() {
  Instance* inst = instance_place(*this, x, y, objPlayer::kIndex);
  // `pressed` stays set until reset_floor, so landing on the button again during a round does not
  // restart it. A player standing still or moving up does not trigger it either.
  if (inst && !truth(pressed) && inst->vspeed > 2) {  // landing on it, moving down
    pressed = 1;
    img_speed = 0.5;
    with<objMirvoMinigameCannonController>([](objMirvoMinigameCannonController& c) { c.event_user(0); });
  }
  // Keeps the index inside the animation in both directions, so it stops at an end instead of
  // wrapping round. With 5 frames the range would be 0.1 to 3.9.
  img_index = clamp(img_index + img_speed, 0.1, image_number() - 1.1);
  image_index = img_index;
}

// Starts open; start_round gives it a real mask.
void objMirvoMinigameLockWall::ev_create() { mask_index = sprMirvoNoMask; }

// ---- Target ----------------------------------------------------------------------------

void objMirvoMinigameTarget::ev_create() {
  blue_glow = red_glow = yellow_glow = 0;
  text_x = x;
  blue_y = 152;
  red_y = 64;
}

void objMirvoMinigameTarget::ev_step() {
  // Each glow loses a tenth of its value per step and so approaches zero without a clean end,
  // which is why drawing uses a threshold.
  blue_glow = lerp(blue_glow, 0, 0.1);
  red_glow = lerp(red_glow, 0, 0.1);
  yellow_glow = lerp(yellow_glow, 0, 0.1);
}

void objMirvoMinigameTarget::ev_draw() {
  // Skips the extra pass once the glows are too faint to matter. A single glow of 1 drops below
  // 0.05 after 29 steps.
  bool glow = blue_glow + red_glow + yellow_glow > 0.05;
  struct Band {
    int spr;
    double g;
  };
  const Band bands[] = {{sprMirvoMinigameTargetBlueHalf, blue_glow},
                        {sprMirvoMinigameTargetRedHalf, red_glow},
                        {sprMirvoMinigameTargetYellowHalf, yellow_glow}};
  for (double ys : {1.0, -1.0}) {  // the upper half, then the lower one mirrored
    for (const Band& b : bands) {
      draw_sprite_ext(b.spr, 0, x, y, 1, ys, 0, c_white, 1);
      if (glow) {
        // Draws the same band again additively, with its glow as alpha, to brighten it. The blend
        // mode is restored straight away because the next band's base must be drawn normally.
        draw_set_blend_mode(bm_add);
        draw_sprite_ext(b.spr, 0, x, y, 1, ys, 0, c_white, b.g);
        draw_set_blend_mode(bm_normal);
      }
    }
  }
  draw_set_font(fMenuLobby18);
  draw_set_colour(kLightText);
  draw_set_halign(fa_center);
  draw_set_valign(fa_middle);
  draw_text(text_x, y - blue_y, "5");
  draw_text(text_x, y + blue_y + 14, "5");
  draw_text(text_x, y - red_y, "10");
  draw_text(text_x, y + red_y + 14, "10");
  draw_text(text_x, y + 7, "20");
  // Alignment is shared drawing state, so it is put back for whatever draws next.
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
}

QLMR_REGISTER(objMirvoMinigameCannonController, d.visible = true; d.depth = 0;);
QLMR_REGISTER(objMirvoMinigameCannon, d.sprite = sprMirvoMinigameCannon; d.visible = true; d.depth = -1;);
QLMR_REGISTER(objMirvoMinigameScoreUI, d.visible = true; d.depth = 0;);
QLMR_REGISTER(objMirvoMinigameHighscoreBoard, d.sprite = sprMirvoMinigameHighscoreBoard; d.visible = true;
              d.depth = 100;);
QLMR_REGISTER(objMirvoMinigameCamZoomController, d.visible = false;);
// The trigger is invisible but still has a sprite, which gives it an area to collide with. The
// collide call is what connects the player's contact to the handler.
QLMR_REGISTER(objMirvoMinigameCamZoomTrigger, d.sprite = sprMirvoChangeColorBlockMaxID; d.visible = false;
              d.depth = -1000; d.collide(&objMirvoMinigameCamZoomTrigger::col_objPlayer););
QLMR_REGISTER(objMirvoMinigameButton, d.sprite = sprMirvoMinigameButton; d.visible = true; d.depth = -101;);
QLMR_REGISTER(objMirvoMinigameLockWall, d.sprite = sprMirvoMovingBlock; d.visible = false; d.solid = true;);
QLMR_REGISTER(objMirvoMinigamePointField, d.sprite = sprTriggerMask; d.visible = false;);
QLMR_REGISTER(objMirvoMinigameWall, d.sprite = sprMiniBlockMask; d.visible = false; d.solid = true; d.depth = -105;);
QLMR_REGISTER(objMirvoMinigameTarget, d.visible = true; d.depth = -200;);
