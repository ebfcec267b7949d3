// The balloon stage's rooms as laid out: every anchored instance with its
// settings, and the counts the rooms hold by kind.
#include "assets/ids/melbovo.h"
#include "assets/rooms.h"
#include "tests/stages/room_table.h"

using namespace engine;
using roomtable::Anchor;
using roomtable::Count;

namespace {

// The names are joined with a bar into one key for the count lists below, where a single number
// stands for the eight kinds taken together. The two literals are glued by the language with
// nothing between them, so the bar that ends the first one is needed: without it, its last name
// and the first mini spike's would run into one. As the number is shared, an up spike swapped for
// a down spike leaves it as it was; only a spike that is also listed as an anchor, such as the
// left one at (-16, 560), has its kind and place written down.
constexpr const char* kSpikes =
    "objMelbovoSpikeUp|objMelbovoSpikeDown|objMelbovoSpikeLeft|objMelbovoSpikeRight|objMelbovoSpikeMiniUp|"
    "objMelbovoSpikeMiniDown|objMelbovoSpikeMiniLeft|objMelbovoSpikeMiniRight";
// Fourteen kinds share this key: four blocks, their four Off forms, the C spike with its Off form,
// and four triggers. The card spikes are counted here and are not in the spike key above, so the
// two numbers of a room don't overlap: the 28 and 77 of rMelbovo1 name different instances. A new
// card kind has to be added to this string before the rooms' card numbers can take it in. The
// total can't tell an Off block from its other form, so changing one for the other needs a look at
// the room itself.
constexpr const char* kCards =
    "objMelbovoCardBlockA|objMelbovoCardBlockB|objMelbovoCardBlockC|objMelbovoCardBlockD|objMelbovoCardBlockAOff|"
    "objMelbovoCardBlockBOff|objMelbovoCardBlockCOff|objMelbovoCardBlockDOff|objMelbovoCardSpikeC|"
    "objMelbovoCardSpikeCOff|objMelbovoCardBlockTriggerA|objMelbovoCardBlockTriggerB|objMelbovoCardBlockTriggerC|"
    "objMelbovoCardBlockTriggerD";

// The first list gives a room, an object, its position and, where they matter, settings that are
// numbers or strings; the second gives totals by room and kind. An anchored instance is in its
// room's total too, so moving one edits the first list and adding one may edit both. The two acid
// tops at x 0 and 768 are the ends of a row of 25, which fits one every 32 pixels: 768 / 32 + 1. A
// count of 0, as for objSave in the boss room, states that the kind is absent. The boss and its
// bar both start at 15 and must agree.
const roomtable::StageTable kMelbovo = {
    {
        {"rMelbovo0", "objPlayerStart", 288, 416, {{"autosave", 1.0}}},
        {"rMelbovo0", "objBlockInvis", 704, 384, {{"sprite_index", double(sprMelbovoBlock)}}},
        {"rMelbovo0", "objBlockInvis", 544, 320, {{"sprite_index", double(sprMelbovoBlock)}}},
        {"rMelbovo0", "objBlockInvis", 416, 256, {{"sprite_index", double(sprMelbovoBlock)}}},
        {"rMelbovo0", "objMelbovoNoSecretTrg", 192, 0, {{"image_yscale", 7.0}}},
        {"rMelbovo0", "objRoomChanger", 800, 224, {{"roomTo", double(rMelbovo1)}, {"image_yscale", 10.0}}},
        {"rMelbovo0", "objPlayMusic", 16, 0, {{"BGM", double(musMelbovo1)}}},
        {"rMelbovo1", "objSmoothCamera", 0, 32, {{"snapDiv", 8.0}}},
        {"rMelbovo1", "objPlayerStart", 0, 480},
        {"rMelbovo1", "objSave", 64, 480},
        {"rMelbovo1", "objSave", 704, 512},
        {"rMelbovo1", "objSaveBlocker", 128, 480},
        {"rMelbovo1", "objSaveBlocker", 608, 512},
        {"rMelbovo1", "objSaveBlocker", 768, 512},
        {"rMelbovo1", "objMelbovoBalloon", 1152, 576},
        {"rMelbovo1", "objMelbovoSpikeDown", 864, 352, {{"depth", 1000002.0}}},
        {"rMelbovo1", "objRoomChanger", 1600, 32, {{"roomTo", double(rMelbovo2)}, {"image_yscale", 10.0}}},
        {"rMelbovo1", "objPlayMusic", 16, 0, {{"BGM", double(musMelbovo1)}}},
        {"rMelbovo2", "objPlayerStart", 0, 896},
        {"rMelbovo2", "objSave", 96, 1024},
        {"rMelbovo2", "objMelbovoBalloon", 320, 1152},
        {"rMelbovo2", "objMelbovoBalloon", 512, 1064},
        {"rMelbovo2", "objMelbovoBalloon", 48, 672},
        {"rMelbovo2", "objMelbovoSpikeLeft", -16, 560, {{"depth", 1000002.0}}},
        {"rMelbovo2", "objRoomChanger", 800, 96, {{"roomTo", double(rMelbovo3)}, {"image_yscale", 10.0}}},
        {"rMelbovo3", "objPlayerStart", 0, 320},
        {"rMelbovo3", "objSave", 32, 352},
        {"rMelbovo3", "objRoomChanger", 2400, 128, {{"roomTo", double(rMelbovo4)}, {"image_yscale", 9.0}}},
        {"rMelbovo4", "objPlayerStart", 0, 352},
        {"rMelbovo4", "objSave", 32, 384},
        {"rMelbovo4", "objMelbovoScreenShower", 64, 480},
        {"rMelbovo4", "objMelbovoRailing", 272, 528, {{"depth", 1000001.0}}},
        {"rMelbovo4", "objVashmereSecretItem", 896, 128, {{"itemID", 22.0}}},
        {"rMelbovo4", "objRoomChanger", 1984, 176, {{"roomTo", double(rMelbovo5)}, {"image_yscale", 7.5}}},
        {"rMelbovo5", "objPlayerStart", 0, 352},
        {"rMelbovo5", "objSave", 32, 352},
        {"rMelbovo5", "objMelbovoPuppetGift", 400, 288},
        {"rMelbovo5", "objMelbovoBalloon", 592, 560},
        {"rMelbovo5", "objMelbovoSpikeUp", 544, 400, {{"depth", 1000002.0}}},
        {"rMelbovo5", "objRoomChanger", 800, 0, {{"roomTo", double(rMelbovo6)}, {"image_yscale", 6.0}}},
        {"rMelbovo6", "objPlayerStart", 0, 128},
        {"rMelbovo6", "objMelbovoPuppetGift", 448, 256, {{"cooldown", 40.0}, {"cooldown2", 40.0}}},
        {"rMelbovo6", "objMelbovo_BGController", 64, 0},
        {"rMelbovo6", "objRoomChanger", 800, 128, {{"roomTo", double(rMelbovo7)}, {"image_yscale", 10.0}}},
        {"rMelbovo7", "objPlayerStart", 0, 384},
        {"rMelbovo7", "objSave", 16, 384},
        {"rMelbovo7", "objSaveBlocker", 64, 384},
        {"rMelbovo7", "objRoomChanger", 800, -32, {{"roomTo", double(rMelbovoFin)}, {"image_yscale", 10.0}}},
        {"rMelbovoFin", "objPlayerStart", 0, 1696},
        {"rMelbovoFin", "objSave", 128, 1632},
        {"rMelbovoFin", "objMelbovoBalloon", 712, 1344},
        {"rMelbovoFin", "objMelbovoBalloon", 512, 1120},
        {"rMelbovoFin", "objMelbovoBalloon", 416, 656},
        {"rMelbovoFin", "objMelbovoBalloon", 584, 536},
        {"rMelbovoFin", "objKillerBlock", -32, 1824, {{"image_xscale", 27.0}, {"image_yscale", 1.0}}},
        {"rMelbovoFin", "objWarpAutosaveNext", 327, -1,
         {{"image_xscale", 6.625}, {"image_yscale", 0.3}, {"visible", 0.0}}},
        {"rMelbovoBoss", "objPlayerStart", 384, 512},
        {"rMelbovoBoss", "objMelbovoBoss", 400, 224,
         {{"bossHP", 15.0}, {"phase", 1.0}, {"state", std::string("Idle")}, {"depth", -25.0}, {"image_speed", 0.225}}},
        {"rMelbovoBoss", "objHPbar", 16, 16, {{"bossHP", 15.0}, {"maxHP", 15.0}, {"maxscale", 768.0}}},
        {"rMelbovoBoss", "objMelbovoBossCamera", 0, -32},
        {"rMelbovoBoss", "objMelbovoAcidTop", 0, 608, {{"visible", 0.0}, {"depth", -15.0}}},
        {"rMelbovoBoss", "objMelbovoAcidTop", 768, 608, {{"visible", 0.0}, {"depth", -15.0}}},
        {"rMelbovoBoss", "objMelbovoAcidInside", 0, 640, {{"image_xscale", 25.0}, {"image_yscale", 4.0}, {"visible", 0.0}}},
        {"rMelbovoBoss", "objMelbovo_BGController", 16, 0},
        {"rMelbovoBoss", "objMovingPlatform", 352, 544, {{"sprite_index", double(sprMelbovoPlatform)}, {"image_speed", 0.0}}},
        {"rMelbovoBoss", "objMovingPlatform", 384, 544, {{"sprite_index", double(sprMelbovoPlatform)}, {"image_speed", 0.0}}},
        {"rMelbovoBoss", "objMovingPlatform", 416, 544, {{"sprite_index", double(sprMelbovoPlatform)}, {"image_speed", 0.0}}},
        {"rMelbovoBoss", "objPlayMusic", 16, 0, {{"BGM", double(musMelbovoBoss)}}},
        {"rMelbovoSecret_Scrap", "objPlayerStart", 768, 1760},
        {"rMelbovoSecret_Scrap", "objSave", 672, 1760},
        {"rMelbovoSecret_Scrap", "objWarp", 672, 1712, {{"roomTo", double(rMelbovo0)}}},
        {"rMelbovoSecret_Scrap", "objMelbovoBalloon", 240, 1280, {{"vspd", 1.0}, {"max_vspeed", 100.0}}},
        {"rMelbovoSecret_Scrap", "objMelbovoTrigger", 0, 1184, {{"trg", 1.0}, {"image_yscale", 2.5}}},
        {"rMelbovoSecret_Scrap", "objMelbovoTrigger", 288, 1808,
         {{"trg", 0.0}, {"image_xscale", 8.0}, {"image_yscale", 1.0}}},
        {"rMelbovoSecret_Scrap", "objSign", 288, 208, {{"signText", std::string("note from fenkor: secret item was here")}}},
        {"rMelbovoMoon", "objPlayMusic", 0, 0, {{"BGM", double(musMelbovoMoon)}}},
    },
    {
        {"rMelbovo0", {{"objBlockInvis", 3}, {"objMelbovoRoom", 1}, {"objPlayMusic", 1}, {"objSave", 0}}},
        {"rMelbovo1", {{kCards, 28}, {"objMelbovoBalloon", 1}, {kSpikes, 77}, {"objMiniBlock", 1}, {"objSave", 2},
                       {"objSaveBlocker", 3}, {"objMelbovoRoom", 1}}},
        {"rMelbovo2", {{kCards, 6}, {"objMelbovoBalloon", 3}, {kSpikes, 87}, {"objMiniBlock", 1}, {"objSave", 1}}},
        {"rMelbovo3", {{"objMelbovoRailing", 66}, {kSpikes, 7}, {"objBlock", 5}, {"objSave", 1}}},
        {"rMelbovo4", {{"objMelbovoRailing", 49}, {kCards, 8}, {kSpikes, 86}, {"objSave", 1}}},
        {"rMelbovo5", {{"objMelbovoPuppetGift", 1}, {"objMelbovoBalloon", 1}, {kSpikes, 42}, {"objSave", 1}}},
        {"rMelbovo6", {{"objMelbovoPuppetGift", 1}, {"objSave", 0}, {"objMelbovo_BGController", 1}}},
        {"rMelbovo7", {{kCards, 47}, {kSpikes, 42}, {"objSave", 1}, {"objSaveBlocker", 1}}},
        {"rMelbovoFin", {{"objMelbovoBalloon", 4}, {"objMelbovoRailing", 99}, {kCards, 11}, {kSpikes, 173},
                         {"objKillerBlock", 1}, {"objScreenWrap", 6}, {"objWarpAutosaveNext", 1}, {"objSave", 1}}},
        {"rMelbovoBoss", {{"objMelbovoBoss", 1}, {"objMelbovoAcidInside", 1}, {"objMelbovoAcidTop", 25},
                          {"objMovingPlatform", 3}, {kSpikes, 8}, {"objSave", 0}, {"objMelbovo_BGController", 1}}},
        {"rMelbovoSecret_Scrap", {{"objMelbovoRailing|objMelbovoRailing2", 155}, {kCards, 29}, {kSpikes, 17}, {"objMelbovoBalloon", 1},
                                  {"objMelbovoTrigger", 2}, {"objSign", 1}, {"objScreenWrap", 2}}},
    },
};

// Nothing is added to the shared room table fixture. The class exists to give this stage's test a
// suite name of its own, so it can be picked out by a filter. Set-up that only this stage needs
// would go here, not in the shared base.
class MelbovoAnchors : public roomtable::Test {};

// One test covers the whole stage, because the expectations are data: a new room, anchor or count
// is a new row in the table and needs no code here. The table is constant and is handed over
// whole, so both lists go through the same call. When a room's layout is changed on purpose, its
// rows have to change with it.
TEST_F(MelbovoAnchors, EveryRoomHoldsItsAnchorsAndCounts) { roomtable::checkStage(kMelbovo); }

}  // namespace
