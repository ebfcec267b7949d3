#pragma once
// A star-stage marker that removes the plain boss cherries touching it. Least
// form: the star stage that places it gives it the rest.
#include "engine/engine.h"

class objStarDestroyer : public engine::Instance {
  QLMR_OBJECT(objStarDestroyer, engine::Instance, 1716)
};
