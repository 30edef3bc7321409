// display_xtest.cpp: KDisplay's windows, context failures, the frame limiter, the quit flag and full
// screen, on a real X display (Xvfb) with Mesa.
#include "engine/display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls.h"
#include "engine/system.h"
#include "platform/platform.h"

namespace {

std::vector<std::string> gAlerts;

void RecordAlert(const char* caption, const char* text) { gAlerts.push_back(std::string(caption) + "|" + text); }

class Display : public ::testing::Test {
 protected:
  void SetUp() override {
    gAlerts.clear();
    Sys_SetAlertRecorderForTests(RecordAlert);
  }
  void TearDown() override {
    GLimp_InjectFaultForTests(GLimpFault::None);
    Sys_SetAlertRecorderForTests(nullptr);
  }
  static void DrawableSize(int* w, int* h) { SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), w, h); }
};

TEST_F(Display, WindowsOpenAtTheirClientSizes) {
  struct Case {
    int16_t width, height, bits;
  } cases[] = {{400, 300, -1}, {640, 480, 16}};
  for (const Case& c : cases) {
    KDisplay* display = new KDisplay;
    ASSERT_TRUE(display->BuildWindow(c.width, c.height, c.bits, 1, "Varnholm"));
    int w = 0, h = 0;
    DrawableSize(&w, &h);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    Uint32 flags = SDL_GetWindowFlags(window);
    EXPECT_FALSE(flags & SDL_WINDOW_RESIZABLE);   // no sizing border, no maximise box
    EXPECT_FALSE(flags & SDL_WINDOW_BORDERLESS);  // a caption bar
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Varnholm");
    EXPECT_FALSE(KDisplay::HasQuitRequest());
    EXPECT_FALSE(KDisplay::IsFullscreen());
    delete display;
    EXPECT_TRUE(KDisplay::HasQuitRequest());  // the destructor sets it; only a constructor clears it
  }
  EXPECT_TRUE(gAlerts.empty());
}

TEST_F(Display, ContextFailuresShowTheirAlertsAndFail) {
  struct Case {
    GLimpFault fault;
    std::vector<std::string> alerts;
  } cases[] = {
      {GLimpFault::PixelFormat,
       {"Could not initialize openGL|Please install your video drivers",
        "Could not select fixel format|OpenGl error : video drivers probably missing."}},
      {GLimpFault::CreateContext, {"Could not create openGL Context|OpenGl error"}},
      {GLimpFault::MakeCurrent, {"Could not make  openGL Context|OpenGl error"}},
  };
  for (const Case& c : cases) {
    gAlerts.clear();
    KDisplay* display = new KDisplay;
    GLimp_InjectFaultForTests(c.fault);
    EXPECT_FALSE(display->BuildWindow(400, 300, -1, 1, "Varnholm"));
    EXPECT_EQ(gAlerts, c.alerts);
    GLimp_InjectFaultForTests(GLimpFault::None);
    delete display;
  }
}

TEST_F(Display, PresentsAreAtLeastFourteenMillisecondsApart) {
  KDisplay* display = new KDisplay;
  ASSERT_TRUE(display->BuildWindow(400, 300, -1, 1, "Varnholm"));
  uint32_t previous = KSystem::ReadClockMs();
  KDisplay::PresentFrame(1, 1);
  for (int i = 0; i < 10; ++i) {
    previous = KSystem::ReadClockMs();
    KDisplay::PresentFrame(1, 1);
    EXPECT_GE(KSystem::ReadClockMs() - previous, 13u);  // the first may start up to 1 ms late
  }
  delete display;
}

TEST_F(Display, CloseRequestOnlySetsTheQuitFlag) {
  KDisplay* display = new KDisplay;
  ASSERT_TRUE(display->BuildWindow(400, 300, -1, 1, "Varnholm"));
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = SDL_GetWindowID(window);
  SDL_PushEvent(&close);
  for (int i = 0; i < 50 && !KDisplay::HasQuitRequest(); ++i) KDisplay::PresentFrame(0, 1);
  EXPECT_TRUE(KDisplay::HasQuitRequest());
  EXPECT_TRUE(Win_Exists());  // the window stays until the destructor
  delete display;
  EXPECT_FALSE(Win_Exists());
}

TEST_F(Display, SignalQuitPostsTheQuitMessage) {
  KDisplay* display = new KDisplay;
  ASSERT_TRUE(display->BuildWindow(400, 300, -1, 1, "Varnholm"));
  KDisplay::SignalQuit();
  EXPECT_TRUE(KDisplay::HasQuitRequest());
  bool sawQuit = false;
  for (int i = 0; i < 200 && !sawQuit; ++i) sawQuit = Win_TakeMessage(false) == WinMessage::Quit;
  EXPECT_TRUE(sawQuit);
  delete display;
}

TEST_F(Display, FullScreenFillsTheScreenAndKeepsClientCoordinates) {
  KDisplay* display = new KDisplay;
  ASSERT_TRUE(display->BuildWindow(640, 480, 16, 0, "Varnholm"));
  EXPECT_TRUE(KDisplay::IsFullscreen());
  int screenW = 0, screenH = 0;
  Win_ScreenSize(&screenW, &screenH);
  ASSERT_EQ(screenW * 3, screenH * 4) << "the test screen has the frame's aspect";
  // The frame is scaled up from 640x480: a screen point maps back into client pixels.
  SDL_WarpMouseGlobal(screenW / 2, screenH / 4);
  SDL_PumpEvents();
  EXPECT_EQ(KControls::ReadPointerX(), 320);
  EXPECT_EQ(KControls::ReadPointerY(), 120);
  // Asking for the mode it is in changes nothing; windowed and back works.
  display->SwitchScreenMode(1);
  EXPECT_TRUE(KDisplay::IsFullscreen());
  display->SwitchScreenMode(0);
  EXPECT_FALSE(KDisplay::IsFullscreen());
  display->SwitchScreenMode(1);
  EXPECT_TRUE(KDisplay::IsFullscreen());
  delete display;
}

TEST_F(Display, DepthChangesTheDesktopCannotMakeAreReportedAsFailures) {
  EXPECT_FALSE(KDisplay::ApplyDisplayMode(-1, -1, 16));      // this desktop stays at its own depth
  EXPECT_TRUE(KDisplay::ApplyDisplayMode(640, 480, 16));     // full screen always shows the frame
}

TEST_F(Display, PointerOutsideTheClientAreaIsNegative) {
  KDisplay* display = new KDisplay;
  ASSERT_TRUE(display->BuildWindow(400, 300, -1, 1, "Varnholm"));
  int wx = 0, wy = 0;
  SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &wx, &wy);
  SDL_WarpMouseGlobal(wx - 10, wy + 5);
  SDL_PumpEvents();
  EXPECT_EQ(KControls::ReadPointerX(), -10);
  EXPECT_EQ(KControls::ReadPointerY(), 5);
  delete display;
}

}  // namespace
