// results.cpp: the fixtures the user does not play, simulated, and the results of every fixture.
//
// Every draw comes from the one generator in the order below: the score's terms, the home scorers,
// the away score and scorers, the result's prestige draws, then each side's incidents.
#include "game/game.h"

namespace {


// The fixture day of a league, null outside the schedule's records.
FixtureDay* FixtureDayOf(int16_t leagueIndex, int16_t day) {
  if (leagueIndex < 0 || leagueIndex >= kLeagueCount || day < 1 || day >= kFixtureDays) return nullptr;
  return &gLeagues[leagueIndex].days[day];
}

// One side's score: rand() % term for each term (0 ends the list), left to right, plus a constant.
struct ScoreRule {
  int8_t terms[3];
  int8_t plus;
};
struct ScoreLine {
  bool homeFameAtLeast;  // the home team's Fame is at least the away team's
  bool homeStronger;     // its line-up strength is greater
  bool alternative;      // the 2-in-9 line
  ScoreRule home, away;
};
// Indexed by 4 x (Fame below) + 2 x (not stronger) + alternative.
constexpr ScoreLine kScoreLines[8] = {
    {true, true, false, {{2, 2}, 1}, {{2}, 0}},
    {true, true, true, {{3, 3, 2}, 0}, {{2, 2}, 0}},
    {true, false, false, {{2, 3, 2}, 0}, {{2, 2}, 0}},
    {true, false, true, {{3}, 0}, {{2}, 0}},
    {false, true, false, {{2, 2}, 0}, {{2, 2}, 0}},
    {false, true, true, {{4, 3}, 0}, {{3, 2}, 0}},
    {false, false, false, {{2, 2}, 0}, {{2, 3}, 1}},
    {false, false, true, {{2, 2}, 0}, {{4, 3}, 0}},
};
constexpr bool ScoreLinesInIndexOrder() {
  for (int i = 0; i < 8; ++i)
    if (kScoreLines[i].homeFameAtLeast != (i < 4) || kScoreLines[i].homeStronger != (i % 4 < 2) ||
        kScoreLines[i].alternative != (i % 2 == 1))
      return false;
  return true;
}
static_assert(ScoreLinesInIndexOrder(), "score lines: rows in index order");

int16_t DrawScore(const ScoreRule& rule) {
  int score = 0;
  for (int8_t term : rule.terms) {
    if (term == 0) break;
    score += DrawRandom() % term;
  }
  return int16_t(score + rule.plus);
}

// A first keeper's gain for a match: 4 in 10 give 10..17, otherwise 5..7. Drawn also when the slot
// holds no player, so that the draws do not depend on the squad.
void GainPrestige(int16_t keeper) {
  int gain = DrawRandom() % 10 > 5 ? DrawRandom() % 8 + 10 : DrawRandom() % 3 + 5;
  if (IsPlayerId(keeper)) gPlayers[keeper].prestige = int16_t(gPlayers[keeper].prestige + gain);
}

// The keeper in goal concedes: (r3 + 2) prestige per goal, and the goals count as his.
void Concede(int16_t keeper, int16_t goals) {
  int factor = DrawRandom() % 3 + 2;
  if (!IsPlayerId(keeper)) return;
  PlayerRecord& p = gPlayers[keeper];
  p.prestige = int16_t(p.prestige - factor * goals);
  p.goals = int16_t(p.goals + goals);
}

bool IsPlaying(int16_t id) { return IsPlayerId(id) && gPlayers[id].status == LineupStatus::Playing; }

// 0..3 bookings or knocks among the side's players on the pitch: squad slots are drawn until that many
// Playing members were hit (at least one slot is drawn).
void DrawIncidents(const TeamRecord& team) {
  int wanted = DrawRandom() % 4;
  // A side with nobody on the pitch could never reach its count: it gets its one slot draw, as a side
  // that wants none.
  bool anyPlaying = false;
  for (int16_t id : team.squad) anyPlaying = anyPlaying || IsPlaying(id);
  int hit = 0;
  do {
    int16_t id = team.squad[DrawRandom() % kSquadSize];
    if (!IsPlaying(id)) continue;
    ++hit;
    PlayerRecord& p = gPlayers[id];
    if (DrawRandom() % 15 > 3)
      ++p.yellowCards;
    else
      p.condition = int16_t(p.condition - 25);  // the league day brings it back to at least 25
  } while (hit < wanted && anyPlaying);
}

}  // namespace

void ComputeAllTeamStrengths(int16_t strengths[kTeamSlots]) {
  for (int t = 0; t < kTeamSlots; ++t) strengths[t] = 0;
  for (int p = 0; p < kPlayerCount; ++p) {
    int16_t t = gPlayers[p].teamId;
    if (IsTeamSlot(t) && gPlayers[p].status == LineupStatus::Playing)
      strengths[t] = int16_t(strengths[t] + ComputePlayerStrength(int16_t(p)));  // wraps as one team's sum
  }
}

void SimulateFixtureOfStrengths(int16_t leagueIndex, int16_t day, int16_t slot, int16_t homeStrength,
                                int16_t awayStrength) {
  FixtureDay* fixtures = FixtureDayOf(leagueIndex, day);
  if (!fixtures || slot < 0 || slot >= kFixturesPerDay) return;
  int16_t home = fixtures->home[slot], away = fixtures->away[slot];
  if (!IsTeamId(home) || !IsTeamId(away)) return;

  bool fameAtLeast = gTeams[home].fame >= gTeams[away].fame;
  bool stronger = homeStrength > awayStrength;
  bool alternative = DrawRandom() % 9 >= 7;
  const ScoreLine& line = kScoreLines[4 * !fameAtLeast + 2 * !stronger + alternative];
  int16_t homeGoals = DrawScore(line.home);
  fixtures->homeGoals[slot] = AssignGoalScorers(homeGoals, home);
  int16_t awayGoals = DrawScore(line.away);
  fixtures->awayGoals[slot] = AssignGoalScorers(awayGoals, away);

  ApplyFixtureResult(leagueIndex, day, slot);
  DrawIncidents(gTeams[home]);
  DrawIncidents(gTeams[away]);
}

void SimulateFixture(int16_t leagueIndex, int16_t day, int16_t slot) {
  FixtureDay* fixtures = FixtureDayOf(leagueIndex, day);
  if (!fixtures || slot < 0 || slot >= kFixturesPerDay) return;
  SimulateFixtureOfStrengths(leagueIndex, day, slot, ComputeTeamStrength(fixtures->home[slot]),
                             ComputeTeamStrength(fixtures->away[slot]));
}

int16_t AssignGoalScorers(int16_t goals, int16_t teamId) {
  if (goals <= 0 || !IsTeamId(teamId)) return goals;
  const TeamRecord& team = gTeams[teamId];
  // The lucky draw lets any squad member score, whatever his role, status or shooting: only a squad
  // without a single player could never credit its goals, and it credits none.
  bool anyPlayer = false;
  for (int16_t id : team.squad) anyPlayer = anyPlayer || IsPlayerId(id);
  if (!anyPlayer) return goals;

  int credited = 0;
  int threshold = 50;
  while (credited < goals) {
    int k = DrawRandom() % kSquadSize;
    int16_t id = team.squad[k];
    int margin = DrawRandom() % 45;
    bool scores = false;
    if (IsPlaying(id) && gPlayers[id].shooting > threshold + margin)
      scores = int(gPlayers[id].role) > DrawRandom() % 3 + 1;  // forwards 2 in 3, midfielders 1 in 3
    if (!scores) scores = DrawRandom() % 40 < 5 && IsPlayerId(id);
    if (scores) {
      ++gPlayers[id].goals;
      ++credited;
    }
    if (threshold > 5 && k <= 1) --threshold;
  }
  return goals;
}

void ApplyFixtureResult(int16_t leagueIndex, int16_t day, int16_t slot) {
  FixtureDay* fixtures = FixtureDayOf(leagueIndex, day);
  if (!fixtures || slot < 0 || slot >= kFixturesPerDay) return;
  const int16_t h = fixtures->home[slot], a = fixtures->away[slot];
  if (!IsTeamId(h) || !IsTeamId(a)) return;
  const int16_t hg = fixtures->homeGoals[slot], ag = fixtures->awayGoals[slot];
  const int16_t user = gCareer.teamId;
  TeamRecord& home = gTeams[h];
  TeamRecord& away = gTeams[a];

  if (hg == ag) {
    ++home.drawn;
    ++home.points;
    ++away.drawn;
    ++away.points;
    if (h == user || a == user) gMatchResult = MatchResult::Draw;
  } else if (hg > ag) {
    ++home.won;
    home.points = int16_t(home.points + 3);
    ++away.lost;
    if (h == user) gMatchResult = MatchResult::Win;
    if (a == user) gMatchResult = MatchResult::Loss;
  } else {
    ++home.lost;
    ++away.won;
    away.points = int16_t(away.points + 3);
    if (h == user) gMatchResult = MatchResult::Loss;
    if (a == user) gMatchResult = MatchResult::Win;
  }
  if (gPlayers[0].status != LineupStatus::Playing) gMatchResult = MatchResult::DidNotPlay;
  home.goalsFor = int16_t(home.goalsFor + hg);
  away.goalsFor = int16_t(away.goalsFor + ag);
  home.goalsAgainst = int16_t(home.goalsAgainst + ag);
  away.goalsAgainst = int16_t(away.goalsAgainst + hg);

  // The user's own Prestige Points never change here; his player record's gain is replaced by the
  // ranking.
  const bool selected = gCareer.coachConsideration >= 4;
  const bool userPlays = selected && gCareer.condition >= 50;
  if (!(h == user && selected)) GainPrestige(home.squad[0]);
  if (!(a == user && selected)) GainPrestige(away.squad[0]);
  if (h != user)
    Concede(home.squad[0], ag);
  else if (!userPlays)
    Concede(home.squad[1], ag);
  if (a != user)
    Concede(away.squad[0], hg);
  else if (!userPlays)
    Concede(away.squad[1], hg);
}
