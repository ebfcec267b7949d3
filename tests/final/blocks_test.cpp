// The final stage's block and spawner gimmicks on small rooms: cannons and
// their launches, colour blocks, orb blocks, propellers, eyes and eye blocks,
// eye sentries, the attack spawners and the dark clones with their portals.
#include <cmath>

#include "assets/ids/cosmetics.h"
#include "assets/ids/final_blocks.h"
#include "assets/ids/player.h"
#include "final/blocks/cannons.h"
#include "final/blocks/clones.h"
#include "final/blocks/colour.h"
#include "final/blocks/eyes.h"
#include "final/blocks/orb_blocks.h"
#include "final/blocks/propellers.h"
#include "final/blocks/sentries.h"
#include "final/blocks/spawners.h"
#include "final/boss_attacks/beam.h"
#include "final/boss_attacks/black_orbs.h"
#include "final/boss_attacks/orbs.h"
#include "frame/globals.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "tests/game_fixture.h"
#include "player/globals_player.h"
#include "final/globals_final.h"

using namespace engine;

namespace {

// Runs the gimmicks in rooms built for one test at a time. A test passes its placements to
// startRoom, fetches the instances by type or index, usually adds a Kid, and then alternates
// counted fx::step calls with checks on fields. The counts are part of what is tested, so an extra
// step between two checks can break a later one. An instance expected to disappear is followed by
// an id saved beforehand and not through its pointer. Deaths, the colour cycle and the landing
// flag are read from shared globals.
class FinalBlocks : public gamefx::GameTest {
 protected:
  FinalBlocks() : GameTest("final_blocks") {}
  void startRoom(const std::function<void(RoomDef&)>& setup) {
    global.gameStarted = 1;
    // setup is captured by value, so the room's callback holds its own copy and does not depend on
    // the caller's temporary lambda.
    int r = fx::room("rBlocksTest", [setup](RoomDef& d) {
      d.width = 1600;
      d.height = 608;
      setup(d);
    });
    ASSERT_TRUE(fx::start(r));
  }
  // A Kid who stays where he is put.
  objPlayer* kidAt(double x, double y) {
    auto* k = instance_create<objPlayer>(x, y);
    // Without gravity he needs no floor, so a test can hang him in the air or move him by writing
    // x and y.
    k->gravity = 0;
    return k;
  }
  static double deaths() { return global.death; }
};

// ---- Cannons ---------------------------------------------------------------

TEST_F(FinalBlocks, ACannonHoldsTheKidAimsTheShortWayAndFiresHimIntoTheNext) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoCannonWarp>(200, 300);
    d.place<objMirvoCannonWarp>(520, 300);
  });
  auto* a = instance_find<objMirvoCannonWarp>(0);
  auto* b = instance_find<objMirvoCannonWarp>(1);
  auto* k = kidAt(200, 300);
  fx::step();
  ASSERT_EQ(a->in_use, 1);
  EXPECT_EQ(k->frozen, 1);
  EXPECT_FALSE(k->visible);
  // Up, then right from up aims 0; down from 0 jumps the drawn line to 359 first.
  press(vk_up);
  EXPECT_DOUBLE_EQ(a->line_target_angle, 90);
  press(vk_right);
  EXPECT_DOUBLE_EQ(a->line_target_angle, 0);
  // Thirty steps leave the line time to swing from 90 round to 0 before shift fires.
  fx::step(30);
  press(vk_shift);
  ASSERT_EQ(a->in_use, 0);
  EXPECT_EQ(a->cooldown_t, 5);
  auto* l = first<objMirvoCannonWarpLaunch>();
  const double l_id = l->id;
  ASSERT_NE(l, nullptr);
  double lx = l->x;
  fx::step();
  EXPECT_DOUBLE_EQ(l->x - lx, 16) << "sixteen one-pixel moves a step";
  EXPECT_DOUBLE_EQ(k->x, l->x) << "carried along";
  // The cannons are 320 pixels apart, about 20 steps at 16 a step, so 1 + 25 steps cover the
  // flight with some to spare.
  fx::step(25);
  EXPECT_EQ(b->in_use, 1) << "the next cannon caught him";
  EXPECT_FALSE(fx::alive(l_id));
  EXPECT_DOUBLE_EQ(b->line_target_angle, 0) << "aimed the way he came";
  // The first cannon has not taken him back, although his flight began right on top of it.
  EXPECT_EQ(a->in_use, 0);
  EXPECT_EQ(k->frozen, 1);
}

TEST_F(FinalBlocks, ALaunchStopsAtASolidAndGivesTheKidHisJumpBack) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoCannonWarp>(200, 300);
    // The block is stretched downwards from y 256 so that it stands across the flight line at y
    // 300.
    d.place<objBlock>(400, 256, [](objBlock& b) { b.image_yscale = 3; });
  });
  auto* k = kidAt(200, 300);
  fx::step();
  // Cleared first, so the 1 checked below can come from nothing but the end of the launch.
  k->djump = 0;
  // No arrow is pressed here: the cannon's starting aim has to point right for the Kid to meet the
  // wall.
  press(vk_shift);
  fx::step(20);
  EXPECT_EQ(first<objMirvoCannonWarpLaunch>(), nullptr);
  EXPECT_TRUE(k->visible);
  EXPECT_EQ(k->frozen, 0);
  EXPECT_EQ(k->djump, 1);
  // He must be let go on the near side of the wall, not inside or beyond it.
  EXPECT_LT(k->x, 400);
  EXPECT_EQ(deaths(), 0);
}

// ---- Colour blocks -----------------------------------------------------------

TEST_F(FinalBlocks, LeavingASolidColourBlockTurnsTheNextColourSolid) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoColorBlockRed>(192, 496);
    d.place<objMirvoColorBlockBlue>(320, 496);
  });
  auto* red = first<objMirvoColorBlockRed>();
  auto* blue = first<objMirvoColorBlockBlue>();
  // Solidity is read from the mask: the colour whose turn it is keeps a real mask, and the other
  // gets the empty one. Red has the first turn.
  EXPECT_NE(red->mask_index, sprMirvoNoMask);
  EXPECT_EQ(blue->mask_index, sprMirvoNoMask);
  // This y of 471 rests him exactly on top of the red block. As he has no gravity, the contact
  // depends on this placement alone.
  auto* k = kidAt(192, 496 - 16 - 9);
  // Standing still on it counts the landing and does not move the cycle.
  fx::step(3);
  EXPECT_EQ(globalPlayer.player_on_block, 1);
  EXPECT_EQ(globalFinal.current_color_id, 0);
  k->x = 700;  // off the block
  fx::step();
  EXPECT_EQ(globalFinal.current_color_id, 1);
  // Two colours are in play, ids 0 and 1, so the one after 1 wraps round to 0.
  EXPECT_EQ(globalFinal.next_color_id, 0);
  EXPECT_EQ(red->mask_index, sprMirvoNoMask);
  EXPECT_EQ(blue->mask_index, blue->sprite_index);
}

TEST_F(FinalBlocks, ColourTriggersSetTheCycleAndEveryRoomStartsRedAndBlue) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoColorBlockRed>(192, 496);
    d.place<objMirvoChangeColorBlockGlobals>(600, 300, [](objMirvoChangeColorBlockGlobals& t) {
      t.start_id = 2;
      // A maximum of 9 is cut to 3. Starting from 2, the next colour is then 3, which still fits
      // under the maximum and does not wrap.
      t.new_max = 9;
    });
  });
  auto* k = kidAt(610, 310);
  fx::step();
  EXPECT_EQ(globalFinal.max_colod_id, 3) << "clamped";
  EXPECT_EQ(globalFinal.current_color_id, 2);
  EXPECT_EQ(globalFinal.next_color_id, 3);
  k->x = 1000;  // the Kid lives on through the restart, away from the trigger
  room_restart();
  fx::step();
  EXPECT_EQ(globalFinal.current_color_id, 0);
  EXPECT_EQ(globalFinal.next_color_id, 1);
  EXPECT_EQ(globalFinal.max_colod_id, 1);
}

// ---- Orb blocks ----------------------------------------------------------------

TEST_F(FinalBlocks, OrbBlocksShareOneClockAndPlaceTheirOrbsByKind) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoOrbBlockCircle>(96, 96);
    d.place<objMirvoOrbBlockCircle>(1296, 96);
    d.place<objMirvoOrbBlockLine>(96, 400, [](objMirvoOrbBlockLine& b) {
      b.orb_num = 2;
      b.radius = 140;
    });
  });
  auto* a = instance_find<objMirvoOrbBlockCircle>(0);
  auto* b = instance_find<objMirvoOrbBlockCircle>(1);
  auto* line = first<objMirvoOrbBlockLine>();
  ASSERT_EQ(a->orb.size(), 3u);
  // In place before the first frame, not at the block's corner.
  EXPECT_NEAR(find_instance(a->orb[0])->x, 96 + 16 + 80, 1e-9);
  // The second block sleeps through 37 steps while the first turns on. If each kept its own time,
  // its orbs would come back 37 steps behind and the offsets below would differ.
  instance_deactivate_object(b->id);
  fx::step(37);
  instance_activate_object(b->id);
  fx::step(3);
  for (int i = 0; i < 3; ++i) {
    Instance* oa = find_instance(a->orb[i]);
    Instance* ob = find_instance(b->orb[i]);
    // Offsets from the own block are compared, since the two blocks stand 1200 pixels apart.
    EXPECT_NEAR(oa->x - a->x, ob->x - b->x, 1e-9);
    EXPECT_NEAR(oa->y - a->y, ob->y - b->y, 1e-9);
  }
  auto dist = [&](int i) {
    Instance* o = find_instance(line->orb[i]);
    // The 16s move the origin from the block's corner to its centre, from which the radius is
    // measured.
    return std::hypot(o->x - line->x - 16, o->y - line->y - 16);
  };
  // Orbs on a line are spread evenly over the radius: with two orbs and 140, the first sits at 140
  // * 1 / 2 = 70 and the second at 140 * 2 / 2 = 140.
  EXPECT_NEAR(dist(0), 70, 1e-9);
  EXPECT_NEAR(dist(1), 140, 1e-9);
}

// ---- Propellers --------------------------------------------------------------

TEST_F(FinalBlocks, WindGrowsTheKidsPushAndTheFaceKills) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoPropelorBlockRight>(48, 304);
    d.place<objMirvoPropelorBlockWindArea>(32, 256, [](objMirvoPropelorBlockWindArea& w) {
      w.image_xscale = 12;
      w.image_yscale = 3;
    });
    d.place<objMirvoPropelorBlockWindArea>(900, 64);  // beside no block
    d.place<objBlock>(160, 309, [](objBlock& b) { b.image_xscale = 8; });
  });
  // The area that touches no propeller block has removed itself by the time the room has started.
  // The other one takes its direction, 0, from the block facing right.
  EXPECT_EQ(instance_number<objMirvoPropelorBlockWindArea>(), 1);
  auto* area = first<objMirvoPropelorBlockWindArea>();
  EXPECT_DOUBLE_EQ(area->wind_dir, 0);
  auto* k = kidAt(200, 300);
  k->frozen = 1;  // a frozen Kid takes no wind
  fx::step(5);
  EXPECT_DOUBLE_EQ(k->mirvo_wind_accel_x, 0);
  k->frozen = 0;
  // The frozen steps added nothing, so the push grows from 0, and 30 steps of 0.2 make the 6
  // expected here.
  fx::step(30);
  EXPECT_NEAR(k->mirvo_wind_accel_x, 6, 1e-9) << "0.2 a step in a right-blowing area";
  EXPECT_GT(k->x, 200);
  // The face strip on the right of the block kills; the block's left side does not.
  k->x = 48 + 12;
  k->y = 304;
  fx::step();
  EXPECT_EQ(deaths(), 1);
}

// ---- Eyes --------------------------------------------------------------------

TEST_F(FinalBlocks, ThreeQuickHitsBreakAnEyeIntoEightOrbsAndOpenItsBlock) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoEye>(400, 200);
    d.place<objMirvoEyeBlock>(800, 400);
  });
  auto* eye = first<objMirvoEye>();
  auto* blk = first<objMirvoEyeBlock>();
  double eid = eye->id;
  auto hit = [&] {
    // A bullet without speed stays on the eye, so the next step registers it as a hit. One step a
    // hit also keeps three hits well inside the 80 steps after which the eye heals.
    auto* b = instance_create<objBullet>(eye->x, eye->y);
    b->speed = 0;
    fx::step();
  };
  hit();
  EXPECT_DOUBLE_EQ(eye->hp, 2);
  fx::step(100);  // heals after 80 quiet steps
  EXPECT_DOUBLE_EQ(eye->hp, 3);
  hit();
  hit();
  hit();
  EXPECT_TRUE(fx::alive(eid)) << "it breaks in its next step";
  fx::step();
  EXPECT_FALSE(fx::alive(eid));
  EXPECT_EQ(instance_number<objMirvoFBPOrb>(), 8);
  EXPECT_EQ(blk->eyes_destroyed, 1);
  double bid = blk->id;
  // The block outlasts the break by 48 steps and is gone on the 49th. The single eye in the room
  // is enough to open it.
  fx::step(48);
  EXPECT_TRUE(fx::alive(bid));
  fx::step();
  EXPECT_FALSE(fx::alive(bid));
}

// ---- Sentries ------------------------------------------------------------------

TEST_F(FinalBlocks, ASentryOpensAfterItsSleepAndKillsAMovingKidFortyStepsLater) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoEyeSentry>(400, 200);
    d.place<objBlock>(96, 409, [](objBlock& b) { b.image_xscale = 40; });
  });
  auto* s = first<objMirvoEyeSentry>();
  // Created directly and not through kidAt, because this Kid needs his gravity to stand and walk
  // on the floor.
  instance_create<objPlayer>(300, 400);
  s->active = 1;
  // The sleep lasts 150 steps: after 149 the eye must still be closed, and the next step starts
  // the opening.
  fx::step(149);
  EXPECT_EQ(s->sprite_index, sprMirvoEyeSentryClosed);
  fx::step();
  EXPECT_EQ(s->sprite_index, sprMirvoEyeSentryOpening);
  fx::step(40);
  ASSERT_EQ(s->open, 1);
  EXPECT_EQ(s->spotted, 0) << "a Kid standing on his idle sprite is safe";
  keyboard_key_press(vk_right);
  int n = 0;
  // The limit of 5 steps makes a sentry that never spots him fail the assertion below instead of
  // looping for ever.
  while (!truth(s->spotted) && n < 5) {
    fx::step();
    ++n;
  }
  ASSERT_EQ(s->spotted, 1);
  // The step that spotted him counts as the first of the forty, so 38 more leave him alive and the
  // next one kills.
  fx::step(38);
  EXPECT_EQ(deaths(), 0);
  fx::step();
  EXPECT_EQ(deaths(), 1);
  keyboard_key_release(vk_right);
}

// ---- Spawners -------------------------------------------------------------------

TEST_F(FinalBlocks, TheFirstBeamAreaMakesOneSpawnerThatFiresAtOnce) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoActivateBeamSpawner>(100, 100);
    // Both areas cover the Kid in the same step. One spawner must result, and both areas must be
    // gone, so the second cannot add another later.
    d.place<objMirvoActivateBeamSpawner>(100, 100, [](objMirvoActivateBeamSpawner& a) { a.spawn_period = 110; });
  });
  auto* k = kidAt(110, 110);
  fx::step();
  EXPECT_EQ(instance_number<objMirvoBeamSpawner>(), 1);
  EXPECT_EQ(instance_number<objMirvoActivateBeamSpawner>(), 0);
  fx::step();
  auto* beam = first<objMirvoFBPBeam>();
  ASSERT_NE(beam, nullptr);
  EXPECT_DOUBLE_EQ(beam->x, k->x);
  EXPECT_DOUBLE_EQ(beam->size, 64);
  EXPECT_DOUBLE_EQ(beam->depth, -201);
}

TEST_F(FinalBlocks, SuccessiveFallingOrbsStartFarApartAcrossTheirStrip) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoOrbSpawner>(96, 64, [](objMirvoOrbSpawner& s) {
      s.image_xscale = 19;
      s.spawn_period = 2;
    });
  });
  auto* s = first<objMirvoOrbSpawner>();
  s->active = 1;
  double last = s->x;
  for (int i = 0; i < 20; ++i) {
    double nx = s->nextOrbX();
    EXPECT_GE(std::fabs(nx - last), 200);
    last = nx;
  }
  // A strip only just wider than the distance ends its redraws all the same.
  s->image_xscale = 6.26;
  // With the last orb in the middle of a strip about 200 wide, both ends are only about 100 away.
  // No draw can satisfy the distance of 200, so the call has to give up redrawing by itself.
  // Returning at all is the check, and its result is ignored.
  s->previous_x = s->x + 100;
  s->nextOrbX();
  fx::step(4);
  EXPECT_GE(instance_number<objMirvoFBPFadeBeamOrb>(), 1);
}

// ---- Dark clones --------------------------------------------------------------------

TEST_F(FinalBlocks, APortalsClonesGlideOutAndReplayTheKidBehindHim) {
  startRoom([](RoomDef& d) {
    d.place<objMirvoDarkClonePortal>(300, 300, [](objMirvoDarkClonePortal& p) {
      p.clone_amnt = 1;
      p.clone_scale = 2;
      p.clone_initial_delay = 40;
      p.clone_seperation = 20;
    });
    d.place<objMirvoDarkCloneSpawnArea>(500, 288);
    d.place<objBlock>(400, 309, [](objBlock& b) { b.image_xscale = 25; });
  });
  auto* portal = first<objMirvoDarkClonePortal>();
  const double portal_id = portal->id;
  EXPECT_EQ(instance_number<objMirvoDarkCloneRenderer>(), 1);
  // He stands in the spawn area, 200 pixels from the portal: it is the area that wakes the portal,
  // not closeness to it.
  auto* k = kidAt(510, 300);
  k->frozen = 1;
  fx::step(2);
  ASSERT_EQ(portal->active, 1);
  auto* c = first<objMirvoDarkClone>();
  ASSERT_NE(c, nullptr);
  double cid = c->id;
  EXPECT_EQ(c->mask_index, sprMirvoNoMask) << "harmless while it waits";
  // The Kid walks on; the clone shows where he was 40 steps before, 9 px higher at scale 2.
  std::vector<double> xs;
  for (int i = 0; i < 80; ++i) {
    k->x += 1;
    // The position is stored before the step runs, so xs[i] is where the Kid stood during step i.
    xs.push_back(k->x);
    fx::step();
  }
  ASSERT_TRUE(fx::alive(cid));
  EXPECT_EQ(c->mask_index, sprPlayerMask);
  // The last entry is xs[79], and the delay of 40 leads back to xs[39]. That is x 550, while the
  // Kid himself is already at 590.
  EXPECT_DOUBLE_EQ(c->x, xs[80 - 1 - 40]);
  EXPECT_DOUBLE_EQ(c->y, k->y - 9);
  EXPECT_EQ(c->draw_xscale, 1);
  EXPECT_FALSE(fx::alive(portal_id)) << "closed at t 60 and gone 19 steps later";
}

}  // namespace
