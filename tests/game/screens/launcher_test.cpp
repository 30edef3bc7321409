// launcher_test.cpp: the launcher's logic on the headless host: the clicks on the boxes and the start
// button with the host's pointer and button, a click that only closes a popup, the start without the
// launcher's picture, and F12's two screenshot files.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/game/input_driver.h"
#include "tests/game/launcher_fixture.h"

namespace {

class Launcher : public launcher_fixture::Launcher {
 protected:
  // A press and release on the hovered start button ends the launcher, and the program goes on.
  static void ExpectAClickOnStartToEndTheLauncher() {
    input_driver::MovePointer(199, 272);
    RunFrame();
    EXPECT_EQ(gHoveredHotspot, 5);
    input_driver::PressButton(300);
    RunFrame();
    EXPECT_EQ(gLauncherDone, 1);
    EXPECT_EQ(gQuitRequested, 0);
  }
};

using screens_fixture::BeginFrame;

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
    input_driver::MovePointer(c.x, c.y);
    RunFrame();  // the hover step finds the box
    input_driver::PressButton(300);
    RunFrame();  // the press: one toggle after the release
    RunFrame();  // button up: nothing more
    EXPECT_EQ(gPrefs.changeDisplayDepth, c.depthAfter) << c.x << "," << c.y;
    EXPECT_EQ(gPrefs.windowed, c.windowedAfter) << c.x << "," << c.y;
  }
  EXPECT_EQ(gLauncherDone, 0);
}

TEST_F(Launcher, TheStartButtonEndsTheLauncherForTheGameWindow) {
  ExpectAClickOnStartToEndTheLauncher();
}

TEST_F(Launcher, WithoutItsPictureTheLauncherStillStartsTheGame) {
  // The program's own "gfx\\launcher.png" is not in the test's folder: the slot gets an empty picture.
  FreePictureSlot(0);
  ASSERT_TRUE(LoadPictureIntoSlot(0, "gfx\\launcher.png", 0));
  EXPECT_EQ(gPictureSlots[0].width, 0);
  ExpectAClickOnStartToEndTheLauncher();
}

TEST_F(Launcher, AClickOnAnOpenPopupReachesNoControl) {
  gPopupId = int16_t(PopupId::Tutorial);
  input_driver::MovePointer(199, 272);
  RunFrame();
  input_driver::PressButton(300);
  RunFrame();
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
  input_driver::HoldKey(KKeyId::F12);
  // The launcher loop's part, then the frame's.
  BeginFrame();
  if (KControls::IsKeyHeld(KKeyId::F12)) WriteLauncherScreenshots();
  DrawCurrentScreen();
  UpdateCurrentScreen();
  input_driver::ReleaseKey(KKeyId::F12);
  std::vector<uint8_t> jpgBytes = screens_fixture::ReadBytes(jpg), tgaBytes = screens_fixture::ReadBytes(tga);
  ASSERT_GE(jpgBytes.size(), 4u);
  EXPECT_EQ(jpgBytes[0], 0xFF);  // a JPEG's start-of-image marker
  EXPECT_EQ(jpgBytes[1], 0xD8);
  EXPECT_GE(tgaBytes.size(), 18u + 400u * 300u * 3u);  // the whole window
  std::remove(jpg.c_str());
  std::remove(tga.c_str());
}

}  // namespace
