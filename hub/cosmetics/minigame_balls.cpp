/*
 * Runs the moving hazards, floating points and confetti of the minigame, each as an instance
 * driven by its create, step, alarm, destroy and draw events. The three ball kinds share one life:
 * they count themselves with the cannon controller, rise dim and inactive, turn active and
 * brighten once they fall, then end by paying out, shrinking or leaving the room. Points go
 * straight into global.lobbyMinigameScore, and each change also spawns a text through
 * minigameScoreText. Setting shrink only marks a ball as lost; its own step event does the
 * shrinking and the final destroy, so shrinking balls skip their collision tests.
 */
#include "hub/cosmetics/minigame_balls.h"

#include "assets/ids/cosmetics.h"
#include "assets/ids/frame.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "hub/cosmetics/hub_player.h"
#include "hub/cosmetics/minigame.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {
const int kGold = make_colour_rgb(240, 181, 65);

// The create event of each of the three ball kinds calls this, so ball_counter rises by one per
// ball created, whatever becomes of it later.
void count_ball() {
  with<objMirvoMinigameCannonController>([](objMirvoMinigameCannonController& c) { c.ball_counter += 1; });
}

void play_pitched(int snd) {
  double s = audio_play_sound(snd, 0, false);
  // A spread of ten percent either way keeps quickly repeated kicks from sounding identical.
  audio_sound_pitch(s, random_range(0.9, 1.1));
}

// The hurt of a spike or a spiky ball: shake, sound, a -10 over the spot.
void hurt(double x, double y, double points) {
  // Feedback only: the score is not touched here, so callers must add the points themselves.
  scrMirvoShakeCam(15, 5, 5, 4, 3);
  play_pitched(sndMirvoMinigameSpikyBallKick);
  minigameScoreText(x, y, points);
}

// The four draws of a ball: body turned, overlay upright, then both again as glow.
void draw_ball(Instance& b, double glow) {
  draw_sprite_ext(b.sprite_index, 0, b.x, b.y, b.image_xscale, b.image_yscale, b.image_angle, b.image_blend,
                  b.image_alpha);
  draw_sprite_ext(b.sprite_index, 1, b.x, b.y, b.image_xscale, b.image_yscale, 0, b.image_blend, b.image_alpha);
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(b.sprite_index, 0, b.x, b.y, b.image_xscale, b.image_yscale, b.image_angle, b.image_blend,
                  b.image_alpha * glow);
  draw_sprite_ext(b.sprite_index, 1, b.x, b.y, b.image_xscale, b.image_yscale, 0, b.image_blend,
                  b.image_alpha * glow);
  // The blend mode is global drawing state, so leaving it additive would brighten whatever is
  // drawn next.
  draw_set_blend_mode(bm_normal);
}

// Shrinks by a tenth a step and is gone at nothing.
void shrink_step(Instance& b) {
  b.image_xscale -= 0.1;
  b.image_yscale = b.image_xscale;
  // From scale 1 this takes about ten steps. The instance may be gone afterwards, so callers test
  // destroyed() before going on.
  if (rle(b.image_xscale, 0)) b.instance_destroy();
}

// A lost ball hops up once under heavy gravity while it shrinks.
void lose(Instance& b, double& shrink, double max_spd) {
  // The flag belongs to the ball classes and not to Instance, which is why it comes in by
  // reference.
  shrink = 1;
  b.direction = random_range(60, 120);
  // Replaces whatever motion the ball had: with max_spd 10 it leaves at speed 5, within 30 degrees
  // of straight up, and gravity 1 is ten times the usual 0.1.
  b.speed = max_spd / 2;
  b.gravity = 1;
}
}  // namespace

void minigameScoreText(double x, double y, double points) {
  // The create event sets text_score to 0, so the value has to be assigned after creation.
  instance_create<objMirvoMinigameBallScoreText>(x, y)->text_score = points;
}

// ---- Ordinary ball ---------------------------------------------------------------------

void objMirvoMinigameBall::ev_create() {
  count_ball();
  gravity = 0.1;
  image_speed = 0;
  active = 0;
  shrink = 0;
  brightness = 125;
  glow_alpha = 0;
  glow_t = 0;
  collision_spd_mult = 0.5;
  max_spd = 10;
  aim_assist_amnt = 0.5;
  player_touched = 0;
  wall_touched = 0;
  points_on_destroy = 0;
  collision_cooldown_t = 0;
  image_blend = make_colour_hsv(0, 0, brightness);
}

void objMirvoMinigameBall::ev_step() {
  // y grows downward, so a positive vspeed means the ball has passed the top of its arc. Until
  // then the player can't kick it.
  if (!truth(active) && vspeed > 0) {
    active = 1;
    depth = -2;
  }
  // While the cooldown runs, the kick, point field and wall tests are all skipped, which gives the
  // ball time to move off the wall it just hit.
  if (collision_cooldown_t > 0) {
    collision_cooldown_t -= 1;
  } else if (!truth(shrink)) {
    // Kick: repeated every step the player still overlaps the ball.
    Instance* p = instance_place(*this, x, y, objPlayer::kIndex);
    if (p && truth(active)) {
      if (!truth(player_touched)) {
        player_touched = 1;
        // The first kick starts a lifetime of 130 steps; later kicks don't renew it.
        alarm[0] = 130;
      }
      double d = point_direction(p->x, p->y, x, y);
      // Pulls the kick halfway toward the right-hand side, where 0 is right and 90 is up. A ball
      // straight above the player (90) leaves at 52.5, and one straight below (270) leaves at
      // 292.5.
      d = d < 180 ? lerp(d, 15, aim_assist_amnt) : lerp(d, 315, aim_assist_amnt);
      direction = d;
      speed = max_spd;
      play_pitched(sndMirvoMinigameBallKick);
    }
    auto* field =
        static_cast<objMirvoMinigamePointField*>(instance_place(*this, x, y, objMirvoMinigamePointField::kIndex));
    if (field) {
      // Must be set before instance_destroy, because ev_destroy pays out this value and treats 0
      // as a ball that scored nothing.
      points_on_destroy = field->points_rewarded;
      instance_destroy();
      return;
    }
    if (place_meeting(*this, x, y + vspeed, objMirvoMinigameWall::kIndex)) {
      double s = sign(vspeed);
      // Moves one pixel at a time until the ball just overlaps the wall, so a fast ball doesn't
      // turn back short of it. The limit of 1000 keeps the loop finite.
      for (int i = 0; i < 1000 && !place_meeting(*this, x, y, objMirvoMinigameWall::kIndex); ++i) y += s;
      // Reverses and halves the vertical speed: falling at 8 becomes rising at 4. The horizontal
      // speed is kept.
      vspeed = min(-vspeed * collision_spd_mult, max_spd);
      collision_cooldown_t = 2;
      if (truth(player_touched)) {
        if (!truth(wall_touched)) {
          wall_touched = 1;
          // The first bounce after a kick replaces what is left of the 130 steps with 50; later
          // bounces leave the alarm alone.
          alarm[0] = 50;
        }
      } else {
        // A ball that meets a wall before any kick is lost at once, overriding the bounce speed
        // set above.
        lose(*this, shrink, max_spd);
      }
    }
  }
  if (truth(shrink)) {
    shrink_step(*this);
    if (destroyed()) return;
  }
  image_blend = make_colour_hsv(0, 0, brightness);
  // Runs between 125 and 255 in steps of 3, so a newly active ball reaches full brightness after
  // 44 steps.
  brightness = truth(active) ? min(brightness + 3, 255.0) : max(brightness - 3, 125.0);
  image_angle -= hspeed * 2;
  if (truth(player_touched)) {
    glow_t += 1;
    // The absolute sine at 15 degrees a step gives one pulse every 12 steps, peaking at the sixth.
    glow_alpha = std::abs(dsin(glow_t * 15));
  }
}

void objMirvoMinigameBall::ev_alarm(int n) {
  // Time is up: the ball shrinks where it flies, without the hop of lose(), and scores nothing
  // because points_on_destroy is still 0.
  if (n == 0) shrink = 1;
}

void objMirvoMinigameBall::ev_destroy() {
  // Balls that shrank away or left the room also arrive here; they must not score or light the
  // target.
  if (!(points_on_destroy > 0)) return;
  global.lobbyMinigameScore += points_on_destroy;
  double pts = points_on_destroy;
  // Only 5, 10 and 20 light a band and play its sound, matching the values the room gives its
  // point fields. Another value would still score, but silently.
  with<objMirvoMinigameTarget>([pts](objMirvoMinigameTarget& t) {
    if (req(pts, 5)) {
      t.blue_glow = 1;
      audio_play_sound(sndMirvoMinigameTargetBlue, 0, false);
    } else if (req(pts, 10)) {
      t.red_glow = 1;
      audio_play_sound(sndMirvoMinigameTargetRed, 0, false);
    } else if (req(pts, 20)) {
      t.yellow_glow = 1;
      audio_play_sound(sndMirvoMinigameTargetYellow, 0, false);
    }
  });
  minigameScoreText(x, y, points_on_destroy);
}

void objMirvoMinigameBall::ev_draw() { draw_ball(*this, glow_alpha); }

// ---- Golden ball -----------------------------------------------------------------------

void objMirvoMinigameGoldenBall::ev_create() {
  count_ball();
  gravity = 0.1;
  image_speed = 0;
  active = shrink = glow_alpha = points_on_destroy = collision_cooldown_t = 0;
  brightness = 125;
  halo_alpha = 0;
  halo_angle = 0;
  max_spd = 9;
  on_hit_spd = 7;
  slow_down = 0;
  points_on_collision = 10;
  image_blend = make_colour_hsv(0, 0, brightness);
}

void objMirvoMinigameGoldenBall::ev_user(int n) {
  if (n != 0) return;
  // The finale: glide to a stop and glow.
  slow_down = 1;
  gravity = 0;
  friction = 0.1;
  // Several golden balls may get this event together; the check keeps the sound from stacking.
  if (!audio_is_playing(sndMirvoMinigameGoldenBallGlow)) audio_play_sound(sndMirvoMinigameGoldenBallGlow, 0, false);
}

void objMirvoMinigameGoldenBall::ev_step() {
  if (!truth(active) && vspeed > 0) {
    active = 1;
    depth = -3;
  }
  if (collision_cooldown_t > 0) {
    collision_cooldown_t -= 1;
  } else if (!truth(shrink)) {
    double nx = x + hspeed, ny = y + vspeed;  // where it will be this step
    bool hit = place_meeting(*this, nx, ny, objPlayer::kIndex) || place_meeting(*this, nx, ny, objBullet::kIndex);
    if (hit && truth(active) && !truth(slow_down)) {
      global.lobbyMinigameScore += points_on_collision;
      minigameScoreText(x, y, points_on_collision);
      double bx = read_first<objMirvoMinigameButton>(&objMirvoMinigameButton::x);
      // Steers the ball back toward the button's column: left of it the kick leans slightly right
      // (86 to 90), otherwise slightly left (90 to 94).
      direction = x < bx ? random_range(86, 90) : random_range(90, 94);
      speed = on_hit_spd;
      play_pitched(sndMirvoMinigameGoldenBallKick);
      // Without this pause, one contact lasting several steps would pay 10 points on each of them.
      // The wall test is suspended for the same 10 steps.
      collision_cooldown_t = 10;
      glow_alpha = 1;
    }
    // Walls count only below the launch height, so the ball isn't lost to one it meets around its
    // starting point.
    if (place_meeting(*this, x, y + vspeed, objMirvoMinigameWall::kIndex) && y > ystart) {
      if (truth(slow_down)) {
        vspeed = -vspeed;
        collision_cooldown_t = 10;
      } else {
        lose(*this, shrink, max_spd);
      }
    }
  }
  if (truth(shrink)) {
    shrink_step(*this);
    if (destroyed()) return;
  }
  image_blend = make_colour_hsv(0, 0, brightness);
  if (truth(active)) {
    brightness = min(brightness + 3, 255.0);
    halo_alpha = min(halo_alpha + 0.01, 0.3);
  } else {
    brightness = max(brightness - 3, 125.0);
  }
  image_angle -= hspeed * 3;
  // The halo spins faster after a hit: 17 degrees in the step of the hit, 15.5 in the next, then
  // back toward 2 as the glow fades by a tenth a step.
  halo_angle += 2 + glow_alpha * 15;
  glow_alpha = truth(slow_down) ? min(glow_alpha + 0.02, 1.0) : lerp(glow_alpha, 0, 0.1);
}

void objMirvoMinigameGoldenBall::ev_destroy() {
  // The ball's own events leave points_on_destroy at 0, so the bonus and the burst come only when
  // it is set from outside before the destroy.
  if (!(points_on_destroy > 0)) return;
  global.lobbyMinigameScore += points_on_destroy;
  minigameScoreText(x, y, points_on_destroy);
  audio_stop_sound(sndMirvoMinigameGoldenBallGlow);
  if (!audio_is_playing(sndMirvoMinigameGoldenBallExplode))
    audio_play_sound(sndMirvoMinigameGoldenBallExplode, 0, false);
  auto* flare = static_cast<objMirvoParticle*>(
      find_instance(scrMirvoMakeParticle(x, y, 30, sprMirvoChaseMonsterFlarePart, 0, 90, 2.25, 0, 1, 0)));
  flare->add_angle = -10;
  flare->blend_mode = 1;
  flare->start_col = kGold;
  flare->add_scale = -0.02;
  // Starts the flare at the halo's current angle, so the burst takes over without a visible jump.
  flare->image_angle = halo_angle;
  flare->image_xscale = flare->image_yscale = 0.6;
  flare->depth = -109;
  auto* boom = static_cast<objMirvoParticle*>(
      find_instance(scrMirvoMakeParticle(x, y, 50, sprMirvoMinigameGoldenBallExplosion, 0.5, 90, 2.25, 0, 0, 0)));
  boom->end_on_last_frame = 1;
  boom->image_xscale = boom->image_yscale = 2;
  boom->depth = -109;
}

void objMirvoMinigameGoldenBall::ev_draw() {
  double g = glow_alpha / 3;
  draw_set_blend_mode(bm_add);
  // Two flares turn against each other behind the ball. At scale 1 the larger one goes from 0.25
  // at rest to about 0.33 at full glow.
  double s1 = (image_xscale + g) * 0.25, s2 = (image_xscale + g) * 0.15;
  draw_sprite_ext(sprMirvoChaseMonsterFlarePart, 0, x, y, s1, s1, halo_angle, kGold, halo_alpha + g);
  draw_sprite_ext(sprMirvoChaseMonsterFlarePart, 0, x, y, s2, s2, -halo_angle, kGold, halo_alpha + g);
  draw_set_blend_mode(bm_normal);
  draw_ball(*this, glow_alpha);
}

// ---- Spiky ball ------------------------------------------------------------------------

void objMirvoMinigameSpikyBall::ev_create() {
  active = 0;
  shrink = 0;
  brightness = 125;
  max_spd = 9;
  points_on_collision = -10;
  gravity = 0.1;
  image_speed = 0;
  image_angle = random(360);
  image_blend = make_colour_hsv(0, 0, brightness);
  count_ball();
}

void objMirvoMinigameSpikyBall::ev_step() {
  if (!truth(active) && vspeed > 0) {
    active = 1;
    depth = -2;
  }
  if (!truth(shrink)) {
    Instance* inst = instance_place(*this, x, y, objPlayer::kIndex);
    // Touching the ball while it still rises costs nothing.
    if (inst && req(active, 1)) {
      // Touched on its way down: it costs the points whatever the invulnerability.
      global.lobbyMinigameScore += points_on_collision;
      // The same effect twice, the second mirrored by its negative scale.
      for (double xs : {2.0, -2.0}) {
        auto* p = static_cast<objMirvoParticle*>(
            find_instance(scrMirvoMakeParticle(x, y, 50, sprMirvoFPChargeFinished, 0.4, 90, 2.5, 0, 0, 0)));
        p->end_on_last_frame = 1;
        p->image_yscale = 2;
        p->image_xscale = xs;
        p->depth = -109;
      }
      hurt(x, y, points_on_collision);
      int hub = hubPlayerKind();
      // Invulnerability isn't asked for but is granted here, so floor spikes charge nothing until
      // it runs out.
      if (hub >= 0) with(hub, [](Instance& pl) { hubPlayerSetIframes(pl, hubPlayerMaxIframes(pl)); });
      instance_destroy();
      return;
    }
    // There is no bounce: the first wall ends this ball.
    if (place_meeting(*this, x, y + vspeed, objMirvoMinigameWall::kIndex)) lose(*this, shrink, max_spd);
  }
  if (truth(shrink)) {
    shrink_step(*this);
    if (destroyed()) return;
  }
  image_blend = make_colour_hsv(0, 0, brightness);
  brightness = truth(active) ? min(brightness + 3, 255.0) : max(brightness - 3, 125.0);
  image_angle -= hspeed * 3;
}

void objMirvoMinigameSpikyBall::ev_draw() {
  // Only the spikes turn; the body stays upright.
  draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, image_blend, image_alpha);
  draw_sprite_ext(sprite_index, 1, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

// ---- Floor spikes ----------------------------------------------------------------------

void objMirvoMinigameSpike::ev_create() {
  active = 0;
  target_y = ystart + 16;
  point_penalty = -10;
  image_speed = 0;
  y = target_y;  // starts sunk
}

void objMirvoMinigameSpike::ev_step() {
  target_y = truth(active) ? ystart : ystart + 16;
  // Covers 15 percent of the remaining way each step: from 16 pixels sunk to 13.6, then 11.56, and
  // so on.
  y = lerp(y, target_y, 0.15);
  int hub = hubPlayerKind();
  if (req(active, 1) && hub >= 0 && place_meeting(*this, x, y, hub)) {
    double penalty = point_penalty;
    with(hub, [penalty](Instance& pl) {
      // Spikes standing side by side can touch the player in the same step. The first one sets the
      // invulnerability, so the others return here and only one penalty is taken.
      if (!req(hubPlayerIframes(pl), 0)) return;
      hubPlayerSetIframes(pl, hubPlayerMaxIframes(pl));
      global.lobbyMinigameScore += penalty;
      hurt(pl.x, pl.y, penalty);
    });
  }
}

void objMirvoMinigameSpike::ev_draw() {
  bool left = place_meeting(*this, x - 1, y, objMirvoMinigameSpike::kIndex);
  bool right = place_meeting(*this, x + 1, y, objMirvoMinigameSpike::kIndex);
  // Neighbours are looked for one pixel to either side. A spike with no neighbour at all also gets
  // frame 2.
  double frame = left && right ? 0 : left ? 1 : 2;  // middle, right end, left end
  draw_sprite_ext(sprite_index, frame, x, y, image_xscale, image_yscale, image_angle, c_white, image_alpha);
}

// ---- Points text -----------------------------------------------------------------------

void objMirvoMinigameBallScoreText::ev_create() {
  text_score = 0;
  text_scale = 1;
  text_scale_dur = 30;
  text_scale_t = 0;
  fade_out = 0;
  // Friction 0.1 brings the rise of 3 a step to rest after 30 steps, about when the scaling ends.
  vspeed = -3;
  friction = 0.1;
  alarm[0] = 25;
}

void objMirvoMinigameBallScoreText::ev_step() {
  if (text_scale_t < text_scale_dur) {
    text_scale_t += 1;
    text_scale = scrMirvoEaseOutElastic(text_scale_t, 1.5, 1, text_scale_dur);
  }
  if (truth(fade_out)) {
    // Fading starts at step 25 and takes about 40 steps, so a text lasts roughly 65 steps.
    image_alpha -= 0.025;
    if (rle(image_alpha, 0)) instance_destroy();
  }
}

void objMirvoMinigameBallScoreText::ev_alarm(int n) {
  if (n == 0) fade_out = 1;
}

void objMirvoMinigameBallScoreText::ev_draw() {
  draw_set_font(fMenuLobby12);
  draw_set_alpha(image_alpha);
  // Gold from 50 up, pale from 0 to 49, red below 0: a bonus of 100 is gold, a hit of 10 pale, a
  // penalty of -10 red.
  int col = text_score >= 50 ? kGold : text_score >= 0 ? make_colour_rgb(223, 224, 232) : make_colour_rgb(230, 69, 57);
  scrDrawTextSquareOutlineExt(x, y, string(text_score), col, make_colour_rgb(20, 24, 46), 2, 1, 1, text_scale,
                              text_scale);
  // The draw alpha is global, so it is put back for whatever draws next.
  draw_set_alpha(1);
}

// ---- Confetti --------------------------------------------------------------------------

void objMirvoMinigameConfetti::ev_create() {
  rot_speed = random_range(-5, 5);
  fade_out = 0;
  speed = random_range(11, 14);
  direction = random_range(80, 100);
  friction = 0.1;
  gravity = 0.11;
  image_speed = random_range(0.2, 0.4);
  image_xscale = random_range(1, 2);
  image_yscale = image_xscale;
  image_blend = make_colour_hsv(random(255), 150, 255);
  alarm[0] = 200;
}

void objMirvoMinigameConfetti::ev_step() {
  image_angle += rot_speed;
  // Pieces well below the top of the view are dropped early; the return keeps the fade from
  // destroying the same piece again.
  if (y > view_yview[0] + 800) {
    instance_destroy();
    return;
  }
  if (truth(fade_out)) {
    image_alpha -= 0.01;
    if (rle(image_alpha, 0)) instance_destroy();
  }
}

void objMirvoMinigameConfetti::ev_alarm(int n) {
  if (n == 0) fade_out = 1;
}

// Depth 0 holds only while a ball rises. Its step event lowers it to -2, or -3 for the golden
// ball, which draws it further in front.
QLMR_REGISTER(objMirvoMinigameBall, d.sprite = sprMirvoMinigameBall; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objMirvoMinigameGoldenBall, d.sprite = sprMirvoMinigameGoldenBall; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objMirvoMinigameSpikyBall, d.sprite = sprMirvoMinigameSpikyBall; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objMirvoMinigameSpike, d.sprite = sprMirvoMinigameSpikes; d.visible = true; d.depth = -25;);
QLMR_REGISTER(objMirvoMinigameBallScoreText, d.visible = true; d.depth = -200;);
QLMR_REGISTER(objMirvoMinigameConfetti, d.sprite = sprCreditsConfetti; d.visible = true; d.depth = 100;);
