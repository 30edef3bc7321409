// screen_stats_test.cpp: the statistics screen's logic: each view's start and paging limits, the
// lists its buttons sort, Back, and the career totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "tests/game/input_driver.h"
#include "platform/platform.h"
#include "tests/game/career_fixture.h"

namespace {

// Clicks through the statistics screen's views and checks the page, the sorted list and the career
// totals that result. A view button stores the view in gSelection and its first page in
// gSubScreen; Previous and Next then move that page within the view's limits. What a page means
// depends on the view: a league, a day, a team or an offset into the ranking. List views also
// refill gSortedList and gSortedCount, which the tests read straight after a click.
class StatsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(career_fixture::LoadWorld());
    Sys_SetAlertRecorderForTests(world_files::RecordAlert);
    career_fixture::StartCareer(2024);
    gCurrentScreen = int16_t(ScreenId::Stats);
    EnterScreen();
  }
  // The recorder is global, so it is taken out again and does not outlast the test.
  void TearDown() override {
    Sys_SetAlertRecorderForTests(nullptr);
    FreeAllPictureSlots();
  }
  static void Click(int16_t id) { input_driver::Click(StatsScreenLogic, id); }
  // The page after each of a run of clicks on one button.
  static std::vector<int16_t> Pages(int16_t id, int clicks) {
    std::vector<int16_t> pages;
    for (int i = 0; i < clicks; ++i) {
      Click(id);
      // The page is noted even when a click did not move it, so a repeated number at the end shows
      // a limit being held.
      pages.push_back(gSubScreen);
    }
    return pages;
  }
};

constexpr int16_t kBack = 1, kPrevious = 8, kNext = 9;
// Button 1 is Back, so each view's button lies one above the view's own number.
int16_t ViewButton(StatsView view) { return int16_t(int16_t(view) + 1); }

TEST_F(StatsScreenTest, EachViewStartsAtItsPageAndPagesWithinItsLimits) {
  int16_t team = gCareer.teamId;  // FRANCE's weakest, league index 2
  // Each team meets every other twice, which makes 2 * (n - 1) days; 20 teams would give 38.
  int lastDay = 2 * gLeagues[2].teamCount - 2;
  // Click counts run past the limit where a page repeats. The ranking moves by 20, so 24 clicks
  // reach 480 and the 25th stays there. The league tables go from 2 to 7 in five clicks and the
  // sixth stays. The second LeagueDay row opens one day past the season's end and must start at
  // the last day instead.
  const struct {
    StatsView view;
    int16_t leagueDay;  // gLeagueDay while the view is chosen
    int16_t start;
    int nexts;
    std::vector<int16_t> afterNexts;  // the last few pages
    int previous;
    std::vector<int16_t> afterPrevious;
  } cases[] = {
      {StatsView::Career, 7, 0, 16, {14, 15, 15}, 1, {14}},
      {StatsView::WorldRanking, 7, 0, 25, {460, 480, 480}, 2, {460, 440}},
      {StatsView::LeagueTables, 7, 2, 6, {6, 7, 7}, 9, {0, 0}},
      {StatsView::TopScorers, 7, 2, 6, {6, 7, 7}, 9, {0, 0}},
      {StatsView::LeagueDay, 7, 7, lastDay - 6, {int16_t(lastDay - 1), int16_t(lastDay), int16_t(lastDay)}, 40, {1, 1}},
      {StatsView::LeagueDay, int16_t(lastDay + 1), int16_t(lastDay), 1, {int16_t(lastDay)}, 1, {int16_t(lastDay - 1)}},
      {StatsView::TeamInfo, 7, team, 151 - team, {149, 150, 150}, 200, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.view));
    SCOPED_TRACE(c.start);
    // Set before the click, because the league day view takes its starting page from it.
    gLeagueDay = c.leagueDay;
    Click(ViewButton(c.view));
    EXPECT_EQ(gSelection, int16_t(c.view));
    EXPECT_EQ(gSubScreen, c.start);
    std::vector<int16_t> pages = Pages(kNext, c.nexts);
    // The smaller of the two sizes keeps the start of the tail inside the list when fewer pages
    // than expected were noted.
    std::vector<int16_t> tail(pages.end() - std::min(pages.size(), c.afterNexts.size()), pages.end());
    EXPECT_EQ(tail, c.afterNexts);
    pages = Pages(kPrevious, c.previous);
    tail.assign(pages.end() - std::min(pages.size(), c.afterPrevious.size()), pages.end());
    EXPECT_EQ(tail, c.afterPrevious);
    // The view's button again starts it over.
    Click(ViewButton(c.view));
    EXPECT_EQ(gSubScreen, c.start);
  }
}

TEST_F(StatsScreenTest, FromAClubAbove150NextShowsTeam150AndPreviousTheTeamBelow) {
  gCareer.teamId = 160;
  Click(ViewButton(StatsView::TeamInfo));
  EXPECT_EQ(gSubScreen, 160);
  Click(kNext);
  // One step up from 160 would be 161; the limit of 150 pulls the page down instead. Previous has
  // no such limit and simply goes to 159.
  EXPECT_EQ(gSubScreen, 150);
  Click(ViewButton(StatsView::TeamInfo));
  EXPECT_EQ(Pages(kPrevious, 2), (std::vector<int16_t>{159, 158}));
}

TEST_F(StatsScreenTest, TheListButtonsSortTheLeagueShown) {
  // Every league's table and scorers, BRAZIL and USA included; Previous at GERMANY and Next at USA sort
  // the same league again.
  // A team last in the table goes top when its points change and the arrow sorts the league again.
  auto lastGoesTopOn = [](int16_t arrow) {
    int16_t last = gSortedList[gSortedCount - 1];
    // The 90 points must exceed those of every other team in the league for the check on first
    // place to hold.
    gTeams[last].points = 90;
    int16_t league = gSubScreen;
    Click(arrow);
    EXPECT_EQ(gSubScreen, league);
    EXPECT_EQ(gSortedList[0], last);
  };
  Click(ViewButton(StatsView::LeagueTables));
  // The view opens at the user's league, 2, so two clicks reach league 0 and the third, inside the
  // helper, has nowhere to go.
  Click(kPrevious);
  Click(kPrevious);
  lastGoesTopOn(kPrevious);  // Previous at GERMANY
  for (int league = 0; league < kLeagueCount; ++league) {
    SCOPED_TRACE(league);
    ASSERT_EQ(gSubScreen, league);
    ASSERT_EQ(gSortedCount, gLeagues[league].teamCount);
    for (int i = 0; i < gSortedCount; ++i) {
      // Nations count from 1 and leagues from 0.
      EXPECT_EQ(gTeams[gSortedList[i]].nation, league + 1);
      if (i > 0) {
        EXPECT_GE(gTeams[gSortedList[i - 1]].points, gTeams[gSortedList[i]].points);
      }
    }
    // No click after the last league: the helper below makes that one itself.
    if (league < kLeagueCount - 1) Click(kNext);
  }
  lastGoesTopOn(kNext);  // Next at USA

  Click(ViewButton(StatsView::TopScorers));
  // The tables were left at the last league, yet the scorers open at the user's own again.
  EXPECT_EQ(gSubScreen, 2);
  // An empty list would pass the loop below without checking anything.
  ASSERT_GT(gSortedCount, 0);
  for (int i = 0; i < gSortedCount; ++i) {
    const PlayerRecord& p = gPlayers[gSortedList[i]];
    EXPECT_NE(p.role, PlayerRole::Goalkeeper);
    EXPECT_EQ(gTeams[p.teamId].nation, 3);
  }

  gCareer.prestigePoints = 30000;
  Click(ViewButton(StatsView::WorldRanking));
  // Entry 0 in the ranking is the user, and 30000 points put him first.
  EXPECT_EQ(gSortedList[0], 0) << "the ranking is computed afresh";
  EXPECT_EQ(gCareer.worldRank, 0);
}

TEST_F(StatsScreenTest, EntryStartsAtTheCareerViewAndBackLeadsToTheMainScreen) {
  // Leaves another view and a later page behind, so the checks after entry show that both are
  // reset.
  Click(ViewButton(StatsView::WorldRanking));
  Click(kNext);
  gCurrentScreen = int16_t(ScreenId::Stats);
  EnterScreen();
  EXPECT_EQ(gSelection, int16_t(StatsView::Career));
  EXPECT_EQ(gSubScreen, 0);
  EXPECT_EQ(gHotspotCount, 10);
  gLeftClick = 0;  // hovering alone does nothing
  gHoveredHotspot = kBack;
  StatsScreenLogic();
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Stats));
  Click(kBack);
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Main));
}

TEST_F(StatsScreenTest, CareerTotalsCountThePlayedSeasonsAndTruncateTheRating) {
  // Every season is filled with nines first, so a row counted beyond gSeasonIndex would show in
  // the sums. With index 1 only the first two rows count: 30 + 28 matches, 40 + 35 goals, 50 + 61
  // saves. The rating is a mean, not a sum.
  for (SeasonStatsRow& row : gCareer.seasons) row = SeasonStatsRow{0, 9, 9, 9, 9, 9};  // never counted
  gCareer.seasons[0] = {0, 30, 40, 50, 7, 2};
  gCareer.seasons[1] = {0, 28, 35, 61, 6, 1};
  gSeasonIndex = 1;
  SeasonStatsRow total = CareerTotals();
  EXPECT_EQ(total.played, 58);
  EXPECT_EQ(total.goalsConceded, 75);
  EXPECT_EQ(total.saves, 111);
  EXPECT_EQ(total.injuries, 3);
  EXPECT_EQ(total.rating, 6) << "(7 + 6) / 2 truncated";
  // With index 0 the second season drops out and the first one's rating stands alone.
  gSeasonIndex = 0;
  EXPECT_EQ(CareerTotals().rating, 7);
}

}  // namespace
