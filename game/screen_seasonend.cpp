// screen_seasonend.cpp: screen 10, the season summary and the transfer offers: its entry.
#include "game/game.h"

void EnterSeasonEndScreen() {
  FreePictureSlot(3);
  LoadPictureIntoSlot(10, "gfx\\office.jpg", 0);
  gWeekFlag = 0;
  RunSeasonEndWork();
}
