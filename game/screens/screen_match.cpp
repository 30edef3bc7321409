// screen_match.cpp: screen 8, the match: its entry and hotspots, the drawing with the clock in its
// middle, the line-up panels, the speed buttons and the end of the match.
//
// Index: hotspot rows; drawing helpers; the week without a match; entry; drawing; line-up panel;
// logic; the end of the match.
#include <cstdio>
#include <iterator>

#include "game/game.h"
#include "tables/layout_match.h"

namespace {

constexpr int16_t kPictureSlot = 6;  // "gfx\match.jpg": every blit of the screen

// Ids 6..8 lie outside the match's hotspot count until a strategic save raises it.
// A saving style's row: the styles' lit images and places lie one under the other.
constexpr HotspotRow StyleHotspotRow(int16_t id, int16_t style) {
  HotspotRow row = HotspotRowOf(id, kMatchRegions[kMatchStyleLit], 1, 1, 6);
  row.srcY = int16_t(row.srcY + kMatchStyleLitStep * style);
  row.y = int16_t(row.y + kMatchStyleLitStep * style);
  return row;
}

constexpr HotspotRow kMatchHotspots[] = {
    HotspotRowOf(1, kMatchRegions[kMatchPauseLit], 1, 1, 6),    // pause
    HotspotRowOf(2, kMatchRegions[kMatchSlowLit], 1, 1, 6),     // first arrow, slow
    HotspotRowOf(3, kMatchRegions[kMatchNormalLit], 1, 1, 6),   // second arrow, normal
    HotspotRowOf(4, kMatchRegions[kMatchFastLit], 1, 1, 6),     // third arrow, fast
    HotspotRowOf(5, kMatchRegions[kMatchInstantLit], 1, 1, 6),  // instant
    StyleHotspotRow(6, 0),                                      // saving style 1
    StyleHotspotRow(7, 1),                                      // saving style 2
    StyleHotspotRow(8, 2),                                      // saving style 3
};
// The table also holds the three saving styles, which lie beyond the hotspot count.
static_assert(std::size(kMatchHotspots) == 8 && IdsRunFromOne(kMatchHotspots), "match: ids 1..8");

constexpr uint32_t kBlinkMs = 500;
constexpr int kPanelRows = 17;  // the eleven and the bench; entry 17 is never shown
constexpr int kFirstBenchRow = 11;

// ---- Drawing helpers -----------------------------------------------------------------------------

// A hotspot's lit image at its place, faded to opacity alpha.
void PaintFadedHotspot(int16_t id, float alpha) {
  KGraphic* picture = gPictureSlots[kPictureSlot].picture;
  if (!picture || id <= 0 || id >= kHotspotSlots) return;
  const Hotspot& h = gHotspots[id];
  picture->PaintRegionTransformed(h.srcX, h.srcY, float(h.srcX + h.width), float(h.srcY + h.height), h.x, h.y, 0.0f,
                                  1.0f, alpha, 0, 0);
}

void White() { KGraphic::ChooseTint(1.0f, 1.0f, 1.0f, 1.0f); }

// The colour of a role's box in the line-up panel.
struct RoleColour {
  float r, g, b;
};
constexpr RoleColour kRoleColours[4] = {
    {0.0f, 0.6f, 0.0f},  // Goalkeeper
    {0.0f, 0.0f, 0.6f},  // Defender
    {1.0f, 0.4f, 0.0f},  // Midfielder
    {0.9f, 0.0f, 0.0f},  // Forward
};

// ---- The week without a match --------------------------------------------------------------------

// The user's team has no fixture among the day's first ten (a first division of more than 20 teams):
// the week passes as one he does not play. His fixture, wherever it lies in the day, is simulated with
// his second keeper in goal, and the league day is told that it has been played.
void PlayWeekWithoutMatch() {
  int16_t slot = FindUserFixtureSlot(gLeagueDay, kFixturesPerDay);
  if (slot >= 0) {
    gPlayers[0].status = LineupStatus::Bench;
    int16_t second = gTeams[gCareer.teamId].squad[1];
    if (second > 0 && IsPlayerId(second)) gPlayers[second].status = LineupStatus::Playing;
    SimulateFixture(gCareer.leagueIndex, gLeagueDay, slot);
    // Its players' match is counted here, as at the end of a match; the league day counts none for them.
    const FixtureDay& d = gLeagues[gCareer.leagueIndex].days[gLeagueDay];
    for (int16_t team : {d.home[slot], d.away[slot]})
      for (int16_t p : gTeams[team].squad)
        if (p > 0 && IsPlayerId(p) && gPlayers[p].teamId == team && gPlayers[p].status == LineupStatus::Playing)
          ++gPlayers[p].played;
    gUserFixturePlayed = 1;
  }
  AdvanceLeagueDay();
  int16_t lastDay = int16_t(2 * gLeagues[gCareer.leagueIndex].teamCount - 2);
  gCurrentScreen = int16_t(gLeagueDay > lastDay ? ScreenId::SeasonEnd : ScreenId::MatchReport);
  EnterScreen();
}

// ---- The end of the match ------------------------------------------------------------------------

// Everybody who played gets one match: the players still on the pitch and those sent off. Those
// taken off got theirs when they left; the user's matches are counted in his season row.
void CountMatchAppearances() {
  for (auto& lineup : gLineups)
    for (const MatchLineupEntry& e : lineup) {
      if (e.player <= 0 || !IsPlayerId(e.player)) continue;
      const PlayerRecord& p = gPlayers[e.player];
      if (p.status == LineupStatus::Playing || e.cards > 1) ++gPlayers[e.player].played;
    }
}

// A player sent off misses his team's next match. The league day serves one match of every ban
// before it chooses its line-ups, so the ban must outlast the serves that come before the line-up of
// that match: one for the teams of the user's next fixture (chosen in the league day that follows
// now), two for a team whose next fixture is simulated (chosen one league day later).
void CarryRedCardBans(int16_t userSide) {
  int16_t nextOpponent = 0;
  int16_t next = int16_t(gLeagueDay + 1);
  int16_t slot = FindUserFixtureSlot(next, kMatchFixtureSlots);
  if (slot >= 0) {
    const FixtureDay& d = gLeagues[gCareer.leagueIndex].days[next];
    nextOpponent = d.home[slot] == gCareer.teamId ? d.away[slot] : d.home[slot];
  }
  for (int side = 0; side < 2; ++side) {
    int16_t team = side == 0 ? gHomeTeam : gAwayTeam;
    int16_t serves = (side == userSide || team == nextOpponent) ? 1 : 2;
    for (const MatchLineupEntry& e : gLineups[side])
      if (e.cards > 1 && IsPlayerId(e.player))
        gPlayers[e.player].suspension = int16_t(gPlayers[e.player].suspension + serves);
  }
}

}  // namespace

// ---- Entry ---------------------------------------------------------------------------------------

void EnterMatchScreen() {
  if (FindUserFixtureSlot(gLeagueDay, kMatchFixtureSlots) < 0) {
    PlayWeekWithoutMatch();
    return;
  }
  StartMusic("snd\\match.ogg", 1);
  FreePictureSlot(3);
  LoadPictureIntoSlot(6, "gfx\\match.jpg", 0);
  LoadPictureIntoSlot(7, "gfx\\gloves.png", 0);
  LoadPictureIntoSlot(8, "gfx\\ball.png", 100);
  // The ball picture is a strip of 20 x 20 cells (only when the slot holds a picture).
  if (gPictureSlots[8].picture) {
    gPictureSlots[8].frameWidth = 20;
    gPictureSlots[8].frameHeight = 20;
  }
  DefineHotspots(kMatchHotspots, 6);
  TakeMatchWaitMs();  // a wait behind another window on an earlier screen does not hold the match
  SetUpMatch();
}

bool MatchHasKickedOff() {
  return gCurrentScreen == int16_t(ScreenId::Match) && (gSubScreen > 0 || gMatchHalf > int16_t(MatchHalf::FirstHalf));
}

// ---- Drawing -------------------------------------------------------------------------------------

namespace {

// The picture, the faint buttons, the teams with their score, the minute and both line-up panels:
// they change only with an event of the match or its minute.
void PaintMatchUnderlay() {
  PaintSlotRegion(kPictureSlot, kMatchRegions[kMatchBackground]);
  // The buttons, faint (the table's entry 0 shows nothing).
  for (int16_t id = 1; id <= int16_t(MatchSpeed::Instant); ++id) PaintFadedHotspot(id, 0.2f);

  White();
  if (gBigFont) {
    gBigFont->PrintNumberCentered(gHomeScore, 0, 40, 20, 0);
    gBigFont->PrintNumberCentered(gAwayScore, 600, 640, 20, 0);
    gBigFont->PrintCentered(gTeams[gHomeTeam].name, 0, 320, 20, 0);
    gBigFont->PrintCentered(gTeams[gAwayTeam].name, 320, 640, 20, 0);
    gBigFont->PrintCentered("VS", 300, 335, 17, 0);
  }
  // The minute and the panels lie clear of the blinking button, which is drawn over the copy.
  White();
  if (gBigFont) gBigFont->PrintNumberCentered(gSubScreen, 300, 335, 48, 0);
  DrawLineupPanel(0, 50, 82);
  DrawLineupPanel(1, 351, 82);
  // The save's panel as far as it stays: it lies clear of the blinking button too.
  if (StillSaveInCopy()) PaintStillSave();
}

// Everything PaintMatchUnderlay draws from.
UnderlayState MatchUnderlayState() {
  UnderlayState state;
  state.Add(gHomeScore).Add(gAwayScore).Add(gSubScreen).Add(gHomeTeam).Add(gAwayTeam);
  state.AddBytes(gCareer.name, sizeof gCareer.name);
  for (const auto& lineup : gLineups)
    for (const MatchLineupEntry& e : lineup) {
      state.Add(e.player).Add(e.goals).Add(e.rating).Add(e.cards).Add(e.injured).Add(e.exchangedShirt);
      if (e.player < 0 || e.player >= kPlayerCount) continue;
      const PlayerRecord& p = gPlayers[e.player];
      state.Add(p.shirt).Add(p.role).Add(p.status);  // the names of the ids do not change in a match
    }
  state.Add(StillSaveInCopy());
  if (StillSaveInCopy()) AddStillSaveState(state);
  return state;
}

}  // namespace

void DrawMatchScreen() {
  HoldMatchTimersOverWaits();
  // Painting every frame afresh, the save draws itself whole in its place, as without a copy.
  HoldStillSaveInCopy(KeepsUnderlays() ? SaveStillLayers() : int16_t(0));
  DrawUnderlay(PaintMatchUnderlay, MatchUnderlayState().View());

  // The button of the current speed blinks.
  uint32_t now = ReadMatchClockMs();
  if (now - gBlinkTimer > kBlinkMs) {
    gBlinkTimer = now;
    gBlinkOn = gBlinkOn ? 0 : 1;
  }
  if (gBlinkOn) PaintFadedHotspot(gMatchSpeed, 0.5f);
  White();

  const bool halfEnded = RunMatchClock();
  HoldStillSaveInCopy(0);  // for this frame only
  if (halfEnded) return;  // half time or full time: the frame's drawing ends here

  if (gMatchHalf == int16_t(MatchHalf::FullTime)) PaintSlotRegion(kPictureSlot, kMatchRegions[kMatchFullTimeBar]);
  White();
  if (gSmallFont) gSmallFont->PrintWrapped(gTextBuffer, 25, 605, 400, KTextAlign::Left, 0, 4);
  DrawHoveredHotspot();
}

// ---- Line-up panel -------------------------------------------------------------------------------

void DrawLineupPanel(int16_t side, int16_t x, int16_t y) {
  if (side < 0 || side > 1) return;
  KBitmapFont* font = gSmallFont;
  // The rows' bars go first, kind by kind (the black frames, the grey bars, the role colours), and
  // then the texts: no row's bars reach another row or any text but their own row's (the bars are 15
  // pixels high on a 16-pixel pitch, the texts 11 high inside them), so the frame is the one that
  // drawing row by row gives, at a fraction of the changes of drawing state, which cost a software
  // renderer more than the bars' pixels.
  int32_t rowYs[kPanelRows];
  for (int i = 0; i < kPanelRows; ++i) rowYs[i] = y + 16 * i + (i >= kFirstBenchRow ? 15 : 0);  // the bench sits lower
  for (int32_t rowY : rowYs) KGraphic::PaintFilledRect(x - 24, rowY + 13, x + 261, rowY + 28, 0, 0, 0, 1.0f);
  for (int32_t rowY : rowYs) KGraphic::PaintFilledRect(x - 23, rowY + 14, x + 260, rowY + 27, 0.5f, 0.5f, 0.5f, 0.8f);
  for (int i = 0; i < kPanelRows; ++i) {
    const MatchLineupEntry& e = gLineups[side][i];
    if (!IsPlayerId(e.player)) continue;  // a short side's empty place: its bar only
    const PlayerRecord& p = gPlayers[e.player];
    const int role = int(p.role);
    if (role >= 0 && role < 4 && (p.status == LineupStatus::Playing || p.status == LineupStatus::Bench)) {
      const RoleColour& c = kRoleColours[role];
      KGraphic::PaintFilledRect(x + 2, rowYs[i] + 14, x + 120, rowYs[i] + 27, c.r, c.g, c.b,
                                p.status == LineupStatus::Playing ? 0.6f : 0.3f);
    }
  }
  if (!font) return;

  White();
  font->PrintRight("Sh.", x, y, 0);
  font->PrintLeft("Name", x + 5, y, 0);
  font->PrintCentered("Reserves", x, x + 240, y + 16 * kFirstBenchRow + 14, 0);
  char text[16];
  for (int i = 0; i < kPanelRows; ++i) {
    const MatchLineupEntry& e = gLineups[side][i];
    if (!IsPlayerId(e.player)) continue;
    const PlayerRecord& p = gPlayers[e.player];
    const int32_t rowY = rowYs[i];
    White();
    font->PrintNumberRight(p.shirt, x - 1, rowY + 15, 0);
    font->PrintLeft(e.player == 0 ? gCareer.name : FormatPlayerName(e.player), x + 5, rowY + 15, 0);

    font->SetOpacity(0.8f);
    font->PrintNumberCentered(e.goals, x + 131, x + 140, rowY + 15, 0);
    CardColumns cards = LineupCardColumns(e.cards);
    font->PrintNumberCentered(cards.bookings, x + 154, x + 161, rowY + 15, 0);
    if (cards.redCard)
      font->PrintCentered("1", x + 172, x + 181, rowY + 15, 0);
    else
      font->PrintCentered("0", x + 174, x + 184, rowY + 15, 0);
    font->PrintNumberCentered(e.rating, x + 192, x + 210, rowY + 15, 0);
    font->PrintNumberCentered(e.injured, x + 215, x + 230, rowY + 15, 0);
    if (e.exchangedShirt > 0) {
      std::snprintf(text, sizeof text, "%d", e.exchangedShirt);
      font->PrintCentered(text, x + 238, x + 252, rowY + 15, 0);
    }
    font->SetOpacity(1.0f);
  }
}

CardColumns LineupCardColumns(int16_t cards) {
  // cards: 0 none, 1 booked, 2 two bookings, 3 a straight red, 4 booked and then a straight red.
  // The red column counts red cards shown, so two bookings stay in the bookings column alone.
  int16_t bookings = cards == 3 ? 0 : cards == 4 ? 1 : cards;
  return {bookings, int16_t(cards >= 3 ? 1 : 0)};
}

// ---- Logic ---------------------------------------------------------------------------------------

void UpdateMatchScreen() {
  gLeftClick = KControls::IsLeftButtonHeld() ? 1 : 0;
  if (!gLeftClick) gRepeatDelay = 300;
  gMouseX = KControls::ReadPointerX();
  gMouseY = KControls::ReadPointerY();
  gSelection = -1;
  UpdateMatchScreenOnInput();
}

void UpdateMatchScreenOnInput() {
  // A save being played takes its own clicks first.
  if (gPendingShot > 0 && gMatchHalf < int16_t(MatchHalf::FullTime) && gMatchSpeed < int16_t(MatchSpeed::Instant)) {
    bool acted = gPrefs.arcadeSaves == 0 ? UpdateStrategicSaveClicks() : UpdateArcadeSaveClicks();
    if (acted) return;
  }
  if (!gLeftClick || gHoveredHotspot <= 0) return;
  if (gMatchHalf == int16_t(MatchHalf::FullTime)) {
    if (gHoveredHotspot != 1) return;
    if (!WaitForButtonRelease()) return;
    EndMatch();  // the continue button plays no click
    return;
  }
  if (gHoveredHotspot > int16_t(MatchSpeed::Instant)) return;  // the styles are the save's
  if (!WaitForButtonRelease()) return;
  PlaySound(gSoundClick);
  gMatchSpeed = gHoveredHotspot;  // button n sets speed n
}

// ---- The end of the match ------------------------------------------------------------------------

void EndMatch() {
  FreePictureSlot(kPictureSlot);
  int16_t league = gCareer.leagueIndex;
  int16_t slot = FindUserFixtureSlot(gLeagueDay, kMatchFixtureSlots);
  if (slot >= 0) {
    gLeagues[league].days[gLeagueDay].homeGoals[slot] = gHomeScore;
    gLeagues[league].days[gLeagueDay].awayGoals[slot] = gAwayScore;
  }
  StartMusic("snd\\tv.ogg", 1);
  if (slot >= 0) ApplyFixtureResult(league, gLeagueDay, slot);

  // The league day moves gHomeTeam and gAwayTeam on to the next fixture: the user's side, his rating
  // and the goals he conceded are taken first.
  int16_t userSide = UserMatchSide();
  int16_t matchRating = gLineups[userSide][0].rating;
  int16_t conceded = userSide == 0 ? gAwayScore : gHomeScore;
  CountMatchAppearances();
  CarryRedCardBans(userSide);
  gUserFixturePlayed = 1;  // the league day neither benches the user nor plays this fixture again
  AdvanceLeagueDay();

  if (gSeasonIndex >= 0 && gSeasonIndex < kSeasonRows) {
    SeasonStatsRow& row = gCareer.seasons[gSeasonIndex];
    ++row.played;
    row.goalsConceded = int16_t(row.goalsConceded + conceded);
    if (row.rating < matchRating)
      ++row.rating;
    else if (row.rating > matchRating)
      --row.rating;
    if (gPlayers[0].worldRank < 50) ++row.rating;
    if (row.rating < 2) row.rating = 2;
    if (row.rating > 10) row.rating = 10;
  }

  gCurrentScreen = int16_t(ScreenId::MatchReport);
  EnterScreen();
}
