// screen_newcareer.cpp: screen 2, the title menu and the new-career pages (skills; nationality, team
// and name).
#include "game/game.h"

// The title menu's drawing comes with the title-menu screen.
void DrawTitleMenu() {}

// The skill page's drawing comes with the new-career pages.
void DrawSkillAllocation() {}

// The nationality, team and name page's drawing comes with the new-career pages.
void DrawNationalityChoice() {}

// The logic of the title menu and the new-career pages comes with that screen.
void UpdateNewCareerScreen() {}
