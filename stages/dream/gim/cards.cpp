/*
 * Drives the card rooms: touching a card flips it and moves doors, blocks or spikes, and a timed
 * scene plays out before the queen. Cards pass their state to control instances, which move the
 * other objects from their start positions by a shared amount. Kings must report their touch anew
 * each step, while queens flip one shared flag and aces and the joker turn once. Gravity arrows
 * swap the Kid for a spin transition and are kept out of his reach until it is over.
 */
#include "stages/dream/gim/cards.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/dream_gim.h"
#include "assets/ids/hazards.h"
#include "assets/ids/osvik.h"
#include "assets/rooms.h"
#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_common.h"
#include "gimmicks/hazard_togglespikes.h"
#include "player/player.h"
#include "stages/dream/gim/dream_hooks.h"

using namespace engine;

namespace {
void cardFlipSound() { hazards::play(snd_dorvimma_cardflip); }
// The 2-pixel bob of the aces, queens and joker, a period of 72 steps.
void bob(Instance& card, double& hover) {
  hover += 5;
  card.y = card.ystart + 2 * dsin(hover);
}
// A card's back is never mirrored: frame 1 at the scale's size.
void drawCard(Instance& card, double& img, double yscale) {
  img = card.image_xscale > 0 ? 0 : 1;
  draw_sprite_ext(card.sprite_index, img, card.x, card.y, std::abs(card.image_xscale), yscale, 0, c_white, 1);
}
}  // namespace

// Always measured from the start position, so repeated calls don't add up: with xo 64, k 0.25 puts
// it 16 pixels along and k 0 puts it back.
void cardSlide(Instance& inst, const CardOffsets& o, double k) {
  inst.x = lerp(inst.xstart, inst.xstart + o.xo, k);
  inst.y = lerp(inst.ystart, inst.ystart + o.yo, k);
}

// ---- Crown, door, block --------------------------------------------------------

void obj_dorvimma_crown::ev_step() {
  callmeishmael += 5;
  y = ystart + std::sin(callmeishmael / 360 * pi * 2) * 3;
}

void obj_dorvimma_crown::col_objPlayer(objPlayer&) {
  instance_destroy();
  with<objBow>([](objBow& b) { b.instance_destroy(); });
  // Where it is made doesn't matter: its user event 0 puts it on the Kid.
  instance_create<obj_dorvimma_crownbow>(0, 0);
  // Frame 1 is what the door tests for being open.
  with<obj_dorvimma_door>([](obj_dorvimma_door& d) { d.image_index += 1; });
  hazards::play(snd_dorvimma_isaacholysfx);
}

void obj_dorvimma_door::ev_create() {
  image_speed = 0;
  xo = 0;
  yo = 0;
}

// Needs an open door, the Kid overlapping it and up pressed on that very step.
void obj_dorvimma_door::ev_end_step() {
  if (!instance_exists<objPlayer>() || !req(image_index, 1)) return;
  if (!place_meeting(*this, x, y, objPlayer::kIndex) || !scrButtonCheckPressed(global.upButton)) return;
  // With the Kid gone the first test fails, so a door can't be entered twice.
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  if (hazards::room_is("rTibboVisuals_2_Fenk")) {
    dreamgim::dreamGotoNext();
  } else if (hazards::room_is("rTibboVisuals_4_Dulva")) {
    // Set before leaving, so it is already on when the next room starts.
    global.autosave = 1;
    dreamgim::dreamGotoNext();
  } else {
    dreamgim::dreamStartTransition();
  }
}

void obj_dorvimma_block::ev_create() {
  objBetterBlock::ev_create();
  xo = 0;
  yo = 0;
}

// ---- The queen's audience --------------------------------------------------------

namespace {
void blip() {
  double s = audio_play_sound(sndBetterBlockEnemyDie, 0, false);
  audio_sound_pitch(s, 1.2);
}

void swordFalls() {
  with<obj_dorvimma_sword>([](obj_dorvimma_sword& s) { s.vspeed = 3; });
}

// The scene, step by step: a dialogue line (-1 clears the box), then what else happens.
struct AudienceMoment {
  int step;
  int line;
  bool sword;
};
constexpr AudienceMoment kAudience[] = {
    {150, 0, false}, {300, 1, false}, {450, 2, false},  {600, 3, false},
    {750, 4, false}, {900, -1, true}, {1250, 5, false}, {1400, 6, false},
};
// Gives the last line, shown at 1400, the same 150 steps as the others.
constexpr int kAudienceEnd = 1550;

// The skip button can be pressed again, or pressed just before the scene's own end; the check
// keeps a running transition from being started over.
void startTransitionOnce() {
  if (!dreamgim::dreamTransitionRunning()) dreamgim::dreamStartTransition();
}
}  // namespace

void obj_dorvimma_her::ev_create() {
  index = -1;
  t = 0;
}

void obj_dorvimma_her::ev_room_start() {
  with<objPlayer>([](objPlayer& p) { p.frozen = 1; });
}

void obj_dorvimma_her::ev_step() {
  if (scrButtonCheckPressed(global.skipButton)) startTransitionOnce();
  // The sword's death belongs to the scene: no game-over screen stays up over it.
  with<objGameOver>([](objGameOver& g) { g.instance_destroy(); });
  // Looked up by name, with a negative index meaning there is no such object to clear.
  int lobby = object_get_index("objMirvoGameOverLobby");
  if (lobby >= 0) with(lobby, [](Instance& g) { g.instance_destroy(); });
  t += 1;
  for (const AudienceMoment& m : kAudience) {
    // t grows by whole steps, so each moment matches exactly once.
    if (!req(t, m.step)) continue;
    index = m.line;
    if (m.sword) {
      hazards::play(sndGetItem);
      swordFalls();
    } else {
      blip();
    }
  }
  if (req(t, kAudienceEnd)) startTransitionOnce();
}

void obj_dorvimma_her::ev_draw() {
  draw_self();
  if (index > -1) draw_sprite(spr_dorvimma_dialogue, index, 400, 64);
  draw_sprite(sprFenkQueenSkipText, 0, 800, 608);
}

void obj_dorvimma_sword::col_objPlayer(objPlayer&) {
  scrKillPlayer();
  // Must come after the kill, to remove the game-over screen the death may bring up.
  with<objGameOver>([](objGameOver& g) { g.instance_destroy(); });
}

// ---- Worn crown and jack card ------------------------------------------------------

void obj_dorvimma_crownbow::ev_user(int n) {
  if (n != 0) return;
  objPlayer* kid = first<objPlayer>();
  if (kid) {
    visible = true;
    x = kid->x;
    y = kid->y;
    image_xscale = kid->xScale;
    if (req(global.grav, 1)) {
      image_yscale = 1;
    } else {
      image_yscale = -1;
      // The flipped picture sits one pixel lower.
      y += 1;
    }
  } else {
    visible = false;  // it waits for the Kid to come back
  }
  // Repeated on each call, so a bow that came back with a new Kid goes too.
  with<objBow>([](objBow& b) { b.instance_destroy(); });
}

void obj_dorvimma_Jackofclubs::ev_draw() {
  // The face's halves narrow and the back's widen as the view turns over.
  double a = std::abs(180 - view_angle[0]) / 180;
  // At a view angle of 0, a is 1 and only frame 0 of each picture has any width; at 90 both frames
  // are half wide; at 180 only frame 1 is left.
  draw_sprite_ext(spr_dorvimma_J1, 0, x + 16, y + 16, a, 1, 0, c_white, 1);
  draw_sprite_ext(spr_dorvimma_J1, 1, x + 16, y + 16, 1 - a, 1, 0, c_white, 1);
  draw_sprite_ext(spr_dorvimma_backsideJ1, 0, x + 16, y + 16, a, 1, 0, c_white, 1);
  draw_sprite_ext(spr_dorvimma_backsideJ1, 1, x + 16, y + 16, 1 - a, 1, 0, c_white, 1);
}

// ---- Joker ------------------------------------------------------------------------

void obj_dorvimma_joker::ev_create() {
  state = 0;
  hover = 0;
  // Kept before the sign is turned, as it is the width where the flip ends.
  xScaleStart = image_xscale;
  image_xscale = -image_xscale;  // face down
  image_index = 1;
  image_speed = 0;
  if (random(1) < 0.1) sprite_index = spr_dorvimma_jokerrare;
}

void obj_dorvimma_joker::ev_end_step() {
  bob(*this, hover);
  // State 0 waits, 1 turns and 2 is done; the bob goes on in all three.
  if (!req(state, 1)) return;
  // Passes through 0 from minus to plus, and ev_draw changes the frame by the sign. At a scale of
  // 1 the turn takes 160 steps.
  image_xscale += 0.0125;
  if (image_xscale >= xScaleStart) {
    image_xscale = xScaleStart;
    state = 2;
  }
}

void obj_dorvimma_joker::ev_draw() {
  img = image_xscale > 0 ? 0 : 1;
  draw_sprite_ext(sprite_index, img, x, y, std::abs(image_xscale), image_yscale, 0, c_white, 1);
}

void obj_dorvimma_joker::col_objPlayer(objPlayer&) {
  // An overlap lasts many steps; only the first touch turns the card and sends the doors left.
  if (!req(state, 0)) return;
  cardFlipSound();
  state = 1;
  with<obj_dorvimma_door>([](obj_dorvimma_door& d) { d.hspeed = -10; });
}

// ---- Kings ------------------------------------------------------------------------

void DreamKingControl::drive(double fall) {
  // t is how far the moved things have slid, from 0 to 1. Holding a king takes it all the way in
  // 58 steps; letting go brings it back at the caller's rate. Callers clear touchPlayer after
  // this, so it must be set again for t to keep rising.
  t += truth(touchPlayer) ? 0.0175 : -fall;
  t = clamp(t, 0, 1);
}

void obj_dorvimma_kingcontrol::ev_create() {
  t = 0;
  touchPlayer = 0;
}

void obj_dorvimma_kingcontrol::ev_step() {
  bool star = room == rStarLevel6;
  // At 0.001 a full return takes about 1000 steps, against 58 elsewhere.
  drive(star ? 0.001 : 0.0175);  // the star stage lets its blocks back slowly
  double k = t;
  with<obj_dorvimma_block>([k](obj_dorvimma_block& b) { cardSlide(b, b, k); });
  if (!star) {
    // Killers without offsets (none in the card rooms) are left alone.
    with<objPlayerKiller>([k](objPlayerKiller& s) {
      // CardOffsets is a separate base beside Instance, so only a dynamic cast can reach it; it
      // gives null for a killer without offsets.
      if (auto* o = dynamic_cast<CardOffsets*>(static_cast<Instance*>(&s))) cardSlide(s, *o, k);
    });
  }
  // Cleared after use, so a king that is no longer touched lets the slide go back.
  touchPlayer = 0;
}

void obj_dorvimma_kingcontroldoor::ev_create() {
  t = 0;
  touchPlayer = 0;
}

void obj_dorvimma_kingcontroldoor::ev_step() {
  drive(0.0175);
  double k = t;
  with<obj_dorvimma_door>([k](obj_dorvimma_door& d) { cardSlide(d, d, k); });
  touchPlayer = 0;
}

void DreamKingCard::card_create() {
  image_speed = 0;
  touchPlayer = 0;
  touchPlayerLast = 0;
}

// Tells a new touch from a held one. While the Kid stays, touchPlayer is set again between runs
// and touchPlayerLast survives, so no sound repeats. After he leaves, the first run clears
// touchPlayer and the second clears touchPlayerLast, and the next touch sounds again.
void DreamKingCard::card_step() {
  if (!truth(touchPlayer)) touchPlayerLast = 0;
  touchPlayer = 0;
}

void DreamKingCard::card_touch(int controlKind) {
  if (!truth(touchPlayerLast)) cardFlipSound();
  touchPlayer = 1;
  // The kind given must derive from DreamKingControl, since the cast is unchecked.
  with(controlKind, [](Instance& c) { static_cast<DreamKingControl&>(c).touchPlayer = 1; });
  touchPlayerLast = 1;
}

void DreamKingCard::ev_draw() {
  image_index = 1 - touchPlayer;  // face while touched, back otherwise
  draw_self();
}

// ---- Aces -------------------------------------------------------------------------

void obj_dorvimma_aceofspades::ev_create() {
  flipped = 0;
  turn = 0;
  hover = 0;
  scale = 1;
  image_speed = 0;
}

void obj_dorvimma_aceofspades::ev_step() {
  bob(*this, hover);
  if (!truth(flipped)) return;
  // The card narrows to nothing in about 20 steps, swaps its picture while it has no width, then
  // widens again. Both ends are set exactly, so rounding in the 0.05 steps leaves no error.
  if (req(turn, 0)) {
    image_xscale -= 0.05;
    if (image_xscale <= 0) {
      image_xscale = 0;
      image_index = 1;
      turn = 1;
    }
  } else if (req(turn, 1)) {
    image_xscale += 0.05;
    if (image_xscale >= scale) {
      image_xscale = scale;
      turn = 2;
    }
  }
}

void obj_dorvimma_aceofspades::col_objPlayer(objPlayer&) {
  // An ace works once and never turns back.
  if (truth(flipped)) return;
  flipped = 1;
  cardFlipSound();
  // Swaps every toggle spike between deadly and harmless, whichever it was.
  with<objToggleSpike>([](objToggleSpike& s) { s.killer = s.killer <= 0.5 ? 1 : 0; });
}

void obj_dorvimma_togglespikesprites::ev_room_start() {
  struct Dress {
    int full, empty, sprite;
  };
  const Dress dress[] = {
      {objToggleSpike_Up::kIndex, objToggleSpike_UpEmpty::kIndex, spr_dorvimma_sUpblack},
      {objToggleSpike_Right::kIndex, objToggleSpike_RightEmpty::kIndex, spr_dorvimma_sRightblack},
      {objToggleSpike_Left::kIndex, objToggleSpike_LeftEmpty::kIndex, spr_dorvimma_sLeftblack},
      {objToggleSpike_Down::kIndex, objToggleSpike_DownEmpty::kIndex, spr_dorvimma_sDownblack},
  };
  for (const Dress& d : dress) {
    int spr = d.sprite;
    // Exact kinds: the empty spikes are not children of the full ones.
    auto give = [spr](Instance& s) { s.sprite_index = spr; };
    with(d.full, give);
    with(d.empty, give);
  }
  // Stopped before it runs: the shoot button never readies them here.
  with<objToggleSpike>([](objToggleSpike& s) { s.alarm[0] = 0; });
}

// ---- Queens -----------------------------------------------------------------------

void DreamQueen::queen_room_start(bool diamondsCard) {
  hover = 0;
  bool diamondsUp = truth(read_first(&obj_dorvimma_queencontrol::diamonds));
  // Sets the width outright, so the room opens with the cards at rest. With diamonds at 0 the
  // queen of clubs starts at 1 and the queen of diamonds at -1.
  image_xscale = (diamondsCard == diamondsUp) ? 1 : -1;
}

void DreamQueen::queen_end_step(bool diamondsCard) {
  bob(*this, hover);
  auto* control = first<obj_dorvimma_queencontrol>();
  double diamonds = control ? control->diamonds : 0;
  // Touching the face-down queen turns both over.
  if (control && instance_exists<objPlayer>() && place_meeting(*this, x, y, objPlayer::kIndex)) {
    // Only the face-down card answers; standing on the face-up one changes nothing. Both queens
    // read the same flag, so writing it turns the other as well.
    if (diamondsCard && req(diamonds, 0)) {
      control->diamonds = 1;
      cardFlipSound();
    } else if (!diamondsCard && req(diamonds, 1)) {
      control->diamonds = 0;
      cardFlipSound();
    }
    // Read again so this card starts turning in the step it was touched.
    diamonds = control->diamonds;
  }
  bool faceUp = diamondsCard == req(diamonds, 1);
  // From -1 to 1 at 0.05 a step, a full turn takes about 40 steps.
  if (faceUp && image_xscale < 1) image_xscale += 0.05;
  if (!faceUp && image_xscale > -1) image_xscale -= 0.05;
}

void DreamQueen::ev_draw() { drawCard(*this, img, 1); }

void obj_dorvimma_queencontrol::ev_end_step() {
  // Without a queen of diamonds the spikes stand as if she were face down.
  double s = -1;
  if (auto* q = first<obj_dorvimma_queenofdiamonds>()) s = q->image_xscale;
  // Red spikes stand out of their wall cell while diamonds shows; black the reverse.
  struct Rule {
    int kind;
    bool vertical;
    double base, sign;
  };
  const Rule rules[] = {
      {obj_dorvimma_sUpred::kIndex, true, -16, -1},   {obj_dorvimma_sUpblack::kIndex, true, -16, 1},
      {obj_dorvimma_sRightred::kIndex, false, 16, 1}, {obj_dorvimma_sRightblack::kIndex, false, 16, -1},
      {obj_dorvimma_sDownred::kIndex, true, 16, 1},   {obj_dorvimma_sDownblack::kIndex, true, 16, -1},
      {obj_dorvimma_sLeftred::kIndex, false, -16, -1}, {obj_dorvimma_sLeftblack::kIndex, false, -16, 1},
  };
  for (const Rule& r : rules) {
    // s is the queen's width, so the spikes slide as she turns. For the upward red ones, s = -1
    // gives -16 + 16 = 0 and s = 1 gives -16 - 16 = -32; the black ones do the opposite, and at s
    // = 0 both stand at -16.
    double off = r.base + r.sign * 16 * s;
    bool vertical = r.vertical;
    with(r.kind, [off, vertical](Instance& k) {
      if (vertical)
        k.y = k.ystart + off;
      else
        k.x = k.xstart + off;
    });
  }
}

// ---- Crown-fly spike ----------------------------------------------------------------

void obj_dorvimma_sRight_CrownFly::ev_step() {
  // Any absence of the crown counts, whether it was taken or never placed.
  if (!instance_exists<obj_dorvimma_crown>()) hspeed = 4;
}

// ---- Gravity card switch --------------------------------------------------------------

namespace {
// Replaces the Kid with the transition at his position, which has to be read before he is
// destroyed.
void spinStart(objRotateKid& arrow) {
  with<objPlayer>([](objPlayer& p) {
    instance_create<objSpinTransitionPlayer>(p.x, p.y);
    p.instance_destroy();
  });
  cardFlipSound();
  arrow.spin = 1;
}
}  // namespace

void objRotateKidUpFenk::col_objPlayer(objPlayer&) {
  // Works only under flipped gravity, and the arrow below only under normal gravity, so the pair
  // can share one spot without both answering.
  if (req(global.grav, -1) && req(spin, 0)) spinStart(*this);
}

void objRotateKidDownFenk::col_objPlayer(objPlayer&) {
  if (req(global.grav, 1)) spinStart(*this);
}

namespace {
constexpr double kAway = 500000;  // out of reach during a turn
constexpr double kBack = 10000;   // a step's way home: 50 steps after the turn
}  // namespace

void obj_dorvimma_gravcontrol::ev_room_start() {
  gargantuan = 0;
  // Each up arrow gets a down arrow and a jack card on the same spot. The arrows themselves are
  // hidden, so the card is what the player sees; its id is kept so that it can bob along.
  with<objRotateKidUp>([](objRotateKidUp& up) {
    instance_create<objRotateKidDownFenk>(up.x, up.y);
    auto* card = instance_create<obj_dorvimma_Jackofclubs>(up.x, up.y);
    if (auto* fenk = up.as<objRotateKidUpFenk>()) fenk->thingy = card->id;
    up.visible = false;
  });
  // Comes after the loop above so that it also hides the arrows just made there.
  with<objRotateKidDown>([](objRotateKidDown& down) { down.visible = false; });
}

void obj_dorvimma_gravcontrol::ev_end_step() {
  if (instance_exists<objSpinTransitionPlayer>()) {
    // The two kinds go to opposite sides, and the tests below bring each back from its own. Even
    // one step from home an arrow is still 10000 pixels off, so a Kid who returns on the spot
    // isn't turned again at once.
    with<objRotateKidUp>([](objRotateKidUp& a) { a.x = a.xstart + kAway; });
    with<objRotateKidDown>([](objRotateKidDown& a) { a.x = a.xstart - kAway; });
  } else {
    with<objRotateKidUp>([](objRotateKidUp& a) {
      if (a.x > a.xstart) a.x -= kBack;
    });
    with<objRotateKidDown>([](objRotateKidDown& a) {
      if (a.x < a.xstart) a.x += kBack;
    });
  }
  // 2 degrees a step: the 2-pixel bob repeats every 180 steps.
  gargantuan += 2;
  double lift = std::sin(gargantuan / 360 * pi * 2) * 2;
  with<objRotateKidUp>([lift](objRotateKidUp& a) {
    // Only y is passed on to the card, so it stays in view while its arrow is far away.
    a.y = a.ystart + lift;
    if (auto* fenk = a.as<objRotateKidUpFenk>())
      if (Instance* card = find_instance(fenk->thingy)) card->y = a.y;
  });
  with<objRotateKidDown>([lift](objRotateKidDown& a) { a.y = a.ystart + lift; });
}

QLMR_REGISTER(obj_dorvimma_crown, d.sprite = spr_dorvimma_crown; d.depth = 0;
              d.collide(&obj_dorvimma_crown::col_objPlayer););
QLMR_REGISTER(obj_dorvimma_door, d.sprite = spr_dorvimma_door; d.depth = 0;);
QLMR_REGISTER(obj_dorvimma_block, d.sprite = spr_dorvimma_block; d.depth = 0;);
QLMR_REGISTER(obj_dorvimma_her, d.sprite = spr_dorvimma_her; d.depth = -1;);
QLMR_REGISTER(obj_dorvimma_crownbow, d.sprite = spr_dorvimma_playercrown; d.depth = -11;);
// No sprite is set, as ev_draw paints the pictures itself.
QLMR_REGISTER(obj_dorvimma_Jackofclubs, d.depth = 0;);
QLMR_REGISTER(obj_dorvimma_sword, d.sprite = spr_dorvimma_sword; d.depth = 0;
              d.collide(&obj_dorvimma_sword::col_objSaveBlocker); d.collide(&obj_dorvimma_sword::col_objPlayer););
QLMR_REGISTER(obj_dorvimma_joker, d.sprite = spr_dorvimma_jokernormal; d.depth = 0;
              d.collide(&obj_dorvimma_joker::col_objPlayer););
QLMR_REGISTER(obj_dorvimma_kingcontrol, d.depth = 0;);
QLMR_REGISTER(obj_dorvimma_kingcontroldoor, d.depth = 0;);
QLMR_REGISTER(obj_dorvimma_kingofhearts, d.sprite = spr_dorvimma_kingofhearts; d.depth = 0;
              d.collide(&obj_dorvimma_kingofhearts::col_objPlayer););
QLMR_REGISTER(obj_dorvimma_kingofheartsdoor, d.sprite = spr_dorvimma_kingofhearts; d.depth = 0;
              d.collide(&obj_dorvimma_kingofheartsdoor::col_objPlayer););
QLMR_REGISTER(obj_dorvimma_aceofspades, d.sprite = spr_dorvimma_aceofspades; d.depth = 0;
              d.collide(&obj_dorvimma_aceofspades::col_objPlayer););
QLMR_REGISTER(obj_dorvimma_togglespikesprites, d.depth = 0;);
QLMR_REGISTER(obj_dorvimma_queencontrol, d.depth = 0;);
QLMR_REGISTER(obj_dorvimma_queenofclubs, d.sprite = spr_dorvimma_queenofclubs; d.depth = 0;);
QLMR_REGISTER(obj_dorvimma_queenofdiamonds, d.sprite = spr_dorvimma_queenofdiamonds; d.depth = 0;);
QLMR_REGISTER(obj_dorvimma_sUp, d.sprite = spr_dorvimma_sUp; d.depth = 0;);
QLMR_REGISTER(obj_dorvimma_sDown, d.sprite = spr_dorvimma_sDown; d.depth = 0;);
QLMR_REGISTER(obj_dorvimma_sLeft, d.sprite = spr_dorvimma_sLeft; d.depth = 0;);
QLMR_REGISTER(obj_dorvimma_sRight, d.sprite = spr_dorvimma_sRight; d.depth = 0;);
QLMR_REGISTER(obj_dorvimma_sRight_CrownFly, d.sprite = spr_dorvimma_sRight; d.depth = 0;);
// The red and black spikes are drawn far behind everything at depth 0, such as obj_dorvimma_block,
// so a block covers the part that is drawn in.
QLMR_REGISTER(obj_dorvimma_sUpred, d.sprite = spr_dorvimma_sUpred; d.depth = 1000010;);
QLMR_REGISTER(obj_dorvimma_sDownred, d.sprite = spr_dorvimma_sDownred; d.depth = 1000010;);
QLMR_REGISTER(obj_dorvimma_sLeftred, d.sprite = spr_dorvimma_sLeftred; d.depth = 1000010;);
QLMR_REGISTER(obj_dorvimma_sRightred, d.sprite = spr_dorvimma_sRightred; d.depth = 1000010;);
QLMR_REGISTER(obj_dorvimma_sUpblack, d.sprite = spr_dorvimma_sUpblack; d.depth = 1000010;);
QLMR_REGISTER(obj_dorvimma_sDownblack, d.sprite = spr_dorvimma_sDownblack; d.depth = 1000010;);
QLMR_REGISTER(obj_dorvimma_sLeftblack, d.sprite = spr_dorvimma_sLeftblack; d.depth = 1000010;);
QLMR_REGISTER(obj_dorvimma_sRightblack, d.sprite = spr_dorvimma_sRightblack; d.depth = 1000010;);
QLMR_REGISTER(objRotateKidUpFenk, d.sprite = sprRotateKidUp; d.depth = 0;
              d.collide(&objRotateKidUpFenk::col_objPlayer););
QLMR_REGISTER(objRotateKidDownFenk, d.sprite = sprRotateKidDown; d.depth = 0;
              d.collide(&objRotateKidDownFenk::col_objPlayer););
QLMR_REGISTER(obj_dorvimma_gravcontrol, d.depth = 0;);
