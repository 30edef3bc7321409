// quickhelp.cpp: the quick help, the line at the top of six screens about what lies under the pointer.
//
// Each screen has a table of areas (tested in order, so a later area wins) and a table of hotspot
// texts by id (a hovered hotspot with a text wins over every area). A text may hold one "%d", filled
// with the screen's value (the training slot's number, the statistics day).
#include <cstdio>
#include <iterator>
#include <span>

#include "game/game.h"

namespace {

constexpr int kLineChars = 255;
constexpr int kDefaultChars = 127;
constexpr int16_t kAnyState = -1;

// An area of the screen (bounds included) and its text; state, when not kAnyState, is the screen's
// tab or view in which the area counts.
struct HelpArea {
  float left, top, right, bottom;
  int16_t state;
  const char* text;
};

// ---- Screen 3, the main screen -------------------------------------------------------------------

// The condition gauge's area: each row whose condition is exceeded replaces the one before.
constexpr HelpArea kConditionArea = {529, 162, 639, 479, kAnyState, nullptr};
constexpr struct {
  int16_t above;
  const char* text;
} kConditionTexts[] = {
    {0, "You're really bad shape! You surely can't play next match."},
    {50, "You're in average conditions, it would be better if you don't play next match."},
    {75, "You're in a good shape, you can play without problems."},
    {90, "You're really in good shape! You can play next match."},
};

constexpr HelpArea kMainAreas[] = {
    {8, 299, 316, 350, kAnyState, "Here you see your goalkeeper name and age, and his current team."},
    {10, 354, 160, 401, kAnyState, "Gain Prestige Points with good performances. They determine your world rank."},
    {161, 354, 315, 401, kAnyState, "You get 1 Training Point every week. Use them in the Training Screen."},
    {8, 415, 315, 437, kAnyState, "Here is shown your goalkeeper's world ranking."},
};

// By hotspot id.
constexpr const char* kMainHotspotTexts[] = {
    nullptr,
    "Click here to play next match.",  // next match, while the season runs
    "Spend your training points here.",
    "Look at detailed statistics for your career and various competitions.",
    "Here you can look at your current contract and talk with your coach.",
    "Go to Options & Load/Save screen. You can also quit the game from here.",
};
constexpr const char* kNextSeasonText = "Click here to go to next season!";

// ---- Screen 4, the options screen ----------------------------------------------------------------

constexpr HelpArea kOptionsAreas[] = {
    {137, 80, 413, 414, kAnyState, "Click here to select a savegame slot to use."},
};
constexpr const char* kOptionsHotspotTexts[] = {
    nullptr,
    "First click on a savegame slot on left then here to load the game",
    "First click on a savegame slot on left then here to save the game",
    "First click on a savegame slot on left then here to delete the game",
    "Go back to main screen",
    "Are you sure you want to exit?",
    "Toggle windowed/fullscreen mode",
    "Toggle arcade/strategy match mode",
    "Easy game difficulty",
    "Medium game difficulty",
    "Hard game difficulty",
    nullptr,  // the four volume buttons have none
    nullptr,
    nullptr,
    nullptr,
};

// ---- Screen 5, the training screen (value: the active slot's number) -----------------------------

constexpr HelpArea kTrainingAreas[] = {
    {24, 165, 274, 214, kAnyState, "Click here to change the active training slot, then select from the list below."},
    {20, 220, 246, 331, kAnyState, "Click here to select the training for the current active slot (number %d)"},
    {308, 156, 623, 231, kAnyState, "Here you see a brief description of selected training."},
    {308, 236, 623, 318, kAnyState, "Here you see the effects of the selected training."},
    {308, 323, 572, 467, kAnyState, "Look at your current skills level here."},
    {576, 323, 626, 467, kAnyState, "Modification shows the possible change to that skills."},
};
constexpr const char* kTrainingHotspotTexts[] = {
    nullptr,
    "Click here to go back.",
    "Click here to apply the training and use Traning Points (no Undo available)",
    "Click here to reset all training slot.",
    "Click here to delete the current slot (number %d).",
};

// ---- Screen 6, the statistics screen (state: the view in gSelection) -----------------------------

constexpr int16_t kResultsView = 5;  // its area's text depends on the day shown
constexpr HelpArea kStatsAreas[] = {
    {21, 160, 380, 478, 1, "Detailed goalkeeper's stats for each season and totals in bottom row."},
    {21, 160, 380, 478, 2,
     "Here you see the team of each ranked goalkeeper and, on the right, his prestige points."},
    {20, 160, 380, 478, 3, "Current league table."},
    {20, 160, 210, 478, 6, "The selected players are shown in full color, the reserve in blend color."},
    {161, 160, 380, 478, 6, "The stats shown match played, goals scored, average rating and current form."},
};
constexpr HelpArea kResultsArea = {21, 160, 380, 478, kResultsView, nullptr};
constexpr const char* kPastDayText = "Here you can see the results for the day %d";
constexpr const char* kCurrentDayText = "The current league day fixtures are shown here";

constexpr const char* kStatsHotspotTexts[] = {
    nullptr,
    "Click here to go back.",
    "Click here to see detailed stats about your goalkeeper",
    "Click here to see world goalkeeper rankings (top 500)",
    "Click here to see the league and cup tables and results",
    "Click here to see the world top scorers",
    "Click here to see fixtures and results",
    "Click here to see you current squad history",
};
constexpr int16_t kStatsPrevious = 8, kStatsNext = 9;
// The arrows' texts by view 1..6 (entry 0 unused).
constexpr const char* kStatsPreviousTexts[] = {
    nullptr,
    "Click to move back by one season",
    "Click to look at previous 20 goalkeepers",
    "Click here to see previous league table",
    "Click here to see previous league topscorers",
    "Click here to see previous day",
    "Click here to see previous team",
};
constexpr const char* kStatsNextTexts[] = {
    nullptr,
    "Click to move forward by one season",
    "Click to look at next 20 goalkeepers",
    "Click here to see next league table",
    "Click here to see next league topscorers",
    "Click here to see next day",
    "Click here to see next team",
};
static_assert(std::size(kStatsPreviousTexts) == 7 && std::size(kStatsNextTexts) == 7, "views 1..6");

// ---- Screen 7, the contract screen (state: the tab in gSubScreen) --------------------------------

constexpr HelpArea kContractAreas[] = {
    {4, 125, 340, 280, 0, "View your contract details here."},
    {4, 281, 340, 479, 0, "Set your attitude towards your current team."},
    {4, 125, 340, 260, 1, "This is a brief description of your coach's consideration."},
    {4, 261, 340, 359, 1, "Spend Prestige Points to talk with your coach to improve your reputation"},
    {4, 360, 340, 479, 1, "This is a graph of the coach consideration, high value means he likes you more"},
};
constexpr const char* kContractHotspotTexts[] = {
    nullptr,
    "Click here to go back.",
    "Click here to view your current contract situation",
    "Click here to talk with your coach and see what he thinks of you.",
};

// ---- Screen 10, the season-end screen ------------------------------------------------------------

constexpr HelpArea kSeasonEndAreas[] = {
    {19, 178, 332, 230, kAnyState, "Those are the statistics for the season that just ended."},
};

// ---- The rules -----------------------------------------------------------------------------------

char gLine[kLineChars + 1];

bool PointerIn(const HelpArea& a) { return IsPointInRect(gMouseX, gMouseY, a.left, a.top, a.right, a.bottom); }

// The formats are the tables' own; a text without "%d" leaves the value unused.
void Put(const char* text, int value) { std::snprintf(gLine, sizeof gLine, text, value); }

void ApplyAreas(std::span<const HelpArea> areas, int16_t state, int value) {
  for (const HelpArea& a : areas)
    if ((a.state == kAnyState || a.state == state) && PointerIn(a)) Put(a.text, value);
}

void ApplyHotspot(std::span<const char* const> texts, int value) {
  if (gHoveredHotspot <= 0 || gHoveredHotspot >= int16_t(texts.size())) return;
  if (const char* text = texts[gHoveredHotspot]) Put(text, value);
}

void MainScreenHelp() {
  if (PointerIn(kConditionArea))
    for (const auto& row : kConditionTexts)
      if (gCareer.condition > row.above) Put(row.text, 0);
  ApplyAreas(kMainAreas, kAnyState, 0);
  if (gHoveredHotspot == 1 && gLeagueDay > LastLeagueDayOfUserLeague())
    Put(kNextSeasonText, 0);
  else
    ApplyHotspot(kMainHotspotTexts, 0);
}

void StatsScreenHelp() {
  int16_t view = gSelection;
  ApplyAreas(kStatsAreas, view, 0);
  if (view == kResultsView && PointerIn(kResultsArea)) {
    if (gSubScreen < gLeagueDay)
      Put(kPastDayText, gSubScreen);
    else
      Put(kCurrentDayText, 0);
  }
  bool arrow = gHoveredHotspot == kStatsPrevious || gHoveredHotspot == kStatsNext;
  if (arrow && view >= 1 && view < int16_t(std::size(kStatsNextTexts)))
    Put((gHoveredHotspot == kStatsPrevious ? kStatsPreviousTexts : kStatsNextTexts)[view], 0);
  else
    ApplyHotspot(kStatsHotspotTexts, 0);
}

}  // namespace

const char* QuickHelpText() {
  std::snprintf(gLine, kDefaultChars + 1, "%s", "Move mouse over the screen to see a quickhelp here.");
  switch (ScreenId(gCurrentScreen)) {
    case ScreenId::Main: MainScreenHelp(); break;
    case ScreenId::Options:
      ApplyAreas(kOptionsAreas, kAnyState, 0);
      ApplyHotspot(kOptionsHotspotTexts, 0);
      break;
    case ScreenId::Training:
      ApplyAreas(kTrainingAreas, kAnyState, gSelection + 1);
      ApplyHotspot(kTrainingHotspotTexts, gSelection + 1);
      break;
    case ScreenId::Stats: StatsScreenHelp(); break;
    case ScreenId::Contract:
      ApplyAreas(kContractAreas, gSubScreen, 0);
      ApplyHotspot(kContractHotspotTexts, 0);
      break;
    case ScreenId::SeasonEnd: ApplyAreas(kSeasonEndAreas, kAnyState, 0); break;
    default: break;
  }
  return gLine;
}

void DrawQuickHelp() {
  const char* line = QuickHelpText();
  if (gSmallFont) gSmallFont->PrintCentered(line, 0, 640, 5, 0);
}
