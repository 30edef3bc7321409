// screen_matchreport.cpp: screen 9, the match report over the TV picture: its entry and its click.
#include "game/game.h"

void EnterMatchReportScreen() {
  LoadPictureIntoSlot(9, "gfx\\tv.jpg", 0);
  gUserTeamRelegated = 0;
}

void UpdateMatchReportScreen() {
  if (!gLeftClick) return;
  PlaySound(gSoundClick);
  WaitForButtonRelease();
  gCurrentScreen = int16_t(ScreenId::Main);
  EnterScreen();
}
