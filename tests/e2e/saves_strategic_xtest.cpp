// saves_strategic_xtest.cpp: strategic saves chosen in the preferences file, then a new user's match
// played whole at fast speed with real pointer motion and clicks, read back from screenshots: a shot
// offers three saving styles, each 10 points easier than the one above it, the row under the pointer
// lights up, a click on it decides the shot with its commentary and result panel, and the closing
// click lets the clock go on; every later shot at his goal is decided so too, across half time, and
// the score at full time holds the goals the result panels told before the match ends on the report.
#include <fstream>

#include "e2e.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

constexpr Area kSelectLine = {120, 124, 520, 142};    // "Select your saving style for this shot" (y 130)
constexpr Area kOpponentLine = {120, 104, 520, 122};  // "Opponent: ... skill N" (y 110)
constexpr Area kResultPoints = {190, 312, 450, 342};  // "Prestige Points ...", black
constexpr int kRowX = 350, kRowY[3] = {195, 255, 315};  // the three styles' rows, as the pointer meets them

Area RowText(int style) { return {255, kRowY[style] - 5, 460, kRowY[style] + 13}; }

// The style box of a shot at his goal on the last screenshot.
bool ShowsStyles(MatchScreens& screens) { return Has(screens.Read(kSelectLine), "select your saving style"); }

// The style box on the screen: a click on a style's row, the pointer moved onto it first, repeated
// while the box stays (a busy machine's frames missed the click). The result panel that decides the
// shot; None when none came.
SaveResult ChooseStyle(MatchScreens& screens, const std::string& window, const ImgImage* matchPicture, int style) {
  SaveResult result = SaveResult::None;
  for (int attempt = 0; attempt < 3; ++attempt) {
    ClickAt(window, kRowX, kRowY[style]);
    PointAt(window, 620, 240);
    WaitFor(
        [&] {
          if (!screens.Shoot("strategic-result.png")) return false;
          result = SaveResultShown(screens.Image(), matchPicture);
          return result != SaveResult::None;
        },
        10s);
    if (result != SaveResult::None || !ShowsStyles(screens)) break;
  }
  return result;
}

// The white print in an area of a screenshot: its pixels of nearly full brightness.
int WhitePixels(const ImgImage* shot, Area a) {
  int count = 0;
  for (int y = a.top; y < a.bottom; ++y)
    for (int x = a.left; x < a.right; ++x) {
      uint8_t p[4] = {};
      if (Img_GetPixel(shot, x, Img_Height(shot) - 1 - y, p) && p[0] > 200 && p[1] > 200 && p[2] > 200) ++count;
    }
  return count;
}

// The preferences a player who chose strategic saves leaves behind: full volumes, full screen (the
// new user's first launcher click turns it off), strategic saves, Medium, a first run still.
void WriteStrategicPreferences(const fs::path& folder) {
  uint8_t prefs[60] = {};
  prefs[0] = 100;  // sound volume
  prefs[2] = 100;  // music volume
  prefs[5] = 0;    // full screen
  prefs[7] = 0;    // strategic saves
  prefs[10] = 1;   // Medium
  std::ofstream(folder / "prefs", std::ios::binary).write(reinterpret_cast<const char*>(prefs), sizeof prefs);
}

TEST(StrategicSaves, EveryShotOfAFastMatchOffersThreeStylesAndAClickOnOneDecidesIt) {
  auto started = std::chrono::steady_clock::now();
  Program program("strategic");
  WriteStrategicPreferences(program.Folder());
  std::string window = StartNewCareerAsNewUser(program);
  ASSERT_FALSE(window.empty());
  MatchScreens screens(program, window);
  std::string team = screens.ReadUserTeam();
  ASSERT_FALSE(team.empty());
  ImgImage* matchPicture = Img_LoadFile((program.Folder() / "gfx" / "match.jpg").c_str(), ImgType::Jpeg);
  ASSERT_NE(matchPicture, nullptr);

  // One look at the running match: true when the style box of a shot at his goal shows. Half time's
  // line is met by the click that starts the second half; full time's ends the looks.
  bool atHome = false, halfTime = false, fullTime = false;
  auto shotAtHisGoal = [&] {
    if (!screens.Shoot("strategic-play.png")) return false;
    if (ShowsStyles(screens)) return true;
    std::string commentary = screens.Read(kCommentary);
    if (!halfTime && Has(commentary, "end of the first half")) {
      halfTime = true;  // its line stays until the next event's
      EXPECT_TRUE(screens.StartClock(kFastX, 45, "strategic-second-half.png")) << "the second half did not start";
    }
    fullTime = Has(commentary, "the match has ended");
    return false;
  };

  // Fast until a shot at his goal; a match without one (about one in ten) gives way to the next.
  bool offered = false;
  int match = 0;
  for (; match < 3 && !offered; ++match) {
    SCOPED_TRACE("match " + std::to_string(match + 1));
    ASSERT_TRUE(screens.OpenFirstMatch()) << "the match did not open";
    atHome = screens.Read({40, 14, 296, 42}) == team;
    ASSERT_TRUE(screens.StartClock(kFastX, 0, "strategic-kickoff.png")) << "the clock did not start";
    halfTime = fullTime = false;
    for (int look = 0; look < 2000 && !offered && !fullTime; ++look) offered = shotAtHisGoal();
    if (offered) break;
    ASSERT_TRUE(fullTime);
    ASSERT_TRUE(screens.EndMatchOnTheReport(atHome, match + 2));
  }
  ASSERT_TRUE(offered) << "three matches without a shot at his goal";

  // The style box: the opponent's skill and three rows with their Save Difficulty (the reader takes
  // this font's 8 for a 5 or a 6 on the grey rows, so their values are left to the logic tests).
  std::string opponent = screens.Read(kOpponentLine);
  EXPECT_TRUE(Has(opponent, "opponent:") && Has(opponent, "skill")) << opponent;
  for (int style = 0; style < 3; ++style) {
    std::string row = screens.Read(RowText(style), false);
    EXPECT_TRUE(Has(row, "save difficulty") && NumberIn(row) >= 5 && Has(row, "%")) << row;
  }
  int minute = NumberIn(screens.Read(kMinute));
  int homeGoals = NumberIn(screens.Read(kHomeScore)), awayGoals = NumberIn(screens.Read(kAwayScore));

  // The pointer on the second style: its row turns white.
  PointAt(window, kRowX, kRowY[1]);
  std::this_thread::sleep_for(200ms);
  ASSERT_TRUE(screens.Shoot("strategic-hover.png"));
  std::string lit = screens.Read(RowText(1));
  EXPECT_TRUE(Has(lit, "save difficulty")) << lit;
  EXPECT_GT(WhitePixels(screens.Image(), RowText(1)), 60) << "the hovered row in white";
  EXPECT_LT(WhitePixels(screens.Image(), RowText(0)), 10) << "the others in black";
  EXPECT_LT(WhitePixels(screens.Image(), RowText(2)), 10) << "the others in black";

  // A click on it decides the shot: the result panel and the commentary agree, and so does the score.
  SaveResult result = ChooseStyle(screens, window, matchPicture, 1);
  ASSERT_NE(result, SaveResult::None) << "no result panel";
  std::string commentary = screens.Read(kCommentary);
  std::string points = screens.Read(kResultPoints, false);
  bool goal = result == SaveResult::Goal;
  EXPECT_EQ(Has(commentary, "score"), goal) << commentary;
  EXPECT_TRUE(Has(commentary, "hans")) << commentary;
  EXPECT_TRUE(Has(points, goal ? "prestige points lost" : "prestige points gained")) << points;
  int conceded = atHome ? NumberIn(screens.Read(kAwayScore)) - awayGoals : NumberIn(screens.Read(kHomeScore)) - homeGoals;
  EXPECT_EQ(conceded, goal ? 1 : 0);

  // The closing click: the save ends and the clock goes on.
  ASSERT_TRUE(screens.CloseSaveResult(matchPicture, "strategic-closed.png")) << "the result panel stayed";
  EXPECT_TRUE(screens.AwaitClockAfter(minute, "strategic-clock-on.png")) << "the clock stood at minute " << minute;

  // The same match on to full time: every further shot at his goal decided by a click on a style (the
  // rows in turn), its result panel closed by a click.
  int shots = 1, goals = goal ? 1 : 0;
  for (int look = 0; look < 2000 && !fullTime; ++look) {
    if (!shotAtHisGoal()) continue;
    SCOPED_TRACE("shot " + std::to_string(shots + 1) + " at minute " + screens.Read(kMinute));
    SaveResult next = ChooseStyle(screens, window, matchPicture, shots % 3);
    ASSERT_NE(next, SaveResult::None) << "no result panel";
    goals += next == SaveResult::Goal;
    ++shots;
    ASSERT_TRUE(screens.CloseSaveResult(matchPicture, "strategic-closed.png")) << "the result panel stayed";
  }
  ASSERT_TRUE(fullTime);
  EXPECT_TRUE(halfTime);
  EXPECT_GE(NumberIn(screens.Read(kMinute)), 90);
  // Full time's score: the goals against his side are the result panels that told a goal.
  EXPECT_EQ(NumberIn(screens.Read(atHome ? kAwayScore : kHomeScore)), goals) << shots << " shots at his goal";
  ASSERT_TRUE(screens.EndMatchOnTheReport(atHome, match + 2));
  auto took = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
  std::printf("strategic saves: %d shots, %d goals, %lld s\n", shots, goals, static_cast<long long>(took.count()));

  Img_Free(matchPicture);
  EXPECT_EQ(program.Alerts(), "");
  Program::Close(window);
  EXPECT_EQ(program.AwaitExit(), 0);
}

}  // namespace
