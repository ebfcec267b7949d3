#pragma once
// The hub's doors and elevator. Every kind shares one piece of machinery (HubDoor):
// standing in front of a door shows the up prompt and its panel; up either wobbles
// the lock or starts the ride, which fades the music, fades the hub player out,
// wipes the screen and changes the room:
//
//   press      riding, pause and restart barred, door open, music fade made
//   +40        alarm 0: door shut
//   +90        alarm 1: bubble wipe-out
//   +150       alarm 2: into the stage, or on to the next floor
//
// HubDoor is no engine parent: the hub spawn looks at stage doors apart from
// star and final doors, so each kind is its own object.
#include <string>
#include <vector>

#include "engine/engine.h"

class HubDoor : public engine::Instance {
 public:
  double room_id = -1, spawn_x = -1, spawn_y = -1;
  double active = 1, reading_reviews = 0, colliding = 0, riding = 0, locked = 0;
  // The wobble of a refused try.
  double timer = 0, lock_shake_limiter = 0, lock_angle = 0;
  double arrow_x = 0, arrow_y = 0, arrow_image_index = 0, panel_alpha = 0;
  std::string tag_text;
  void dump_vars(engine::VarSink& s) const override;

  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_end_step() override;
  void ev_draw() override;
  void ev_draw_end() override;

  // One row of a door's panel: icons and texts side by side, centred.
  struct PanelItem {
    int sprite = -1;
    double frame = 0;
    std::string text;
    int font = -1;
  };
  using PanelRow = std::vector<PanelItem>;

 protected:
  // Stage, star and final doors enter a stage: no wipe-in, a title card instead.
  virtual bool entersStage() const { return false; }
  // Whether the door listens this step (riding, a dialog or a barred pause stop it).
  virtual bool listens() const;
  // Refreshes active, reading_reviews and colliding.
  void look();
  bool upPressed() const;
  // The up press at the door: the lock's wobble, or the ride.
  virtual void tryEnter();
  void refuse();
  void startRide();
  // Alarm 2: where the ride ends.
  virtual void arrive();
  virtual std::vector<PanelRow> panelRows() const;
  // The panel's lower edge: 8 pixels over the door.
  virtual double panelBottom() const { return bbox_top() - 8; }
  // Top-left corner of a panel of size w x h: centred over the door.
  virtual void panelCorner(double w, double h, double& left, double& top) const {
    left = (bbox_left() + bbox_right() + 1) / 2.0 - w / 2;
    top = panelBottom() - h;
  }
  void drawPanel() const;
};

// A contest stage's door; its creation code sets `stage`.
class objMirvoLobbyStageDoor : public HubDoor {
  QLMR_OBJECT(objMirvoLobbyStageDoor, HubDoor, 1798)
 public:
  double stage = -1, stage_number = 0, difficulty = 0, rating = 0, cleared = 0;
  std::string stage_name, creator_name;
  std::vector<double> stage_secret_id;
  QLMR_VARS(stage, stage_number, stage_name, creator_name, stage_secret_id, difficulty, rating, cleared)
  void ev_room_start() override;
  void ev_step() override;
  void ev_draw() override;

 protected:
  bool entersStage() const override { return true; }
  bool listens() const override;
  void arrive() override;
  std::vector<PanelRow> panelRows() const override;
};

// What the star and final doors share: their own texts and the zoom into the door.
class StarDoor : public HubDoor {
 public:
  double stage = -1, difficulty = 0, zoom_dur = 90, zoom_t = 0, zoom_y0 = 0;
  std::string stage_name, creator_name;
  void dump_vars(engine::VarSink& s) const override;
  void ev_end_step() override;

 protected:
  bool entersStage() const override { return true; }
  void arrive() override;
  void timeAndDeaths(std::vector<PanelRow>& rows) const;
};

class objMirvoLobbyStarStageDoor : public StarDoor {
  QLMR_OBJECT(objMirvoLobbyStarStageDoor, StarDoor, 1800)
 public:
  double star_number = 0;
  QLMR_VARS(star_number)
  // Stage clears that open star door k (star_number k - 1).
  static double clearsNeeded(double star_number) { return 5 * (star_number + 1); }
  void ev_step() override;
  void ev_draw() override;

 protected:
  std::vector<PanelRow> panelRows() const override;
  // Clear of the crystal star over the door.
  double panelBottom() const override { return bbox_top() - 26; }
};

class objMirvoLobbyFinalStageDoor : public StarDoor {
  QLMR_OBJECT(objMirvoLobbyFinalStageDoor, StarDoor, 1801)
 public:
  double holding = 0;
  QLMR_VARS(holding)
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;

 protected:
  void tryEnter() override;
  std::vector<PanelRow> panelRows() const override;
  // Beside the door: the crystal-star slots take the space above it.
  void panelCorner(double w, double h, double& left, double& top) const override {
    left = bbox_right() + 12;
    top = (bbox_top() + bbox_bottom()) / 2.0 - h / 2;
  }
};

// The secret floor's door to the star floor and back.
class objMirvoLobbyGrandDoor : public HubDoor {
  QLMR_OBJECT(objMirvoLobbyGrandDoor, HubDoor, 19000)
 public:
};

// The doors between the reception and the gallery.
class objMirvoLobbyReceptionDoor : public HubDoor {
  QLMR_OBJECT(objMirvoLobbyReceptionDoor, HubDoor, 19001)
 public:
};

// The doors between the star floor and the minigame floor.
class objMirvoLobbyMinigameDoor : public HubDoor {
  QLMR_OBJECT(objMirvoLobbyMinigameDoor, HubDoor, 19002)
 public:
  void ev_create() override;
};

// The elevator: up opens its floor menu; a floor picked rides there.
class objMirvoLobbyElevator : public HubDoor {
  QLMR_OBJECT(objMirvoLobbyElevator, HubDoor, 19010)
 public:
  double menu_open = 0, menu_t = 0, menu_anim = 0, menu_sel = 0, here = -1;
  // The refused row and its shake; steps until the players may move again after a close.
  double shake_row = -1, shake_t = 0, unfreeze_next = 0;
  QLMR_VARS(menu_open, menu_t, menu_anim, menu_sel, here, shake_row, shake_t, unfreeze_next)
  struct Row {
    const char* label;
    const char* room;
    // A closed row: the counter it waits on and the count it needs (0: always open).
    double (*count)();
    double need;
    bool secrets;  // the secrets icon, else the clear mark
  };
  static const std::vector<Row>& rows();
  static bool rowOpen(int row);
  static int rowOf(int room);

  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_draw_end() override {}
  void ev_draw_gui() override;

 protected:
  bool listens() const override;
  void tryEnter() override;
  void closeMenu();
  void runMenu();
};

// The six crystal-star slots over the final door; with all six they fly into it.
class objMirvoCrystalStarSlots : public engine::Instance {
  QLMR_OBJECT(objMirvoCrystalStarSlots, engine::Instance, 19020)
 public:
  double inserting = 0, insert_t = 0, door = -4, t = 0;
  QLMR_VARS(inserting, insert_t, door, t)
  static constexpr double kInsertEnd = 100, kFlight = 40, kStagger = 10, kSpacing = 40;
  double slotX(int i) const { return x + (i - 2.5) * kSpacing; }
  double slotY(int i) const;
  void ev_step() override;
  void ev_draw() override;
};

// Marks the final door's return point: a Kid made on it opens the door at once.
class objRoomStartDestroyStars : public engine::Instance {
  QLMR_OBJECT(objRoomStartDestroyStars, engine::Instance, 19021)
};

// The star floor's flat look: no shadow under the hub player.
class obj3DFloor : public engine::Instance {
  QLMR_OBJECT(obj3DFloor, engine::Instance, 19022)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
};

// Star floor decoration: stars falling past the view now and then.
class objMirvoStarFloorFallingStars : public engine::Instance {
  QLMR_OBJECT(objMirvoStarFloorFallingStars, engine::Instance, 19023)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
  QLMR_DRAWS_NOTHING(objMirvoStarFloorFallingStars)
};

// Star floor decoration: forty stars twinkling in place.
class objMirvoStarFloorIdleStars : public engine::Instance {
  QLMR_OBJECT(objMirvoStarFloorIdleStars, engine::Instance, 19024)
 public:
  struct Star {
    double x, y, frame, phase;
  };
  std::vector<Star> stars;
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override;
  void ev_step() override { t += 1; }
  void ev_draw() override;
};
