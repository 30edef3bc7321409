// launcher_xtest.cpp: the launcher (screen 1) as drawn on a real 400x300 window: its boxes in their
// unlit and lit looks, the marks that follow the preferences, and only the clear colour without its
// picture. (Its clicks and F12 are checked in launcher_test.cpp.)
#include <gtest/gtest.h>

#include "tests/game/display_fixture.h"
#include "tests/game/launcher_fixture.h"

namespace {

using namespace launcher_fixture;
using screens_fixture::BeginFrame;
using screens_fixture::ReadPixel;

bool Near(Rgba p, Rgba q) { return std::abs(p.r - q.r) <= 8 && std::abs(p.g - q.g) <= 8 && std::abs(p.b - q.b) <= 8; }

Rgba Mix(Rgba top, Rgba under, float a) {
  auto m = [a](int t, int u) { return uint8_t(t * a + u * (1 - a) + 0.5f); };
  return {m(top.r, under.r), m(top.g, under.g), m(top.b, under.b), 255};
}

TEST_F(Launcher, BoxesAreFaintUntilHoveredAndMarksFollowThePreferences) {
  struct Case {
    const char* what;
    int16_t hovered;
    uint8_t changeDisplayDepth, windowed;
    Rgba box1, box3, button, mark1, mark3;
  } cases[] = {
      // A first run: "Fullscreen mode" ticked, "16-bit display" not.
      {"first run", 0, 0, 0, Mix(kBox, kBackground, 0.7f), Mix(kBox, kBackground, 0.7f),
       Mix(kButton, kBackground, 0.7f), kBackground, kMark},
      {"16-bit box ticked, windowed", 0, 1, 1, Mix(kBox, kBackground, 0.7f), Mix(kBox, kBackground, 0.7f),
       Mix(kButton, kBackground, 0.7f), kMark, kBackground},
      {"box 1 hovered", 1, 0, 1, kBox, Mix(kBox, kBackground, 0.7f), Mix(kButton, kBackground, 0.7f), kBackground,
       kBackground},
      {"start button hovered", 5, 0, 1, Mix(kBox, kBackground, 0.7f), Mix(kBox, kBackground, 0.7f), kButton,
       kBackground, kBackground},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gHoveredHotspot = c.hovered;
    gPrefs.changeDisplayDepth = c.changeDisplayDepth;
    gPrefs.windowed = c.windowed;
    BeginFrame();
    DrawLauncherScreen();
    EXPECT_TRUE(Near(ReadPixel(100, 50), kBackground));
    EXPECT_TRUE(Near(ReadPixel(37, 207), c.box1));
    EXPECT_TRUE(Near(ReadPixel(217, 207), c.box3));
    EXPECT_TRUE(Near(ReadPixel(199, 272), c.button));
    // The marks sit 2 left of and 8 above their boxes: their ink starts 3 to the right, 3 down.
    EXPECT_TRUE(Near(ReadPixel(28 + 3 + 2, 187 + 3 + 2), c.mark1));
    EXPECT_TRUE(Near(ReadPixel(208 + 3 + 2, 187 + 3 + 2), c.mark3));
  }
}

TEST_F(Launcher, WithoutItsPictureOnlyTheClearColourShows) {
  // The program's own "gfx\\launcher.png" is not in the test's folder: the slot gets an empty picture.
  FreePictureSlot(0);
  ASSERT_TRUE(LoadPictureIntoSlot(0, "gfx\\launcher.png", 0));
  BeginFrame();
  DrawLauncherScreen();
  EXPECT_TRUE(Near(ReadPixel(100, 50), Rgba{0, 0, 0, 255}));  // only the clear colour where the picture was
}

}  // namespace
