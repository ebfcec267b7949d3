// rMyStage2 drawn for real: the station's blocks, its low-gravity shaft, the
// water column and the sheep bridge.
#include "assets/rooms.h"
#include "stages/plim/stage_shots.h"
#include "gl_window.h"

namespace {

using namespace engine;

class DuvoShots : public stageshots::Shots {};

TEST_F(DuvoShots, SecondRoomShowsTheStationsParts) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rMyStage2));
  fx::step(5);
  auto img = shoot("duvo_mystage2");
  ASSERT_GT(img.w, 0);
  struct Look {
    const char* what;
    unsigned colour;
    int x0, y0, x1, y1, atLeast;
  };
  for (Look l : {Look{"hull blocks", 0xe8e0c8, 0, 0, 800, 32, 15000},
                 Look{"water column, the backdrop seen through it", 0x1a55ad, 608, 32, 640, 576, 10000},
                 Look{"green sheep blocks", 0x40c040, 640, 160, 704, 192, 1200},
                 Look{"corridor ceiling", 0xc8b890, 96, 448, 576, 480, 8000}}) {
    SCOPED_TRACE(l.what);
    EXPECT_GT(count(img, l.colour, l.x0, l.y0, l.x1, l.y1), l.atLeast);
  }
  // The low-gravity field fills its shaft in one see-through shade of its own.
  uint32_t shaft = img.px[static_cast<size_t>(200 * img.w + 440)];
  unsigned rgb = ((shaft & 255) << 16) | (shaft & 0xff00) | ((shaft >> 16) & 255);
  EXPECT_GT(rgb & 0xff, 0x60u);
  EXPECT_GT(count(img, rgb, 320, 64, 576, 416), 40000);
  EXPECT_LT(count(img, rgb, 0, 448, 800, 608), 2000);
}

}  // namespace
