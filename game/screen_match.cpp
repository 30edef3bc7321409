// screen_match.cpp: screen 8, the match, and the match state that its entry resets.
#include "game/game.h"

int16_t gMatchSpeed;
int16_t gMatchHalf;
int16_t gHomeScore;
int16_t gAwayScore;
int16_t gHomeSubsUsed;
int16_t gAwaySubsUsed;
int16_t gPendingShot;
int16_t gSavePhase;

// The match set-up (fixture, line-ups, planned chances, card thresholds, opening text) comes with the
// match.
void SetUpMatch() {}

// The match screen's drawing and its clock come with the match.
void DrawMatchScreen() {}

// The match screen's buttons come with the match.
void UpdateMatchScreen() {}
