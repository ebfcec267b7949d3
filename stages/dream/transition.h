#pragma once
// How the Kid leaves a dream room: the twist warp, the white-out and cloud
// wipe that carries him into the next room, and the note box that greets him
// at the start of a new section.
#include "engine/engine.h"
#include "player/objPlayer.h"

// The swirl that ends most dream rooms.
class objFenkTwistWarp : public engine::Instance {
  QLMR_OBJECT(objFenkTwistWarp, engine::Instance, 25900)
 public:
  double grav = 1;
  QLMR_VARS(grav)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};

// Fades the old room to white, moves on, then shrinks a cloud onto the new room's bed.
class objFenkTransition : public engine::Instance {
  QLMR_OBJECT(objFenkTransition, engine::Instance, 25901)
 public:
  double t = 0, state = 0, startRoom = -1, autosave = 1, length1 = 75, length2 = 100;
  QLMR_VARS(t, state, startRoom, autosave, length1, length2)
  void ev_create() override;
  void ev_step() override;
  void ev_room_start() override;
  void ev_draw() override;
};

// A note beside the Kid in the first room of a section; lives through one room start.
class objFenkTextbox : public engine::Instance {
  QLMR_OBJECT(objFenkTextbox, engine::Instance, 25902)
 public:
  double firstRoomStart = 1;
  QLMR_VARS(firstRoomStart)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_room_start() override;
  void ev_end_step() override;
};

namespace dream {
// What the twist warp, the card door and the queen do to leave a room: the
// Kid goes and a transition starts. Returns it so a creator may change `length1`.
objFenkTransition* startTransition();
}  // namespace dream
