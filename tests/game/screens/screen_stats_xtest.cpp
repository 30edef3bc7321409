// screen_stats_xtest.cpp: the statistics lists as drawn, with the game's own pictures and font, over
// worlds a damaged savegame can bring: a list draws only the rows its sort holds, and an empty squad
// slot draws its bar without a player.
#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "tests/game/display_fixture.h"
#include "tests/game/input_driver.h"
#include "tests/game/career_fixture.h"

namespace {

using screens_fixture::ReadPixel;
using screens_fixture::Rgba;

class StatsDrawing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    window = screens_fixture::OpenGameWindow({{3, "main.jpg"}, {5, "main2.jpg"}});
    ASSERT_NE(window, nullptr);
  }
  static void TearDownTestSuite() { screens_fixture::CloseGameWindow(window); }
  void SetUp() override {
    ASSERT_GT(gPictureSlots[5].picture->PictureWidth(), 0) << "gfx/main2.jpg did not load";
    ASSERT_TRUE(career_fixture::LoadWorld());
    career_fixture::StartCareer(2024);
    gCurrentScreen = int16_t(ScreenId::Stats);
    EnterScreen();
    screens_fixture::MovePointer(630, 470);  // on nothing
  }
  static void Click(int16_t id) { input_driver::Click(StatsScreenLogic, id); }
  static void DrawFrame() {
    screens_fixture::BeginFrame();
    DrawCurrentScreen();
  }
  // A row's grey bar over the screen's dark blue panel.
  static bool IsGrey(Rgba p) { return p.r > 80 && p.b < p.r + 30; }
  static bool IsWhite(Rgba p) { return p.r > 220 && p.g > 220 && p.b > 220; }
  static int WhitePixels(int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += IsWhite(ReadPixel(x, y));
    return n;
  }

  static KDisplay* window;
};
KDisplay* StatsDrawing::window;

constexpr int16_t kRankingButton = 3, kScorersButton = 5, kTeamButton = 7, kNext = 9;

TEST_F(StatsDrawing, AListDrawsOnlyTheRowsItsSortHolds) {
  // Three keepers left in the world; no first division in the USA.
  int keepers = 0;
  for (PlayerRecord& p : gPlayers)
    if (p.role == PlayerRole::Goalkeeper && ++keepers > 3) p.role = PlayerRole::Defender;
  for (int t = 1; t < kTeamsInFile; ++t)
    if (gTeams[t].nation == 8) gTeams[t].division = 2;

  const struct {
    const char* what;
    int16_t button, nexts;
    int rows;  // rows drawn of the twenty
  } cases[] = {{"the ranking of three keepers", kRankingButton, 0, 3},
               {"the scorers of an empty league", kScorersButton, 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Click(c.button);
    for (int i = 0; i < c.nexts; ++i) Click(kNext);
    ASSERT_EQ(gSortedCount, c.rows);
    DrawFrame();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(IsGrey(ReadPixel(200, 189 + 14 * i)), i < c.rows) << "row " << i;
  }
}

TEST_F(StatsDrawing, AnEmptySquadSlotDrawsItsBarWithoutAPlayer) {
  gTeams[gCareer.teamId].squad[5] = -1;
  Click(kTeamButton);
  DrawFrame();
  auto row = [](int i) { return 185 + 13 * i; };
  EXPECT_TRUE(IsGrey(ReadPixel(300, row(5) + 6)));
  EXPECT_EQ(WhitePixels(20, row(5), 385, row(5) + 12), 0);
  EXPECT_GT(WhitePixels(20, row(4), 385, row(4) + 12), 20) << "a player's row shows his numbers";
}

}  // namespace
