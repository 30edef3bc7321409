// screen_stats.cpp: screen 6, the six statistics views: entry, drawing and logic.
//
// Index: hotspots and paging limits; helpers; the frame and the six views; logic.
#include <cstdio>
#include <iterator>
#include <span>

#include "game/game.h"
#include "tables/layout_main.h"
#include "tables/layout_main2.h"

namespace {

// Draws and drives the statistics screen as one frame with six interchangeable views. Two shared
// globals hold its state: gSelection is the view, 1 to 6, and gSubScreen is the page, whose
// meaning changes with the view (first season, first ranking place, league, league day or team
// id). A click reaches StatsScreenLogic, which either chooses a view or turns its page, and both
// of these refill gSortedList where the new page needs another order. The painting code only reads
// these globals and never sorts, so the sort has to be done before the next paint.
constexpr HotspotRow kStatsHotspots[] = {
    HotspotRowOf(1, kMainRegions[kMainBackLit], 1, 1, 3),      // back
    HotspotRowOf(2, kMainRegions[kMainCareerViewLit], 1, 1, 3),        // view 1
    HotspotRowOf(3, kMainRegions[kMainWorldRankingViewLit], 1, 1, 3),  // view 2
    HotspotRowOf(4, kMainRegions[kMainLeagueTablesViewLit], 1, 1, 3),  // view 3
    HotspotRowOf(5, kMain2Regions[kMain2TopScorersLit], 1, 1, 5),  // view 4
    HotspotRowOf(6, kMain2Regions[kMain2LeagueDayLit], 1, 1, 5),   // view 5
    HotspotRowOf(7, kMain2Regions[kMain2TeamInfoLit], 1, 1, 5),    // view 6
    HotspotRowOf(8, kMainRegions[kMainPreviousLit], 1, 1, 3),  // previous
    HotspotRowOf(9, kMainRegions[kMainNextLit], 1, 1, 3),      // next
};
// Ids are used in arithmetic (view = id - 1) and as indexes into the help texts, so a new row in
// the middle of the table shifts the constants below and the entries of kStatsHotspotTexts.
static_assert(std::size(kStatsHotspots) == 9 && IdsRunFromOne(kStatsHotspots), "statistics: ids 1..9");

// Hotspot ids: Back, the six views (id = view + 1), the arrows.
constexpr int16_t kBack = 1, kFirstView = 2, kLastView = 7, kPrevious = 8, kNext = 9;

constexpr int16_t kSeasonsShown = 10;
// Highest value of gSubScreen in the career view, so that a full page of ten rows still ends on
// the last season.
constexpr int16_t kLastFirstSeason = kSeasonRows - kSeasonsShown;  // 15: seasons 16 to 25
constexpr int16_t kRankingRows = 20;                              // a page of the ranking
// A place counted from 0, the first of the last page: 480 + 20 rows reaches index 499, printed as
// 500.
constexpr int16_t kLastFirstPlace = 480;                           // places 481 to 500
constexpr int16_t kLastTeamShown = 150;

// ---- Helpers -------------------------------------------------------------------------------------

StatsView CurrentView() { return StatsView(gSelection); }

// The league of the user's team, by its nation.
int16_t UserLeague() {
  int16_t t = gCareer.teamId;
  // Nations count from 1 and leagues from 0, so nation 1 is league 0. A user without a team slot
  // gets league 0.
  int16_t league = IsTeamSlot(t) ? int16_t(gTeams[t].nation - 1) : int16_t(0);
  // A nation outside the leagues also falls back to league 0, which keeps the result usable as an
  // index into gLeagues without another check.
  return league >= 0 && league < kLeagueCount ? league : int16_t(0);
}

// 2n - 2 for the n first-division teams of the user's league.
int16_t LastLeagueDay() { return int16_t(2 * gLeagues[UserLeague()].teamCount - 2); }


// An invalid id gives an empty string rather than a null pointer, so callers can pass the result
// straight to the formatter or the font.
const char* TeamName(int16_t id) { return IsTeamSlot(id) ? gTeams[id].name : ""; }
// Adds back the 1 that UserLeague takes off: kNationNames is indexed by nation, not by league.
const char* LeagueName(int16_t league) { return league >= 0 && league < kLeagueCount ? kNationNames[league + 1] : ""; }
// The user is shown by his career name, everyone else as "surname F.".
const char* PlayerName(int16_t id) { return id == 0 ? gCareer.name : FormatPlayerName(id); }

void Fill(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
  KGraphic::PaintFilledRect(x1, y1, x2, y2, r, g, b, a);
}
// The grey bar of a row, lighter for the user's own.
void FillRowBar(float x1, float y1, float x2, float y2, bool own) {
  float grey = own ? 0.7f : 0.5f;
  Fill(x1, y1, x2, y2, grey, grey, grey, 0.8f);
}

// These short forms use gSmallFont without testing it. PaintStatsUnderlay tests it once before it
// calls a view, and any new caller needs the same guard.
void Left(const char* text, int x, int y) { gSmallFont->PrintLeft(text, x, y, 0); }
void Right(const char* text, int x, int y) { gSmallFont->PrintRight(text, x, y, 0); }
void NumberRight(int value, int x, int y) { gSmallFont->PrintNumberRight(value, x, y, 0); }
void NumberCentred(int value, int x1, int x2, int y) { gSmallFont->PrintNumberCentered(value, x1, x2, y, 0); }
void Title(const char* text) {
  const TextPlace& at = kMain2Texts[kMain2StatsTitleText];
  gSmallFont->PrintCentered(text, at.left, at.right, at.y, 0);
}

// A column heading: printed from x when left, else ending at x.
struct Heading {
  const char* text;
  int16_t x;
  bool left;
};
void DrawHeadings(std::span<const Heading> headings, int y) {
  // Chooses one of the two print functions and calls it with the same arguments; x is the left
  // edge for one and the right edge for the other.
  for (const Heading& h : headings) (h.left ? Left : Right)(h.text, h.x, y);
}

// ---- The frame and the six views -----------------------------------------------------------------

void DrawFrame() {
  PaintSlotRegion(5, kMain2Regions[kMain2StatsHeader]);
  PaintSlotRegion(5, kMain2Regions[kMain2StatsBody]);
  PaintSlotRegion(3, kMainRegions[kMainStatisticsTitle]);
  // The loop stops at id 7, so the two arrows are not among the faded buttons drawn here.
  for (int16_t id = kBack; id <= kLastView; ++id) DrawFadedHotspot(id, 0.3f);
  // The test comes after the pictures, so without a font the frame and buttons still appear and
  // just the text is left out.
  if (!gSmallFont) return;
  const TextPlace& help = kMain2Texts[kMain2HelpText];
  gSmallFont->PrintWrapped(
      "Here you can look at detailed stats about your goalkeeper, the league tables, world goalkeeper "
      "rankings,and so on.\nJust select from the right menu the stat you wish to look.",
      help.left, help.right, help.y, KTextAlign::Left, 0, 3);
}

void DrawCareerView() {
  // Index of the first season on the page, counted from 0: 0 gives the heading "from 1 to 10", 15
  // gives "from 16 to 25".
  int16_t p = gSubScreen;
  char text[128];
  Title("Goalkeeper Detailed Statistics");
  std::snprintf(text, 49, "League Stats for Seasons from %d to %d", p + 1, p + kSeasonsShown);
  gSmallFont->PrintCentered(text, 5, 400, 170, 0);
  gSmallFont->PrintCentered("Total League Stats", 5, 400, 428, 0);
  constexpr Heading kHeadings[] = {{"Played", 20, true},  {"Goals", 125, false},  {"Saves", 187, false},
                                   {"Injuries", 255, false}, {"Rating", 312, false}, {"Season", 380, false}};
  DrawHeadings(kHeadings, 190);

  SeasonStatsRow total = CareerTotals();  // the seasons played so far, whatever the page

  // Draws one line of figures at row position k. A season of 0 marks the totals line, which gets
  // neither the red season cell nor a number in it.
  auto drawRow = [](int k, const SeasonStatsRow& row, int season) {
    float top = float(205 + 22 * k);
    Fill(15, top, 388, top + 17, 0.5f, 0.5f, 0.5f, 0.8f);
    for (int j = 0; j < 5; ++j) Fill(float(20 + 62 * j), top + 1, float(65 + 62 * j), top + 16, 0, 0, 0.5f, 0.7f);
    if (season > 0) Fill(330, top + 1, 380, top + 16, 0.5f, 0, 0, 0.7f);
    int y = 208 + 22 * k;
    NumberCentred(row.played, 20, 65, y);
    NumberCentred(row.goalsConceded, 85, 125, y);
    NumberCentred(row.saves, 147, 187, y);
    NumberCentred(row.injuries, 209, 249, y);
    NumberCentred(row.rating, 271, 311, y);
    if (season > 0) NumberCentred(season, 330, 380, y);
  };
  for (int k = 0; k < kSeasonsShown; ++k) {
    int s = p + k;
    // The row position k and the season index s differ once the page has moved: on page 3 the top
    // row (k 0) shows index 3, printed as season 4.
    if (s >= 0 && s < kSeasonRows) drawRow(k, gCareer.seasons[s], s + 1);
  }
  // Row 11 starts at y 447 (205 + 22 * 11). The ten seasons use rows 0 to 9, and the skipped row
  // 10 leaves room for the "Total League Stats" caption at y 428.
  drawRow(11, total, 0);
}

// The rows of a list of players from gSortedList (places first .. first + 19): a bar, lighter for the
// user's club, the place on red, the name, the club and a number, on blue when blue is set.
void DrawPlayerList(int first, float barRight, bool blue, int (*number)(const PlayerRecord&)) {
  constexpr int kRows = 20;
  for (int i = 0; i < kRows; ++i) {
    int place = first + i;
    // Places only grow, so the first one past the list ends the loop. A short last page simply has
    // fewer rows.
    if (place < 0 || place >= gSortedCount || place >= kSortedListSize) break;
    int16_t id = gSortedList[place];
    // Skipping an invalid entry leaves its line blank; the rows after it keep their own position
    // and place number.
    if (!IsPlayerId(id)) continue;
    const PlayerRecord& player = gPlayers[id];
    float top = float(189 + 14 * i);
    FillRowBar(15, top, barRight, top + 13, id == 0 || player.teamId == gCareer.teamId);
    Fill(16, top + 1, 45, top + 12, 0.8f, 0, 0, 0.5f);
    if (blue) Fill(355, top + 1, 388, top + 12, 0, 0, 0.8f, 0.5f);
    int y = 190 + 14 * i;
    NumberCentred(place + 1, 20, 40, y);
    Left(PlayerName(id), 50, y);
    // A negative teamId means no club, and the column stays empty.
    if (player.teamId >= 0) Right(TeamName(player.teamId), 310, y);
    // The calling view supplies the function that picks this column's figure. It is a plain
    // function pointer, so the lambdas passed in cannot capture anything.
    NumberRight(number(player), 385, y);
  }
}

void DrawWorldRankingView() {
  Title("Goalkeeper World Rankings");
  constexpr Heading kHeadings[] = {
      {"Pos.", 45, false}, {"GK Name", 50, true}, {"Team", 310, false}, {"Prestige", 385, false}};
  DrawHeadings(kHeadings, 170);
  // gSubScreen is the first place counted from 0, so 20 shows places 21 to 40. Negative prestige
  // is shown as 0.
  DrawPlayerList(gSubScreen, 390, true, [](const PlayerRecord& p) { return p.prestige < 0 ? 0 : int(p.prestige); });
}

void DrawLeagueTableView() {
  char text[128];
  // The title follows gSubScreen while the rows follow gSortedList. They agree only because
  // ChooseView and TurnPage sort the same league right after setting gSubScreen.
  std::snprintf(text, sizeof text, "League Tables for %s", LeagueName(gSubScreen));
  Title(text);
  constexpr Heading kHeadings[] = {{"Pos.", 45, false}, {"Team Name", 50, true}};
  DrawHeadings(kHeadings, 165);
  // Headings and figures share these right edges. The order must match that of values in the row
  // loop, which is paired with it by index.
  const struct {
    const char* heading;
    int right;
  } columns[] = {{"Wi", 210}, {"Dr", 245}, {"Lo", 280}, {"GF", 320}, {"GA", 350}, {"PT", 390}};
  for (const auto& c : columns) Right(c.heading, c.right, 165);
  // The coloured boxes behind the six figures, in the same left to right order as columns. Moving
  // a column means changing both tables.
  const struct {
    float x1, x2, r, g, b, a;
  } cells[] = {{185, 215, 0, 0.5f, 0, 0.6f},       {220, 250, 0, 0, 0.5f, 0.6f},
               {255, 285, 0.5f, 0, 0, 0.6f},       {295, 325, 0.1f, 0.5f, 0.1f, 0.5f},
               {325, 355, 0.5f, 0.1f, 0.1f, 0.5f}, {365, 395, 0.1f, 0.1f, 0.1f, 0.8f}};
  // Rows are 12 pixels apart and 11 high: row 0 covers y 185 to 196, row 1 starts at 197.
  for (int i = 0; i < gSortedCount && i < kSortedListSize; ++i) {
    int16_t t = gSortedList[i];
    if (!IsTeamSlot(t)) continue;
    const TeamRecord& team = gTeams[t];
    int y = 185 + 12 * i;
    FillRowBar(19, float(y), 390, float(196 + 12 * i), t == gCareer.teamId);
    for (const auto& c : cells) Fill(c.x1, float(y), c.x2, float(196 + 12 * i), c.r, c.g, c.b, c.a);
    std::snprintf(text, sizeof text, "%d)", i + 1);
    Right(text, 45, y);
    // The limit of 65 cuts a team name to 64 characters, less than the buffer would hold.
    std::snprintf(text, 65, "%s", team.name);
    Left(text, 50, y);
    const int values[] = {team.won, team.drawn, team.lost, team.goalsFor, team.goalsAgainst, team.points};
    for (size_t c = 0; c < std::size(values); ++c) NumberRight(values[c], columns[c].right, y);
  }
}

void DrawTopScorersView() {
  char text[128];
  std::snprintf(text, sizeof text, "Top Scorers for %s League", LeagueName(gSubScreen));
  Title(text);
  constexpr Heading kHeadings[] = {
      {"Pos.", 45, false}, {"Name", 50, true}, {"Team", 310, false}, {"Goals", 385, false}};
  DrawHeadings(kHeadings, 170);
  // The first place is fixed at 0 because gSubScreen holds the league here, not a page. The view
  // therefore shows at most the first 20 scorers of the league.
  DrawPlayerList(0, 385, false, [](const PlayerRecord& p) { return int(p.goals); });
}

void DrawLeagueDayView() {
  int16_t d = gSubScreen;
  char text[128];
  std::snprintf(text, sizeof text, "League Day %d", d);
  Title(text);
  // League days count from 1. The title is already printed at this point, so a day outside the
  // table gives a title over an empty body.
  if (d < 1 || d >= kFixtureDays) return;
  // The fixtures come from the user's own league; the arrows change the day and never the league.
  const LeagueRecord& league = gLeagues[UserLeague()];
  const FixtureDay& day = league.days[d];
  // Two teams meet in each fixture: 20 teams give 10 rows. The loop is also bounded by
  // kFixturesPerDay, the length of the day's arrays.
  int fixtures = league.teamCount / 2;
  for (int i = 0; i < fixtures && i < kFixturesPerDay; ++i) {
    float top = float(176 + 22 * i);
    int16_t home = day.home[i], away = day.away[i];
    Fill(17, top, 392, top + 20, 0, 0, 0, 0.8f);
    FillRowBar(19, top + 2, 390, top + 18, home == gCareer.teamId || away == gCareer.teamId);
    int y = 180 + 22 * i;
    // Scores are drawn just for days before the current one. The current day and later ones show
    // the pairing alone.
    if (d < gLeagueDay) {
      int h = day.homeGoals[i], a = day.awayGoals[i];
      struct Rgb {
        float r, g, b;
      };
      constexpr Rgb kWinner{0, 0.8f, 0}, kLoser{0.8f, 0, 0}, kDrawn{0, 0, 0.8f};
      // Each side is coloured by its own result: at 2-1 the home cell is green and the away cell
      // red, at 1-1 both are blue.
      Rgb homeColour = h > a ? kWinner : h < a ? kLoser : kDrawn;
      Rgb awayColour = a > h ? kWinner : a < h ? kLoser : kDrawn;
      Fill(19, top + 2, 57, top + 18, homeColour.r, homeColour.g, homeColour.b, 0.6f);
      Fill(350, top + 2, 390, top + 18, awayColour.r, awayColour.g, awayColour.b, 0.6f);
      NumberCentred(h, 19, 57, y);
      NumberCentred(a, 350, 390, y);
    }
    Left(TeamName(home), 63, y);
    Right(TeamName(away), 345, y);
    gSmallFont->PrintCentered("vs", 5, 400, y, 0);
  }
}

void DrawTeamInfoView() {
  int16_t t = gSubScreen;
  char text[128];
  std::snprintf(text, sizeof text, "Team Info for: %s", TeamName(t));
  Title(text);
  constexpr Heading kHeadings[] = {{"Sh.", 45, false}, {"Name", 50, true},  {"Pl", 240, false},
                                   {"Go", 280, false},  {"Rt", 320, false},   {"Form", 380, false}};
  DrawHeadings(kHeadings, 170);
  // TeamName has given an empty name for such an id, so the title and headings remain and the
  // squad is skipped before gTeams is indexed.
  if (!IsTeamSlot(t)) return;
  struct Rgb {
    float r, g, b;
  };
  constexpr Rgb kRoleColours[4] = {{0, 0.6f, 0}, {0, 0, 0.6f}, {1, 0.4f, 0}, {0.9f, 0, 0}};  // by PlayerRole
  for (int i = 0; i < kSquadSize; ++i) {
    int y = 185 + 13 * i;
    // The grey bar is drawn before the player is checked, so an empty squad slot still shows as a
    // blank row.
    Fill(20, float(y), 385, float(197 + 13 * i), 0.65f, 0.65f, 0.65f, 0.8f);
    int16_t id = gTeams[t].squad[i];
    if (!IsPlayerId(id)) continue;  // a slot the generation could not fill
    const PlayerRecord& p = gPlayers[id];
    int role = int(p.role);
    // The strength of the role colour tells the line-up status: 0.8 for playing, 0.4 for the
    // bench, and 0 for everyone else, who keeps the plain grey bar.
    float alpha = p.status == LineupStatus::Playing ? 0.8f : p.status == LineupStatus::Bench ? 0.4f : 0.0f;
    // The range test protects the index into kRoleColours, which has four entries.
    if (alpha > 0 && role >= 0 && role < 4)
      Fill(25, float(y), 200, float(197 + 13 * i), kRoleColours[role].r, kRoleColours[role].g, kRoleColours[role].b,
           alpha);
    NumberRight(p.shirt, 45, y);
    Left(PlayerName(id), 50, y);
    // Player 0 is the user. His figures come from the career's season row and condition instead of
    // his player record, and the "Go" column shows goals conceded where the others show goals
    // scored.
    if (id == 0) {
      // An index outside the season rows falls back to the first season, so the array access below
      // stays in range.
      int s = gSeasonIndex >= 0 && gSeasonIndex < kSeasonRows ? gSeasonIndex : 0;
      const SeasonStatsRow& row = gCareer.seasons[s];
      NumberRight(row.played, 240, y);
      NumberRight(row.goalsConceded, 280, y);
      NumberRight(row.rating, 320, y);
      NumberRight(gCareer.condition, 380, y);
    } else {
      NumberRight(p.played, 240, y);
      NumberRight(p.goals, 280, y);
      NumberRight(p.rating, 320, y);
      NumberRight(p.condition, 380, y);
    }
  }
}

// ---- Logic ---------------------------------------------------------------------------------------

int16_t Clamp(int value, int low, int high) { return int16_t(value < low ? low : value > high ? high : value); }

// A view's button: its page goes back to the start, its list is sorted again.
void ChooseView(StatsView view) {
  gSelection = int16_t(view);
  switch (view) {
    case StatsView::Career: gSubScreen = 0; break;
    case StatsView::WorldRanking:
      ComputeWorldRanking();
      gSubScreen = 0;
      break;
    case StatsView::LeagueTables:
      // Starts at the user's league, not at league 0. The sort must follow at once, since the view
      // draws whatever gSortedList holds.
      gSubScreen = UserLeague();
      SortLeagueTable(gSubScreen);
      break;
    case StatsView::TopScorers:
      gSubScreen = UserLeague();
      SortTopScorers(gSubScreen);
      break;
    // The current day can run past the end of the league: with 20 teams the last day is 38, and a
    // current day of 39 opens the view on 38.
    case StatsView::LeagueDay: gSubScreen = gLeagueDay > LastLeagueDay() ? LastLeagueDay() : gLeagueDay; break;
    case StatsView::TeamInfo: gSubScreen = gCareer.teamId; break;
  }
}

// Previous (-1) or Next (+1) within the view's limits.
void TurnPage(int direction) {
  int p = gSubScreen;
  switch (CurrentView()) {
    case StatsView::Career: gSubScreen = Clamp(p + direction, 0, kLastFirstSeason); break;
    // Moves by a whole page and stops at the ends without wrapping: from 480, Next computes 500
    // and is held at 480. No new sort is needed, as the list stays the same for all pages.
    case StatsView::WorldRanking: gSubScreen = Clamp(p + direction * kRankingRows, 0, kLastFirstPlace); break;
    case StatsView::LeagueTables:
      gSubScreen = Clamp(p + direction, 0, kLeagueCount - 1);
      // A different league needs a different list, unlike a page of the ranking. At either end the
      // same league is just sorted again.
      SortLeagueTable(gSubScreen);
      break;
    case StatsView::TopScorers:
      gSubScreen = Clamp(p + direction, 0, kLeagueCount - 1);
      SortTopScorers(gSubScreen);
      break;
    case StatsView::LeagueDay: gSubScreen = Clamp(p + direction, 1, LastLeagueDay()); break;
    case StatsView::TeamInfo:
      // Next stops at team 150; Previous only at team 1, so from a club above 150 it goes one down.
      gSubScreen = direction < 0 ? int16_t(p > 1 ? p - 1 : 1) : Clamp(p + 1, 1, kLastTeamShown);
      break;
  }
}

// ---- Quick help (state: the view in gSelection) -------------------------------------------------

constexpr int16_t kResultsView = 5;  // its area's text depends on the day shown
// The fifth value is the view an area belongs to, compared with the gSelection passed by
// StatsScreenQuickHelp. View 4 has no area, and view 5 is kept apart below.
constexpr HelpArea kStatsAreas[] = {
    {21, 160, 380, 478, 1, "Detailed goalkeeper's stats for each season and totals in bottom row."},
    {21, 160, 380, 478, 2,
     "Here you see the team of each ranked goalkeeper and, on the right, his prestige points."},
    {20, 160, 380, 478, 3, "Current league table."},
    {20, 160, 210, 478, 6, "The selected players are shown in full color, the reserve in blend color."},
    {161, 160, 380, 478, 6, "The stats shown match played, goals scored, average rating and current form."},
};
// The text is null because it is chosen at run time. The area serves only for the pointer test in
// StatsScreenQuickHelp and does not belong in kStatsAreas.
constexpr HelpArea kResultsArea = {21, 160, 380, 478, kResultsView, nullptr};
constexpr const char* kPastDayText = "Here you can see the results for the day %d";
constexpr const char* kCurrentDayText = "The current league day fixtures are shown here";

// Indexed by hotspot id, with entry 0 unused. The table ends at id 7; the arrows, 8 and 9, take
// their texts from the two tables by view.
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
// StatsScreenQuickHelp checks the view against the size of kStatsNextTexts alone and then indexes
// either table, so the two must stay equally long.
static_assert(std::size(kStatsPreviousTexts) == 7 && std::size(kStatsNextTexts) == 7, "views 1..6");

}  // namespace

// Adds up the seasons from the first to the current one, the current included. Played, goals,
// saves and injuries are sums, while the rating is the average per season.
SeasonStatsRow CareerTotals() {
  // Limits the last index to the existing rows. It is never below 0, so at least one season is
  // counted and the division at the end cannot be by zero.
  int last = gSeasonIndex < 0 ? 0 : gSeasonIndex >= kSeasonRows ? kSeasonRows - 1 : gSeasonIndex;
  SeasonStatsRow total{};
  float ratings = 0;  // added in floating point, then truncated
  for (int s = 0; s <= last; ++s) {
    const SeasonStatsRow& row = gCareer.seasons[s];
    total.played = int16_t(total.played + row.played);
    total.goalsConceded = int16_t(total.goalsConceded + row.goalsConceded);
    total.saves = int16_t(total.saves + row.saves);
    total.injuries = int16_t(total.injuries + row.injuries);
    ratings += float(row.rating);
  }
  // Divides by the number of seasons, last + 1, and drops the fraction: ratings of 70 and 65 give
  // 135 / 2 = 67.5, stored as 67. A current season still rated 0 pulls the average down.
  total.rating = int16_t(ratings / float(last + 1));
  return total;
}

void EnterStatsScreen() {
  // The count is one more than the nine rows, because ids start at 1. It has to grow with the
  // table.
  DefineHotspots(kStatsHotspots, 10);
  // Sets view and page directly instead of through ChooseView: the career view reads
  // gCareer.seasons and needs no sorted list.
  gSelection = int16_t(StatsView::Career);
  gSubScreen = 0;
}

namespace {

// The frame and the view: a click changes them, the world does not change on this screen.
void PaintStatsUnderlay() {
  // The frame goes first, since the views paint their bars and text on top of its body.
  DrawFrame();
  if (gSmallFont) {
    switch (CurrentView()) {
      case StatsView::Career: DrawCareerView(); break;
      case StatsView::WorldRanking: DrawWorldRankingView(); break;
      case StatsView::LeagueTables: DrawLeagueTableView(); break;
      case StatsView::TopScorers: DrawTopScorersView(); break;
      case StatsView::LeagueDay: DrawLeagueDayView(); break;
      case StatsView::TeamInfo: DrawTeamInfoView(); break;
    }
  }
}

}  // namespace

void DrawStatsScreen() {
  // The options screen adds its extra values to this state; nothing is added here. A view that
  // starts to draw something able to change while the screen is open needs that value in the state
  // too.
  DrawUnderlay(PaintStatsUnderlay, ScreenUnderlayState().View());
  // The lit button and the help follow the pointer, so they are drawn over the underlay and kept
  // out of its painting function.
  DrawHoveredHotspot();
  DrawQuickHelp();
}

void UpdateStatsScreen() {
  ReadFrameInput();
  StatsScreenLogic();
}

void StatsScreenLogic() {
  // The id is copied before the wait for the button release, so the click counts for the hotspot
  // hovered when it arrived, wherever the pointer is afterwards.
  int16_t id = gHoveredHotspot;
  if (id <= 0 || !gLeftClick) return;
  PlaySound(gSoundClick);
  // The wait fails when the game is closed meanwhile; view and page then stay as they were.
  if (!WaitForButtonRelease()) return;
  if (id == kBack) {
    ChangeScreen(ScreenId::Main);
  } else if (id >= kFirstView && id <= kLastView) {
    // Turns the button into its view: id 2 is view 1, id 7 is view 6.
    ChooseView(StatsView(id - kFirstView + 1));
  } else if (id == kPrevious) {
    TurnPage(-1);
  } else if (id == kNext) {
    TurnPage(+1);
  }
}

void StatsScreenQuickHelp() {
  int16_t view = gSelection;
  ApplyHelpAreas(kStatsAreas, view, 0);
  if (view == kResultsView && IsPointerInHelpArea(kResultsArea)) {
    // Uses the same comparison as the results view, so the text speaks of results exactly when
    // scores are drawn: with current day 15, day 12 has results and day 15 does not.
    if (gSubScreen < gLeagueDay)
      PutQuickHelp(kPastDayText, gSubScreen);
    else
      PutQuickHelp(kCurrentDayText, 0);
  }
  bool arrow = gHoveredHotspot == kStatsPrevious || gHoveredHotspot == kStatsNext;
  // The arrows' help depends on the view, so it is looked up here. The lower bound keeps out the
  // null entry 0 and negative indexes.
  if (arrow && view >= 1 && view < int16_t(std::size(kStatsNextTexts)))
    PutQuickHelp((gHoveredHotspot == kStatsPrevious ? kStatsPreviousTexts : kStatsNextTexts)[view], 0);
  else
    ApplyHelpHotspot(kStatsHotspotTexts, 0);
}
