// popups.cpp: the modal message boxes shown over any screen.
#include "game/game.h"

// The popup's drawing comes with the popups.
void DrawPopup() {}
