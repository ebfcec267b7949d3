#pragma once
// Clingable walls under the names the Kid knows them by, for the wall-jump tests.
#include "engine/engine.h"

#define KIDTEST_WALL(Cls, Index) \
  class Cls : public engine::Instance { QLMR_OBJECT(Cls, engine::Instance, Index) };
KIDTEST_WALL(objWalljumpR, 256)
KIDTEST_WALL(objIceVineR, 15142)
KIDTEST_WALL(objRedVineR, 15140)
KIDTEST_WALL(objBlueVineR, 15144)
KIDTEST_WALL(objYellowVineR, 15146)
KIDTEST_WALL(objPurpleVineR, 15147)
KIDTEST_WALL(objWhiteVineR, 15149)
KIDTEST_WALL(objBlackVineR, 15151)
KIDTEST_WALL(objFireVineR, 15153)
KIDTEST_WALL(objWexa_TJumpR, 22900)
#undef KIDTEST_WALL
