// lineup_test.cpp: the eleven and the bench chosen from a squad, with bans and unfit players, the
// line-ups of a new career replayed draw by draw, and the strength sums.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/game/world_files.h"

namespace {

uint32_t gTestClock = 1;
uint32_t TestClock() { return gTestClock; }

constexpr int16_t kTeam = 9;

// A squad of 22 in the role slots (players 100..121), all fit (conditions 90..98).
void MakeSquad() {
  std::memset(gPlayers, 0, sizeof gPlayers);
  std::memset(gTeams, 0, sizeof gTeams);
  gTeamCount = 174;
  for (int k = 0; k < kSquadSize; ++k) {
    int16_t id = int16_t(100 + k);
    PlayerRecord& p = gPlayers[id];
    p.role = k < 3 ? PlayerRole::Goalkeeper
             : k < 10 ? PlayerRole::Defender
             : k < 17 ? PlayerRole::Midfielder
                      : PlayerRole::Forward;
    p.teamId = kTeam;
    p.condition = int16_t(90 + k % 9);
    p.status = LineupStatus::Bench;  // stale, from an earlier week
    gTeams[kTeam].squad[k] = id;
  }
  gTeams[kTeam].squadFlag = 2;
}

struct Count {
  int playing[4] = {}, bench[4] = {}, out = 0;
};
Count CountLineup() {
  Count c;
  for (int k = 0; k < kSquadSize; ++k) {
    const PlayerRecord& p = gPlayers[gTeams[kTeam].squad[k]];
    if (p.status == LineupStatus::Playing) ++c.playing[int(p.role)];
    else if (p.status == LineupStatus::Bench) ++c.bench[int(p.role)];
    else ++c.out;
  }
  return c;
}

class LineupTest : public ::testing::Test {
 protected:
  void SetUp() override { SetRandomClockForTests(TestClock); }
  void TearDown() override { SetRandomClockForTests(nullptr); }
};

TEST_F(LineupTest, ElevenPlayingSixOnTheBenchInEveryFormation) {
  const int formations[4][3] = {{5, 3, 2}, {4, 4, 2}, {4, 3, 3}, {3, 4, 3}};
  bool seen[4] = {};
  for (uint32_t clock = 1; clock <= 60; ++clock) {
    MakeSquad();
    gTestClock = clock;
    ChooseLineup(kTeam);
    Count c = CountLineup();
    EXPECT_EQ(c.playing[0], 1);
    EXPECT_EQ(gPlayers[100].status, LineupStatus::Playing) << "the first keeper always plays";
    EXPECT_NE(gPlayers[101].status, LineupStatus::Playing);
    EXPECT_NE(gPlayers[102].status, LineupStatus::Playing);
    int f = 0;
    while (f < 4 && !(c.playing[1] == formations[f][0] && c.playing[2] == formations[f][1] &&
                      c.playing[3] == formations[f][2]))
      ++f;
    ASSERT_LT(f, 4) << "not a formation: " << c.playing[1] << "-" << c.playing[2] << "-" << c.playing[3];
    seen[f] = true;
    EXPECT_EQ(c.bench[0], 1);
    EXPECT_EQ(c.bench[1], 2);
    EXPECT_EQ(c.bench[2], 2);
    EXPECT_EQ(c.bench[3], 1);
    EXPECT_EQ(c.out, 5);
  }
  for (bool s : seen) EXPECT_TRUE(s);

  // The same millisecond gives the same line-up.
  MakeSquad();
  gTestClock = 77;
  ChooseLineup(kTeam);
  LineupStatus first[kSquadSize];
  for (int k = 0; k < kSquadSize; ++k) first[k] = gPlayers[100 + k].status;
  ChooseLineup(kTeam);
  for (int k = 0; k < kSquadSize; ++k) EXPECT_EQ(gPlayers[100 + k].status, first[k]) << k;
}

TEST_F(LineupTest, BansAndUnfitPlayersLowerThePicks) {
  struct Case {
    const char* what;
    void (*spoil)();
    int maxDefenders, maxMidfielders, maxForwards;  // Playing at most
    int benchDefenders;                             // -1: not checked
  };
  const Case cases[] = {
      {"3 of 7 defenders banned",
       [] { for (int id : {103, 104, 105}) gPlayers[id].suspension = 1; }, 4, 4, 3, 2},
      {"every defender banned",  // bench picks ignore bans
       [] { for (int id = 103; id <= 109; ++id) gPlayers[id].suspension = 2; }, 0, 4, 3, 2},
      {"every forward banned",
       [] { for (int id = 117; id <= 121; ++id) gPlayers[id].suspension = 1; }, 5, 4, 0, 2},
      {"every midfielder without condition",
       [] { for (int id = 110; id <= 116; ++id) gPlayers[id].condition = 0; }, 5, 0, 3, 2},
      {"the squad lists one forward five times",
       [] { for (int k = 17; k < 22; ++k) gTeams[kTeam].squad[k] = 117; }, 5, 4, 1, 2},
      {"damaged ids in the squad",
       [] { for (int k = 3; k < 22; ++k) gTeams[kTeam].squad[k] = -1; }, 0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    for (uint32_t clock = 1; clock <= 8; ++clock) {
      MakeSquad();
      gPlayers[100].suspension = 3;  // the first keeper plays even when banned
      gPlayers[100].condition = 0;
      c.spoil();
      gTestClock = clock;
      ChooseLineup(kTeam);  // must end
      int playing[4] = {}, benchDefenders = 0;
      for (int id = 100; id < 122; ++id) {
        if (gPlayers[id].status == LineupStatus::Playing) {
          ++playing[int(gPlayers[id].role)];
          EXPECT_EQ(id == 100 || gPlayers[id].suspension == 0, true) << c.what << ": banned player plays";
          EXPECT_TRUE(id == 100 || gPlayers[id].condition > 0) << c.what;
        }
        if (gPlayers[id].status == LineupStatus::Bench && gPlayers[id].role == PlayerRole::Defender)
          ++benchDefenders;
      }
      EXPECT_EQ(gPlayers[100].status, LineupStatus::Playing) << c.what;
      EXPECT_LE(playing[1], c.maxDefenders) << c.what;
      EXPECT_LE(playing[2], c.maxMidfielders) << c.what;
      EXPECT_LE(playing[3], c.maxForwards) << c.what;
      if (c.benchDefenders >= 0) {
        EXPECT_EQ(benchDefenders, c.benchDefenders) << c.what;
      }
    }
  }

  // 3 of 7 defenders banned and formation 0 (5 defenders): exactly the 4 others play, the bench takes
  // two defenders, banned ones included.
  bool sawFiveAtTheBack = false;
  for (uint32_t clock = 1; clock <= 60; ++clock) {
    MakeSquad();
    for (int id : {103, 104, 105}) gPlayers[id].suspension = 1;
    gTestClock = clock;
    SeedRandomFromClock();
    if (DrawRandom() % 4 != 0) continue;
    sawFiveAtTheBack = true;
    ChooseLineup(kTeam);
    Count c = CountLineup();
    EXPECT_EQ(c.playing[1], 4);
    EXPECT_EQ(c.playing[2], 3);
    EXPECT_EQ(c.playing[3], 2);
    EXPECT_EQ(c.bench[1], 2);
  }
  EXPECT_TRUE(sawFiveAtTheBack);
}

// A clock that moves on by one millisecond at each reading: every team's line-up gets a seed of its
// own.
uint32_t gTick;
uint32_t TickingClock() { return gTick++; }

// One team's line-up as the rule draws it from the seed its choice reads off the clock, on the
// squad's roles and conditions (no bans in a new world).
std::vector<LineupStatus> ReplayLineup(const TeamRecord& team, uint32_t seed) {
  std::vector<LineupStatus> status(kSquadSize, LineupStatus::NotInSquad);
  SeedRandom(seed);
  const int formations[4][3] = {{5, 3, 2}, {4, 4, 2}, {4, 3, 3}, {3, 4, 3}};
  const int* f = formations[DrawRandom() % 4];
  status[0] = LineupStatus::Playing;
  const struct {
    PlayerRole role;
    LineupStatus given;
    int picks;
  } loops[] = {
      {PlayerRole::Defender, LineupStatus::Playing, f[0]}, {PlayerRole::Midfielder, LineupStatus::Playing, f[1]},
      {PlayerRole::Forward, LineupStatus::Playing, f[2]},  {PlayerRole::Goalkeeper, LineupStatus::Bench, 1},
      {PlayerRole::Defender, LineupStatus::Bench, 2},      {PlayerRole::Midfielder, LineupStatus::Bench, 2},
      {PlayerRole::Forward, LineupStatus::Bench, 1},
  };
  for (const auto& loop : loops) {
    int threshold = 99;
    for (int picked = 0; picked < loop.picks;) {
      int k = DrawRandom() % 22;
      const PlayerRecord& p = gPlayers[team.squad[k]];
      if (p.role == loop.role && status[k] == LineupStatus::NotInSquad && p.condition > threshold) {
        status[k] = loop.given;
        ++picked;
      }
      if (threshold > 0) --threshold;
    }
  }
  return status;
}

TEST(NewCareerLineups, ReplayDrawByDraw) {
  std::string folder = std::string(VARNHOLM_TEST_TMP) + "/world";
  std::filesystem::create_directories(folder);
  world_files::WriteWorld(folder);
  Sys_SetAlertRecorderForTests(world_files::RecordAlert);
  ASSERT_TRUE(LoadTeamsAndNamePoolsFrom(folder.c_str()));
  SetRandomClockForTests(TickingClock);
  for (uint32_t seed : {3u, 0xC0FFEEu}) {
    SCOPED_TRACE(seed);
    const uint32_t firstTick = seed * 7 + 100;
    gTick = firstTick;
    std::memset(gPlayers, 0, sizeof gPlayers);  // as in a fresh run: no bans left from an earlier career
    SeedRandom(seed);
    StartNewCareer();
    // The choices run for every team read from the file, in ascending id, each reading the clock once.
    uint32_t tick = firstTick;
    int teams = 0;
    for (int t = 0; t < gTeamCount; ++t) {
      const TeamRecord& team = gTeams[t];
      if (team.squadFlag != 2) continue;
      ++teams;
      for (int k = 0; k < kSquadSize; ++k) ASSERT_EQ(gPlayers[team.squad[k]].suspension, 0);
      std::vector<LineupStatus> want = ReplayLineup(team, tick++);
      for (int k = 0; k < kSquadSize; ++k)
        ASSERT_EQ(gPlayers[team.squad[k]].status, want[k]) << "team " << t << " squad slot " << k;
    }
    EXPECT_EQ(teams, 173);  // teams 1..173: the file's last team is not below gTeamCount
    EXPECT_EQ(gTick, tick) << "a line-up choice that does not read the clock once";
  }
  SetRandomClockForTests(nullptr);
  Sys_SetAlertRecorderForTests(nullptr);
}

TEST(TeamStrength, SumsOfPlayingMembers) {
  std::memset(gPlayers, 0, sizeof gPlayers);
  auto skills = [](int16_t id, int16_t each) {
    PlayerRecord& p = gPlayers[id];
    p.generalSkill1 = p.generalSkill2 = p.generalSkill3 = p.generalSkill4 = each;
    p.heading = p.defending = p.shooting = p.midfield = p.goalkeeping = each;
  };
  skills(10, 50);
  skills(11, 50);
  skills(12, 60);
  EXPECT_EQ(ComputePlayerStrength(10), 450);
  gPlayers[10].teamId = 1;
  gPlayers[11].teamId = 2;
  gPlayers[12].teamId = 1;
  gPlayers[10].status = gPlayers[11].status = LineupStatus::Playing;
  gPlayers[12].status = LineupStatus::Bench;
  EXPECT_EQ(ComputeTeamStrength(1), ComputeTeamStrength(2));  // equal skills, equal strengths
  EXPECT_EQ(ComputeTeamStrength(3), 0);                       // nobody playing
  // The sums are 16-bit: 80 players of strength 900 wrap.
  for (int id = 1000; id < 1080; ++id) {
    skills(int16_t(id), 100);
    gPlayers[id].teamId = 4;
    gPlayers[id].status = LineupStatus::Playing;
  }
  EXPECT_EQ(ComputeTeamStrength(4), int16_t(80 * 900));
  EXPECT_EQ(ComputePlayerStrength(-1), 0);
}

}  // namespace
