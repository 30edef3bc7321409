// schedule.cpp: the season's fixture schedule of one first division, a double round robin.
#include "game/game.h"

void GenerateFixtures(int16_t leagueIndex) {
  if (leagueIndex < 0 || leagueIndex >= kLeagueCount) return;

  // t[1..m]: the division's teams in ascending id. A division larger than the record can hold is
  // refused when the teams file is read; the cap only keeps the writes inside the record.
  int16_t t[kMaxLeagueTeams + 1] = {};
  int m = 0;
  for (int id = 0; id < PlayingTeamsEnd(); ++id) {
    const TeamRecord& team = gTeams[id];
    if (team.nation == leagueIndex + 1 && team.division == 1 && m < kMaxLeagueTeams) t[++m] = int16_t(id);
  }
  if (m == 0) return;  // no draws, nothing written

  // Fifteen swap attempts; only positions 1..m-3 can move.
  for (int attempt = 0; attempt < 15; ++attempt) {
    int a = DrawRandom() % m - 2;
    int b = DrawRandom() % m - 2;
    if (a != b && a > 0 && b > 0) {
      int16_t keep = t[a];
      t[a] = t[b];
      t[b] = keep;
    }
  }

  LeagueRecord& league = gLeagues[leagueIndex];
  for (int d = 1; d <= m - 1; ++d) {
    FixtureDay& first = league.days[d];
    FixtureDay& second = league.days[d + m - 1];
    for (int i = 0; i < m / 2; ++i) {
      int16_t a = t[i + 1];
      int16_t b = t[m - i];
      int16_t home = (i % 2 == 0) ? a : b;
      int16_t away = (i % 2 == 0) ? b : a;
      first.home[i] = home;
      first.away[i] = away;
      second.home[i] = away;
      second.away[i] = home;
      first.homeGoals[i] = first.awayGoals[i] = 0;
      second.homeGoals[i] = second.awayGoals[i] = 0;
    }
    // t[1] stays; t[2] goes to the end and the rest move one place forward.
    int16_t moved = t[2];
    for (int k = 2; k < m; ++k) t[k] = t[k + 1];
    t[m] = moved;
  }
}
