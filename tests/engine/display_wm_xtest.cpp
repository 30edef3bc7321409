// display_wm_xtest.cpp: KDisplay's windows under a window manager that frames them (jwm on Xvfb):
// a window is centred on its outer size, frame included.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>

#include "engine/display.h"

// Last: X's macros (None, Status...) clash with names above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

extern char** environ;

namespace {

// The outer rectangle of the game window: the window manager's frame around it.
struct Rect {
  int x, y, width, height;
};
Rect OuterRect(Display* x11) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info)) return {};
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  Window w = info.info.x11.window;
  // Up to the window that is a child of the root: the frame.
  while (XQueryTree(x11, w, &root, &parent, &children, &count) && parent != root) {
    if (children) XFree(children);
    children = nullptr;
    w = parent;
  }
  if (children) XFree(children);
  XWindowAttributes a;
  XGetWindowAttributes(x11, w, &a);
  return {a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width};
}

class UnderAWindowManager : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(std::system("command -v jwm >/dev/null"), 0) << "jwm is needed";
    x11 = XOpenDisplay(nullptr);
    ASSERT_NE(x11, nullptr);
    // A plain configuration: frames and nothing else (no tray, no menus).
    std::string config = std::string(VARNHOLM_TEST_TMP) + "/jwmrc";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<JWM></JWM>\n";
    char jwm[] = "jwm", f[] = "-f";
    char* argv[] = {jwm, f, config.data(), nullptr};
    ASSERT_EQ(posix_spawnp(&wm, "jwm", nullptr, nullptr, argv, environ), 0);
    // The window manager names itself on the root window once it runs.
    Atom check = XInternAtom(x11, "_NET_SUPPORTING_WM_CHECK", False);
    bool running = false;
    for (int i = 0; i < 300 && !running; ++i) {
      Atom type = 0;
      int format = 0;
      unsigned long n = 0, after = 0;
      unsigned char* data = nullptr;
      XGetWindowProperty(x11, DefaultRootWindow(x11), check, 0, 1, False, AnyPropertyType, &type, &format, &n,
                         &after, &data);
      running = data && n == 1;
      if (data) XFree(data);
      if (!running) SDL_Delay(10);
    }
    ASSERT_TRUE(running) << "jwm did not start";
  }
  void TearDown() override {
    if (wm > 0) {
      kill(wm, SIGTERM);
      waitpid(wm, nullptr, 0);
    }
    if (x11) XCloseDisplay(x11);
  }
  pid_t wm = -1;
  Display* x11 = nullptr;
};

TEST_F(UnderAWindowManager, WindowsAreCentredWithTheirFrame) {
  const int screenWidth = DisplayWidth(x11, DefaultScreen(x11)), screenHeight = DisplayHeight(x11, DefaultScreen(x11));
  struct Case {
    int16_t width, height, bits;
  } cases[] = {{400, 300, -1}, {640, 480, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    KDisplay* display = new KDisplay;
    ASSERT_TRUE(display->BuildWindow(c.width, c.height, c.bits, 1, "Varnholm"));
    Rect outer{};
    bool centred = false;
    for (int i = 0; i < 100 && !centred; ++i) {  // the window manager carries the move out
      KDisplay::PresentFrame(0, 1);
      outer = OuterRect(x11);
      centred = outer.x == (screenWidth - outer.width) / 2 && outer.y == (screenHeight - outer.height) / 2;
    }
    EXPECT_GT(outer.width, c.width) << "no frame around the window";
    EXPECT_GT(outer.height, c.height) << "no caption bar";
    EXPECT_TRUE(centred) << "outer " << outer.width << "x" << outer.height << " at " << outer.x << "," << outer.y;
    delete display;
  }
  // A window manager that died leaves its name on the root window: the next window does not wait for
  // a frame, and asking about the dead manager's window is no fatal X error.
  kill(wm, SIGKILL);
  waitpid(wm, nullptr, 0);
  wm = -1;
  KDisplay* display = new KDisplay;
  uint32_t t0 = SDL_GetTicks();
  EXPECT_TRUE(display->BuildWindow(640, 480, 16, 1, "Varnholm"));
  EXPECT_LT(SDL_GetTicks() - t0, 400u);
  delete display;
}

}  // namespace
