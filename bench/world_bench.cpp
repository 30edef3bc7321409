// world_bench.cpp: the whole world's generation, the world ranking, one league's schedule, one
// league day of all eight leagues and the whole season end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/bench_world.h"
#include "game/game.h"

namespace {

// The program folder's data files (beside this program's folder); without them a world of the same
// shape is built in memory.
void LoadWorld() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  if (bench_world::LoadProgramData()) return;
  std::fprintf(stderr, "no data files in %s/data: using a built-in world\n", bench_world::ProgramFolder().c_str());

  const int firstIds[9] = {0, 1, 23, 45, 67, 89, 112, 134, 155};
  for (int nation = 1; nation <= 8; ++nation) {
    gLeagues[nation - 1].teamCount = nation == 8 ? 16 : 18;
    int last = nation == 8 ? 174 : firstIds[nation + 1] - 1;
    for (int id = firstIds[nation]; id <= last; ++id) {
      TeamRecord& t = gTeams[id];
      t.squadFlag = 2;
      t.fame = int16_t(40 + (id * 7) % 41);
      t.nation = int16_t(nation);
      t.division = int16_t(id - firstIds[nation] < gLeagues[nation - 1].teamCount ? 1 : 2);
      t.nationality = kNationNationality[nation];
    }
  }
  gTeamCount = 174;
  // Pools of the shipped sizes, tagged in file order.
  const struct {
    NamePool pool;
    int firstNames, surnames;
  } pools[] = {{NamePool::Chinese, 19, 0},    {NamePool::East, 62, 87},     {NamePool::English, 19, 3589},
               {NamePool::French, 19, 509},   {NamePool::German, 19, 462},  {NamePool::Holland, 42, 59},
               {NamePool::Italian, 169, 249}, {NamePool::Japanese, 19, 29}, {NamePool::Spanish, 19, 637}};
  int first = 0, last = 0;
  for (const auto& p : pools) {
    for (int i = 0; i < p.firstNames; ++i) {
      gFirstNames[++first].pool = p.pool;
      std::snprintf(gFirstNames[first].text, sizeof gFirstNames[first].text, "F%d", first);
    }
    for (int i = 0; i < p.surnames; ++i) {
      gSurnames[++last].pool = p.pool;
      std::snprintf(gSurnames[last].text, sizeof gSurnames[last].text, "S%d", last);
    }
  }
  gFirstNameCount = int16_t(first);
  gSurnameCount = int16_t(last);
}

void BM_StartNewCareer(benchmark::State& state) {
  LoadWorld();
  for (auto _ : state) {
    SeedRandom(12345);
    StartNewCareer();
    benchmark::DoNotOptimize(gPlayers[9999].shooting);
  }
}
BENCHMARK(BM_StartNewCareer)->Unit(benchmark::kMillisecond);

// 700 keepers, 490,000 comparisons.
void BM_ComputeWorldRanking(benchmark::State& state) {
  LoadWorld();
  SeedRandom(12345);
  StartNewCareer();
  for (auto _ : state) {
    ComputeWorldRanking();
    benchmark::DoNotOptimize(gCareer.worldRank);
  }
  state.counters["keepers"] = gSortedCount;
}
BENCHMARK(BM_ComputeWorldRanking)->Unit(benchmark::kMicrosecond);

// One league of 18 teams.
void BM_GenerateFixtures(benchmark::State& state) {
  LoadWorld();
  SeedRandom(1);
  for (auto _ : state) {
    GenerateFixtures(0);
    benchmark::DoNotOptimize(gLeagues[0].days[1].home[0]);
  }
}
BENCHMARK(BM_GenerateFixtures)->Unit(benchmark::kMicrosecond);

uint32_t gBenchClock = 0;
uint32_t BenchClock() { return ++gBenchClock; }

// One league day of the world: 10,000 players twice, 173 line-ups, 70 simulated fixtures. The user
// plays for a German first-division team; the day is taken from the season's first 30 in turn, so that
// every league plays.
void BM_AdvanceLeagueDay(benchmark::State& state) {
  LoadWorld();
  SeedRandom(12345);
  StartNewCareer();
  gCareer.teamId = 5;
  gCareer.leagueIndex = 0;
  PutUserKeeperIntoTeam();
  ComputeWorldRanking();
  SetRandomClockForTests(BenchClock);
  int day = 0;
  for (auto _ : state) {
    gLeagueDay = int16_t(1 + day++ % 30);
    AdvanceLeagueDay();
    benchmark::DoNotOptimize(gTeams[5].points);
  }
  SetRandomClockForTests(nullptr);
}
BENCHMARK(BM_AdvanceLeagueDay)->Unit(benchmark::kMicrosecond);

// The whole season end of a started career: the screen's entry work (contract, summary, every
// league's table with its promotion and relegation, the final ranking, the offers) and the roll-over
// (resets and the eight schedules). Each run starts from the same finished season.
void BM_SeasonEnd(benchmark::State& state) {
  LoadWorld();
  bench_world::StartCareerInWeakestTeam(12345, 2);
  for (int t = 1; t < gTeamCount; ++t) gTeams[t].points = int16_t((t * 37) % 90);
  static PlayerRecord players[kPlayerCount];
  static TeamRecord teams[kTeamSlots];
  static LeagueRecord leagues[kLeagueCount];
  std::memcpy(players, gPlayers, sizeof players);
  std::memcpy(teams, gTeams, sizeof teams);
  std::memcpy(leagues, gLeagues, sizeof leagues);
  const CareerRecord career = gCareer;
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(gPlayers, players, sizeof players);
    std::memcpy(gTeams, teams, sizeof teams);
    std::memcpy(gLeagues, leagues, sizeof leagues);
    gCareer = career;
    gSeasonIndex = 0;
    state.ResumeTiming();
    RunSeasonEndWork();
    StartNewSeason();
    benchmark::DoNotOptimize(gCareer.jobOffers[4]);
  }
}
BENCHMARK(BM_SeasonEnd)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
