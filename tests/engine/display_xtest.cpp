// display_xtest.cpp: KDisplay's windows, context failures, the frame limiter, the quit flag and full
// screen, on a real X display (Xvfb) with Mesa.
#include "engine/display.h"

#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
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
  // The close box of the current window, as the window system reports it.
  static void PushCloseRequest() {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&close);
  }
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
  PushCloseRequest();
  for (int i = 0; i < 50 && !KDisplay::HasQuitRequest(); ++i) KDisplay::PresentFrame(0, 1);
  EXPECT_TRUE(KDisplay::HasQuitRequest());
  EXPECT_TRUE(Win_Exists());  // the window stays until the destructor
  delete display;
  EXPECT_FALSE(Win_Exists());
}

TEST_F(Display, PointerMovesDoNotHoldUpTheNextMessage) {
  // The pointer is polled, so pending moves count as one message, as on the desktop the game was
  // made for: a close behind a long burst of moves is still seen within a few frames.
  KDisplay* display = new KDisplay;
  ASSERT_TRUE(display->BuildWindow(400, 300, -1, 1, "Varnholm"));
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.windowID = SDL_GetWindowID(window);
  for (int i = 0; i < 2000; ++i) {
    move.motion.x = i % 400;
    SDL_PushEvent(&move);
  }
  PushCloseRequest();
  for (int i = 0; i < 10 && !KDisplay::HasQuitRequest(); ++i) KDisplay::PresentFrame(0, 1);
  EXPECT_TRUE(KDisplay::HasQuitRequest());
  delete display;
}

TEST_F(Display, ACloseIsSeenBehindAnyAmountOfQueuedInput) {
  // One message a frame, but thousands of key presses and clicks waiting do not hold up a close or
  // the quit message; the input behind them stays queued in its order.
  struct Case {
    const char* what;
    Uint32 inputType;
    bool quit;  // the quit message, else the close box
  } cases[] = {{"close behind key presses", SDL_KEYDOWN, false},
               {"close behind clicks", SDL_MOUSEBUTTONDOWN, false},
               {"quit behind key presses", SDL_KEYDOWN, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KDisplay* display = new KDisplay;
    ASSERT_TRUE(display->BuildWindow(400, 300, -1, 1, "Varnholm"));
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_Event input{};
    input.type = c.inputType;
    input.key.windowID = SDL_GetWindowID(window);
    for (int i = 0; i < 2000; ++i) SDL_PushEvent(&input);
    if (!c.quit) {
      PushCloseRequest();
      for (int i = 0; i < 2 && !KDisplay::HasQuitRequest(); ++i) KDisplay::PresentFrame(0, 1);
      EXPECT_TRUE(KDisplay::HasQuitRequest());
    } else {
      Win_PostQuit();
      EXPECT_EQ(Win_TakeMessage(false), WinMessage::Quit);
    }
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, c.inputType, c.inputType), 2000);
    delete display;
  }
}

TEST_F(Display, AWindowDestroyedFromOutsideIsAClose) {
  // As a window manager kills a window: the X server destroys it under the program, which must end
  // through its own shutdown rather than through an X error.
  ASSERT_EQ(std::system("command -v xdotool >/dev/null"), 0) << "xdotool is needed";
  for (int16_t width : {400, 640}) {
    KDisplay* display = new KDisplay;
    ASSERT_TRUE(display->BuildWindow(width, 300, -1, 1, "Varnholm"));
    ASSERT_EQ(std::system("xdotool search --onlyvisible --name '^Varnholm$' windowclose"), 0);
    for (int i = 0; i < 100 && !KDisplay::HasQuitRequest(); ++i) KDisplay::PresentFrame(1, 1);
    EXPECT_TRUE(KDisplay::HasQuitRequest());
    EXPECT_FALSE(Win_Exists());
    // The game goes on drawing and reading input until its loop ends; nothing of it fails.
    KDisplay::PresentFrame(1, 1);
    EXPECT_FALSE(KControls::IsKeyHeld(KKeyId::Escape));
    KControls::ReadPointerX();
    delete display;
  }
  // The next window is a window like any other.
  KDisplay* display = new KDisplay;
  ASSERT_TRUE(display->BuildWindow(400, 300, -1, 1, "Varnholm"));
  KDisplay::PresentFrame(1, 1);
  EXPECT_FALSE(KDisplay::HasQuitRequest());
  EXPECT_TRUE(Win_Exists());
  delete display;
}

// A frame that keeps the rasteriser's worker threads busy: a stack of large blended, textured quads.
void DrawBusyFrame(GLuint texture, int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (int i = 0; i < 24; ++i) {
    glColor4f(1.0f, 1.0f - i / 24.0f, 0.5f, 0.5f);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0), glVertex2i(i, i);
    glTexCoord2f(1, 0), glVertex2i(width - i, i);
    glTexCoord2f(1, 1), glVertex2i(width - i, height - i);
    glTexCoord2f(0, 1), glVertex2i(i, height - i);
    glEnd();
  }
  glDisable(GL_BLEND);
  // A part of the frame copied back into the texture and a pixel read, as the game's frame copies
  // and screenshots do.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width / 2, height / 2, 64, 64);
  glDisable(GL_TEXTURE_2D);
  uint8_t rgba[4];
  glReadPixels(width / 3, height / 3, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

TEST_F(Display, AWindowDestroyedWhileTheGameDrawsEndsWithoutACrash) {
  // A window manager destroys the window at any moment, while frames are being rendered: the game
  // draws on until its loop sees the close, frees its textures and destroys the display. Windowed and
  // full screen, the destruction falling at a different point of the frame each time.
  std::vector<uint32_t> pixels(64 * 64);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0x80000000u | uint32_t(i * 2654435761u >> 8);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const bool windowed = round % 3 != 2;
    const int16_t width = round % 3 == 0 ? 400 : 640, height = round % 3 == 0 ? 300 : 480;
    KDisplay* display = new KDisplay;
    ASSERT_TRUE(display->BuildWindow(width, height, 16, windowed ? 1 : 0, "Varnholm"));
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Another client destroys it, as a window manager does, some milliseconds into the drawing.
    std::thread killer([round] {
      std::this_thread::sleep_for(std::chrono::microseconds(round * 4700));
      (void)std::system("xdotool search --onlyvisible --name '^Varnholm$' windowclose");
    });
    for (int frame = 0; frame < 300 && !KDisplay::HasQuitRequest(); ++frame) {
      DrawBusyFrame(texture, width, height);
      KDisplay::PresentFrame(1, 1);
    }
    killer.join();
    EXPECT_TRUE(KDisplay::HasQuitRequest());
    EXPECT_FALSE(Win_Exists());
    // The frame the loop was drawing when it saw the close, then the shutdown.
    DrawBusyFrame(texture, width, height);
    KDisplay::PresentFrame(1, 1);
    // From its present on, the context no longer renders to the window that is gone.
    using CurrentDrawableFn = unsigned long (*)();
    auto currentDrawable = reinterpret_cast<CurrentDrawableFn>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    ASSERT_NE(currentDrawable, nullptr);
    EXPECT_EQ(currentDrawable(), 0u);
    glDeleteTextures(1, &texture);
    delete display;
  }
  // The next window draws like any other.
  KDisplay* display = new KDisplay;
  ASSERT_TRUE(display->BuildWindow(400, 300, -1, 1, "Varnholm"));
  glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  uint8_t rgba[4] = {};
  glReadPixels(200, 150, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  EXPECT_EQ(rgba[1], 255);
  EXPECT_EQ(rgba[0], 0);
  KDisplay::PresentFrame(1, 1);
  EXPECT_TRUE(Win_Exists());
  delete display;
  EXPECT_TRUE(gAlerts.empty());
}

TEST_F(Display, PumpingBusyWaitHandlesMessages) {
  KDisplay* display = new KDisplay;
  ASSERT_TRUE(display->BuildWindow(400, 300, -1, 1, "Varnholm"));
  PushCloseRequest();
  uint32_t t0 = KSystem::ReadClockMs();
  KSystem::BusyWait(100, 1);
  EXPECT_GE(int32_t(KSystem::ReadClockMs() - t0), 100);
  EXPECT_TRUE(KDisplay::HasQuitRequest());
  delete display;
}

TEST_F(Display, PresentWaitsWhileAnotherWindowIsInFront) {
  // The focus comes back through the X server (xdotool); without it the present would wait forever.
  ASSERT_EQ(std::system("command -v xdotool >/dev/null"), 0) << "xdotool is needed";
  KDisplay* display = new KDisplay;
  ASSERT_TRUE(display->BuildWindow(400, 300, -1, 1, "Varnholm"));
  // Another program's window takes the focus.
  SDL_Window* other = SDL_CreateWindow("other", 0, 0, 64, 64, SDL_WINDOW_SHOWN);
  ASSERT_NE(other, nullptr);
  SDL_SetWindowInputFocus(other);
  for (int i = 0; i < 100 && KDisplay::IsForeground(); ++i) {
    SDL_PumpEvents();
    SDL_Delay(10);
  }
  ASSERT_FALSE(KDisplay::IsForeground());
  // The player comes back after 300 ms; until then the present does not return.
  ASSERT_EQ(std::system("(sleep 0.3; xdotool search --onlyvisible --name '^Varnholm$' windowfocus) &"), 0);
  KDisplay::TakeInactiveWaitMs();
  uint32_t t0 = KSystem::ReadClockMs();
  KDisplay::PresentFrame(1, 1);
  uint32_t presented = KSystem::ReadClockMs() - t0;
  EXPECT_GE(int32_t(presented), 250);
  EXPECT_TRUE(KDisplay::IsForeground());
  // The wait is told once, so that the game's timers can stand still over it.
  uint32_t waited = KDisplay::TakeInactiveWaitMs();
  EXPECT_GE(waited, 250u);
  EXPECT_LE(waited, presented);
  EXPECT_EQ(KDisplay::TakeInactiveWaitMs(), 0u);
  // Without waitWhileInactive the present returns at once.
  SDL_SetWindowInputFocus(other);
  for (int i = 0; i < 100 && KDisplay::IsForeground(); ++i) {
    SDL_PumpEvents();
    SDL_Delay(10);
  }
  t0 = KSystem::ReadClockMs();
  KDisplay::PresentFrame(0, 1);
  EXPECT_LT(int32_t(KSystem::ReadClockMs() - t0), 200);
  EXPECT_EQ(KDisplay::TakeInactiveWaitMs(), 0u) << "a present that did not wait tells no wait";
  // A close while the game waits behind the other window (the taskbar's close, a termination
  // signal) ends the wait at once: the game need not come to the front to be closed. The focus comes
  // back after 3 s in any case, so that a wait that misses the close still ends.
  const Uint32 gameWindow = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  std::thread closer([gameWindow] {
    SDL_Delay(300);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = gameWindow;
    SDL_PushEvent(&close);
  });
  ASSERT_EQ(std::system("(sleep 3; xdotool search --onlyvisible --name '^Varnholm$' windowfocus) &"), 0);
  t0 = KSystem::ReadClockMs();
  KDisplay::PresentFrame(1, 1);
  presented = KSystem::ReadClockMs() - t0;
  closer.join();
  EXPECT_TRUE(KDisplay::HasQuitRequest());
  EXPECT_GE(int32_t(presented), 250);
  EXPECT_LT(int32_t(presented), 2000) << "the close waited for the window to come to the front";
  KDisplay::TakeInactiveWaitMs();
  if (presented < 3000) SDL_Delay(3000 - presented);  // the focus comes back before the next test's window
  SDL_DestroyWindow(other);
  delete display;
}

TEST_F(Display, KeysReadThePhysicalStateWithoutHandlingMessages) {
  ASSERT_EQ(std::system("command -v xdotool >/dev/null"), 0) << "xdotool is needed";
  KDisplay* display = new KDisplay;
  ASSERT_TRUE(display->BuildWindow(400, 300, -1, 1, "Varnholm"));
  auto held = [](KKeyId key) {
    bool down = KControls::IsKeyHeld(key);
    for (int i = 0; i < 100 && !down; ++i) {
      SDL_Delay(10);
      down = KControls::IsKeyHeld(key);
    }
    return down;
  };
  // Either Shift key answers for both Shift ids (likewise Control), and only for those.
  struct Case {
    const char* key;
    KKeyId a, b;
  } cases[] = {{"Shift_R", KKeyId::LeftShift, KKeyId::RightShift},
               {"Shift_L", KKeyId::LeftShift, KKeyId::RightShift},
               {"Control_R", KKeyId::LeftControl, KKeyId::RightControl},
               {"F12", KKeyId::F12, KKeyId::F12}};
  for (const Case& c : cases) {
    ASSERT_EQ(std::system(("xdotool keydown " + std::string(c.key)).c_str()), 0);
    EXPECT_TRUE(held(c.a)) << c.key;
    EXPECT_TRUE(KControls::IsKeyHeld(c.b)) << c.key;
    EXPECT_FALSE(KControls::IsKeyHeld(KKeyId::Escape)) << c.key;
    // The release comes while the wait handles no messages at all.
    std::string release = "(sleep 0.2; xdotool keyup " + std::string(c.key) + ") &";
    ASSERT_EQ(std::system(release.c_str()), 0);
    uint32_t t0 = KSystem::ReadClockMs();
    KControls::AwaitKeyUp(c.a);
    EXPECT_GE(int32_t(KSystem::ReadClockMs() - t0), 150) << c.key;
    EXPECT_FALSE(KControls::IsKeyHeld(c.b)) << c.key;
  }
  delete display;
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
