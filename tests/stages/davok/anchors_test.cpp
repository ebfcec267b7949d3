// The castle's fourteen rooms as laid out: every instance placed at a given
// spot (the start, the music, the edge exits, the gimmicks with their settings
// and the pieces drawn behind the tiles) and every room's count of each group
// of kinds.
#include <array>

#include "assets/ids/davok.h"
#include "assets/ids/teku.h"
#include "assets/rooms.h"
#include "tests/stages/room_table.h"

using namespace engine;

namespace {

// The two depths used by the anchors for pieces drawn behind the tiles. A larger depth is drawn
// further back, so kBehind2 lies just behind kBehind1, and a row has to name the right one: in
// DAVOKRed5 the spike at 68, 384 uses the first and the spike at 672, 256 the second. They are
// doubles like the table's other settings, which is also why ids there are wrapped in double(),
// and whole numbers of this size are held exactly. Being constexpr, they have their values before
// kCastle is filled in at start-up.
constexpr double kBehind1 = 1000001, kBehind2 = 1000002;

// A room's counts in the order of its table: blocks, spikes, minis, jump
// spikes, mini jump spikes, cherries, saves, save blockers, jump refreshers,
// candelabra and lights; then the room's other kinds.
roomtable::Count row(const char* room, std::array<int, 10> n, std::vector<roomtable::Kind> other = {}) {
  // Ten groups of object names, where "|" joins the kinds that share one count, so 75 spikes may
  // point in any mix of directions. The position is what links a group to its number: n[0] belongs
  // to the first entry, n[9] to the last, and reordering one side alone shifts the meaning of
  // every row. The long entries are adjacent literals that join into one string. A comma lost
  // between two groups would join them as well and leave the tenth pointer null without a compile
  // error. The names are plain strings, so the compiler does not notice a misspelt one.
  static const std::array<const char*, 10> kGroups = {
      "objBlock",
      "objSpikeUp|objSpikeDown|objSpikeLeft|objSpikeRight",
      "objMiniUp|objMiniDown|objMiniLeft|objMiniRight",
      "objJumpSpike_UpOut|objJumpSpike_UpIn|objJumpSpikeDownOut|objJumpSpike_DownIn|objJumpSpike_LeftOut|"
      "objJumpSpike_LeftIn|objJumpSpike_RightOut|objJumpSpike_RightIn",
      "objMiniJumpSpike_UpOut|objMiniJumpSpike_UpIn|objJMiniJumpSpikeDownOut|objMiniJumpSpike_DownIn|"
      "objMiniJumpSpike_LeftOut|objMiniJumpSpike_LeftIn|objMiniJumpSpike_RightOut|objMiniJumpSpike_RightIn",
      "DAVOKCherryGray|DAVOKCherryRed|DAVOKCherryItem",
      "objSave",
      "objSaveBlocker",
      "objJumpRefresher",
      "object230|object231|object232|object233"};
  // These three kinds are expected once in every room, so the rows don't repeat them. The start
  // and the music also appear among each room's anchors, which fix their places; the camera has no
  // anchor and is held by this count alone. A room that needed two of one of them, or none, could
  // not be described by row() as it stands, because a further entry in other would add a second
  // expectation beside this one and not replace it.
  roomtable::Count c{room, {{"objPlayerStart", 1}, {"objCamera", 1}, {"objPlayMusic", 1}}};
  // Each group is passed on even when its number is 0, so "no spikes in DAVOKEndGray" is stated as
  // an entry and not silently left out. A row with fewer than ten numbers still compiles, because
  // std::array fills the rest with 0: a number forgotten in the middle moves the later ones one
  // group forward and leaves the lights at 0. With DAVOKGray1 the loop pairs 38 with the blocks,
  // 75 with the spikes, 10 with the minis, and so on to 3 for the last group.
  for (size_t g = 0; g < kGroups.size(); ++g) c.kinds.push_back({kGroups[g], n[g]});
  // The room's own kinds follow the fixed ones; with the default empty list nothing is added.
  // DAVOKRed4 has four, which makes 3 + 10 + 4 = 17 entries, while DAVOKGray1 has 13. A kind that
  // already belongs to a group should stay out of this list, since it would then be expected twice
  // under different counts. The edge exits, objOutsideRoomChanger, are in no row at all; they are
  // described by the anchors alone, so a new exit has to be added there.
  c.kinds.insert(c.kinds.end(), other.begin(), other.end());
  return c;
}

// clang-format off
const roomtable::StageTable kCastle = {
    {
        {"DAVOKGray1", "objPlayerStart", 32, 512},
        {"DAVOKGray1", "objSpikeLeft", 440, 160, {{"depth", kBehind1}}},
        {"DAVOKGray1", "objSpikeLeft", 432, 128, {{"depth", kBehind1}}},
        {"DAVOKGray1", "objSpikeLeft", 440, 96, {{"depth", kBehind1}}},
        {"DAVOKGray1", "objOutsideRoomChanger", 800, 32, {{"roomTo", double(DAVOKGray2)}}},
        {"DAVOKGray1", "objOutsideRoomChanger", 800, 64, {{"roomTo", double(DAVOKGray2)}}},
        {"DAVOKGray1", "objPlayMusic", 0, 0, {{"BGM", double(DAVOKGrayMusic)}}},
        {"DAVOKGray2", "objPlayerStart", 0, 64},
        {"DAVOKGray2", "DAVOKPlatformGray2", 384, 576, {{"h", 2.0}}},
        {"DAVOKGray2", "object232", 672, 32, {{"depth", kBehind1}}},
        {"DAVOKGray2", "objSpikeRight", 124, 128, {{"depth", kBehind2}}},
        {"DAVOKGray2", "objSpikeRight", 124, 256, {{"depth", kBehind2}}},
        {"DAVOKGray2", "objSpikeLeft", 164, 192, {{"depth", kBehind2}}},
        {"DAVOKGray2", "objOutsideRoomChanger", -32, 32, {{"roomTo", double(DAVOKGray1)}}},
        {"DAVOKGray2", "objOutsideRoomChanger", -32, 64, {{"roomTo", double(DAVOKGray1)}}},
        {"DAVOKGray2", "objOutsideRoomChanger", 800, 128, {{"roomTo", double(DAVOKGray3)}}},
        {"DAVOKGray2", "objOutsideRoomChanger", 800, 160, {{"roomTo", double(DAVOKGray3)}}},
        {"DAVOKGray2", "objOutsideRoomChanger", 800, 192, {{"roomTo", double(DAVOKGray3)}}},
        {"DAVOKGray2", "objOutsideRoomChanger", 800, 224, {{"roomTo", double(DAVOKGray3)}}},
        {"DAVOKGray2", "objPlayMusic", 0, 0, {{"BGM", double(DAVOKGrayMusic)}}},
        {"DAVOKGray3", "objPlayerStart", 0, 224},
        {"DAVOKGray3", "objOutsideRoomChanger", -32, 128, {{"roomTo", double(DAVOKGray2)}}},
        {"DAVOKGray3", "objOutsideRoomChanger", -32, 160, {{"roomTo", double(DAVOKGray2)}}},
        {"DAVOKGray3", "objOutsideRoomChanger", -32, 192, {{"roomTo", double(DAVOKGray2)}}},
        {"DAVOKGray3", "objOutsideRoomChanger", -32, 224, {{"roomTo", double(DAVOKGray2)}}},
        {"DAVOKGray3", "objOutsideRoomChanger", 800, 0, {{"roomTo", double(DAVOKGray4)}}},
        {"DAVOKGray3", "objOutsideRoomChanger", 800, 32, {{"roomTo", double(DAVOKGray4)}}},
        {"DAVOKGray3", "objOutsideRoomChanger", 800, 64, {{"roomTo", double(DAVOKGray4)}}},
        {"DAVOKGray3", "objPlayMusic", 0, 0, {{"BGM", double(DAVOKGrayMusic)}}},
        {"DAVOKGray4", "objPlayerStart", 0, 64},
        {"DAVOKGray4", "objSpikeRight", 683, 320, {{"depth", kBehind2}}},
        {"DAVOKGray4", "objSpikeRight", 683, 288, {{"depth", kBehind2}}},
        {"DAVOKGray4", "objOutsideRoomChanger", -32, 0, {{"roomTo", double(DAVOKGray3)}}},
        {"DAVOKGray4", "objOutsideRoomChanger", -32, 32, {{"roomTo", double(DAVOKGray3)}}},
        {"DAVOKGray4", "objOutsideRoomChanger", -32, 64, {{"roomTo", double(DAVOKGray3)}}},
        {"DAVOKGray4", "objOutsideRoomChanger", 800, 32, {{"roomTo", double(DAVOKGray5)}}},
        {"DAVOKGray4", "objOutsideRoomChanger", 800, 64, {{"roomTo", double(DAVOKGray5)}}},
        {"DAVOKGray4", "objPlayMusic", 0, 0, {{"BGM", double(DAVOKGrayMusic)}}},
        {"DAVOKGray5", "objPlayerStart", 0, 64},
        {"DAVOKGray5", "object232", 16, 32, {{"depth", kBehind2}}},
        {"DAVOKGray5", "objOutsideRoomChanger", -32, 32, {{"roomTo", double(DAVOKGray4)}}},
        {"DAVOKGray5", "objOutsideRoomChanger", -32, 64, {{"roomTo", double(DAVOKGray4)}}},
        {"DAVOKGray5", "objOutsideRoomChanger", 800, 512, {{"roomTo", double(DAVOKEndGray)}}},
        {"DAVOKGray5", "objOutsideRoomChanger", 800, 544, {{"roomTo", double(DAVOKEndGray)}}},
        {"DAVOKGray5", "objPlayMusic", 0, 0, {{"BGM", double(DAVOKGrayMusic)}}},
        {"DAVOKEndGray", "objPlayerStart", 0, 544},
        {"DAVOKEndGray", "DAVOKGlitchWarp", 368, 80, {{"roomTo", double(DAVOKStartRed)}, {"image_xscale", 2.0}, {"image_yscale", 2.0}}},
        {"DAVOKEndGray", "objOutsideRoomChanger", -32, 512, {{"roomTo", double(DAVOKGray5)}}},
        {"DAVOKEndGray", "objOutsideRoomChanger", -32, 544, {{"roomTo", double(DAVOKGray5)}}},
        {"DAVOKEndGray", "objPlayMusic", 0, 0, {{"BGM", double(DAVOKGrayMusic)}}},
        {"DAVOKStartRed", "objPlayerStart", 384, 112},
        {"DAVOKStartRed", "objFreeTrigger", 384, 128, {{"snd", double(PossibleRed1)}, {"visible", 0.0}, {"trg", 0.0}}},
        {"DAVOKStartRed", "objOutsideRoomChanger", -32, 512, {{"roomTo", double(DAVOKRed5)}}},
        {"DAVOKStartRed", "objOutsideRoomChanger", -32, 544, {{"roomTo", double(DAVOKRed5)}}},
        {"DAVOKStartRed", "objPlayMusic", 0, 0, {{"BGM", double(DAVOKRedMusic)}}},
        {"DAVOKRed5", "objPlayerStart", 768, 544},
        {"DAVOKRed5", "objSpikeLeft", 68, 384, {{"depth", kBehind1}}},
        {"DAVOKRed5", "objSpikeUp", 672, 256, {{"depth", kBehind2}}},
        {"DAVOKRed5", "objSpikeUp", 256, 288, {{"depth", kBehind2}}},
        {"DAVOKRed5", "objSpikeLeft", 328, 256, {{"depth", kBehind2}}},
        {"DAVOKRed5", "objMiniUp", 288, 304, {{"depth", kBehind2}}},
        {"DAVOKRed5", "object233", 320, 448, {{"depth", kBehind2}}},
        {"DAVOKRed5", "object233", 32, 32, {{"depth", kBehind2}}},
        {"DAVOKRed5", "objOutsideRoomChanger", 800, 512, {{"roomTo", double(DAVOKStartRed)}}},
        {"DAVOKRed5", "objOutsideRoomChanger", 800, 544, {{"roomTo", double(DAVOKStartRed)}}},
        {"DAVOKRed5", "objOutsideRoomChanger", -32, 32, {{"roomTo", double(DAVOKRed4)}}},
        {"DAVOKRed5", "objOutsideRoomChanger", -32, 64, {{"roomTo", double(DAVOKRed4)}}},
        {"DAVOKRed5", "objPlayMusic", 0, 0, {{"BGM", double(DAVOKRedMusic)}}},
        {"DAVOKRed4", "objPlayerStart", 768, 64},
        {"DAVOKRed4", "objFreeTrigger", 46, 192, {{"trg", 2.0}, {"snd", double(sndLever)}, {"sprite_index", double(sprDAVOKUpPalanca)}, {"depth", kBehind2}, {"visible", 1.0}, {"image_speed", 0.0}}},
        {"DAVOKRed4", "objFreeTrigger", 432, 517, {{"trg", 1.0}, {"snd", double(sndLever)}, {"sprite_index", double(sprDAVOKRightPalanca)}, {"depth", kBehind2}, {"visible", 1.0}, {"image_speed", 0.0}}},
        {"DAVOKRed4", "DAVOKJumpSpikeTrigger", 272, 128, {{"trg", 2.0}, {"v", -2.0}}},
        {"DAVOKRed4", "objCherryTrigger", 512, 124, {{"trg", 1.0}, {"spd", 2.0}, {"snd", double(sndCherry)}, {"depth", kBehind2}}},
        {"DAVOKRed4", "objMiniDown", 656, 352, {{"depth", kBehind1}}},
        {"DAVOKRed4", "objMiniDown", 624, 416, {{"depth", kBehind1}}},
        {"DAVOKRed4", "objSpikeRight", 684, 288, {{"depth", kBehind1}}},
        {"DAVOKRed4", "objSpikeRight", 684, 320, {{"depth", kBehind1}}},
        {"DAVOKRed4", "objSpikeRight", 716, 304, {{"depth", kBehind1}}},
        {"DAVOKRed4", "objSpikeUp", 304, 128, {{"depth", kBehind2}}},
        {"DAVOKRed4", "object233", 64, 64, {{"depth", kBehind2}}},
        {"DAVOKRed4", "object233", 160, 512, {{"depth", kBehind2}}},
        {"DAVOKRed4", "object233", 608, 480, {{"depth", kBehind2}}},
        {"DAVOKRed4", "objOutsideRoomChanger", 800, 32, {{"roomTo", double(DAVOKRed5)}}},
        {"DAVOKRed4", "objOutsideRoomChanger", 800, 64, {{"roomTo", double(DAVOKRed5)}}},
        {"DAVOKRed4", "objOutsideRoomChanger", -32, 0, {{"roomTo", double(DAVOKRed3)}}},
        {"DAVOKRed4", "objOutsideRoomChanger", -32, 32, {{"roomTo", double(DAVOKRed3)}}},
        {"DAVOKRed4", "objOutsideRoomChanger", -32, 64, {{"roomTo", double(DAVOKRed3)}}},
        {"DAVOKRed4", "objPlayMusic", 0, 0, {{"BGM", double(DAVOKRedMusic)}}},
        {"DAVOKRed3", "objPlayerStart", 768, 64},
        {"DAVOKRed3", "object233", 672, 192, {{"depth", kBehind2}}},
        {"DAVOKRed3", "object233", 0, 192, {{"depth", kBehind2}}},
        {"DAVOKRed3", "objOutsideRoomChanger", 800, 0, {{"roomTo", double(DAVOKRed4)}}},
        {"DAVOKRed3", "objOutsideRoomChanger", 800, 32, {{"roomTo", double(DAVOKRed4)}}},
        {"DAVOKRed3", "objOutsideRoomChanger", 800, 64, {{"roomTo", double(DAVOKRed4)}}},
        {"DAVOKRed3", "objOutsideRoomChanger", -32, 128, {{"roomTo", double(DAVOKRed2)}}},
        {"DAVOKRed3", "objOutsideRoomChanger", -32, 160, {{"roomTo", double(DAVOKRed2)}}},
        {"DAVOKRed3", "objOutsideRoomChanger", -32, 192, {{"roomTo", double(DAVOKRed2)}}},
        {"DAVOKRed3", "objOutsideRoomChanger", -32, 224, {{"roomTo", double(DAVOKRed2)}}},
        {"DAVOKRed3", "objPlayMusic", 0, 0, {{"BGM", double(DAVOKRedMusic)}}},
        {"DAVOKRed2", "objPlayerStart", 768, 224},
        {"DAVOKRed2", "DAVOKPlatformGray2", 736, 576, {{"h", 1.4}}},
        {"DAVOKRed2", "objJumpRefresher", 400, 192, {{"depth", kBehind2}}},
        {"DAVOKRed2", "objJumpRefresher", 456, 240, {{"depth", kBehind2}}},
        {"DAVOKRed2", "objJumpRefresher", 688, 240, {{"depth", kBehind2}}},
        {"DAVOKRed2", "objJumpRefresher", 160, 232, {{"depth", kBehind2}}},
        {"DAVOKRed2", "objJumpRefresher", 56, 364, {{"depth", kBehind2}}},
        {"DAVOKRed2", "objJumpRefresher", 160, 176, {{"depth", kBehind2}}},
        {"DAVOKRed2", "objJumpRefresher", 160, 120, {{"depth", kBehind2}}},
        {"DAVOKRed2", "objJumpRefresher", 336, 440, {{"depth", kBehind2}}},
        {"DAVOKRed2", "objMiniDown", 584, 0, {{"depth", kBehind2}}},
        {"DAVOKRed2", "object233", 672, 32, {{"depth", kBehind2}}},
        {"DAVOKRed2", "object233", 640, 320, {{"depth", kBehind2}}},
        {"DAVOKRed2", "objOutsideRoomChanger", 800, 128, {{"roomTo", double(DAVOKRed3)}}},
        {"DAVOKRed2", "objOutsideRoomChanger", 800, 160, {{"roomTo", double(DAVOKRed3)}}},
        {"DAVOKRed2", "objOutsideRoomChanger", 800, 192, {{"roomTo", double(DAVOKRed3)}}},
        {"DAVOKRed2", "objOutsideRoomChanger", 800, 224, {{"roomTo", double(DAVOKRed3)}}},
        {"DAVOKRed2", "objOutsideRoomChanger", -32, 32, {{"roomTo", double(DAVOKRed1)}}},
        {"DAVOKRed2", "objOutsideRoomChanger", -32, 64, {{"roomTo", double(DAVOKRed1)}}},
        {"DAVOKRed2", "objPlayMusic", 0, 0, {{"BGM", double(DAVOKRedMusic)}}},
        {"DAVOKRed1", "objPlayerStart", 768, 64},
        {"DAVOKRed1", "DAVOKFadeEffect", 158, 480},
        {"DAVOKRed1", "objSpikeLeft", 440, 128, {{"depth", kBehind1}}},
        {"DAVOKRed1", "objSpikeUp", 672, 96, {{"depth", kBehind2}}},
        {"DAVOKRed1", "objSpikeUp", 464, 544, {{"depth", kBehind2}}},
        {"DAVOKRed1", "object233", 336, 192, {{"depth", kBehind2}}},
        {"DAVOKRed1", "object233", 736, 448, {{"depth", kBehind2}}},
        {"DAVOKRed1", "objOutsideRoomChanger", 800, 32, {{"roomTo", double(DAVOKRed2)}}},
        {"DAVOKRed1", "objOutsideRoomChanger", 800, 64, {{"roomTo", double(DAVOKRed2)}}},
        {"DAVOKRed1", "objPlayMusic", 0, 0, {{"BGM", double(DAVOKRedMusic)}}},
        {"DAVOKItem", "objPlayerStart", 160, 480},
        {"DAVOKItem", "objVashmereSecretItem", 768, 64, {{"itemID", 1.0}}},
        {"DAVOKItem", "DoorWarp", 15, 450},
        {"DAVOKItem", "objSpikeLeft", 440, 160, {{"depth", kBehind1}}},
        {"DAVOKItem", "objSpikeLeft", 432, 128, {{"depth", kBehind1}}},
        {"DAVOKItem", "objSpikeLeft", 440, 96, {{"depth", kBehind1}}},
        {"DAVOKItem", "objSpikeUp", 672, 96, {{"depth", kBehind2}}},
        {"DAVOKItem", "objSpikeUp", 464, 544, {{"depth", kBehind2}}},
        {"DAVOKItem", "objSpikeUp", 432, 544, {{"depth", kBehind2}}},
        {"DAVOKItem", "objPlayMusic", 0, 0, {{"BGM", double(DAVOKItemMusic)}}},
        {"GGroom", "objPlayerStart", 384, 384},
        {"GGroom", "objOutsideRoomStageClear", -32, 512, {{"image_yscale", 2.0}}},
        {"GGroom", "objPlayMusic", 0, 0, {{"BGM", double(DAVOKItemMusic)}}},
    },
    {
        row("DAVOKGray1", {38, 75, 10, 0, 0, 2, 3, 3, 4, 3}),
        row("DAVOKGray2", {41, 69, 12, 0, 0, 4, 3, 4, 1, 3}, {{"DAVOKPlatformGray2", 1}}),
        row("DAVOKGray3", {43, 73, 8, 0, 0, 1, 1, 1, 0, 3}),
        row("DAVOKGray4", {41, 64, 19, 0, 0, 6, 2, 0, 1, 4}),
        row("DAVOKGray5", {45, 76, 23, 0, 0, 4, 3, 5, 1, 3}),
        row("DAVOKEndGray", {17, 0, 0, 0, 0, 0, 0, 0, 0, 4}, {{"DAVOKGlitchWarp", 1}}),
        row("DAVOKStartRed", {18, 0, 0, 0, 0, 0, 0, 0, 0, 4}, {{"objFreeTrigger", 1}}),
        row("DAVOKRed5", {46, 72, 14, 17, 8, 2, 3, 4, 5, 3}, {{"objUlboJumpSpikeDepth", 1}}),
        row("DAVOKRed4", {43, 54, 29, 17, 5, 7, 2, 2, 2, 4}, {{"DAVOKJumpSpikeTrigger", 1}, {"objCherryTrigger", 1}, {"objFreeTrigger", 2}, {"objUlboJumpSpikeDepth", 1}}),
        row("DAVOKRed3", {41, 66, 8, 26, 1, 2, 3, 4, 2, 3}, {{"objUlboJumpSpikeDepth", 1}}),
        row("DAVOKRed2", {42, 61, 7, 28, 0, 7, 2, 4, 9, 3}, {{"DAVOKPlatformGray2", 1}, {"objUlboJumpSpikeDepth", 1}}),
        row("DAVOKRed1", {39, 77, 14, 10, 2, 5, 3, 4, 6, 3}, {{"DAVOKFadeEffect", 1}, {"objUlboJumpSpikeDepth", 1}}),
        row("DAVOKItem", {39, 96, 20, 2, 0, 6, 2, 3, 0, 0}, {{"DoorWarp", 1}, {"DAVOKLightItem", 1}, {"objInfJump", 1}, {"objVashmereSecretItem", 1}, {"objUlboJumpSpikeDepth", 1}}),
        row("GGroom", {16, 0, 0, 0, 0, 0, 0, 0, 0, 4}, {{"objOutsideRoomStageClear", 1}}),
    },
};
// clang-format on

class DavokAnchors : public roomtable::Test {};

// Hands both halves of kCastle to the shared check: first the anchors, each a room, a kind, a
// place and the settings wanted on that instance, then one row of counts for each of the fourteen
// rooms. The halves complete each other. Anchors name chosen instances and need not cover a kind:
// DAVOKRed2 counts nine jump refreshers but anchors the eight drawn behind the tiles. Exits come
// in matching sets, such as DAVOKGray1 leaving at x 800 for DAVOKGray2, which leads back at x -32,
// so moving an opening means editing the rows of both rooms.
TEST_F(DavokAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kCastle); }

}  // namespace
