// quickhelp.cpp: the quick help, the line at the top of six screens about what lies under the pointer.
//
// The rules live here; each screen keeps its areas and hotspot texts beside its hotspots and writes
// its line with these rules (its *ScreenQuickHelp). Areas are tested in order, so a later area wins,
// and a hovered hotspot with a text wins over every area. A text may hold one "%d", filled with the
// screen's value (the training slot's number, the statistics day).
#include <cstdio>
#include <span>

#include "game/game.h"

namespace {

constexpr int kLineChars = 255;
constexpr int kDefaultChars = 127;

char gLine[kLineChars + 1];

}  // namespace

bool IsPointerInHelpArea(const HelpArea& a) {
  return IsPointInRect(gMouseX, gMouseY, a.left, a.top, a.right, a.bottom);
}

// The formats are the screens' own tables; a text without "%d" leaves the value unused.
void PutQuickHelp(const char* text, int value) { std::snprintf(gLine, sizeof gLine, text, value); }

void ApplyHelpAreas(std::span<const HelpArea> areas, int16_t state, int value) {
  for (const HelpArea& a : areas)
    if ((a.state == kHelpAnyState || a.state == state) && IsPointerInHelpArea(a)) PutQuickHelp(a.text, value);
}

void ApplyHelpHotspot(std::span<const char* const> texts, int value) {
  if (gHoveredHotspot <= 0 || gHoveredHotspot >= int16_t(texts.size())) return;
  if (const char* text = texts[gHoveredHotspot]) PutQuickHelp(text, value);
}

const char* QuickHelpText() {
  std::snprintf(gLine, kDefaultChars + 1, "%s", "Move mouse over the screen to see a quickhelp here.");
  switch (ScreenId(gCurrentScreen)) {
    case ScreenId::Main: MainScreenQuickHelp(); break;
    case ScreenId::Options: OptionsScreenQuickHelp(); break;
    case ScreenId::Training: TrainingScreenQuickHelp(); break;
    case ScreenId::Stats: StatsScreenQuickHelp(); break;
    case ScreenId::Contract: ContractScreenQuickHelp(); break;
    case ScreenId::SeasonEnd: SeasonEndScreenQuickHelp(); break;
    default: break;
  }
  return gLine;
}

void DrawQuickHelp() {
  const char* line = QuickHelpText();
  if (gSmallFont) gSmallFont->PrintCentered(line, 0, 640, 5, 0);
}
