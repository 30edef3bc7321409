// screen_main.cpp: screen 3, the weekly main screen: its entry with the after-match checks, its drawing
// and the five buttons with the next-match rules.
#include <cstdio>
#include <iterator>

#include "game/game.h"
#include "tables/layout_main.h"

uint8_t gWeekFlag;
uint8_t gNotSelectedWarned;
uint8_t gRetirementWarned;

namespace {

constexpr HotspotRow kMainHotspots[] = {
    HotspotRowOf(1, kMainRegions[kMainNextMatchLit], 1, 1, 3),   // next match
    HotspotRowOf(2, kMainRegions[kMainTrainingLit], 1, 1, 3),    // training
    HotspotRowOf(3, kMainRegions[kMainStatisticsLit], 1, 1, 3),  // statistics
    HotspotRowOf(4, kMainRegions[kMainContractLit], 1, 1, 3),    // contract
    HotspotRowOf(5, kMainRegions[kMainOptionsLit], 1, 1, 3),     // options
};
static_assert(std::size(kMainHotspots) == 5 && IdsRunFromOne(kMainHotspots), "main screen: ids 1..5");

// The face whose picture this screen put into slot 4 (the slot may have been emptied since).
int16_t gFaceInSlot;

constexpr int16_t kNextMatch = 1, kTraining = 2, kStats = 3, kContract = 4, kOptions = 5;

constexpr int16_t kFitCondition = 50;          // below it the user does not play
constexpr int16_t kSelectedConsideration = 4;  // the coach picks him from this consideration on
constexpr int16_t kUnusedPointsWarning = 15;   // more Training Points than this are worth a warning

// The condition label, the first row whose bound the condition exceeds.
constexpr struct {
  int16_t above;
  const char* text;
} kConditionLabels[] = {
    {90, "Excellent"},
    {75, "Good"},
    {55, "Average"},
    {40, "Bad"},
};
constexpr const char* kInjuredLabel = "Injured";

// The career ends after the last league day of the season of the retirement age. A career whose age
// has passed that age (or whose retirement age lies beyond the 25 season rows, as a damaged savegame
// may have it) ends too instead of running on into seasons that have no row.
bool RetirementSeason() { return gCareer.age >= gCareer.retirementAge || gSeasonIndex >= kSeasonRows - 1; }

void PrintCentered(KBitmapFont* font, const char* text, int32_t x1, int32_t x2, int32_t y) {
  if (font) font->PrintCentered(text, x1, x2, y, 0);
}

// The instant week: the league day plays the user's fixture without him, then the report follows, or
// the season end after the season's last day, or the career end after the career's last season.
void RunInstantWeek() {
  AdvanceLeagueDay();
  ScreenId next = ScreenId::MatchReport;
  if (gLeagueDay > LastLeagueDayOfUserLeague()) next = RetirementSeason() ? ScreenId::CareerEnd : ScreenId::SeasonEnd;
  ChangeScreen(next);
  // Back in goal for next week, his second keeper on the bench.
  gPlayers[0].status = LineupStatus::Playing;
  int16_t team = gCareer.teamId;
  if (IsTeamId(team)) {
    int16_t second = gTeams[team].squad[1];
    if (IsPlayerId(second)) gPlayers[second].status = LineupStatus::Bench;
  }
}

void PressNextMatch() {
  int16_t last = LastLeagueDayOfUserLeague();
  if (RetirementSeason() && gLeagueDay > last) {
    ChangeScreen(ScreenId::CareerEnd);
  } else if (gCareer.trainingPoints > kUnusedPointsWarning && !gWeekFlag && gLeagueDay < last) {
    gPopupId = int16_t(PopupId::UnusedTrainingPoints);
    gWeekFlag = 1;
  } else if (gCareer.coachConsideration < kSelectedConsideration && !gNotSelectedWarned && gLeagueDay < last) {
    gPopupId = int16_t(PopupId::NotSelected);
    gNotSelectedWarned = 1;
  } else if ((gCareer.coachConsideration < kSelectedConsideration && gNotSelectedWarned) ||
             gCareer.condition < kFitCondition) {
    RunInstantWeek();
  } else {
    // On the last league day a user who was not warned that week plays, selected or not.
    ChangeScreen(gLeagueDay > last ? ScreenId::SeasonEnd : ScreenId::Match);
  }
}

// ---- Quick help ---------------------------------------------------------------------------------

// The condition gauge's area: each row whose condition is exceeded replaces the one before.
constexpr HelpArea kConditionArea = {529, 162, 639, 479, kHelpAnyState, nullptr};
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
    {8, 299, 316, 350, kHelpAnyState, "Here you see your goalkeeper name and age, and his current team."},
    {10, 354, 160, 401, kHelpAnyState, "Gain Prestige Points with good performances. They determine your world rank."},
    {161, 354, 315, 401, kHelpAnyState, "You get 1 Training Point every week. Use them in the Training Screen."},
    {8, 415, 315, 437, kHelpAnyState, "Here is shown your goalkeeper's world ranking."},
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

}  // namespace

const char* ConditionLabel(int16_t condition) {
  for (const auto& row : kConditionLabels)
    if (condition > row.above) return row.text;
  return kInjuredLabel;
}

int16_t LastLeagueDayOfUserLeague() {
  int16_t league = gCareer.leagueIndex;
  if (league < 0 || league >= kLeagueCount) return 0;
  return int16_t(2 * gLeagues[league].teamCount - 2);
}

// ---- Entry ---------------------------------------------------------------------------------------

void EnterMainScreen() {
  StopMusic();
  FreePictureSlot(6);
  FreePictureSlot(9);
  LoadPictureIntoSlot(3, "gfx\\main.jpg", 0);
  LoadPictureIntoSlot(5, "gfx\\main2.jpg", 0);
  DefineHotspots(kMainHotspots, 6);
  if (gCareer.face > 0) {
    // A career loaded over another brings its own face: the picture of the other face gives way.
    if (gCareer.face != gFaceInSlot) FreePictureSlot(4);
    char face[32];
    std::snprintf(face, sizeof face, "gfx\\gface%d.jpg", int(gCareer.face));
    LoadPictureIntoSlot(4, face, 0);
    gFaceInSlot = gCareer.face;
  }
  RunMainScreenEntryChecks();
  gPreviousScreen = 0;
}

void RunMainScreenEntryChecks() {
  ComputeWorldRanking();
  bool afterMatch = gPreviousScreen == int16_t(ScreenId::Match);
  if (gPrefs.firstRunDone == 0) gPopupId = int16_t(PopupId::Tutorial);
  if (gCareer.condition < kFitCondition) gPopupId = int16_t(PopupId::BadCondition);
  if (gPopupId == 0 && RetirementSeason() && afterMatch && !gRetirementWarned) {
    gPreviousScreen = 0;
    afterMatch = false;
    gRetirementWarned = 1;
    gPopupId = int16_t(PopupId::RetirementAdvised);
  }
  if (gLeagueDay > LastLeagueDayOfUserLeague() && RetirementSeason() && afterMatch) {
    gPreviousScreen = 0;
    afterMatch = false;
    gPopupId = int16_t(PopupId::LastSeason);
  }
  if (gPopupId == 0) {
    // Drawn at every entry without a popup, also when no match was played.
    int16_t a = int16_t(DrawRandom() % 700);
    if (a < gCareer.age && afterMatch && gLeagueDay > 1 && gLeagueDay < 29) {
      if (DrawRandom() % 8 < 5) {
        gPopupId = int16_t(PopupId::SlightInjury);
        gCareer.condition = int16_t(DrawRandom() % 10 + 40);
      } else {
        gPopupId = int16_t(PopupId::SeriousInjury);
        gCareer.condition = int16_t(DrawRandom() % 10 + 30);
      }
    }
  }
}

// ---- Drawing -------------------------------------------------------------------------------------

namespace {

// Everything but the lit button and the quick help: it changes only with a click or a screen entry.
void PaintMainUnderlay() {
  PaintSlotRegion(3, kMainRegions[kMainBackground]);
  for (int16_t id = kNextMatch; id <= kOptions; ++id) DrawFadedHotspot(id, 0.3f);

  // The gauge grows two pixels a point up from its bottom, screen y 334; its art spans conditions 13..100.
  int16_t k = gCareer.condition;
  if (k > 100) k = 100;
  const PictureRegion& gauge = kMainRegions[kMainConditionGauge];
  const int16_t grown = int16_t(2 * k - 25);  // rows shown above the art's 25 blank ones
  if (KGraphic* picture = gPictureSlots[3].picture; picture && grown > 0)
    picture->PaintRegion(gauge.left, float(gauge.bottom - grown), gauge.right, gauge.bottom, gauge.x,
                         int16_t(gauge.y + gauge.Height() - grown), 0, 0);

  KGraphic::ChooseTint(0, 0, 0, 1.0f);  // the next print only: prints leave the colour white
  PrintCentered(gSmallFont, ConditionLabel(gCareer.condition), 540, 620, 418);

  if (gCareer.face > 0) DrawPictureSlot(4, 142, 21, 1, 0, 1.0f, 1.0f);

  char name[64];
  std::snprintf(name, sizeof name, "%s (%d years)", gCareer.name, int(gCareer.age));
  PrintCentered(gSmallFont, name, 10, 315, 307);
  int16_t team = IsTeamId(gCareer.teamId) ? gCareer.teamId : 0;
  int16_t nation = gTeams[team].nation;
  char club[256];
  std::snprintf(club, sizeof club, "Team: %.*s (%s) ", int(sizeof gTeams[team].name), gTeams[team].name,
                nation >= 1 && nation <= kLeagueCount ? kNationNames[nation] : "");
  PrintCentered(gSmallFont, club, 10, 320, 335);

  if (gSmallFont) {
    gSmallFont->PrintLeft("Prestige Points", 30, 389, 0);
    gSmallFont->PrintLeft("Training Points", 185, 389, 0);
  }
  if (gBigFont) {
    gBigFont->PrintNumberCentered(gCareer.prestigePoints, 62, 114, 363, 0);
    gBigFont->PrintNumberCentered(gCareer.trainingPoints, 215, 265, 363, 0);
  }

  char rank[96];
  std::snprintf(rank, sizeof rank, "Goalkeeper World Ranking: %d", gPlayers[0].worldRank + 1);
  PrintCentered(gSmallFont, rank, 10, 320, 421);
  char day[64];
  if (gLeagueDay > LastLeagueDayOfUserLeague())
    std::snprintf(day, sizeof day, "%s", "Season has Ended");
  else
    std::snprintf(day, sizeof day, "Current League Day: %d", int(gLeagueDay));
  PrintCentered(gSmallFont, day, 10, 320, 450);
}

}  // namespace

void DrawMainScreen() {
  // The career's figures change on other screens and at the entry, but also stand here so that the
  // copy never outlives them.
  UnderlayState state = ScreenUnderlayState();
  state.Add(gCareer.condition).Add(gCareer.face).Add(gCareer.age).Add(gCareer.teamId).Add(gCareer.prestigePoints);
  state.Add(gCareer.trainingPoints).Add(gPlayers[0].worldRank).Add(gLeagueDay);
  state.AddBytes(gCareer.name, sizeof gCareer.name);
  DrawUnderlay(PaintMainUnderlay, state.View());
  DrawHoveredHotspot();
  DrawQuickHelp();
}

// ---- Logic ---------------------------------------------------------------------------------------

void UpdateMainScreen() {
  ReadFrameInput();
  MainScreenLogic();
}

void MainScreenLogic() {
  if (gHoveredHotspot <= 0 || !gLeftClick) return;
  if (!WaitForButtonRelease()) return;
  PlaySound(gSoundClick);
  switch (gHoveredHotspot) {
    case kNextMatch: PressNextMatch(); break;
    case kTraining: ChangeScreen(ScreenId::Training); break;
    case kStats: ChangeScreen(ScreenId::Stats); break;
    case kContract: ChangeScreen(ScreenId::Contract); break;
    case kOptions:
      gPreviousScreen = int16_t(ScreenId::Main);
      ChangeScreen(ScreenId::Options);
      break;
    default: break;
  }
}

void MainScreenQuickHelp() {
  if (IsPointerInHelpArea(kConditionArea))
    for (const auto& row : kConditionTexts)
      if (gCareer.condition > row.above) PutQuickHelp(row.text, 0);
  ApplyHelpAreas(kMainAreas, kHelpAnyState, 0);
  if (gHoveredHotspot == 1 && gLeagueDay > LastLeagueDayOfUserLeague())
    PutQuickHelp(kNextSeasonText, 0);
  else
    ApplyHelpHotspot(kMainHotspotTexts, 0);
}
