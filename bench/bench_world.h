// bench_world.h: what the world's benchmarks share: the built program's data files, read from beside
// the benchmarks' own folder, and a new career in the weakest first-division team of a league.
#pragma once

#include <cstdint>
#include <string>

#include "game/game.h"

namespace bench_world {

inline void IgnoreAlert(const char*, const char*) {}

// The benchmark program's own folder, in host form.
inline std::string BenchFolder() {
  KSystem::LocateAppFolder();
  std::string folder = KSystem::AppFolder();
  for (char& c : folder)
    if (c == '\\') c = '/';
  return folder;
}

// The built program's folder beside it.
inline std::string ProgramFolder() { return BenchFolder() + "/../varnholm"; }

// The teams and name files of the program's data folder, alerts silenced; false without them.
inline bool LoadProgramData() {
  Sys_SetAlertRecorderForTests(IgnoreAlert);
  return LoadTeamsAndNamePoolsFrom((ProgramFolder() + "/data").c_str());
}

// A new world from the seed, with the user's keeper in the weakest first-division team of the league.
inline void StartCareerInWeakestTeam(uint32_t seed, int16_t leagueIndex) {
  SeedRandom(seed);
  StartNewCareer();
  gCareer.leagueIndex = leagueIndex;
  SortNationTeamsByFame(leagueIndex);
  gCareer.teamId = gSortedList[0];
  PutUserKeeperIntoTeam();
}

}  // namespace bench_world
