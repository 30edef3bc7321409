// quickhelp.cpp: the quick help, the line at the top of six screens about what lies under the pointer.
#include "game/game.h"

// The hints come with the week's screens.
void DrawQuickHelp() {}
