// match_world.h: what the match tests share: a small world of two teams set up for the user's match,
// the test clock, and seeds found by the draws they give.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "game/game.h"

namespace match_world {

// The game's generator, run on its own so that a test can tell which draws a seed gives.
struct Draws {
  uint32_t state;
  int16_t Next() {
    state = state * 214013u + 2531011u;
    return int16_t((state >> 16) & 0x7FFF);
  }
};

// The generator's state after `count` draws from seed.
inline uint32_t StateAfter(uint32_t seed, int count) {
  Draws d{seed};
  for (int i = 0; i < count; ++i) d.Next();
  return d.state;
}

// One draw that a seed must give: draw % mod within lo..hi.
struct Want {
  int mod, lo, hi;
};

// The first seed whose next draws give what is wanted, in order (0 when none was found).
inline uint32_t FindSeed(const std::vector<Want>& wants) {
  for (uint32_t seed = 1; seed < 20000000; ++seed) {
    Draws d{seed};
    bool ok = true;
    for (const Want& w : wants) {
      int v = d.Next() % w.mod;
      if (v < w.lo || v > w.hi) {
        ok = false;
        break;
      }
    }
    if (ok) return seed;
  }
  return 0;
}

// The test's clock for the match.
inline uint32_t gNow = 0;
inline uint32_t gWaited = 0;
inline uint32_t TestClock() { return gNow; }
inline uint32_t TakeTestWait() {
  uint32_t w = gWaited;
  gWaited = 0;
  return w;
}

// The match on the test clock at `now`, nothing waited behind other windows, and the preferences of
// the saves' tests: arcade saves at Medium, every other byte 0.
inline void UseTestClockAndPreferences(uint32_t now) {
  SetMatchClockForTests(TestClock, TakeTestWait);
  gNow = now;
  gWaited = 0;
  gPrefs = Preferences{};
  gPrefs.arcadeSaves = 1;
  gPrefs.difficulty = 1;
}

constexpr int16_t kHome = 1;
constexpr int16_t kAway = 2;

// The squad slot's role and status: keepers 0..2, defenders 3..9, midfielders 10..16, forwards
// 17..21; ten outfield players and the first keeper play, one keeper and five outfield players sit on
// the bench, the rest are out of the squad.
inline PlayerRole RoleOfSlot(int s) {
  return s < 3    ? PlayerRole::Goalkeeper
         : s < 10 ? PlayerRole::Defender
         : s < 17 ? PlayerRole::Midfielder
                  : PlayerRole::Forward;
}
inline LineupStatus StatusOfSlot(int s) {
  switch (s) {
    case 0:
    case 3:
    case 4:
    case 5:
    case 6:
    case 10:
    case 11:
    case 12:
    case 13:
    case 17:
    case 18:
      return LineupStatus::Playing;
    case 1:
    case 7:
    case 8:
    case 14:
    case 15:
    case 19:
      return LineupStatus::Bench;
    default:
      return LineupStatus::NotInSquad;
  }
}

// Player id of squad slot s of team 1 or 2 before the user's keeper takes his place.
inline int16_t PlayerOf(int16_t team, int s) { return int16_t((team - 1) * kSquadSize + s + 1); }

// Teams 1 (home) and 2 (away) meet on league day 1 of league 0; the user's keeper (player 0) stands
// in squad slot 0 of his team. Every skill is 0, so only the second chance picks a scorer or shooter.
inline void BuildTwoTeams(bool userAtHome) {
  for (PlayerRecord& p : gPlayers) p = PlayerRecord{};
  for (TeamRecord& t : gTeams) t = TeamRecord{};
  for (LeagueRecord& l : gLeagues) l = LeagueRecord{};
  gTeamCount = 3;
  gFirstNameCount = 1;
  std::snprintf(gFirstNames[1].text, sizeof gFirstNames[1].text, "%s", "Al");
  const char* teamNames[3] = {"", "Home Town", "Away City"};
  for (int16_t team : {kHome, kAway}) {
    TeamRecord& t = gTeams[team];
    std::snprintf(t.name, sizeof t.name, "%s", teamNames[team]);
    t.squadFlag = 2;
    t.fame = 60;
    t.nation = 1;
    t.division = 1;
    for (int s = 0; s < kSquadSize; ++s) {
      int16_t id = PlayerOf(team, s);
      t.squad[s] = id;
      PlayerRecord& p = gPlayers[id];
      p.firstName = 1;
      p.surname = id;
      std::snprintf(gSurnames[id].text, sizeof gSurnames[id].text, "Man%d", id);
      p.teamId = team;
      p.role = RoleOfSlot(s);
      p.status = StatusOfSlot(s);
      p.shirt = int16_t(s + 1);
      p.condition = 90;
      p.rating = 5;
    }
  }
  gSurnameCount = 2 * kSquadSize;
  int16_t user = userAtHome ? kHome : kAway;
  gPlayers[gTeams[user].squad[0]].status = LineupStatus::NotInSquad;
  gTeams[user].squad[0] = 0;
  gPlayers[0].teamId = user;
  gPlayers[0].shirt = 1;
  gPlayers[0].status = LineupStatus::Playing;
  gPlayers[0].role = PlayerRole::Goalkeeper;

  gCareer = CareerRecord{};
  std::snprintf(gCareer.name, sizeof gCareer.name, "%s", "Test Keeper");
  gCareer.teamId = user;
  gCareer.leagueIndex = 0;
  gCareer.prestigePoints = 100;
  gCareer.worldRank = 300;
  gSeasonIndex = 0;
  gLeagues[0].teamCount = 2;
  gLeagues[0].days[1].home[0] = kHome;
  gLeagues[0].days[1].away[0] = kAway;
  gLeagueDay = 1;
}

}  // namespace match_world
