// The state dump's room facts and views.
#include <nlohmann/json.hpp>

#include "engine/app/app.h"
#include "engine/fixture.h"

using namespace engine;

namespace {
class dvFollowed : public Instance {
  QLMR_OBJECT(dvFollowed, Instance, 90980)
};
QLMR_REGISTER(dvFollowed);

class AppDump : public fx::EngineTest {};

TEST_F(AppDump, RoomFactsAndTheViewsInUse) {
  int r = fx::room("rDumpViews", [](RoomDef& d) {
    d.width = 1600;
    d.height = 1216;
    d.speed = 60;
    d.views_enabled = true;
    d.views[0].visible = true;
    d.views[0].object = dvFollowed::kIndex;
    d.views[1].visible = false;  // set up but not shown: not in use
    d.views[1].xview = 77;
    d.views[3].visible = true;
    d.views[3].wview = 400;
    d.views[3].hview = 304;
    d.place<dvFollowed>(1200, 1000);
    d.place<dvFollowed>(64, 64);
  });
  ASSERT_TRUE(fx::start(r));
  fx::step(2);
  // The third view follows one instance by id; the first, the kind.
  double second = instance_find(dvFollowed::kIndex, 1)->id;
  view_visible[2] = true;
  view_object[2] = second;
  auto j = nlohmann::json::parse(dump_json());
  EXPECT_EQ(j["room_width"], 1600);
  EXPECT_EQ(j["room_height"], 1216);
  EXPECT_EQ(j["room_speed"], 60);
  ASSERT_EQ(j["views"].size(), 3u) << j["views"].dump();
  std::vector<int> shown;
  for (auto& v : j["views"]) {
    shown.push_back(v["view"]);
    EXPECT_EQ(v["view_visible"], true);
    int n = v["view"];
    EXPECT_EQ(v["view_xview"], view_xview[n]);
    EXPECT_EQ(v["view_yview"], view_yview[n]);
    EXPECT_EQ(v["view_wview"], view_wview[n]);
    EXPECT_EQ(v["view_hview"], view_hview[n]);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 2, 3}));
  // View 0 has followed the first instance to the room's far corner.
  EXPECT_GT(j["views"][0]["view_xview"].get<double>(), 0);
  EXPECT_GT(j["views"][0]["view_yview"].get<double>(), 0);
  EXPECT_EQ(j["views"][0]["view_object_name"], "dvFollowed");
  EXPECT_EQ(j["views"][1]["view_object"], second);
  EXPECT_EQ(j["views"][1]["view_object_name"], "dvFollowed");
  EXPECT_EQ(j["views"][2]["view_wview"], 400);
  EXPECT_EQ(j["views"][2]["view_object_name"], "");

  // Views off: none in use, whatever their flags say.
  view_enabled = false;
  j = nlohmann::json::parse(dump_json());
  EXPECT_TRUE(j["views"].empty());
}
}  // namespace
