// screen_careerend.cpp: screen 12, the end of the career: its entry and its click.
#include "game/game.h"

void EnterCareerEndScreen() { LoadPictureIntoSlot(12, "gfx\\endofcareer.jpg", 0); }

// The click opens the title menu silently, and waits for the release first so that the same press
// does not act on a title-menu button.
void UpdateCareerEndScreen() {
  if (!gLeftClick) return;
  if (!WaitForButtonRelease()) return;
  gSubScreen = 0;
  gCurrentScreen = int16_t(ScreenId::NewCareer);
  EnterScreen();
}
