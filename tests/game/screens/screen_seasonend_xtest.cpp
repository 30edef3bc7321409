// screen_seasonend_xtest.cpp: the season-end screen's two phases and the career end drawn with the
// program's own pictures and fonts over a started career, read back from the frame: the bars, the
// ranking excerpt's rows past the end of the ranking, the coach bar's length and the closing text.
// Each frame is also kept as a PNG in the test's scratch folder for a look. (A close during a click's
// wait is checked in screen_seasonend_test.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "tests/game/display_fixture.h"
#include "tests/game/career_world.h"

namespace {

using screens_fixture::ReadPixel;
using screens_fixture::Rgba;

namespace cw = career_world;

std::string Describe(Rgba p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

bool Near(Rgba p, int r, int g, int b, int tolerance = 12) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// How many pixels of the row (x1..x2, y) differ from its first pixel.
int Marks(int x1, int x2, int y) {
  Rgba first = ReadPixel(x1, y);
  int marks = 0;
  for (int x = x1 + 1; x <= x2; ++x)
    if (!Near(ReadPixel(x, y), first.r, first.g, first.b, 3)) ++marks;
  return marks;
}

class SeasonEndScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    window = screens_fixture::OpenGameWindow({{10, "office.jpg"}, {12, "endofcareer.jpg"}});
    ASSERT_NE(window, nullptr);
    KGraphic::ChooseClearColor(0, 0, 0, 1.0f);
  }
  static void TearDownTestSuite() { screens_fixture::CloseGameWindow(window); }
  void SetUp() override {
    if (!cw::LoadProgramWorld()) GTEST_SKIP() << "no generated data in " << VARNHOLM_PROGRAM_DIR;
    cw::StartCareerAtSeasonEnd();
    gCareer.seasons[gSeasonIndex] = SeasonStatsRow{0, 31, 40, 77, 6, 3};
  }
  // One frame of the current screen, kept as a PNG.
  static void DrawFrame(const char* shot) {
    screens_fixture::BeginFrame();
    DrawCurrentScreen();
    KGraphic::WriteScreenImage(KSystem::ResolveAppPath(screens_fixture::ScratchName(shot).c_str()),
                               KShotFormat::Png, 640, 480);
  }
  static KDisplay* window;
};
KDisplay* SeasonEndScreen::window;

TEST_F(SeasonEndScreen, TheSummaryShowsItsBarsAndLeavesRowsPastTheRankingEmpty) {
  gCareer.prestigePoints = 0;
  for (int p = 1; p < kPlayerCount; ++p)
    if (gPlayers[p].role == PlayerRole::Goalkeeper && gPlayers[p].prestige < 1) gPlayers[p].prestige = 1;
  gCurrentScreen = int16_t(ScreenId::SeasonEnd);
  EnterScreen();
  ASSERT_EQ(gCareer.worldRank, gSortedCount - 1) << "the user ranks last";
  gBlinkOn = 1;
  gBlinkTimer = KSystem::ReadClockMs();
  DrawFrame("summary.png");

  EXPECT_TRUE(Near(ReadPixel(20, 186), 204, 0, 0)) << "the heading bar's red";
  EXPECT_TRUE(Near(ReadPixel(17, 186), 255, 255, 0, 40)) << "its yellow frame at 0.9 over the picture " << Describe(ReadPixel(17, 186));
  EXPECT_TRUE(Near(ReadPixel(20, 331), 51, 51, 204)) << "the rank bar's blue " << Describe(ReadPixel(20, 331));
  // Rows 1..3 show the two keepers above him and himself; rows 4 and 5 lie past the ranking's end.
  for (int k = 1; k <= 5; ++k) {
    int marks = Marks(62, 200, 350 + 14 * k + 5);
    if (k <= 3)
      EXPECT_GT(marks, 0) << "row " << k << " has a name";
    else
      EXPECT_EQ(marks, 0) << "row " << k << " is empty";
  }
}

TEST_F(SeasonEndScreen, TheOffersShowTheirRowsBarsAndTheMustLeaveButton) {
  gCurrentScreen = int16_t(ScreenId::SeasonEnd);
  EnterScreen();
  gUserTeamRelegated = 1;  // he must leave
  gLeftClick = 1;
  gHoveredHotspot = 0;
  gMouseX = 400;
  gMouseY = 74 + 44 * 2 + 10;
  UpdateSeasonEndScreen();
  gLeftClick = 0;
  ASSERT_EQ(gWeekFlag, 1);
  ASSERT_EQ(gSelection, 2);
  gHoveredSlot = 5;
  DrawFrame("offers.png");

  EXPECT_EQ(gHotspots[1].enabled, -1) << "keep playing is never hovered while he must leave";
  EXPECT_TRUE(Near(ReadPixel(484, 395), 179, 0, 0)) << "coach bar: 5 x 25.2 pixels filled";
  EXPECT_TRUE(Near(ReadPixel(490, 395), 128, 128, 128)) << "and grey beyond";
  const int16_t fame = gTeams[gCareer.jobOffers[2]].fame;
  EXPECT_TRUE(Near(ReadPixel(360 + fame - 2, 355), 179, 0, 0)) << "fame bar";
  EXPECT_TRUE(Near(ReadPixel(360 + fame + 3, 355), 128, 128, 128));
  // The row under the pointer is darker than the others; the pointer's row is row 2.
  Rgba hovered = ReadPixel(364, 74 + 44 * 2 + 10), other = ReadPixel(364, 74 + 44 * 0 + 10);
  EXPECT_TRUE(hovered.r + hovered.g + hovered.b < other.r + other.g + other.b);
  EXPECT_GT(Marks(372, 560, 454 + 5), 0) << "the button's text";
}

TEST_F(SeasonEndScreen, TheCareerEndShowsItsClosingText) {
  gCareer.age = 40;
  gCareer.topTenSeasons = 6;
  gCurrentScreen = int16_t(ScreenId::CareerEnd);
  EnterScreen();
  DrawFrame("careerend.png");
  int marks = 0;
  for (int y = 420; y < 440; ++y) marks += Marks(35, 600, y);
  EXPECT_GT(marks, 100) << "two lines of text from y 420";
  EXPECT_EQ(Marks(35, 600, 470), 0) << "nothing below them";
}

}  // namespace
