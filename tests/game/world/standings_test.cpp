// standings_test.cpp: the exchange procedure's orders in the league table, top scorers, ranking and the
// weakest-first team list.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/game.h"

namespace {

std::vector<int16_t> Sorted() { return std::vector<int16_t>(gSortedList, gSortedList + gSortedCount); }

void ClearWorld() {
  std::memset(gTeams, 0, sizeof gTeams);
  std::memset(gPlayers, 0, sizeof gPlayers);
  std::memset(&gCareer, 0, sizeof gCareer);
  gTeamCount = 174;
  for (PlayerRecord& p : gPlayers) {
    p.role = PlayerRole::Defender;
    p.teamId = -1;
  }
}

void FirstDivisionTeam(int id, int nation, int points, int goalsFor) {
  gTeams[id].nation = int16_t(nation);
  gTeams[id].division = 1;
  gTeams[id].points = int16_t(points);
  gTeams[id].goalsFor = int16_t(goalsFor);
}

TEST(SortLeagueTable, PointsThenGoalsForInTheProceduresOrder) {
  ClearWorld();
  // Points 3, 3, 1, 3 and goals for 2, 2, 5, 1: teams 1 and 2, equal in both, change places.
  FirstDivisionTeam(1, 1, 3, 2);
  FirstDivisionTeam(2, 1, 3, 2);
  FirstDivisionTeam(3, 1, 1, 5);
  FirstDivisionTeam(4, 1, 3, 1);
  FirstDivisionTeam(5, 2, 9, 9);  // another nation
  FirstDivisionTeam(6, 1, 9, 9);
  gTeams[6].division = 2;         // second division: not in the table
  FirstDivisionTeam(7, 1, 0, 0);
  gTeams[7].division = 3;         // being relegated: still in the table
  FirstDivisionTeam(174, 1, 9, 9);  // beyond gTeamCount
  SortLeagueTable(0);
  EXPECT_EQ(Sorted(), (std::vector<int16_t>{2, 1, 4, 3, 7}));

  // At a season start nothing separates the teams: ascending id.
  for (int id : {1, 2, 3, 4, 7}) gTeams[id].points = gTeams[id].goalsFor = 0;
  SortLeagueTable(0);
  EXPECT_EQ(Sorted(), (std::vector<int16_t>{1, 2, 3, 4, 7}));
}

TEST(SortTopScorers, GoalsThenLowerIdOutfieldOnly) {
  ClearWorld();
  FirstDivisionTeam(3, 2, 0, 0);
  FirstDivisionTeam(4, 1, 0, 0);
  struct P {
    int id, team, goals;
    PlayerRole role;
  };
  const P players[] = {
      {310, 3, 4, PlayerRole::Forward},  {95, 3, 4, PlayerRole::Midfielder}, {20, 3, 1, PlayerRole::Defender},
      {21, 3, 0, PlayerRole::Forward},   {30, 3, 9, PlayerRole::Goalkeeper}, {40, 4, 7, PlayerRole::Forward},
  };
  for (const P& p : players) {
    gPlayers[p.id].teamId = int16_t(p.team);
    gPlayers[p.id].goals = int16_t(p.goals);
    gPlayers[p.id].role = p.role;
  }
  gPlayers[0].teamId = 3;  // the user's keeper never appears
  gPlayers[0].role = PlayerRole::Goalkeeper;
  gPlayers[0].goals = 20;
  gPlayers[50].teamId = 9000;  // a damaged team id is treated as no team
  SortTopScorers(1);
  EXPECT_EQ(Sorted(), (std::vector<int16_t>{95, 310, 20, 21}));
}

TEST(ComputeWorldRanking, ExchangeOrderAndRanksWrittenBack) {
  ClearWorld();
  // Five keepers equal in prestige and nationality, listed k1..k5, end k3, k4, k5, k1, k2.
  const int16_t keepers[] = {11, 12, 13, 14, 15};
  for (int16_t k : keepers) {
    gPlayers[k].role = PlayerRole::Goalkeeper;
    gPlayers[k].prestige = 50;
    gPlayers[k].nationality = 9;
  }
  ComputeWorldRanking();  // the user's keeper is left out here (not a keeper in this table)
  EXPECT_EQ(Sorted(), (std::vector<int16_t>{13, 14, 15, 11, 12}));
  for (int place = 0; place < 5; ++place) EXPECT_EQ(gPlayers[gSortedList[place]].worldRank, place);

  // With the user listed first, equal prestige: his league index 2 ranks him below nationality 9, and
  // the procedure then gives the equal keepers another order.
  gPlayers[0].role = PlayerRole::Goalkeeper;
  gCareer.prestigePoints = 50;
  gCareer.leagueIndex = 2;
  gCareer.teamId = 17;
  ComputeWorldRanking();
  EXPECT_EQ(Sorted(), (std::vector<int16_t>{15, 14, 13, 12, 11, 0}));
  EXPECT_EQ(gPlayers[0].nationality, 2);
  EXPECT_EQ(gPlayers[0].teamId, 17);
  EXPECT_EQ(gPlayers[0].prestige, 50);
  EXPECT_EQ(gPlayers[0].worldRank, 5);
  EXPECT_EQ(gCareer.worldRank, 5);

  // Two equal keepers alone keep their order.
  ClearWorld();
  for (int16_t k : {21, 22}) {
    gPlayers[k].role = PlayerRole::Goalkeeper;
    gPlayers[k].prestige = 10;
    gPlayers[k].nationality = 4;
  }
  ComputeWorldRanking();
  EXPECT_EQ(Sorted(), (std::vector<int16_t>{21, 22}));

  // Negative prestige ranks below prestige 0, whatever the nationality.
  gPlayers[0].role = PlayerRole::Goalkeeper;
  gCareer.prestigePoints = 0;
  gCareer.leagueIndex = 0;
  gPlayers[23].role = PlayerRole::Goalkeeper;
  gPlayers[23].prestige = -5;
  gPlayers[23].nationality = 63;
  gPlayers[24].worldRank = 99;  // an outfield player's rank is never written
  ComputeWorldRanking();
  EXPECT_EQ(Sorted(), (std::vector<int16_t>{22, 21, 0, 23}));
  EXPECT_EQ(gCareer.worldRank, 2);
  EXPECT_EQ(gPlayers[23].worldRank, 3);
  EXPECT_EQ(gPlayers[24].worldRank, 99);
}

TEST(ComputeWorldRanking, SameOrderAsTheExchangeProcedureWithItsComparator) {
  // Many ties in prestige and nationality, negative prestige, and extreme values.
  ClearWorld();
  SeedRandom(31337);
  for (int i = 0; i <= 699; ++i) {
    gPlayers[i].role = PlayerRole::Goalkeeper;
    gPlayers[i].prestige = int16_t(DrawRandom() % 40 - 10);
    gPlayers[i].nationality = int16_t(DrawRandom() % 5);
  }
  gPlayers[5].prestige = 32767;
  gPlayers[6].prestige = -32768;
  gPlayers[7].nationality = -32768;
  gPlayers[8].nationality = 32767;
  gCareer.prestigePoints = 12;
  gCareer.leagueIndex = 3;
  ComputeWorldRanking();
  std::vector<int16_t> expected;
  for (int i = 0; i <= 699; ++i) expected.push_back(int16_t(i));
  ExchangeSort(expected.data(), int(expected.size()), KeeperRankLess, false);
  EXPECT_EQ(Sorted(), expected);
}

TEST(ComputeWorldRanking, DamagedRolesStayInsideTheList) {
  ClearWorld();
  for (PlayerRecord& p : gPlayers) p.role = PlayerRole::Goalkeeper;  // e.g. a damaged savegame
  for (int i = 0; i < kPlayerCount; ++i) gPlayers[i].prestige = int16_t(i % 7);
  ComputeWorldRanking();
  EXPECT_EQ(gSortedCount, kSortedListSize);
}

TEST(SortNationTeamsByFame, WeakestFirstHigherIdFirstOnTies) {
  ClearWorld();
  const int16_t fames[][2] = {{30, 60}, {31, 40}, {32, 40}, {33, 55}, {34, 40}, {35, 10}};
  for (const auto& [id, fame] : fames) {
    gTeams[id].nation = 5;
    gTeams[id].division = 1;
    gTeams[id].fame = fame;
  }
  gTeams[35].division = 2;  // second division: not listed
  gTeams[33].division = 3;  // being relegated: listed
  gSortedCount = 123;
  EXPECT_EQ(SortNationTeamsByFame(4), 5);
  EXPECT_EQ(std::vector<int16_t>(gSortedList, gSortedList + 5), (std::vector<int16_t>{34, 32, 31, 33, 30}));
  EXPECT_EQ(gSortedCount, 123);  // the count is not set
}

TEST(ExchangeSort, SwapWhenSelectsTheDirection) {
  int16_t list[] = {3, 1, 2};
  ExchangeSort(list, 3, IndexGreater, false);  // exchange when a does not rank below b
  EXPECT_EQ(std::vector<int16_t>(list, list + 3), (std::vector<int16_t>{1, 2, 3}));
  ExchangeSort(list, 3, IndexGreater, true);
  EXPECT_EQ(std::vector<int16_t>(list, list + 3), (std::vector<int16_t>{3, 2, 1}));
}

}  // namespace
