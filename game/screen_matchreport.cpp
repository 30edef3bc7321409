// screen_matchreport.cpp: screen 9, the match report over the TV picture.
#include "game/game.h"

// The match report's drawing comes with its own screen.
void DrawMatchReport() {}
