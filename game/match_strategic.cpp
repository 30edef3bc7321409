// match_strategic.cpp: the strategic save, one of three saving styles chosen against the shot.
#include "game/game.h"

// The strategic save is not played yet: a shot at a speed below Instant waits until the Instant button
// settles it.
void RunStrategicSave() {}

bool UpdateStrategicSaveClicks() { return false; }
