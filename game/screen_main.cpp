// screen_main.cpp: screen 3, the weekly main screen.
#include "game/game.h"

uint8_t gWeekFlag;

// The entry's after-match work (the world ranking and the entry popups) comes with the main screen.
void RunMainScreenEntryChecks() {}

// The main screen's drawing comes with its own screen.
void DrawMainScreen() {}

// The main screen's buttons come with its own screen.
void UpdateMainScreen() {}
