// screen_seasonend_test.cpp: the season-end screen's and the career end's logic on the headless host,
// over a started career: a close that comes while a click waits for the button's release drops that
// click.
#include <gtest/gtest.h>

#include "game/game.h"
#include "tests/game/career_world.h"
#include "tests/game/input_driver.h"

namespace {

namespace cw = career_world;

class SeasonEndLogic : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!cw::LoadProgramWorld()) GTEST_SKIP() << "no generated data in " << VARNHOLM_PROGRAM_DIR;
    window = new KDisplay;
    ASSERT_TRUE(window->BuildWindow(640, 480, 16, 1, "Varnholm"));
    cw::StartCareerAtSeasonEnd();
  }
  void TearDown() override {
    Headless_ResetInput();
    FreeAllPictureSlots();
    delete window;
  }
  KDisplay* window = nullptr;
};

// A close that comes while the button is held wins over the click: the summary stays, the offer is
// not taken, the career end does not open the title menu. Each case ends with a new window, which
// alone clears the close.
TEST_F(SeasonEndLogic, ACloseDuringAClicksWaitDropsTheClick) {
  const struct {
    const char* what;
    ScreenId screen;
    bool offers;  // in the offers phase, with the accept button hovered
  } cases[] = {
      {"the summary's click", ScreenId::SeasonEnd, false},
      {"accepting the selected offer", ScreenId::SeasonEnd, true},
      {"the career end's click", ScreenId::CareerEnd, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gCurrentScreen = int16_t(c.screen);
    EnterScreen();
    if (c.offers) {
      gLeftClick = 1;
      UpdateSeasonEndScreen();  // the button is up: the offers open at once
      ASSERT_EQ(gWeekFlag, 1);
      gHoveredHotspot = 2;
    }
    const int16_t day = gLeagueDay, team = gCareer.teamId;
    const uint8_t phase = gWeekFlag;

    input_driver::PressButton(400);
    input_driver::CloseWindow();
    gLeftClick = 1;
    if (c.screen == ScreenId::SeasonEnd)
      UpdateSeasonEndScreen();
    else
      UpdateCareerEndScreen();
    gLeftClick = 0;
    EXPECT_TRUE(KDisplay::HasQuitRequest());
    EXPECT_EQ(gCurrentScreen, int16_t(c.screen));
    EXPECT_EQ(gWeekFlag, phase);
    EXPECT_EQ(gLeagueDay, day) << "no new season";
    EXPECT_EQ(gCareer.teamId, team);

    Headless_ResetInput();
    delete window;
    window = new KDisplay;
    ASSERT_TRUE(window->BuildWindow(640, 480, 16, 1, "Varnholm"));
  }
}

}  // namespace
