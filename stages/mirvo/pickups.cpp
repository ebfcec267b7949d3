/*
 * Runs the life of coins and hearts, from the burst out of a killed enemy to collection or expiry.
 * Creation calls burst and then sets what differs per kind; each step goes through pickupStep.
 * Touch and expiry both end in instance_destroy, so the destroy event is the common place for the
 * parting effect and for the save after a cleared wave. Values are therefore credited before the
 * pick-up is destroyed.
 */
#include "stages/mirvo/pickups.h"

#include "assets/ids/mirvo.h"
#include "engine/gfx/draw.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "stages/mirvo/mirvo.h"
#include "stages/mirvo/player.h"
#include "stages/mirvo/shop.h"
#include "stages/mirvo/tracker.h"

using namespace engine;

namespace {
// Burst, pull toward the player actor, count, blink, expire: shared by coins and the heart.
template <class P>
void pickupStep(P& p) {
  // Further down the room means a smaller depth, so lower things draw in front.
  p.depth = -p.y;
  auto* player = first<objMirvoPlayer>();
  double d = player ? distance_to_object(p, objMirvoPlayer::kIndex) : 1e9;
  if (player && d <= p.magnet_range) {
    // The pull grows as the gap closes: a coin with range 56 and power 4 gets 0.1 at the edge, 2.1
    // at 28 pixels and 4.1 on contact.
    p.speed = p.magnet_power * (p.magnet_range - d) / p.magnet_range + 0.1;
    p.direction = point_direction(p.x, p.y, player->x, player->y);
  } else {
    p.speed = lerp(p.speed, 0, 0.2);
  }
  p.t += 1;
  // Blinking covers the last third of the life: with an expire_time of 500 it starts at step 334.
  // The angle grows with the square of time, so the blink quickens towards the end.
  if (p.t >= p.expire_time / 1.5) p.image_alpha = std::abs(dcos(p.t * (p.t - p.expire_time / 1.5) / 10));
  if (p.t >= p.expire_time) p.instance_destroy();
}

template <class P>
void burst(P& p) {
  // Sets the common defaults, so a kind must override them after this call; magnet_range is left
  // to the caller.
  p.image_speed = 0.3;
  p.speed = random_range(4, 5);
  p.direction = random(360);
  p.friction = 0.02;
  p.magnet_power = 4;
  p.expire_time = room_speed * 10;
  p.t = 0;
}

// The last of its kind gone after a clear: the money or health collected since reaches the file.
void lastOfKind(const Instance& self, const char* line) {
  // The pick-up being destroyed still counts itself, hence 1 and not 0. Bronze, silver and golden
  // coins each have their own object_index and are counted apart.
  if (instance_number(self.object_index) == 1 && scrMirvoCheckWaveClear()) {
    with<objMirvoWorldTracker>([](objMirvoWorldTracker& t) { t.event_user(2); });
    show_debug_message(line);
  }
}
}  // namespace

void objMirvoCoin::ev_create() {
  burst(*this);
  value = 1;
  magnet_range = 56;
}
void objMirvoCoin::ev_step() { pickupStep(*this); }

void objMirvoCoin::collect(bool vary_pitch) {
  double v = value;
  with<objMirvoTowerController>([v](objMirvoTowerController& c) {
    // Credited before instance_destroy below, whose destroy event may write the checkpoint.
    c.coins += v;
    c.event_user(0);
  });
  int snd = static_cast<int>(pickup_sound);
  // Stopping the sound first makes quick pick-ups restart it instead of piling up.
  audio_stop_sound(snd);
  if (vary_pitch) audio_sound_pitch(snd, random_range(0.95, 1.05));
  audio_play_sound(snd, 0, false);
  instance_destroy();
}

void objMirvoCoin::col_objMirvoPlayer(objMirvoPlayer&) {
  // A coin already destroyed in this step must not pay twice.
  if (!destroyed()) collect(true);
}
void objMirvoGoldenCoin::col_objMirvoPlayer(objMirvoPlayer&) {
  if (!destroyed()) collect(false);
}

void objMirvoCoin::ev_destroy() {
  instance_create<objMirvoCoinGone>(x, y - sprite_height() / 2);
  lastOfKind(*this, "saved coins after wave clear");
}

void objMirvoBronzeCoin::ev_create() {
  objMirvoCoin::ev_create();
  value = 1;
  pickup_sound = sndMirvoBronzeCoin;
}
void objMirvoSilverCoin::ev_create() {
  objMirvoCoin::ev_create();
  value = 5;
  pickup_sound = sndMirvoSilverCoin;
}
void objMirvoGoldenCoin::ev_create() {
  objMirvoCoin::ev_create();
  value = 10;
  pickup_sound = sndMirvoGoldenCoin;
}

void objMirvoHeart::ev_create() {
  burst(*this);
  value = 10;
  pickup_sound = sndMirvoHeart;
  magnet_range = 64;
  // Must follow burst, which has set ten seconds.
  expire_time = room_speed * 15;
}

void objMirvoHeart::ev_step() {
  pickupStep(*this);
  // One particle every second step, placed just behind the heart.
  if (std::fmod(t, 2) == 0) {
    double id = scrMirvoMakeParticle(x + irandom_range(-4, 4), y - 8, 10, sprMirvoHeartPart, 0, 90, 1.5, 1, 0, 0);
    if (Instance* p = find_instance(id)) p->depth = depth + 1;
  }
}

void objMirvoHeart::col_objMirvoPlayer(objMirvoPlayer& p) {
  if (destroyed()) return;
  // May exceed the maximum here; the player actor's step clamps it.
  p.hp += value;
  audio_stop_sound(sndMirvoHeart);
  audio_play_sound(sndMirvoHeart, 0, false);
  instance_destroy();
}

void objMirvoHeart::ev_user(int n) {
  if (n != 0) return;
  for (int k = 0; k < 8; ++k) {
    double id = scrMirvoMakeParticle(x, y - 8, 20, sprMirvoHeartPart, 0, random(360), random_range(1.5, 3), 1, 0, 0);
    if (Instance* p = find_instance(id)) p->depth = -400;
  }
}

void objMirvoHeart::ev_destroy() {
  event_user(0);
  lastOfKind(*this, "saved health pickup after wave clear");
}

void objMirvoCoinGone::ev_create() {
  image_speed = 0.5;
  image_xscale = choose({1.0, -1.0});
  image_yscale = choose({1.0, -1.0});
  depth = -y;
}

QLMR_REGISTER(objMirvoCoin, d.depth = 0; d.visible = true; d.collide(&objMirvoCoin::col_objMirvoPlayer););
QLMR_REGISTER(objMirvoBronzeCoin, d.sprite = sprMirvoBronzeCoin; d.depth = 0;);
QLMR_REGISTER(objMirvoSilverCoin, d.sprite = sprMirvoSilverCoin; d.depth = 0;);
// The handler is not virtual, so the golden coin registers its own to play at a steady pitch.
QLMR_REGISTER(objMirvoGoldenCoin, d.sprite = sprMirvoGoldenCoin; d.depth = 0;
              d.collide(&objMirvoGoldenCoin::col_objMirvoPlayer););
QLMR_REGISTER(objMirvoHeart, d.sprite = sprMirvoHeart; d.depth = 0; d.visible = true;
              d.collide(&objMirvoHeart::col_objMirvoPlayer););
QLMR_REGISTER(objMirvoCoinGone, d.sprite = sprMirvoCoinGone; d.depth = 0; d.visible = true;);
