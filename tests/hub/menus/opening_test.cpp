// The opening road: volume check, intro and title, and the pause menu's way back to them.
#include <set>

#include "assets/ids/menus.h"
#include "assets/rooms.h"
#include "menus_fixture.h"

namespace {

using namespace engine;

class MenuOpening : public mfx::MenuTest {
 protected:
  objMirvoVolumeChecker& checker() { return *first<objMirvoVolumeChecker>(); }
  // Sounds of an asset started since the last call.
  int started(int sound) {
    int n = 0;
    for (const auto& v : audio_voices())
      if (v.sound == sound && seen_.insert(v.id).second) ++n;
    return n;
  }
  std::set<double> seen_;
};

TEST_F(MenuOpening, MetronomeClicksHighThenThreeLowAndRestartsWhenSwitchedAgain) {
  ASSERT_TRUE(boot());
  ASSERT_EQ(room, rVolumeCheck);
  press(90);  // the back button held for a step: released next step, which switches the test on
  fx::step();
  ASSERT_EQ(checker().volume_check, 1);
  std::string pattern;
  for (int i = 1; i <= 100; ++i) {
    fx::step();
    if (started(sndMirvoVolumeCheckHighNote)) pattern += "H" + std::to_string(i) + " ";
    if (started(sndMirvoVolumeCheckLowNote)) pattern += "L" + std::to_string(i) + " ";
  }
  EXPECT_EQ(pattern, "H23 L48 L73 L98 ");
  tap(90);  // off
  EXPECT_EQ(checker().volume_check, 0);
  EXPECT_EQ(checker().metronome_clicks, -1);
  tap(90, 0);  // on again at the release, the next step: the first click is again high, 23 steps on
  int first_high = -1;
  for (int i = 1; i <= 30 && first_high < 0; ++i) {
    fx::step();
    if (started(sndMirvoVolumeCheckHighNote)) first_high = i;
  }
  EXPECT_EQ(first_high, 1 + 23);
}

TEST_F(MenuOpening, VolumeStepsByTenWithKeyRepeatKeepsItsRemainderAndIsSavedOnAccept) {
  ASSERT_TRUE(boot());
  global.volumeLevel = 55;
  tap(90);
  hold(vk_right, 1);  // one press: one step of 10
  EXPECT_EQ(global.volumeLevel, 65);
  fx::step();
  hold(vk_right, 20);  // held steps 1, 16 and 20 change it
  EXPECT_EQ(global.volumeLevel, 95);
  fx::step();
  hold(vk_right, 30);
  EXPECT_EQ(global.volumeLevel, 100);
  keyboard_key_press(vk_left);
  keyboard_key_press(vk_right);
  fx::step(5);  // both held: nothing moves
  keyboard_key_release(vk_left);
  keyboard_key_release(vk_right);
  EXPECT_EQ(global.volumeLevel, 100);
  fx::step();
  hold(vk_left, 1);
  EXPECT_EQ(global.volumeLevel, 90);
  press(vk_shift);
  EXPECT_NE(config().find("Volume_level=\"90.000000\""), std::string::npos) << config();
  EXPECT_EQ(checker().passed, 1);
  // From a clear screen the overlay passes 1.3 in the 53rd step after the accept.
  fx::step(51);
  EXPECT_EQ(room, rVolumeCheck);
  fx::step();
  EXPECT_EQ(room, rGameIntro);
}

TEST_F(MenuOpening, IntroRunsItsTimelineAndHandsTheTitleTheMusicAtTheSkipPoint) {
  ASSERT_TRUE(boot());
  tap(vk_shift, 0);
  while (room != rGameIntro) fx::step();
  auto* intro = first<objMirvoMenuIntroSequence>();
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->timer, 0);  // the room's first step is still to come
  double music = global.currentMusic;
  EXPECT_EQ(global.currentMusicID, musMirvoMenu);
  // Each card's names as it shows them, up to its first empty row.
  auto names_of = [&](const char* header) {
    std::vector<std::string> names;
    with<objMirvoMenuFeaturedCreators>([&](objMirvoMenuFeaturedCreators& c) {
      if (c.header_text != header) return;
      for (const auto& n : c.name_text) {
        if (n.empty()) break;
        names.push_back(n);
      }
    });
    return names;
  };
  fx::step(40);  // timer 40: the first card
  std::vector<std::string> cards;
  with<objMirvoMenuFeaturedCreators>([&](objMirvoMenuFeaturedCreators& c) { cards.push_back(c.header_text); });
  EXPECT_EQ(cards, std::vector<std::string>{"Contest Origanizer:"});
  EXPECT_EQ(names_of("Contest Origanizer:"), std::vector<std::string>{"Dulvanox"});
  fx::step(20);  // timer 60: the designer below it
  EXPECT_EQ(names_of("Game UI & Hub Designer:"), std::vector<std::string>{"Mirvondel"});
  fx::step(140);  // timer 200: the judges, every one, made a stage or not
  EXPECT_EQ(names_of("Judge Team:"),
            (std::vector<std::string>{"Pemri", "Dulvanox", "Wexamond", "Quoxel", "Durbyno", "Jurm"}));
  fx::step(120);  // timer 320: the balance team, in the card's own spelling
  EXPECT_EQ(names_of("Difficulty Balance:"),
            (std::vector<std::string>{"Fenkorvy", "Dulvanox", "Wexamond", "Mirvondel", "Jurm"}));
  fx::step(120);  // timer 440: the makers' screen
  auto* makers = first<objMirvoMenuAllContribitors>();
  ASSERT_NE(makers, nullptr);
  std::vector<std::string> handles = menuStageMakerHandles();
  EXPECT_EQ(makers->dev_amnt, static_cast<double>(handles.size()));
  EXPECT_EQ(makers->time_alive, handles.size() * 3.0 + 120);
  ASSERT_EQ(handles.size(), 42u);
  EXPECT_EQ(makers->time_alive, 246);
  // In the screen's own order and spelling, joint makers one by one.
  EXPECT_EQ(handles.front(), "Bunto-Ke");
  EXPECT_EQ(handles[19], "Hovlan Ebsa Plays");
  EXPECT_EQ(handles.back(), "tobb_varle");
  for (const auto& h : handles) EXPECT_EQ(h.find('&'), std::string::npos) << h;
  double list = makers->name;
  fx::step(380);  // timer 820
  EXPECT_EQ(room, rGameIntro);
  EXPECT_FALSE(ds_list_exists(list));  // the makers' screen ended and freed its names
  EXPECT_NEAR(intro->letter_alpha, 1 - 0.06 * 20, 1e-9);
  fx::step();  // the 821st step
  EXPECT_EQ(room, rNewTitle);
  EXPECT_EQ(global.currentMusic, music);  // the same song plays on
}

TEST_F(MenuOpening, SkippingTheIntroLeavesNoCardAndFreesTheMakersList) {
  ASSERT_TRUE(boot());
  tap(vk_shift, 0);
  while (room != rGameIntro) fx::step();
  fx::step(459);  // the makers' screen is up, names coming
  auto* makers = first<objMirvoMenuAllContribitors>();
  ASSERT_NE(makers, nullptr);
  double list = makers->name;
  press('S');
  EXPECT_EQ(room, rNewTitle);
  EXPECT_FALSE(ds_list_exists(list));
  EXPECT_EQ(instance_number<objMirvoMenuAllContribitors>(), 0);
  EXPECT_EQ(instance_number<objMirvoMenuFeaturedCreators>(), 0);
  EXPECT_NEAR(audio_sound_get_track_position(global.currentMusic), 16.421, 0.03);
}

TEST_F(MenuOpening, TitleOpensWithItsLogoAndTakesInputFromItsSixtiethStep) {
  ASSERT_TRUE(boot());
  tap(vk_shift, 0);
  while (room != rGameIntro) fx::step();
  press('S');
  ASSERT_EQ(room, rNewTitle);
  fx::step();
  objNewTitleMenu& t = title();
  EXPECT_EQ(t.overlay_color, make_colour_rgb(255, 255, 255));  // from the intro's white
  Instance* logo = find_instance(t.logo_obj);
  ASSERT_NE(logo, nullptr);
  tap(vk_left, 57);  // before step 60: ignored
  EXPECT_EQ(t.select_index, 1);
  EXPECT_EQ(t.timer, 59);
  press(vk_left);  // step 60 takes it
  EXPECT_EQ(t.select_index, 0);
  EXPECT_EQ(logo->y, 200);
  EXPECT_EQ(t.option_y, 450);
  tap(vk_left);  // wraps to "Quit Game"
  EXPECT_EQ(t.select_index, 2);
  keyboard_key_press(vk_left);
  keyboard_key_press(vk_right);
  fx::step();  // both at once: no move
  keyboard_key_release(vk_left);
  keyboard_key_release(vk_right);
  EXPECT_EQ(t.select_index, 2);
  tap(vk_right);  // to "Options"
  tap(vk_enter, 19);
  EXPECT_EQ(instance_number<objNewOptionsMenu>(), 0);
  fx::step();
  auto* opt = first<objNewOptionsMenu>();
  ASSERT_NE(opt, nullptr);
  EXPECT_EQ(opt->select, 0);
  EXPECT_EQ(t.image_alpha, 0);  // the title and its logo faded out
  EXPECT_EQ(logo->image_alpha, 0);
}

TEST_F(MenuOpening, QuitFadesToBlackAndEndsTheGameWithNoSubmenu) {
  to_title();
  tap(vk_right);
  press(vk_shift);
  EXPECT_EQ(title().quiting_game, 1);
  fx::step(92);  // the 94th step of the rise ends it
  EXPECT_FALSE(engine::world().ended());
  tap(vk_shift, 0);  // nothing the player presses counts now
  EXPECT_TRUE(engine::world().ended());
  EXPECT_EQ(instance_number<objNewSaveFileMenu>(), 0);
}

TEST_F(MenuOpening, ExitToTitleSkipsTheOpeningOnceAndTheTitleClearsTheFlag) {
  write("config.ini", "[Misc]\nskipGameIntro=\"1.000000\"\n");
  ASSERT_TRUE(boot());
  EXPECT_EQ(room, rNewTitle);  // neither the volume check nor the intro
  EXPECT_EQ(global.skipGameIntro, 0);
  EXPECT_EQ(title().overlay_color, 0);  // from black
  EXPECT_NE(config().find("skipGameIntro=\"0.000000\""), std::string::npos) << config();
  // The next start shows the opening again.
  ASSERT_TRUE(boot());
  EXPECT_EQ(room, rVolumeCheck);
}

}  // namespace
