// season.cpp: the season's end for the whole world and the roll-over into the next season.
#include "game/game.h"

// The season-end work of the entry (contract, summary text, tables, promotion and relegation, the
// final ranking and the offers) comes with the season end.
void RunSeasonEndWork() {}

// Promotion, relegation and the roll-over come with the season end.
void PromoteAndRelegate(int16_t) {}
void StartNewSeason() {}
