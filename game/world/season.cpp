// season.cpp: the season's end for the whole world (contract, summary, promotion and relegation, the
// final ranking, the transfer offers and their terms, the user's move to a new team) and the roll-over
// into the next season.
#include <cstdio>

#include "game/game.h"

uint8_t gSeasonEndDone;

namespace {

// r of a league, by league index: r + 1 teams go down and as many come up. BRAZIL and USA, which the
// user never plays in, exchange three teams like the other leagues but ITALY.
constexpr int16_t kRelegationCount[kLeagueCount] = {
    2,  // GERMANY
    2,  // SPAIN
    2,  // FRANCE
    2,  // ENGLAND
    3,  // ITALY
    2,  // NETHERLAND
    2,  // BRAZIL
    2,  // USA
};

constexpr int kOfferDrawLimit = 10000;  // draws before the offers are filled without the fame rule
constexpr int16_t kLastOfferNation = 6;  // BRAZIL and USA never offer
constexpr int16_t kTopOfferRank = 150;   // below this rank the offers come from more famous teams
constexpr int16_t kTopCoachRank = 100;   // below this rank every offer's coach likes him more


// A team the offers may come from, with or without the fame rule.
bool CanOffer(int16_t t, bool withFame) {
  if (t < 0 || t >= PlayingTeamsEnd()) return false;
  const TeamRecord& team = gTeams[t];
  if (team.division != 1 || team.nation < 1 || team.nation > kLastOfferNation) return false;
  if (!withFame) return true;
  int16_t own = IsPlayingTeam(gCareer.teamId) ? gTeams[gCareer.teamId].fame : 0;
  return gCareer.worldRank < kTopOfferRank ? team.fame >= own : team.fame <= own;
}

// The summary texts; each is formatted with the keeper's name, his season rating and his team's
// name, in that order, except the good relegation's, which names the team first.
const char* const kSummaryBadRelegation =
    "That was a season to forget for %s, who played badly with an average rating of %d and was one of "
    "the main reasons why %s went down. \nAll his hopes of carrying on a brilliant career now look lost, "
    "unless another team from a famous league wants to sign him... ";
const char* const kSummaryGoodRelegation =
    "That was a disappointing relegation for %s, expecially because his goalkeeper %s played a good "
    "season with an average rating of %d. \nNow all his hopes to continue a brilliant career seems lost, "
    "unless another team playing in a famous league want to hire him... ";
const char* const kSummaryPoorButHigh =
    "That was a season to forget for the goalkeeper %s, who played poorly with an average rating of "
    "%d. \nOne wonders how %s still managed to do so well in the league!";
const char* const kSummaryPoorAndLow =
    "That was a season to forget for the goalkeeper %s, who played poorly with an average rating of "
    "%d. \n%s will most likely look for another goalkeeper next season!";
const char* const kSummaryGood =
    "That was a good season for the goalkeeper %s, who played well with an average rating of %d. \nThe "
    "coach of %s is pleased to have such a good goalkeeper in the team.";
const char* const kSummaryGreat =
    "That was a great season for the goalkeeper %s, who played very well with an average rating of "
    "%d. \nThe coach of %s is thrilled to have such a great goalkeeper in the team!";

}  // namespace

// ---- The season-end work -------------------------------------------------------------------------

void RunSeasonEndWork() {
  if (!gSeasonEndDone) {
    gSeasonEndDone = 1;
    gCareer.contractYears = int16_t(gCareer.contractYears - 1);
    WriteSeasonSummary();
    for (int16_t league = 0; league < kLeagueCount; ++league) {
      SortLeagueTable(league);
      PromoteAndRelegate(league);
    }
    ComputeWorldRanking();
    DrawJobOffers();
  } else {
    ComputeWorldRanking();  // nothing changed since: the same ranking, back in the shared list
  }
  gSubScreen = int16_t(gCareer.worldRank - 3 < 0 ? -1 : gCareer.worldRank - 3);
}

void WriteSeasonSummary() {
  const int16_t user = gCareer.teamId;
  const char* team = IsPlayingTeam(user) ? gTeams[user].name : "";
  int rating = gCareer.seasons[gSeasonIndex].rating;

  // The final table decides, whether or not the last day's report was shown: the places that
  // PromoteAndRelegate sends down, or no first division at all.
  int16_t place = -1;
  if (gCareer.leagueIndex >= 0 && gCareer.leagueIndex < kLeagueCount) {
    SortLeagueTable(gCareer.leagueIndex);
    for (int16_t p = 0; p < gSortedCount && place < 0; ++p)
      if (gSortedList[p] == user) place = p;
  }
  bool relegated = place < 0;
  if (!relegated) {
    int16_t n = gLeagues[gCareer.leagueIndex].teamCount;
    relegated = place >= n - RelegatedPlaces(gCareer.leagueIndex);
  }
  gUserTeamRelegated = relegated ? 1 : 0;

  char* out = gTextBuffer;
  const size_t size = sizeof gTextBuffer;
  if (relegated) {
    if (rating < 6)
      std::snprintf(out, size, kSummaryBadRelegation, gCareer.name, rating, team);
    else
      std::snprintf(out, size, kSummaryGoodRelegation, team, gCareer.name, rating);
  } else if (rating >= 7) {
    std::snprintf(out, size, kSummaryGreat, gCareer.name, rating, team);
  } else if (rating >= 5) {
    std::snprintf(out, size, kSummaryGood, gCareer.name, rating, team);
  } else {
    std::snprintf(out, size, place < 5 ? kSummaryPoorButHigh : kSummaryPoorAndLow, gCareer.name, rating, team);
  }
}

// ---- Promotion and relegation --------------------------------------------------------------------

int16_t RelegatedPlaces(int16_t leagueIndex) {
  if (leagueIndex < 0 || leagueIndex >= kLeagueCount) return 0;
  int16_t places = int16_t(kRelegationCount[leagueIndex] + 1);
  int16_t secondDivision = 0;
  for (int t = 0; t < PlayingTeamsEnd(); ++t)
    if (gTeams[t].nation == leagueIndex + 1 && gTeams[t].division == 2) ++secondDivision;
  if (places > secondDivision) places = secondDivision;
  int16_t n = gLeagues[leagueIndex].teamCount;
  if (places > n - 1) places = int16_t(n > 0 ? n - 1 : 0);
  return places;
}

void PromoteAndRelegate(int16_t leagueIndex) {
  if (leagueIndex < 0 || leagueIndex >= kLeagueCount) return;
  const int16_t nation = int16_t(leagueIndex + 1);
  const int16_t n = gLeagues[leagueIndex].teamCount;

  // Only first-division teams of this nation that the table really lists are marked, so that exactly
  // as many come up as go down.
  int16_t down = 0;
  for (int p = n - RelegatedPlaces(leagueIndex); p < n; ++p) {
    if (p < 0 || p >= gSortedCount) continue;
    int16_t t = gSortedList[p];
    if (t < 0 || t >= PlayingTeamsEnd()) continue;
    TeamRecord& team = gTeams[t];
    if (team.nation != nation || team.division != 1) continue;
    team.division = 3;
    ++down;
  }

  // Second divisions play no matches: promotion goes by ascending id.
  int16_t up = 0;
  for (int t = 0; t < PlayingTeamsEnd() && up < down; ++t) {
    if (gTeams[t].nation == nation && gTeams[t].division == 2) {
      gTeams[t].division = 1;
      ++up;
    }
  }

  for (int t = 0; t < PlayingTeamsEnd(); ++t)
    if (gTeams[t].nation == nation && gTeams[t].division == 3) gTeams[t].division = 2;
}

// ---- The offers ----------------------------------------------------------------------------------

void DrawJobOffers() {
  int taken = 0;
  // The draw below ends on any world: it runs only with at least one team to find, and at most
  // kOfferDrawLimit times.
  int candidates = 0;
  for (int16_t t = 0; t < PlayingTeamsEnd(); ++t)
    if (CanOffer(t, true)) ++candidates;
  for (int draws = 0; candidates > 0 && taken < kJobOfferCount && draws < kOfferDrawLimit; ++draws) {
    int16_t t = int16_t(DrawRandom() % gTeamCount);
    if (CanOffer(t, true)) gCareer.jobOffers[taken++] = t;
  }
  if (taken == kJobOfferCount) return;

  // Nobody famous enough (or too famous) wants him: the rest come from any first division that offers.
  int16_t pool[kTeamSlots];
  int16_t pooled = 0;
  for (int16_t t = 0; t < PlayingTeamsEnd(); ++t)
    if (CanOffer(t, false)) pool[pooled++] = t;
  while (taken < kJobOfferCount)
    gCareer.jobOffers[taken++] = pooled > 0 ? pool[DrawRandom() % pooled] : gCareer.teamId;
}

void MakeOfferTerms(int16_t row) {
  SeedRandom(uint32_t(row));
  int16_t coach = int16_t(DrawRandom() % 8 + 2);
  if (gCareer.worldRank < kTopCoachRank) coach = int16_t(coach + 4);
  gHoveredSlot = coach > 10 ? int16_t(10) : coach;
  gFreeSkillPoints = int16_t(DrawRandom() % 5 + 1);
  SeedRandomFromClock();
}

void MoveUserToTeam(int16_t teamId) {
  const int16_t from = gCareer.teamId;
  if (!IsPlayingTeam(teamId) || teamId == from) return;

  // The new team: its keepers move down a slot, the user takes the first; its third keeper leaves.
  TeamRecord& to = gTeams[teamId];
  const int16_t dropped = to.squad[2];
  to.squad[2] = to.squad[1];
  to.squad[1] = to.squad[0];
  to.squad[0] = 0;
  if (IsPlayerId(to.squad[1])) {
    gPlayers[to.squad[1]].shirt = 12;
    gPlayers[to.squad[1]].status = LineupStatus::Bench;
  }
  if (IsPlayerId(to.squad[2])) {
    gPlayers[to.squad[2]].shirt = 22;
    gPlayers[to.squad[2]].status = LineupStatus::NotInSquad;
  }
  gPlayers[0].teamId = teamId;
  gPlayers[0].status = LineupStatus::Playing;

  // The team he leaves does not keep him: the keepers behind him move up and the dropped keeper joins
  // as the third, so both squads stay 22 players of their own team with three keepers first.
  if (IsPlayingTeam(from)) {
    TeamRecord& left = gTeams[from];
    int slot = 0;
    while (slot < 3 && left.squad[slot] != 0) ++slot;
    if (slot < 3) {
      for (int k = slot; k < 2; ++k) left.squad[k] = left.squad[k + 1];
      left.squad[2] = dropped;
      if (IsPlayerId(dropped)) gPlayers[dropped].teamId = from;
      const int16_t shirts[3] = {1, 12, 22};
      const LineupStatus statuses[3] = {LineupStatus::Playing, LineupStatus::Bench, LineupStatus::NotInSquad};
      for (int k = 0; k < 3; ++k) {
        if (!IsPlayerId(left.squad[k])) continue;
        gPlayers[left.squad[k]].shirt = shirts[k];
        gPlayers[left.squad[k]].status = statuses[k];
      }
    }
  }

  gCareer.teamId = teamId;
  gCareer.leagueIndex = int16_t(to.nation - 1);
}

// ---- The roll-over -------------------------------------------------------------------------------

void StartNewSeason() {
  if (gCareer.worldRank < 10) gCareer.topTenSeasons = int16_t(gCareer.topTenSeasons + 1);
  for (PlayerRecord& p : gPlayers) {
    p.prestige = int16_t(p.prestige / 2);  // toward zero: -5 becomes -2
    p.yellowCards = 0;
    p.suspension = 0;
    p.goals = 0;
    p.played = 0;
    p.spare48 = 0;
    p.spare52 = 0;
    p.rating = 5;
  }
  gCareer.age = int16_t(gCareer.age + 1);
  gLeagueDay = 1;
  gCareer.condition = int16_t(DrawRandom() % 8 + 90);
  gCareer.prestigePoints = int16_t(gCareer.prestigePoints / 2);
  // A career ends at its retirement age, at most 42, so 25 rows hold it; a damaged savegame's age
  // cannot move the row past the last.
  if (gSeasonIndex < kSeasonRows - 1) gSeasonIndex = int16_t(gSeasonIndex + 1);
  for (int t = 0; t < PlayingTeamsEnd(); ++t) {
    TeamRecord& team = gTeams[t];
    team.drawn = team.won = team.lost = 0;
    team.goalsAgainst = team.goalsFor = team.points = 0;
  }
  for (int16_t league = 0; league < kLeagueCount; ++league) GenerateFixtures(league);
  gCareer.trainingPoints = int16_t(gCareer.trainingPoints + 10);

  // A new week and a new season end: the first week warns like any other.
  gWeekFlag = 0;
  gNotSelectedWarned = 0;
  gSeasonEndDone = 0;
}
