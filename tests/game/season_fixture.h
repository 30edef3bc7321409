// season_fixture.h: what the season and career tests share: one frame of the season-end screen's
// logic with a click, and the world's invariants, at once or in parts (whole first divisions with
// their schedules, whole squads, ids in range, consistent tables, tables that are the sums of their
// fixtures, the user in his team).
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/game/input_driver.h"

namespace season_fixture {

// One frame of the season-end screen's logic with the button down, the pointer at (x, y) over
// `hotspot` (0: none).
inline void ClickSeasonEnd(int16_t hotspot, int16_t x = 0, int16_t y = 0) {
  input_driver::Click(UpdateSeasonEndScreen, hotspot, x, y);
}


inline PlayerRole RoleOfSlot(int slot) {
  return slot < 3 ? PlayerRole::Goalkeeper
         : slot < 10 ? PlayerRole::Defender
         : slot < 17 ? PlayerRole::Midfielder
                     : PlayerRole::Forward;
}

// The user's keeper in slot 0 of his team, a first-division team of the career's league.
inline ::testing::AssertionResult UserIsInHisTeam() {
  auto fail = [](const std::string& what) { return ::testing::AssertionFailure() << what; };
  const int16_t user = gCareer.teamId;
  if (user <= 0 || user >= gTeamCount) return fail("the user has no team: " + std::to_string(user));
  if (gTeams[user].squad[0] != 0) return fail("the user is not in slot 0 of team " + std::to_string(user));
  if (gPlayers[0].teamId != user) return fail("player 0's team is not the career's");
  if (gCareer.leagueIndex != gTeams[user].nation - 1) return fail("the career's league is not his team's");
  if (gTeams[user].division != 1) return fail("the user plays in a second division");
  return ::testing::AssertionSuccess();
}

// The first-division teams of a league (team 174, which never plays, left out).
inline std::set<int16_t> FirstDivisionOf(int16_t league) {
  std::set<int16_t> first;
  for (int16_t t = 1; t < gTeamCount; ++t)
    if (gTeams[t].nation == league + 1 && gTeams[t].division == 1) first.insert(t);
  return first;
}

// Every team in division 1 or 2 and every first division at its teamCount teams; with the schedules,
// each day of a season has every first-division team exactly once.
inline ::testing::AssertionResult FirstDivisionsAreWhole(bool withSchedules) {
  auto fail = [](const std::string& what) { return ::testing::AssertionFailure() << what; };
  for (int16_t t = 1; t < gTeamCount; ++t)
    if (gTeams[t].division != 1 && gTeams[t].division != 2)
      return fail("team " + std::to_string(t) + " in division " + std::to_string(gTeams[t].division));
  for (int16_t league = 0; league < kLeagueCount; ++league) {
    const LeagueRecord& l = gLeagues[league];
    std::set<int16_t> first = FirstDivisionOf(league);
    if (int(first.size()) != l.teamCount)
      return fail("league " + std::to_string(league) + " has " + std::to_string(first.size()) + " teams");
    if (!withSchedules) continue;
    for (int day = 1; day <= 2 * l.teamCount - 2; ++day) {
      bool playing[kTeamSlots] = {};
      for (int s = 0; s < l.teamCount / 2; ++s)
        for (int16_t t : {l.days[day].home[s], l.days[day].away[s]}) {
          if (!first.count(t) || playing[t])
            return fail("league " + std::to_string(league) + " day " + std::to_string(day) + ": team " +
                        std::to_string(t));
          playing[t] = true;
        }
    }
  }
  return ::testing::AssertionSuccess();
}

// Every squad 22 distinct players of its own team in the slots of their roles (no player in two
// squads), and every player's team in range.
inline ::testing::AssertionResult SquadsAreWhole() {
  auto fail = [](const std::string& what) { return ::testing::AssertionFailure() << what; };
  std::vector<bool> inSquads(kPlayerCount);
  for (int16_t t = 1; t < gTeamCount; ++t) {
    const TeamRecord& team = gTeams[t];
    if (team.squadFlag <= 0) continue;
    for (int slot = 0; slot < kSquadSize; ++slot) {
      int16_t id = team.squad[slot];
      std::string where = "team " + std::to_string(t) + " slot " + std::to_string(slot);
      if (id < 0 || id >= kPlayerCount) return fail(where + ": player id " + std::to_string(id));
      if (inSquads[id]) return fail(where + ": player " + std::to_string(id) + " twice");
      inSquads[id] = true;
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

// Every first division at its teamCount teams with a whole schedule for them, every squad whole, every
// table consistent with its own fixtures, and the user in slot 0 of his team.
inline ::testing::AssertionResult WorldKeepsItsInvariants() {
  auto fail = [](const std::string& what) { return ::testing::AssertionFailure() << what; };
  if (auto user = UserIsInHisTeam(); !user) return user;
  if (auto divisions = FirstDivisionsAreWhole(true); !divisions) return divisions;
  for (int16_t league = 0; league < kLeagueCount; ++league) {
    const LeagueRecord& l = gLeagues[league];
    int won = 0, lost = 0, goalsFor = 0, goalsAgainst = 0;
    for (int16_t t : FirstDivisionOf(league)) {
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
  return SquadsAreWhole();
}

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

}  // namespace season_fixture
