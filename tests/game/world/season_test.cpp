// season_test.cpp: the season's end and the roll-over: promotion and relegation, the roll-over's
// resets and draws, the offers and their terms, the summary's choice, the manager's rules, the two
// ways out of the season-end screen with the moves of squads, the world-rank verdict and the career
// end's text.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/game/career_world.h"
#include "tests/game/world_files.h"
#include "tests/game/season_fixture.h"

namespace {

namespace cw = career_world;
namespace sf = season_fixture;

// A fixed clock value: code that reseeds from the clock ends in a state the tests can name.
uint32_t TestClock() { return 4242; }

// ---- A world of the standard teams in memory (no players) ----------------------------------------

void UseTeams(const std::vector<world_files::Team>& teams) {
  // Clears slots 0 and 174 as well, so nothing of an earlier test's teams is left in any field.
  std::memset(gTeams, 0, sizeof gTeams);
  gTeamCount = 174;
  // Only the counts are reset, to be built up again below; the fixtures of the leagues stay as
  // they are.
  for (LeagueRecord& league : gLeagues) league.teamCount = 0;
  // The index in the list is the team id, so entry 0 is passed over.
  for (size_t id = 1; id < teams.size(); ++id) {
    TeamRecord& t = gTeams[id];
    std::snprintf(t.name, sizeof t.name, "%s", teams[id].name.c_str());
    t.fame = int16_t(teams[id].fame);
    t.nation = int16_t(teams[id].nation);
    t.division = int16_t(teams[id].division);
    t.squadFlag = 2;
    t.nationality = kNationNationality[t.nation];
    // Team 174 is never counted, even in a first division: teamCount is the number of teams that
    // play.
    if (t.division == 1 && id < 174) ++gLeagues[t.nation - 1].teamCount;
  }
}

// Looks through every slot, 0 and 174 included. The set comes back in ascending order of id, which
// the tests use to find the lowest ids.
std::set<int16_t> TeamsOf(int16_t nation, int16_t division) {
  std::set<int16_t> ids;
  for (int16_t t = 0; t < kTeamSlots; ++t)
    if (gTeams[t].nation == nation && gTeams[t].division == division) ids.insert(t);
  return ids;
}

// Lets the expected ids be written as plain numbers and compared directly with what TeamsOf
// returns.
std::set<int16_t> Ids(std::initializer_list<int> ids) {
  std::set<int16_t> out;
  for (int id : ids) out.insert(int16_t(id));
  return out;
}

// Points per team id of a nation's first division; the table is then sorted and the league exchanged.
template <typename Points>
void EndSeasonOf(int16_t leagueIndex, Points points) {
  // The order matters: points first, then the sort that fills the shared list, then the exchange,
  // which reads its last places from that list. The nation is the league index plus one.
  for (int16_t t : TeamsOf(int16_t(leagueIndex + 1), 1)) gTeams[t].points = int16_t(points(t));
  SortLeagueTable(leagueIndex);
  PromoteAndRelegate(leagueIndex);
}

TEST(PromoteAndRelegate, TheLastPlacesGoDownTheLowestIdsComeUp) {
  struct Case {
    const char* what;
    int16_t league;
    std::vector<int> awayToUsa;  // teams moved into the USA's second division first
    // Gives the points of a team by its id. With points equal to the id, teams 1, 2 and 3 finish
    // last in a league of ids 1 to 18; with 200 - t the highest ids do.
    int (*points)(int16_t);
    std::set<int16_t> down, up;
    int16_t firstDivisionOf = 0;  // when set, only the lowest ids of that many stay in the first division
  } cases[] = {
      // Table places by points, not by id: the lowest ids have the fewest points here.
      {"an 18-team league: places 15, 16, 17 go down", 0, {}, [](int16_t t) { return int(t); },
       Ids({1, 2, 3}), Ids({19, 20, 21})},
      {"ITALY: places 14..17 go down, four come up", 4, {}, [](int16_t t) { return 200 - t; },
       Ids({103, 104, 105, 106}), Ids({107, 108, 109, 110})},
      {"ITALY with two second-division teams: two go down, two come up", 4, {107, 108, 109},
       [](int16_t t) { return 200 - t; }, Ids({105, 106}), Ids({110, 111})},
      {"BRAZIL exchanges three", 6, {}, [](int16_t t) { return 200 - t; }, Ids({149, 150, 151}),
       Ids({152, 153, 154})},
      {"USA exchanges three; team 174 never plays", 7, {}, [](int16_t t) { return 200 - t; },
       Ids({168, 169, 170}), Ids({171, 172, 173})},
      {"a first division of two: never more than one goes down", 0, {}, [](int16_t t) { return int(t); },
       Ids({1}), Ids({3}), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseTeams(world_files::StandardTeams());
    // Only second-division teams are moved, so no league's teamCount has to change. ITALY keeps
    // 110 and 111 below, and with two teams to come up only two may go down.
    for (int t : c.awayToUsa) gTeams[t].nation = 8;
    const int16_t nation = int16_t(c.league + 1);
    if (c.firstDivisionOf > 0) {
      int16_t kept = 0;
      // TeamsOf returns a copy in order of id, so divisions can change during the loop. With a
      // limit of 2, teams 1 and 2 stay and 3 to 18 go to the second division.
      for (int16_t t : TeamsOf(nation, 1))
        if (++kept > c.firstDivisionOf) gTeams[t].division = 2;
      // The count is kept apart from the divisions and must be brought into line by hand.
      gLeagues[c.league].teamCount = c.firstDivisionOf;
    }
    // Taken before the exchange, because afterwards nothing tells where a team came from.
    std::set<int16_t> first = TeamsOf(nation, 1), second = TeamsOf(nation, 2);
    // The number of places must already be right before any team moves: 3 in most leagues, 4 in
    // ITALY, 2 when only two can come up, 1 in a division of two.
    EXPECT_EQ(RelegatedPlaces(c.league), int16_t(c.down.size()));
    EndSeasonOf(c.league, c.points);

    std::set<int16_t> nowFirst = TeamsOf(nation, 1), nowSecond = TeamsOf(nation, 2);
    // A move is a change between the two snapshots. A team sent down and brought back by the same
    // call would be in neither set, and the comparison would fail.
    std::set<int16_t> down, up;
    for (int16_t t : first)
      if (nowSecond.count(t)) down.insert(t);
    for (int16_t t : second)
      if (nowFirst.count(t)) up.insert(t);
    EXPECT_EQ(down, c.down);
    EXPECT_EQ(up, c.up);
    EXPECT_EQ(int(nowFirst.size()), gLeagues[c.league].teamCount) << "the first division keeps its size";
    // Division 3 marks the teams going down during the call. In the first case these have the
    // lowest ids of the nation, yet 19, 20 and 21 come up, so a team just relegated is no
    // candidate for promotion.
    EXPECT_TRUE(TeamsOf(nation, 3).empty()) << "the relegation mark never survives the call";
  }
}

TEST(PromoteAndRelegate, ARelegatedTeamWithALowIdComesStraightBack) {
  UseTeams(world_files::StandardTeams());
  EndSeasonOf(0, [](int16_t t) { return 100 - t; });  // 16, 17, 18 go down, 19, 20, 21 come up
  EXPECT_EQ(TeamsOf(1, 2), Ids({16, 17, 18, 22}));
  // The first division is now 1 to 15 with 19, 20 and 21, which get the fewest points. Of 16, 17,
  // 18 and 22 the three lowest ids return, and the divisions are as they were at the start.
  EndSeasonOf(0, [](int16_t t) { return 100 - t; });  // now 19, 20, 21 finish last
  EXPECT_EQ(TeamsOf(1, 2), Ids({19, 20, 21, 22}));
}

TEST(PromoteAndRelegate, MarksOnlyTheLeaguesOwnTeamsOfTheSortedList) {
  UseTeams(world_files::StandardTeams());
  // The sorted list is one global for every league, so the exchange must check that a listed team
  // belongs to the league it was called for.
  SortLeagueTable(1);  // SPAIN's table is in the shared list...
  PromoteAndRelegate(0);  // ...while GERMANY exchanges: nothing of GERMANY is listed, nothing moves
  EXPECT_EQ(TeamsOf(1, 2), Ids({19, 20, 21, 22}));
  EXPECT_EQ(TeamsOf(2, 2), Ids({41, 42, 43, 44}));

  // A table shorter than teamCount (a first division that lost a team): only listed places go down,
  // and as many come up.
  gTeams[18].division = 2;
  // teamCount is still 18, so the places to go down are 15, 16 and 17, but the list now ends at
  // place 16. Two teams go down and two come up, and 17 remain.
  SortLeagueTable(0);
  ASSERT_EQ(gSortedCount, 17);
  PromoteAndRelegate(0);
  EXPECT_EQ(TeamsOf(1, 1).size(), 17u);
}

// ---- The roll-over -------------------------------------------------------------------------------

TEST(StartNewSeason, ResetsTheSeasonAndDrawsConditionThenSchedules) {
  UseTeams(world_files::StandardTeams());
  std::memset(gPlayers, 0, sizeof gPlayers);
  // Every field the roll-over has to clear starts at a value other than zero. The word at 42 gets
  // one too, to show that it stays.
  for (PlayerRecord& p : gPlayers) {
    p.yellowCards = 2, p.suspension = 1, p.goals = 9, p.played = 30, p.spare48 = 4, p.spare52 = 6;
    p.rating = 8, p.spare42 = 7;
  }
  // An odd positive number and two negative ones, to tell halving toward zero from rounding down.
  gPlayers[5].prestige = 7;
  gPlayers[6].prestige = -5;
  gPlayers[7].prestige = -1;
  for (TeamRecord& t : gTeams) t.won = 10, t.drawn = 5, t.lost = 3, t.goalsFor = 40, t.goalsAgainst = 20, t.points = 35;
  gCareer = CareerRecord{};
  // Starting values for three roll-overs: age 25 ends at 28, and 4 training points gain 10 a
  // season and end at 34.
  gCareer.age = 25, gCareer.prestigePoints = 7, gCareer.trainingPoints = 4, gCareer.condition = 30;
  gCareer.seasons[3].played = 33;
  gSeasonIndex = 3;
  gLeagueDay = 35;
  gWeekFlag = 1, gNotSelectedWarned = 1, gRetirementWarned = 1, gSeasonEndDone = 1;

  // Ranks count from 0, so 9 is the tenth place and the last that adds a top-ten season.
  struct Case {
    int16_t worldRank;
    int16_t topTenAfter;
  } ranks[] = {{8, 1}, {9, 1}, {10, 0}};
  // The three roll-overs follow one another without a reset in between. Only the top-ten count and
  // the rank are set anew, so the checks after the loop see the sum of three seasons.
  for (const Case& c : ranks) {
    gCareer.topTenSeasons = 0;
    gCareer.worldRank = c.worldRank;
    SeedRandom(99);
    StartNewSeason();
    EXPECT_EQ(gCareer.topTenSeasons, c.topTenAfter) << "rank " << c.worldRank;
  }

  EXPECT_EQ(gPlayers[5].prestige, 0) << "7 halved three times";
  // Rounding down would stop at -1 and never reach 0.
  EXPECT_EQ(gPlayers[6].prestige, 0) << "-5, -2, -1, 0: toward zero";
  for (const PlayerRecord& p : gPlayers) {
    ASSERT_EQ(p.yellowCards + p.suspension + p.goals + p.played + p.spare48 + p.spare52, 0);
    ASSERT_EQ(p.rating, 5);
    ASSERT_EQ(p.spare42, 7) << "the spare word at 42 is never touched";
  }
  // Stops before 174: the roll-over leaves the last team's 35 points alone.
  for (int t = 0; t < 174; ++t)
    ASSERT_EQ(gTeams[t].won + gTeams[t].drawn + gTeams[t].lost + gTeams[t].goalsFor + gTeams[t].goalsAgainst +
                  gTeams[t].points,
              0);
  EXPECT_EQ(gTeams[174].points, 35) << "the last team is outside the team loops";
  EXPECT_EQ(gCareer.age, 28);
  EXPECT_EQ(gCareer.prestigePoints, 0) << "7, 3, 1, 0";
  EXPECT_EQ(gCareer.trainingPoints, 34);
  EXPECT_EQ(gLeagueDay, 1);
  // Started at 3 and moved on by one in each of the three roll-overs.
  EXPECT_EQ(gSeasonIndex, 6);
  EXPECT_EQ(gCareer.seasons[3].played, 33) << "season rows are never cleared";
  EXPECT_EQ(gWeekFlag, 0);
  EXPECT_EQ(gNotSelectedWarned, 0);
  EXPECT_EQ(gRetirementWarned, 1) << "the retirement advice comes once a run";
  EXPECT_EQ(gSeasonEndDone, 0);

  // One draw for the condition, then the eight schedules from the generator as it stands.
  SeedRandom(1234);
  StartNewSeason();
  // The drawn schedules are put aside, since the replay below writes into the same records.
  LeagueRecord drawn[kLeagueCount];
  std::memcpy(drawn, gLeagues, sizeof drawn);
  SeedRandom(1234);
  // This draw is part of the replay: it has to come before the schedules, or each of them would
  // start from another generator state. The result lies between 90 and 97.
  EXPECT_EQ(gCareer.condition, DrawRandom() % 8 + 90);
  // In ascending order, because each schedule takes its draws where the one before stopped.
  for (int16_t k = 0; k < kLeagueCount; ++k) GenerateFixtures(k);
  EXPECT_EQ(std::memcmp(drawn, gLeagues, sizeof drawn), 0);
  // Keeps the comparison from passing on two sets of empty schedules.
  EXPECT_EQ(gLeagues[0].days[1].home[0] > 0, true);

  // The rows end with the career: the index never passes the last row.
  gSeasonIndex = 24;
  // Index 24 is the last of the 25 rows; one more step would make the season write behind them.
  StartNewSeason();
  EXPECT_EQ(gSeasonIndex, 24);
}

// ---- The offers ----------------------------------------------------------------------------------

TEST(MakeOfferTerms, TheSameTermsForARowInEverySeason) {
  SetRandomClockForTests(TestClock);
  // One entry for each offer row: the coach's consideration for most keepers, for one of the first
  // hundred, and the length of the contract.
  const struct {
    int16_t coach, coachTop100, years;
  } rows[5] = {{8, 10, 5}, {3, 7, 3}, {7, 10, 2}, {2, 6, 2}, {5, 9, 1}};
  // Rank 99 is the hundredth place and still gets the better column; 100 is the first that does
  // not.
  for (int16_t rank : {int16_t(99), int16_t(100), int16_t(640)}) {
    gCareer.worldRank = rank;
    for (int16_t row = 0; row < 5; ++row) {
      for (int twice = 0; twice < 2; ++twice) {
        // Two different seeds must lead to the same terms, so the generator's state before the
        // call has no influence.
        SeedRandom(777 + twice);
        MakeOfferTerms(row);
        // The terms are handed over in two shared globals: gHoveredSlot carries the consideration
        // and gFreeSkillPoints the years. Accepting an offer puts the same two into the career.
        EXPECT_EQ(gHoveredSlot, rank < 100 ? rows[row].coachTop100 : rows[row].coach) << "row " << row;
        EXPECT_EQ(gFreeSkillPoints, rows[row].years) << "row " << row;
        EXPECT_EQ(gRandomState, TestClock()) << "reseeded from the clock";
      }
    }
  }
  // The clock is shared by the tests of this program, so the fixed one must not stay behind.
  SetRandomClockForTests(nullptr);
}

TEST(DrawJobOffers, FameRuleOnBothSidesOfRank150AndTheFallback) {
  // Team 10 plays in the first division and team 22 in the second, which lets the last two cases
  // take away every team that meets the rule.
  struct Case {
    const char* what;
    int16_t worldRank;
    int16_t userTeam;
    bool userRelegated;  // his team is in the second division and the least famous of all
    bool everyTeamDown;  // no first division anywhere
  } cases[] = {
      {"rank 149: teams at least as famous", 148, 10, false, false},
      {"shown place 150", 149, 10, false, false},
      {"rank 150: teams at most as famous", 150, 10, false, false},
      {"nobody is less famous: any first division", 400, 22, true, false},
      {"no first division at all: his own team", 400, 22, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseTeams(world_files::StandardTeams());
    gCareer = CareerRecord{};
    gCareer.worldRank = c.worldRank;
    gCareer.teamId = c.userTeam;
    // With fame 1 no first-division team is less famous, so the rule for the lower ranks finds
    // nobody.
    if (c.userRelegated) gTeams[c.userTeam].fame = 1;
    if (c.everyTeamDown)
      for (TeamRecord& t : gTeams) t.division = 2;
    const int16_t own = gTeams[c.userTeam].fame;
    // The rule written out a second time: first division, nations 1 to 6, and fame compared in the
    // direction the rank asks for. Equal fame passes on both sides, so the user's own team can
    // qualify.
    auto strict = [&](int16_t t) {
      const TeamRecord& team = gTeams[t];
      return team.division == 1 && team.nation >= 1 && team.nation <= 6 &&
             (c.worldRank < 150 ? team.fame >= own : team.fame <= own);
    };

    SeedRandom(31337);
    DrawJobOffers();
    // Draw by draw: the first five teams t = rand() % 174 that qualify.
    SeedRandom(31337);
    // Replays the draws from the same seed. A team drawn twice is kept twice, and a draw of 0 is
    // passed over because slot 0 has no nation.
    std::vector<int16_t> expected;
    bool anyStrict = false;
    for (int16_t t = 0; t < 174; ++t) anyStrict = anyStrict || strict(t);
    // Draws are only made when at least one team qualifies; the limit ends the loop if the five do
    // not come together.
    for (int draws = 0; anyStrict && expected.size() < 5 && draws < 10000; ++draws) {
      int16_t t = int16_t(DrawRandom() % 174);
      if (strict(t)) expected.push_back(t);
    }
    // For the two fallback cases the draws are not compared, only what kind of team was offered.
    if (anyStrict) {
      EXPECT_EQ(std::vector<int16_t>(gCareer.jobOffers, gCareer.jobOffers + 5), expected);
    }
    for (int16_t offer : gCareer.jobOffers) {
      if (c.everyTeamDown) {
        // With no first division left, all five offers are his own team, although it plays in the
        // second.
        EXPECT_EQ(offer, c.userTeam);
        continue;
      }
      ASSERT_TRUE(offer > 0 && offer < 174);
      EXPECT_EQ(gTeams[offer].division, 1);
      EXPECT_TRUE(gTeams[offer].nation >= 1 && gTeams[offer].nation <= 6) << "never BRAZIL or USA";
      if (anyStrict) {
        EXPECT_TRUE(strict(offer)) << "team " << offer << " fame " << gTeams[offer].fame << " own " << own;
      }
    }
  }
}

// ---- Texts ---------------------------------------------------------------------------------------

TEST(WorldRankVerdict, ByRank) {
  const struct {
    int16_t rank;
    const char* start;
  } cases[] = {
      {0, "You were awarded the title of Best Goalkeeper"},   {1, "At the end of this season you were one of the top 10 "},
      {9, "At the end of this season you were one of the top 10 "}, {10, "At the end of this season you were one of the top 100 "},
      {99, "At the end of this season you were one of the top 100 "}, {100, "At the end of this season you were one of the top 300 "},
      {299, "At the end of this season you were one of the top 300 "}, {300, "At the end of this season you aren't even"},
      {699, "At the end of this season you aren't even"},
  };
  // Only the beginnings are compared. The cases stand on both sides of each limit: 0, then 1 to 9,
  // 10 to 99, 100 to 299, and 300 onwards.
  for (const auto& c : cases) EXPECT_EQ(std::string(WorldRankVerdict(c.rank)).rfind(c.start, 0), 0u) << c.rank;
}

TEST(FormatCareerEndText, ByTopTenSeasonsWithTheYearsPlayed) {
  // Only the team's name is needed, since the text for a great career mentions its fans.
  std::memset(gTeams, 0, sizeof gTeams);
  std::snprintf(gTeams[9].name, sizeof gTeams[9].name, "%s", "Harbour Town");
  gCareer.teamId = 9;
  // The years are the age less 18, so 34 gives 16 and 42 gives 24. Two top-ten seasons still make
  // a bad career, 3 to 5 a plain one, 6 to 9 a great one and 10 an exceptional one.
  const struct {
    int16_t topTen, age;
    const char* text;
  } cases[] = {
      {2, 34,
       "Your bad career is over. After 16 years of playing, you decided to quit from professional soccer. "
       "Not many will remember your name."},
      {3, 34,
       "Your career is over. After 16 years of playing, you decided to quit from professional soccer. You'll "
       "be remembered as a good goalkeeper, after all."},
      {5, 40, "Your career is over. After 22 years"},
      {6, 42,
       "Your great career is over. After 24 years of playing, you decided to quit from professional soccer. "
       "Harbour Town fans made a party in your honor! The world of soccer will miss you."},
      {9, 42, "Your great career is over. After 24 years"},
      {10, 42,
       "Your exceptional career is over. After 24 years of playing, you decided to quit from professional "
       "soccer. You will be remembered as one of the best goalkeeper of all times."},
  };
  for (const auto& c : cases) {
    gCareer.topTenSeasons = c.topTen;
    gCareer.age = c.age;
    char text[256];
    FormatCareerEndText(text, sizeof text);
    // A prefix test, so entries that only need the first sentence can stop after the years.
    EXPECT_EQ(std::string(text).rfind(c.text, 0), 0u) << c.topTen << ": " << text;
  }
}

// ---- The season end of a started career on the program's own data -------------------------------

class SeasonEndTest : public ::testing::Test {
 protected:
  // Loading the world and starting a career happens once for the suite; the tests then go back to
  // a copy. When the data cannot be loaded, world_ stays null and each test is skipped.
  static void SetUpTestSuite() {
    if (!cw::LoadProgramWorld()) return;
    SortNationTeamsByFame(2);
    cw::StartCareerIn(gSortedList[0], 2718);  // FRANCE's weakest team
    std::snprintf(gCareer.name, sizeof gCareer.name, "%s", "Test Keeper");
    world_ = new cw::WorldCopy;
    // Taken last, so the copy includes the keeper's name that the expected texts contain.
    world_->Take();
  }
  static void TearDownTestSuite() {
    // Also fine when nothing was loaded, as deleting a null pointer does nothing.
    delete world_;
    world_ = nullptr;
    SetRandomClockForTests(nullptr);
  }
  void SetUp() override {
    if (!world_) GTEST_SKIP() << "no generated data in " << VARNHOLM_PROGRAM_DIR;
    // Brings back the world the suite began with, whatever squads and divisions the last test
    // moved. The screen and input globals are then set by hand.
    world_->Restore();
    gPrefs.firstRunDone = 1;  // the tutorial was closed long ago
    gSeasonEndDone = 0;
    gPopupId = 0;
    gCurrentScreen = int16_t(ScreenId::Main);
    gHoveredHotspot = 0;
    gLeftClick = 0;
    gMouseX = gMouseY = 0;
    // The last day is 2n - 2, and this is the day after it: 35 for a league of 18.
    gLeagueDay = int16_t(2 * gLeagues[gCareer.leagueIndex].teamCount - 1);  // the season is over
  }

  // Final points: the user's team at table place `place` (0-based), the others in id order.
  static void FinishUserTeamAt(int place) {
    // Points fall by one from place to place, so there are no ties and the sort gives exactly this
    // order. `place` must lie between 0 and the number of teams less one.
    int16_t user = gCareer.teamId;
    std::vector<int16_t> others;
    for (int16_t t = 1; t < gTeamCount; ++t)
      if (gTeams[t].nation == gCareer.leagueIndex + 1 && gTeams[t].division == 1 && t != user) others.push_back(t);
    // The user's team is inserted after `place` others: at 0 it leads, and at n - 1 it comes last.
    others.insert(others.begin() + place, user);
    for (size_t p = 0; p < others.size(); ++p) gTeams[others[p]].points = int16_t(100 - p);
  }

  static void Click(int16_t hotspot, int16_t x = 0, int16_t y = 0) { sf::ClickSeasonEnd(hotspot, x, y); }

  // Goes through EnterScreen as the game does. Calling it again stands for entering the same
  // screen a second time.
  static void EnterSeasonEnd() {
    gCurrentScreen = int16_t(ScreenId::SeasonEnd);
    EnterScreen();
  }

  // Owned by the suite, not by a single test; null means that there is no world to test on.
  static cw::WorldCopy* world_;
};
cw::WorldCopy* SeasonEndTest::world_ = nullptr;

TEST_F(SeasonEndTest, TheSummaryIsChosenByRelegationRatingAndPlace) {
  const int16_t n = gLeagues[gCareer.leagueIndex].teamCount;
  // Rating 4 is the last poor one and 7 the first great one. Of 18 teams, place 14 (n - 4) stays
  // up and place 15 (n - 3) goes down. With rating 4, places 4 and 5 lead to different endings.
  const struct {
    int place;
    int16_t rating;
    // Set against the table in three cases, a 1 for a team that stays up and a 0 for two that go
    // down, so the summary must overwrite it.
    uint8_t reportFlag;  // what the last day's report left behind
    uint8_t relegated;
    const char* start;
    const char* ending = "";  // for the texts whose first sentence is shared
  } cases[] = {
      {2, 4, 0, 0, "That was a season to forget for the goalkeeper Test Keeper, who played poorly with an average "
                   "rating of 4. \nOne wonders how "},
      {2, 5, 0, 0, "That was a good season for the goalkeeper Test Keeper, who played well with an average rating of 5."},
      {2, 6, 0, 0, "That was a good season"},
      {2, 7, 0, 0, "That was a great season for the goalkeeper Test Keeper, who played very well with an average "
                   "rating of 7."},
      {5, 4, 0, 0, "That was a season to forget for the goalkeeper Test Keeper, who played poorly",
       " will most likely look for another goalkeeper next season!"},
      {4, 4, 1, 0, "That was a season to forget for the goalkeeper Test Keeper, who played poorly with an average "
                   "rating of 4. \nOne wonders how "},
      {n - 3, 5, 0, 1, "That was a season to forget for Test Keeper, who played badly with an average rating of 5 "
                       "and was one of the main reasons why "},
      {n - 1, 6, 0, 1, "That was a disappointing relegation for "},
      {n - 4, 6, 0, 0, "That was a good season"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.place) + " rating " + std::to_string(c.rating));
    FinishUserTeamAt(c.place);
    // The summary takes the rating from the row of the season that has just ended.
    gCareer.seasons[gSeasonIndex].rating = c.rating;
    gUserTeamRelegated = c.reportFlag;
    WriteSeasonSummary();
    EXPECT_EQ(gUserTeamRelegated, c.relegated) << "worked out from the final table";
    std::string text = gTextBuffer;
    EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
    // An empty ending is found in any text, so this line only tests the cases that name one.
    EXPECT_NE(text.find(c.ending), std::string::npos) << text;
    EXPECT_NE(text.find(gTeams[gCareer.teamId].name), std::string::npos) << text;
  }
  FinishUserTeamAt(n - 1);
  gCareer.seasons[gSeasonIndex].rating = 6;
  WriteSeasonSummary();
  // One text is compared whole, letter by letter, with the spelling the game shows.
  EXPECT_EQ(std::string(gTextBuffer),
            std::string("That was a disappointing relegation for ") + gTeams[gCareer.teamId].name +
                ", expecially because his goalkeeper Test Keeper played a good season with an average rating of 6. "
                "\nNow all his hopes to continue a brilliant career seems lost, unless another team playing in a "
                "famous league want to hire him... ");
}

TEST_F(SeasonEndTest, TheWorkRunsOncePerSeasonEndEvenOnF4) {
  const int16_t n = gLeagues[gCareer.leagueIndex].teamCount;
  FinishUserTeamAt(n - 1);  // last: relegated, without any report having said so
  gUserTeamRelegated = 0;
  // Two years, so that a second deduction would give 0 instead of 1.
  gCareer.contractYears = 2;
  EnterSeasonEnd();
  EXPECT_EQ(gWeekFlag, 0);
  EXPECT_EQ(gCareer.contractYears, 1);
  EXPECT_EQ(gUserTeamRelegated, 1);
  // The exchange has already run during the entry, so the division is next season's.
  EXPECT_EQ(gTeams[gCareer.teamId].division, 2) << "the flag and the exchange agree";
  EXPECT_TRUE(UserMustLeave());
  // Three rows above the user's rank, but -1 when that would be negative: rank 2 gives -1, rank 3
  // gives 0 and rank 640 gives 637.
  EXPECT_EQ(gSubScreen, gCareer.worldRank - 3 < 0 ? -1 : gCareer.worldRank - 3);
  auto after = std::make_unique<cw::WorldCopy>();
  // Taken after the first entry; the second has to leave the offers and the teams exactly like
  // this.
  after->Take();

  Click(0);  // into the offers phase
  ASSERT_EQ(gWeekFlag, 1);
  // Another value than the entry sets, so the reset below cannot pass by chance.
  gSubScreen = 4;
  EnterSeasonEnd();  // F4
  EXPECT_EQ(gWeekFlag, 0) << "the summary again";
  EXPECT_EQ(gSubScreen, gCareer.worldRank - 3 < 0 ? -1 : gCareer.worldRank - 3);
  EXPECT_EQ(gCareer.contractYears, 1) << "no second contract year";
  EXPECT_EQ(std::memcmp(gCareer.jobOffers, after->career.jobOffers, sizeof gCareer.jobOffers), 0) << "no new offers";
  EXPECT_EQ(std::memcmp(gTeams, after->teams, sizeof gTeams), 0) << "no second exchange on last season's table";
  // The league tables use the same list, so the world ranking has to be computed after them to be
  // there for the screen.
  EXPECT_EQ(gSortedCount, 700) << "the ranking is back in the list for the excerpt";
}

// The entry's only draws are the offers', after the exchange and the final ranking; entering again
// draws nothing. The seed is one whose first draw already names an offer, so that a stray draw before
// the offers would change them.
TEST_F(SeasonEndTest, TheEntryDrawsOnlyTheOffers) {
  FinishUserTeamAt(3);
  EnterSeasonEnd();  // the world as the offers see it: tables, divisions, the final ranking
  // Looks for a seed whose very first draw is accepted as offer 0. If that draw were one the rule
  // rejects, losing it to an earlier step could leave the five offers the same.
  uint32_t seed = 1;
  for (; seed < 1000; ++seed) {
    SeedRandom(seed);
    const int16_t first = int16_t(DrawRandom() % gTeamCount);
    SeedRandom(seed);
    DrawJobOffers();
    if (gCareer.jobOffers[0] == first) break;
  }
  // Leaving the loop at 1000 would mean that no such seed was found.
  ASSERT_LT(seed, 1000u);
  const std::vector<int16_t> offers(gCareer.jobOffers, gCareer.jobOffers + 5);
  // The state after the offers: an extra draw later in the entry would change it even with the
  // same offers.
  const uint32_t after = gRandomState;

  // The search has overwritten the offers and the first entry has moved teams, so the real run
  // starts from the copy with the same final table.
  world_->Restore();
  FinishUserTeamAt(3);
  // With this flag still set the entry would skip its work and draw nothing.
  gSeasonEndDone = 0;
  SeedRandom(seed);
  EnterSeasonEnd();
  EXPECT_EQ(std::vector<int16_t>(gCareer.jobOffers, gCareer.jobOffers + 5), offers);
  EXPECT_EQ(gRandomState, after);
  EnterSeasonEnd();  // F4
  EXPECT_EQ(gRandomState, after);
}

TEST_F(SeasonEndTest, ManagerTextAndContractRules) {
  // He must leave after a relegation, or when the contract is over and the coach's consideration
  // is below 4. From 4 on the contract is renewed for 2 years, with 8 for 3. Fame 40 is where the
  // team's history starts to count as good.
  const struct {
    uint8_t relegated;
    int16_t coach, years, fame;
    const char* start;
    bool mustLeave;
    int16_t yearsAfterKeepPlaying;  // -1: keep playing does nothing
  } cases[] = {
      {1, 8, 2, 60, "Your current team, ", true, -1},
      {1, 8, 0, 60, "Your current team, ", true, -1},
      {0, 3, 2, 30, "The Coach of %s doesn't like you very much and this team's past history isn't", false, 2},
      {0, 3, 2, 40, "The Coach of %s doesn't like you very much, however", false, 2},
      {0, 4, 1, 39, "The Coach of %s likes you very much but", false, 1},
      {0, 4, 1, 40, "The Coach of %s likes you very much, and", false, 1},
      {0, 3, 0, 60, "You contract with %s has expired. Unfortunately", true, -1},
      {0, 4, 0, 60, "You contract with %s has expired. They're willing to renew it for 2 more years. ", false, 2},
      {0, 5, 0, 60, "You contract with %s has expired. They're willing to renew it for 2 more years. ", false, 2},
      {0, 7, 0, 20, "You contract with %s has expired. They're willing to renew it for 2 more years. ", false, 2},
      {0, 8, 0, 60, "You contract with %s has expired. They're willing to renew it for 3 more years. ", false, 3},
  };
  const std::string team = gTeams[gCareer.teamId].name;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    // An accepted click starts a new season and changes the whole world, so each case begins from
    // the copy.
    world_->Restore();
    gUserTeamRelegated = c.relegated;
    gCareer.coachConsideration = c.coach;
    gCareer.contractYears = c.years;
    gTeams[gCareer.teamId].fame = c.fame;
    char text[257];
    FormatManagerText(text, sizeof text);
    std::string start = c.start;
    // The club's name comes from the generated data, so it is put into the expected text only
    // here.
    if (size_t at = start.find("%s"); at != std::string::npos) start.replace(at, 2, team);
    EXPECT_EQ(std::string(text).rfind(start, 0), 0u) << text;
    EXPECT_EQ(UserMustLeave(), c.mustLeave);

    // Keep playing checks the rule again when clicked.
    gWeekFlag = 1;
    // The roll-over clears this flag, so finding it still at 1 shows that no new season was
    // started.
    gSeasonEndDone = 1;
    gCurrentScreen = int16_t(ScreenId::SeasonEnd);
    Click(1);
    if (c.yearsAfterKeepPlaying < 0) {
      EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::SeasonEnd));
      EXPECT_EQ(gSeasonEndDone, 1) << "no new season";
    } else {
      EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Main));
      EXPECT_EQ(gPopupId, int16_t(PopupId::NewSeason));
      EXPECT_EQ(gLeagueDay, 1);
      // A running contract keeps its years, because the year played was already taken off on
      // entering the screen; an expired one gets the new length.
      EXPECT_EQ(gCareer.contractYears, c.yearsAfterKeepPlaying);
      EXPECT_EQ(gCareer.teamId, world_->career.teamId);
    }
  }
}

TEST_F(SeasonEndTest, AClickSelectsTheRowDrawnUnderThePointer) {
  EnterSeasonEnd();
  // The click that opens the offers phase selects the row under it at once, with its terms.
  Click(0, 400, 74 + 44 * 3 + 1);
  EXPECT_EQ(gWeekFlag, 1);
  EXPECT_EQ(gHotspotCount, 3);
  EXPECT_EQ(gSelection, 3);
  // Row 3 offers consideration 2, or 6 to one of the first hundred, and two years.
  EXPECT_EQ(gHoveredSlot, gCareer.worldRank < 100 ? 6 : 2);
  EXPECT_EQ(gFreeSkillPoints, 2);

  // Row k covers y from 74 + 44k to 116 + 44k and x from 359 to 616, with one line between rows
  // that belongs to none. The points lie on both sides of these edges.
  const struct {
    int16_t x, y, row;  // row -1: off every row, the highlighted row stays
  } cases[] = {
      {359, 74, 0},  {616, 116, 0}, {400, 117, -1}, {400, 118, 1}, {400, 160, 1}, {400, 161, -1},
      {400, 162, 2}, {400, 206, 3}, {400, 249, -1}, {400, 250, 4}, {400, 292, 4}, {400, 293, -1},
      {358, 100, -1}, {617, 100, -1},
  };
  for (const auto& c : cases) {
    // Off the rows the highlight must not move, so its value before the pointer moves is what is
    // expected there.
    int16_t before = gSubScreen;
    gMouseX = c.x;
    gMouseY = c.y;
    gHoveredHotspot = 0;
    UpdateSeasonEndScreen();  // the pointer alone moves the highlight
    EXPECT_EQ(gSubScreen, c.row < 0 ? before : c.row) << c.x << ", " << c.y;
    Click(0, c.x, c.y);
    // A click takes the highlighted row even when the pointer is off the rows.
    EXPECT_EQ(gSelection, gSubScreen) << c.x << ", " << c.y;
  }
}

TEST_F(SeasonEndTest, AcceptingMovesTheKeepersBetweenBothSquads) {
  EnterSeasonEnd();
  Click(0);
  const int16_t from = gCareer.teamId;
  int16_t to = 0;
  for (int16_t t = 1; t < gTeamCount && !to; ++t)
    if (t != from && gTeams[t].nation == 4 && gTeams[t].division == 1) to = t;  // ENGLAND
  ASSERT_GT(to, 0);
  // The drawn offers differ with the world, so a known team is put into row 2 before that row is
  // selected.
  gCareer.jobOffers[2] = to;
  Click(0, 400, 74 + 44 * 2 + 20);
  ASSERT_EQ(gSelection, 2);
  // Slots 0 to 2 of a squad hold its keepers. These ids must be read before the move, which
  // rewrites both squads.
  const int16_t k1 = gTeams[to].squad[0], k2 = gTeams[to].squad[1], k3 = gTeams[to].squad[2];
  const int16_t o2 = gTeams[from].squad[1], o3 = gTeams[from].squad[2];
  // Remembered before accepting, to compare with what the career takes over.
  const int16_t years = gFreeSkillPoints, coach = gHoveredSlot;
  TeamRecord before = gTeams[to];

  Click(2);
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Main));
  EXPECT_EQ(gPopupId, int16_t(PopupId::NewSeason));
  EXPECT_EQ(gCareer.teamId, to);
  EXPECT_EQ(gCareer.leagueIndex, 3);
  EXPECT_EQ(gCareer.contractYears, years);
  EXPECT_EQ(gCareer.coachConsideration, coach);
  EXPECT_EQ(gLeagueDay, 1);

  const TeamRecord& newTeam = gTeams[to];
  // The user is player 0 and takes the first slot; the two better keepers move down one and the
  // third loses his place. {k1, k2, k3} becomes {0, k1, k2}.
  EXPECT_EQ(std::vector<int16_t>(newTeam.squad, newTeam.squad + 3), (std::vector<int16_t>{0, k1, k2}));
  EXPECT_EQ(std::memcmp(newTeam.squad + 3, before.squad + 3, sizeof(int16_t) * 19), 0) << "outfield untouched";
  EXPECT_EQ(gPlayers[0].teamId, to);
  EXPECT_EQ(gPlayers[0].status, LineupStatus::Playing);
  // Shirt and line-up status follow the slot: the second keeper wears 12 and sits on the bench,
  // the third wears 22 and is left out.
  EXPECT_EQ(gPlayers[k1].shirt, 12);
  EXPECT_EQ(gPlayers[k1].status, LineupStatus::Bench);
  EXPECT_EQ(gPlayers[k2].shirt, 22);
  EXPECT_EQ(gPlayers[k2].status, LineupStatus::NotInSquad);

  const TeamRecord& oldTeam = gTeams[from];
  // The other half of the exchange: {0, o2, o3} becomes {o2, o3, k3}. Both squads keep three
  // keepers, and no player is listed twice or lost.
  EXPECT_EQ(std::vector<int16_t>(oldTeam.squad, oldTeam.squad + 3), (std::vector<int16_t>{o2, o3, k3}));
  EXPECT_EQ(gPlayers[k3].teamId, from) << "the dropped keeper joins the team the user left";
  EXPECT_EQ(gPlayers[o2].shirt, 1);
  EXPECT_EQ(gPlayers[o2].status, LineupStatus::Playing);
  ComputeWorldRanking();
  EXPECT_TRUE(sf::WorldKeepsItsInvariants());
}

TEST_F(SeasonEndTest, AnOfferFromHisOwnTeamIsARenewal) {
  FinishUserTeamAt(0);  // champions: his team stays up and may offer
  EnterSeasonEnd();
  Click(0);
  const int16_t own = gCareer.teamId;
  // Puts his own club into the first row whatever was drawn.
  gCareer.jobOffers[0] = own;
  Click(0, 400, 80);
  ASSERT_EQ(gSelection, 0);
  TeamRecord before = gTeams[own];
  Click(2);
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Main));
  EXPECT_EQ(gCareer.teamId, own);
  EXPECT_EQ(gCareer.contractYears, gFreeSkillPoints);
  EXPECT_EQ(gCareer.coachConsideration, gHoveredSlot);
  // Moving him out and in again would shift the keepers, so a renewal must leave the squad alone
  // and change only the terms.
  EXPECT_EQ(std::memcmp(gTeams[own].squad, before.squad, sizeof before.squad), 0) << "the squad is untouched";
  EXPECT_TRUE(sf::WorldKeepsItsInvariants());
}

TEST_F(SeasonEndTest, EachOfferShowsItsTeamsPlayingKeeperOrNone) {
  EnterSeasonEnd();
  // 1234 is a possible player id, so an entry that was not written would look like a real keeper;
  // the fifth must become -1.
  for (int16_t& keeper : gOfferKeepers) keeper = 1234;  // left by the last season end
  // Offer 4's team has nobody in goal.
  const int16_t bare = gCareer.jobOffers[4];
  // The same team may have been offered twice. Its other rows get the user's team, which still has
  // a playing keeper.
  for (int16_t k = 0; k < 4; ++k)
    if (gCareer.jobOffers[k] == bare) gCareer.jobOffers[k] = gCareer.teamId;
  // Puts every goalkeeper of that team on the bench, so the search for one who plays finds nobody.
  for (int p = 0; p < kPlayerCount; ++p)
    if (gPlayers[p].teamId == bare && gPlayers[p].role == PlayerRole::Goalkeeper)
      gPlayers[p].status = LineupStatus::Bench;
  Click(0);
  for (int k = 0; k < 4; ++k) {
    int16_t keeper = gOfferKeepers[k];
    ASSERT_TRUE(keeper >= 0 && keeper < kPlayerCount) << k;
    EXPECT_EQ(gPlayers[keeper].teamId, gCareer.jobOffers[k]);
    EXPECT_EQ(gPlayers[keeper].role, PlayerRole::Goalkeeper);
    EXPECT_EQ(gPlayers[keeper].status, LineupStatus::Playing);
  }
  // No keeper is shown as -1, because 0 is a valid id: the user's own.
  EXPECT_EQ(gOfferKeepers[4], -1);
}

}  // namespace
