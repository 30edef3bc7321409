// match_xtest.cpp: a new user's first match with real clicks and keys, read back from screenshots
// with tesseract: the next-match button opens the match with both teams at 0-0, the pause button
// leaves the minute at 0, Instant plays both halves (F4 at half time sets nothing up again), the
// continue button opens the report with the result, and its click returns to the main screen on the
// second league day.
#include "e2e.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

TEST(Match, AFirstMatchAtInstantSpeedFromTheMainScreenToTheReport) {
  Program program("match");
  std::string window = e2e::StartNewCareerAsNewUser(program);
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(program.Running());
  MatchScreens screens(program, window);
  std::string teamName = screens.ReadUserTeam();
  ASSERT_FALSE(teamName.empty());

  // The tutorial closes; the first click on the next match warns of the unspent Training Points, the
  // second opens the match.
  ASSERT_TRUE(screens.OpenFirstMatch()) << "the match did not open";
  bool passed = false;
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
  // Continue: the report tells the result; its click shows the main screen of the second league day.
  screens.EndMatchOnTheReport(home == teamName, 2);

  EXPECT_EQ(program.Alerts(), "");
  Program::Close(window);
  EXPECT_EQ(program.AwaitExit(), 0);
}

}  // namespace
