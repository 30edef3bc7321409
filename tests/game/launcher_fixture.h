// launcher_fixture.h: the launcher (screen 1) on a 400x300 window, with a test picture in its slot
// that has the regions the screen uses, and one frame of the launcher loop.
#pragma once

#include <gtest/gtest.h>

#include "game/game.h"
#include "tests/game/screens_fixture.h"

namespace launcher_fixture {

using screens_fixture::Rgba;
using screens_fixture::ScratchName;
using screens_fixture::ScratchPath;

constexpr Rgba kBackground{0, 0, 160, 255};
constexpr Rgba kBox{255, 255, 255, 255};
constexpr Rgba kButton{0, 200, 0, 255};
constexpr Rgba kMark{255, 0, 0, 255};

// A launcher picture with the regions the screen uses: the 400x300 background, the box image at
// (40, 310), the start button at (69, 304) and the mark at (5, 305)-(26, 328) with a clear surround.
inline void WriteLauncherPicture() {
  screens_fixture::WriteTarga(ScratchPath("launcher.tga"), 400, 340, [](int x, int y) {
    if (y < 300) return kBackground;
    if (x >= 40 && x < 55 && y >= 310 && y < 325) return kBox;
    if (x >= 69 && x < 169 && y >= 304) return kButton;
    if (x >= 8 && x < 23 && y >= 308 && y < 325) return kMark;
    return Rgba{0, 0, 0, 0};
  });
}

class Launcher : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    window = new KDisplay;
    ASSERT_TRUE(window->BuildWindow(400, 300, -1, 1, "Varnholm"));
    WriteLauncherPicture();
  }
  static void TearDownTestSuite() {
    FreeAllPictureSlots();
    delete window;
  }
  void SetUp() override {
    SetPreferenceDefaults();
    gLauncherDone = 0;
    gQuitRequested = 1;
    gPopupId = 0;
    gCurrentScreen = int16_t(ScreenId::Launcher);
    EnterScreen();
    // The entry's "gfx\launcher.png" is not in the test's folder; the test picture stands in for it.
    FreePictureSlot(0);
    ASSERT_TRUE(LoadPictureIntoSlot(0, ScratchName("launcher.tga").c_str(), 0));
  }
  // One frame of the launcher loop without the present: draw, then the logic.
  static void RunFrame() {
    screens_fixture::BeginFrame();
    DrawCurrentScreen();
    UpdateCurrentScreen();
  }
  static inline KDisplay* window = nullptr;
};

}  // namespace launcher_fixture
