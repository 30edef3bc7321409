// screen_contract_test.cpp: the contract screen: the talks' prices by Charisma, buying a talk (the
// cap, the wasted and the not-enough popups), the talk rows under the pointer, the attitude list
// with its four-week lock, and the tabs.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/game.h"
#include "tests/game/input_driver.h"

namespace {

class Contract : public ::testing::Test {
 protected:
  void SetUp() override {
    KGraphic::SetScreenSize(640, 480, 16);
    std::memset(&gCareer, 0, sizeof gCareer);
    gCareer.charisma = 30;
    gCareer.coachConsideration = 3;
    gCareer.prestigePoints = 100;
    gCareer.attitude = int16_t(Attitude::Undecided);
    gPopupId = 0;
    gCurrentScreen = int16_t(ScreenId::Contract);
    EnterScreen();
  }
  void TearDown() override {
    gPopupId = 0;
    gLeftClick = 0;
    gHoveredHotspot = 0;
  }
  // One frame with the pointer at x, y, the button held or not, over a hotspot or not.
  static void Frame(int16_t x, int16_t y, bool held = true, int16_t hotspot = 0) {
    if (held) {
      input_driver::Click(ContractScreenLogic, hotspot, x, y);
    } else {
      input_driver::Point(x, y, hotspot);
      ContractScreenLogic();
    }
  }
  static void ClickTalk(int k) { Frame(100, int16_t(268 + 18 * k + 4)); }
};

TEST_F(Contract, TalkPricesByCharisma) {
  const struct {
    int16_t charisma;
    std::vector<int16_t> costs;
  } cases[] = {
      {30, {10, 12, 14, 16, 18}}, {100, {0, 2, 4, 6, 8}},   {105, {0, 2, 4, 6, 8}},
      {0, {14, 16, 18, 20, 22}},  {94, {0, 2, 4, 6, 8}},    {93, {1, 3, 5, 7, 9}},
  };
  for (const auto& c : cases) {
    gCareer.charisma = c.charisma;
    std::vector<int16_t> costs;
    for (int16_t k = 0; k < kTalkCount; ++k) costs.push_back(CoachTalkCost(k));
    EXPECT_EQ(costs, c.costs) << "Charisma " << c.charisma;
  }
}

TEST_F(Contract, BuyingATalk) {
  struct Case {
    const char* what;
    int16_t charisma, consideration, points;
    int talk;
    int16_t popup, considerationAfter, pointsAfter;
  } cases[] = {
      {"a small talk", 30, 3, 100, 0, 0, 4, 90},
      {"exactly the price leaves 0", 30, 3, 18, 4, 0, 8, 0},
      {"one point short", 30, 3, 17, 4, int16_t(PopupId::NotEnoughPrestige), 3, 17},
      {"an exceptional talk from 7 ends at 10", 100, 7, 8, 4, 0, 10, 0},
      {"from 8 a talk still buys", 30, 8, 100, 0, 0, 9, 90},
      {"at 9 every talk is wasted and costs nothing", 30, 9, 100, 0, int16_t(PopupId::PrestigeWasted), 9, 100},
      {"at 10 too, even without the points", 30, 10, 0, 4, int16_t(PopupId::PrestigeWasted), 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    gSubScreen = 1;
    gCareer.charisma = c.charisma;
    gCareer.coachConsideration = c.consideration;
    gCareer.prestigePoints = c.points;
    ClickTalk(c.talk);
    EXPECT_EQ(gPopupId, c.popup);
    EXPECT_EQ(gCareer.coachConsideration, c.considerationAfter);
    EXPECT_EQ(gCareer.prestigePoints, c.pointsAfter);
    EXPECT_EQ(gSelection, c.talk);
  }
}

TEST_F(Contract, TheTalkRowUnderThePointer) {
  gSubScreen = 1;
  const struct {
    int16_t x, y, selection;
  } spots[] = {
      {4, 261, 0},     // the pixels above the first row belong to it
      {340, 285, 0},   {100, 286, 1}, {100, 339, 3}, {100, 357, 4},
      {100, 358, -1},  // the strip below the fifth row
      {100, 364, -1},  {100, 260, -1}, {341, 300, -1}, {3, 300, -1},
  };
  for (const auto& s : spots) {
    Frame(s.x, s.y, false);
    EXPECT_EQ(gSelection, s.selection) << s.x << "," << s.y;
  }
  Frame(100, 360);  // a press below the rows buys nothing
  EXPECT_EQ(gCareer.prestigePoints, 100);
  EXPECT_EQ(gCareer.coachConsideration, 3);
  gSubScreen = 0;
  ClickTalk(0);  // the talks are not on the contract tab
  EXPECT_EQ(gCareer.prestigePoints, 100);
}

TEST_F(Contract, TheAttitudeAndItsFourWeekLock) {
  const struct {
    int16_t y, row;
  } rows[] = {{312, 0}, {341, 0}, {342, 1}, {430, 3}, {432, 4}, {460, 4}, {311, -1}, {461, -1}};
  for (const auto& r : rows) {
    Frame(100, r.y, false);
    EXPECT_EQ(gSelection, r.row) << r.y;
  }

  Frame(100, 435);  // the fifth row
  EXPECT_EQ(gCareer.attitude, int16_t(Attitude::WantToMove));
  EXPECT_EQ(gCareer.attitudeLockWeeks, 4);
  EXPECT_EQ(gPopupId, 0);
  gCareer.attitudeLockWeeks = 3;  // a league day later
  Frame(100, 315);
  EXPECT_EQ(gPopupId, int16_t(PopupId::AttitudeLocked));
  EXPECT_EQ(gCareer.attitude, int16_t(Attitude::WantToMove));
  EXPECT_EQ(gCareer.attitudeLockWeeks, 3);
  gPopupId = 0;
  gCareer.attitudeLockWeeks = 0;  // the lock has run out
  Frame(100, 435);                // the same attitude again starts the lock again
  EXPECT_EQ(gCareer.attitude, int16_t(Attitude::WantToMove));
  EXPECT_EQ(gCareer.attitudeLockWeeks, 4);
  gCareer.attitudeLockWeeks = 0;
  gSubScreen = 1;
  Frame(100, 315);  // the list is not on the coach-talk tab
  EXPECT_EQ(gCareer.attitude, int16_t(Attitude::WantToMove));
  EXPECT_EQ(gCareer.attitudeLockWeeks, 0);
}

TEST_F(Contract, TabsAndBack) {
  EXPECT_EQ(gSubScreen, 0) << "each entry opens the contract tab";
  Frame(550, 400, true, 3);
  EXPECT_EQ(gSubScreen, 1);
  Frame(400, 400, true, 2);
  EXPECT_EQ(gSubScreen, 0);
  Frame(550, 400, false, 3);  // hovering does not switch
  EXPECT_EQ(gSubScreen, 0);
  Frame(30, 60, true, 1);
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Main));
}

}  // namespace
