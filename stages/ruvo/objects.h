#pragma once
// The cyberspace stage's pieces: wall tiles that turn solid, red doorway
// squares, the finish warp, save points, the level controller, the backdrop
// that presents every frame through its distortion, the signs and the fake tile.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/ruvo/layout.h"

// A picture for one step; then a solid block under it, or gone where a doorway square covers it.
class objRuvoTile : public engine::Instance {
  QLMR_OBJECT(objRuvoTile, engine::Instance, 38000)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
};

class objRuvoBlocked : public engine::Instance {
  QLMR_OBJECT(objRuvoBlocked, engine::Instance, 38001)
 public:
  double collided = 0;
  QLMR_VARS(collided)
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class objRuvoSpecial : public engine::Instance {
  QLMR_OBJECT(objRuvoSpecial, engine::Instance, 38002)
};

class objRuvoStart : public engine::Instance {
  QLMR_OBJECT(objRuvoStart, engine::Instance, 38003)
};

class objRuvoNoRestart : public engine::Instance {
  QLMR_OBJECT(objRuvoNoRestart, engine::Instance, 38004)
};

class objRuvoWarp : public objRoomChanger {
  QLMR_OBJECT(objRuvoWarp, objRoomChanger, 38005)
 public:
  double angle = 0, imageAngle = 0;
  QLMR_VARS(angle, imageAngle)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void col_objPlayer(objPlayer& other);
};

class objRuvoSave : public objSave {
  QLMR_OBJECT(objRuvoSave, objSave, 38006)
 public:
  void ev_create() override;
  void col_objBullet(objBullet& other);
  void col_objPlayer(objPlayer& other);
};

class objRuvoResetSave : public engine::Instance {
  QLMR_OBJECT(objRuvoResetSave, engine::Instance, 38007)
 public:
  void ev_room_start() override;
};

// Builds five levels in a row in the layout room, each from its seed.
class objRuvoStageControl : public engine::Instance {
  QLMR_OBJECT(objRuvoStageControl, engine::Instance, 38008)
 public:
  double gridSize = 3, startR = -1, startC = -1, finishR = -1, finishC = -1, minCount = 4, partPlayer = 0,
         batteryFade = 0;
  QLMR_VARS(gridSize, startR, startC, finishR, finishC, minCount, partPlayer, batteryFade)
  ruvo::Level level;
  void ev_create() override;
  void ev_begin_step() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_user(int n) override;
  void ev_room_start() override;
  void ev_room_end() override;
  QLMR_DRAWS_NOTHING(objRuvoStageControl)
  void ev_draw_gui() override;
};

class objRuvoBackground : public engine::Instance {
  QLMR_OBJECT(objRuvoBackground, engine::Instance, 38009)
 public:
  double partSystem = -1;
  std::string keyboardAnim, mouseAnim, mousepadAnim;
  QLMR_VARS(partSystem, keyboardAnim, mouseAnim, mousepadAnim)
  void ev_create() override;
  void ev_begin_step() override;
  void ev_end_step() override;
  void ev_alarm(int n) override;
  void ev_room_start() override;
  void ev_user(int n) override;
  void ev_draw_gui() override;
};

class objRuvoSign : public engine::Instance {
  QLMR_OBJECT(objRuvoSign, engine::Instance, 38010)
 public:
  std::string text = "Testing this thing";
  double show = 0, alpha = -1, angle = 0, textAngle = 0;
  QLMR_VARS(show, alpha, angle, textAngle, text)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void ev_draw_gui() override;
};

class objRuvoFakeTile : public engine::Instance {
  QLMR_OBJECT(objRuvoFakeTile, engine::Instance, 38011)
 public:
  void col_objPlayer(objPlayer& other);
};

// Rotated, wrapped text with a one-pixel outline.
double scrRuvoDrawText(double x, double y, const std::string& text, double angle, int colour, int outline);

// The room editor: draw a cell with the mouse, try it with the Kid, save it.
class objRuvoEditorControl : public engine::Instance {
  QLMR_OBJECT(objRuvoEditorControl, engine::Instance, 38012)
 public:
  double object = -4, holding = -4, grid = 32, drawGrid = 1;
  std::vector<std::string> entrances;
  QLMR_VARS(object, holding, grid, drawGrid, entrances)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_draw() override;
  // The text of the cell's layout (what a save writes).
  std::string layoutText() const;
  // The save (Enter); the message it shows.
  std::string save();
  void playTest();
};

class objRuvoEntrances : public engine::Instance {
  QLMR_OBJECT(objRuvoEntrances, engine::Instance, 38013)
 public:
  double n = 0, selected = 0;
  QLMR_VARS(n, selected)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void press();
};

class objRuvoLoadFile : public engine::Instance {
  QLMR_OBJECT(objRuvoLoadFile, engine::Instance, 38014)
 public:
  std::string path, fileName, entrance;
  std::vector<std::string> rooms;
  bool loaded = false;
  double selected = 0, minusX = 0, minusY = 0, plusX = 0, plusY = 0, mpW = 32;
  QLMR_VARS(selected, minusX, minusY, plusX, plusY, mpW, path, fileName, entrance, rooms, loaded)
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_draw() override;
  // The browser's buttons; `chosen` is what the open dialog returned (for "Load File").
  void press(double mx, double my);
  void load(const std::string& chosen);
};

// The keyboard-lighting binding: never defined, so every wrapper takes its fallback.
namespace ruvo {
double scrRuvoChromaGlobals();
double scrRuvoChromaInit(double& result);
double scrRuvoChromaUninit(double& result);
double scrRuvoChromaToBGRInt(double r, double g, double b, double& result);
double scrRuvoChromaPlayAnimationName(const std::string& name, double loop);
double scrRuvoChromaCloseAnimationName(const std::string& name);
double scrRuvoChromaGetFrameCountName(const std::string& name);
double scrRuvoChromaGetDeviceName(const std::string& name);
double scrRuvoChromaGetMaxRow(double device);
double scrRuvoChromaGetMaxColumn(double device);
double scrRuvoChromaGetMaxLeds(double device);
double scrRuvoChromaSet1DColorName(const std::string& name, double frame, double led, double colour);
double scrRuvoChromaSet2DColorName(const std::string& name, double frame, double row, double colour);
double scrRuvoChromaSetKeyColorName(const std::string& name, double frame, double key, double colour);
// The library's code of a key or light (row × 256 + column), or -1 for a name it lacks.
double chromaKey(const std::string& name);
}  // namespace ruvo
