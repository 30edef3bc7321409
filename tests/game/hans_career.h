// hans_career.h: the career of "Hans" that the end-to-end tests and the CPU measurement start in
// their own process before they save it into a slot for the program to load.
#pragma once

#include <cstdio>

#include "game/game.h"

namespace hans_career {

// A new career of "Hans" (seed 2026, the second face) in GERMANY's second weakest team, with his
// keeper in the team and the world ranking made: he is player 0 of his team, as the main screen's
// entry makes him.
inline void Start() {
  SeedRandom(2026);
  StartNewCareer();
  std::snprintf(gCareer.name, sizeof gCareer.name, "%s", "Hans");
  gCareer.face = 1;
  gCareer.leagueIndex = 0;
  SortNationTeamsByFame(0);
  gCareer.teamId = gSortedList[1];
  PutUserKeeperIntoTeam();
  ComputeWorldRanking();
}

}  // namespace hans_career
