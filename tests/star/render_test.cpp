// The star look's per-frame values in a small room: the obstacle surface's
// size, the shadow by the reduce-effects option, the texture size and scroll,
// surfaces re-made when lost and freed at room end, and the sky's clock.
#include <gtest/gtest.h>

#include "assets/ids/star.h"
#include "frame/globals.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazards_fixture.h"
#include "star/background.h"
#include "star/renderer.h"
#include "star/shadow_spikes.h"

namespace {

using namespace engine;

// Draws are called by hand through frame() and ev_draw(), so the per-frame counters depend on the
// number of calls a test makes.
class StarLook : public hz::Test {
 protected:
  void start(const std::function<void(RoomDef&)>& extra = {}) {
    // Fresh globals for each call, so a test that sets a global must do so after start().
    global = Globals{};
    int r = fx::room("rStarLookTest", [extra](RoomDef& d) {
      d.width = 3000;
      d.height = 2000;
      d.views_enabled = true;
      d.views[0].visible = true;
      d.place<objMirvoObstacleRenderer>(0, 0);
      d.place<objMirvoStarStageBG>(0, 0);
      if (extra) extra(d);
    });
    // A failed ASSERT here returns from start() only; the calling test carries on.
    ASSERT_TRUE(fx::start(r));
  }
  objMirvoObstacleRenderer* ren() { return first<objMirvoObstacleRenderer>(); }
  // One frame of the companion's work.
  void frame() { first<objMirvoObstacleRendererDrawBack>()->ev_draw(); }
};

TEST_F(StarLook, SurfaceIsTheViewPlus16AndTheTextureScrollsBySurfaceSixteenths) {
  start();
  // The room places no companion itself: the renderer must have made exactly one, and frame()
  // relies on it.
  ASSERT_EQ(instance_number<objMirvoObstacleRendererDrawBack>(), 1);
  auto* r = ren();
  r->texture_h_spd = 1;
  r->texture_v_spd = -2;
  frame();
  frame();
  frame();
  ASSERT_TRUE(surface_exists(r->block_surf));
  EXPECT_EQ(surface_get_width(r->block_surf), 816);
  EXPECT_EQ(surface_get_height(r->block_surf), 624);
  EXPECT_EQ(r->timer, 3);
  // The offset is scroll speed times timer over the surface's size in 16-pixel units: 816 / 16 =
  // 51, so 3 / 51 across, and 624 / 16 = 39, so -6 / 39 down.
  EXPECT_DOUBLE_EQ(r->_h_tex_offset, 1 * 3 / (816.0 / 16));
  EXPECT_DOUBLE_EQ(r->_v_tex_offset, -2 * 3 / (624.0 / 16));
  EXPECT_DOUBLE_EQ(r->_outline_w, 2.0 / 816);
  EXPECT_DOUBLE_EQ(r->_outline_h, 2.0 / 624);
  EXPECT_EQ(r->_tex_size, 64);  // twice the 32-pixel texture
  // A new texture counts from the very next frame.
  r->block_texture_sprite = sprFinalStarLevelTexture;
  // No step runs between moving the view and drawing, so cam_pos must be taken from the view
  // during the draw itself.
  view_xview[0] = 320;
  view_yview[0] = 48;
  frame();
  EXPECT_EQ(r->_tex_size, 128);
  EXPECT_EQ(r->cam_pos, (std::vector<double>{320, 48}));
}

TEST_F(StarLook, DropShadowFollowsTheReduceEffectsOption) {
  const struct {
    double reduce, offset, alpha;
  } cases[] = {{0, 3, 0.3}, {1, 2, 0.15}};
  for (auto c : cases) {
    global.reduceEffects = c.reduce;
    EXPECT_EQ(objMirvoObstacleRenderer::shadowOffset(), c.offset);
    EXPECT_EQ(objMirvoObstacleRenderer::shadowAlpha(), c.alpha);
  }
}

TEST_F(StarLook, LostSurfacesComeBackAndRoomEndFreesThem) {
  start();
  auto* r = ren();
  auto* bg = first<objMirvoStarStageBG>();
  frame();
  bg->ev_draw();
  double s = r->block_surf, b = bg->bg_surf;
  ASSERT_TRUE(surface_exists(s));
  ASSERT_TRUE(surface_exists(b));
  // Both objects still hold the old handles here, so their next draw has to notice the loss and
  // make new surfaces.
  surface_free(s);  // as the engine may lose it
  surface_free(b);
  frame();
  bg->ev_draw();
  EXPECT_TRUE(surface_exists(r->block_surf));
  EXPECT_TRUE(surface_exists(bg->bg_surf));
  // Take the new handles while the room still runs, as the objects go with it.
  s = r->block_surf;
  b = bg->bg_surf;
  int other = fx::room("rStarLookOther", [](RoomDef&) {});
  room_goto(other);
  fx::step();
  EXPECT_FALSE(surface_exists(s));
  EXPECT_FALSE(surface_exists(b));
}

TEST_F(StarLook, SkyClockRunsOnAcrossRoomsAndTheOffsetHalvesTheCamera) {
  start();
  global.starBGTimer = 42;
  auto* bg = first<objMirvoStarStageBG>();
  for (int i = 0; i < 10; ++i) bg->ev_draw();
  // Ten draws add 0.01 in all, 0.001 each.
  EXPECT_NEAR(global.starBGTimer, 42.01, 1e-12);
  view_xview[0] = 400;
  view_yview[0] = 304;
  fx::step();
  // 400 is half the 800-pixel view width and 304 half the 608-pixel height; the vertical offset
  // has its sign turned.
  EXPECT_DOUBLE_EQ(bg->cam_offset[0], 0.5);
  EXPECT_DOUBLE_EQ(bg->cam_offset[1], -0.5);
  // A new star room keeps the clock.
  double t = global.starBGTimer;
  // Uses fx::start directly, because the fixture's start() would reset the globals and the clock
  // with them.
  ASSERT_TRUE(fx::start(fx::room("rStarLookNext", [](RoomDef& d) { d.place<objMirvoStarStageBG>(0, 0); })));
  EXPECT_EQ(global.starBGTimer, t);
}

TEST_F(StarLook, ShadowSpikesKillInvisiblyAndTheIgnoredBlockIsSolid) {
  start([](RoomDef& d) {
    d.place<objMirvoShadowSpikeU>(100, 100);
    d.place<objCoolBlockPleaseIgnore>(0, 300).xscale = 102;
  });
  auto* sp = first<objMirvoShadowSpikeU>();
  EXPECT_FALSE(sp->visible);
  EXPECT_EQ(sp->depth, -1);
  // Killing is checked through ancestry alone; no Kid touches the spike here.
  EXPECT_TRUE(object_is_ancestor(objMirvoShadowSpikeU::kIndex, objKillerTrigger::kIndex));
  auto* strip = first<objCoolBlockPleaseIgnore>();
  // bbox_right is the last pixel covered, hence the + 1: 102 times 16 pixels is 1632.
  EXPECT_EQ(strip->bbox_right() + 1 - strip->bbox_left(), 1632);
  EXPECT_EQ(strip->depth, 0);
  EXPECT_TRUE(object_is_ancestor(objCoolBlockPleaseIgnore::kIndex, objBlock::kIndex));
}

}  // namespace
