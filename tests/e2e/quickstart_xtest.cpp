// quickstart_xtest.cpp: the launcher's start button taken by quick clicks (press and release back to
// back, as xdotool's click and a touchpad's tap send them), launch after launch.
#include "e2e.h"

namespace {

using e2e::Program;
using namespace std::chrono_literals;

TEST(QuickClicks, EveryQuickClickOnStartOpensTheGame) {
  Program program("quickstart");
  for (int launch = 0; launch < 20; ++launch) {
    SCOPED_TRACE("launch " + std::to_string(launch));
    program.Start();
    std::string launcher = program.AwaitWindow(400, 300);
    ASSERT_FALSE(launcher.empty()) << "the 400x300 launcher window did not appear";
    ASSERT_TRUE(program.AwaitFrameLoop());
    // The first launch turns full screen off, with a quick click too; the prefs keep it off.
    if (launch == 0) {
      ASSERT_TRUE(e2e::QuickClickAt(launcher, 217, 202));
    }
    ASSERT_TRUE(e2e::QuickClickAt(launcher, 199, 272));
    std::string window = program.AwaitWindow(640, 480);
    ASSERT_FALSE(window.empty()) << "the click on start was lost: no 640x480 game window";
    Program::Close(window);
    ASSERT_EQ(program.AwaitExit(), 0);
  }
  EXPECT_EQ(program.Alerts(), "");
}

}  // namespace
