#pragma once
// The hub floors' camera is the star stages' twin camera (with its areas and
// triggers); the hub keeps only its own jump-through platform here.
#include "gimmicks/objBlock.h"
#include "star/camera.h"

// Least form of the hub's jump-through platform.
class objMirvoPlatform : public objPlatform {
  QLMR_OBJECT(objMirvoPlatform, objPlatform, 20053)
};
