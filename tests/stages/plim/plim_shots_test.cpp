// LSD8 drawn for real: the shared gimmicks wear the stage's own faces on its
// dark violet.
#include "assets/rooms.h"
#include "stages/plim/stage_shots.h"
#include "gl_window.h"

namespace {

using namespace engine;

class PlimShots : public stageshots::Shots {};

TEST_F(PlimShots, Lsd8ShowsItsReDressedGimmicks) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(LSD8));
  fx::step(5);
  auto img = shoot("plim_lsd8");
  ASSERT_GT(img.w, 0);
  struct Look {
    const char* what;
    unsigned colour;
    int x0, y0, x1, y1;
  };
  for (Look l : {Look{"green faces (kid blocks up)", 0x60ff90, 320, 320, 416, 352},
                 Look{"red face (kid block down)", 0xff6060, 416, 352, 448, 384},
                 Look{"flip up", 0x40e0ff, 352, 512, 384, 544}, Look{"flip down", 0xffb040, 192, 448, 224, 480},
                 Look{"dot-kid swap", 0xc080ff, 416, 320, 448, 352},
                 Look{"three-jump face", 0xffa020, 576, 288, 608, 320}}) {
    SCOPED_TRACE(l.what);
    EXPECT_GT(count(img, l.colour, l.x0, l.y0, l.x1, l.y1), 400);
  }
  // The stage's background between them, and no shared gimmick's own look.
  EXPECT_GT(count(img, 0x080717, 0, 0, 800, 608), 200000);
}

}  // namespace
