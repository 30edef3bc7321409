// screen_training_test.cpp: the training plan: the slot strip, choosing a training with its price
// check, the plan's evaluation, Done with its truncation and clamps (and its refusal while the points
// left are below 0), Reset, Clear and Back.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/game.h"
#include "tests/game/input_driver.h"

namespace {

using TT = TrainingType;

// Each test runs the screen's logic on global state: the career, the plan, the selection and the
// popup. Evaluating the plan fills gTrainingGains and gTrainingPointsLeft, clicks edit the plan,
// and only Done writes the result into the career.
class Training : public ::testing::Test {
 protected:
  // The table tests also call this by hand for each case, so it has to reset whatever an earlier
  // case changed, including a popup left by a refusal. Case values must be set after it.
  void SetUp() override {
    KGraphic::SetScreenSize(640, 480, 16);
    std::memset(&gCareer, 0, sizeof gCareer);
    gCareer.handling = gCareer.reflexes = gCareer.jumping = gCareer.charisma = 50;
    gCareer.condition = 60;
    gCareer.trainingPoints = 50;
    for (TT& t : gTrainingPlan) t = TT::None;
    gPopupId = 0;
    gCurrentScreen = int16_t(ScreenId::Training);
    // Entering comes last, on the prepared career and plan; it puts the selection on slot 0, which
    // some tests rely on.
    EnterScreen();
  }
  // These globals outlive the fixture, so a popup, click or hotspot left over would reach the next
  // test.
  void TearDown() override {
    gPopupId = 0;
    gLeftClick = 0;
    gHoveredHotspot = 0;
  }
  // Entries beyond the given list become None, so a short plan leaves nothing of the previous one.
  static void SetPlan(std::vector<TT> plan) {
    for (int e = 0; e < kTrainingPlanSize; ++e) gTrainingPlan[e] = e < int(plan.size()) ? plan[e] : TT::None;
  }
  // One frame: the drawing's evaluation of the plan, then a click at x, y (on a hotspot or not).
  static void ClickAt(int16_t x, int16_t y, int16_t hotspot = 0) {
    EvaluateTrainingPlan();
    input_driver::Click(TrainingScreenLogic, hotspot, x, y);
  }
  // The list rows: Rest first, then the trainings in their order.
  static void ClickListRow(int row) { ClickAt(100, int16_t(218 + 19 * row + 5)); }
  // Copies all six entries, the five slots and the hidden last one, so a snapshot taken before a
  // click stays unchanged by it.
  static std::vector<TT> Plan() { return {gTrainingPlan, gTrainingPlan + kTrainingPlanSize}; }
};

// Slots are 50 pixels wide from x 27: 176 gives (176 - 27) / 50 = 2, and 227 gives 4. Rows 167 to
// 214 count as inside.
TEST_F(Training, TheSlotStripSelectsBySlotWidth) {
  const struct {
    int16_t x, y, selection;
  } clicks[] = {{27, 167, 0}, {76, 214, 0}, {77, 190, 1}, {176, 190, 2}, {226, 190, 3}, {227, 190, 4},
                {272, 190, 4}, {273, 190, 4}, {26, 190, 4}, {100, 166, 4}, {100, 215, 4}};
  // Set once, not for each click: the later points expect 4 because a miss keeps the selection of
  // the click before it.
  gSelection = 0;
  for (const auto& c : clicks) {
    ClickAt(c.x, c.y);
    EXPECT_EQ(gSelection, c.selection) << c.x << "," << c.y;
  }
}

// A choice is taken when the points left plus the old price of the slot cover the new price. With
// 5 points and Weights (7) in slot 0, -2 are left: Rest in empty slot 3 gets nothing back and is
// refused, while Rest over slot 0 reaches -2 + 7 = 5 and is taken.
TEST_F(Training, ChoosingATrainingChecksItsPriceWithTheSlotsOldPriceBack) {
  struct Case {
    const char* what;
    int16_t points;
    std::vector<TT> plan;
    int16_t selected;
    int row;
    bool taken;
  } cases[] = {
      {"Friendly Match over Shoot Practice with 7 left: 7 + 7 < 15", 14, {TT::ShootPractice}, 0, 5, false},
      {"Weights over Shoot Practice with 7 left", 14, {TT::ShootPractice}, 0, 3, true},
      {"Team Talk with exactly 5 left", 5, {}, 0, 4, true},
      {"Friendly Match with 14 left", 14, {}, 2, 5, false},
      {"Rest with nothing left", 0, {}, 1, 0, true},
      {"Shoot Practice with 6 left", 6, {}, 0, 1, false},
      {"Rest while the points left are below 0", 5, {TT::Weights}, 3, 0, false},
      {"Rest over the slot that puts the points below 0", 5, {TT::Weights}, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    gCareer.trainingPoints = c.points;
    SetPlan(c.plan);
    gSelection = c.selected;
    std::vector<TT> before = Plan();
    ClickListRow(c.row);
    std::vector<TT> expected = before;
    // Rows 1 to 5 equal the values of their training types; row 0 is named explicitly as Rest.
    if (c.taken) expected[c.selected] = c.row == 0 ? TT::Rest : TT(c.row);
    EXPECT_EQ(Plan(), expected);
    EXPECT_EQ(gPopupId, c.taken ? 0 : int16_t(PopupId::NotEnoughTraining));
    // The step wraps at 5, not 6, so the selection never reaches the hidden entry. A refusal
    // leaves it in place for another try.
    EXPECT_EQ(gSelection, c.taken ? (c.selected + 1) % 5 : c.selected);
    EXPECT_EQ(gCareer.trainingPoints, c.points) << "choosing spends nothing yet";
  }
}

TEST_F(Training, AfterEachChoiceTheSelectionMovesOnAndWrapsToTheFirstSlot) {
  // The sixth click lands on slot 0 again and replaces a Team Talk with another, so five are paid
  // for: 50 - 5 * 5 = 25.
  for (int i = 0; i < 6; ++i) ClickListRow(4);  // Team Talk, 5 points each
  EXPECT_EQ(Plan(), (std::vector<TT>{TT::TeamTalk, TT::TeamTalk, TT::TeamTalk, TT::TeamTalk, TT::TeamTalk, TT::None}));
  EXPECT_EQ(gSelection, 1);
  EvaluateTrainingPlan();
  EXPECT_EQ(gTrainingPointsLeft, 25);
}

// Done adds the summed gain first and then drops the fraction: 50 + 2.5 gives 52, and 50 - 0.75 =
// 49.25 gives 49. The result is held within 0 to 100, so 40 + 75 ends at 100.
TEST_F(Training, DoneAppliesThePlanAtOnce) {
  struct Case {
    const char* what;
    std::vector<TT> plan;
    int16_t before[5];  // Handling, Reflexes, Jumping, Charisma, condition
    float gains[5];
    int16_t after[5];
    int16_t cost;
  } cases[] = {
      {"two Weights", {TT::Weights, TT::Weights}, {50, 50, 50, 50, 60}, {2.5f, 0, 0, 0, 0}, {52, 50, 50, 50, 60}, 14},
      {"Rest and Shoot Practice", {TT::Rest, TT::ShootPractice}, {50, 50, 50, 50, 60}, {-1, 0.25f, -1, 0, 15},
       {49, 50, 49, 50, 75}, 7},
      {"two Rests and Running: -0.75 lowers Jumping by 1", {TT::Rest, TT::Rest, TT::Running}, {50, 50, 50, 50, 60},
       {-2, -2, -0.75f, 0, 30}, {48, 48, 49, 50, 90}, 7},
      {"five Weights", {TT::Weights, TT::Weights, TT::Weights, TT::Weights, TT::Weights}, {50, 50, 50, 50, 60},
       {6.25f, 0, 0, 0, 0}, {56, 50, 50, 50, 60}, 35},
      {"five Rests clamp into 0..100", {TT::Rest, TT::Rest, TT::Rest, TT::Rest, TT::Rest}, {3, 4, 10, 50, 40},
       {-5, -5, -5, 0, 75}, {0, 0, 5, 50, 100}, 0},
      {"one Friendly Match leaves Charisma", {TT::FriendlyMatch}, {50, 50, 50, 50, 60}, {1, 1, 1, 0.5f, 0},
       {51, 51, 51, 50, 60}, 15},
      {"two Friendly Matches raise it", {TT::FriendlyMatch, TT::FriendlyMatch}, {50, 50, 50, 50, 60},
       {2, 2, 2, 1, 0}, {52, 52, 52, 51, 60}, 30},
      {"Team Talk", {TT::TeamTalk}, {50, 50, 50, 50, 60}, {0, 0, 0, 1.25f, 0}, {50, 50, 50, 51, 60}, 5},
      {"an empty plan clamps the skill page's 105", {}, {105, 105, 0, 105, 100}, {0, 0, 0, 0, 0},
       {100, 100, 0, 100, 100}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    int16_t* values[5] = {&gCareer.handling, &gCareer.reflexes, &gCareer.jumping, &gCareer.charisma,
                          &gCareer.condition};
    for (int k = 0; k < 5; ++k) *values[k] = c.before[k];
    SetPlan(c.plan);
    // A slot other than the entry's 0, so that a selection reset by Done would show.
    gSelection = 2;
    // The gains are read before the click, while the plan still holds its trainings.
    EvaluateTrainingPlan();
    for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(gTrainingGains[k], c.gains[k]) << "gain " << k;
    EXPECT_EQ(gTrainingPointsLeft, 50 - c.cost);
    ClickAt(200, 140, 2);  // Done
    for (int k = 0; k < 5; ++k) EXPECT_EQ(*values[k], c.after[k]) << "value " << k;
    EXPECT_EQ(gCareer.trainingPoints, 50 - c.cost);
    EXPECT_EQ(Plan(), std::vector<TT>(6, TT::None));
    EXPECT_EQ(gSelection, 2) << "the selection stays";
    EXPECT_EQ(gPopupId, 0);
  }
}

TEST_F(Training, DoneIsRefusedWhileThePointsLeftAreBelowZero) {
  // A plan dearer than the points, as a savegame or an earlier career may leave it.
  gCareer.trainingPoints = 10;
  // Two Weights cost 14 against 10 points, which leaves -4.
  SetPlan({TT::Weights, TT::Weights});
  ClickAt(200, 140, 2);
  EXPECT_EQ(gPopupId, int16_t(PopupId::NotEnoughTraining));
  EXPECT_EQ(gCareer.trainingPoints, 10);
  EXPECT_EQ(gCareer.handling, 50);
  EXPECT_EQ(Plan()[0], TT::Weights) << "the plan stays to be mended";
  gPopupId = 0;
  // Clear acts on the selected slot, so the second one has to be selected first.
  gSelection = 1;
  ClickAt(260, 250, 4);  // clear the second Weights: 3 points left
  // The click evaluates the mended plan again, sees 10 - 7 = 3 left and accepts it; handling
  // becomes 51.25, cut to 51.
  ClickAt(200, 140, 2);
  EXPECT_EQ(gPopupId, 0);
  EXPECT_EQ(gCareer.trainingPoints, 3);
  EXPECT_EQ(gCareer.handling, 51);
}

TEST_F(Training, ThePlansHiddenEntryAndValuesOutsideTheTable) {
  // Entry 5 is never filled by the screen but counts; a type no table knows counts as an empty slot.
  SetPlan({TT(99), TT(-3), TT::None, TT::None, TT::None, TT::Weights});
  EvaluateTrainingPlan();
  // Only the Weights in entry 5 are charged: 50 - 7 = 43.
  EXPECT_EQ(gTrainingPointsLeft, 43);
  EXPECT_FLOAT_EQ(gTrainingGains[0], 1.25f);
  EXPECT_EQ(TrainingCost(TT(99)), 0);
  ClickAt(200, 140, 2);
  EXPECT_EQ(gCareer.trainingPoints, 43);
  EXPECT_EQ(gTrainingPlan[5], TT::Weights) << "Done empties the five slots only";
}

TEST_F(Training, ResetClearAndBack) {
  SetPlan({TT::Weights, TT::Running, TT::TeamTalk, TT::Rest, TT::FriendlyMatch});
  gSelection = 2;
  ClickAt(260, 250, 4);  // clear the selected slot
  EXPECT_EQ(Plan(), (std::vector<TT>{TT::Weights, TT::Running, TT::None, TT::Rest, TT::FriendlyMatch, TT::None}));
  // Unlike choosing a training, clearing does not move the selection on.
  EXPECT_EQ(gSelection, 2);
  ClickAt(60, 140, 3);  // reset
  EXPECT_EQ(Plan(), std::vector<TT>(6, TT::None));
  // Read without a new evaluation: the one before the click still had 29 points planned, so Reset
  // itself must bring the points left back to 50.
  EXPECT_EQ(gTrainingPointsLeft, 50);

  SetPlan({TT::ShootPractice});
  ClickAt(40, 60, 1);  // back: nothing applied, the plan kept
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Main));
  EXPECT_EQ(gCareer.trainingPoints, 50);
  EXPECT_EQ(gCareer.reflexes, 50);
  // Back has switched to the main screen, so the training screen must be made current again before
  // it is entered.
  gCurrentScreen = int16_t(ScreenId::Training);
  EnterScreen();
  EXPECT_EQ(gSelection, 0);
  EvaluateTrainingPlan();
  EXPECT_EQ(gTrainingPointsLeft, 43) << "the kept plan's price is already taken off";
  EXPECT_EQ(gTrainingPlan[0], TT::ShootPractice);
  gPopupId = 0;
}

}  // namespace
