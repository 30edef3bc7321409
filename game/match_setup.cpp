// match_setup.cpp: the match's set-up and the match state it gives its first values.
#include "game/game.h"

int16_t gHomeTeam;
int16_t gAwayTeam;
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
