// match_clock.cpp: the match clock: the minutes at the chosen speed, the minute's events and rating
// drifts, the halves with their stoppage time, and the hand-over of a shot to its save.
#include <cstdio>

#include "game/game.h"
#include "tables/layout_match.h"

int16_t gStoppageTime;

namespace {

uint32_t (*sClock)() = nullptr;     // null: KSystem::ReadClockMs
uint32_t (*sTakeWait)() = nullptr;  // null: KDisplay::TakeInactiveWaitMs

constexpr int16_t kFirstHalfEnd = 44;   // the first half ends once the minute passes 44 + stoppage
constexpr int16_t kSecondHalfEnd = 89;  // the match once it passes 89 + stoppage
constexpr int16_t kHalfTimeMinute = 45;

// Milliseconds between two minutes at a running speed (2..5): 620, 430, 240, 50.
uint32_t MinuteInterval(int16_t speed) {
  if (speed > int16_t(MatchSpeed::Instant)) speed = int16_t(MatchSpeed::Instant);
  return uint32_t(1000 - 190 * speed);
}

// One side's drift: a drawn entry may rise and fall by one; a scorer below 6 is lifted to goals + 5.
// The user's keeper's rating only moves with his saves.
void DriftRatings(int side) {
  int16_t team = side == 0 ? gHomeTeam : gAwayTeam;
  int16_t i = int16_t(DrawRandom() % kLineupSize);
  MatchLineupEntry& e = gLineups[side][i];
  if (!(team == gCareer.teamId && i == 0)) {
    bool playing = IsPlayerId(e.player) && gPlayers[e.player].status == LineupStatus::Playing;
    if (playing && DrawRandom() % 25 < 5 && e.rating < 10) ++e.rating;
    if (playing && DrawRandom() % 25 < 5 && e.rating > 3) --e.rating;
  }
  if (e.goals > 0 && e.rating < 6) e.rating = int16_t(e.goals + 5);
}

}  // namespace

uint32_t ReadMatchClockMs() { return sClock ? sClock() : KSystem::ReadClockMs(); }

void SetMatchClockForTests(uint32_t (*clock)(), uint32_t (*takeWait)()) {
  sClock = clock;
  sTakeWait = takeWait;
}

uint32_t TakeMatchWaitMs() { return sTakeWait ? sTakeWait() : KDisplay::TakeInactiveWaitMs(); }

void HoldMatchTimersOverWaits() {
  uint32_t waited = TakeMatchWaitMs();
  gPhaseTimer += waited;
  gBlinkTimer += waited;
  gGlovesTimer += waited;
}

namespace {

// Steps 1 to 5 of the frame: true when a half ended.
bool AdvanceMatchMinute() {
  if (gMatchSpeed <= int16_t(MatchSpeed::Paused) || gPendingShot != 0) return false;

  bool ticked = false;
  if (ReadMatchClockMs() - gPhaseTimer > MinuteInterval(gMatchSpeed)) {
    gPhaseTimer = ReadMatchClockMs();
    ++gSubScreen;
    ticked = true;
    if (DrawRandom() % 5 > 3) RunMatchMinuteEvents();
    DriftRatings(0);
    DriftRatings(1);
  }

  // Kick-off belongs to the tick to minute 1 alone, so the draws do not depend on the frame rate.
  if (ticked && gSubScreen == 1) {
    gStoppageTime = int16_t(DrawRandom() % 4);
    std::snprintf(gTextBuffer, 256, "The match between %s and %s starts!", gTeams[gHomeTeam].name,
                  gTeams[gAwayTeam].name);
  }

  if (gSubScreen > kFirstHalfEnd + gStoppageTime && gMatchHalf == int16_t(MatchHalf::FirstHalf)) {
    gPendingShot = 0;  // a shot of the half's last minute is not played
    gMatchSpeed = int16_t(MatchSpeed::Stopped);
    std::snprintf(gTextBuffer, 256, "%s",
                  "It's the end of the first half.\nClick on the button below again to restart the match.");
    gStoppageTime = int16_t(DrawRandom() % 4);
    gMatchHalf = int16_t(MatchHalf::SecondHalf);
    gSubScreen = kHalfTimeMinute;
    return true;
  }
  if (gSubScreen > kSecondHalfEnd + gStoppageTime && gMatchHalf == int16_t(MatchHalf::SecondHalf)) {
    gMatchSpeed = int16_t(MatchSpeed::Stopped);
    std::snprintf(gTextBuffer, 256, "%s", "The referee whistles and the match has ended.");
    gStoppageTime = 0;
    gMatchHalf = int16_t(MatchHalf::FullTime);
    gPendingShot = 0;
    // Only the continue button is left: it takes hotspot 1's place over the full-time bar.
    const PictureRegion& lit = kMatchRegions[kMatchContinueLit];
    DefineHotspot(1, lit.left, lit.top, lit.Width(), lit.Height(), lit.x, lit.y, 1, 1, 6);
    gHotspotCount = 2;
    return true;
  }
  return false;
}

// Every frame, whether the clock ran or not; the mode is chosen afresh, so a speed clicked during a
// save changes how the same shot is played.
void HandPendingShotToSave() {
  if (gPendingShot <= 0 || gMatchHalf >= int16_t(MatchHalf::FullTime)) return;
  if (gMatchSpeed >= int16_t(MatchSpeed::Instant))
    ResolveInstantSave();
  else if (gPrefs.arcadeSaves == 0)
    RunStrategicSave();
  else
    RunArcadeSave();
}

}  // namespace

bool RunMatchClock() {
  if (AdvanceMatchMinute()) return true;
  HandPendingShotToSave();
  return false;
}
