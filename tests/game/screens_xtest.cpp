// screens_xtest.cpp: the screens as drawn: the gauges of the main, training and contract screens stay
// inside their art. (The screens' entries and frame logic are checked in screens_test.cpp.)
#include <gtest/gtest.h>

#include <cstring>

#include "game/game.h"
#include "tests/game/display_fixture.h"
#include "tables/font_glyphs.h"

namespace {

using Screens = screens_fixture::ScreenMachine;

// The three gauges draw a strip of their art as long as the value; a value no game rule reaches (a
// damaged savegame's) stays inside the art instead of drawing whatever lies beyond it, or a strip
// turned inside out. The strips are red in the test's pictures, all else black.
TEST_F(Screens, TheGaugesStayInsideTheirArt) {
  using screens_fixture::Rgba;
  screens_fixture::WriteTarga(screens_fixture::ScratchPath("main.tga"), 1024, 300, [](int x, int y) {
    bool condition = x >= 640 && x <= 726 && y <= 286;
    bool skill = x >= 880 && y >= 196 && y <= 211;
    return condition || skill ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 0, 255};
  });
  screens_fixture::WriteTarga(screens_fixture::ScratchPath("main2.tga"), 1024, 910, [](int x, int y) {
    bool consideration = x >= 100 && x <= 639 && y >= 832 && y <= 904;
    return consideration ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 0, 255};
  });
  FreePictureSlot(3);
  FreePictureSlot(5);
  ASSERT_TRUE(LoadPictureIntoSlot(3, screens_fixture::ScratchName("main.tga").c_str(), 0));
  ASSERT_TRUE(LoadPictureIntoSlot(5, screens_fixture::ScratchName("main2.tga").c_str(), 0));
  gMouseX = gMouseY = 0;
  // The contract screen draws its tabs with the small font: one without its picture prints nothing.
  KBitmapFont* savedFont = gSmallFont;
  gSmallFont = new KBitmapFont(KSystem::ResolveAppPath(screens_fixture::ScratchName("nofont.png").c_str()),
                               kSmallFontGlyphs);

  struct Case {
    const char* what;
    ScreenId screen;
    int16_t value;  // the condition, Handling or the coach consideration
    int x, y;
    bool red;
  } cases[] = {
      {"condition 100 fills the gauge", ScreenId::Main, 100, 600, 200, true},
      {"condition 150 ends where 100 does", ScreenId::Main, 150, 600, 100, false},
      {"condition 10 draws no strip", ScreenId::Main, 10, 600, 336, false},
      {"Handling 105 fills the bar", ScreenId::Training, 105, 515, 355, true},
      {"Handling 115 ends where 105 does", ScreenId::Training, 115, 521, 355, false},
      {"Handling -20 draws no bar", ScreenId::Training, -20, 400, 355, false},
      {"consideration 10 fills the graph", ScreenId::Contract, 10, 320, 380, true},
      {"consideration 12 ends where 10 does", ScreenId::Contract, 12, 360, 380, false},
      {"consideration -3 draws the empty graph", ScreenId::Contract, -3, 10, 380, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gCareer.condition = c.screen == ScreenId::Main ? c.value : 50;
    gCareer.handling = c.screen == ScreenId::Training ? c.value : 50;
    gCareer.coachConsideration = c.screen == ScreenId::Contract ? c.value : 5;
    Enter(c.screen);  // keeps the test's pictures in their slots
    gPopupId = 0;     // the bad-condition popup of the main screen's entry
    gSubScreen = 1;   // the contract's coach-talk tab
    screens_fixture::BeginFrame();
    DrawCurrentScreen();
    Rgba p = screens_fixture::ReadPixel(c.x, c.y);
    EXPECT_EQ(p.r > 128 && p.g < 64, c.red) << int(p.r) << "," << int(p.g) << "," << int(p.b);
  }
  delete gSmallFont;
  gSmallFont = savedFont;
  FreePictureSlot(3);
  FreePictureSlot(5);
}

}  // namespace
