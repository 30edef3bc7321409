// screen_seasonend.cpp: screen 10, the season summary and the transfer offers.
#include "game/game.h"

// The season-end work of the entry (contract, summary text, tables, promotion and relegation, the
// final ranking and the offers) comes with the season end.
void RunSeasonEndWork() {}

// The season-end screen's drawing comes with its own screen.
void DrawSeasonEndScreen() {}

// The season-end screen's buttons come with its own screen.
void UpdateSeasonEndScreen() {}
