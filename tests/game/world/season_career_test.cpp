// season_career_test.cpp: a whole career without a window: 25 seasons of league days, season ends
// and new seasons on the generated world, the user keeping his team or moving, with the world's
// invariants checked after every season.
#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "tests/game/career_world.h"
#include "tests/game/season_fixture.h"

namespace {

namespace cw = career_world;
namespace sf = season_fixture;

using season_fixture::ClickSeasonEnd;

// Every first-division team played each day of its league's season once.
::testing::AssertionResult EveryTeamPlayedItsSeason() {
  for (int16_t t = 1; t < gTeamCount; ++t) {
    const TeamRecord& team = gTeams[t];
    if (team.division != 1) continue;
    int days = 2 * gLeagues[team.nation - 1].teamCount - 2;
    if (team.won + team.drawn + team.lost != days)
      return ::testing::AssertionFailure() << "team " << t << " played " << team.won + team.drawn + team.lost
                                           << " of " << days << " matches";
  }
  return ::testing::AssertionSuccess();
}

TEST(SimulatedCareer, TwentyFiveSeasonsKeepTheWorldWhole) {
  if (!cw::LoadProgramWorld()) GTEST_SKIP() << "no generated data in " << VARNHOLM_PROGRAM_DIR;
  SortNationTeamsByFame(1);
  cw::StartCareerIn(gSortedList[0], 8086);  // SPAIN's weakest team; the line-ups' clock counts up
  gCareer.retirementAge = 42;
  gPrefs.firstRunDone = 1;  // the tutorial was closed on the first main screen
  ASSERT_TRUE(sf::WorldKeepsItsInvariants());

  int moves = 0, stays = 0, relegations = 0;
  for (int season = 0; season < 25; ++season) {
    SCOPED_TRACE("season " + std::to_string(season));
    ASSERT_EQ(gSeasonIndex, season);
    ASSERT_EQ(gCareer.age, 18 + season);
    const int16_t last = int16_t(2 * gLeagues[gCareer.leagueIndex].teamCount - 2);
    for (int day = 1; day <= last; ++day) {
      ASSERT_EQ(gLeagueDay, day) << "the league day moves on by one";
      // Left out by his coach, so that the league day plays his fixture without him as an instant week.
      gCareer.coachConsideration = 1;
      AdvanceLeagueDay();
    }
    ASSERT_TRUE(EveryTeamPlayedItsSeason());
    if (gCareer.age == gCareer.retirementAge) {
      gCurrentScreen = int16_t(ScreenId::CareerEnd);
      EnterScreen();
      char text[256];
      FormatCareerEndText(text, sizeof text);
      EXPECT_NE(std::string(text).find("After 24 years of playing"), std::string::npos) << text;
      break;
    }

    // The season end, then one of its two ways out: keep playing where he may, now and then an offer.
    gCareer.coachConsideration = int16_t(season * 3 % 10 + 1);
    const int16_t team = gCareer.teamId;
    gCurrentScreen = int16_t(ScreenId::SeasonEnd);
    EnterScreen();
    ASSERT_EQ(gUserTeamRelegated, gTeams[team].division == 2 ? 1 : 0) << "the summary and the exchange agree";
    relegations += gUserTeamRelegated;
    ClickSeasonEnd(0);  // into the offers phase
    ASSERT_EQ(gWeekFlag, 1);
    if (!UserMustLeave() && season % 3 != 2) {
      ClickSeasonEnd(1);
      ++stays;
    } else {
      const int16_t row = int16_t(season % kJobOfferCount);
      ClickSeasonEnd(0, 400, int16_t(74 + 44 * row + 20));
      ASSERT_EQ(gSelection, row);
      ClickSeasonEnd(2);
      if (gCareer.teamId != team) ++moves;
    }
    ASSERT_EQ(gCurrentScreen, int16_t(ScreenId::Main));
    ASSERT_EQ(gPopupId, int16_t(PopupId::NewSeason));
    gPopupId = 0;
    ASSERT_EQ(gLeagueDay, 1);
    ASSERT_TRUE(sf::WorldKeepsItsInvariants());
    for (int16_t offer : gCareer.jobOffers) ASSERT_TRUE(offer > 0 && offer < gTeamCount) << offer;
  }
  EXPECT_EQ(gSeasonIndex, 24);
  EXPECT_GT(moves, 0);
  EXPECT_GT(stays, 0);
  SetRandomClockForTests(nullptr);
  std::printf("24 season ends: %d moves, %d stays, %d relegations of the user's team\n", moves, stays,
              relegations);
}

}  // namespace
