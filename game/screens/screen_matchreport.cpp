// screen_matchreport.cpp: screen 9, the match report over the TV picture: its entry, the text chosen
// by the result, the last league day and the headlines, and its click.
#include <cstdio>

#include "game/game.h"
#include "tables/layout_scenes.h"

namespace {

constexpr uint32_t kHeadlineMs = 5000;  // the text and the headline take turns
constexpr int kReportTextSize = 257;    // at most 256 characters

}  // namespace

void EnterMatchReportScreen() {
  LoadPictureIntoSlot(9, "gfx\\tv.jpg", 0);
  gUserTeamRelegated = 0;
}

void WriteMatchReportText(char* text, size_t size) {
  if (!text || size == 0) return;
  text[0] = 0;
  int16_t league = gCareer.leagueIndex;
  int16_t teamId = gCareer.teamId;
  if (league < 0 || league >= kLeagueCount || !IsTeamId(teamId)) return;
  const char* team = gTeams[teamId].name;
  const char* keeper = gCareer.name;

  // The fixture of the day just played (the league day has moved on).
  int16_t day = int16_t(gLeagueDay - 1);
  int16_t slot = FindUserFixtureSlot(day, kFixturesPerDay);
  int16_t h = 0, a = 0;
  const char* home = "";
  const char* away = "";
  if (slot >= 0) {
    const FixtureDay& d = gLeagues[league].days[day];
    gHomeTeam = d.home[slot];
    gAwayTeam = d.away[slot];
    h = d.homeGoals[slot];
    a = d.awayGoals[slot];
    home = gTeams[gHomeTeam].name;
    away = gTeams[gAwayTeam].name;
  }
  int16_t rating = gLineups[UserMatchSide()][0].rating;

  // 1. The result and how the keeper played: the team's name first, but the keeper's after a good match.
  static const char* const kResultTexts[3][3] = {
      {"%s lost today's match and their goalkeeper %s played really badly.",
       "%s lost the match. Their goalkeeper %s wasn't able to stop the opponents' shots.",
       "Even if their goalkeeper %s played a outstanding match, %s lost this time."},  // Loss
      {"%s managed to draw today's match even if their goalkeeper %s played really badly.",
       "%s made a draw today. Their goalkeeper %s didn't shine in the match.",
       "Thanks to their goalkeeper %s, who played a great match, %s were able to get an important draw."},  // Draw
      {"%s managed to win today's match even if their goalkeeper %s played really badly.",
       "%s got a nice victory. Their goalkeeper %s played a regular match.",
       "Thanks to their goalkeeper %s, who played really well, %s won today's match!"},  // Win
  };
  int result = int(gMatchResult);
  if (result >= 0 && result <= 2) {
    int band = rating < 4 ? 0 : rating <= 6 ? 1 : 2;
    if (band < 2)
      std::snprintf(text, size, kResultTexts[result][band], team, keeper);
    else
      std::snprintf(text, size, kResultTexts[result][band], keeper, team);
  } else if (gMatchResult == MatchResult::DidNotPlay && slot >= 0) {
    std::snprintf(text, size, "Without their goalkeeper %s playing, %s vs %s ended %d - %d", keeper, home, away, h, a);
  }

  // 2. After the season's last day: the final place, a relegation or the championship.
  int16_t teams = gLeagues[league].teamCount;
  if (gLeagueDay > 2 * teams - 2) {
    SortLeagueTable(league);
    int16_t p = -1;
    for (int16_t i = 0; i < gSortedCount && p < 0; ++i)
      if (gSortedList[i] == teamId) p = i;
    if (p >= 0) {
      std::snprintf(text, size, "Today was the last match of the season! %s final position in league is: %d out of %d",
                    team, p + 1, gSortedCount);
      // The places the season end sends down (three, four in ITALY), so that the two agree.
      if (p >= teams - RelegatedPlaces(league)) {
        std::snprintf(text, size,
                      "Today was the last match of the season! %s final position in league is: %d out of "
                      "%d\nThat's disappointing! they are relegated!",
                      team, p + 1, gSortedCount);
        gUserTeamRelegated = 1;
      }
      if (p == 0)
        std::snprintf(text, size,
                      "Today was the last match of the season! %s won the championship!! That's a great result for "
                      "them!",
                      team);
    }
  }

  // 3. The headline of the other phase: the score, then the keeper's world rank.
  if (!gBlinkOn) return;
  if (slot >= 0) {
    if (h == 0 && a == 0)
      std::snprintf(text, size,
                    "The match which ended %d - %d, shows clearly that %s and %s have serious problems to score goals.",
                    h, a, home, away);
    const char* victory =
        "With a victory for %d - %d, %s was able to defeat %s and get three really precious points for the league.";
    if (h > 0 && a == 0) std::snprintf(text, size, victory, h, a, home, away);
    if (h == 0 && a > 0) std::snprintf(text, size, victory, a, h, away, home);  // the winner's score first
    if (h > 1 && a < 2)
      std::snprintf(text, size,
                    "With %d goals taken, %s defence played very badly today! The coach at end of the match said "
                    "that was disappointed. ",
                    h, away);
    if (h < 2 && a > 1)
      std::snprintf(text, size,
                    "Incredible result by %s who managed to score %d goals while playing away! The coach at end of "
                    "the match said that was enthusiast! ",
                    away, a);
  }
  // The rank's headlines, each for a rank below its limit (0 alone is below 1); the last that applies.
  static const struct {
    int16_t limit;
    const char* text;  // the team, then the keeper
  } kRankHeadlines[] = {
      {100,
       "Based on his recent performances, %s's goalkeeper,%s, is now one of the 100 best goalkeepers in the "
       "world!"},
      {50, "WIth his recent performances, %s's goalkeeper,%s, is now one of the 50 best goalkeepers in the world!"},
      {10,
       "Based on his recent performances, %s's goalkeeper,%s, is now one of the 10 best goalkeepers in the "
       "world!"},
      {1,
       "Awesome result by %s's goalkeeper %s, who is now universally acclaimed as the best goalkeeper in the "
       "world!!"},
  };
  for (const auto& headline : kRankHeadlines)
    if (gCareer.worldRank < headline.limit) std::snprintf(text, size, headline.text, team, keeper);
}

namespace {

char gReportText[kReportTextSize];  // this frame's text, for the layers

// The whole report: it changes only when the text and the headline take turns.
void PaintMatchReport() {
  const PictureRegion& tv = kSceneRegions[kSceneTelevision];
  DrawPictureSlot(9, tv.x, tv.y, 1, 0, 1.0f, 1.0f);
  if (!gSmallFont) return;
  KGraphic::ChooseTint(1.0f, 1.0f, 1.0f, 1.0f);
  gSmallFont->PrintCentered("CLICK MOUSE TO SKIP", 0, 640, 423, 0);
  gSmallFont->PrintWrapped(gReportText, 120, 520, 320, KTextAlign::Left, 0, 4);
}

}  // namespace

void DrawMatchReport() {
  uint32_t now = ReadMatchClockMs();
  if (now - gBlinkTimer > kHeadlineMs) {
    gBlinkTimer = now;
    gBlinkOn = gBlinkOn ? 0 : 1;
  }
  // Written in every frame as before: it also names the fixture's teams and sorts the table.
  if (gSmallFont) WriteMatchReportText(gReportText, sizeof gReportText);
  DrawUnderlay(PaintMatchReport, UnderlayState().AddText(gSmallFont ? gReportText : "").View());
}

void UpdateMatchReportScreen() {
  if (!gLeftClick) return;
  PlaySound(gSoundClick);
  if (!WaitForButtonRelease()) return;
  gCurrentScreen = int16_t(ScreenId::Main);
  EnterScreen();
}
