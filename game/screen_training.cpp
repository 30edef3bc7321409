// screen_training.cpp: screen 5, the training plan.
#include "game/game.h"

int16_t gTrainingPointsLeft;

// The training screen's drawing comes with its own screen.
void DrawTrainingScreen() {}

// The training screen's buttons come with its own screen.
void UpdateTrainingScreen() {}
