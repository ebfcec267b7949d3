#pragma once
// Global state owned by the cyberspace stage: the keyboard-lighting binding's
// function ids (-1: not defined, which is all the game ever leaves them at).
#include "engine/core/globals_support.h"

struct GlobalsRuvo {
  double PluginInit = -1, PluginCloseAnimationName = -1, PluginGetDeviceName = -1, PluginGetMaxColumn = -1,
         PluginGetFrameCountName = -1, PluginGetMaxLeds = -1, PluginGetMaxRow = -1, PluginIsInitialized = -1,
         PluginPlayAnimationName = -1, PluginSet1DColorName = -1, PluginSet2DColorName = -1,
         PluginSetKeyColorName = -1, PluginStopComposite = -1, PluginUninit = -1;
  QLMR_GLOBALS(PluginInit, PluginCloseAnimationName, PluginGetDeviceName, PluginGetMaxColumn, PluginGetFrameCountName,
               PluginGetMaxLeds, PluginGetMaxRow, PluginIsInitialized, PluginPlayAnimationName, PluginSet1DColorName,
               PluginSet2DColorName, PluginSetKeyColorName, PluginStopComposite, PluginUninit)
};

extern GlobalsRuvo globalRuvo;
