// match_arcade.cpp: the arcade save, the gloves steered with the mouse to meet the ball.
#include "game/game.h"

int16_t gArcadeDistance;

// The arcade save is not played yet: a shot at a speed below Instant waits until the Instant button
// settles it.
void RunArcadeSave() {}

bool UpdateArcadeSaveClicks() { return false; }
