// match_setup.cpp: the match's set-up and the match state it gives its first values: the user's
// fixture of the day, both line-ups, the planned chances, the card thresholds and the opening text.
#include <cstdio>

#include "game/game.h"

int16_t gHomeTeam;
int16_t gAwayTeam;
int16_t gMatchSpeed;
int16_t gMatchHalf;
int16_t gHomeScore;
int16_t gAwayScore;
int16_t gHomeSubsUsed;
int16_t gAwaySubsUsed;
int16_t gPendingShot;
int16_t gSavePhase;
int16_t gHomeChances;
int16_t gAwayChances;
int16_t gHomeCardThreshold;
int16_t gAwayCardThreshold;

namespace {

constexpr int kElevenEnd = 11;  // entries 0..10 the eleven
constexpr int kBenchEnd = 17;   // entries 11..16 the bench; entry 17 stays empty

constexpr const char* kOpeningText =
    "Pause - stop the match\nThe three arrows - set the match speed from slow to fast\nInstant - skip "
    "completely any arcade/strategy goalkeeper action in match";

void ClearLineup(MatchLineupEntry (&lineup)[kLineupSize]) {
  for (MatchLineupEntry& e : lineup) e = MatchLineupEntry{-1, 0, 0, 5, 0, 0, 0};
}

// Whether squad member p may stand in the line-up of team: a player of that team, and the user's
// keeper only on his own side (his record's team is brought up to date by the ranking, so it may lag).
bool BelongsToSide(int16_t p, int16_t team) {
  if (!IsPlayerId(p)) return false;
  if (p == 0) return team == gCareer.teamId;
  return gPlayers[p].teamId == team;
}

// One pass over the squad slots of both teams, home before away in each slot: the players of the
// wanted status go to the side's next entry of [first, end); a side whose range is full takes no more.
void FillLineups(LineupStatus wanted, int first, int end) {
  const int16_t teams[2] = {gHomeTeam, gAwayTeam};
  int next[2] = {first, first};
  for (int s = 0; s < kSquadSize; ++s) {
    for (int side = 0; side < 2; ++side) {
      int16_t team = teams[side];
      if (!IsTeamId(team) || next[side] >= end) continue;
      int16_t p = gTeams[team].squad[s];
      if (!BelongsToSide(p, team) || gPlayers[p].status != wanted) continue;
      gLineups[side][next[side]++].player = p;
    }
  }
}

}  // namespace

int16_t FindUserFixtureSlot(int16_t day, int16_t slots) {
  int16_t league = gCareer.leagueIndex;
  if (league < 0 || league >= kLeagueCount || day < 0 || day >= kFixtureDays) return -1;
  int16_t fixtures = int16_t(gLeagues[league].teamCount / 2);
  if (fixtures > kFixturesPerDay) fixtures = kFixturesPerDay;
  if (slots > fixtures) slots = fixtures;
  const FixtureDay& d = gLeagues[league].days[day];
  for (int16_t k = 0; k < slots; ++k) {
    if (d.home[k] != gCareer.teamId && d.away[k] != gCareer.teamId) continue;
    // A damaged schedule never gives a match against team 0 or against himself.
    bool valid =
        IsTeamId(d.home[k]) && IsTeamId(d.away[k]) && d.home[k] != d.away[k];
    return valid ? k : int16_t(-1);
  }
  return -1;
}

int16_t UserMatchSide() { return gCareer.teamId == gHomeTeam ? 0 : 1; }

void SetUpMatch() {
  gPreviousScreen = int16_t(ScreenId::Match);  // tells the main screen's entry that a match was set up
  gSavePhase = 0;
  gSubScreen = 0;  // the match minute
  gMatchSpeed = int16_t(MatchSpeed::Paused);
  gHomeScore = 0;
  gAwayScore = 0;
  gMatchHalf = int16_t(MatchHalf::FirstHalf);
  gHomeSubsUsed = 0;
  gAwaySubsUsed = 0;
  gPendingShot = 0;

  // The entry has made sure that the fixture lies among the slots the match searches.
  ClearLineup(gHomeLineup);
  ClearLineup(gAwayLineup);
  int16_t slot = FindUserFixtureSlot(gLeagueDay, kMatchFixtureSlots);
  if (slot < 0) return;
  const FixtureDay& d = gLeagues[gCareer.leagueIndex].days[gLeagueDay];
  gHomeTeam = d.home[slot];
  gAwayTeam = d.away[slot];

  // The eleven fill entries 0..10 and the bench 11..16 in squad order, so the playing keeper comes
  // first; a short side leaves its last places empty rather than moving substitutes up.
  FillLineups(LineupStatus::Playing, 0, kElevenEnd);
  FillLineups(LineupStatus::Bench, kElevenEnd, kBenchEnd);

  // The planned chances, then the card thresholds: four draws in this order.
  int16_t homeFame = gTeams[gHomeTeam].fame, awayFame = gTeams[gAwayTeam].fame;
  if (ComputeTeamStrength(gHomeTeam) > ComputeTeamStrength(gAwayTeam)) {
    gHomeChances = int16_t(homeFame / 20 + DrawRandom() % 3 + 1);
  } else {
    gHomeChances = int16_t(homeFame / 30 + DrawRandom() % 3);
  }
  gAwayChances = int16_t(awayFame / 20 + DrawRandom() % 2);
  gHomeCardThreshold = int16_t(DrawRandom() % 4 + 1);
  gAwayCardThreshold = int16_t(DrawRandom() % 4);

  std::snprintf(gTextBuffer, 256, "%s", kOpeningText);
}
