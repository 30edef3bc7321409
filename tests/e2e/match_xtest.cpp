// match_xtest.cpp: a new user's first match with real clicks and keys, read back from screenshots
// with tesseract: the next-match button opens the match with both teams at 0-0, the pause button
// leaves the minute at 0, Instant plays both halves (F4 at half time sets nothing up again), the
// continue button opens the report with the result, and its click returns to the main screen on the
// second league day.
#include <cctype>

#include "e2e.h"

namespace {

using e2e::ClickAt;
using e2e::Has;
using e2e::PointAt;
using e2e::Program;
using e2e::Reader;
using namespace std::chrono_literals;

// The number the text holds, -1 without one.
int NumberIn(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i)
    if (std::isdigit(static_cast<unsigned char>(text[i]))) return std::atoi(text.c_str() + i);
  return -1;
}

struct Area {
  int left, top, right, bottom;
};
constexpr Area kCommentary = {20, 396, 620, 446};
constexpr Area kMinute = {300, 44, 336, 68};
constexpr Area kHomeScore = {0, 10, 40, 44}, kAwayScore = {600, 10, 640, 44};

// The screen's places.
constexpr int kNextMatchX = 551, kNextMatchY = 116;
constexpr int kPauseX = 197, kInstantX = 453, kButtonsY = 463;
constexpr int kContinueX = 312, kContinueY = 464;

class MatchScreens {
 public:
  MatchScreens(Program& program, std::string window) : reader_(program), window_(std::move(window)) {}

  bool Shoot(const char* keepAs) { return reader_.Shoot(keepAs); }
  std::string Read(Area a) { return reader_.Read(a.left, a.top, a.right, a.bottom); }

  // Screenshots until the text read in the area passes the test or the time is up; the last text.
  template <typename Test>
  std::string AwaitText(const char* keepAs, Area a, Test passes, std::chrono::milliseconds limit, bool* passed) {
    std::string text;
    *passed = e2e::WaitFor(
        [&] {
          if (!Shoot(keepAs)) return false;
          text = Read(a);
          return passes(text);
        },
        limit);
    return text;
  }

  // A click whose effect shows in the area; repeated when a busy machine's frames missed it.
  template <typename Test>
  std::string ClickUntil(int x, int y, const char* keepAs, Area a, Test passes, bool* passed) {
    std::string text;
    for (int attempt = 0; attempt < 3; ++attempt) {
      ClickAt(window_, x, y);
      PointAt(window_, 620, 240);  // off the buttons, so that none shows lit
      text = AwaitText(keepAs, a, passes, 5s, passed);
      if (*passed) break;
    }
    return text;
  }

 private:
  Reader reader_;
  std::string window_;
};

TEST(Match, AFirstMatchAtInstantSpeedFromTheMainScreenToTheReport) {
  Program program("match");
  std::string window = e2e::StartNewCareerAsNewUser(program);
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(program.Running());
  MatchScreens screens(program, window);
  PointAt(window, 620, 20);
  ASSERT_TRUE(screens.Shoot("main.png"));
  std::string team = screens.Read({10, 328, 321, 350});  // "team: <name> (germany)"
  ASSERT_TRUE(Has(team, "team: ") && Has(team, " (germany)")) << team;
  std::string teamName = team.substr(team.find("team: ") + 6, team.find(" (germany)") - team.find("team: ") - 6);

  // The tutorial closes; the first click on the next match warns of the unspent Training Points, the
  // second opens the match.
  ClickAt(window, 200, 150);
  ClickAt(window, kNextMatchX, kNextMatchY);
  ClickAt(window, 200, 150);
  bool passed = false;
  std::string help = screens.ClickUntil(
      kNextMatchX, kNextMatchY, "match-start.png", kCommentary,
      [](const std::string& t) { return Has(t, "pause - stop the match"); }, &passed);
  ASSERT_TRUE(passed) << help;
  std::string home = screens.Read({40, 14, 296, 42});
  std::string away = screens.Read({340, 14, 600, 42});
  EXPECT_TRUE(home == teamName || away == teamName) << home << " - " << away << ", his team " << teamName;
  EXPECT_FALSE(home.empty() || away.empty() || home == away) << home << " - " << away;
  EXPECT_EQ(NumberIn(screens.Read(kHomeScore)), 0);
  EXPECT_EQ(NumberIn(screens.Read(kAwayScore)), 0);
  EXPECT_EQ(NumberIn(screens.Read(kMinute)), 0);

  // Pause: the match stays before kick-off.
  ClickAt(window, kPauseX, kButtonsY);
  std::this_thread::sleep_for(1s);
  PointAt(window, 620, 240);
  ASSERT_TRUE(screens.Shoot("match-paused.png"));
  EXPECT_EQ(NumberIn(screens.Read(kMinute)), 0);
  EXPECT_TRUE(Has(screens.Read(kCommentary), "pause - stop the match"));

  // Instant: the clock starts at once and runs the first half to its end.
  auto kickedOff = [](const std::string& t) { return NumberIn(t) > 0; };
  screens.ClickUntil(kInstantX, kButtonsY, "match-running.png", kMinute, kickedOff, &passed);
  ASSERT_TRUE(passed) << "the clock did not start";
  auto halfTime = [](const std::string& t) { return Has(t, "end of the first half"); };
  std::string commentary = screens.AwaitText("match-halftime.png", kCommentary, halfTime, 30s, &passed);
  ASSERT_TRUE(passed) << commentary;
  EXPECT_EQ(NumberIn(screens.Read(kMinute)), 45);
  // F4 after kick-off sets nothing up again: still half time at minute 45.
  Program::Key("F4");
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(screens.Shoot("match-f4.png"));
  EXPECT_EQ(NumberIn(screens.Read(kMinute)), 45);
  EXPECT_TRUE(Has(screens.Read(kCommentary), "end of the first half"));

  // Instant again: the second half to full time.
  auto secondHalf = [](const std::string& t) { return NumberIn(t) > 45; };
  screens.ClickUntil(kInstantX, kButtonsY, "match-second-half.png", kMinute, secondHalf, &passed);
  ASSERT_TRUE(passed) << "the second half did not start";
  auto fullTime = [](const std::string& t) { return Has(t, "the match has ended"); };
  commentary = screens.AwaitText("match-fulltime.png", kCommentary, fullTime, 30s, &passed);
  ASSERT_TRUE(passed) << commentary;
  EXPECT_TRUE(Has(commentary, "the referee whistles and the match has ended")) << commentary;
  EXPECT_GE(NumberIn(screens.Read(kMinute)), 90);
  int homeGoals = NumberIn(screens.Read(kHomeScore));
  int awayGoals = NumberIn(screens.Read(kAwayScore));
  ASSERT_GE(homeGoals, 0);
  ASSERT_GE(awayGoals, 0);
  bool atHome = home == teamName;
  int own = atHome ? homeGoals : awayGoals, other = atHome ? awayGoals : homeGoals;
  const char* result = own > other ? "win" : own == other ? "draw" : "lost";

  // Continue: the report tells the result (the headline takes its turns every 5 s).
  auto skipLine = [](const std::string& t) { return Has(t, "click mouse to skip"); };
  screens.ClickUntil(kContinueX, kContinueY, "report-open.png", {200, 416, 440, 436}, skipLine, &passed);
  ASSERT_TRUE(passed) << "the report did not open";
  auto tellsTheResult = [&](const std::string& t) {
    bool won = Has(t, "win") || Has(t, "won") || Has(t, "victory");
    return Has(t, "goalkeeper hans") && (std::string(result) == "win" ? won : Has(t, result));
  };
  std::string report = screens.AwaitText("report.png", {116, 314, 524, 400}, tellsTheResult, 15s, &passed);
  EXPECT_TRUE(passed) << report << " (expected: " << result << " " << homeGoals << "-" << awayGoals << ")";

  // Its click: the main screen of the second league day.
  auto secondDay = [](const std::string& t) { return Has(t, "current league day: 2"); };
  std::string day = screens.ClickUntil(320, 240, "main-after.png", {10, 444, 321, 466}, secondDay, &passed);
  EXPECT_TRUE(passed) << day;

  EXPECT_EQ(program.Alerts(), "");
  Program::Close(window);
  EXPECT_EQ(program.AwaitExit(), 0);
}

}  // namespace
