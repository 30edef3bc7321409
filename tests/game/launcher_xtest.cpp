// launcher_xtest.cpp: the launcher (screen 1) on a real 400x300 window: its boxes in their unlit and
// lit looks, the marks that follow the preferences, the clicks on the boxes and the start button with
// the real pointer and button, and F12's two screenshot files.
#include <gtest/gtest.h>

#include "game/game.h"
#include "display_fixture.h"

namespace {

using screens_fixture::AwaitLeftButtonUp;
using screens_fixture::BeginFrame;
using screens_fixture::MovePointer;
using screens_fixture::PressLeftButton;
using screens_fixture::ReadPixel;
using screens_fixture::Rgba;
using screens_fixture::ScratchName;
using screens_fixture::ScratchPath;

constexpr Rgba kBackground{0, 0, 160, 255};
constexpr Rgba kBox{255, 255, 255, 255};
constexpr Rgba kButton{0, 200, 0, 255};
constexpr Rgba kMark{255, 0, 0, 255};

// A launcher picture with the regions the screen uses: the 400x300 background, the box image at
// (40, 310), the start button at (69, 304) and the mark at (5, 305)-(26, 328) with a clear surround.
void WriteLauncherPicture() {
  screens_fixture::WriteTarga(ScratchPath("launcher.tga"), 400, 340, [](int x, int y) {
    if (y < 300) return kBackground;
    if (x >= 40 && x < 55 && y >= 310 && y < 325) return kBox;
    if (x >= 69 && x < 169 && y >= 304) return kButton;
    if (x >= 8 && x < 23 && y >= 308 && y < 325) return kMark;
    return Rgba{0, 0, 0, 0};
  });
}

bool Near(Rgba p, Rgba q) { return std::abs(p.r - q.r) <= 8 && std::abs(p.g - q.g) <= 8 && std::abs(p.b - q.b) <= 8; }

Rgba Mix(Rgba top, Rgba under, float a) {
  auto m = [a](int t, int u) { return uint8_t(t * a + u * (1 - a) + 0.5f); };
  return {m(top.r, under.r), m(top.g, under.g), m(top.b, under.b), 255};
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
    BeginFrame();
    DrawCurrentScreen();
    UpdateCurrentScreen();
  }
  static KDisplay* window;
};
KDisplay* Launcher::window;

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

TEST_F(Launcher, EachPressOnABoxTogglesItOnce) {
  struct Case {
    int x, y;
    uint8_t depthAfter, windowedAfter;
  } cases[] = {
      {217, 202, 0, 1},  // "Fullscreen mode": unticked, the game will open in a window
      {217, 202, 0, 0},  // and ticked again
      {37, 202, 1, 0},   // "16-bit display"
      {37, 232, 1, 0},   // box 2 is never hovered
      {300, 100, 1, 0},  // empty space
  };
  for (const Case& c : cases) {
    MovePointer(c.x, c.y);
    RunFrame();  // the hover step finds the box
    PressLeftButton(300);
    RunFrame();  // the press: one toggle after the release
    RunFrame();  // button up: nothing more
    AwaitLeftButtonUp();
    EXPECT_EQ(gPrefs.changeDisplayDepth, c.depthAfter) << c.x << "," << c.y;
    EXPECT_EQ(gPrefs.windowed, c.windowedAfter) << c.x << "," << c.y;
  }
  EXPECT_EQ(gLauncherDone, 0);
}

TEST_F(Launcher, TheStartButtonEndsTheLauncherForTheGameWindow) {
  MovePointer(199, 272);
  RunFrame();
  EXPECT_EQ(gHoveredHotspot, 5);
  PressLeftButton(300);
  RunFrame();
  AwaitLeftButtonUp();
  EXPECT_EQ(gLauncherDone, 1);
  EXPECT_EQ(gQuitRequested, 0);
}

TEST_F(Launcher, WithoutItsPictureTheLauncherStillStartsTheGame) {
  // The program's own "gfx\launcher.png" is not in the test's folder: the slot gets an empty picture.
  FreePictureSlot(0);
  ASSERT_TRUE(LoadPictureIntoSlot(0, "gfx\\launcher.png", 0));
  EXPECT_EQ(gPictureSlots[0].width, 0);
  MovePointer(199, 272);
  RunFrame();
  EXPECT_TRUE(Near(ReadPixel(100, 50), Rgba{0, 0, 0, 255}));  // only the clear colour where the picture was
  EXPECT_EQ(gHoveredHotspot, 5);
  PressLeftButton(300);
  RunFrame();
  AwaitLeftButtonUp();
  EXPECT_EQ(gLauncherDone, 1);
  EXPECT_EQ(gQuitRequested, 0);
}

TEST_F(Launcher, AClickOnAnOpenPopupReachesNoControl) {
  gPopupId = int16_t(PopupId::Tutorial);
  MovePointer(199, 272);
  RunFrame();
  PressLeftButton(300);
  RunFrame();
  AwaitLeftButtonUp();
  EXPECT_EQ(gPopupId, 0);
  EXPECT_EQ(gPrefs.firstRunDone, 1);
  EXPECT_EQ(gLauncherDone, 0);
}

TEST_F(Launcher, F12WritesBothScreenshotsWhileHeld) {
  std::string folder = KSystem::AppFolder();
  for (char& c : folder)
    if (c == '\\') c = '/';
  std::string jpg = folder + "/screenshot.jpg", tga = folder + "/screenshot.tga";
  std::remove(jpg.c_str());
  std::remove(tga.c_str());
  std::system("xdotool keydown F12");
  for (int i = 0; i < 50 && !KControls::IsKeyHeld(KKeyId::F12); ++i) SDL_Delay(10);
  // The launcher loop's part, then the frame's.
  BeginFrame();
  if (KControls::IsKeyHeld(KKeyId::F12)) WriteLauncherScreenshots();
  DrawCurrentScreen();
  UpdateCurrentScreen();
  std::system("xdotool keyup F12");
  std::vector<uint8_t> jpgBytes = screens_fixture::ReadBytes(jpg), tgaBytes = screens_fixture::ReadBytes(tga);
  ASSERT_GE(jpgBytes.size(), 4u);
  EXPECT_EQ(jpgBytes[0], 0xFF);  // a JPEG's start-of-image marker
  EXPECT_EQ(jpgBytes[1], 0xD8);
  EXPECT_GE(tgaBytes.size(), 18u + 400u * 300u * 3u);  // the whole window
  std::remove(jpg.c_str());
  std::remove(tga.c_str());
}

}  // namespace
