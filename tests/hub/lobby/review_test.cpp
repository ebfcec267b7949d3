// The judges' review files and the panel that shows them: good, missing and
// damaged files, the choice over rated judges, the pages and the hold on the player.
#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "hub/lobby/lobby_fixture.h"
#include "hub/lobby/review.h"
#include "hub/lobby/review_reader.h"
#include "stageflow/stage.h"

using namespace engine;
using namespace lobbytest;

namespace {

// A well-formed file has five separators, the gaps between six judges' blocks. The test indexes
// counts from 0 to 5 without a bounds check, so a new row must list all six judges, zeros
// included.
struct ParseCase {
  const char* name;
  std::string text;
  int separators;
  std::vector<size_t> counts;  // paragraphs of each judge
};

class ReviewParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ReviewParse, BlocksFallToTheJudgesInOrder) {
  const auto& c = GetParam();
  review::Reviews r = review::parse(c.text);
  EXPECT_EQ(r.separators, c.separators);
  for (size_t j = 0; j < 6; ++j) EXPECT_EQ(r.paragraphs[j].size(), c.counts[j]) << "judge " << j;
}

// A line of two characters or fewer is a separator, blank or not, which is why the texts use "a1a"
// rather than "a". In linesAfterTheSixthBlockDropped the six single letters and the six blank
// lines all separate: 12 in all, so "extra text" lands past the sixth block and no judge gets
// anything. With missingSeparator, "b1b" and "c1c" both go to judge 1, every later block moves up
// one judge and the last is left with none.
INSTANTIATE_TEST_SUITE_P(
    Lobby, ReviewParse,
    ::testing::Values(
        ParseCase{"wellFormed", "aaa\n\nbbb\nccc\n\nddd\n\neee\n\nfff\n\nggg\n", 5, {1, 2, 1, 1, 1, 1}},
        ParseCase{"crlf", "aaa\r\n\r\nbbb\r\n\r\nccc\r\n\r\nddd\r\n\r\neee\r\n\r\nfff\r\n", 5, {1, 1, 1, 1, 1, 1}},
        ParseCase{"trailingEmptyLine", "a1a\n\nb1b\n\nc1c\n\nd1d\n\ne1e\n\nf1f\n\n", 6, {1, 1, 1, 1, 1, 1}},
        ParseCase{"missingSeparator", "a1a\n\nb1b\nc1c\n\nd1d\n\ne1e\n\nf1f\n", 4, {1, 2, 1, 1, 1, 0}},
        ParseCase{"emptyBlock", "a1a\n\n\nc1c\n\nd1d\n\ne1e\n\nf1f\n", 5, {1, 0, 1, 1, 1, 1}},
        ParseCase{"twoCharacterLinesSeparate", "a1a\nk\nok\n", 1, {1, 1, 0, 0, 0, 0}},
        ParseCase{"cutShortWithoutLineEnd", "a1a\n\nb1", 2, {1, 0, 0, 0, 0, 0}},
        ParseCase{"linesAfterTheSixthBlockDropped", "a\n\nb\n\nc\n\nd\n\ne\n\nf\n\nextra text\n", 12,
                  {0, 0, 0, 0, 0, 0}},
        ParseCase{"empty", "", 0, {0, 0, 0, 0, 0, 0}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(LobbyReviewText, BytesThatAreNotTextAreReplacedAndLongFilesCut) {
  // The explicit length of 7 keeps the bytes after the embedded zero, where a plain C string would
  // end. Of the rest, the pair c3 a9 is valid UTF-8 and survives, while the lone c3 before the
  // line end becomes a question mark.
  std::string binary = std::string("ab\0c\x01\xff\xfe", 7) + "\xc3\xa9t\xc3\n";
  review::Reviews r = review::parse(binary);
  ASSERT_EQ(r.paragraphs[0].size(), 1u);
  EXPECT_EQ(r.paragraphs[0][0], "ab?c???\xc3\xa9t?");
  EXPECT_TRUE(r.cleaned);
  std::string huge(200000, 'x');
  r = review::parse(huge);
  EXPECT_TRUE(r.truncated);
  ASSERT_EQ(r.paragraphs[0].size(), 1u);
  EXPECT_EQ(r.paragraphs[0][0].size(), review::kMaxFileBytes);
}

class ReviewPanel : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    initAllStageData();
  }
  // File names count stages from 1 but open() counts from 0, so stage1's panel in the code,
  // open(1), reads stage2.txt. Binary mode keeps line ends and zero bytes exactly as the case
  // gives them.
  void writeReview(int n, const std::string& text) {
    std::filesystem::create_directories(dir_ / "reviews");
    std::ofstream(dir_ / "reviews" / ("stage" + std::to_string(n) + ".txt"), std::ios::binary) << text;
  }
  objMirvoStageReviewUI* open(double stage) {
    auto* ui = openStageReviews(stage);
    fx::step();
    return ui;
  }
  // Steps with all keys released, which also lets the next press count as a new one. It gives up
  // silently after 80 steps, so the caller's own expectations must catch a panel that never faded
  // in. The tolerance allows for rounding in an alpha built up by fractions.
  void waitForText(objMirvoStageReviewUI* ui) {
    for (int i = 0; i < 80 && ui->text_alpha < 1 - 1e-10; ++i) stepWith({});
  }
};

TEST_F(ReviewPanel, ReadsTheTableAndTheFileAndHoldsThePlayer) {
  ASSERT_TRUE(startFloor(200, 471));
  fx::step();
  writeReview(2, "hidden\n\nSecond judge says hi.\n\nc c c\n\nd d d\n\ne e e\n\nf f f\n");
  auto* ui = open(1);
  ASSERT_TRUE(truth(ui->arrays_initialized));
  EXPECT_TRUE(truth(hub()->frozen));
  // The file does hold text for the first judge, "hidden", yet the panel puts its placeholder
  // there.
  EXPECT_EQ(ui->judge_review[0], std::vector<std::string>{"[No review]"});
  EXPECT_EQ(ui->judge_review[1], std::vector<std::string>{"Second judge says hi."});
  EXPECT_FALSE(debug_contains("unexpected number of judges"));
  EXPECT_EQ(ui->average_rating.rfind("Average Rating: ", 0), 0u);
  EXPECT_EQ(ui->average_difficulty, "Average Difficulty: 48 / 100");
  // Stage 1's fifth judge gave no rating: five presses down pass over it back to the first.
  EXPECT_TRUE(truth(ui->judge_skip[4]));
  waitForText(ui);
  // The choice goes 0, 1, 2, 3, 5, 0. The empty step releases the key, because hold() sends a
  // press only for a key that is up; without it the five presses would be one long hold.
  for (int i = 0; i < 5; ++i) {
    stepWith({kDown});
    stepWith({});
  }
  EXPECT_EQ(ui->selection_index, 0);
  // Accept opens the review page after the fade, back returns, back again closes.
  stepWith({kJump});
  waitForText(ui);
  EXPECT_EQ(ui->review_index, 0);
  stepWith({kShoot});
  waitForText(ui);
  EXPECT_EQ(ui->review_index, -1);
  // Taken while the panel still exists: once it closes, ui must not be read, so the loop looks the
  // instance up by id.
  double id = ui->id;
  stepWith({kShoot});
  for (int i = 0; i < 60 && find_instance(id); ++i) stepWith({});
  EXPECT_FALSE(find_instance(id));
  EXPECT_FALSE(truth(hub()->frozen));
}

TEST_F(ReviewPanel, FirstUnratedJudgeStartsTheChoiceOnTheSecond) {
  ASSERT_TRUE(startFloor(200, 471));
  fx::step();
  auto* ui = open(0);  // stage 0's first judge has no rating
  EXPECT_TRUE(truth(ui->judge_skip[0]));
  EXPECT_EQ(ui->selection_index, 1);
  waitForText(ui);
  // Up from 1 passes over the unrated judge 0 and wraps round to the last, 5.
  stepWith({kUp});
  EXPECT_EQ(ui->selection_index, 5);
}

struct DamagedCase {
  const char* name;
  std::string text;  // empty: no file at all
  // The separator count expected in the debug message, as text.
  const char* message;
  double stage = 4;  // 40: a row with no review file shipped for it
};

class DamagedReviews : public ReviewPanel, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedReviews, ThePanelStillOpens) {
  ASSERT_TRUE(startFloor(200, 471));
  fx::step();
  if (!GetParam().text.empty()) writeReview(static_cast<int>(GetParam().stage) + 1, GetParam().text);
  auto* ui = open(GetParam().stage);
  EXPECT_TRUE(truth(ui->arrays_initialized));
  if (GetParam().message[0]) {
    EXPECT_TRUE(debug_contains(std::string("MESSAGE: Had unexpected number of judges in this text file: ") +
                               GetParam().message));
  } else {
    EXPECT_FALSE(debug_contains("unexpected number of judges"));
  }
  EXPECT_EQ(ui->judge_review[0], std::vector<std::string>{"[No review]"});
  waitForText(ui);
  stepWith({kJump});
  waitForText(ui);
  // Compared with -1, the value for the choice screen, since the page that opens depends on which
  // judge the stage's ratings let the choice start on.
  EXPECT_NE(ui->review_index, -1);
}

// In the binary row the line holding only 1a is the single short one, hence "1". The huge row has
// five separators, but they all come after 100000 characters and are lost when the file is cut,
// hence "0".
INSTANTIATE_TEST_SUITE_P(
    Lobby, DamagedReviews,
    ::testing::Values(DamagedCase{"missing", "", "0", 40}, DamagedCase{"fourSeparators", "a a\n\nb b\n\nc c\n\nd d\n\ne e\n", "4"},
                      DamagedCase{"trailingEmptyLine", "a a\n\nb b\n\nc c\n\nd d\n\ne e\n\nf f\n\n", "6"},
                      DamagedCase{"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0", 18), "1"},
                      DamagedCase{"huge", std::string(100000, 'z') + "\n\nb b\n\nc c\n\nd d\n\ne e\n\nf f\n", "0"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(ReviewPanel, WithoutAStageNumberThePanelGoesAndLetsThePlayerGo) {
  ASSERT_TRUE(startFloor(200, 471));
  fx::step();
  // Created directly, without openStageReviews() to give it a stage. The player is held from
  // creation, before the panel's first step, so this early exit has to release the hold too.
  auto* ui = instance_create<objMirvoStageReviewUI>(0, 0);
  double id = ui->id;
  EXPECT_TRUE(truth(hub()->frozen));
  fx::step();
  EXPECT_FALSE(find_instance(id));
  EXPECT_TRUE(debug_contains("no stage_id provided!"));
  EXPECT_FALSE(truth(hub()->frozen));
}

TEST_F(ReviewPanel, BookUnderThePlayerOpensItsStageOnce) {
  ASSERT_TRUE(startFloor(200, 471, [](RoomDef& d) {
    d.place<objMirvoReviewBook>(200, 440, [](objMirvoReviewBook& b) { b.stage_index = 35; });
    d.place<objMirvoReviewBook>(500, 440);  // no stage: never reacts
  }));
  // The first step swaps the Kid for the hub player; the second gives the book that player to
  // meet.
  stepWith({}, 2);
  auto* book = first<objMirvoReviewBook>();
  EXPECT_TRUE(truth(book->colliding));
  stepWith({kUp});
  auto* ui = first<objMirvoStageReviewUI>();
  ASSERT_TRUE(ui);
  EXPECT_EQ(ui->stage_id, 35);
  EXPECT_EQ(ui->new_stage_id, 34);
  // Releases the key so that the next one is a fresh press, which must not open a second panel
  // over the first.
  stepWith({});
  stepWith({kUp});
  EXPECT_EQ(instance_number(objMirvoStageReviewUI::kIndex), 1);
  EXPECT_FALSE(truth(book->colliding));
}

}  // namespace
