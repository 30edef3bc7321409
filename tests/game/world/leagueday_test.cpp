// leagueday_test.cpp: the league day on the generated world: replayed draw by draw, the weekly changes
// by difficulty, the weeks the user does not play, bans, the days after the season, and whole seasons
// that keep every league's table whole, with the user playing his own fixtures or not selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "game/game.h"
#include "tests/game/career_world.h"

namespace {

namespace cw = career_world;

// Checks AdvanceLeagueDay in two ways: against ReplayLeagueDay, a second telling of the same day
// compared byte by byte, and against small tables of hand-worked cases. The world is global
// (gPlayers, gTeams, gLeagues, gCareer, gLeagueDay), so cases take a WorldCopy and restore it to
// begin from a known state. Random numbers come from one stream that is reseeded from a test
// clock, so two runs agree only if they start from the same world and the same clock and spend the
// same draws in the same order. A test that lets the user play his match enters the score first
// and advances the day afterwards.
constexpr int16_t kUserTeam = 5;           // a German first-division team of the shipped file
constexpr int16_t kSecondDivisionTeam = 20;  // German, second division

// Gives 0..n-1 and spends exactly one draw. A call skipped by a short-circuit or an early continue
// spends none, so moving a call in the replay shifts every draw after it.
int R(int n) { return DrawRandom() % n; }

class LeagueDayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!cw::LoadProgramWorld()) GTEST_SKIP() << "no generated data in " << VARNHOLM_PROGRAM_DIR;
    gPrefs.difficulty = 1;
    gUserFixturePlayed = 0;
    cw::StartCareerIn(kUserTeam, 2024);
  }
  // The clock hook is global and would otherwise stay installed for the tests that follow.
  void TearDown() override { SetRandomClockForTests(nullptr); }

  static int16_t Squad(int16_t team, int slot) { return gTeams[team].squad[slot]; }
  static int Matches(const TeamRecord& t) { return t.won + t.drawn + t.lost; }
  // Enters a score for the user's fixture of today as the end of his match does.
  static void PlayUsersFixture(int16_t homeGoals, int16_t awayGoals) {
    // The slot is negative when the team has no fixture on the day. The ASSERT leaves only this
    // helper, not the calling test.
    int slot = cw::FixtureSlotOf(kUserTeam, gLeagueDay);
    ASSERT_GE(slot, 0);
    FixtureDay& day = gLeagues[gCareer.leagueIndex].days[gLeagueDay];
    day.homeGoals[slot] = homeGoals;
    day.awayGoals[slot] = awayGoals;
    ApplyFixtureResult(gCareer.leagueIndex, gLeagueDay, int16_t(slot));
    // Tells AdvanceLeagueDay that the score is already in the table; without the flag an
    // unselected user's fixture would be simulated on top of it and count twice.
    gUserFixturePlayed = 1;
  }
};

// ---- The league day replayed from its description ---------------------------------------------------

bool TeamSeasonRuns(int16_t teamId) {
  // The range check comes first because players without a team carry teamId -1, which must not
  // index gTeams. Nations count from 1 and leagues from 0, hence nation - 1. The division is not
  // looked at: second-division players are rated too while their nation's season runs.
  if (teamId < 1 || teamId >= kTeamSlots) return false;
  int nation = gTeams[teamId].nation;
  return nation >= 1 && nation <= 8 && gLeagueDay <= cw::LastDay(nation - 1);
}

// Spends draws exactly where the league day does, so loop order, the order of tests inside a
// condition and draws whose value is overwritten all matter. It works on the globals in place and
// expects the world and the clock as they were before AdvanceLeagueDay.
void ReplayLeagueDay() {
  const int d = gPrefs.difficulty;
  const int16_t u = gCareer.teamId;
  TeamRecord& userTeam = gTeams[u];
  for (PlayerRecord& p : gPlayers) {
    // Uses last week's status, which is cleared only further down. A rested player gains 5..14 and
    // is capped at 100 before any wear is taken off.
    if (p.status == LineupStatus::NotInSquad) p.condition += R(10) + 5;
    if (p.condition > 100) p.condition = 100;
    // Only a player who was Playing spends the first draw, and only a 0 or 1 there spends the
    // second. The loss is 0..2.
    if (p.status == LineupStatus::Playing && R(10) < 2) p.condition -= R(3);
    if (p.condition < 25) p.condition = 25;
    // A week of the ban is served before bookings are converted, so a new ban is not shortened on
    // the day it is given: suspension 1 with 3 yellow cards goes to 0 and back to 1.
    if (p.suspension > 0) --p.suspension;
    p.status = LineupStatus::NotInSquad;
    // At most one conversion a day: 6 yellow cards give one week's ban and leave 3 for the next
    // day.
    if (p.yellowCards >= 3) ++p.suspension, p.yellowCards -= 3;
  }
  // Line-ups come after bans and conditions are brought up to date, since the choice reads both,
  // and before the user's place is settled, since the choice would overwrite it.
  for (int t = 0; t < gTeamCount; ++t)
    if (gTeams[t].squadFlag == 2) ChooseLineup(int16_t(t));
  // The user plays with consideration of at least 4 and condition of at least 50. A match already
  // played on the screen overrides both, so an unselected user sent to his match is not replaced
  // here.
  if (!gUserFixturePlayed && !(gCareer.coachConsideration >= 4 && gCareer.condition >= 50)) {
    gPlayers[0].status = LineupStatus::Bench;
    gPlayers[userTeam.squad[1]].status = LineupStatus::Playing;
    // Counted here because the general count below leaves out keepers of the user's team. After
    // the season the second keeper still takes the place but gains no match.
    if (TeamSeasonRuns(u)) ++gPlayers[userTeam.squad[1]].played;
    if (gCareer.condition < 50) ++gCareer.seasons[gSeasonIndex].injuries;
  }
  // A fixture played on the match screen counted its players' match there.
  std::set<int16_t> countedOnScreen;
  // The day is tested first because fixtures exist only up to the league's last day. Both sides of
  // the user's match go in the set, so the opponents are not counted a second time either.
  if (gUserFixturePlayed && gLeagueDay <= cw::LastDay(gCareer.leagueIndex)) {
    int s = cw::FixtureSlotOf(u, gLeagueDay);
    const FixtureDay& day = gLeagues[gCareer.leagueIndex].days[gLeagueDay];
    if (s >= 0) countedOnScreen = {day.home[s], day.away[s]};
  }
  for (PlayerRecord& p : gPlayers) {
    bool keeper = p.role == PlayerRole::Goalkeeper;
    // Placed before the season check, so idle keepers lose prestige after the season too, as do
    // those without a team. The loss is 5, 8 or 11 for difficulty 0, 1 or 2.
    if (keeper && p.teamId != u && p.status != LineupStatus::Playing) p.prestige -= 3 * d + 5;
    if (!TeamSeasonRuns(p.teamId)) continue;  // no match, no rating
    if (p.status == LineupStatus::Playing && (!keeper || p.teamId != u) && !countedOnScreen.count(p.teamId))
      ++p.played;
    // A first draw is always spent, even when a later one replaces it. On day 10 an outfield
    // player with 4 goals keeps 4..7, one with 6 goals spends a second draw for 6..8, and one with
    // 10 goals spends a third for 7..9.
    if (p.played > 0) {
      p.rating = int16_t(R(4) + 4);
      if (!keeper) {
        if (p.goals > gLeagueDay / 2) p.rating = int16_t(R(3) + 6);
        if (p.goals >= gLeagueDay) p.rating = int16_t(R(3) + 7);
      } else if (p.goals <= p.played) {
        // A keeper spends two draws in either branch: 7..9 when his goals do not exceed his
        // matches, otherwise 4..6.
        p.rating = int16_t(R(3) + 7);
      } else {
        p.rating = int16_t(R(3) + 4);
      }
    }
  }
  // Leagues and slots run in ascending order because the simulated fixtures draw from the same
  // stream. A league past its last day is skipped and spends nothing.
  for (int k = 0; k < 8; ++k) {
    if (gLeagueDay > cw::LastDay(k)) continue;
    for (int s = 0; s < gLeagues[k].teamCount / 2; ++s) {
      int16_t h = gLeagues[k].days[gLeagueDay].home[s], a = gLeagues[k].days[gLeagueDay].away[s];
      // The user's own fixture is simulated only when he sits on the bench and no score was
      // entered. If he is selected but has not played, it stays without a result.
      if (h != u && a != u)
        SimulateFixture(int16_t(k), gLeagueDay, int16_t(s));
      else if (gPlayers[0].status == LineupStatus::Bench && !gUserFixturePlayed)
        SimulateFixture(int16_t(k), gLeagueDay, int16_t(s));
    }
  }
  // Must come before the day moves on: the cap is the number of the day just played, so after day
  // 1 nobody has more than 1 match.
  for (PlayerRecord& p : gPlayers) p.played = std::min(p.played, gLeagueDay);
  // Still reads the day just played. After the season, the home and away teams keep their last
  // values.
  if (gLeagueDay <= cw::LastDay(gCareer.leagueIndex)) {
    const FixtureDay& day = gLeagues[gCareer.leagueIndex].days[gLeagueDay];
    for (int s = 0; s < 10; ++s)
      if (day.home[s] == u || day.away[s] == u) {
        gHomeTeam = day.home[s], gAwayTeam = day.away[s];
        break;
      }
  }
  ++gLeagueDay;
  gWeekFlag = 0;
  gNotSelectedWarned = 0;
  CareerRecord& c = gCareer;
  c.attitudeLockWeeks -= 1;
  c.trainingPoints += 3 * d + 2;
  if (c.attitudeLockWeeks < 0) c.attitudeLockWeeks = 0;
  const SeasonStatsRow& row = c.seasons[gSeasonIndex];
  // Drawn whatever the rating is. Both tests share this one draw, and 6..9 out of 0..9 passes,
  // four chances in ten.
  int r = R(10);
  if (row.rating > 5 && r > 5) ++c.coachConsideration;
  // A poor rating counts only after a match played, while a good one has no such condition.
  if (row.rating < 6 && r > 5 && row.played > 0) --c.coachConsideration;
  c.coachConsideration = std::clamp<int16_t>(c.coachConsideration, 1, 10);
  c.condition += 1;
  // R(8) stands first, so it is always spent; R(4) is spent only when wear applies. The tests see
  // the consideration just updated and the condition already raised by 1. With difficulty 1, draws
  // 0..3 pass, half of them; at age 30 the loss is then 3..6.
  if (R(8) < d + 3 && c.coachConsideration > 3 && c.condition > 50) c.condition -= c.age / 8 + R(4);
  c.condition = std::clamp<int16_t>(c.condition, 25, 100);
  // Puts the user back in goal for the next match whatever happened this week, with the second
  // keeper on the bench and the third out.
  gPlayers[0].status = LineupStatus::Playing;
  gPlayers[userTeam.squad[1]].status = LineupStatus::Bench;
  gPlayers[userTeam.squad[2]].status = LineupStatus::NotInSquad;
  gUserFixturePlayed = 0;
}

// Whole records are compared as bytes, so a change in a field no test names still shows. Comparing
// the random state at the end catches a draw too many or too few even when its value had no
// effect.
void ExpectSameWorld(const cw::WorldCopy& got, const cw::WorldCopy& want, const char* what) {
  for (int i = 0; i < kPlayerCount; ++i)
    ASSERT_EQ(std::memcmp(&got.players[i], &want.players[i], sizeof(PlayerRecord)), 0)
        << what << ", player " << i;
  for (int t = 0; t < kTeamSlots; ++t)
    ASSERT_EQ(std::memcmp(&got.teams[t], &want.teams[t], sizeof(TeamRecord)), 0) << what << ", team " << t;
  EXPECT_EQ(std::memcmp(got.leagues, want.leagues, sizeof got.leagues), 0) << what;
  EXPECT_EQ(std::memcmp(&got.career, &want.career, sizeof got.career), 0) << what;
  EXPECT_EQ(got.leagueDay, want.leagueDay) << what;
  EXPECT_EQ(got.homeTeam, want.homeTeam) << what;
  EXPECT_EQ(got.awayTeam, want.awayTeam) << what;
  EXPECT_EQ(got.matchResult, want.matchResult) << what;
  EXPECT_EQ(got.userFixturePlayed, 0) << what;
  EXPECT_EQ(got.randomState, want.randomState) << what;
}

TEST_F(LeagueDayTest, DrawsInTheOrderOfTheLeagueDay) {
  const struct Case {
    const char* what;
    int day, consideration, condition, difficulty;
    bool playedOnMatchScreen;
  } cases[] = {
      {"selected, day 1", 1, 7, 80, 1, false},
      {"not selected, hard", 5, 2, 80, 2, false},
      {"unfit, easy", 12, 7, 40, 0, false},
      {"the USA's season over", 31, 7, 80, 1, false},
      {"sent to the last day's match unselected", 34, 2, 70, 1, true},
      {"after the season", 35, 7, 45, 1, false},
  };
  auto before = std::make_unique<cw::WorldCopy>();
  auto advanced = std::make_unique<cw::WorldCopy>();
  auto replayed = std::make_unique<cw::WorldCopy>();
  // The cases must stay in ascending day order: the world is put back to the start of a case's
  // day, and the weeks up to the next case are played on from there.
  for (const Case& c : cases) {
    // Instant weeks up to the case's day, so that players have played, scored and been booked.
    while (gLeagueDay < c.day) AdvanceLeagueDay();
    // Taken before the case's settings are written, so that they do not carry over into later
    // cases.
    before->Take();
    gCareer.coachConsideration = int16_t(c.consideration);
    gCareer.condition = int16_t(c.condition);
    // Rating 6 with 3 matches makes a rise in consideration possible, so the case covers that
    // branch as well.
    gCareer.seasons[0].rating = 6;
    gCareer.seasons[0].played = 3;
    gPrefs.difficulty = int16_t(c.difficulty);
    if (c.playedOnMatchScreen) PlayUsersFixture(1, 2);
    auto start = std::make_unique<cw::WorldCopy>();
    start->Take();
    // Line-up choices seed the generator from the clock. Without winding it back, the replay would
    // choose different elevens from the same world.
    uint32_t ticks = cw::ClockTicks();

    AdvanceLeagueDay();
    advanced->Take();
    start->Restore();
    cw::ClockTicks() = ticks;
    ReplayLeagueDay();
    replayed->Take();
    ExpectSameWorld(*advanced, *replayed, c.what);
    before->Restore();
    // The weeks leading up to the next case are played at the usual difficulty.
    gPrefs.difficulty = 1;
  }
}

TEST_F(LeagueDayTest, WeeklyChangesByDifficulty) {
  // From 3 x difficulty + 2 for the training points and 3 x difficulty + 5 for the prestige:
  // difficulty 2 gives 8 and 11.
  const struct {
    int difficulty, trainingGain, idleLoss;
  } cases[] = {{0, 2, 5}, {1, 5, 8}, {2, 8, 11}};
  auto start = std::make_unique<cw::WorldCopy>();
  start->Take();
  // 0 can stand for not found because player 0 is the user himself and the search starts at 1.
  int16_t freeKeeper = 0, ghost = 0;  // a keeper without a team; the keeper the user replaced
  for (int16_t i = 1; i <= 699; ++i) {
    if (gPlayers[i].teamId == -1 && !freeKeeper) freeKeeper = i;
    // Still carries the user's teamId but is in neither keeper slot of the squad, so he shows that
    // the teamId, not the squad list, spares a keeper the loss.
    if (gPlayers[i].teamId == kUserTeam && Squad(kUserTeam, 1) != i && Squad(kUserTeam, 2) != i) ghost = i;
  }
  ASSERT_TRUE(freeKeeper && ghost);
  // Slot 1 holds a second keeper; team 30's sits idle because the first keeper is the one who
  // plays.
  const int16_t otherSecond = Squad(30, 1), userSecond = Squad(kUserTeam, 1), userThird = Squad(kUserTeam, 2);
  for (const auto& c : cases) {
    start->Restore();
    gPrefs.difficulty = int16_t(c.difficulty);
    gCareer.attitudeLockWeeks = 2;
    std::vector<PlayerRecord> old(gPlayers, gPlayers + kPlayerCount);
    int16_t points = gCareer.trainingPoints;
    AdvanceLeagueDay();
    EXPECT_EQ(gCareer.trainingPoints, points + c.trainingGain) << c.difficulty;
    EXPECT_EQ(gCareer.attitudeLockWeeks, 1);
    // Idle keepers of other teams and without one lose prestige; the user's team's keepers never do
    // (a selected user's second keeper stays on the bench).
    EXPECT_EQ(gPlayers[freeKeeper].prestige, old[freeKeeper].prestige - c.idleLoss) << c.difficulty;
    EXPECT_EQ(gPlayers[otherSecond].prestige, old[otherSecond].prestige - c.idleLoss) << c.difficulty;
    EXPECT_EQ(gPlayers[userSecond].prestige, old[userSecond].prestige);
    EXPECT_EQ(gPlayers[userThird].prestige, old[userThird].prestige);
    EXPECT_EQ(gPlayers[ghost].prestige, old[ghost].prestige);
    AdvanceLeagueDay();
    EXPECT_EQ(gCareer.attitudeLockWeeks, 0);
    AdvanceLeagueDay();
    EXPECT_EQ(gCareer.attitudeLockWeeks, 0) << "never below 0";
  }
}

TEST_F(LeagueDayTest, WeeksTheUserDoesNotPlay) {
  // Pins the limits of selection from both sides. Condition 49 rises to 50, which is not above 50,
  // so no wear can follow and the result is exact; condition 50 rises to 51 and may be worn down.
  // In the cases with consideration 2 wear is ruled out, since one rise gives 3 and wear needs
  // more than 3.
  const struct Case {
    const char* what;
    int consideration, condition;
    bool playedOnMatchScreen;
    bool secondKeeperPlays, simulated;
    int injuries, conditionAfter;  // -1: worn by chance
  } cases[] = {
      {"selected and fit", 7, 80, false, false, false, 0, -1},
      {"consideration 4, condition 50", 4, 50, false, false, false, 0, -1},
      {"not selected", 2, 80, false, true, true, 0, 81},
      {"consideration 3", 3, 50, false, true, true, 0, 51},
      {"condition 49", 4, 49, false, true, true, 1, 50},
      {"condition 45", 7, 45, false, true, true, 1, 46},
      {"selected, his match played", 7, 80, true, false, false, 0, -1},
      {"not selected, sent to his match on the last day", 2, 80, true, false, false, 0, 81},
  };
  auto start = std::make_unique<cw::WorldCopy>();
  start->Take();
  const int slot = cw::FixtureSlotOf(kUserTeam, 1);
  const FixtureDay& day1 = gLeagues[0].days[1];
  const int16_t opponent = day1.home[slot] == kUserTeam ? day1.away[slot] : day1.home[slot];
  const int16_t second = Squad(kUserTeam, 1), third = Squad(kUserTeam, 2);
  for (const Case& c : cases) {
    start->Restore();
    gCareer.coachConsideration = int16_t(c.consideration);
    gCareer.condition = int16_t(c.condition);
    gWeekFlag = 1;
    gNotSelectedWarned = 1;
    int16_t secondPlayed = gPlayers[second].played;
    // A known value that differs from DidNotPlay, so a result written by the day can be told from
    // one left alone.
    gMatchResult = MatchResult::Draw;
    if (c.playedOnMatchScreen) PlayUsersFixture(2, 0);
    // Read after the user's match, since entering the score may change the result, and before the
    // day is advanced.
    MatchResult fromMatch = gMatchResult;
    AdvanceLeagueDay();

    EXPECT_EQ(gPlayers[second].played, secondPlayed + (c.secondKeeperPlays ? 1 : 0)) << c.what;
    EXPECT_EQ(Matches(gTeams[kUserTeam]), c.simulated || c.playedOnMatchScreen ? 1 : 0) << c.what;
    // Both teams of the fixture must gain the match together, or neither.
    EXPECT_EQ(Matches(gTeams[opponent]), Matches(gTeams[kUserTeam])) << c.what;
    if (c.simulated) {
      EXPECT_EQ(gMatchResult, MatchResult::DidNotPlay) << c.what;
    } else {
      EXPECT_EQ(gMatchResult, fromMatch) << c.what << ": the other fixtures leave the user's result";
    }
    EXPECT_EQ(gCareer.seasons[0].injuries, c.injuries) << c.what;
    if (c.conditionAfter >= 0) {
      EXPECT_EQ(gCareer.condition, c.conditionAfter) << c.what;
    }
    // The user's team for the next match, the day moved on, the week's warnings and the flag cleared.
    EXPECT_EQ(gPlayers[0].status, LineupStatus::Playing) << c.what;
    EXPECT_EQ(gPlayers[second].status, LineupStatus::Bench) << c.what;
    EXPECT_EQ(gPlayers[third].status, LineupStatus::NotInSquad) << c.what;
    EXPECT_EQ(gLeagueDay, 2);
    EXPECT_EQ(gWeekFlag, 0);
    EXPECT_EQ(gNotSelectedWarned, 0);
    EXPECT_EQ(gUserFixturePlayed, 0);
    // Names the match of the day just played, day 1, although gLeagueDay is already 2.
    EXPECT_EQ(gHomeTeam, day1.home[slot]);
    EXPECT_EQ(gAwayTeam, day1.away[slot]);
  }
}

TEST_F(LeagueDayTest, CoachConsiderationFollowsTheSeasonRating) {
  const struct {
    int rating, played, consideration;
    // Every change that may occur, and each must be seen at least once. At the limits of 1 and 10
    // the step is clamped away, so only 0 remains.
    std::set<int> changes;
  } cases[] = {
      {6, 0, 5, {0, 1}},   // a good rating raises it before the first match played
      {5, 0, 5, {0}},      // a poor one lowers it only once he has played
      {5, 2, 5, {0, -1}},
      {10, 9, 10, {0}},    // kept within 1..10
      {2, 9, 1, {0}},
  };
  auto start = std::make_unique<cw::WorldCopy>();
  start->Take();
  for (const auto& c : cases) {
    std::set<int> seen;
    for (uint32_t trial = 0; trial < 30; ++trial) {
      start->Restore();
      // Sets the clock apart for each trial, so that the trials get different seeds and both
      // outcomes of the four-in-ten chance turn up.
      cw::ClockTicks() = 1000 * trial;
      gCareer.seasons[0].rating = int16_t(c.rating);
      gCareer.seasons[0].played = int16_t(c.played);
      gCareer.coachConsideration = int16_t(c.consideration);
      AdvanceLeagueDay();
      seen.insert(gCareer.coachConsideration - c.consideration);
    }
    EXPECT_EQ(seen, c.changes) << "rating " << c.rating << ", played " << c.played;
  }
}

TEST_F(LeagueDayTest, BansServedAndHandedOut) {
  // A second-division defender whose fellow defenders are all banned: he plays whenever he may.
  const struct {
    int suspension, yellowCards;
    int suspensionAfter, yellowCardsAfter;
    bool plays;
  } cases[] = {
      {0, 0, 0, 0, true},  {1, 0, 0, 0, true},  {2, 0, 1, 0, false}, {0, 2, 0, 2, true},
      {0, 3, 1, 0, false}, {0, 4, 1, 1, false}, {1, 3, 1, 0, false}, {0, 6, 1, 3, false},
  };
  auto start = std::make_unique<cw::WorldCopy>();
  start->Take();
  const int16_t defender = Squad(kSecondDivisionTeam, 3);
  for (const auto& c : cases) {
    start->Restore();
    // A ban of 5 is still 4 after the day's serving, so slot 3 is the only defender the line-up
    // choice can take.
    for (int slot = 4; slot <= 9; ++slot) gPlayers[Squad(kSecondDivisionTeam, slot)].suspension = 5;
    gPlayers[defender].suspension = int16_t(c.suspension);
    gPlayers[defender].yellowCards = int16_t(c.yellowCards);
    AdvanceLeagueDay();
    EXPECT_EQ(gPlayers[defender].suspension, c.suspensionAfter) << c.suspension << "/" << c.yellowCards;
    EXPECT_EQ(gPlayers[defender].yellowCards, c.yellowCardsAfter) << c.suspension << "/" << c.yellowCards;
    EXPECT_EQ(gPlayers[defender].status == LineupStatus::Playing, c.plays)
        << c.suspension << "/" << c.yellowCards;
  }

  // Bookings of the simulated fixtures become bans on a later day: over a season, every player keeps
  // fewer than 3 bookings after a day, and some have served bans.
  int banned = 0;
  // Carries on from the last case's world. The limit of 5 holds from day to day: 5 bookings lose 3
  // to a ban, and the 2 left plus at most 3 new ones make 5 again.
  for (int d = 0; d < 20; ++d) {
    AdvanceLeagueDay();
    for (int i = 1; i < kPlayerCount; ++i) {
      // A day's incidents can add bookings after the day's conversion: at most 3 in one fixture.
      ASSERT_LT(gPlayers[i].yellowCards, 3 + 3) << i;
      // Counts a player once for each day he is banned, so this is a number of player-days and not
      // of players.
      if (gPlayers[i].suspension > 0) ++banned;
    }
  }
  EXPECT_GT(banned, 0);
}

TEST_F(LeagueDayTest, DaysAfterTheSeasonCountNoMatch) {
  for (int d = 0; d < 3; ++d) AdvanceLeagueDay();  // players have played and have ratings
  const struct {
    int day;
    bool leaguePlays[8];
  } cases[] = {
      {31, {true, true, true, true, true, true, true, false}},  // the USA's 16 teams play 30 days
      {35, {}},
      {40, {}},
  };
  auto old = std::make_unique<cw::WorldCopy>();
  for (const auto& c : cases) {
    gLeagueDay = int16_t(c.day);
    // With the user unselected his fixture is simulated, so his team gains its match on day 31
    // like the others. A selected user who has not played would leave it out.
    gCareer.coachConsideration = 2;  // an instant week
    old->Take();
    int16_t freeKeeper = 1;
    while (gPlayers[freeKeeper].teamId != -1) ++freeKeeper;  // 180 of the keepers 1..699 have no team
    AdvanceLeagueDay();
    for (int t = 1; t < gTeamCount; ++t) {
      const TeamRecord& now = gTeams[t];
      const TeamRecord& was = old->teams[t];
      // The division is tested first; second-division teams have no fixtures here and so never
      // gain a match.
      bool plays = now.division == 1 && c.leaguePlays[now.nation - 1];
      EXPECT_EQ(Matches(now), Matches(was) + (plays ? 1 : 0)) << "day " << c.day << ", team " << t;
    }
    for (int i = 0; i < kPlayerCount; ++i) {
      const PlayerRecord& p = gPlayers[i];
      // Leaves the players whose nation has finished and those without a team: neither their
      // matches nor their ratings may move, though line-ups are still chosen for them.
      if (p.teamId > 0 && c.leaguePlays[gTeams[p.teamId].nation - 1]) continue;
      ASSERT_EQ(p.played, old->players[i].played) << "day " << c.day << ", player " << i;
      ASSERT_EQ(p.rating, old->players[i].rating) << "day " << c.day << ", player " << i;
    }
    // The rest of the week as usual.
    EXPECT_EQ(gLeagueDay, c.day + 1);
    EXPECT_EQ(gCareer.trainingPoints, old->career.trainingPoints + 5);
    EXPECT_EQ(gPlayers[freeKeeper].prestige, old->players[freeKeeper].prestige - 8);
    EXPECT_EQ(gPlayers[0].status, LineupStatus::Playing);
  }
}

// Played = won + drawn + lost = the league days played so far, points = 3 x won + drawn, and the goals
// scored in a league are the goals conceded in it; nobody has played more matches than his league.
void ExpectTablesWhole(int daysDone, const char* mode) {
  for (int k = 0; k < kLeagueCount; ++k) {
    // A shorter season stops counting at its own last day: after day 34 a league of 30 days must
    // still show 30.
    int played = std::min(daysDone, cw::LastDay(k));
    int goalsFor = 0, goalsAgainst = 0, teams = 0;
    for (int t = 1; t < gTeamCount; ++t) {
      const TeamRecord& team = gTeams[t];
      if (team.nation != k + 1 || team.division != 1) continue;
      ++teams;
      ASSERT_EQ(team.won + team.drawn + team.lost, played) << mode << ", day " << daysDone << ", team " << t;
      ASSERT_EQ(team.points, 3 * team.won + team.drawn) << mode << ", team " << t;
      goalsFor += team.goalsFor;
      goalsAgainst += team.goalsAgainst;
    }
    // Guards the sums below: if the filter missed teams, the goals compared would not be those of
    // a whole league.
    ASSERT_EQ(teams, gLeagues[k].teamCount);
    ASSERT_EQ(goalsFor, goalsAgainst) << mode << ", day " << daysDone << ", league " << k;
  }
  // Second-division players are held to the same limit through their nation's league. Players
  // without a team are passed over before gTeams is indexed.
  for (int i = 0; i < kPlayerCount; ++i) {
    const PlayerRecord& p = gPlayers[i];
    if (p.teamId < 1) continue;
    ASSERT_LE(p.played, std::min(daysDone, cw::LastDay(gTeams[p.teamId].nation - 1)))
        << mode << ", player " << i;
  }
}

TEST_F(LeagueDayTest, WholeSeasonsKeepEveryTableWhole) {
  const int last = cw::LastDay(gCareer.leagueIndex);
  ASSERT_EQ(last, 34);
  auto start = std::make_unique<cw::WorldCopy>();
  start->Take();

  // The user plays every fixture of his; on the last day he is not selected and is sent to his match
  // all the same.
  for (int day = 1; day <= last + 2; ++day) {
    ASSERT_EQ(gLeagueDay, day);
    int16_t second = Squad(kUserTeam, 1);
    int16_t secondPlayed = gPlayers[second].played;
    if (day <= last) {
      // Set anew each day, because weekly wear and changes in consideration could otherwise drop
      // the user from selection in mid-season.
      gCareer.condition = 80;
      gCareer.coachConsideration = int16_t(day == last ? 2 : 7);
      // Varies the scores so that wins, draws and defeats all reach the table: day 1 gives 1-2,
      // day 3 gives 3-0, day 5 gives 1-1.
      PlayUsersFixture(int16_t(day % 4), int16_t((day * 5) % 3));
      EXPECT_NE(gMatchResult, MatchResult::DidNotPlay) << day;
    }
    AdvanceLeagueDay();
    ExpectTablesWhole(day, "user plays");
    if (day <= last) {
      // Holds on the last day too: the user is unselected then, but his match is already played,
      // so the second keeper does not step in.
      EXPECT_EQ(gPlayers[second].played, secondPlayed) << "day " << day;
    }
  }

  // The user is never selected: his fixtures are simulated without him.
  start->Restore();
  for (int day = 1; day <= last + 2; ++day) {
    // Repeated each day, since a good rating could raise the consideration week by week until he
    // is selected at 4.
    gCareer.coachConsideration = 1;
    AdvanceLeagueDay();
    ExpectTablesWhole(day, "user not selected");
    if (day <= last) {
      EXPECT_EQ(gMatchResult, MatchResult::DidNotPlay);
    }
  }
  // Exactly 34: each day's cap lets the count grow by one, and the two days after the season add
  // nothing.
  EXPECT_EQ(gPlayers[Squad(kUserTeam, 1)].played, last) << "his second keeper played every match";
}

}  // namespace
