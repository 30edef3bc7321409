// world_invariants.h: the league tables checked against the fixtures they come from, for the tests
// that check a world after league days were played (in process or read back from a savegame).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/game.h"

namespace world_invariants {

// Every table row is the sum of the team's fixtures of the days its league has played so far (the
// days before gLeagueDay, at most the season's last), each fixture entered once; a team without a
// fixture has an empty row. Divisions are not read, so this holds from the season's first day to its
// end, also after the season end's promotion and relegation.
inline ::testing::AssertionResult TablesFollowTheirFixtures() {
  auto fail = [](const std::string& what) { return ::testing::AssertionFailure() << what; };
  TeamRecord expected[kTeamSlots] = {};
  for (int16_t league = 0; league < kLeagueCount; ++league) {
    const LeagueRecord& l = gLeagues[league];
    int played = gLeagueDay - 1 < 2 * l.teamCount - 2 ? gLeagueDay - 1 : 2 * l.teamCount - 2;
    for (int day = 1; day <= played; ++day)
      for (int s = 0; s < l.teamCount / 2; ++s) {
        const int16_t home = l.days[day].home[s], away = l.days[day].away[s];
        const int16_t goals[2] = {l.days[day].homeGoals[s], l.days[day].awayGoals[s]};
        if (home <= 0 || home >= kTeamSlots || away <= 0 || away >= kTeamSlots)
          return fail("league " + std::to_string(league) + " day " + std::to_string(day) + ": a team id out of range");
        for (int side = 0; side < 2; ++side) {
          TeamRecord& row = expected[side == 0 ? home : away];
          const int16_t own = goals[side], other = goals[1 - side];
          row.goalsFor = int16_t(row.goalsFor + own);
          row.goalsAgainst = int16_t(row.goalsAgainst + other);
          ++(own > other ? row.won : own == other ? row.drawn : row.lost);
          row.points = int16_t(row.points + (own > other ? 3 : own == other ? 1 : 0));
        }
      }
  }
  for (int16_t t = 0; t < gTeamCount; ++t) {
    const TeamRecord &team = gTeams[t], &want = expected[t];
    if (team.won != want.won || team.drawn != want.drawn || team.lost != want.lost ||
        team.goalsFor != want.goalsFor || team.goalsAgainst != want.goalsAgainst || team.points != want.points)
      return fail("team " + std::to_string(t) + "'s table row " + std::to_string(team.won) + "-" +
                  std::to_string(team.drawn) + "-" + std::to_string(team.lost) + " " + std::to_string(team.goalsFor) +
                  ":" + std::to_string(team.goalsAgainst) + " " + std::to_string(team.points) +
                  " points is not its fixtures' " + std::to_string(want.won) + "-" + std::to_string(want.drawn) +
                  "-" + std::to_string(want.lost) + " " + std::to_string(want.goalsFor) + ":" +
                  std::to_string(want.goalsAgainst) + " " + std::to_string(want.points));
  }
  return ::testing::AssertionSuccess();
}

}  // namespace world_invariants
