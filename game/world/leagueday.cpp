// leagueday.cpp: the league day, the week of the simulated world in all eight leagues.
//
// The steps run in a fixed order and draw from the one generator in that order; the line-ups reseed it
// from the clock for every team, so everything after them continues from the last team's seed.
// Index: conditions and bans - line-ups and the user's place - prestige and ratings - fixtures - the
// user's week.
#include "game/game.h"

uint8_t gUserFixturePlayed;

namespace {


// The last league day of a league's season: 2n - 2 for its n first-division teams (-2 outside 0..7).
int LastDayOf(int leagueIndex) {
  if (leagueIndex < 0 || leagueIndex >= kLeagueCount) return -2;
  return 2 * gLeagues[leagueIndex].teamCount - 2;
}

// The user stands in goal when his coach considers him and he is fit.
bool UserPlays() { return gCareer.coachConsideration >= 4 && gCareer.condition >= 50; }

// The player in a slot of the user's team's squad, -1 when there is none.
int16_t UserSquadMember(int slot) {
  if (!IsTeamId(gCareer.teamId)) return -1;
  int16_t id = gTeams[gCareer.teamId].squad[slot];
  return IsPlayerId(id) ? id : -1;
}

void SetStatus(int16_t id, LineupStatus status) {
  if (IsPlayerId(id)) gPlayers[id].status = status;
}

SeasonStatsRow* CurrentSeasonRow() {
  return gSeasonIndex >= 0 && gSeasonIndex < kSeasonRows ? &gCareer.seasons[gSeasonIndex] : nullptr;
}

// Whether each team has a league day today: its nation's season still runs (second divisions follow
// their nation's first). Players of a team whose season is over play no match and get no rating.
void MarkTeamsInSeason(bool inSeason[kTeamSlots]) {
  for (int t = 0; t < kTeamSlots; ++t) {
    int nation = gTeams[t].nation;
    inSeason[t] = t >= 1 && nation >= 1 && nation <= kLeagueCount && gLeagueDay <= LastDayOf(nation - 1);
  }
}

// ---- Conditions and bans ----------------------------------------------------------------------------

// Players out of the squad recover, players on the pitch may tire; bans run down and three bookings
// give the next one.
void RecoverAndServeBans() {
  for (PlayerRecord& p : gPlayers) {
    if (p.status == LineupStatus::NotInSquad) p.condition = int16_t(p.condition + DrawRandom() % 10 + 5);
    if (p.condition > 100) p.condition = 100;
    if (p.status == LineupStatus::Playing && DrawRandom() % 10 < 2)
      p.condition = int16_t(p.condition - DrawRandom() % 3);
    if (p.condition < 25) p.condition = 25;
    if (p.suspension > 0) --p.suspension;
    p.status = LineupStatus::NotInSquad;
    // The count can pass 3 in one day (several bookings in one simulation): the ban still follows.
    if (p.yellowCards >= 3) {
      ++p.suspension;
      p.yellowCards = int16_t(p.yellowCards - 3);
    }
  }
}

// ---- Line-ups and the user's place ------------------------------------------------------------------

void ChooseEveryLineup() {
  for (int t = 0; t < PlayingTeamsEnd(); ++t)
    if (gTeams[t].squadFlag == 2) ChooseLineup(int16_t(t));
}

// A user who does not play sits on the bench and his second keeper takes the match. Not when he has
// just played this day's fixture on the match screen (he may have been sent there unselected on the
// last league day).
void BenchUserWhenNotPlaying(const bool inSeason[kTeamSlots]) {
  if (gUserFixturePlayed || UserPlays()) return;
  gPlayers[0].status = LineupStatus::Bench;
  int16_t second = UserSquadMember(1);
  if (second >= 0) {
    gPlayers[second].status = LineupStatus::Playing;
    if (inSeason[gCareer.teamId]) ++gPlayers[second].played;
  }
  SeasonStatsRow* row = CurrentSeasonRow();
  if (gCareer.condition < 50 && row) ++row->injuries;
}

// ---- Prestige and ratings ---------------------------------------------------------------------------

void DrawRating(PlayerRecord& p) {
  p.rating = int16_t(DrawRandom() % 4 + 4);
  if (p.role != PlayerRole::Goalkeeper) {
    if (p.goals > gLeagueDay / 2) p.rating = int16_t(DrawRandom() % 3 + 6);
    if (p.goals >= gLeagueDay) p.rating = int16_t(DrawRandom() % 3 + 7);
  } else {
    // A keeper's goals are the goals he conceded.
    p.rating = int16_t(p.goals <= p.played ? DrawRandom() % 3 + 7 : DrawRandom() % 3 + 4);
  }
}

// The two teams of the user's fixture when it was played on the match screen: the end of the match
// has counted the match of everyone who played in it, and the line-ups chosen today are for their next.
void MarkTeamsOfScreenFixture(bool counted[kTeamSlots]) {
  for (int t = 0; t < kTeamSlots; ++t) counted[t] = false;
  int k = gCareer.leagueIndex;
  if (!gUserFixturePlayed || gLeagueDay < 1 || gLeagueDay > LastDayOf(k) || gLeagueDay >= kFixtureDays) return;
  const FixtureDay& day = gLeagues[k].days[gLeagueDay];
  for (int s = 0; s < gLeagues[k].teamCount / 2 && s < kFixturesPerDay; ++s) {
    if (day.home[s] != gCareer.teamId && day.away[s] != gCareer.teamId) continue;
    if (IsTeamId(day.home[s])) counted[day.home[s]] = true;
    if (IsTeamId(day.away[s])) counted[day.away[s]] = true;
    return;
  }
}

void RatePlayers(const bool inSeason[kTeamSlots]) {
  const int16_t user = gCareer.teamId;
  const int idleLoss = 3 * gPrefs.difficulty + 5;
  bool countedOnScreen[kTeamSlots];
  MarkTeamsOfScreenFixture(countedOnScreen);
  for (PlayerRecord& p : gPlayers) {
    bool keeper = p.role == PlayerRole::Goalkeeper;
    // Idle keepers of every other team (and without one) lose prestige, also after the season.
    if (keeper && p.teamId != user && p.status != LineupStatus::Playing)
      p.prestige = int16_t(p.prestige - idleLoss);
    if (!IsTeamSlot(p.teamId) || !inSeason[p.teamId]) continue;
    if (p.status == LineupStatus::Playing && (!keeper || p.teamId != user) && !countedOnScreen[p.teamId])
      ++p.played;
    if (p.played > 0) DrawRating(p);
  }
}

// ---- Fixtures ---------------------------------------------------------------------------------------

// Every fixture of the day that the user does not play himself; his own only when he sits on the
// bench and it was not played on the match screen.
void PlayFixtures() {
  int16_t strengths[kTeamSlots];
  ComputeAllTeamStrengths(strengths);
  const int16_t user = gCareer.teamId;
  for (int k = 0; k < kLeagueCount; ++k) {
    if (gLeagueDay < 1 || gLeagueDay > LastDayOf(k) || gLeagueDay >= kFixtureDays) continue;
    const FixtureDay& day = gLeagues[k].days[gLeagueDay];
    int slots = gLeagues[k].teamCount / 2;
    for (int s = 0; s < slots && s < kFixturesPerDay; ++s) {
      int16_t home = day.home[s], away = day.away[s];
      bool usersFixture = home == user || away == user;
      if (usersFixture && (gUserFixturePlayed || gPlayers[0].status != LineupStatus::Bench)) continue;
      if (!IsTeamId(home) || !IsTeamId(away)) continue;
      SimulateFixtureOfStrengths(int16_t(k), gLeagueDay, int16_t(s), strengths[home], strengths[away]);
    }
  }
}

// The user's fixture of the day (the match report's teams), from the first ten slots of his league.
void FindUserFixture() {
  int k = gCareer.leagueIndex;
  if (gLeagueDay < 1 || gLeagueDay > LastDayOf(k) || gLeagueDay >= kFixtureDays) return;
  const FixtureDay& day = gLeagues[k].days[gLeagueDay];
  for (int s = 0; s < 10; ++s) {
    if (day.home[s] == gCareer.teamId || day.away[s] == gCareer.teamId) {
      gHomeTeam = day.home[s];
      gAwayTeam = day.away[s];
      return;
    }
  }
}

// ---- The user's week --------------------------------------------------------------------------------

void ApplyUsersWeek() {
  CareerRecord& c = gCareer;
  const int difficulty = gPrefs.difficulty;
  c.attitudeLockWeeks = int16_t(c.attitudeLockWeeks - 1);
  c.trainingPoints = int16_t(c.trainingPoints + 3 * difficulty + 2);
  if (c.attitudeLockWeeks < 0) c.attitudeLockWeeks = 0;

  // The coach's opinion follows the season rating: one draw, 4 in 10 moving it.
  const SeasonStatsRow* row = CurrentSeasonRow();
  int16_t rating = row ? row->rating : 0;
  int16_t played = row ? row->played : 0;
  bool moves = DrawRandom() % 10 > 5;
  if (rating > 5 && moves) ++c.coachConsideration;
  if (rating < 6 && moves && played > 0) --c.coachConsideration;
  if (c.coachConsideration < 1) c.coachConsideration = 1;
  if (c.coachConsideration > 10) c.coachConsideration = 10;

  // A keeper who plays wears, the more the older he is.
  ++c.condition;
  if (DrawRandom() % 8 < difficulty + 3 && c.coachConsideration > 3 && c.condition > 50)
    c.condition = int16_t(c.condition - (c.age / 8 + DrawRandom() % 4));
  if (c.condition < 25) c.condition = 25;
  if (c.condition > 100) c.condition = 100;
}

// The user's team's keepers for the next match: the user, the second on the bench, the third out.
void SetUserTeamKeepers() {
  gPlayers[0].status = LineupStatus::Playing;
  SetStatus(UserSquadMember(1), LineupStatus::Bench);
  SetStatus(UserSquadMember(2), LineupStatus::NotInSquad);
}

}  // namespace

void AdvanceLeagueDay() {
  bool inSeason[kTeamSlots];
  MarkTeamsInSeason(inSeason);
  RecoverAndServeBans();
  ChooseEveryLineup();
  BenchUserWhenNotPlaying(inSeason);
  RatePlayers(inSeason);

  PlayFixtures();
  for (PlayerRecord& p : gPlayers)
    if (p.played > gLeagueDay) p.played = gLeagueDay;
  FindUserFixture();

  ++gLeagueDay;
  gWeekFlag = 0;
  gNotSelectedWarned = 0;
  ApplyUsersWeek();
  SetUserTeamKeepers();
  gUserFixturePlayed = 0;
}
