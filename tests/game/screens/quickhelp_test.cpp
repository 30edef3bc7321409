// quickhelp_test.cpp: the quick help of every screen that shows it: the default, the areas in their
// order, the states they depend on, and a hovered hotspot winning over any area.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/game.h"
#include "tables/font_glyphs.h"

namespace {

// Rows that leave out the text expect exactly this sentence, so it stands for a spot without help
// of its own, such as a volume button or the Stats top scorers.
constexpr const char* kDefault = "Move mouse over the screen to see a quickhelp here.";

// Writes the globals QuickHelpText depends on directly, row by row, and compares the sentence it
// returns. No screen is entered and no frame is run, so a row's selection and sub-screen reach the
// function just as they were written.
TEST(QuickHelp, ByScreenPointerHotspotAndState) {
  // The rows fill this struct by position, so a field added or moved here shifts the meaning of
  // the values below. A row that names a text must also spell out the four numbers before it.
  struct Case {
    const char* what;
    ScreenId screen;
    int16_t x, y, hotspot;
    // A short row takes these values for what it leaves out: "condition 0 keeps the default" stops
    // after its fifth number, so it sets condition 0 and keeps selection 0, sub-screen 0 and
    // league day 1.
    int16_t condition = 100, selection = 0, subScreen = 0, leagueDay = 1;
    const char* text = kDefault;
  } cases[] = {
      {"main: nothing under the pointer", ScreenId::Main, 400, 20, 0},
      {"main: condition 0 keeps the default", ScreenId::Main, 600, 300, 0, 0},
      {"main: condition 1", ScreenId::Main, 600, 300, 0, 1, 0, 0, 1,
       "You're really bad shape! You surely can't play next match."},
      {"main: condition 50", ScreenId::Main, 529, 162, 0, 50, 0, 0, 1,
       "You're really bad shape! You surely can't play next match."},
      {"main: condition 51", ScreenId::Main, 639, 479, 0, 51, 0, 0, 1,
       "You're in average conditions, it would be better if you don't play next match."},
      {"main: condition 75", ScreenId::Main, 600, 300, 0, 75, 0, 0, 1,
       "You're in average conditions, it would be better if you don't play next match."},
      {"main: condition 76", ScreenId::Main, 600, 300, 0, 76, 0, 0, 1,
       "You're in a good shape, you can play without problems."},
      {"main: condition 91", ScreenId::Main, 600, 300, 0, 91, 0, 0, 1,
       "You're really in good shape! You can play next match."},
      {"main: the condition area ends at x 639", ScreenId::Main, 528, 300, 0},
      {"main: name and team", ScreenId::Main, 100, 320, 0, 100, 0, 0, 1,
       "Here you see your goalkeeper name and age, and his current team."},
      {"main: prestige", ScreenId::Main, 160, 380, 0, 100, 0, 0, 1,
       "Gain Prestige Points with good performances. They determine your world rank."},
      {"main: training points", ScreenId::Main, 161, 380, 0, 100, 0, 0, 1,
       "You get 1 Training Point every week. Use them in the Training Screen."},
      {"main: ranking", ScreenId::Main, 100, 437, 0, 100, 0, 0, 1, "Here is shown your goalkeeper's world ranking."},
      {"main: a hotspot wins over the area under it", ScreenId::Main, 600, 300, 1, 100, 0, 0, 34,
       "Click here to play next match."},
      {"main: next match after the last day", ScreenId::Main, 530, 100, 1, 100, 0, 0, 35,
       "Click here to go to next season!"},
      {"main: options", ScreenId::Main, 30, 50, 5, 100, 0, 0, 1,
       "Go to Options & Load/Save screen. You can also quit the game from here."},
      {"options: the slot list", ScreenId::Options, 200, 200, 0, 100, 0, 0, 1,
       "Click here to select a savegame slot to use."},
      {"options: quit", ScreenId::Options, 30, 380, 5, 100, 0, 0, 1, "Are you sure you want to exit?"},
      {"options: hard", ScreenId::Options, 590, 400, 10, 100, 0, 0, 1, "Hard game difficulty"},
      {"options: a volume button has no text", ScreenId::Options, 590, 240, 12},
      {"training: the list names the active slot", ScreenId::Training, 100, 300, 0, 100, 2, 0, 1,
       "Click here to select the training for the current active slot (number 3)"},
      {"training: the slots", ScreenId::Training, 100, 180, 0, 100, 2, 0, 1,
       "Click here to change the active training slot, then select from the list below."},
      {"training: the modification column", ScreenId::Training, 600, 400, 0, 100, 0, 0, 1,
       "Modification shows the possible change to that skills."},
      {"training: clear the slot", ScreenId::Training, 260, 250, 4, 100, 4, 0, 1,
       "Click here to delete the current slot (number 5)."},
      {"training: done", ScreenId::Training, 200, 140, 2, 100, 0, 0, 1,
       "Click here to apply the training and use Traning Points (no Undo available)"},
      {"stats: team view, the overlap shows the stats sentence", ScreenId::Stats, 180, 300, 0, 100, 6, 0, 1,
       "The stats shown match played, goals scored, average rating and current form."},
      {"stats: team view, left of the overlap", ScreenId::Stats, 100, 300, 0, 100, 6, 0, 1,
       "The selected players are shown in full color, the reserve in blend color."},
      {"stats: a past day", ScreenId::Stats, 100, 300, 0, 100, 5, 3, 5, "Here you can see the results for the day 3"},
      {"stats: the current day", ScreenId::Stats, 100, 300, 0, 100, 5, 5, 5,
       "The current league day fixtures are shown here"},
      {"stats: the top scorers have no area", ScreenId::Stats, 100, 300, 0, 100, 4},
      {"stats: previous by view", ScreenId::Stats, 20, 140, 8, 100, 3, 0, 1, "Click here to see previous league table"},
      {"stats: next by view", ScreenId::Stats, 360, 140, 9, 100, 1, 0, 1, "Click to move forward by one season"},
      {"stats: a view button", ScreenId::Stats, 550, 300, 5, 100, 1, 0, 1, "Click here to see the world top scorers"},
      {"contract tab: details", ScreenId::Contract, 100, 200, 0, 100, 0, 0, 1, "View your contract details here."},
      {"contract tab: attitude", ScreenId::Contract, 100, 281, 0, 100, 0, 0, 1,
       "Set your attitude towards your current team."},
      {"talk tab: the opinion", ScreenId::Contract, 100, 200, 0, 100, 0, 1, 1,
       "This is a brief description of your coach's consideration."},
      {"talk tab: the talks", ScreenId::Contract, 100, 300, 0, 100, 0, 1, 1,
       "Spend Prestige Points to talk with your coach to improve your reputation"},
      {"talk tab: the bar", ScreenId::Contract, 100, 400, 0, 100, 0, 1, 1,
       "This is a graph of the coach consideration, high value means he likes you more"},
      {"contract: the talk tab's button", ScreenId::Contract, 550, 400, 3, 100, 0, 0, 1,
       "Click here to talk with your coach and see what he thinks of you."},
      {"season end: the summary", ScreenId::SeasonEnd, 100, 200, 0, 100, 0, 0, 1,
       "Those are the statistics for the season that just ended."},
      {"the match has no quick help", ScreenId::Match, 100, 200, 1},
  };
  // The rows' pointer positions are pixels of this size; 639, 479 is its last corner and still
  // lies in the condition area, whose left edge falls between x 528 and 529.
  KGraphic::SetScreenSize(640, 480, 16);
  KBitmapFont font(nullptr, kSmallFontGlyphs);  // the widths come from the table
  // Has to come before the loop, which then changes only the condition in the career.
  std::memset(&gCareer, 0, sizeof gCareer);
  gCareer.leagueIndex = 0;
  // Two rounds among 18 teams give 2 x 18 - 2 = 34 days. With hotspot 1, day 34 therefore still
  // offers the next match, while day 35 offers the next season.
  gLeagues[0].teamCount = 18;  // the last league day is 34
  // Eight values are set anew for a row, so none inherits the pointer or state of the row before
  // it.
  for (const Case& c : cases) {
    gCurrentScreen = int16_t(c.screen);
    gMouseX = c.x;
    gMouseY = c.y;
    // 0 means no hotspot is hovered and the pointer position decides. At 600, 300 with condition
    // 100, hotspot 1 gives the next-match sentence instead of one about the condition.
    gHoveredHotspot = c.hotspot;
    gCareer.condition = c.condition;
    // Its meaning depends on the screen. In Training it is the active slot counted from 0, so 2
    // reads "number 3" in the text; in Stats it is the view, with 5 for the results of a day and 6
    // for the team.
    gSelection = c.selection;
    // In Contract it is the tab, so the point 100, 200 has two sentences, for 0 and for 1. In the
    // Stats day view it is the day shown: 3 against league day 5 is a past day, 5 against 5 the
    // current one.
    gSubScreen = c.subScreen;
    gLeagueDay = c.leagueDay;
    // The std::string makes this a comparison of characters, not of pointers. A mismatch does not
    // stop the loop, so the row's name is printed to tell which one failed.
    EXPECT_EQ(std::string(QuickHelpText()), c.text) << c.what;
    // Measures the expected sentence, which the check above ties to the returned one. A longer
    // text added to the table has to stay within 640 pixels on a single line.
    EXPECT_LE(font.MeasureWidth(c.text, 0), 640) << "wider than the upper bar: " << c.text;
  }
  // The last row leaves hotspot 1 set, which would otherwise carry over into a later test in the
  // same process.
  gHoveredHotspot = 0;
}

}  // namespace
