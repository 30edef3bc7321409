// lineup.cpp: choosing a team's eleven and bench from its squad, and the strength sums.
#include <initializer_list>

#include "game/game.h"

namespace {

struct Formation {
  int16_t defenders, midfielders, forwards;
};
const Formation kFormations[4] = {
    {5, 3, 2},  // 0: 5-3-2
    {4, 4, 2},  // 1: 4-4-2
    {4, 3, 3},  // 2: 4-3-3
    {3, 4, 3},  // 3: 3-4-3
};


// Whether p can be picked by a loop at some threshold: the loop's role, still out of the squad, the
// ban test where the loop has one, and a condition above the lowest threshold 0.
bool CanPick(int16_t id, PlayerRole role, bool needsNoBan) {
  if (!IsPlayerId(id)) return false;
  const PlayerRecord& p = gPlayers[id];
  return p.role == role && p.status == LineupStatus::NotInSquad && (!needsNoBan || p.suspension == 0) &&
         p.condition > 0;
}

// The number of different squad members a loop could pick: its picks are lowered to this before the
// first draw, so that a loop with too few candidates (bans, unfit players, a squad listing one player
// twice) ends instead of drawing for ever. With enough candidates nothing changes.
int CountCandidates(PlayerRole role, bool needsNoBan) {
  int count = 0;
  for (int k = 0; k < kSquadSize; ++k) {
    int16_t id = gSortedList[k];
    if (!CanPick(id, role, needsNoBan)) continue;
    bool seen = false;
    for (int e = 0; e < k && !seen; ++e) seen = gSortedList[e] == id;
    if (!seen) ++count;
  }
  return count;
}

void PickLoop(PlayerRole role, bool needsNoBan, LineupStatus given, int picks) {
  int candidates = CountCandidates(role, needsNoBan);
  if (picks > candidates) picks = candidates;
  int picked = 0;
  int threshold = 99;
  while (picked < picks) {
    int16_t id = gSortedList[DrawRandom() % kSquadSize];
    if (CanPick(id, role, needsNoBan) && gPlayers[id].condition > threshold) {
      gPlayers[id].status = given;
      ++picked;
    }
    if (threshold > 0) --threshold;
  }
}

}  // namespace

void ChooseLineup(int16_t teamId) {
  if (!IsTeamSlot(teamId)) return;
  SeedRandomFromClock();

  const TeamRecord& team = gTeams[teamId];
  for (int k = 0; k < kSquadSize; ++k) {
    gSortedList[k] = team.squad[k];
    if (IsPlayerId(team.squad[k])) gPlayers[team.squad[k]].status = LineupStatus::NotInSquad;
  }
  const Formation& f = kFormations[DrawRandom() % 4];
  if (IsPlayerId(gSortedList[0])) gPlayers[gSortedList[0]].status = LineupStatus::Playing;

  PickLoop(PlayerRole::Defender, true, LineupStatus::Playing, f.defenders);
  PickLoop(PlayerRole::Midfielder, true, LineupStatus::Playing, f.midfielders);
  PickLoop(PlayerRole::Forward, true, LineupStatus::Playing, f.forwards);
  PickLoop(PlayerRole::Goalkeeper, false, LineupStatus::Bench, 1);
  PickLoop(PlayerRole::Defender, false, LineupStatus::Bench, 2);
  PickLoop(PlayerRole::Midfielder, false, LineupStatus::Bench, 2);
  PickLoop(PlayerRole::Forward, false, LineupStatus::Bench, 1);
}

int16_t ComputePlayerStrength(int16_t playerId) {
  if (!IsPlayerId(playerId)) return 0;
  const PlayerRecord& p = gPlayers[playerId];
  int16_t sum = 0;
  for (int16_t skill : {p.generalSkill1, p.generalSkill2, p.generalSkill3, p.generalSkill4, p.heading,
                        p.defending, p.shooting, p.midfield, p.goalkeeping})
    sum = int16_t(sum + skill);  // wraps in 16 bits
  return sum;
}

int16_t ComputeTeamStrength(int16_t teamId) {
  int16_t sum = 0;
  for (int p = 0; p < kPlayerCount; ++p)
    if (gPlayers[p].teamId == teamId && gPlayers[p].status == LineupStatus::Playing)
      sum = int16_t(sum + ComputePlayerStrength(int16_t(p)));
  return sum;
}
