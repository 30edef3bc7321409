// screen_careerend.cpp: screen 12, the end of the career: its entry, its picture with the closing
// text, and its click.
#include <cstdio>

#include "game/game.h"
#include "tables/layout_scenes.h"

namespace {

constexpr int16_t kCareerEndSlot = 12;
constexpr int16_t kFirstCareerAge = 18;

struct ClosingText {
  int16_t fromTopTenSeasons;  // the last row whose bound the career reaches applies
  const char* text;           // %d the years played; the great career's %s his team
};
constexpr ClosingText kClosingTexts[] = {
    {0,
     "Your bad career is over. After %d years of playing, you decided to quit from professional soccer. "
     "Not many will remember your name."},
    {3,
     "Your career is over. After %d years of playing, you decided to quit from professional soccer. "
     "You'll be remembered as a good goalkeeper, after all."},
    {6,
     "Your great career is over. After %d years of playing, you decided to quit from professional "
     "soccer. %s fans made a party in your honor! The world of soccer will miss you."},
    {10,
     "Your exceptional career is over. After %d years of playing, you decided to quit from professional "
     "soccer. You will be remembered as one of the best goalkeeper of all times."},
};

}  // namespace

void FormatCareerEndText(char* out, size_t size) {
  const ClosingText* chosen = &kClosingTexts[0];
  for (const ClosingText& row : kClosingTexts)
    if (gCareer.topTenSeasons >= row.fromTopTenSeasons) chosen = &row;
  // Only the great career names the team; an extra argument is ignored by the other texts.
  std::snprintf(out, size, chosen->text, gCareer.age - kFirstCareerAge, gTeams[gCareer.teamId].name);
}

void EnterCareerEndScreen() { LoadPictureIntoSlot(kCareerEndSlot, "gfx\\endofcareer.jpg", 0); }

namespace {

// The whole screen: the career's text does not change while it shows.
void PaintCareerEnd() {
  PaintSlotRegion(kCareerEndSlot, kSceneRegions[kSceneCareerEnd]);
  if (!gSmallFont) return;
  char text[256];
  FormatCareerEndText(text, sizeof text);
  gSmallFont->PrintWrapped(text, 35, 600, 420, KTextAlign::Left, 0, 4);
}

}  // namespace

void DrawCareerEndScreen() { DrawUnderlay(PaintCareerEnd, ScreenUnderlayState().View()); }

// The click opens the title menu silently, and waits for the release first so that the same press
// does not act on a title-menu button.
void UpdateCareerEndScreen() {
  if (!gLeftClick) return;
  if (!WaitForButtonRelease()) return;
  gSubScreen = 0;
  ChangeScreen(ScreenId::NewCareer);
}
