/*
 * Lets lobby characters hold conversations with a player who stands close and presses the dialog
 * button. The helpers at the top carry the shared cycle: idle and in reach, openBox copies the
 * lines into a dialog box, talkingPose holds the player while a box exists, and release lets go.
 * State sits in the Talker part of a character, whose line list is made by setUp and given back by
 * freeList. The special characters bend this cycle: the panda waits for a pool trigger, the
 * prankster delays the release until a jar has landed, and the sign changes one line per talk.
 */
#include "hub/lobby/npc.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/frame.h"
#include "assets/ids/lobby.h"
#include "assets/ids/player.h"
#include "assets/ids/stageflow.h"
#include "frame/globals.h"
#include "hub/lobby/dialog.h"
#include "hub/lobby/lobby_player.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {

void playOnce(int snd) { audio_play_sound(snd, 0, false); }

// ---- The shared pattern -----------------------------------------------------------

void setUp(Instance& self, lobby::Talker& t) {
  // The create events write lines into this list, so setUp has to come first in them.
  t.dialog_list = ds_list_create();
  t.max_distance = 24;
  t.lock_dir = 0;
  t.dialog_box = noone;
  t.dialog_button = global.upButton;
  t.is_talking = 0;
  t.show_icons = 0;
  // Kept because talkingPose turns the character towards the player; idlePose puts this value
  // back.
  t.initial_xscale = self.image_xscale;
  t.arrow_x = t.arrow_y = t.arrow_image_index = 0;
  self.image_speed = 0.2;
}

void freeList(lobby::Talker& t) {
  // Resetting the handle to -1 makes a second call do nothing, which matters where both the room
  // end and the destroy event free the list.
  if (ds_list_exists(t.dialog_list)) ds_list_destroy(t.dialog_list);
  t.dialog_list = -1;
}

void idlePose(Instance& self, lobby::Talker& t) {
  self.sprite_index = static_cast<int>(t.idle_sprite);
  self.image_xscale = t.initial_xscale;
}

bool inReach(const Instance& self, const lobby::Talker& t) {
  // Without a player the distance stays 1000, well out of reach at the default limit of 24.
  double d = 1000;
  if (instance_exists<objPlayer>()) d = distance_to_object(self, objPlayer::kIndex);
  return d <= t.max_distance;
}

// The box receives its own copy of the lines, so edits to the character's list after this call
// show up in the next conversation. A negative font leaves the box's own font in place.
objMirvoDialogBox* openBox(Instance& self, lobby::Talker& t, double font) {
  t.is_talking = 1;
  auto* box = instance_create<objMirvoDialogBox>(self.x, self.y);
  t.dialog_box = box->id;
  box->npc_name = t.npc_name;
  box->letter_sfx = t.letter_sfx;
  if (font >= 0) box->text_font = font;
  ds_list_copy(box->dialog_list, t.dialog_list);
  return box;
}

void talkingPose(Instance& self, lobby::Talker& t) {
  t.show_icons = 0;
  with<objPlayer>([](objPlayer& p) { p.frozen = 1; });
  // Looked up by id each step rather than kept as a pointer, since the box may be gone; the idle
  // sprite is used then.
  auto* box = static_cast<objMirvoDialogBox*>(find_instance(t.dialog_box));
  self.sprite_index = static_cast<int>(box && truth(box->talking) ? t.talking_sprite : t.idle_sprite);
  // Makes the two face each other: with the player at 120 and the character at 100, the character
  // gets 1 and the player -1. lock_dir leaves both as they are.
  if (objPlayer* p = first<objPlayer>(); p && !truth(t.lock_dir)) {
    self.image_xscale = p->x > self.x ? 1 : -1;
    const double face = -self.image_xscale;
    with<objPlayer>([face](objPlayer& q) { q.xScale = face; });
  }
}

// Undoes the freeze talkingPose sets. A conversation that ended without this call would leave the
// player stuck.
void release(lobby::Talker& t) {
  t.dialog_box = noone;
  t.is_talking = 0;
  with<objPlayer>([](objPlayer& p) { p.frozen = 0; });
}

void promptFollow(lobby::Talker& t) {
  // Called from the end step, so the arrow sits above where the player is after moving. The
  // animation counts on even while the prompt is hidden.
  t.arrow_image_index += 0.3;
  if (truth(t.show_icons))
    if (objPlayer* p = first<objPlayer>()) {
      t.arrow_x = p->x;
      t.arrow_y = p->y - 16;
    }
}

void drawIcon(const Instance& self) { draw_sprite(sprMirvoNPCDialogIcon, 0, self.x, self.bbox_top() - 4); }
void drawArrow(const lobby::Talker& t) { draw_sprite(sprMirvoPressUpArrow, t.arrow_image_index, t.arrow_x, t.arrow_y); }

void promptDraw(const Instance& self, const lobby::Talker& t) {
  if (!truth(t.show_icons)) return;
  drawIcon(self);
  drawArrow(t);
}

void setLine(double list, int i, const std::string& s) { ds_list_set(list, i, s); }

// An entry of the switch board; a number off the board reads and writes a spare slot.
double& switchEntry(double n) {
  // Zeroed on each miss, so a value written through the spare reference is not read back later.
  // The negated test also catches NaN before the cast to size_t.
  static double spare = 0;
  if (!(n >= 0) || n >= static_cast<double>(global.trigger.size())) {
    spare = 0;
    return spare;
  }
  return global.trigger[static_cast<size_t>(n)];
}

}  // namespace

// ---- Talking characters -----------------------------------------------------------

void objMirvoNPC::ev_create() {
  setUp(*this, *this);
  npc_name = "NPC Name goes here";
  idle_sprite = sprPlayerIdle;
  talking_sprite = sprPlayerRunning;
  letter_sfx = sndMirvoDialogSoundDefault;
  text_font = fLobbySmall24;
}

// Fills the list from slot 0 and never shortens it: a second call with fewer lines leaves the old
// tail in place.
void objMirvoNPC::say(std::initializer_list<const char*> lines) {
  int i = 0;
  for (const char* l : lines) setLine(dialog_list, i++, l);
}

void objMirvoNPC::ev_destroy() { freeList(*this); }
// Destroying the character runs ev_destroy, which frees the list.
void objMirvoNPC::ev_room_end() { instance_destroy(); }

void objMirvoNPC::ev_step() {
  // Any dialog box in the room keeps the conversation going, not just this character's own; once
  // none is left, the last branch frees the player.
  if (!truth(is_talking)) {
    idlePose(*this, *this);
    if (inReach(*this, *this)) {
      show_icons = 1;
      if (scrButtonCheckPressed(dialog_button)) openBox(*this, *this, text_font);
    } else {
      show_icons = 0;
    }
  } else if (instance_exists<objMirvoDialogBox>()) {
    talkingPose(*this, *this);
  } else {
    release(*this);
  }
}

void objMirvoNPC::ev_end_step() { promptFollow(*this); }

void objMirvoNPC::ev_draw() {
  draw_self();
  // This test and the one in ev_draw_end are opposites, so the prompt is drawn in one of the two
  // events and not both.
  if (!req(idle_sprite, sprSpecialNPCBartenderIdle)) promptDraw(*this, *this);
}

// The host stands tall behind the desk; its prompt goes over everything.
void objMirvoNPC::ev_draw_end() {
  if (req(idle_sprite, sprSpecialNPCBartenderIdle)) promptDraw(*this, *this);
}

// ---- Panda and its pool -----------------------------------------------------------

void objMirvoPandaNPC::ev_create() {
  setUp(*this, *this);
  npc_name = "Panda";
  idle_sprite = sprGenericNPC12Idle;
  talking_sprite = sprGenericNPC12Talk;
  letter_sfx = sndMirvoDialogSoundDefault;
  setLine(dialog_list, 0, "Hey there, Kid. I've got a secret for you.");
  setLine(dialog_list, 1,
          "You see that pool of water? There's totally some buried treasure in there. Take a look!");
  speech_activated = 0;
  // Has to equal the trg of the pool's objOneTimeTrigger, as the two communicate through that
  // switch entry alone.
  trigger_num = 1;
}

void objMirvoPandaNPC::ev_destroy() { freeList(*this); }
// The panda goes with its room; its list goes with it.
void objMirvoPandaNPC::ev_room_end() { freeList(*this); }

void objMirvoPandaNPC::ev_room_start() {
  // Shifts the triggers 10000 pixels away so the pool can't be sprung before the panda has spoken;
  // ev_step brings them back to ystart.
  with<objOneTimeTrigger>([](objOneTimeTrigger& t) { t.y = t.ystart + 10000; });
}

void objMirvoPandaNPC::ev_step() {
  // The early return also puts off the pool check below, so a touched trigger is answered once the
  // current box has closed.
  if (truth(is_talking)) {
    if (instance_exists<objMirvoDialogBox>())
      talkingPose(*this, *this);
    else
      release(*this);
    return;
  }
  idlePose(*this, *this);
  if (inReach(*this, *this)) {
    show_icons = 1;
    if (scrButtonCheckPressed(dialog_button)) {
      speech_activated = 1;
      with<objOneTimeTrigger>([](objOneTimeTrigger& t) { t.y = t.ystart; });
      openBox(*this, *this, -1);
    }
  } else {
    show_icons = 0;
  }
  // Needs both the earlier talk and the touched trigger. Clearing both keeps the punchline from
  // opening again in the next idle step.
  if (truth(speech_activated) && truth(switchEntry(trigger_num))) {
    speech_activated = 0;
    switchEntry(trigger_num) = 0;
    // These two lines are for later talks. The box below is filled by hand because openBox would
    // copy them into it instead of the single punchline.
    setLine(dialog_list, 0, "You jumped into the Loser Pool!");
    setLine(dialog_list, 1, "Can't believe you actually fell for that.");
    is_talking = 1;
    auto* box = instance_create<objMirvoDialogBox>(x, y);
    dialog_box = box->id;
    box->npc_name = npc_name;
    box->letter_sfx = letter_sfx;
    setLine(box->dialog_list, 0, "Lol jk. Get bamboozled.");
  }
}

void objMirvoPandaNPC::ev_end_step() { promptFollow(*this); }

void objMirvoPandaNPC::ev_draw() {
  draw_self();
  promptDraw(*this, *this);
}

// Clears a switch still on from before, which would otherwise set off the punchline without a
// visit to the pool.
void objOneTimeTrigger::ev_room_start() { switchEntry(trg) = 0; }

void objOneTimeTrigger::col_player(Instance&) {
  // The switch outlives the trigger: the panda reads it in its own step and turns it off again.
  switchEntry(trg) = 1;
  instance_destroy();
}

// ---- Oil prankster ----------------------------------------------------------------

void objMirvoLeTrollNPC::ev_create() {
  setUp(*this, *this);
  setLine(dialog_list, 0, "Psst, hey, Kid. I heard covering yourself in oil makes you immune to spikes.");
  setLine(dialog_list, 1, "Here, try it out!");
  npc_name = "Le Troll";
  idle_sprite = sprSpecialNPCLeTrollIdle;
  talking_sprite = sprSpecialNPCLeTrollTalk;
  letter_sfx = sndMirvoDialogSoundLeTroll;
  dropped_oil = 0;
  oil_id = noone;
}

void objMirvoLeTrollNPC::ev_destroy() { freeList(*this); }
void objMirvoLeTrollNPC::ev_room_end() { freeList(*this); }

void objMirvoLeTrollNPC::ev_step() {
  if (!truth(is_talking)) {
    idlePose(*this, *this);
    if (inReach(*this, *this)) {
      show_icons = 1;
      if (scrButtonCheckPressed(dialog_button)) {
        openBox(*this, *this, -1);
        // The open box already holds its copy of the first lines, so these are heard from the next
        // talk on.
        if (req(dropped_oil, 0)) {
          setLine(dialog_list, 0, "How's that oil trick working out for ya?");
          setLine(dialog_list, 1,
                  "Not liking it? Well on the bright side you're getting all those nutrients for your skin.");
        }
      }
    } else {
      show_icons = 0;
    }
  } else if (instance_exists<objMirvoDialogBox>()) {
    talkingPose(*this, *this);
  } else if (req(dropped_oil, 1) || !instance_exists<objPlayer>()) {
    release(*this);
  } else {
    // The player stays held until the jar has landed on him.
    if (req(oil_id, noone)) {
      // The branch above has dealt with a missing player, so first() finds one here.
      objPlayer* p = first<objPlayer>();
      oil_id = instance_create<objMirvoLeTrollOil>(p->x, p->y - 64)->id;
    }
    // The jar destroys itself on touching the hub player, so an id that no longer resolves means
    // it has landed. The release follows one step later through the branch above.
    if (!find_instance(oil_id)) dropped_oil = 1;
  }
}

void objMirvoLeTrollNPC::ev_end_step() { promptFollow(*this); }

void objMirvoLeTrollNPC::ev_draw() {
  draw_self();
  if (!truth(show_icons)) return;
  drawArrow(*this);
  drawIcon(*this);
}

void objMirvoLeTrollOil::ev_create() {
  t = 0;
  expand_dur = 30;
  image_xscale = image_yscale = 0;
}

void objMirvoLeTrollOil::ev_step() {
  t += 1;
  if (t < expand_dur) {
    // Together with the count above, t grows by 2 per step while the jar swells: the 15th step
    // reaches 30, the end of the ease, and starts the fall. expand_dur has to stay even; with 29,
    // t would go from 28 to 29 before the test and gravity would never be set.
    t += 1;
    image_xscale = scrMirvoEaseOutElastic(t, 0, 1, expand_dur);
    image_yscale = image_xscale;
    if (req(t, expand_dur)) gravity = 0.1;
  }
}

void objMirvoLeTrollOil::ev_destroy() { playOnce(sndItem); }

void objMirvoLeTrollOil::col_hubPlayer(Instance& other) {
  // From now on the hub player's own step applies the oil. Removing the jar is what tells the
  // prankster to let go.
  static_cast<objMirvoLobbyPlayer&>(other).oil_mode = 1;
  instance_destroy();
}

// ---- The sign ---------------------------------------------------------------------

void objMirvoBillyTheSign::ev_create() {
  setUp(*this, *this);
  setLine(dialog_list, 0, "If you're looking for wisdom, then you've come to the right sign!");
  // Slot 1 stays open here; ev_step puts a fact into it before the box is opened.
  setLine(dialog_list, 2, "Come talk to me again if you're looking for more fascinating info!");
  npc_name = "Billy the Sign";
  idle_sprite = sprSpecialNPCBillyIdle;
  talking_sprite = sprSpecialNPCBillyTalk;
  letter_sfx = sndMirvoDialogSoundBilly;
  fact_index = 0;
  // Must not exceed the number of entries in fact_string, 9 here, because fact_index goes into it
  // without a further check.
  max_fact_index = 9;
  fact_string = {
      "Did you know... when standing next to a door, you can press the [Down] button to view the judges' reviews?",
      "Did you know... you can go back to the hub from any stage at any time? There is an option in the exit tab "
      "within the pause menu.",
      "Did you know... the original move speed within this lobby used to be only 3 pixels per frame? Crazy right?! "
      "Now the Kid moves at 5 by default and 7 when boosted by the orb!",
      "Did you know... all the NPCs in this hub are unique? In total there are currently 40 including myself!",
      "Did you know... all of the artwork in this hub was drawn by just a single person? He's also the one who "
      "created me!",
      "Did you know... this hub was in development for a whopping 3 months?",
      "Did you know... Durby's 'duality of man' tweet was the initial reaction to his NPC avatar? Personally, I "
      "agree with both of them.",
      "Did you know... if you collect 10 secrets, something special will be unlocked? Be on the lookout for it!",
      "Did you know... I've just run out of facts? Uhhh..."};
}

void objMirvoBillyTheSign::ev_destroy() { freeList(*this); }
void objMirvoBillyTheSign::ev_room_end() { freeList(*this); }

void objMirvoBillyTheSign::ev_step() {
  if (!truth(is_talking)) {
    idlePose(*this, *this);
    if (inReach(*this, *this)) {
      show_icons = 1;
      if (scrButtonCheckPressed(dialog_button)) {
        // The fact has to be in the list before openBox copies it, while the greeting changes
        // afterwards, so the first talk still opens with the original line.
        setLine(dialog_list, 1, fact_string[static_cast<size_t>(fact_index)]);
        // Wraps after the last fact: 8 + 1 = 9, and 9 mod 9 is 0.
        fact_index = mod(fact_index + 1, max_fact_index);
        openBox(*this, *this, -1);
        setLine(dialog_list, 0, "Came back for more, huh?");
      }
    } else {
      show_icons = 0;
    }
  } else if (instance_exists<objMirvoDialogBox>()) {
    talkingPose(*this, *this);
  } else {
    release(*this);
  }
}

void objMirvoBillyTheSign::ev_end_step() { promptFollow(*this); }

void objMirvoBillyTheSign::ev_draw() {
  draw_self();
  promptDraw(*this, *this);
}

QLMR_REGISTER(objMirvoNPC, d.sprite = sprGenericNPC1Idle; d.depth = 0;);
QLMR_REGISTER(objMirvoPandaNPC, d.sprite = sprGenericNPC1Idle; d.depth = 0;);
QLMR_REGISTER(objOneTimeTrigger, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide_index(objPlayer::kIndex, &objOneTimeTrigger::col_player););
QLMR_REGISTER(objMirvoLeTrollNPC, d.sprite = sprSpecialNPCLeTrollIdle; d.depth = 0;);
// Registered for the hub player and not for objPlayer, because the handler casts the other
// instance to objMirvoLobbyPlayer to reach oil_mode.
QLMR_REGISTER(objMirvoLeTrollOil, d.sprite = sprSpecialNPCLeTrollOilJar; d.depth = 0;
              d.collide_index(objMirvoLobbyPlayer::kIndex, &objMirvoLeTrollOil::col_hubPlayer););
QLMR_REGISTER(objMirvoBillyTheSign, d.sprite = sprSpecialNPCBillyIdle; d.depth = 0;);
