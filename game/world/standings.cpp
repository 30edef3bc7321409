// standings.cpp: the one exchange sort, its comparators, league tables, top scorers, world ranking.
//
// The exchange procedure is not a textbook sort: it fixes the order of entries the comparator cannot
// separate, and that order is shown on screen (table and ranking places), so it is kept exactly.
#include "game/game.h"

int16_t gSortedList[kSortedListSize];
int16_t gSortedCount;

namespace {

// The procedure itself, for a comparator the compiler can inline (the ranking makes 490,000 calls).
template <typename Less>
void ExchangeSortWith(int16_t* list, int count, Less less, bool swapWhen) {
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < count; ++j) {
      if (less(list[i], list[j]) == swapWhen) {
        int16_t keep = list[i];
        list[i] = list[j];
        list[j] = keep;
      }
    }
  }
}

bool InFirstDivision(const TeamRecord& team, int16_t leagueIndex) {
  return team.nation == leagueIndex + 1 && team.division != 2;
}

// The exchange procedure with KeeperRankLess, run over packed entries so that the 490,000 tests of
// the world's 700 keepers take no branches: the high 32 bits hold prestige then nationality (compared
// as one signed number, which orders exactly as KeeperRankLess does), the low bits the player id.
// Exchanging an entry with itself changes nothing, so j = i is skipped and L[i] stays in a register.
void RankKeepers(int16_t* list, int count) {
  static int64_t entries[kSortedListSize];
  for (int k = 0; k < count; ++k) {
    const PlayerRecord& p = gPlayers[list[k]];
    int32_t key = int32_t(p.prestige) * 65536 + (int32_t(p.nationality) + 32768);
    entries[k] = int64_t(uint64_t(uint32_t(key)) << 32 | uint16_t(list[k]));
  }
  for (int i = 0; i < count; ++i) {
    int64_t li = entries[i];
    for (int j = 0; j < count; ++j) {
      if (j == i) continue;
      int64_t lj = entries[j];
      bool exchange = !((li >> 32) < (lj >> 32));  // KeeperRankLess(L[i], L[j]) is false
      entries[j] = exchange ? li : lj;
      li = exchange ? lj : li;
    }
    entries[i] = li;
  }
  for (int k = 0; k < count; ++k) list[k] = int16_t(entries[k] & 0xFFFF);
}

}  // namespace

bool IndexGreater(int16_t a, int16_t b) { return a > b; }

bool TeamFameLess(int16_t a, int16_t b) {
  if (gTeams[a].fame != gTeams[b].fame) return gTeams[a].fame < gTeams[b].fame;
  return IndexGreater(a, b);
}

bool TeamGoalsForLessOrEqual(int16_t a, int16_t b) { return gTeams[a].goalsFor <= gTeams[b].goalsFor; }

bool TeamStandingLess(int16_t a, int16_t b) {
  if (gTeams[a].points != gTeams[b].points) return gTeams[a].points < gTeams[b].points;
  return TeamGoalsForLessOrEqual(a, b);
}

bool ScorerGoalsLess(int16_t a, int16_t b) {
  if (gPlayers[a].goals != gPlayers[b].goals) return gPlayers[a].goals < gPlayers[b].goals;
  return IndexGreater(a, b);
}

bool KeeperRankTieLess(int16_t a, int16_t b) { return gPlayers[a].nationality < gPlayers[b].nationality; }

bool KeeperRankLess(int16_t a, int16_t b) {
  if (gPlayers[a].prestige != gPlayers[b].prestige) return gPlayers[a].prestige < gPlayers[b].prestige;
  return KeeperRankTieLess(a, b);
}

void ExchangeSort(int16_t* list, int count, RankLess less, bool swapWhen) {
  ExchangeSortWith(list, count, less, swapWhen);
}

void SortLeagueTable(int16_t leagueIndex) {
  int count = 0;
  for (int t = 0; t < PlayingTeamsEnd(); ++t)
    if (InFirstDivision(gTeams[t], leagueIndex)) gSortedList[count++] = int16_t(t);
  gSortedCount = int16_t(count);
  ExchangeSortWith(gSortedList, count, TeamStandingLess, false);
}

void SortTopScorers(int16_t leagueIndex) {
  int count = 0;
  for (int p = 0; p < kPlayerCount && count < kSortedListSize; ++p) {
    const PlayerRecord& player = gPlayers[p];
    // Team ids come from savegames too: anything outside the table counts as no team.
    if (!IsTeamSlot(player.teamId)) continue;
    if (InFirstDivision(gTeams[player.teamId], leagueIndex) && player.role != PlayerRole::Goalkeeper)
      gSortedList[count++] = int16_t(p);
  }
  gSortedCount = int16_t(count);
  ExchangeSortWith(gSortedList, count, ScorerGoalsLess, false);
}

void ComputeWorldRanking() {
  PlayerRecord& user = gPlayers[0];
  user.nationality = gCareer.leagueIndex;
  user.prestige = gCareer.prestigePoints;
  user.teamId = gCareer.teamId;

  // The world has 700 keepers; the list's size bounds a savegame whose roles are damaged.
  int count = 0;
  for (int p = 0; p < kPlayerCount && count < kSortedListSize; ++p)
    if (gPlayers[p].role == PlayerRole::Goalkeeper) gSortedList[count++] = int16_t(p);
  gSortedCount = int16_t(count);
  RankKeepers(gSortedList, count);

  for (int place = 0; place < count; ++place) gPlayers[gSortedList[place]].worldRank = int16_t(place);
  gCareer.worldRank = user.worldRank;
}
