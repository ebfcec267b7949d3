// Gamepads plugged in and out reach every instance as the asynchronous system event.
#include "engine/fixture.h"

namespace {

// Logs one line per asynchronous system event it receives, so the number of identical lines shows
// how many instances were reached.
class inAsyncWatcher : public engine::Instance {
  QLMR_OBJECT(inAsyncWatcher, engine::Instance, 92501)
 public:
  void ev_async_system() override {
    using namespace engine;
    // The map behind async_load is read inside the event, since the test finds async_load back at
    // -1 once the step is over. The connected value is the pad's current state, not part of the
    // map: a lost pad already reads 0 here.
    fx::note(ds_map_find_value(async_load, "event_type").str() + " " +
             ds_map_find_value(async_load, "pad_index").str() + " connected=" +
             std::to_string(gamepad_is_connected(ds_map_find_value(async_load, "pad_index").real())));
  }
};
QLMR_REGISTER(inAsyncWatcher, d.depth = 0;);

class InputAsync : public fx::EngineTest {
 protected:
  void SetUp() override {
    fx::EngineTest::SetUp();
    engine::input_reset();
  }
  void TearDown() override {
    engine::input_reset();
    fx::EngineTest::TearDown();
  }
};

TEST_F(InputAsync, HotPlugRunsTheEventOnEveryInstanceAtTheNextStep) {
  int r = fx::room("rInAsync", [](engine::RoomDef& d) {
    d.place<inAsyncWatcher>(0, 0);
    d.place<inAsyncWatcher>(32, 0);
  });
  ASSERT_TRUE(fx::start(r));
  // Changing the connection runs no event by itself; the log stays empty until the step delivers
  // it.
  engine::gamepad_set_connected(2, true);
  EXPECT_TRUE(fx::log().empty());
  fx::step();
  EXPECT_EQ(fx::log(), (std::vector<std::string>{"gamepad discovered 2 connected=1",
                                                 "gamepad discovered 2 connected=1"}));
  EXPECT_EQ(engine::async_load, -1);
  fx::log().clear();
  engine::gamepad_set_connected(2, false);
  engine::gamepad_set_connected(2, false);  // reported once
  fx::step();
  EXPECT_EQ(fx::log(), (std::vector<std::string>{"gamepad lost 2 connected=0", "gamepad lost 2 connected=0"}));
  fx::log().clear();
  // A replay's first gamepad button makes the pad known the same way.
  engine::gamepad_button_set(0, engine::gp_start, true);
  fx::step();
  ASSERT_EQ(fx::log().size(), 2u);
  EXPECT_EQ(fx::log()[0], "gamepad discovered 0 connected=1");
  // The step that announces the pad also shows the button as pressed, so that first press isn't
  // lost.
  EXPECT_TRUE(engine::gamepad_button_check_pressed(0, engine::gp_start));
}

}  // namespace
