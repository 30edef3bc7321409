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

// Screenshots until the text read in the rectangle passes the test or the time is up; the last text.
struct Area {
  int left, top, right, bottom;
};
template <typename Test>
std::string AwaitText(Reader& reader, const char* keepAs, Area a, Test passes, std::chrono::milliseconds limit,
                      bool* passed) {
  std::string text;
  *passed = e2e::WaitFor(
      [&] {
        if (!reader.Shoot(keepAs)) return false;
        text = reader.Read(a.left, a.top, a.right, a.bottom);
        return passes(text);
      },
      limit);
  return text;
}

constexpr Area kCommentary = {20, 396, 620, 446};

// The screen's places.
constexpr int kNextMatchX = 551, kNextMatchY = 116;
constexpr int kPauseX = 197, kInstantX = 453, kButtonsY = 463;
constexpr int kContinueX = 312, kContinueY = 464;

TEST(Match, AFirstMatchAtInstantSpeedFromTheMainScreenToTheReport) {
  Program program("match");
  std::string window = e2e::StartNewCareerAsNewUser(program);
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(program.Running());
  Reader reader(program);
  PointAt(window, 620, 20);
  ASSERT_TRUE(reader.Shoot("main.png"));
  std::string team = reader.Read(10, 328, 321, 350);  // "team: <name> (germany)"
  ASSERT_TRUE(Has(team, "team: ") && Has(team, " (germany)")) << team;
  std::string teamName = team.substr(team.find("team: ") + 6, team.find(" (germany)") - team.find("team: ") - 6);

  // The tutorial closes; the first click on the next match warns of the unspent Training Points, the
  // second opens the match.
  ClickAt(window, 200, 150);
  ClickAt(window, kNextMatchX, kNextMatchY);
  ClickAt(window, 200, 150);
  ClickAt(window, kNextMatchX, kNextMatchY);
  PointAt(window, 620, 240);
  ASSERT_TRUE(reader.Shoot("match-start.png"));
  std::string home = reader.Read(40, 14, 296, 42);
  std::string away = reader.Read(340, 14, 600, 42);
  std::string homeScore = reader.Read(0, 10, 40, 44);
  std::string awayScore = reader.Read(600, 10, 640, 44);
  std::string minute = reader.Read(300, 44, 336, 68);
  auto readCommentary = [&] {
    return reader.Read(kCommentary.left, kCommentary.top, kCommentary.right, kCommentary.bottom);
  };
  std::string help = readCommentary();
  EXPECT_TRUE(home == teamName || away == teamName) << home << " - " << away << ", his team " << teamName;
  EXPECT_FALSE(home.empty() || away.empty() || home == away) << home << " - " << away;
  EXPECT_EQ(NumberIn(homeScore), 0) << homeScore;
  EXPECT_EQ(NumberIn(awayScore), 0) << awayScore;
  EXPECT_EQ(NumberIn(minute), 0) << minute;
  EXPECT_TRUE(Has(help, "pause - stop the match")) << help;

  // Pause: the match stays before kick-off.
  ClickAt(window, kPauseX, kButtonsY);
  std::this_thread::sleep_for(1s);
  PointAt(window, 620, 240);
  ASSERT_TRUE(reader.Shoot("match-paused.png"));
  minute = reader.Read(300, 44, 336, 68);
  EXPECT_EQ(NumberIn(minute), 0) << minute;
  EXPECT_TRUE(Has(readCommentary(), "pause - stop the match"));

  // Instant: the first half runs to its end (45 minutes of 50 ms and more).
  ClickAt(window, kInstantX, kButtonsY);
  bool passed = false;
  std::string commentary = AwaitText(
      reader, "match-halftime.png", kCommentary, [](const std::string& t) { return Has(t, "end of the first half"); },
      30s, &passed);
  ASSERT_TRUE(passed) << commentary;
  EXPECT_EQ(NumberIn(reader.Read(300, 44, 336, 68)), 45);
  // F4 after kick-off sets nothing up again: still half time at minute 45.
  Program::Key("F4");
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(reader.Shoot("match-f4.png"));
  EXPECT_EQ(NumberIn(reader.Read(300, 44, 336, 68)), 45);
  EXPECT_TRUE(Has(readCommentary(), "end of the first half"));

  // Instant again: the second half to full time.
  ClickAt(window, kInstantX, kButtonsY);
  commentary = AwaitText(
      reader, "match-fulltime.png", kCommentary, [](const std::string& t) { return Has(t, "the match has ended"); },
      30s, &passed);
  ASSERT_TRUE(passed) << commentary;
  EXPECT_TRUE(Has(commentary, "the referee whistles and the match has ended")) << commentary;
  EXPECT_GE(NumberIn(reader.Read(300, 44, 336, 68)), 90);
  int homeGoals = NumberIn(reader.Read(0, 10, 40, 44));
  int awayGoals = NumberIn(reader.Read(600, 10, 640, 44));
  ASSERT_GE(homeGoals, 0);
  ASSERT_GE(awayGoals, 0);
  bool atHome = home == teamName;
  int own = atHome ? homeGoals : awayGoals, other = atHome ? awayGoals : homeGoals;
  const char* result = own > other ? "win" : own == other ? "draw" : "lost";

  // Continue: the report tells the result (the headline takes its turns every 5 s).
  ClickAt(window, kContinueX, kContinueY);
  auto tellsTheResult = [&](const std::string& t) {
    bool won = Has(t, "win") || Has(t, "won") || Has(t, "victory");
    return Has(t, "goalkeeper hans") && (std::string(result) == "win" ? won : Has(t, result));
  };
  std::string report = AwaitText(reader, "report.png", {116, 314, 524, 400}, tellsTheResult, 15s, &passed);
  EXPECT_TRUE(passed) << report << " (expected: " << result << " " << homeGoals << "-" << awayGoals << ")";
  EXPECT_TRUE(Has(reader.Read(200, 416, 440, 436), "click mouse to skip"));

  // Its click: the main screen of the second league day.
  ClickAt(window, 320, 240);
  PointAt(window, 620, 20);
  auto secondDay = [](const std::string& t) { return Has(t, "current league day: 2"); };
  std::string day = AwaitText(reader, "main-after.png", {10, 444, 321, 466}, secondDay, 10s, &passed);
  EXPECT_TRUE(passed) << day;

  EXPECT_EQ(program.Alerts(), "");
  Program::Close(window);
  EXPECT_EQ(program.AwaitExit(), 0);
}

}  // namespace
