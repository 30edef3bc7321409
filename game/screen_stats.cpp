// screen_stats.cpp: screen 6, the six statistics views.
#include "game/game.h"

// The statistics screen's drawing comes with its own screen.
void DrawStatsScreen() {}

// The statistics screen's buttons come with its own screen.
void UpdateStatsScreen() {}
