// career_world.h: a started career on the program folder's own data files, for the tests of the week:
// the world of a seed, the user's keeper in his team as the new-career page puts him there, and the
// ranking the main screen runs on entry. The line-ups reseed from a test clock that counts up.
#pragma once

#include <cstring>
#include <filesystem>
#include <string>

#include "game/game.h"
#include "tests/game/world_files.h"

namespace career_world {

// The clock the line-ups reseed from: one tick per read, so that teams and days differ.
inline uint32_t& ClockTicks() {
  static uint32_t ticks = 0;
  return ticks;
}
inline uint32_t CountingClock() { return ++ClockTicks(); }

// True once the program folder's data files were read (false when the build has made none).
inline bool LoadProgramWorld() {
  static int loaded = -1;
  if (loaded < 0) {
    std::string folder = std::string(VARNHOLM_PROGRAM_DIR) + "/data";
    Sys_SetAlertRecorderForTests(world_files::RecordAlert);
    loaded = std::filesystem::exists(folder + "/teams.ini") && LoadTeamsAndNamePoolsFrom(folder.c_str());
    Sys_SetAlertRecorderForTests(nullptr);
  }
  return loaded == 1;
}

// A new world from the seed, with the user's keeper as the first keeper of the team; the clock is
// set to count from 0. Call SetRandomClockForTests(nullptr) when done.
inline void StartCareerIn(int16_t teamId, uint32_t seed) {
  SetRandomClockForTests(CountingClock);
  ClockTicks() = 0;
  std::memset(gPlayers, 0, sizeof gPlayers);
  SeedRandom(seed);
  StartNewCareer();
  gCareer.teamId = teamId;
  gCareer.leagueIndex = int16_t(gTeams[teamId].nation - 1);
  PutUserKeeperIntoTeam();
  ComputeWorldRanking();
}

// A career in GERMANY's weakest team (seed 5150) past its league's last day, with the season end
// not yet done and no popup: where the season-end screen starts.
inline void StartCareerAtSeasonEnd() {
  SortNationTeamsByFame(0);
  StartCareerIn(gSortedList[0], 5150);
  SetRandomClockForTests(nullptr);
  gSeasonEndDone = 0;
  gPopupId = 0;
  gLeagueDay = int16_t(2 * gLeagues[0].teamCount - 1);
}

// The last league day of a league: 2n - 2.
inline int LastDay(int leagueIndex) { return 2 * gLeagues[leagueIndex].teamCount - 2; }

// The slot of the team's fixture on a day of its league, -1 without one.
inline int FixtureSlotOf(int16_t teamId, int day) {
  const LeagueRecord& league = gLeagues[gTeams[teamId].nation - 1];
  for (int s = 0; s < league.teamCount / 2; ++s)
    if (league.days[day].home[s] == teamId || league.days[day].away[s] == teamId) return s;
  return -1;
}

// A copy of everything a league day, a fixture or a season end changes, to compare two runs byte for
// byte or to start each test from the same world.
struct WorldCopy {
  CareerRecord career;
  PlayerRecord players[kPlayerCount];
  TeamRecord teams[kTeamSlots];
  LeagueRecord leagues[kLeagueCount];
  int16_t leagueDay, seasonIndex, homeTeam, awayTeam;
  MatchResult matchResult;
  uint8_t weekFlag, notSelectedWarned, userFixturePlayed, userTeamRelegated;
  uint32_t randomState;

  void Take() { Exchange(true); }
  void Restore() { Exchange(false); }

 private:
  // Copies every part from the game into the copy (take) or back.
  void Exchange(bool take) {
    auto part = [take](void* mine, void* game, size_t size) {
      std::memcpy(take ? mine : game, take ? game : mine, size);
    };
    part(&career, &gCareer, sizeof career);
    part(players, gPlayers, sizeof players);
    part(teams, gTeams, sizeof teams);
    part(leagues, gLeagues, sizeof leagues);
    part(&leagueDay, &gLeagueDay, sizeof leagueDay);
    part(&seasonIndex, &gSeasonIndex, sizeof seasonIndex);
    part(&homeTeam, &gHomeTeam, sizeof homeTeam);
    part(&awayTeam, &gAwayTeam, sizeof awayTeam);
    part(&matchResult, &gMatchResult, sizeof matchResult);
    part(&weekFlag, &gWeekFlag, sizeof weekFlag);
    part(&notSelectedWarned, &gNotSelectedWarned, sizeof notSelectedWarned);
    part(&userFixturePlayed, &gUserFixturePlayed, sizeof userFixturePlayed);
    part(&userTeamRelegated, &gUserTeamRelegated, sizeof userTeamRelegated);
    part(&randomState, &gRandomState, sizeof randomState);
  }
};

}  // namespace career_world
