// worldgen_test.cpp: the skill roll, the career defaults and the whole generated world, from fixture
// files and from the program's own data files.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/game/world_files.h"

namespace {

namespace wf = world_files;

uint32_t TestClock() { return 4242; }

// Finds a seed whose next two draws make 60 + d1 % 3 + d2 % 120 equal to target.
bool SeedForRoll120(int target, uint32_t* seed) {
  for (uint32_t s = 0; s < 200000; ++s) {
    SeedRandom(s);
    int d1 = DrawRandom() % 3;
    int d2 = DrawRandom() % 120;
    if (60 + d1 + d2 == target) {
      *seed = s;
      return true;
    }
  }
  return false;
}

TEST(RollPlayerSkill, HundredStaysAboveBecomesNinetyNine) {
  const struct {
    int sum, result;
  } cases[] = {{99, 99}, {100, 100}, {101, 99}, {179, 99}};
  for (const auto& c : cases) {
    uint32_t seed;
    ASSERT_TRUE(SeedForRoll120(c.sum, &seed)) << c.sum;
    SeedRandom(seed);
    EXPECT_EQ(RollPlayerSkill(120), c.result) << c.sum;
  }
  // Two draws per roll, the %3 one first; the smallest base gives 0..2, and a base below 1 does not
  // divide by zero.
  for (uint32_t s = 0; s < 50; ++s) {
    SeedRandom(s);
    int16_t d1 = DrawRandom();
    int16_t d2 = DrawRandom();
    uint32_t after = gRandomState;
    SeedRandom(s);
    EXPECT_EQ(RollPlayerSkill(10), 5 + d1 % 3 + d2 % 10);
    EXPECT_EQ(gRandomState, after);
    int16_t low = RollPlayerSkill(1);
    EXPECT_TRUE(low >= 0 && low <= 2);
    EXPECT_LE(RollPlayerSkill(0), 2);
  }
}

// Checks the generated world against the rules that hold for every generator state.
void CheckWorld() {
  EXPECT_EQ(gFreeSkillPoints, 30);
  EXPECT_STREQ(gCareer.name, "Goalkeeper Name");
  EXPECT_EQ(gCareer.leagueIndex, -1);
  EXPECT_EQ(gCareer.teamId, 0);
  EXPECT_EQ(gCareer.age, 18);
  EXPECT_EQ(gCareer.condition, 100);
  EXPECT_EQ(gCareer.trainingPoints, 50);
  EXPECT_EQ(gCareer.contractYears, 3);
  EXPECT_EQ(gCareer.coachConsideration, 7);
  EXPECT_TRUE(gCareer.retirementAge >= 34 && gCareer.retirementAge <= 42);
  EXPECT_EQ(gLeagueDay, 1);
  EXPECT_EQ(gSeasonIndex, 0);
  EXPECT_EQ(gReservedWords[2], 1);

  int keepers = 0, keepersWithoutTeam = 0;
  for (int i = 1; i < kPlayerCount; ++i) {
    const PlayerRecord& p = gPlayers[i];
    ASSERT_EQ(p.role == PlayerRole::Goalkeeper, i <= 699) << i;
    if (p.role == PlayerRole::Goalkeeper) {
      ++keepers;
      if (p.teamId == -1) ++keepersWithoutTeam;
    }
    ASSERT_TRUE(p.condition >= 90 && p.condition <= 98) << i;
    for (int16_t skill : {p.generalSkill1, p.generalSkill2, p.generalSkill3, p.generalSkill4, p.heading,
                          p.defending, p.shooting, p.midfield, p.goalkeeping})
      ASSERT_TRUE(skill >= 0 && skill <= 100) << i;
    ASSERT_NE(p.teamId, 0) << i;
    ASSERT_NE(p.teamId, 174) << "the file's last team never gets a squad";
    ASSERT_GE(p.firstName, 1);
    // Names come from the pool of the nationality he was last named under: a free player's own, a
    // home-grown squad member's team code; one whose five-in-nine draw failed keeps his first names
    // while his nationality is the team's nation value 1..8.
    if (p.teamId == -1) {
      ASSERT_TRUE(p.nationality >= 1 && p.nationality <= 63) << i;
      EXPECT_EQ(gFirstNames[p.firstName].pool, NamePoolOfNationality(p.nationality)) << i;
    } else if (p.nationality == gTeams[p.teamId].nationality) {
      EXPECT_EQ(gFirstNames[p.firstName].pool, NamePoolOfNationality(p.nationality)) << i;
    }
    if (p.surname >= 0) {
      EXPECT_EQ(gSurnames[p.surname].pool, gFirstNames[p.firstName].pool) << i;
    }
    // A keeper's prestige: goalkeeping / 4 plus 0..4, and in a squad fame / 5 + 66 - 3 x his first
    // shirt (1, 12 or 22 by slot, even when renumbered later).
    if (p.role == PlayerRole::Goalkeeper) {
      int extra = p.prestige - p.goalkeeping / 4;
      if (p.teamId > 0) {
        const TeamRecord& team = gTeams[p.teamId];
        int slot = 0;
        while (slot < 3 && team.squad[slot] != i) ++slot;
        ASSERT_LT(slot, 3) << i;
        const int firstShirts[3] = {1, 12, 22};
        extra -= team.fame / 5 + 66 - 3 * firstShirts[slot];
      }
      EXPECT_TRUE(extra >= 0 && extra <= 4) << "keeper " << i << " prestige " << p.prestige;
    }
  }
  EXPECT_EQ(keepers, 699);
  EXPECT_EQ(keepersWithoutTeam, 180);

  const int16_t tableShirts[kSquadSize] = {1, 12, 22, 2, 3, 4, 5, 6, 13, 14, 7,
                                           8, 15, 16, 17, 18, 19, 9, 10, 11, 20, 21};
  for (int t = 1; t <= 173; ++t) {
    const TeamRecord& team = gTeams[t];
    std::set<int16_t> members;
    int renumbered = 0, playing = 0, bench = 0;
    for (int k = 0; k < kSquadSize; ++k) {
      int16_t id = team.squad[k];
      ASSERT_TRUE(id >= 1 && id < kPlayerCount) << t;
      ASSERT_TRUE(members.insert(id).second) << "player twice in squad of " << t;
      const PlayerRecord& p = gPlayers[id];
      PlayerRole slotRole = k < 3 ? PlayerRole::Goalkeeper
                            : k < 10 ? PlayerRole::Defender
                            : k < 17 ? PlayerRole::Midfielder
                                     : PlayerRole::Forward;
      EXPECT_EQ(p.role, slotRole);
      EXPECT_EQ(p.teamId, t);
      EXPECT_TRUE(p.nationality == team.nation || p.nationality == team.nationality) << t;
      if (p.shirt >= 23 && p.shirt <= 38) {
        ++renumbered;
      } else {
        EXPECT_EQ(p.shirt, tableShirts[k]) << "team " << t << " slot " << k;
      }
      if (p.status == LineupStatus::Playing) ++playing;
      if (p.status == LineupStatus::Bench) ++bench;
    }
    EXPECT_TRUE(renumbered >= 1 && renumbered <= 4) << t;
    EXPECT_EQ(playing, 11) << t;
    EXPECT_EQ(bench, 6) << t;
    EXPECT_EQ(gPlayers[team.squad[0]].status, LineupStatus::Playing);
  }

  for (int k = 0; k < kLeagueCount; ++k) {
    int n = gLeagues[k].teamCount;
    for (int day = 1; day <= 2 * n - 2; ++day)
      for (int s = 0; s < n / 2; ++s) {
        int16_t home = gLeagues[k].days[day].home[s];
        ASSERT_TRUE(home >= 1 && home <= 173) << k << " " << day;
        EXPECT_EQ(gTeams[home].nation, k + 1);
        EXPECT_EQ(gTeams[home].division, 1);
      }
  }
}

class NewCareerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRandomClockForTests(TestClock);
    Sys_SetAlertRecorderForTests(wf::RecordAlert);
  }
  void TearDown() override {
    SetRandomClockForTests(nullptr);
    Sys_SetAlertRecorderForTests(nullptr);
  }
};

TEST_F(NewCareerTest, FixtureWorldIsCompleteAndRepeatable) {
  std::string folder = std::string(VARNHOLM_TEST_TMP) + "/world";
  std::filesystem::create_directories(folder);
  wf::WriteWorld(folder);
  ASSERT_TRUE(LoadTeamsAndNamePoolsFrom(folder.c_str()));

  gPlayers[0] = PlayerRecord{};
  gPlayers[0].firstName = 3;
  gCareer.face = 6;  // left from an earlier career
  SeedRandom(2024);
  uint32_t seed = gRandomState;
  StartNewCareer();
  CheckWorld();
  EXPECT_EQ(gPlayers[0].firstName, 3) << "player 0 is never generated";
  EXPECT_EQ(gCareer.face, 6);
  // The order of the first draws: retirement age, then player 1's condition, nationality test and
  // nationality.
  SeedRandom(seed);
  EXPECT_EQ(gCareer.retirementAge, DrawRandom() % 9 + 34);
  EXPECT_EQ(gPlayers[1].condition, DrawRandom() % 9 + 90);
  int r = DrawRandom() % 10;
  int nationality = r <= 6 ? DrawRandom() % 34 + 1 : DrawRandom() % 63 + 1;
  if (gPlayers[1].teamId == -1) {
    EXPECT_EQ(gPlayers[1].nationality, nationality);
  }

  // The same generator state (and, here, the same clock) gives the same world.
  std::vector<PlayerRecord> players(gPlayers, gPlayers + kPlayerCount);
  std::vector<TeamRecord> teams(gTeams, gTeams + kTeamSlots);
  LeagueRecord leagues[kLeagueCount];
  std::memcpy(leagues, gLeagues, sizeof leagues);
  SeedRandom(seed);
  StartNewCareer();
  EXPECT_EQ(std::memcmp(players.data(), gPlayers, sizeof gPlayers), 0);
  EXPECT_EQ(std::memcmp(teams.data(), gTeams, sizeof gTeams), 0);
  EXPECT_EQ(std::memcmp(leagues, gLeagues, sizeof leagues), 0);
}

// Steps up to the shirts, replayed draw by draw from the order the generation must keep, on a player
// table cleared as before the generation.
void ReplayWorldUpToTheShirts(uint32_t seed) {
  std::memset(gPlayers, 0, sizeof gPlayers);
  SeedRandom(seed);
  DrawRandom();  // the retirement age
  int keepers = 0;
  for (int i = 1; i < kPlayerCount; ++i) {
    PlayerRecord& p = gPlayers[i];
    p.condition = int16_t(DrawRandom() % 9 + 90);
    int r = DrawRandom() % 10;
    p.nationality = int16_t(r <= 6 ? DrawRandom() % 34 + 1 : DrawRandom() % 63 + 1);
    if (keepers < 699) {
      p.role = PlayerRole::Goalkeeper;
      ++keepers;
    } else {
      p.role = PlayerRole(DrawRandom() % 3 + 1);
    }
    PickPlayerName(int16_t(i));
    int16_t f = gTeams[p.nationality].fame;
    p.generalSkill4 = RollPlayerSkill(f);
    p.generalSkill2 = RollPlayerSkill(f);
    p.heading = RollPlayerSkill(f);
    p.generalSkill1 = RollPlayerSkill(f);
    p.generalSkill3 = RollPlayerSkill(f);
    auto own = [&](PlayerRole role, int other) { return int16_t(p.role == role ? 2 * f : other); };
    p.goalkeeping = RollPlayerSkill(own(PlayerRole::Goalkeeper, f / 2));
    p.defending = RollPlayerSkill(own(PlayerRole::Defender, int(f / 1.5)));
    p.midfield = RollPlayerSkill(own(PlayerRole::Midfielder, int(f / 1.5)));
    p.shooting = RollPlayerSkill(own(PlayerRole::Forward, int(f / 1.5)));
    p.teamId = -1;
    if (p.role == PlayerRole::Goalkeeper) p.prestige = int16_t(p.goalkeeping / 4 + DrawRandom() % 5);
  }
  const int counts[4] = {3, 7, 7, 5};
  const int16_t shirts[4][7] = {{1, 12, 22}, {2, 3, 4, 5, 6, 13, 14}, {7, 8, 15, 16, 17, 18, 19},
                                {9, 10, 11, 20, 21}};
  for (int t = 0; t < gTeamCount; ++t) {
    TeamRecord& team = gTeams[t];
    if (team.squadFlag <= 0) continue;
    int slot = 0;
    for (int role = 0; role < 4; ++role)
      for (int k = 0; k < counts[role]; ++k) {
        int16_t id;
        do id = int16_t(DrawRandom() % 10000);
        while (int(gPlayers[id].role) != role || gPlayers[id].teamId != -1);
        PlayerRecord& p = gPlayers[id];
        team.squad[slot++] = id;
        p.shirt = shirts[role][k];
        p.teamId = int16_t(t);
        p.nationality = team.nation;
        if (DrawRandom() % 9 > 3) {
          p.nationality = team.nationality;
          PickPlayerName(id);
        }
        if (role == 0) p.prestige = int16_t(p.prestige + team.fame / 5 + 66 - 3 * p.shirt);
      }
  }
  for (int t = 0; t < gTeamCount; ++t) {
    if (gTeams[t].squadFlag <= 0) continue;
    for (int hits = 0; hits < 4;) {
      int id = DrawRandom() % 10000;
      if (gPlayers[id].teamId != t) continue;
      ++hits;
      gPlayers[id].shirt = int16_t(19 + 4 * hits + DrawRandom() % 4);
    }
  }
}

TEST_F(NewCareerTest, DrawsInTheOrderOfTheGeneration) {
  std::string folder = std::string(VARNHOLM_TEST_TMP) + "/world";
  std::filesystem::create_directories(folder);
  wf::WriteWorld(folder);
  ASSERT_TRUE(LoadTeamsAndNamePoolsFrom(folder.c_str()));

  for (uint32_t seed : {5u, 0x9E3779B9u}) {
    std::memset(gPlayers, 0, sizeof gPlayers);
    SeedRandom(seed);
    StartNewCareer();
    std::vector<PlayerRecord> generated(gPlayers, gPlayers + kPlayerCount);
    std::vector<TeamRecord> teams(gTeams, gTeams + kTeamSlots);

    ReplayWorldUpToTheShirts(seed);
    for (int i = 0; i < kPlayerCount; ++i) {
      generated[i].status = gPlayers[i].status;  // the line-ups come after the replayed steps
      ASSERT_EQ(std::memcmp(&generated[i], &gPlayers[i], sizeof(PlayerRecord)), 0) << "player " << i;
    }
    for (int t = 0; t < kTeamSlots; ++t)
      ASSERT_EQ(std::memcmp(teams[t].squad, gTeams[t].squad, sizeof teams[t].squad), 0) << "team " << t;
  }
}

// A second career in the same run starts as clean as a fresh run: what the first one left behind is
// cleared, and the same seed (and clock) generates the same world as on a first start.
TEST_F(NewCareerTest, SecondCareerStartsClean) {
  std::string folder = std::string(VARNHOLM_TEST_TMP) + "/world";
  std::filesystem::create_directories(folder);
  wf::WriteWorld(folder);
  ASSERT_TRUE(LoadTeamsAndNamePoolsFrom(folder.c_str()));

  std::memset(gPlayers, 0, sizeof gPlayers);
  SeedRandom(31);
  StartNewCareer();
  std::vector<PlayerRecord> freshPlayers(gPlayers + 1, gPlayers + kPlayerCount);
  std::vector<TeamRecord> freshTeams(gTeams, gTeams + kTeamSlots);

  // A first career played for a few weeks, with everything the week and the screens leave behind.
  gCareer.teamId = 5;
  gCareer.leagueIndex = 0;
  PutUserKeeperIntoTeam();
  ComputeWorldRanking();
  for (int d = 0; d < 4; ++d) AdvanceLeagueDay();
  for (SeasonStatsRow& row : gCareer.seasons) row = {1, 2, 3, 4, 5, 6};
  for (int16_t& offer : gCareer.jobOffers) offer = 40;
  gCareer.attitude = 3;
  gCareer.attitudeLockWeeks = 4;
  for (TrainingType& t : gTrainingPlan) t = TrainingType::Running;
  gWeekFlag = gNotSelectedWarned = gRetirementWarned = gUserFixturePlayed = 1;
  for (int i = 700; i < kPlayerCount; i += 7) gPlayers[i].suspension = 2;  // bans would change line-ups
  gPlayers[900].yellowCards = 2;
  gPlayers[900].status = LineupStatus::Playing;
  gCareer.face = 4;

  SeedRandom(31);
  StartNewCareer();
  for (const SeasonStatsRow& row : gCareer.seasons)
    EXPECT_TRUE(row.played == 0 && row.goalsConceded == 0 && row.saves == 0 && row.rating == 0 &&
                row.injuries == 0 && row.spareWord == 0);
  for (int16_t offer : gCareer.jobOffers) EXPECT_EQ(offer, 0);
  EXPECT_EQ(gCareer.attitude, 0);
  EXPECT_EQ(gCareer.attitudeLockWeeks, 0);
  for (TrainingType t : gTrainingPlan) EXPECT_EQ(t, TrainingType::None);
  EXPECT_EQ(gWeekFlag, 0);
  EXPECT_EQ(gNotSelectedWarned, 0);
  EXPECT_EQ(gRetirementWarned, 0);
  EXPECT_EQ(gUserFixturePlayed, 0);
  EXPECT_EQ(gCareer.face, 4) << "the face stays";
  EXPECT_EQ(gPlayers[0].teamId, 0);
  EXPECT_EQ(gPlayers[0].played + gPlayers[0].goals, 0);
  for (int i = 1; i < kPlayerCount; ++i)
    ASSERT_EQ(std::memcmp(&freshPlayers[i - 1], &gPlayers[i], sizeof(PlayerRecord)), 0) << "player " << i;
  for (int t = 0; t < kTeamSlots; ++t)
    ASSERT_EQ(std::memcmp(&freshTeams[t], &gTeams[t], sizeof(TeamRecord)), 0) << "team " << t;
}

// The file's last team in a first division: it never plays, and the season's length (from the
// nation's count) still matches the schedule written for the teams that do.
TEST_F(NewCareerTest, LastTeamInAFirstDivisionLeavesTheSeasonWhole) {
  std::string folder = std::string(VARNHOLM_TEST_TMP) + "/world174";
  std::filesystem::create_directories(folder);
  wf::WriteWorld(folder, 3);
  std::vector<wf::Team> teams = wf::StandardTeams();
  teams[174].division = 1;  // a 17th first-division team for the USA on paper
  wf::WriteTeams(folder, teams);
  ASSERT_TRUE(LoadTeamsAndNamePoolsFrom(folder.c_str()));

  std::memset(gLeagues[7].days, 0, sizeof gLeagues[7].days);
  SeedRandom(174);
  StartNewCareer();
  const LeagueRecord& usa = gLeagues[7];
  ASSERT_EQ(usa.teamCount, 16);
  const int days = 2 * usa.teamCount - 2;
  std::set<std::pair<int, int>> pairings;
  for (int day = 1; day <= days; ++day) {
    std::set<int> playing;
    for (int s = 0; s < usa.teamCount / 2; ++s) {
      int home = usa.days[day].home[s], away = usa.days[day].away[s];
      EXPECT_TRUE(home >= 155 && home <= 173 && away >= 155 && away <= 173) << day;
      EXPECT_TRUE(playing.insert(home).second && playing.insert(away).second) << day;
      pairings.insert({home, away});
    }
    EXPECT_EQ(playing.size(), 16u) << "day " << day;
  }
  EXPECT_EQ(pairings.size(), 16u * 15u);
  EXPECT_EQ(usa.days[days + 1].home[0], 0) << "no day beyond the season";
  for (int s = 0; s < kSquadSize; ++s) EXPECT_EQ(gTeams[174].squad[s], 0) << "no squad for the last team";
}

TEST_F(NewCareerTest, RealDataWorld) {
  std::string folder = std::string(VARNHOLM_PROGRAM_DIR) + "/data";
  if (!std::filesystem::exists(folder + "/teams.ini")) GTEST_SKIP() << "no generated data in " << folder;
  wf::Alerts().clear();
  ASSERT_TRUE(LoadTeamsAndNamePoolsFrom(folder.c_str())) << (wf::Alerts().empty() ? "" : wf::Alerts()[0]);
  for (int t = 1; t <= 174; ++t) EXPECT_NE(gTeams[t].name[0], 0) << t;
  for (int i = 1; i <= gFirstNameCount; ++i) EXPECT_NE(gFirstNames[i].text[0], 0) << "first name " << i;
  for (int i = 1; i <= gSurnameCount; ++i) EXPECT_NE(gSurnames[i].text[0], 0) << "surname " << i;

  for (uint32_t seed : {1u, 77u, 0xDEADBEEFu}) {
    SeedRandom(seed);
    StartNewCareer();
    CheckWorld();
    for (int i = 1; i < kPlayerCount; ++i) {
      const PlayerRecord& p = gPlayers[i];
      ASSERT_NE(FormatPlayerName(int16_t(i))[0], 0) << i;
      if (p.surname < 0) {
        EXPECT_EQ(gFirstNames[p.firstName].pool, NamePool::Chinese) << i;
      }
    }
  }

  // The new-career page's five weakest first-division teams of each nation that can be chosen.
  for (int k = 0; k < 6; ++k) {
    SortNationTeamsByFame(int16_t(k));
    for (int r = 0; r < 5; ++r) {
      EXPECT_EQ(gTeams[gSortedList[r]].nation, k + 1);
      EXPECT_NE(gTeams[gSortedList[r]].division, 2);
      if (r > 0) {
        EXPECT_LE(gTeams[gSortedList[r - 1]].fame, gTeams[gSortedList[r]].fame);
      }
    }
  }
}

}  // namespace
