// match_events.cpp: the events of one match minute: cards, injuries, substitutions, the user's
// team's goals and the opponent's shots at his goal, each with its commentary line and sound.
//
// The order of the draws is part of the match. Every pick draws until an entry qualifies; it is made
// only after counting that at least one does, so a side left without candidates skips the event
// instead of drawing for ever, and with candidates the draws are exactly those of the rules.
#include <cstdio>
#include <iterator>

#include "game/game.h"

int16_t gShooter;
int16_t gShooterSide;

namespace {

constexpr int kPickedEntries = 17;  // cards and injuries pick among entries 0..16
constexpr int kElevenEntries = 11;  // a tactical substitution takes off one of entries 0..10
constexpr int kFirstBenchEntry = 11;
constexpr int kBenchEntries = 6;  // entries 11..16
constexpr int kCommentaryLimit = 256;


int16_t SideTeam(int side) { return side == 0 ? gHomeTeam : gAwayTeam; }

// An entry's player on the pitch and not a keeper; an empty entry is neither.
bool IsOutfieldOnPitch(const MatchLineupEntry& e) {
  return IsPlayerId(e.player) && gPlayers[e.player].role != PlayerRole::Goalkeeper &&
         gPlayers[e.player].status == LineupStatus::Playing;
}

// A bench entry that has not been used for a substitution and holds an outfield player.
bool IsFreeBenchOutfield(const MatchLineupEntry& e) {
  return e.exchangedShirt == 0 && IsPlayerId(e.player) && gPlayers[e.player].role != PlayerRole::Goalkeeper;
}

bool CanComeOn(const MatchLineupEntry& e) {
  return IsFreeBenchOutfield(e) && gPlayers[e.player].status == LineupStatus::Bench;
}
bool CanGoOff(const MatchLineupEntry& e) { return e.exchangedShirt == 0 && IsOutfieldOnPitch(e); }

using EntryTest = bool (*)(const MatchLineupEntry&);

// Whether one of the side's entries first .. first + count - 1 qualifies.
bool AnyEntry(int side, int first, int count, EntryTest qualifies) {
  for (int e = first; e < first + count; ++e)
    if (qualifies(gLineups[side][e])) return true;
  return false;
}

// Draws e = rand()%count + first until entry e of the side qualifies; -1 (without a draw) when none
// of those entries does.
int16_t PickEntry(int side, int first, int count, EntryTest qualifies) {
  if (!AnyEntry(side, first, count, qualifies)) return -1;
  for (;;) {
    int16_t e = int16_t(DrawRandom() % count + first);
    if (qualifies(gLineups[side][e])) return e;
  }
}

// The player p of a squad slot on the pitch for team: his own team's player, Playing.
bool IsOnPitchFor(int16_t p, int16_t team) {
  return IsPlayerId(p) && gPlayers[p].teamId == team && gPlayers[p].status == LineupStatus::Playing;
}
bool IsOutfieldOnPitchFor(int16_t p, int16_t team) {
  return IsOnPitchFor(p, team) && gPlayers[p].role != PlayerRole::Goalkeeper;
}

// The attempts of a scorer or shooter choice over the side's squad: the constants of one choice.
struct Choice {
  int16_t threshold;  // t at the start
  int16_t spread;     // d = rand()%spread
  int16_t fallback;   // the second chance: rand()%fallback < 5
  int16_t lowest;     // t falls no lower
};
constexpr Choice kUserScoresAtHome = {30, 45, 40, 5};
constexpr Choice kUserScoresAway = {30, 5, 40, 5};
constexpr Choice kHomeOpponentShoots = {100, 5, 125, 25};
constexpr Choice kAwayOpponentShoots = {100, 45, 75, 25};

// Whether the team has a squad member who can score or shoot: any such choice can accept him.
bool AnyOutfieldOnPitchFor(int16_t team) {
  for (int16_t p : gTeams[team].squad)
    if (IsOutfieldOnPitchFor(p, team)) return true;
  return false;
}

// Draws squad slots until one player is accepted and returns him. Needs AnyOutfieldOnPitchFor(team):
// the second chance can accept every such player.
int16_t ChoosePlayer(int16_t team, const Choice& c) {
  const int16_t* squad = gTeams[team].squad;
  int16_t t = c.threshold;
  for (;;) {
    int16_t s = int16_t(DrawRandom() % kSquadSize);
    int16_t p = squad[s];
    int16_t d = int16_t(DrawRandom() % c.spread);
    bool accepted = false;
    if (IsPlayerId(p) && gPlayers[p].shooting > t + d && IsOnPitchFor(p, team))
      accepted = int16_t(gPlayers[p].role) > DrawRandom() % 3 + 1;
    if (!accepted) accepted = DrawRandom() % c.fallback < 5 && IsOutfieldOnPitchFor(p, team);
    if (t > c.lowest && (s == 0 || s == 1)) --t;
    if (accepted) return p;
  }
}

// Two names in one line: FormatPlayerName's buffer holds one at a time.
void WriteTwoNames(const char* format, int16_t first, int16_t second) {
  char firstName[sizeof gNameBuffer];
  std::snprintf(firstName, sizeof firstName, "%s", FormatPlayerName(first));
  std::snprintf(gTextBuffer, kCommentaryLimit, format, firstName, FormatPlayerName(second));
}

// The player of entry off leaves the pitch for the player of bench entry on, shirts crossed.
void Substitute(int side, int16_t off, int16_t on) {
  MatchLineupEntry& out = gLineups[side][off];
  MatchLineupEntry& in = gLineups[side][on];
  gPlayers[out.player].status = LineupStatus::Bench;
  ++gPlayers[out.player].played;
  gPlayers[in.player].status = LineupStatus::Playing;
  out.exchangedShirt = gPlayers[in.player].shirt;
  in.exchangedShirt = gPlayers[out.player].shirt;
}

int16_t& SubsUsed(int side) { return side == 0 ? gHomeSubsUsed : gAwaySubsUsed; }

// A side's card and injury; true when the minute's events end.
bool RunDisciplineAndInjury(int side) {
  int16_t r = int16_t(DrawRandom() % 400);
  int16_t threshold = side == 0 ? gHomeCardThreshold : gAwayCardThreshold;
  if (r < 30 && DrawRandom() % 20 > threshold && AnyEntry(side, 0, kPickedEntries, IsOutfieldOnPitch)) {
    PlaySound(gSoundBoo);
    MatchLineupEntry& booked = gLineups[side][PickEntry(side, 0, kPickedEntries, IsOutfieldOnPitch)];
    ++booked.cards;
    if (DrawRandom() % 75 < 6) booked.cards = int16_t(booked.cards + 2);  // a straight red card
    if (booked.cards > 1) {
      gPlayers[booked.player].status = LineupStatus::Bench;
      ++gPlayers[booked.player].suspension;
      std::snprintf(gTextBuffer, kCommentaryLimit,
                    "The referee shows the red card to %s! He's suspended from the match!",
                    FormatPlayerName(booked.player));
      return true;
    }
    std::snprintf(gTextBuffer, kCommentaryLimit, "The referee shows the yellow card to %s He's booked.",
                  FormatPlayerName(booked.player));
  }
  if (r > 395) {
    int16_t e = PickEntry(side, 0, kPickedEntries, IsOutfieldOnPitch);
    if (e < 0) return false;
    MatchLineupEntry& hurt = gLineups[side][e];
    hurt.injured = 1;
    gPlayers[hurt.player].condition = int16_t(gPlayers[hurt.player].condition - (DrawRandom() % 10 + 10));
    if (SubsUsed(side) < kMaxSubstitutions) {
      // Without a free outfield substitute he stays on, as after the third substitution.
      int16_t b = PickEntry(side, kFirstBenchEntry, kBenchEntries, IsFreeBenchOutfield);
      if (b >= 0) {
        Substitute(side, e, b);
        WriteTwoNames("%s is injured! %s is going to take his place.", hurt.player, gLineups[side][b].player);
        ++SubsUsed(side);
        return true;
      }
    }
  }
  return false;
}

// A side's tactical substitution after minute 50; true when it was made (the minute's events end).
bool RunTacticalSubstitution(int side) {
  int16_t roll = int16_t(DrawRandom() % 300);
  if (!(roll < gSubScreen && SubsUsed(side) < kMaxSubstitutions && gSubScreen > 50)) return false;
  // Both ends are counted before either pick draws.
  if (!AnyEntry(side, 0, kElevenEntries, CanGoOff) || !AnyEntry(side, kFirstBenchEntry, kBenchEntries, CanComeOn))
    return false;
  int16_t e = PickEntry(side, 0, kElevenEntries, CanGoOff);
  int16_t b = PickEntry(side, kFirstBenchEntry, kBenchEntries, CanComeOn);
  Substitute(side, e, b);
  WriteTwoNames("%s takes the place of %s who is substituted.", gLineups[side][b].player, gLineups[side][e].player);
  ++SubsUsed(side);
  return true;
}

// The user's team, side S, scores.
void ScoreForUserTeam(int side) {
  int16_t team = SideTeam(side);
  bool home = side == 0;
  // Without anyone who can score there is no goal.
  if (!AnyOutfieldOnPitchFor(team)) return;
  PlaySound(gSoundGoal);
  int16_t scorer = ChoosePlayer(team, home ? kUserScoresAtHome : kUserScoresAway);
  CreditGoal(int16_t(side), scorer);

  // The goal's text: one of five, each with its own names in its own order.
  enum class Names { Scorer, ScorerOwnTeam, ScorerOpponent, OwnTeamScorer };
  struct GoalText {
    const char* text;
    Names names;
  };
  static const GoalText kHomeGoals[5] = {
      {"%s moves forward to the goal... he prepares to shoot ... and it's a magnificent goal!", Names::Scorer},
      {"The referee assign a free-kick for your team! %s takes it... he shoots ... and it's a fantastic goal!",
       Names::Scorer},
      {"%s dribbles past a defender... and then another one! Only the goalkeeper is left to beat... and he "
       "scores!",
       Names::Scorer},
      {"Long range shot by %s! Oh what a goal!... the %s's goalkeeper didn't move!", Names::ScorerOpponent},
      {"Corner kick for %s...the ball goes in the area... and %s scores with a perfect heading shot!",
       Names::OwnTeamScorer},
  };
  static const GoalText kAwayGoals[5] = {
      {"%s moves forward to the goal... he prepares to shoot ... and it's a perfect shoot! %s scores!",
       Names::ScorerOwnTeam},
      {"The referee assign a free-kick for your team! %s takes it... the ball goes past the barrier and it's a "
       "goal!",
       Names::Scorer},
      {"%s runs upfield too fast for the %s defenders! Only the goalkeeper is left to beat... and he scores!",
       Names::ScorerOpponent},
      {"%s shoots from distance! Oh what a goal!... the %s's goalkeeper didn't move!", Names::ScorerOpponent},
      {"Corner kick for %s...the ball is in the area... and %s scores with a great heading shot!",
       Names::OwnTeamScorer},
  };
  const char* opponent = gTeams[SideTeam(1 - side)].name;
  const char* own = gTeams[team].name;
  char name[sizeof gNameBuffer];
  std::snprintf(name, sizeof name, "%s", FormatPlayerName(scorer));
  // The draw comes first on its own: GCC 12 with the sanitizers drops it from `(a ? b : c)[draw]`.
  int k = DrawRandom() % 5;
  const GoalText& goal = home ? kHomeGoals[k] : kAwayGoals[k];
  switch (goal.names) {
    case Names::Scorer:
      std::snprintf(gTextBuffer, kCommentaryLimit, goal.text, name);
      break;
    case Names::ScorerOwnTeam:
      std::snprintf(gTextBuffer, kCommentaryLimit, goal.text, name, own);
      break;
    case Names::ScorerOpponent:
      std::snprintf(gTextBuffer, kCommentaryLimit, goal.text, name, opponent);
      break;
    case Names::OwnTeamScorer:
      std::snprintf(gTextBuffer, kCommentaryLimit, goal.text, own, name);
      break;
  }
  if (DrawRandom() % 99 > 90)
    std::snprintf(gTextBuffer, kCommentaryLimit, "The referee assign a penalty! %s will take it ... and he scores!",
                  name);
}

// The opponent, side S, shoots at the user's goal: the shot waits for its save.
void ShootAtUserGoal(int side) {
  // By ShotType: the shooting team's name, then the shooter's.
  static const char* const kAttackTexts[] = {
      "",                                                                                              // None
      "%s begins the counterattack! Long pass and %s gets the ball, he has only goalkeeper to beat!",  // Counterattack
      "Free kick for %s! %s is going to take it... he pauses for a moment then he shoots!",            // FreeKick
      ("%s is attacking from the side, %s goes around a defender and now is entering the penalty "
       "area...!"),  // SideAttack
      ("Corner kick for %s. The ball floats dangerously in the area and %s strikes it with a powerful "
       "headshot..."),                                                                       // CornerHeader
      "Ball possession by %s. The ball goes to %s who tries a shoot from the distance...!",  // LongShot
      "The referee assign a penalty kick to %s! %s will take it...",                         // Penalty
  };
  static_assert(std::size(kAttackTexts) == size_t(ShotType::Penalty) + 1, "one text for every ShotType");
  int16_t team = SideTeam(side);
  if (!AnyOutfieldOnPitchFor(team)) return;
  gPendingShot = int16_t(DrawRandom() % 5 + 1);
  if (DrawRandom() % 99 < 10) gPendingShot = int16_t(ShotType::Penalty);
  gSavePhase = 0;
  gSaveDifficulty = 0;
  gArcadeDistance = 0;
  gShooter = ChoosePlayer(team, side == 0 ? kHomeOpponentShoots : kAwayOpponentShoots);
  gShooterSide = int16_t(side);
  std::snprintf(gTextBuffer, kCommentaryLimit, kAttackTexts[gPendingShot], gTeams[team].name,
                FormatPlayerName(gShooter));
}

}  // namespace

void CreditGoal(int16_t side, int16_t player) {
  if (IsPlayerId(player)) ++gPlayers[player].goals;
  if (side == 0)
    ++gHomeScore;
  else
    ++gAwayScore;
  for (MatchLineupEntry& e : gLineups[side == 0 ? 0 : 1]) {
    if (e.player != player) continue;
    ++e.goals;
    ++e.rating;  // no upper limit: a 10 becomes 11
    break;
  }
}

void RunMatchMinuteEvents() {
  if (RunDisciplineAndInjury(0)) return;
  if (RunDisciplineAndInjury(1)) return;
  if (RunTacticalSubstitution(0)) return;
  if (RunTacticalSubstitution(1)) return;

  int16_t r = int16_t(DrawRandom() % 100);
  if (r < 25 && gHomeScore < gHomeChances) {
    if (gCareer.teamId == gHomeTeam && r < 13)
      ScoreForUserTeam(0);
    else if (gCareer.teamId == gAwayTeam)
      ShootAtUserGoal(0);
  } else if (r > 87 && gAwayScore < gAwayChances) {
    if (gCareer.teamId == gAwayTeam && r > 93)
      ScoreForUserTeam(1);
    else if (gCareer.teamId == gHomeTeam)
      ShootAtUserGoal(1);
  }
}
