/*
 * The trap creates jaws and holds their id in `trap`, which blocks a second bite; the jaws clear
 * it through `creator` when their animation ends.
 */
#include "gimmicks/hazard_chomp.h"

#include "assets/ids/hazards.h"
#include "gimmicks/hazard_common.h"
#include "player/objPlayer.h"

using namespace engine;

void objChompTrap::ev_create() { trap = 0; }

void objChompTrap::ev_end_step() {
  // Looks 2 pixels up because a player standing on a solid does not overlap it.
  if (place_meeting(*this, x, y - 2, objPlayer::kIndex) && req(trap, 0)) {
    Instance* jaws = instance_create<objChompy>(x, y);
    trap = jaws->id;
    static_cast<objChompy*>(jaws)->creator = id;
    hazards::play(sndChompy);
  }
}

void objChompy::ev_create() {
  image_speed = 0.5;
  creator = 0;
}

void objChompy::ev_animation_end() {
  if (Instance* c = find_instance(creator))
    if (objChompTrap* t = c->as<objChompTrap>()) t->trap = 0;
  instance_destroy();
}

QLMR_REGISTER(objChompTrap, d.sprite = sprChompyBase; d.solid = true; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objChompy, d.sprite = sprChompyTrap; d.depth = 1;);
