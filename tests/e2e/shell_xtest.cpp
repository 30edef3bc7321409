// shell_xtest.cpp: how the real program's life begins and ends where the player does not steer it: a
// teams file it refuses, and the signal that the desktop or a terminal sends to end a program.
#include <signal.h>

#include "e2e.h"

namespace {

using e2e::Program;

// The world cannot be built without its teams: one alert names the file and the program ends before
// a window opens (with no input at all, an open launcher would never end), leaving no prefs.
TEST(Shell, ATeamsFileItRefusesEndsTheProgramBeforeAnyWindow) {
  Program program("refused");
  e2e::fs::remove(program.Folder() / "data" / "teams.ini");
  program.Start();
  EXPECT_EQ(program.AwaitExit(), 0);
  std::string alerts = program.Alerts();
  EXPECT_NE(alerts.find("data\\teams.ini"), std::string::npos) << alerts;
  EXPECT_EQ(alerts.find('\t'), alerts.rfind('\t')) << "one alert (a caption, a tab, the text): " << alerts;
  EXPECT_FALSE(e2e::fs::exists(program.Folder() / "prefs"));
}

// A termination or interrupt signal is a close of the window in front: in the launcher it ends the
// program as Escape does, without prefs; in the game window the shutdown runs and writes them.
TEST(Shell, ATerminationSignalClosesTheWindowInFront) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    Program launcherOnly("signal-launcher");
    launcherOnly.Start();
    ASSERT_FALSE(launcherOnly.AwaitWindow(400, 300).empty());
    ASSERT_TRUE(launcherOnly.AwaitFrameLoop());
    launcherOnly.Signal(signal);
    EXPECT_EQ(launcherOnly.AwaitExit(), 0);
    EXPECT_FALSE(e2e::fs::exists(launcherOnly.Folder() / "prefs"));

    Program game("signal-game");
    game.Start();
    std::string launcher = game.AwaitWindow(400, 300);
    ASSERT_FALSE(launcher.empty());
    ASSERT_TRUE(game.AwaitFrameLoop());
    Program::Click(launcher, 217, 202);  // "Fullscreen mode" off: the game opens in a window
    Program::Click(launcher, 199, 272);  // start
    ASSERT_FALSE(game.AwaitWindow(640, 480).empty()) << "the game window did not appear";
    ASSERT_TRUE(game.AwaitFrameLoop());
    game.Signal(signal);
    EXPECT_EQ(game.AwaitExit(), 0);
    ASSERT_TRUE(e2e::fs::exists(game.Folder() / "prefs"));
    EXPECT_EQ(e2e::fs::file_size(game.Folder() / "prefs"), 60u);
    EXPECT_EQ(game.Alerts(), "");
  }
}

}  // namespace
