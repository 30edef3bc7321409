// worldgen.cpp: a new career: the career's defaults and the generated world (players, squads,
// shirts, first line-ups, schedules), and the weakest-first team list of the new-career page.
//
// Every step draws from the one generator, so the order of draws is part of the result: steps up to
// the line-up choice give the same world for the same generator state.
#include <cstdio>

#include "game/game.h"

int16_t gFreeSkillPoints;

namespace {

// One squad-picking loop of the generation: a role, its squad slots and its shirts.
struct SquadLoop {
  PlayerRole role;
  int16_t firstSlot;
  int16_t count;
  int16_t shirts[7];  // for the k-th accepted player
};
const SquadLoop kSquadLoops[4] = {
    {PlayerRole::Goalkeeper, 0, 3, {1, 12, 22}},                  // keepers: slots 0..2
    {PlayerRole::Defender, 3, 7, {2, 3, 4, 5, 6, 13, 14}},        // defenders: slots 3..9
    {PlayerRole::Midfielder, 10, 7, {7, 8, 15, 16, 17, 18, 19}},  // midfielders: slots 10..16
    {PlayerRole::Forward, 17, 5, {9, 10, 11, 20, 21}},            // forwards: slots 17..21
};

constexpr int kRoleCount = 4;

// What an earlier career of this run left behind, back to a fresh run's zeros: the season rows, the
// offers, the attitude and its lock, the training plan, the week's warnings, the league tables and the
// players' season figures, line-up statuses, shirts and ranks (a stale ban would change the first
// line-ups, a stale status the first league day's draws). Player 0 leaves his old team (the ranking
// gives him the new one), so that the shirt draws see the world of a fresh run. Nothing here draws.
void ClearEarlierCareer() {
  for (SeasonStatsRow& row : gCareer.seasons) row = SeasonStatsRow{};
  for (int16_t& offer : gCareer.jobOffers) offer = 0;
  gCareer.attitude = 0;
  gCareer.attitudeLockWeeks = 0;
  for (TrainingType& training : gTrainingPlan) training = TrainingType::None;
  gWeekFlag = 0;
  gNotSelectedWarned = 0;
  gRetirementWarned = 0;
  gUserFixturePlayed = 0;
  for (TeamRecord& t : gTeams) {
    t.won = t.drawn = t.lost = 0;
    t.goalsFor = t.goalsAgainst = t.points = 0;
  }
  for (PlayerRecord& p : gPlayers) {
    p.yellowCards = 0;
    p.suspension = 0;
    p.played = 0;
    p.goals = 0;
    p.rating = 0;
    p.status = LineupStatus::NotInSquad;
    p.shirt = 0;
    p.worldRank = 0;
  }
  gPlayers[0].teamId = 0;
}

void ResetCareer() {
  ClearEarlierCareer();
  gFreeSkillPoints = 30;
  gCareer.handling = 0;
  gCareer.jumping = 0;
  gCareer.charisma = 0;
  gCareer.reflexes = 0;
  gUserTeamRelegated = 0;
  gCareer.retirementAge = int16_t(DrawRandom() % 9 + 34);  // the first draw
  gCareer.topTenSeasons = 0;
  std::snprintf(gCareer.name, sizeof gCareer.name, "%s", "Goalkeeper Name");
  gCareer.leagueIndex = -1;
  gCareer.teamId = 0;
  gCareer.condition = 100;
  gCareer.age = 18;
  gCareer.prestigePoints = 0;
  gCareer.trainingPoints = 50;
  gCareer.contractYears = 3;
  gCareer.coachConsideration = 7;
  gLeagueDay = 1;
  gReservedWords[0] = 0;
  gReservedWords[1] = 0;
  gReservedWords[2] = 1;
  gSeasonIndex = 0;
}

// The skill base of a nationality code: the Fame of the team with that id (the loader refuses a
// teams file whose teams 1..63 have a Fame below 2).
int16_t SkillBase(int16_t nationality) {
  return IsTeamSlot(nationality) ? gTeams[nationality].fame : 1;
}

void GeneratePlayers() {
  int keepers = 0;
  for (int i = 1; i < kPlayerCount; ++i) {
    PlayerRecord& p = gPlayers[i];
    p.condition = int16_t(DrawRandom() % 9 + 90);
    int r = DrawRandom() % 10;
    p.nationality = int16_t(r <= 6 ? DrawRandom() % 34 + 1 : DrawRandom() % 63 + 1);
    if (keepers < kGeneratedKeepers) {
      p.role = PlayerRole::Goalkeeper;
      ++keepers;
    } else {
      p.role = PlayerRole(DrawRandom() % 3 + 1);
    }
    PickPlayerName(int16_t(i));

    int16_t f = SkillBase(p.nationality);
    int16_t twice = int16_t(2 * f);
    int16_t half = int16_t(f / 2);
    int16_t third = int16_t(double(f) / 1.5);  // truncated toward zero
    p.generalSkill4 = RollPlayerSkill(f);
    p.generalSkill2 = RollPlayerSkill(f);
    p.heading = RollPlayerSkill(f);
    p.generalSkill1 = RollPlayerSkill(f);
    p.generalSkill3 = RollPlayerSkill(f);
    p.goalkeeping = RollPlayerSkill(p.role == PlayerRole::Goalkeeper ? twice : half);
    p.defending = RollPlayerSkill(p.role == PlayerRole::Defender ? twice : third);
    p.midfield = RollPlayerSkill(p.role == PlayerRole::Midfielder ? twice : third);
    p.shooting = RollPlayerSkill(p.role == PlayerRole::Forward ? twice : third);
    p.teamId = -1;
    if (p.role == PlayerRole::Goalkeeper) p.prestige = int16_t(p.goalkeeping / 4 + DrawRandom() % 5);
  }
}

// Squads of 22 for every team with a squad flag. Returns, per team, how many players joined it.
void BuildSquads(int16_t joined[kTeamSlots]) {
  // Free players of each role: a pick is accepted only from these, so a loop stops when they run out
  // instead of drawing for ever (its slots then stay -1). 9300 outfield players and 699 keepers are
  // far more than 173 squads need.
  int free[kRoleCount] = {};
  for (int p = 0; p < kPlayerCount; ++p) {
    int role = int(gPlayers[p].role);
    if (gPlayers[p].teamId == -1 && role >= 0 && role < kRoleCount) ++free[role];
  }

  for (int t = 0; t < PlayingTeamsEnd(); ++t) {
    TeamRecord& team = gTeams[t];
    joined[t] = 0;
    if (team.squadFlag <= 0) continue;
    for (const SquadLoop& loop : kSquadLoops) {
      int& available = free[int(loop.role)];
      for (int k = 0; k < loop.count; ++k) {
        int16_t& slot = team.squad[loop.firstSlot + k];
        slot = -1;
        if (available == 0) continue;
        int16_t id;
        do {
          id = int16_t(DrawRandom() % kPlayerCount);
        } while (gPlayers[id].role != loop.role || gPlayers[id].teamId != -1);
        --available;
        ++joined[t];

        PlayerRecord& p = gPlayers[id];
        slot = id;
        p.shirt = loop.shirts[k];
        p.teamId = int16_t(t);
        p.nationality = team.nation;
        if (DrawRandom() % 9 > 3) {  // five chances in nine: a home-grown player, named again
          p.nationality = team.nationality;
          PickPlayerName(id);
        }
        if (loop.role == PlayerRole::Goalkeeper)
          p.prestige = int16_t(p.prestige + team.fame / 5 + 66 - 3 * p.shirt);
      }
    }
  }
}

// Four random members of each squad get the shirts 23..38; a player hit twice keeps the last one.
void RenumberShirts(const int16_t joined[kTeamSlots]) {
  // About 450 draws find one of 22 members among 10,000 players; the team ids (which this step does
  // not change) are read from a compact copy that stays in the cache.
  static int16_t teamOf[kPlayerCount];
  for (int p = 0; p < kPlayerCount; ++p) teamOf[p] = gPlayers[p].teamId;

  for (int t = 0; t < PlayingTeamsEnd(); ++t) {
    if (gTeams[t].squadFlag <= 0) continue;
    // A team nobody joined (and that the user's keeper does not play for) has no one to hit.
    if (joined[t] == 0 && teamOf[0] != t) continue;
    int hits = 0;
    while (hits < 4) {
      int id = DrawRandom() % kPlayerCount;
      if (teamOf[id] != t) continue;
      ++hits;
      gPlayers[id].shirt = int16_t(19 + 4 * hits + DrawRandom() % 4);
    }
  }
}

}  // namespace

int16_t RollPlayerSkill(int16_t base) {
  int v = base < 1 ? 1 : base;  // rand() % v needs a base of at least 1
  int r = v / 2;
  r += DrawRandom() % 3;
  r += DrawRandom() % v;
  return int16_t(r > 100 ? 99 : r);
}

void StartNewCareer() {
  ResetCareer();
  GeneratePlayers();
  int16_t joined[kTeamSlots];
  BuildSquads(joined);
  RenumberShirts(joined);
  for (int t = 0; t < PlayingTeamsEnd(); ++t)
    if (gTeams[t].squadFlag == 2) ChooseLineup(int16_t(t));
  for (int k = 0; k < kLeagueCount; ++k) GenerateFixtures(int16_t(k));
}

int16_t SortNationTeamsByFame(int16_t leagueIndex) {
  int count = 0;
  for (int t = 0; t < PlayingTeamsEnd(); ++t)
    if (gTeams[t].nation == leagueIndex + 1 && gTeams[t].division != 2) gSortedList[count++] = int16_t(t);
  ExchangeSort(gSortedList, count, TeamFameLess, true);
  return int16_t(count);  // the list beyond it holds what an earlier sort left
}
