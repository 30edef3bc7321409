// leagueday.cpp: the league day, the week of the simulated world in all eight leagues.
#include "game/game.h"

uint8_t gUserFixturePlayed;

// The league day comes with the week.
void AdvanceLeagueDay() {}
