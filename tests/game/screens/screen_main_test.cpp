// screen_main_test.cpp: the main screen over a started career in the generated world: the entry's
// popups in their order with the injury draws, the next-match rules (career end, the two warnings once
// a week and never on the last league day, the instant week, the match, the season end), the four
// other buttons and the condition labels.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "game/game.h"
#include "tests/game/input_driver.h"

namespace {

// Rows use this for the last match day and one more for the state after it. SetUp checks it
// against the loaded league, so data with another team count fails there first.
constexpr int16_t kLastDay = 34;  // GERMANY's 18 first-division teams: 2 x 18 - 2

// A started career in the generated world, built once and put back before every test.
struct World {
  // Take and Put copy these members byte for byte or by assignment, with the member's own size as
  // the length. The arrays must therefore keep the same element types and counts as the globals
  // they mirror.
  CareerRecord career;
  PlayerRecord players[kPlayerCount];
  TeamRecord teams[kTeamSlots];
  LeagueRecord leagues[kLeagueCount];
  // Called once, after the user's keeper has joined his team, so the snapshot already holds him.
  void Take() {
    career = gCareer;
    std::memcpy(players, gPlayers, sizeof players);
    std::memcpy(teams, gTeams, sizeof teams);
    std::memcpy(leagues, gLeagues, sizeof leagues);
  }
  // Covers the career, players, teams and leagues only. Other globals, such as the league day,
  // popup and warning flags, are not in the snapshot and are set by the fixture's SetUp.
  void Put() const {
    gCareer = career;
    std::memcpy(gPlayers, players, sizeof players);
    std::memcpy(gTeams, teams, sizeof teams);
    std::memcpy(gLeagues, leagues, sizeof leagues);
  }
};
// Stays null until the suite's setup has run to its end; SetUp relies on that to notice a world
// that was never built.
World* gWorld;

// Loads and builds the world once for the suite, then copies it back for a test or table row. A
// test changes the few values it is about and drives the screen through EnterScreen or Press.
class MainScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    KGraphic::SetScreenSize(640, 480, 16);
    std::string folder = std::string(VARNHOLM_PROGRAM_DIR) + "/data";
    // A failed ASSERT returns from this function at once, so gWorld remains null and the tests
    // stop in SetUp.
    ASSERT_TRUE(LoadTeamsAndNamePoolsFrom(folder.c_str())) << "no generated data in " << folder;
    // A fixed seed before the career starts keeps its random draws the same from run to run.
    SeedRandom(12);
    StartNewCareer();
    gCareer.leagueIndex = 0;  // GERMANY
    // The sort has to come directly before gSortedList[0] is read, and the team has to be chosen
    // before the keeper is put into it.
    SortNationTeamsByFame(0);
    gCareer.teamId = gSortedList[0];
    PutUserKeeperIntoTeam();
    gWorld = new World;
    gWorld->Take();
  }
  static void TearDownTestSuite() {
    delete gWorld;
    gWorld = nullptr;
  }
  // The table tests also call this themselves at the start of a row, so whatever a row changes
  // must be written after that call.
  void SetUp() override {
    ASSERT_NE(gWorld, nullptr);
    gWorld->Put();
    ASSERT_EQ(LastLeagueDayOfUserLeague(), kLastDay);
    SetPreferenceDefaults();
    // The preference defaults have this at 0, which would open the tutorial on entry, so it is set
    // after them.
    gPrefs.firstRunDone = 1;
    gCareer.age = 20;
    gCareer.retirementAge = 38;
    // With condition 80, consideration 7 and 10 training points, none of the next-match rules
    // steps in: the instant week needs a condition below 50, and the warnings need a consideration
    // of 3 or less or at least 16 points.
    gCareer.condition = 80;
    gCareer.coachConsideration = 7;
    gCareer.trainingPoints = 10;
    // Day 5 lies inside the injury days, 2 to 28, and well before the last league day.
    gLeagueDay = 5;
    gSeasonIndex = 0;
    gPopupId = 0;
    // Anything but Match here means the entry does not count as coming from a match.
    gPreviousScreen = 0;
    gWeekFlag = gNotSelectedWarned = gRetirementWarned = 0;
    gCurrentScreen = int16_t(ScreenId::Main);
  }
  void TearDown() override {
    gPopupId = 0;
    gLeftClick = 0;
    gHoveredHotspot = 0;
  }

  // One frame with the button held over a main-screen hotspot.
  static void Press(int16_t hotspot) {
    // An earlier press may have led to another screen; this returns to the main one without
    // running its entry, so no entry popup or draw comes between two presses.
    gCurrentScreen = int16_t(ScreenId::Main);
    input_driver::Click(MainScreenLogic, hotspot);
  }

  // The first seed whose first draws satisfy the test, with the generator as it runs.
  static uint32_t SeedWhere(const std::function<bool()>& draws) {
    // The search has no upper limit, so the condition passed in must be one that some seed can
    // meet. The generator is left after the draws tried, and callers seed it again before using
    // the result.
    for (uint32_t seed = 1;; ++seed) {
      SeedRandom(seed);
      if (draws()) return seed;
    }
  }
  // The generator's state after n draws from a seed.
  static uint32_t StateAfter(uint32_t seed, int n) {
    // Works on the game's own generator and so replaces its state; code that needs a particular
    // draw afterwards has to seed again.
    SeedRandom(seed);
    for (int i = 0; i < n; ++i) DrawRandom();
    return gRandomState;
  }
};

// A row sets up one entry to the main screen and names the popup expected from it. The popup
// numbers are 3 tutorial, 8 bad condition, 16 slight injury, 17 serious injury, 19 retirement
// advice and 20 last season.
TEST_F(MainScreen, EntryPopupsInTheirOrderWithTheInjuryDraws) {
  // Ties the seeds to the rows: at age 20 a roll of 19 is the highest that injures and 20 the
  // first that does not. Rows with age 38 can reuse the slight seed, as 19 is below 38 too.
  const int16_t age = 20;
  // The injury roll: a = rand()%700 below the age, then b = rand()%8 below 5 for a slight one.
  uint32_t slight = SeedWhere([&] { return DrawRandom() % 700 == age - 1 && DrawRandom() % 8 == 4; });
  // Takes the lowest first roll, 0, and the lowest second roll that is no longer slight, 5.
  uint32_t serious = SeedWhere([&] { return DrawRandom() % 700 == 0 && DrawRandom() % 8 == 5; });
  uint32_t healthy = SeedWhere([&] { return DrawRandom() % 700 == age; });
  struct Case {
    const char* what;
    // The reverse of the stored preference: 1 here is written as firstRunDone 0.
    uint8_t firstRun;
    int16_t condition, age, leagueDay;
    bool afterMatch;
    uint8_t warned;
    uint32_t seed;
    int16_t popup;
    int draws;  // the generator's draws made by the entry
    uint8_t warnedAfter;
  } cases[] = {
      {"a first run shows the tutorial", 1, 80, age, 5, false, 0, slight, 3, 0, 0},
      {"bad condition replaces the tutorial", 1, 49, age, 5, false, 0, slight, 8, 0, 0},
      {"condition 50 is not bad; the roll is drawn without a match", 0, 50, age, 5, false, 0, slight, 0, 1, 0},
      {"a slight injury after a match", 0, 80, age, 5, true, 0, slight, 16, 3, 0},
      {"a serious injury after a match", 0, 80, age, 5, true, 0, serious, 17, 3, 0},
      {"a roll equal to the age is no injury", 0, 80, age, 5, true, 0, healthy, 0, 1, 0},
      {"no injury on league day 1", 0, 80, age, 1, true, 0, slight, 0, 1, 0},
      {"injuries up to league day 28", 0, 80, age, 28, true, 0, slight, 16, 3, 0},
      {"no injury from league day 29", 0, 80, age, 29, true, 0, slight, 0, 1, 0},
      {"the retirement advice after a match", 0, 80, 38, 5, true, 0, slight, 19, 0, 1},
      {"the advice only once: then the roll", 0, 80, 38, 5, true, 1, slight, 16, 3, 1},
      {"the advice also past the retirement age", 0, 80, 39, 5, true, 0, slight, 19, 0, 1},
      {"no advice without a match", 0, 80, 38, 5, false, 0, healthy, 0, 1, 0},
      {"the advice wins over the last season at the same entry", 0, 80, 38, 35, true, 0, slight, 19, 0, 1},
      {"the last season after the season's last match", 0, 80, 38, 35, true, 1, slight, 20, 0, 1},
      {"the last season replaces the tutorial", 1, 80, 38, 35, true, 0, slight, 20, 0, 0},
      {"bad condition keeps the advice back", 0, 45, 38, 5, true, 0, slight, 8, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The row before may have lowered the condition through an injury or set the retirement flag,
    // so the world is put back first.
    SetUp();
    gPrefs.firstRunDone = c.firstRun ? 0 : 1;
    gCareer.condition = c.condition;
    gCareer.age = c.age;
    gLeagueDay = c.leagueDay;
    gPreviousScreen = c.afterMatch ? int16_t(ScreenId::Match) : 0;
    gRetirementWarned = c.warned;
    // Seeding comes last before the entry, because a draw in between would shift the injury roll.
    SeedRandom(c.seed);
    gCurrentScreen = int16_t(ScreenId::Main);
    EnterScreen();
    EXPECT_EQ(gPopupId, c.popup);
    EXPECT_EQ(gRandomState, StateAfter(c.seed, c.draws)) << "draws";
    EXPECT_EQ(gRetirementWarned, c.warnedAfter);
    EXPECT_EQ(gPreviousScreen, 0) << "the entry ends every after-match check";
    // An injury replaces the condition with a third draw: 40 to 49 for a slight one, 30 to 39 for
    // a serious one. Seeding again and dropping the two roll draws brings up that same third
    // number.
    if (c.popup == int16_t(PopupId::SlightInjury) || c.popup == int16_t(PopupId::SeriousInjury)) {
      SeedRandom(c.seed);
      DrawRandom(), DrawRandom();
      EXPECT_EQ(gCareer.condition, DrawRandom() % 10 + (c.popup == int16_t(PopupId::SlightInjury) ? 40 : 30));
    } else {
      EXPECT_EQ(gCareer.condition, c.condition);
    }
  }
}

TEST_F(MainScreen, TheEntryRanksTheWorldAndF4DoesNotRepeatTheAfterMatchChecks) {
  gCareer.prestigePoints = 30000;  // far above every generated keeper
  gCareer.worldRank = 400;
  gPreviousScreen = int16_t(ScreenId::Match);
  // 38 is the retirement age from SetUp, so the advice is due on this entry.
  gCareer.age = 38;
  EnterScreen();
  // Ranks count from 0, so the best keeper has 0; the career and the user's player record, entry
  // 0, must agree.
  EXPECT_EQ(gCareer.worldRank, 0);
  EXPECT_EQ(gPlayers[0].worldRank, 0);
  EXPECT_EQ(gPopupId, int16_t(PopupId::RetirementAdvised));
  gPopupId = 0;
  // With the flag cleared, having been warned already cannot be why the advice stays away; only
  // the lost match mark can.
  gRetirementWarned = 0;
  EnterScreen();  // F4: the mark of the match is gone
  EXPECT_NE(gPopupId, int16_t(PopupId::RetirementAdvised));
}

// After the last day the career end is checked first, so a condition of 40 no longer matters
// there. Before it, a poor condition skips the match without a warning, and the points warning
// comes ahead of the selection one.
TEST_F(MainScreen, NextMatchRulesInTheirOrder) {
  struct Case {
    const char* what;
    int16_t age, leagueDay, trainingPoints;
    uint8_t weekFlag;
    int16_t consideration;
    uint8_t warned;
    int16_t condition;
    // Popup 5 is the unused points and 7 not being selected. Screen 3 is staying on the main
    // screen, 8 the match, 9 the match report, 10 the season end and 12 the career end.
    int16_t popup, screen;
    bool instantWeek;
    uint8_t weekFlagAfter, warnedAfter;
    // Counted from 0, so kSeasonRows - 1 in the last row is the final season, which ends the
    // career even at age 30.
    int16_t seasonIndex = 0;
  } cases[] = {
      {"the match", 20, 5, 15, 0, 4, 0, 50, 0, 8, false, 0, 0},
      {"16 unused points warn", 20, 5, 16, 0, 4, 0, 50, 5, 3, false, 1, 0},
      {"the second click of the week passes the warning", 20, 5, 16, 1, 4, 0, 50, 0, 8, false, 1, 0},
      {"no points warning on the last day", 20, kLastDay, 16, 0, 4, 0, 80, 0, 8, false, 0, 0},
      {"consideration 3 warns", 20, 5, 10, 0, 3, 0, 80, 7, 3, false, 0, 1},
      {"the points warning comes first", 20, 5, 16, 0, 3, 0, 80, 5, 3, false, 1, 0},
      {"warned: the instant week", 20, 5, 10, 0, 3, 1, 80, 0, 9, true, 0, 0},
      {"on the last day the unselected user plays", 20, kLastDay, 10, 0, 3, 0, 80, 0, 8, false, 0, 0},
      {"condition 49: the instant week without a warning", 20, 5, 10, 0, 7, 0, 49, 0, 9, true, 0, 0},
      {"the season end", 20, kLastDay + 1, 16, 0, 3, 0, 80, 0, 10, false, 0, 0},
      {"after the last day, condition 49: one more day, then the season end", 20, kLastDay + 1, 10, 0, 7, 0, 49, 0,
       10, true, 0, 0},
      {"the career end after the last day", 38, kLastDay + 1, 16, 0, 3, 0, 40, 0, 12, false, 0, 0},
      {"the career end past the retirement age", 39, kLastDay + 1, 10, 0, 7, 0, 80, 0, 12, false, 0, 0},
      {"the retirement season's last day is played", 38, kLastDay, 10, 0, 7, 0, 80, 0, 8, false, 0, 0},
      {"an instant week on the career's last day ends the career", 38, kLastDay, 10, 0, 7, 0, 40, 0, 12, true, 0, 0},
      {"an instant week on the last day ends the season", 20, kLastDay, 10, 0, 7, 0, 40, 0, 10, true, 0, 0},
      {"the career end after the 25th season, whatever the age", 30, kLastDay + 1, 10, 0, 7, 0, 80, 0, 12, false, 0,
       0, kSeasonRows - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    gCareer.age = c.age;
    gLeagueDay = c.leagueDay;
    gCareer.trainingPoints = c.trainingPoints;
    gWeekFlag = c.weekFlag;
    gCareer.coachConsideration = c.consideration;
    gNotSelectedWarned = c.warned;
    gCareer.condition = c.condition;
    gSeasonIndex = c.seasonIndex;
    Press(1);
    EXPECT_EQ(gPopupId, c.popup);
    EXPECT_EQ(gCurrentScreen, c.screen);
    // An instant week runs exactly one league day: from day 34 it ends on 35, which is why those
    // rows go straight on to the season or career end.
    EXPECT_EQ(gLeagueDay, c.instantWeek ? c.leagueDay + 1 : c.leagueDay) << "the league day ran or not";
    // The two flags are compared only where a warning opened; in the other rows their expected
    // values are not looked at.
    if (c.popup) {
      EXPECT_EQ(gWeekFlag, c.weekFlagAfter);
      EXPECT_EQ(gNotSelectedWarned, c.warnedAfter);
    }
    if (c.instantWeek) {
      EXPECT_EQ(gPlayers[0].status, LineupStatus::Playing) << "back in goal for the next match";
      EXPECT_EQ(gPlayers[gTeams[gCareer.teamId].squad[1]].status, LineupStatus::Bench);
    }
  }
}

TEST_F(MainScreen, TheWarningsComeOnceAWeek) {
  // 20 points and a consideration of 2 make both warnings due in the same week, so the order of
  // the presses shows which comes first.
  gCareer.trainingPoints = 20;
  gCareer.coachConsideration = 2;
  Press(1);
  EXPECT_EQ(gPopupId, int16_t(PopupId::UnusedTrainingPoints));
  // Cleared by hand, since Press runs only the main screen's logic and the popup's own closing
  // click is not part of this test.
  gPopupId = 0;
  Press(1);
  EXPECT_EQ(gPopupId, int16_t(PopupId::NotSelected));
  gPopupId = 0;
  Press(1);  // both shown this week: the week passes without him
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::MatchReport));
  EXPECT_EQ(gLeagueDay, 6);
  // The new week warns again.
  Press(1);
  EXPECT_EQ(gPopupId, int16_t(PopupId::UnusedTrainingPoints));
}

TEST_F(MainScreen, TheOtherButtonsAndAHoverWithoutAPress) {
  const struct {
    int16_t hotspot, screen, previous;
  } buttons[] = {
      {2, int16_t(ScreenId::Training), 0},
      {3, int16_t(ScreenId::Stats), 0},
      {4, int16_t(ScreenId::Contract), 0},
      {5, int16_t(ScreenId::Options), int16_t(ScreenId::Main)},
  };
  for (const auto& b : buttons) {
    // Cleared before a press so that a previous screen of Main can only come from the button
    // itself; of these four, just the options button records it.
    gPreviousScreen = 0;
    Press(b.hotspot);
    EXPECT_EQ(gCurrentScreen, b.screen) << b.hotspot;
    EXPECT_EQ(gPreviousScreen, b.previous) << b.hotspot;
  }
  gCurrentScreen = int16_t(ScreenId::Main);
  // Hovering the next-match button with the mouse button up must neither leave the screen nor open
  // a warning.
  gHoveredHotspot = 1;
  gLeftClick = 0;
  MainScreenLogic();
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Main));
  EXPECT_EQ(gPopupId, 0);
}

// Takes both sides of a bound, such as 40 and 41 or 90 and 91. The step from bad to average lies
// at 55 and 56 here, while the quick help changes its sentence at 50 and 51, so the two scales are
// separate.
TEST(MainScreenLabels, TheConditionLabelByItsBounds) {
  const struct {
    int16_t condition;
    const char* label;
  } labels[] = {{25, "Injured"}, {40, "Injured"}, {41, "Bad"},       {55, "Bad"},       {56, "Average"},
                {75, "Average"}, {76, "Good"},   {90, "Good"},      {91, "Excellent"}, {100, "Excellent"}};
  for (const auto& l : labels) EXPECT_STREQ(ConditionLabel(l.condition), l.label) << l.condition;
}

}  // namespace
