// The castle's fourteen rooms against their table: every placed anchor (the
// start, the music, the edge exits, the gimmicks with their settings and the
// pieces drawn behind the tiles) in a dump a step after entry, and the count
// of every group of kinds each room holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/ids/davok.h"
#include "assets/ids/teku.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "tests/stages/room_dump.h"

using namespace engine;

namespace {

// Adds nothing to the shared engine fixture; it only gives the two tests below a suite of their
// own. One checks where the named pieces stand and how they are set, the other how many of each
// group there are.
class DavokRooms : public fx::EngineTest {};

// One piece that must be found in a room: its kind by name, its position and the settings it must
// carry.
struct Anchor {
  int room;
  const char* kind;
  double x, y;
  // Name and number pairs such as {"h", 2}; left empty where only the kind and place matter, as
  // for the player starts.
  std::vector<roomdump::Value> values;
};

// Edge exits: one changer a row just outside the edge, to the room beside.
struct Exit {
  int room;
  // 800 for the right edge of the 800-wide room, -32 for the left: one 32-pixel cell outside the
  // room either way.
  double x;
  // The y of each changer in the opening, 32 apart, so {128, 160, 192, 224} is an opening four
  // cells high.
  std::vector<double> rows;
  int roomTo;
};

// Looks for each listed piece in its room, and only that way round: a piece too many passes here.
// The count test below catches an extra one if its kind belongs to a counted group.
TEST_F(DavokRooms, HoldEveryAnchorWithItsSettings) {
  // Two depths are told apart, so a piece moved from one to the other fails. The castle's jump
  // spikes use the first as well (castle_test.cpp checks them at 1000001), and the cherry trigger
  // in DAVOKRed4 the second.
  const double kBehind = 1000001, kBehind2 = 1000002;
  std::vector<Anchor> anchors = {
      // Starts and music.
      {DAVOKGray1, "objPlayerStart", 32, 512, {}},      {DAVOKGray2, "objPlayerStart", 0, 64, {}},
      {DAVOKGray3, "objPlayerStart", 0, 224, {}},       {DAVOKGray4, "objPlayerStart", 0, 64, {}},
      {DAVOKGray5, "objPlayerStart", 0, 64, {}},        {DAVOKEndGray, "objPlayerStart", 0, 544, {}},
      {DAVOKStartRed, "objPlayerStart", 384, 112, {}},  {DAVOKRed5, "objPlayerStart", 768, 544, {}},
      {DAVOKRed4, "objPlayerStart", 768, 64, {}},       {DAVOKRed3, "objPlayerStart", 768, 64, {}},
      {DAVOKRed2, "objPlayerStart", 768, 224, {}},      {DAVOKRed1, "objPlayerStart", 768, 64, {}},
      {DAVOKItem, "objPlayerStart", 160, 480, {}},      {GGroom, "objPlayerStart", 384, 384, {}},
      // The gimmicks and their settings.
      {DAVOKGray2, "DAVOKPlatformGray2", 384, 576, {{"h", 2}}},
      {DAVOKRed2, "DAVOKPlatformGray2", 736, 576, {{"h", 1.4}}},
      {DAVOKEndGray, "DAVOKGlitchWarp", 368, 80, {{"roomTo", DAVOKStartRed}, {"image_xscale", 2}, {"image_yscale", 2}}},
      {DAVOKStartRed, "objFreeTrigger", 384, 128, {{"snd", PossibleRed1}, {"visible", 0}, {"trg", 0}}},
      {DAVOKRed4, "objFreeTrigger", 46, 192,
       {{"trg", 2}, {"snd", sndLever}, {"sprite_index", sprDAVOKUpPalanca}, {"depth", kBehind2}, {"visible", 1}}},
      {DAVOKRed4, "objFreeTrigger", 432, 517,
       {{"trg", 1}, {"snd", sndLever}, {"sprite_index", sprDAVOKRightPalanca}, {"depth", kBehind2}, {"visible", 1}}},
      {DAVOKRed4, "DAVOKJumpSpikeTrigger", 272, 128, {{"trg", 2}, {"v", -2}}},
      {DAVOKRed4, "objCherryTrigger", 512, 124, {{"trg", 1}, {"spd", 2}, {"snd", sndCherry}, {"depth", kBehind2}}},
      {DAVOKItem, "objVashmereSecretItem", 768, 64, {{"itemID", 1}}},
      {DAVOKRed1, "DAVOKFadeEffect", 158, 480, {}},
      {DAVOKItem, "DoorWarp", 15, 450, {}},
      {GGroom, "objOutsideRoomStageClear", -32, 512, {{"image_yscale", 2}}},
      // Drawn behind the tiles.
      {DAVOKGray1, "objSpikeLeft", 440, 160, {{"depth", kBehind}}},
      {DAVOKGray1, "objSpikeLeft", 432, 128, {{"depth", kBehind}}},
      {DAVOKGray1, "objSpikeLeft", 440, 96, {{"depth", kBehind}}},
      {DAVOKGray2, "object232", 672, 32, {{"depth", kBehind}}},
      {DAVOKRed5, "objSpikeLeft", 68, 384, {{"depth", kBehind}}},
      {DAVOKRed4, "objMiniDown", 656, 352, {{"depth", kBehind}}},
      {DAVOKRed4, "objMiniDown", 624, 416, {{"depth", kBehind}}},
      {DAVOKRed4, "objSpikeRight", 684, 288, {{"depth", kBehind}}},
      {DAVOKRed4, "objSpikeRight", 684, 320, {{"depth", kBehind}}},
      {DAVOKRed4, "objSpikeRight", 716, 304, {{"depth", kBehind}}},
      {DAVOKRed1, "objSpikeLeft", 440, 128, {{"depth", kBehind}}},
      {DAVOKItem, "objSpikeLeft", 440, 160, {{"depth", kBehind}}},
      {DAVOKItem, "objSpikeLeft", 432, 128, {{"depth", kBehind}}},
      {DAVOKItem, "objSpikeLeft", 440, 96, {{"depth", kBehind}}},
      {DAVOKGray2, "objSpikeRight", 124, 128, {{"depth", kBehind2}}},
      {DAVOKGray2, "objSpikeRight", 124, 256, {{"depth", kBehind2}}},
      {DAVOKGray2, "objSpikeLeft", 164, 192, {{"depth", kBehind2}}},
      {DAVOKGray4, "objSpikeRight", 683, 320, {{"depth", kBehind2}}},
      {DAVOKGray4, "objSpikeRight", 683, 288, {{"depth", kBehind2}}},
      {DAVOKGray5, "object232", 16, 32, {{"depth", kBehind2}}},
      {DAVOKRed5, "objSpikeUp", 672, 256, {{"depth", kBehind2}}},
      {DAVOKRed5, "objSpikeUp", 256, 288, {{"depth", kBehind2}}},
      {DAVOKRed5, "objSpikeLeft", 328, 256, {{"depth", kBehind2}}},
      {DAVOKRed5, "objMiniUp", 288, 304, {{"depth", kBehind2}}},
      {DAVOKRed5, "object233", 320, 448, {{"depth", kBehind2}}},
      {DAVOKRed5, "object233", 32, 32, {{"depth", kBehind2}}},
      {DAVOKRed4, "objSpikeUp", 304, 128, {{"depth", kBehind2}}},
      {DAVOKRed4, "object233", 64, 64, {{"depth", kBehind2}}},
      {DAVOKRed4, "object233", 160, 512, {{"depth", kBehind2}}},
      {DAVOKRed4, "object233", 608, 480, {{"depth", kBehind2}}},
      {DAVOKRed3, "object233", 672, 192, {{"depth", kBehind2}}},
      {DAVOKRed3, "object233", 0, 192, {{"depth", kBehind2}}},
      {DAVOKRed2, "objJumpRefresher", 400, 192, {{"depth", kBehind2}}},
      {DAVOKRed2, "objJumpRefresher", 456, 240, {{"depth", kBehind2}}},
      {DAVOKRed2, "objJumpRefresher", 688, 240, {{"depth", kBehind2}}},
      {DAVOKRed2, "objJumpRefresher", 160, 232, {{"depth", kBehind2}}},
      {DAVOKRed2, "objJumpRefresher", 56, 364, {{"depth", kBehind2}}},
      {DAVOKRed2, "objJumpRefresher", 160, 176, {{"depth", kBehind2}}},
      {DAVOKRed2, "objJumpRefresher", 160, 120, {{"depth", kBehind2}}},
      {DAVOKRed2, "objJumpRefresher", 336, 440, {{"depth", kBehind2}}},
      {DAVOKRed2, "objMiniDown", 584, 0, {{"depth", kBehind2}}},
      {DAVOKRed2, "object233", 672, 32, {{"depth", kBehind2}}},
      {DAVOKRed2, "object233", 640, 320, {{"depth", kBehind2}}},
      {DAVOKRed1, "objSpikeUp", 672, 96, {{"depth", kBehind2}}},
      {DAVOKRed1, "objSpikeUp", 464, 544, {{"depth", kBehind2}}},
      {DAVOKRed1, "object233", 336, 192, {{"depth", kBehind2}}},
      {DAVOKRed1, "object233", 736, 448, {{"depth", kBehind2}}},
      {DAVOKItem, "objSpikeUp", 672, 96, {{"depth", kBehind2}}},
      {DAVOKItem, "objSpikeUp", 464, 544, {{"depth", kBehind2}}},
      {DAVOKItem, "objSpikeUp", 432, 544, {{"depth", kBehind2}}},
  };
  // Each opening is listed twice, once from either side with the same rows, so a change to one
  // line needs the same change to its partner. The gray rooms run on to the right and the red ones
  // to the left. DAVOKEndGray to DAVOKStartRed, DAVOKRed1 to DAVOKItem and DAVOKItem to GGroom
  // have no edge exits: the warp, the fade effect and the door among the gimmicks above make those
  // passages.
  const std::vector<Exit> exits = {
      {DAVOKGray1, 800, {32, 64}, DAVOKGray2},           {DAVOKGray2, -32, {32, 64}, DAVOKGray1},
      {DAVOKGray2, 800, {128, 160, 192, 224}, DAVOKGray3}, {DAVOKGray3, -32, {128, 160, 192, 224}, DAVOKGray2},
      {DAVOKGray3, 800, {0, 32, 64}, DAVOKGray4},        {DAVOKGray4, -32, {0, 32, 64}, DAVOKGray3},
      {DAVOKGray4, 800, {32, 64}, DAVOKGray5},           {DAVOKGray5, -32, {32, 64}, DAVOKGray4},
      {DAVOKGray5, 800, {512, 544}, DAVOKEndGray},       {DAVOKEndGray, -32, {512, 544}, DAVOKGray5},
      {DAVOKStartRed, -32, {512, 544}, DAVOKRed5},       {DAVOKRed5, 800, {512, 544}, DAVOKStartRed},
      {DAVOKRed5, -32, {32, 64}, DAVOKRed4},             {DAVOKRed4, 800, {32, 64}, DAVOKRed5},
      {DAVOKRed4, -32, {0, 32, 64}, DAVOKRed3},          {DAVOKRed3, 800, {0, 32, 64}, DAVOKRed4},
      {DAVOKRed3, -32, {128, 160, 192, 224}, DAVOKRed2}, {DAVOKRed2, 800, {128, 160, 192, 224}, DAVOKRed3},
      {DAVOKRed2, -32, {32, 64}, DAVOKRed1},             {DAVOKRed1, 800, {32, 64}, DAVOKRed2},
  };
  // Doubles as the list of rooms to visit in the last loop. A room left out here would have its
  // anchors skipped without any failure, so a new room needs a row even if its other pieces are
  // listed above.
  const std::vector<std::pair<int, int>> music = {
      {DAVOKGray1, DAVOKGrayMusic}, {DAVOKGray2, DAVOKGrayMusic}, {DAVOKGray3, DAVOKGrayMusic},
      {DAVOKGray4, DAVOKGrayMusic}, {DAVOKGray5, DAVOKGrayMusic}, {DAVOKEndGray, DAVOKGrayMusic},
      {DAVOKStartRed, DAVOKRedMusic}, {DAVOKRed5, DAVOKRedMusic}, {DAVOKRed4, DAVOKRedMusic},
      {DAVOKRed3, DAVOKRedMusic}, {DAVOKRed2, DAVOKRedMusic}, {DAVOKRed1, DAVOKRedMusic},
      {DAVOKItem, DAVOKItemMusic}, {GGroom, DAVOKItemMusic}};
  // Spreads the exits into single anchors: {DAVOKGray1, 800, {32, 64}, DAVOKGray2} becomes two
  // changers, at (800, 32) and (800, 64), both with roomTo set to DAVOKGray2. This and the next
  // loop must run before the check, which reads only anchors.
  for (const Exit& e : exits)
    for (double y : e.rows)
      anchors.push_back({e.room, "objOutsideRoomChanger", e.x, y, {{"roomTo", e.roomTo}}});
  for (auto [r, bgm] : music) anchors.push_back({r, "objPlayMusic", 0, 0, {{"BGM", bgm}}});
  for (auto [r, bgm] : music) {
    // One dump serves all the anchors of a room, so each room is entered once however many pieces
    // it lists.
    nlohmann::json dump = roomdump::dumpOf(r);
    // Fatal, unlike the check below: a room that gives no dump ends the whole test, and the rooms
    // after it are not looked at.
    ASSERT_FALSE(dump.is_null()) << room_get_name(r);
    for (const Anchor& a : anchors) {
      if (a.room != r) continue;
      // Goes on after a miss, so one run reports them all. The message names the kind and place
      // but not the settings: a piece standing there with a wrong depth reads the same as one that
      // is absent.
      EXPECT_TRUE(roomdump::holds(dump, a.kind, a.x, a.y, a.values))
          << room_get_name(r) << ": " << a.kind << " at (" << a.x << ", " << a.y << ")";
    }
  }
}

// Counts by group: blocks, spikes, minis, jump spikes, mini jump spikes,
// cherries, saves, save blockers, jump refreshers, candelabra and lights.
struct Counts {
  // Set in the table's rows; the snapshots in the count test leave it 0, since asList drops it
  // before comparing.
  int room;
  // Rows fill these by position and all are plain ints, so swapping two fields would still compile
  // and shift the numbers of each row. countsOf and asList follow the same order.
  int blocks, spikes, minis, jump, miniJump, cherries, saves, blockers, refreshers, lights;
  // Where the room is not yet laid out to the table, what it holds now, so a
  // change shows; none (blocks -1) once it matches.
  Counts* now = nullptr;
};

// Gives the ten counts in the order of the fields of Counts. The lists are compared place by
// place, so a group added or moved here must change in asList and in the rows too.
std::vector<int> countsOf(int r) {
  using roomdump::placed;
  // Kinds are matched by name, and two names break their siblings' pattern: objJumpSpikeDownOut
  // and objJMiniJumpSpikeDownOut. The second is spelled so as a class too, so keep it.
  // DAVOKJumpSpikeTrigger and objCherryTrigger are in no group here; the anchors above cover them.
  return {placed(r, {"objBlock"}),
          placed(r, {"objSpikeUp", "objSpikeDown", "objSpikeLeft", "objSpikeRight"}),
          placed(r, {"objMiniUp", "objMiniDown", "objMiniLeft", "objMiniRight"}),
          placed(r, {"objJumpSpike_UpOut", "objJumpSpike_UpIn", "objJumpSpikeDownOut", "objJumpSpike_DownIn",
                     "objJumpSpike_LeftOut", "objJumpSpike_LeftIn", "objJumpSpike_RightOut", "objJumpSpike_RightIn"}),
          placed(r, {"objMiniJumpSpike_UpOut", "objMiniJumpSpike_UpIn", "objJMiniJumpSpikeDownOut",
                     "objMiniJumpSpike_DownIn", "objMiniJumpSpike_LeftOut", "objMiniJumpSpike_LeftIn",
                     "objMiniJumpSpike_RightOut", "objMiniJumpSpike_RightIn"}),
          placed(r, {"DAVOKCherryGray", "DAVOKCherryRed", "DAVOKCherryItem"}),
          placed(r, {"objSave"}),
          placed(r, {"objSaveBlocker"}),
          placed(r, {"objJumpRefresher"}),
          placed(r, {"object230", "object231", "object232", "object233"})};
}

std::vector<int> asList(const Counts& c) {
  return {c.blocks, c.spikes, c.minis, c.jump, c.miniJump, c.cherries, c.saves, c.blockers, c.refreshers, c.lights};
}

// A room is in one of two states. Without a snapshot it must match its row exactly. With one it
// must match the snapshot and still differ from the row: DAVOKGray2 is to have 41 blocks and 69
// spikes, but is held for now to the 50 and 36 in gray2.
TEST_F(DavokRooms, HoldTheirCountsByKind) {
  // The rooms not yet laid out to their counts; each is listed in the notes.
  static Counts gray2{0, 50, 36, 0, 0, 0, 3, 3, 2, 1, 2},
      gray4{0, 44, 11, 16, 0, 0, 3, 2, 1, 0, 3},
      gray5{0, 38, 14, 19, 0, 0, 3, 4, 4, 1, 4},
      red5{0, 38, 11, 12, 7, 8, 3, 4, 4, 10, 5},
      red4{0, 44, 8, 13, 5, 5, 3, 2, 1, 0, 6}, red3{0, 32, 36, 0, 26, 0, 2, 1, 1, 0, 6},
      red2{0, 50, 8, 1, 25, 0, 3, 3, 2, 10, 3}, red1{0, 53, 10, 0, 10, 2, 2, 3, 3, 2, 7},
      item{0, 53, 21, 2, 2, 0, 2, 3, 3, 2, 0};
  const std::vector<Counts> table = {
      {DAVOKGray1, 38, 75, 10, 0, 0, 2, 3, 3, 4, 3},
      {DAVOKGray2, 41, 69, 12, 0, 0, 4, 3, 4, 1, 3, &gray2},
      {DAVOKGray3, 43, 73, 8, 0, 0, 1, 1, 1, 0, 3},
      {DAVOKGray4, 41, 64, 19, 0, 0, 6, 2, 0, 1, 4, &gray4},
      {DAVOKGray5, 45, 76, 23, 0, 0, 4, 3, 5, 1, 3, &gray5},
      {DAVOKEndGray, 17, 0, 0, 0, 0, 0, 0, 0, 0, 4},
      {DAVOKStartRed, 18, 0, 0, 0, 0, 0, 0, 0, 0, 4},
      {DAVOKRed5, 46, 72, 14, 17, 8, 2, 3, 4, 5, 3, &red5},
      {DAVOKRed4, 43, 54, 29, 17, 5, 7, 2, 2, 2, 4, &red4},
      {DAVOKRed3, 41, 66, 8, 26, 1, 2, 3, 4, 2, 3, &red3},
      {DAVOKRed2, 42, 61, 7, 28, 0, 7, 2, 4, 9, 3, &red2},
      {DAVOKRed1, 39, 77, 14, 10, 2, 5, 3, 4, 6, 3, &red1},
      {DAVOKItem, 39, 96, 20, 2, 0, 6, 2, 3, 0, 0, &item},
      {GGroom, 16, 0, 0, 0, 0, 0, 0, 0, 0, 4},
  };
  for (const Counts& c : table) {
    // Neither comparison below names the room in its own message, so this trace is what tells
    // which row failed.
    SCOPED_TRACE(room_get_name(c.room));
    std::vector<int> got = countsOf(c.room);
    // The null pointer alone marks a room that matches its row; no count is looked at to decide
    // it.
    if (!c.now) {
      EXPECT_EQ(got, asList(c));
      continue;
    }
    // Guards an unfinished room against drifting unnoticed: one more spike in DAVOKGray2 gives 37
    // against the noted 36 and fails, until the snapshot is brought up to date.
    EXPECT_EQ(got, asList(*c.now)) << "the room changed: hold it to its counts, or note what it holds now";
    // Once the room reaches its row, this fails along with the line above, and the cure is to
    // remove the pointer from the row and the snapshot with it. It also fails if the snapshot is
    // merely edited to equal the row, so a finished room cannot stay marked as unfinished.
    EXPECT_NE(got, asList(c)) << "the room holds its counts now: drop its note";
  }
}

}  // namespace
