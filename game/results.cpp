// results.cpp: the fixtures the user does not play, simulated, and the results of every fixture.
#include "game/game.h"

// The fixture simulation and the results come with the week.
void SimulateFixture(int16_t, int16_t, int16_t) {}
int16_t AssignGoalScorers(int16_t goals, int16_t) { return goals; }
void ApplyFixtureResult(int16_t, int16_t, int16_t) {}
