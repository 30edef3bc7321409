// screen_careerend.cpp: screen 12, the end of the career.
#include "game/game.h"

// The career-end screen's drawing comes with its own screen.
void DrawCareerEndScreen() {}
