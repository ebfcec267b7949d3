/*
 * Fills in a room definition from its section's row in one table. dreamRoom sets size, backdrop
 * and view, then hands the map to dreamWalls; startWithBed and sectionMusic are separate calls, so
 * a room can leave them out. They all read the same row through look, which keeps tiles, bed and
 * music of a section together.
 */
#include "stages/dream/room_look.h"

#include "assets/ids/dream.h"
#include "frame/objPlayMusic.h"
#include "player/objPlayer.h"
#include "stages/dream/beds.h"
#include "stages/dream/transition.h"

using namespace engine;

namespace dream {

// The enum value is the index, so the rows must stand in the order of Section.
const SectionLook& look(Section s) {
  static const SectionLook looks[] = {
      {bgCollab_CutsceneBG, bgDreamBedroomTiles, musCollab_Crickets, 0x302028, false},
      {bgDulvaCloudsTop, bgDreamSpaceTiles, bgmDulvaForest, 0x301018, false},
      {bgTibboBackground, bgTibboTiles, mus_dorvimma_royal, 0x2c1c5a, true},
      {bgFenkClouds, bgDreamSnowTiles, musFenkHelloAgainWeekendCrisisCycle, 0xe0c0a8, false},
      {bgCollab_Durbi, bgDreamDuskTiles, musCollab_Durbi, 0x5c8ad8, true},
      {bgDreamForestBack, bgDreamForestTiles, musEbboForest, 0x20301c, false},
      {bg_ending_bg_kebbo, bgDreamClockTiles, -1, 0xd0d0d0, false},
  };
  return looks[static_cast<int>(s)];
}

void dreamWalls(RoomDef& r, Section s, const std::vector<std::string>& map) {
  // This is a copy, so adding 'W' leaves the common marks as they were.
  auto marks = stagemap::commonMarks();
  marks.push_back({'W', objFenkTwistWarp::kIndex});
  stagemap::build(r, map, look(s).tiles, marks);
}

void dreamRoom(RoomDef& r, Section s, const std::vector<std::string>& map, double width, double height) {
  const SectionLook& l = look(s);
  r.width = width;
  r.height = height;
  r.speed = 50;
  r.colour = l.colour;
  r.show_colour = true;
  BackgroundDef& b = r.backgrounds[0];
  b.visible = true;
  b.index = l.backdrop;
  if (s == Section::Space) {
    // Two cloud bands drifting apart, tiled across only.
    b.vtiled = false;
    b.hspeed = -1;
    BackgroundDef& lower = r.backgrounds[1];
    lower.visible = true;
    lower.index = bgDulvaCloudsBottom;
    lower.vtiled = false;
    lower.hspeed = 1;
  } else if (s == Section::Cards) {
    b.htiled = b.vtiled = false;
  }
  r.views_enabled = true;
  ViewDef& v = r.views[0];
  v.visible = true;
  // Borders of half the 800 by 608 view keep a followed object at its centre.
  v.hborder = 400;
  v.vborder = 304;
  // The card rooms pass an empty map here and lay their walls themselves.
  dreamWalls(r, s, map);
}

void startWithBed(RoomDef& r, Section s, double x, double y) {
  r.place<objPlayerStart>(x, y);
  Placement& bed = r.place<objFenkBed>(x + 16, y);
  if (look(s).mirrorBed) bed.xscale = -1;
}

void sectionMusic(RoomDef& r, Section s, double x, double y) {
  // Captured by value, so the code stored with the placement does not depend on this call's
  // locals.
  int track = look(s).music;
  r.place<objPlayMusic>(x, y, [track](objPlayMusic& m) { m.BGM = track; });
}

}  // namespace dream
