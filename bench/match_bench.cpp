// match_bench.cpp: a whole match at Instant speed simulated in process, as the match screen plays it:
// the set-up, the Instant button, every minute of the clock with its events, rating drifts and
// instant saves, half time and the restart, full time; and then with the continue button's end of
// the match (the score into the fixture and the table, the world's league day, the season row).
// Every run plays the same match from the same world on league day 1.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/bench_world.h"
#include "game/game.h"

namespace {

// The match's clock, and the clock the line-ups reseed the generator from: every run plays the same.
uint32_t gNow = 0;
uint32_t BenchClock() { return gNow; }
uint32_t NoWait() { return 0; }

// The world of a new career in GERMANY's weakest first-division team over the program folder's data
// files (beside this program's folder), kept to start every run from. False without the data files.
struct World {
  CareerRecord career;
  std::vector<PlayerRecord> players{kPlayerCount};
  std::vector<TeamRecord> teams{kTeamSlots};
  std::vector<LeagueRecord> leagues{kLeagueCount};
  void Put() const {
    gCareer = career;
    std::memcpy(gPlayers, players.data(), sizeof gPlayers);
    std::memcpy(gTeams, teams.data(), sizeof gTeams);
    std::memcpy(gLeagues, leagues.data(), sizeof gLeagues);
    gLeagueDay = 1;
    gSeasonIndex = 0;
  }
};
const World* StartedWorld() {
  static const World* world = []() -> const World* {
    if (!bench_world::LoadProgramData()) return nullptr;
    SetRandomClockForTests(BenchClock);
    bench_world::StartCareerInWeakestTeam(2024, 0);
    ComputeWorldRanking();
    auto* w = new World;
    w->career = gCareer;
    std::memcpy(w->players.data(), gPlayers, sizeof gPlayers);
    std::memcpy(w->teams.data(), gTeams, sizeof gTeams);
    std::memcpy(w->leagues.data(), gLeagues, sizeof gLeagues);
    return w;
  }();
  return world;
}

// A press of a match button, as the screen's logic sees it.
void PressMatchButton(int16_t id) {
  gHoveredHotspot = id;
  gLeftClick = 1;
  UpdateMatchScreenOnInput();
  gLeftClick = 0;
}

// From the set-up to full time, one match minute a frame (Instant's minute is 50 ms); the frames.
int PlayToFullTime() {
  gCurrentScreen = int16_t(ScreenId::Match);
  SetUpMatch();
  int frames = 0;
  while (gMatchHalf != int16_t(MatchHalf::FullTime) && frames < 1000) {
    if (gMatchSpeed != int16_t(MatchSpeed::Instant)) PressMatchButton(int16_t(MatchSpeed::Instant));
    gNow += 51;
    HoldMatchTimersOverWaits();
    RunMatchClock();
    ++frames;
  }
  return frames;
}

template <bool kWithEnd>
void BM_InstantMatch(benchmark::State& state) {
  const World* world = StartedWorld();
  if (!world) return state.SkipWithError("no data files beside the program");
  SetMatchClockForTests(BenchClock, NoWait);
  int frames = 0, goals = 0;
  for (auto _ : state) {
    state.PauseTiming();
    world->Put();
    gNow = 0;
    SeedRandom(31337);
    state.ResumeTiming();
    frames = PlayToFullTime();
    goals = gHomeScore + gAwayScore;
    if (kWithEnd) PressMatchButton(1);  // continue
    benchmark::DoNotOptimize(gTeams[gCareer.teamId].points);
  }
  SetMatchClockForTests(nullptr, nullptr);
  if (kWithEnd && gCurrentScreen != int16_t(ScreenId::MatchReport))
    return state.SkipWithError("the match did not end in its report");
  state.counters["frames"] = frames;
  state.counters["goals"] = goals;
}
// The match alone, then with its end, which plays the league day of the whole world.
BENCHMARK_TEMPLATE(BM_InstantMatch, false)->Name("BM_InstantMatchToFullTime")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_InstantMatch, true)->Name("BM_InstantMatchWithItsEnd")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
