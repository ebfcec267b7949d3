// The credits room: a tall shaft the camera climbs from its foot as the tower grows.
#include "final/credits/credits.h"

using namespace engine;

QLMR_ROOM(rCredits) {
  r.width = 800;
  r.height = 8000;
  r.colour = c_black;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.views[0].yview = 7392;
  r.place<objCreditsPlatform>(208, 8016);
  r.place<objCreditsBGController>(32, 7904);
  r.place<objCreditsController>(32, 7872);
  r.place<objSkipForwardTime>(64, 7872);
}
