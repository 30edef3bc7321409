// results_test.cpp: a simulated fixture replayed draw by draw, its score lines by Fame and strength,
// the goal scorers, the result of each kind of fixture, and the loops that must end on any squad.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "game/game.h"

namespace {

constexpr int16_t kHome = 1, kAway = 2;

// Each call uses up one draw, so the order and number of calls in the replay functions must match
// the game's exactly.
int R(int n) { return DrawRandom() % n; }

// Two teams of league 0 meeting in slot 0 of day 1: squads of players 1..22 (home) and 23..44
// (away) in the role slots; slots 0 and 3..12 Playing, 1 and 13..17 on the bench, the rest out. Every
// skill of a Playing player is `skill` (so the strength follows it).
void MakeFixture(int homeFame, int awayFame, int homeSkill, int awaySkill) {
  // Clears the whole world, so neither an earlier seed nor an earlier test can influence the
  // fixture.
  std::memset(gPlayers, 0, sizeof gPlayers);
  std::memset(gTeams, 0, sizeof gTeams);
  std::memset(gLeagues, 0, sizeof gLeagues);
  std::memset(&gCareer, 0, sizeof gCareer);
  gTeamCount = 174;
  gCareer.teamId = 100;  // the user plays elsewhere
  gCareer.coachConsideration = 7;
  gCareer.condition = 80;
  // Player 0 is the user. He is in neither squad here; the result test puts him into one.
  gPlayers[0].status = LineupStatus::Playing;
  for (int side = 0; side < 2; ++side) {
    int16_t team = side == 0 ? kHome : kAway;
    gTeams[team].fame = int16_t(side == 0 ? homeFame : awayFame);
    gTeams[team].nation = 1;
    gTeams[team].division = 1;
    gTeams[team].squadFlag = 2;
    for (int k = 0; k < kSquadSize; ++k) {
      // Home ids are 1 to 22 and away ids 23 to 44: slot 0 of the away side gives 1 + 22 + 0 = 23,
      // its first keeper.
      int16_t id = int16_t(1 + 22 * side + k);
      PlayerRecord& p = gPlayers[id];
      p.role = k < 3 ? PlayerRole::Goalkeeper : k < 10 ? PlayerRole::Defender
               : k < 17                         ? PlayerRole::Midfielder
                                                : PlayerRole::Forward;
      p.teamId = team;
      p.condition = 90;
      p.prestige = 50;
      // Eleven Playing, six on the bench and five left out. The eleven are one goalkeeper, seven
      // defenders and three midfielders, with no forward among them.
      p.status = k == 0 || (k >= 3 && k <= 12) ? LineupStatus::Playing
                 : k == 1 || (k >= 13 && k <= 17) ? LineupStatus::Bench
                                                  : LineupStatus::NotInSquad;
      // Strength from the Playing players; shootings spread so that the scorer test goes both ways.
      int16_t skill = int16_t(p.status == LineupStatus::Playing ? (side == 0 ? homeSkill : awaySkill) : 40);
      p.generalSkill1 = p.generalSkill2 = p.generalSkill3 = p.generalSkill4 = skill;
      p.heading = p.defending = p.midfield = p.goalkeeping = skill;
      // Runs from 30 in slot 0 to 78 in slot 12, the last one Playing. Against a scoring threshold
      // that starts between 50 and 94, some players can pass and others cannot.
      p.shooting = int16_t(30 + 4 * k);
      gTeams[team].squad[k] = id;
    }
  }
  gLeagues[0].teamCount = 18;
  gLeagues[0].days[1].home[0] = kHome;
  gLeagues[0].days[1].away[0] = kAway;
}

// ---- The rules replayed from their description, draw by draw ----------------------------------------

int Sum(std::initializer_list<int> moduli, int plus) {
  // The result lies between plus and plus with each modulus less one added: {2, 2} with plus 1
  // gives 1 to 3.
  int s = plus;
  for (int n : moduli) s += R(n);  // an initializer list is drawn left to right
  return s;
}

// Credits the goals one by one by drawing a squad slot and testing that player until the count is
// reached. The order of the tests matters, as some draws are made only when an earlier test passes
// or fails.
void ReplayScorers(int goals, int16_t team) {
  if (goals <= 0) return;
  int credited = 0, t = 50;
  while (credited < goals) {
    int k = R(22);
    PlayerRecord& p = gPlayers[gTeams[team].squad[k]];
    // Drawn for every candidate, even one who is not Playing and cannot pass the shooting test.
    int r = R(45);
    bool scored = false;
    // The role draw happens only when both the shooting and the status test pass. Moving it out of
    // the if would use an extra draw and break the match with the game.
    if (p.shooting > t + r && p.status == LineupStatus::Playing) scored = int(p.role) > R(3) + 1;
    // The lucky draw, made only if the normal test failed, succeeds 5 times in 40. It ignores
    // status, so a player on the bench or out of the squad can be credited too.
    if (!scored && R(40) < 5) scored = true;
    if (scored) {
      ++p.goals;
      ++credited;
    }
    // Drawing slot 0 or 1 lowers the threshold by one, down to 5 at the least, so scoring gets
    // easier the longer the search lasts.
    if (t > 5 && (k == 0 || k == 1)) --t;
  }
}

void ReplayGain(int16_t keeper) {
  // Uses two draws either way, as only one arm is evaluated. A first draw of 6 to 9 gives a gain
  // of 10 to 17, otherwise it is 5 to 7.
  int gain = R(10) > 5 ? R(8) + 10 : R(3) + 5;
  gPlayers[keeper].prestige = int16_t(gPlayers[keeper].prestige + gain);
}
void ReplayConcede(int16_t keeper, int goals) {
  // The factor of 2 to 4 is drawn even for a clean sheet, where it changes nothing but the
  // generator. With factor 3 and two goals conceded, prestige falls by 6.
  int factor = R(3) + 2;
  gPlayers[keeper].prestige = int16_t(gPlayers[keeper].prestige - factor * goals);
  // For a keeper the goals field also counts goals conceded, which the scorer check further down
  // has to subtract.
  gPlayers[keeper].goals = int16_t(gPlayers[keeper].goals + goals);
}

// Both teams are computer teams here.
void ReplayResult(int hg, int ag) {
  TeamRecord& h = gTeams[kHome];
  TeamRecord& a = gTeams[kAway];
  if (hg == ag) {
    ++h.drawn, ++h.points, ++a.drawn, ++a.points;
  } else if (hg > ag) {
    ++h.won, h.points += 3, ++a.lost;
  } else {
    ++h.lost, ++a.won, a.points += 3;
  }
  h.goalsFor += hg, a.goalsFor += ag, h.goalsAgainst += ag, a.goalsAgainst += hg;
  // Both gains come before both concessions, home first each time. Finishing one keeper before
  // starting the other would hand the draws to the wrong players.
  ReplayGain(h.squad[0]);
  ReplayGain(a.squad[0]);
  ReplayConcede(h.squad[0], ag);
  ReplayConcede(a.squad[0], hg);
}

// Draws squad slots and gives each Playing player found a card or an injury, until m incidents
// have happened.
void ReplayIncidents(int16_t team) {
  int m = R(4), n = 0;
  do {
    PlayerRecord& p = gPlayers[gTeams[team].squad[R(22)]];
    // In a do-while loop, continue jumps to the condition. With m at 0, a first pick who is not
    // Playing ends the loop without an incident, while a Playing one still suffers one. With m at
    // 1 to 3, the draw repeats until enough are found.
    if (p.status != LineupStatus::Playing) continue;
    ++n;
    // 11 of the 15 values bring a yellow card, the other 4 cost 25 points of condition.
    if (R(15) > 3)
      ++p.yellowCards;
    else
      p.condition -= 25;
  } while (n < m);
}

// The score lines: (home Fame at least the away Fame, home stronger, alternative line).
void ReplaySimulation() {
  // Equal Fame counts for the home side but equal strength does not, so two even teams use the
  // "famous, weaker" line.
  bool fame = gTeams[kHome].fame >= gTeams[kAway].fame;
  bool stronger = ComputeTeamStrength(kHome) > ComputeTeamStrength(kAway);
  // Always the first draw, 7 in 9 for the usual line. It is made even for the weakest home side,
  // whose own goals do not depend on it.
  bool usual = R(9) < 7;
  int hg;
  if (fame && stronger) hg = usual ? Sum({2, 2}, 1) : Sum({3, 3, 2}, 0);
  else if (fame) hg = usual ? Sum({2, 3, 2}, 0) : Sum({3}, 0);
  else if (stronger) hg = usual ? Sum({2, 2}, 0) : Sum({4, 3}, 0);
  else hg = Sum({2, 2}, 0);
  // The home scorers are drawn before the away score is known. Drawing both scores first would
  // change the away result for the same seed.
  ReplayScorers(hg, kHome);
  int ag;
  if (fame && stronger) ag = usual ? Sum({2}, 0) : Sum({2, 2}, 0);
  else if (fame) ag = usual ? Sum({2, 2}, 0) : Sum({2}, 0);
  else if (stronger) ag = usual ? Sum({2, 2}, 0) : Sum({3, 2}, 0);
  else ag = usual ? Sum({2, 3}, 1) : Sum({4, 3}, 0);
  ReplayScorers(ag, kAway);
  // Stored in the schedule because the comparison of states covers that day's record as well.
  gLeagues[0].days[1].homeGoals[0] = int16_t(hg);
  gLeagues[0].days[1].awayGoals[0] = int16_t(ag);
  ReplayResult(hg, ag);
  ReplayIncidents(kHome);
  ReplayIncidents(kAway);
}

// The part of the world a fixture of teams 1 and 2 touches.
struct FixtureState {
  // Player 0 and the two squads, 1 to 44.
  PlayerRecord players[45];
  // Entry 0 is unused; teams 1 and 2 are the ones playing.
  TeamRecord teams[3];
  FixtureDay day;
  uint32_t randomState;
  void Take() {
    std::memcpy(players, gPlayers, sizeof players);
    std::memcpy(teams, gTeams, sizeof teams);
    day = gLeagues[0].days[1];
    randomState = gRandomState;
  }
  void Restore() const {
    std::memcpy(gPlayers, players, sizeof players);
    std::memcpy(gTeams, teams, sizeof teams);
    gLeagues[0].days[1] = day;
    gRandomState = randomState;
  }
  // Compares raw bytes, including the generator state, so one draw too many or a single changed
  // field anywhere in the copied records counts as a difference.
  bool operator==(const FixtureState& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

TEST(SimulateFixture, ScoreLinesByFameAndStrengthDrawByDraw) {
  struct Range {
    int lo, hi;
  };
  // The ranges are inclusive and must be reached exactly, not merely respected.
  const struct Case {
    const char* what;
    int homeFame, awayFame, homeSkill, awaySkill;
    Range usualHome, usualAway, altHome, altAway;
  } cases[] = {
      {"famous and stronger", 60, 50, 60, 50, {1, 3}, {0, 1}, {0, 5}, {0, 2}},
      {"famous, weaker", 60, 50, 50, 60, {0, 4}, {0, 2}, {0, 2}, {0, 1}},
      {"equal Fame and strength favour the home side", 50, 50, 55, 55, {0, 4}, {0, 2}, {0, 2}, {0, 1}},
      {"less famous, stronger", 40, 50, 60, 50, {0, 2}, {0, 2}, {0, 5}, {0, 3}},
      {"less famous and weaker", 40, 50, 50, 60, {0, 2}, {1, 4}, {0, 2}, {0, 5}},
  };
  static FixtureState before, simulated, replayed;
  for (const Case& c : cases) {
    // Starts with the limits reversed, so the first score seen replaces both.
    Range seen[4] = {{99, -1}, {99, -1}, {99, -1}, {99, -1}};  // usual home, usual away, alt home, alt away
    // Enough seeds for the rare scores to turn up. Five home goals on the first row's alternative
    // line need a chance of 2/9 times 1/18, about one seed in 81.
    for (uint32_t seed = 1; seed <= 400; ++seed) {
      MakeFixture(c.homeFame, c.awayFame, c.homeSkill, c.awaySkill);
      SeedRandom(seed);
      before.Take();
      // Looks at the first draw only to sort the score into the right column; restoring gives the
      // draw back before the simulation starts.
      bool usual = DrawRandom() % 9 < 7;  // the first draw picks the line
      before.Restore();

      SimulateFixture(0, 1, 0);
      simulated.Take();
      // The replay has to start from the same players, tables and generator state as the
      // simulation, and both work on the same globals.
      before.Restore();
      ReplaySimulation();
      replayed.Take();
      ASSERT_TRUE(simulated == replayed) << c.what << ", seed " << seed;

      int hg = simulated.day.homeGoals[0], ag = simulated.day.awayGoals[0];
      Range* h = &seen[usual ? 0 : 2];
      Range* a = &seen[usual ? 1 : 3];
      h->lo = std::min(h->lo, hg), h->hi = std::max(h->hi, hg);
      a->lo = std::min(a->lo, ag), a->hi = std::max(a->hi, ag);
      // The scorers credited are the score.
      int homeScorers = 0, awayScorers = 0;
      // Players 1 and 23 are the keepers, whose goals include those conceded. After a 2-1, player
      // 1 holds the away goal, so it is taken off before the home scorers are added up.
      for (int i = 1; i <= 22; ++i) homeScorers += simulated.players[i].goals - (i == 1 ? ag : 0);
      for (int i = 23; i <= 44; ++i) awayScorers += simulated.players[i].goals - (i == 23 ? hg : 0);
      ASSERT_EQ(homeScorers, hg) << c.what << ", seed " << seed;
      ASSERT_EQ(awayScorers, ag) << c.what << ", seed " << seed;
    }
    const Range want[4] = {c.usualHome, c.usualAway, c.altHome, c.altAway};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(seen[i].lo, want[i].lo) << c.what << " column " << i;
      EXPECT_EQ(seen[i].hi, want[i].hi) << c.what << " column " << i;
    }
  }
}

TEST(AssignGoalScorers, CreditsExactlyTheGoalsAndEndsOnAnySquad) {
  MakeFixture(50, 50, 50, 50);
  SeedRandom(7);
  uint32_t state = gRandomState;
  EXPECT_EQ(AssignGoalScorers(0, kHome), 0);
  EXPECT_EQ(gRandomState, state) << "no draw for no goals";

  for (uint32_t seed = 1; seed <= 50; ++seed) {
    MakeFixture(50, 50, 50, 50);
    SeedRandom(seed);
    ASSERT_EQ(AssignGoalScorers(3, kHome), 3);
    int credited = 0;
    for (int i = 1; i <= 22; ++i) credited += gPlayers[i].goals;
    ASSERT_EQ(credited, 3) << seed;
  }

  // Nobody Playing: the lucky draw still lets the squad score. No player in the squad at all: the
  // score stands and nobody is credited, without drawing for ever.
  MakeFixture(50, 50, 50, 50);
  // With nobody Playing, the shooting test can never pass, so both goals have to come from the
  // lucky draw.
  for (int k = 0; k < kSquadSize; ++k) gPlayers[gTeams[kHome].squad[k]].status = LineupStatus::Bench;
  EXPECT_EQ(AssignGoalScorers(2, kHome), 2);
  int credited = 0;
  for (int i = 1; i <= 22; ++i) credited += gPlayers[i].goals;
  EXPECT_EQ(credited, 2);
  // With no valid id in any slot there is nobody to credit, and the search must notice this
  // instead of waiting for a scorer.
  for (int16_t& id : gTeams[kHome].squad) id = -1;
  EXPECT_EQ(AssignGoalScorers(2, kHome), 2);
  EXPECT_EQ(AssignGoalScorers(2, 0), 2) << "no team";
  for (int16_t& id : gTeams[kHome].squad) id = 30000;  // ids out of range read from a squad
  EXPECT_EQ(AssignGoalScorers(1, kHome), 1);
}

// Checks only totals instead of replaying, because the replayed incident loop has no exit when
// nobody is Playing.
TEST(SimulateFixture, EndsWithoutPlayersOnThePitchOrInTheSquad) {
  const struct {
    const char* what;
    int16_t fill;  // -2: everyone benched, otherwise the id in every slot
  } cases[] = {{"nobody Playing", -2}, {"no player ids", -1}, {"ids out of range", 12345}};
  for (const auto& c : cases) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      MakeFixture(50, 50, 50, 50);
      for (int16_t team : {kHome, kAway})
        for (int16_t& id : gTeams[team].squad) {
          if (c.fill == -2)
            gPlayers[id].status = LineupStatus::Bench;
          else
            id = c.fill;
        }
      SeedRandom(seed);
      SimulateFixture(0, 1, 0);
      EXPECT_EQ(gTeams[kHome].won + gTeams[kHome].drawn + gTeams[kHome].lost, 1) << c.what;
      // Goals enter both teams' tables even when no player could be credited with them.
      EXPECT_EQ(gTeams[kHome].goalsFor, gTeams[kAway].goalsAgainst) << c.what;
    }
  }
  // A fixture slot without teams (or outside the record) enters nothing.
  MakeFixture(50, 50, 50, 50);
  gLeagues[0].days[1].away[0] = 0;
  SimulateFixture(0, 1, 0);
  SimulateFixture(0, 50, 0);
  SimulateFixture(8, 1, 0);
  SimulateFixture(0, 1, 14);
  EXPECT_EQ(gTeams[kHome].drawn + gTeams[kHome].won + gTeams[kHome].lost, 0);
}

TEST(ApplyFixtureResult, TableKeepersAndTheUsersResultForEachKindOfFixture) {
  enum Side { None, Home, Away };
  // Says which squad slot concedes: First is slot 0, Second is slot 1, the replacement when the
  // user's keeper did not play.
  enum Keeper { Nobody, First, Second };
  const struct Case {
    const char* what;
    int hg, ag;
    Side user;
    // The rows sit on both sides of the limits: consideration 4 with condition 50 counts as having
    // played, while consideration 3, or condition 49, goes with DidNotPlay.
    int consideration, condition;
    LineupStatus userStatus;
    int homeW, homeD, homeL, awayW, awayD, awayL;
    MatchResult result;  // Draw stands for "unchanged" in the computer-team rows
    // Whether the keeper in slot 0 of each side receives the prestige gain. It is separate from
    // the concession: a selected but unfit user gets no gain, yet slot 1 still concedes.
    bool gainHome, gainAway;
    Keeper concedeHome, concedeAway;
  } cases[] = {
      {"0-0 of two computer teams", 0, 0, None, 7, 80, LineupStatus::Playing, 0, 1, 0, 0, 1, 0,
       MatchResult::Draw, true, true, First, First},
      {"home win", 3, 1, None, 7, 80, LineupStatus::Playing, 1, 0, 0, 0, 0, 1, MatchResult::Draw, true, true,
       First, First},
      {"away win", 0, 2, None, 7, 80, LineupStatus::Playing, 0, 0, 1, 1, 0, 0, MatchResult::Draw, true, true,
       First, First},
      {"user at home wins", 2, 0, Home, 7, 80, LineupStatus::Playing, 1, 0, 0, 0, 0, 1, MatchResult::Win,
       false, true, Nobody, First},
      {"user away loses", 2, 1, Away, 7, 80, LineupStatus::Playing, 1, 0, 0, 0, 0, 1, MatchResult::Loss,
       true, false, First, Nobody},
      {"user away draws", 1, 1, Away, 4, 50, LineupStatus::Playing, 0, 1, 0, 0, 1, 0, MatchResult::Draw,
       true, false, First, Nobody},
      {"user away wins", 0, 1, Away, 7, 80, LineupStatus::Playing, 0, 0, 1, 1, 0, 0, MatchResult::Win, true,
       false, First, Nobody},
      {"user at home not selected", 0, 3, Home, 3, 80, LineupStatus::Bench, 0, 0, 1, 1, 0, 0,
       MatchResult::DidNotPlay, true, true, Second, First},
      {"user at home selected but unfit", 1, 0, Home, 7, 49, LineupStatus::Bench, 1, 0, 0, 0, 0, 1,
       MatchResult::DidNotPlay, false, true, Second, First},
      {"user away not selected", 1, 2, Away, 1, 90, LineupStatus::Bench, 0, 0, 1, 1, 0, 0,
       MatchResult::DidNotPlay, true, true, First, Second},
      {"user away selected but unfit", 2, 2, Away, 9, 30, LineupStatus::Bench, 0, 1, 0, 0, 1, 0,
       MatchResult::DidNotPlay, true, false, First, Second},
  };
  for (const Case& c : cases) {
    MakeFixture(50, 50, 50, 50);
    // The user's keeper is player 0 in slot 0 of his team.
    if (c.user != None) {
      int16_t team = c.user == Home ? kHome : kAway;
      gCareer.teamId = team;
      gPlayers[gTeams[team].squad[0]].teamId = team;
      // Player 0 takes the place of player 1 or 23, so slot 1, player 2 or 24, is the keeper left
      // to stand in for him.
      gTeams[team].squad[0] = 0;
      gPlayers[0].teamId = team;
    }
    gCareer.coachConsideration = int16_t(c.consideration);
    gCareer.condition = int16_t(c.condition);
    gPlayers[0].status = c.userStatus;
    gLeagues[0].days[1].homeGoals[0] = int16_t(c.hg);
    gLeagues[0].days[1].awayGoals[0] = int16_t(c.ag);
    // Preset so that the rows without the user show the value is left alone: a home win of two
    // computer teams must not turn it into Win or Loss.
    gMatchResult = MatchResult::Draw;
    int16_t prestige[45], goals[45];
    // Copied after the user has been placed and before the call, as the base to which the expected
    // changes are added.
    for (int i = 0; i < 45; ++i) prestige[i] = gPlayers[i].prestige, goals[i] = gPlayers[i].goals;

    SeedRandom(99);
    ApplyFixtureResult(0, 1, 0);
    uint32_t after = gRandomState;

    const TeamRecord& h = gTeams[kHome];
    const TeamRecord& a = gTeams[kAway];
    EXPECT_EQ(h.won, c.homeW) << c.what;
    EXPECT_EQ(h.drawn, c.homeD) << c.what;
    EXPECT_EQ(h.lost, c.homeL) << c.what;
    EXPECT_EQ(a.won, c.awayW) << c.what;
    EXPECT_EQ(a.drawn, c.awayD) << c.what;
    EXPECT_EQ(a.lost, c.awayL) << c.what;
    // Three points for a win and one for a draw, worked out from the expected table columns.
    EXPECT_EQ(h.points, 3 * c.homeW + c.homeD) << c.what;
    EXPECT_EQ(a.points, 3 * c.awayW + c.awayD) << c.what;
    EXPECT_EQ(h.goalsFor, c.hg) << c.what;
    EXPECT_EQ(h.goalsAgainst, c.ag) << c.what;
    EXPECT_EQ(a.goalsFor, c.ag) << c.what;
    EXPECT_EQ(a.goalsAgainst, c.hg) << c.what;
    EXPECT_EQ(gMatchResult, c.result) << c.what;

    // The keepers' draws replayed in their order: the two gains, then the home and away concessions.
    SeedRandom(99);
    int16_t want[45];
    std::memcpy(want, prestige, sizeof want);
    int16_t wantGoals[45];
    std::memcpy(wantGoals, goals, sizeof wantGoals);
    auto gain = [&](int16_t k) { want[k] = int16_t(want[k] + (R(10) > 5 ? R(8) + 10 : R(3) + 5)); };
    // Uses its draw even when g is 0, so the 0-0 row still has two concession draws.
    auto concede = [&](int16_t k, int g) {
      want[k] = int16_t(want[k] - (R(3) + 2) * g);
      wantGoals[k] = int16_t(wantGoals[k] + g);
    };
    if (c.gainHome) gain(h.squad[0]);
    if (c.gainAway) gain(a.squad[0]);
    // The home keeper concedes the away goals, and the away keeper below concedes the home goals.
    if (c.concedeHome != Nobody) concede(h.squad[c.concedeHome == First ? 0 : 1], c.ag);
    if (c.concedeAway != Nobody) concede(a.squad[c.concedeAway == First ? 0 : 1], c.hg);
    // Also catches a draw made for a keeper who should have been skipped, even where it changed no
    // prestige.
    EXPECT_EQ(gRandomState, after) << c.what << ": the draws made";
    // Goes through all 45 players, so a change to anyone other than the expected keepers fails as
    // well.
    for (int i = 0; i < 45; ++i) {
      EXPECT_EQ(gPlayers[i].prestige, want[i]) << c.what << ", player " << i;
      EXPECT_EQ(gPlayers[i].goals, wantGoals[i]) << c.what << ", player " << i;
    }
  }
}

}  // namespace
