/*
 * Declares five engine instances for the menus, each with its own step event; the title one paints
 * nothing, while the other four also have create and draw events. Cursor rows, layout distances
 * and label lists are members of each instance, so the classes share no state here. The two
 * binding menus add an alarm and a refresh method.
 */
#pragma once
// The classic start path: title, save-file, options and binding menus.
#include <string>
#include <vector>

#include "engine/engine.h"

// Holds no data of its own; all its behaviour sits in the step event.
class objTitleMenu : public engine::Instance {
  QLMR_OBJECT(objTitleMenu, engine::Instance, 12000)
 public:
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objTitleMenu)
};

class objDifficultyMenu : public engine::Instance {
  QLMR_OBJECT(objDifficultyMenu, engine::Instance, 12001)
 public:
  double difSelect = 0, select = 0, select2 = 0, xSeperation = 239, warnText = 0, warnSelect = 1, appleIndex = 0,
         playerIndex = 0;
  std::vector<std::string> str, timeStr;
  std::vector<double> exists, unreadable, death, time, difficulty, clear;
  // The item comes first, so one inner vector runs over the slots: boss[2][0] is item 2 of slot 0,
  // while boss[0][2] is item 0 of slot 2.
  std::vector<std::vector<double>> boss;  // boss[j][i]: item j of slot i
  // Names all the data members above, in another order, so a new field belongs in both places.
  QLMR_VARS(difSelect, select, select2, warnText, warnSelect, exists, death, time, difficulty, clear, timeStr,
            xSeperation, appleIndex, playerIndex, str, boss, unreadable)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objOptionsMenu : public engine::Instance {
  QLMR_OBJECT(objOptionsMenu, engine::Instance, 12002)
 public:
  double select = 0, xSelector = 124, ySelector = 132, xSeperation = 550, ySeperation = 48, optionsNum = 8,
         playerIndex = 0;
  std::vector<std::string> strSelect;
  QLMR_VARS(select, optionsNum, ySelector, xSelector, xSeperation, ySeperation, playerIndex, strSelect)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objKeyboardControlsMenu : public engine::Instance {
  QLMR_OBJECT(objKeyboardControlsMenu, engine::Instance, 12003)
 public:
  double select = 0, xSelector = 120, ySelector = 48, xSeperation = 560, ySeperation = 40, settingKey = 0,
         resetPrompt = 0, playerIndex = 0;
  std::vector<std::string> strSelect, strKey;
  QLMR_VARS(select, settingKey, resetPrompt, strKey, xSelector, ySelector, xSeperation, ySeperation, playerIndex,
            strSelect)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_draw() override;
  void refresh();
};

// Mirrors the keyboard menu field for field, with settingButton and strButton in place of
// settingKey and strKey; ySelector starts at 24 instead of 48.
class objControllerMenu : public engine::Instance {
  QLMR_OBJECT(objControllerMenu, engine::Instance, 12004)
 public:
  double select = 0, xSelector = 120, ySelector = 24, xSeperation = 560, ySeperation = 40, settingButton = 0,
         resetPrompt = 0, playerIndex = 0;
  std::vector<std::string> strSelect, strButton;
  QLMR_VARS(select, settingButton, resetPrompt, strButton, xSelector, ySelector, xSeperation, ySeperation, playerIndex,
            strSelect)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_draw() override;
  void refresh();
};
