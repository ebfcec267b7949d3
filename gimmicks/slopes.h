#pragma once
// Slopes: solids with slanted masks and no code; the Kid's step walks him over them.
#include "gimmicks/objBlock.h"

class objSlope : public objBlock {
  QLMR_OBJECT(objSlope, objBlock, 56)
};
// Named for the corner the solid half fills: a down-right slope rises to the right.
class objSlopeDownLeft : public objSlope {
  QLMR_OBJECT(objSlopeDownLeft, objSlope, 14101)
};
class objSlopeDownRight : public objSlope {
  QLMR_OBJECT(objSlopeDownRight, objSlope, 14102)
};
class objSlopeUpLeft : public objSlope {
  QLMR_OBJECT(objSlopeUpLeft, objSlope, 14103)
};
class objSlopeUpRight : public objSlope {
  QLMR_OBJECT(objSlopeUpRight, objSlope, 14104)
};
