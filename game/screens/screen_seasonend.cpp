// screen_seasonend.cpp: screen 10, the season summary and the transfer offers: its entry, the two
// phases' drawing and the logic of the offers (rows, keep playing, accept).
//
// Index: globals and constants; texts (verdict, manager, must-leave rule); entry; drawing (summary
// phase, offers phase); logic.
#include <cstdio>
#include <iterator>

#include "game/game.h"
#include "tables/layout_scenes.h"

int16_t gOfferKeepers[kJobOfferCount];

namespace {

constexpr int16_t kOfficeSlot = 10;
constexpr int16_t kKeepPlaying = 1;  // hotspot ids of the offers phase
constexpr int16_t kAcceptOffer = 2;
constexpr uint32_t kBlinkMs = 500;

constexpr HotspotRow kOfferHotspots[] = {
    HotspotRowOf(1, kSceneRegions[kSceneKeepPlayingLit], 1, 1, kOfficeSlot),  // keep playing in his team
    HotspotRowOf(2, kSceneRegions[kSceneAcceptOfferLit], 1, 1, kOfficeSlot),  // accept the selected offer
};
static_assert(std::size(kOfferHotspots) == 2 && IdsRunFromOne(kOfferHotspots), "season end: ids 1..2");

// The offer rows as drawn: row k's frame is (kRowLeft, kRowTop + kRowStep k) to kRowRight and
// kRowHeight below; a pointer on a frame (edges included) is over that row.
constexpr int16_t kRowLeft = 359, kRowRight = 616, kRowTop = 74, kRowStep = 44, kRowHeight = 42;

// Consideration below which the coach does not renew an expired contract; above kLongRenewal he
// renews it for three years instead of two.
constexpr int16_t kRenewingCoach = 4;
constexpr int16_t kLongRenewal = 7;
constexpr int16_t kFamousTeam = 40;

struct VerdictRow {
  int16_t belowRank;  // the first row whose bound lies above worldRank applies
  const char* text;
};
constexpr VerdictRow kVerdicts[] = {
    {1,
     "You were awarded the title of Best Goalkeeper in the World! That's an excellent result for this "
     "Season! But will you be able to mantain this title even on next one?"},
    {10,
     "At the end of this season you were one of the top 10 goalkeepers in the world! That's a very good "
     "result for this Season! But you can always improve this placement in next one!"},
    {100,
     "At the end of this season you were one of the top 100 goalkeepers in the world. That's a good "
     "placement, but there still room for improvement. Keep up trying!"},
    {300,
     "At the end of this season you were one of the top 300 goalkeepers in the world. That's not a bad "
     "placement, but your goal is to be at least in the top ten! Try again in next season."},
    {INT16_MAX,
     "At the end of this season you aren't even in the top 300 goalkeepers in the world. That's a bad "
     "placement, you should really try to improve your rank on next season."},
};

const char* UserTeamName() { return gTeams[gCareer.teamId].name; }

// ---- Quick help ---------------------------------------------------------------------------------

constexpr HelpArea kSeasonEndAreas[] = {
    {19, 178, 332, 230, kHelpAnyState, "Those are the statistics for the season that just ended."},
};

}  // namespace

// ---- Texts ---------------------------------------------------------------------------------------

const char* WorldRankVerdict(int16_t worldRank) {
  for (const VerdictRow& row : kVerdicts)
    if (worldRank < row.belowRank) return row.text;
  return kVerdicts[std::size(kVerdicts) - 1].text;
}

bool UserMustLeave() {
  return gUserTeamRelegated || (gCareer.coachConsideration < kRenewingCoach && gCareer.contractYears == 0);
}

void FormatManagerText(char* out, size_t size) {
  const int16_t k = gCareer.coachConsideration;
  const int16_t fame = gTeams[gCareer.teamId].fame;
  const char* text;
  // A relegated user must leave whatever his contract says, so no renewal is announced to him.
  if (gUserTeamRelegated)
    text =
        "Your current team, %s, has been relegated, so you're forced to get another team's offer if you "
        "want to play in the top european soccer leagues.";
  else if (gCareer.contractYears == 0 && k > kLongRenewal)
    text = "You contract with %s has expired. They're willing to renew it for 3 more years. ";
  else if (gCareer.contractYears == 0 && k >= kRenewingCoach)
    text = "You contract with %s has expired. They're willing to renew it for 2 more years. ";
  else if (gCareer.contractYears == 0)
    text =
        "You contract with %s has expired. Unfortunately they don't want to renew it, so you're forced to "
        "choose another team. ";
  else if (k < kRenewingCoach && fame < kFamousTeam)
    text =
        "The Coach of %s doesn't like you very much and this team's past history isn't very reliable. I "
        "strongly suggest you move to another team. ";
  else if (k < kRenewingCoach)
    text =
        "The Coach of %s doesn't like you very much, however this team's past history is very good. The "
        "decision is up to you. ";
  else if (fame < kFamousTeam)
    text =
        "The Coach of %s likes you very much but this team's past history isn't very reliable. A bigger "
        "team could be better for your career in the next years. ";
  else
    text =
        "The Coach of %s likes you very much, and this team's past history is very good. I would not "
        "consider moving from here soon. ";
  std::snprintf(out, size, text, UserTeamName());
}

// ---- Entry ---------------------------------------------------------------------------------------

void EnterSeasonEndScreen() {
  FreePictureSlot(3);
  LoadPictureIntoSlot(kOfficeSlot, "gfx\\office.jpg", 0);
  gWeekFlag = 0;
  RunSeasonEndWork();
}

// ---- Drawing -------------------------------------------------------------------------------------

namespace {

void Fill(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
  KGraphic::PaintFilledRect(x1, y1, x2, y2, r, g, b, a);
}

// A bar with a frame of one pixel: the outer rectangle in one colour, the inner in another.
void FramedBar(float x1, float y1, float x2, float y2, const float frame[4], const float inside[4]) {
  Fill(x1, y1, x2, y2, frame[0], frame[1], frame[2], frame[3]);
  Fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, inside[0], inside[1], inside[2], inside[3]);
}

void DrawSummaryExcerpt(KBitmapFont* font) {
  font->PrintRight("Pos.", 52, 348, 0);
  font->PrintLeft("GK Name", 60, 348, 0);
  font->PrintRight("Prestige", 335, 348, 0);
  for (int k = 1; k <= 5; ++k) {
    const int e = gSubScreen + k;
    const float y = float(349 + 14 * k);
    const bool listed = e >= 0 && e < gSortedCount;
    const int16_t keeper = listed ? gSortedList[e] : -1;
    const bool ours = listed && IsPlayerId(keeper) &&
                      (keeper == 0 || gPlayers[keeper].teamId == gCareer.teamId);
    const float grey = ours ? 0.6f : 0.4f;
    Fill(18, y, 337, y + 13, grey, grey, grey, 0.9f);
    Fill(20, y + 1, 55, y + 12, 0.8f, 0, 0, 0.5f);
    Fill(300, y + 1, 335, y + 12, 0, 0, 0.8f, 0.5f);
    if (!listed || !IsPlayerId(keeper)) continue;  // past the ranking's end: empty
    const int16_t textY = int16_t(350 + 14 * k);
    font->PrintNumberCentered(e + 1, 20, 55, textY, 0);
    font->PrintLeft(keeper == 0 ? gCareer.name : FormatPlayerName(keeper), 60, textY, 0);
    const int16_t prestige = gPlayers[keeper].prestige;
    font->PrintNumberRight(prestige < 1 ? 0 : prestige, 330, textY, 0);
  }
}

// The summary but its blinking line and the quick help: nothing else changes by the clock.
void PaintSummaryUnderlay() {
  PaintSlotRegion(kOfficeSlot, kSceneRegions[kSceneSummaryPhase]);
  KBitmapFont* font = gSmallFont;
  const float yellowFrame[4] = {1, 1, 0, 0.9f};
  const float red[4] = {0.8f, 0, 0, 1};
  const float blue[4] = {0.2f, 0.2f, 0.8f, 1};
  const SeasonStatsRow& row = gCareer.seasons[gSeasonIndex];

  if (font) font->PrintWrapped(gTextBuffer, 30, 320, 68, KTextAlign::Left, 0, 1);

  FramedBar(17, 177, 339, 195, yellowFrame, red);
  Fill(18, 215, 338, 232, 0.5f, 0.5f, 0.5f, 0.8f);
  for (int k = 0; k < 5; ++k) Fill(float(30 + 62 * k), 216, float(75 + 62 * k), 231, 0, 0, 0.5f, 0.7f);
  FramedBar(17, 322, 339, 340, yellowFrame, blue);
  if (font) {
    font->PrintCentered("Current Season Summary", 25, 330, 180, 0);
    font->PrintLeft("Played", 30, 200, 0);
    font->PrintRight("Goals", 135, 200, 0);
    font->PrintRight("Saves", 197, 200, 0);
    font->PrintRight("Injuries", 265, 200, 0);
    font->PrintRight("Rating", 322, 200, 0);
    font->PrintNumberCentered(row.played, 30, 75, 218, 0);
    font->PrintNumberCentered(row.goalsConceded, 95, 135, 218, 0);
    font->PrintNumberCentered(row.saves, 157, 197, 218, 0);
    font->PrintNumberCentered(row.injuries, 219, 259, 218, 0);
    font->PrintNumberCentered(row.rating, 281, 321, 218, 0);
    font->PrintWrapped(WorldRankVerdict(gCareer.worldRank), 30, 320, 240, KTextAlign::Left, 0, 4);
    char rank[64];
    std::snprintf(rank, sizeof rank, "Final Goalkeeper Rank <%d>", gCareer.worldRank + 1);
    font->PrintCentered(rank, 25, 330, 325, 0);
    DrawSummaryExcerpt(font);
  }
}

void DrawSummaryPhase() {
  uint32_t now = KSystem::ReadClockMs();
  if (now - gBlinkTimer > kBlinkMs) {
    gBlinkTimer = now;
    gBlinkOn = !gBlinkOn;
  }
  DrawUnderlay(PaintSummaryUnderlay, ScreenUnderlayState().AddBytes(gTextBuffer, sizeof gTextBuffer).View());
  // Over the copy: the line lies below every bar and text of the summary (the excerpt's last row
  // ends at y 433).
  if (gSmallFont && gBlinkOn) gSmallFont->PrintCentered("Press Mouse To Proceed", 25, 330, 455, 0);
  DrawQuickHelp();
}

void DrawOfferRow(KBitmapFont* font, int k) {
  const float y0 = float(kRowTop + kRowStep * k);
  const bool hovered = gSubScreen == k;
  Fill(kRowLeft, y0, kRowRight, y0 + kRowHeight, 1, 1, 1, 0.3f);
  Fill(360, y0 + 1, 615, y0 + 41, 0, 0, 0, hovered ? 0.5f : 0.4f);
  Fill(362, y0 + 3, 613, y0 + 21, 0, 0, 0, hovered ? 0.8f : 0.3f);
  Fill(362, y0 + 23, 613, y0 + 39, 0, 0.7f, 0, 0.4f);

  const int16_t keeper = gOfferKeepers[k];
  const bool known = IsPlayerId(keeper);
  const int16_t rank = known ? gPlayers[keeper].worldRank : INT16_MAX;
  if (rank < 200) Fill(362, y0 + 23, 613, y0 + 39, 1, 1, 0, 0.4f);
  if (rank < 100) Fill(362, y0 + 23, 613, y0 + 39, 1, 0.7f, 0, 0.4f);
  if (rank < 10) Fill(362, y0 + 23, 613, y0 + 39, 1, 0, 0, 0.4f);
  if (!font) return;

  const TeamRecord& team = gTeams[gCareer.jobOffers[k]];
  const int16_t y = int16_t(y0);
  font->PrintLeft(team.name, 370, y + 6, 0);
  if (team.nation >= 1 && team.nation <= kLeagueCount) font->PrintRight(kNationNames[team.nation], 605, y + 6, 0);
  if (!known) return;
  font->PrintLeft(keeper == 0 ? gCareer.name : FormatPlayerName(keeper), 370, y + 25, 0);
  char text[32];
  std::snprintf(text, sizeof text, "Rank: %d", rank + 1);
  font->PrintRight(text, 605, y + 25, 0);
}

// The offers with the lit button: the clicks and the pointer change them.
void PaintOffersUnderlay() {
  PaintSlotRegion(kOfficeSlot, kSceneRegions[kSceneOffersPhase]);
  const bool mustLeave = UserMustLeave();
  DrawHoveredHotspot();

  const int16_t selected = gSelection >= 0 && gSelection < kJobOfferCount ? gSelection : 0;
  const TeamRecord& offer = gTeams[gCareer.jobOffers[selected]];
  const float yellow[4] = {1, 1, 0, 0.7f};
  const float white[4] = {1, 1, 1, 0.4f};
  const float dark[4] = {0, 0, 0, 0.6f};
  const float grey[4] = {0.5f, 0.5f, 0.5f, 1};
  KBitmapFont* font = gSmallFont;

  FramedBar(29, 410, 319, 432, yellow, dark);
  for (int k = 0; k < kJobOfferCount; ++k) DrawOfferRow(font, k);
  Fill(360, 345, 615, 365, grey[0], grey[1], grey[2], grey[3]);
  Fill(362, 347, float(360 + offer.fame), 363, 0.7f, 0, 0, 1);
  Fill(360, 385, 615, 405, grey[0], grey[1], grey[2], grey[3]);
  Fill(362, 387, 360 + 25.2f * float(gHoveredSlot), 403, 0.7f, 0, 0, 1);
  FramedBar(360, 410, 615, 432, white, dark);
  if (!font) return;

  char text[kTextBufferSize];
  std::snprintf(text, 129, mustLeave ? "You must leave %s" : "Keep playing in %s", UserTeamName());
  font->PrintCentered(text, 25, 330, 454, 0);
  font->PrintCentered("Accept selected offer", 340, 640, 454, 0);
  std::snprintf(text, 129, "Selected Team: %s", offer.name);
  font->PrintCentered(text, 340, 640, 305, 0);
  font->PrintCentered("What your Manager says...", 25, 330, 305, 0);
  std::snprintf(text, 65, "Years of contract left: %d", gCareer.contractYears);
  font->PrintCentered(text, 25, 330, 415, 0);
  FormatManagerText(text, 257);
  font->PrintWrapped(text, 35, 310, 332, KTextAlign::Left, 0, 4);
  font->PrintCentered("Team's Recent Past History", 340, 640, 330, 0);
  font->PrintCentered("Team's Coach Likes You", 340, 640, 370, 0);
  std::snprintf(text, 65, "Contract Duration: %d Year(s)", gFreeSkillPoints);
  font->PrintCentered(text, 340, 640, 415, 0);
}

void DrawOffersPhase() {
  gHotspots[kKeepPlaying].enabled = UserMustLeave() ? -1 : 1;  // never hovered while he must leave
  DrawUnderlay(PaintOffersUnderlay, ScreenUnderlayState().View());
}

}  // namespace

void DrawSeasonEndScreen() {
  if (gWeekFlag == 0)
    DrawSummaryPhase();
  else
    DrawOffersPhase();
}

// ---- Logic ---------------------------------------------------------------------------------------

void FindOfferKeepers() {
  for (int16_t& keeper : gOfferKeepers) keeper = -1;
  for (int p = 0; p < gSortedCount; ++p) {
    const int16_t id = gSortedList[p];
    if (!IsPlayerId(id)) continue;
    const PlayerRecord& keeper = gPlayers[id];
    if (keeper.role != PlayerRole::Goalkeeper || keeper.status != LineupStatus::Playing) continue;
    for (int k = 0; k < kJobOfferCount; ++k)
      if (keeper.teamId == gCareer.jobOffers[k]) gOfferKeepers[k] = id;  // the lowest-ranked one wins
  }
}

namespace {

// Both ways out start the next season on the main screen with the new-season popup.
void BeginNextSeason() {
  StartNewSeason();
  gPopupId = int16_t(PopupId::NewSeason);
  ChangeScreen(ScreenId::Main);
}

void KeepPlaying() {
  PlaySound(gSoundClick);
  if (UserMustLeave()) return;  // the rule again, whatever the button looked like
  if (gCareer.contractYears == 0) gCareer.contractYears = gCareer.coachConsideration > kLongRenewal ? 3 : 2;
  BeginNextSeason();
}

void AcceptSelectedOffer() {
  if (gSelection < 0 || gSelection >= kJobOfferCount) return;
  const int16_t team = gCareer.jobOffers[gSelection];
  if (!IsPlayingTeam(team)) return;
  PlaySound(gSoundClick);
  // An offer from his own team renews his contract: the squad stays as it is.
  if (team != gCareer.teamId) MoveUserToTeam(team);
  gCareer.contractYears = gFreeSkillPoints;
  gCareer.coachConsideration = gHoveredSlot;
  BeginNextSeason();
}

// The row whose frame is drawn under the pointer, -1 none.
int16_t OfferRowAt(int16_t x, int16_t y) {
  for (int16_t k = 0; k < kJobOfferCount; ++k) {
    const int16_t top = int16_t(kRowTop + kRowStep * k);
    if (IsPointInRect(x, y, kRowLeft, top, kRowRight, top + kRowHeight)) return k;
  }
  return -1;
}

}  // namespace

void UpdateSeasonEndScreen() {
  if (gWeekFlag == 0) {
    if (!gLeftClick) return;
    if (!WaitForButtonRelease()) return;  // closed meanwhile: a close wins over the click
    PlaySound(gSoundClick);
    gWeekFlag = 1;
    ComputeWorldRanking();
    gSelection = 0;
    gSubScreen = 0;
    FindOfferKeepers();
    DefineHotspots(kOfferHotspots, 3);
    // This very click goes on below (no hotspot is hovered yet) and selects a row at once.
  }

  const int16_t row = OfferRowAt(gMouseX, gMouseY);
  if (row >= 0) gSubScreen = row;
  if (!gLeftClick) return;
  if (!WaitForButtonRelease()) return;

  if (gHoveredHotspot == kKeepPlaying) {
    KeepPlaying();
  } else if (gHoveredHotspot == kAcceptOffer) {
    AcceptSelectedOffer();
  } else if (gHoveredHotspot == 0) {
    gSelection = gSubScreen;
    MakeOfferTerms(gSelection);
  }
}

void SeasonEndScreenQuickHelp() { ApplyHelpAreas(kSeasonEndAreas, kHelpAnyState, 0); }
