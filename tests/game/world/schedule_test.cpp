// schedule_test.cpp: the double round robin of one first division.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "game/game.h"

namespace {

// A world of n first-division teams of nation 1 (ids 2, 4, 6, ...), with second-division teams and
// teams of other nations between them, and the last team of the file in the first division.
std::vector<int16_t> MakeDivision(int n) {
  std::memset(gTeams, 0, sizeof gTeams);
  std::memset(gLeagues, 0, sizeof gLeagues);
  gTeamCount = 174;
  std::vector<int16_t> ids;
  for (int id = 1; id <= 174; ++id) {
    TeamRecord& t = gTeams[id];
    t.squadFlag = 2;
    t.nation = int16_t(id % 2 == 0 && int(ids.size()) < n ? 1 : 2);
    t.division = int16_t(id % 3 == 0 && t.nation == 2 ? 2 : 1);
    if (t.nation == 1) ids.push_back(int16_t(id));
  }
  gTeams[173].nation = 3;
  gTeams[173].division = 2;
  gTeams[174].nation = 1;
  gTeams[174].division = 1;
  return ids;
}

struct Fixture {
  int16_t home, away, homeGoals, awayGoals;
};
Fixture At(int day, int slot) {
  const FixtureDay& d = gLeagues[0].days[day];
  return {d.home[slot], d.away[slot], d.homeGoals[slot], d.awayGoals[slot]};
}

TEST(GenerateFixtures, DoubleRoundRobinForEveryEvenSize) {
  for (int m = 2; m <= 24; m += 2) {
    std::vector<int16_t> ids = MakeDivision(m);
    ASSERT_EQ(int(ids.size()), m);
    // Stale values that must be overwritten (goals) or left alone (day 0, later days, later slots).
    for (int day = 0; day < kFixtureDays; ++day)
      for (int s = 0; s < kFixturesPerDay; ++s) {
        FixtureDay& d = gLeagues[0].days[day];
        d.home[s] = d.away[s] = d.homeGoals[s] = d.awayGoals[s] = 77;
      }
    SeedRandom(uint32_t(1000 + m));
    GenerateFixtures(0);

    const int days = 2 * m - 2;
    std::map<std::pair<int, int>, int> dayOfPairing;  // (home, away) -> day
    for (int day = 1; day <= days; ++day) {
      std::set<int> seen;
      for (int s = 0; s < m / 2; ++s) {
        Fixture f = At(day, s);
        EXPECT_EQ(f.homeGoals, 0);
        EXPECT_EQ(f.awayGoals, 0);
        EXPECT_TRUE(seen.insert(f.home).second && seen.insert(f.away).second) << "m " << m << " day " << day;
        EXPECT_TRUE(dayOfPairing.emplace(std::make_pair(f.home, f.away), day).second) << "pairing twice";
      }
      EXPECT_EQ(seen, std::set<int>(ids.begin(), ids.end())) << "m " << m << " day " << day;
      for (int s = m / 2; s < kFixturesPerDay; ++s) EXPECT_EQ(At(day, s).home, 77) << "slot beyond m/2";
    }
    EXPECT_EQ(int(dayOfPairing.size()), m * (m - 1));  // every ordered pair: home once, away once
    for (const auto& [pair, day] : dayOfPairing) {
      if (day >= m) continue;
      auto back = dayOfPairing.find({pair.second, pair.first});
      ASSERT_NE(back, dayOfPairing.end());
      EXPECT_EQ(back->second, day + m - 1) << "second half repeats the first, swapped";
    }
    // The team at the head of the list never rotates: at home all first half, away all second half.
    int16_t head = At(1, 0).home;
    for (int day = 1; day < m; ++day) EXPECT_EQ(At(day, 0).home, head);
    for (int day = m; day <= days; ++day) EXPECT_EQ(At(day, 0).away, head);
    EXPECT_EQ(At(0, 0).home, 77);
    EXPECT_EQ(At(days + 1, 0).home, 77);
  }
}

TEST(GenerateFixtures, EighteenTeams) {
  std::vector<int16_t> ids = MakeDivision(18);
  SeedRandom(42);
  GenerateFixtures(0);
  for (int day = 1; day <= 34; ++day)
    for (int s = 0; s < 9; ++s) {
      EXPECT_NE(At(day, s).home, 174) << "the file's last team never plays";
      EXPECT_NE(At(day, s).home, 0);
      EXPECT_NE(At(day, s).away, 0);
    }
  EXPECT_EQ(At(35, 0).home, 0);
  // Every slot keeps its home side for the whole first half: A on even slots, B on odd ones.
  std::set<int> homeOnDay1;
  for (int s = 0; s < 9; ++s) homeOnDay1.insert(At(1, s).home);
  EXPECT_EQ(homeOnDay1.size(), 9u);
}

TEST(GenerateFixtures, RotationAndSlotsWithoutShuffle) {
  // Below 5 teams no exchange can happen, so the schedule follows from the list order alone.
  MakeDivision(4);  // ids 2, 4, 6, 8
  SeedRandom(5);
  GenerateFixtures(0);
  const Fixture expected[6][2] = {
      {{2, 8, 0, 0}, {6, 4, 0, 0}},  // day 1: t1-t4, t3-t2 (odd slot: B at home)
      {{2, 4, 0, 0}, {8, 6, 0, 0}},  // day 2: after the rotation t = 2, 6, 8, 4
      {{2, 6, 0, 0}, {4, 8, 0, 0}},  // day 3: t = 2, 8, 4, 6
      {{8, 2, 0, 0}, {4, 6, 0, 0}},  // days 4..6: the first half with home and away exchanged
      {{4, 2, 0, 0}, {6, 8, 0, 0}},
      {{6, 2, 0, 0}, {8, 4, 0, 0}},
  };
  for (int day = 1; day <= 6; ++day)
    for (int s = 0; s < 2; ++s) {
      Fixture f = At(day, s);
      EXPECT_EQ(f.home, expected[day - 1][s].home) << day << "/" << s;
      EXPECT_EQ(f.away, expected[day - 1][s].away) << day << "/" << s;
    }
}

TEST(GenerateFixtures, ShuffleOfFifteenSwapAttempts) {
  // Day 1 shows the shuffled list whole: slot i pairs t[i+1] with t[m-i], t[i+1] at home on even slots.
  for (int m : {6, 18, 24}) {
    for (uint32_t seed = 0; seed < 40; ++seed) {
      std::vector<int16_t> ids = MakeDivision(m);
      std::vector<int16_t> t(1, 0);
      t.insert(t.end(), ids.begin(), ids.end());
      SeedRandom(seed);
      for (int attempt = 0; attempt < 15; ++attempt) {
        int a = DrawRandom() % m - 2;
        int b = DrawRandom() % m - 2;
        if (a != b && a > 0 && b > 0) std::swap(t[a], t[b]);
      }
      SeedRandom(seed);
      GenerateFixtures(0);
      for (int i = 0; i < m / 2; ++i) {
        Fixture f = At(1, i);
        EXPECT_EQ(i % 2 == 0 ? f.home : f.away, t[i + 1]) << "m " << m << " seed " << seed << " slot " << i;
        EXPECT_EQ(i % 2 == 0 ? f.away : f.home, t[m - i]) << "m " << m << " seed " << seed << " slot " << i;
      }
    }
  }
}

TEST(GenerateFixtures, DrawsAndSmallDivisions) {
  // The first 30 draws of a call are the shuffle's and there are no others.
  for (int m : {1, 6, 18}) {
    MakeDivision(m);
    SeedRandom(99);
    GenerateFixtures(0);
    uint32_t after = gRandomState;
    SeedRandom(99);
    for (int i = 0; i < 30; ++i) DrawRandom();
    EXPECT_EQ(after, gRandomState) << m;
  }
  // Same state, same table: same schedule.
  MakeDivision(18);
  SeedRandom(3);
  GenerateFixtures(0);
  LeagueRecord first = gLeagues[0];
  SeedRandom(3);
  GenerateFixtures(0);
  EXPECT_EQ(std::memcmp(&first, &gLeagues[0], sizeof first), 0);

  // No team: no draws and nothing written. One team: the draws, but no turns.
  MakeDivision(0);
  SeedRandom(11);
  GenerateFixtures(0);
  EXPECT_EQ(gRandomState, 11u);
  MakeDivision(1);
  GenerateFixtures(0);
  for (const FixtureDay& d : gLeagues[0].days) EXPECT_EQ(d.home[0], 0);
  GenerateFixtures(-1);  // outside the eight leagues: ignored
  GenerateFixtures(8);
}

TEST(GenerateFixtures, OddSizeLeavesOneTeamOutEachDay) {
  std::vector<int16_t> ids = MakeDivision(5);
  SeedRandom(8);
  GenerateFixtures(0);
  for (int day = 1; day <= 8; ++day) {
    std::set<int> playing = {At(day, 0).home, At(day, 0).away, At(day, 1).home, At(day, 1).away};
    EXPECT_EQ(playing.size(), 4u);
    for (int t : playing) EXPECT_TRUE(std::count(ids.begin(), ids.end(), t) == 1);
  }
  EXPECT_EQ(At(1, 2).home, 0);  // only m/2 slots are written
}

}  // namespace
