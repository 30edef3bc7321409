// season_fixture.h: what the season tests share: one frame of the season-end screen's logic with a
// click, and the world's invariants after a season, checked at once (whole first divisions with their
// schedules, whole squads, ids in range, consistent tables, the user in his team).
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/game.h"

namespace season_fixture {

// One frame of the season-end screen's logic with the button down, the pointer at (x, y) over
// `hotspot` (0: none).
inline void ClickSeasonEnd(int16_t hotspot, int16_t x = 0, int16_t y = 0) {
  gHoveredHotspot = hotspot;
  gMouseX = x;
  gMouseY = y;
  gLeftClick = 1;
  UpdateSeasonEndScreen();
  gLeftClick = 0;
}


inline PlayerRole RoleOfSlot(int slot) {
  return slot < 3 ? PlayerRole::Goalkeeper
         : slot < 10 ? PlayerRole::Defender
         : slot < 17 ? PlayerRole::Midfielder
                     : PlayerRole::Forward;
}

// Every first division at its teamCount teams with a whole schedule for them, every squad 22 distinct
// players of its own team in the slots of their roles (no player in two squads), every player's team
// in range, every table consistent with its own fixtures, and the user in slot 0 of his team.
inline ::testing::AssertionResult WorldKeepsItsInvariants() {
  auto fail = [](const std::string& what) { return ::testing::AssertionFailure() << what; };
  const int16_t user = gCareer.teamId;
  if (user <= 0 || user >= gTeamCount) return fail("the user has no team: " + std::to_string(user));
  if (gTeams[user].squad[0] != 0) return fail("the user is not in slot 0 of team " + std::to_string(user));
  if (gPlayers[0].teamId != user) return fail("player 0's team is not the career's");
  if (gCareer.leagueIndex != gTeams[user].nation - 1) return fail("the career's league is not his team's");
  if (gTeams[user].division != 1) return fail("the user plays in a second division");

  for (int16_t league = 0; league < kLeagueCount; ++league) {
    const LeagueRecord& l = gLeagues[league];
    std::set<int16_t> first;
    for (int16_t t = 1; t < gTeamCount; ++t) {
      const TeamRecord& team = gTeams[t];
      if (team.division != 1 && team.division != 2)
        return fail("team " + std::to_string(t) + " in division " + std::to_string(team.division));
      if (team.nation == league + 1 && team.division == 1) first.insert(t);
    }
    if (int(first.size()) != l.teamCount)
      return fail("league " + std::to_string(league) + " has " + std::to_string(first.size()) + " teams");
    // Each day of the season: every first-division team exactly once; the table sums its fixtures.
    for (int day = 1; day <= 2 * l.teamCount - 2; ++day) {
      std::set<int16_t> playing;
      for (int s = 0; s < l.teamCount / 2; ++s)
        for (int16_t t : {l.days[day].home[s], l.days[day].away[s]})
          if (!first.count(t) || !playing.insert(t).second)
            return fail("league " + std::to_string(league) + " day " + std::to_string(day) + ": team " +
                        std::to_string(t));
    }
    int won = 0, lost = 0, goalsFor = 0, goalsAgainst = 0;
    for (int16_t t : first) {
      const TeamRecord& team = gTeams[t];
      if (team.points != 3 * team.won + team.drawn)
        return fail("team " + std::to_string(t) + ": points are not 3 a win and 1 a draw");
      if (team.won + team.drawn + team.lost > 2 * l.teamCount - 2)
        return fail("team " + std::to_string(t) + " played more matches than the season has days");
      won += team.won;
      lost += team.lost;
      goalsFor += team.goalsFor;
      goalsAgainst += team.goalsAgainst;
    }
    if (won != lost || goalsFor != goalsAgainst)
      return fail("league " + std::to_string(league) + ": wins and defeats or goals do not balance");
  }

  std::set<int16_t> inSquads;
  for (int16_t t = 1; t < gTeamCount; ++t) {
    const TeamRecord& team = gTeams[t];
    if (team.squadFlag <= 0) continue;
    for (int slot = 0; slot < kSquadSize; ++slot) {
      int16_t id = team.squad[slot];
      std::string where = "team " + std::to_string(t) + " slot " + std::to_string(slot);
      if (id < 0 || id >= kPlayerCount) return fail(where + ": player id " + std::to_string(id));
      if (!inSquads.insert(id).second) return fail(where + ": player " + std::to_string(id) + " twice");
      if (gPlayers[id].teamId != t) return fail(where + ": player " + std::to_string(id) + " of another team");
      if (gPlayers[id].role != RoleOfSlot(slot)) return fail(where + ": a player of another role");
    }
  }
  for (int p = 0; p < kPlayerCount; ++p) {
    int16_t t = gPlayers[p].teamId;
    if (t != -1 && (t <= 0 || t >= gTeamCount))
      return fail("player " + std::to_string(p) + " in team " + std::to_string(t));
  }
  return ::testing::AssertionSuccess();
}

}  // namespace season_fixture
