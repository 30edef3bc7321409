// closing_xtest.cpp: ending the program by its windows as a player or a window manager does, when it
// is busy: a close behind a storm of queued key presses, a window destroyed under the program (the
// launcher, the game window on the title menu and on the skill page), and a close while the
// launcher's start button is held down.
#include "e2e.h"

namespace {

using e2e::fs::exists;
using e2e::Program;
using namespace std::chrono_literals;

// Starts the program and waits for its launcher's frame loop; the launcher's window id ("" if none).
std::string StartAtTheLauncher(Program& program) {
  program.Start();
  std::string launcher = program.AwaitWindow(400, 300);
  if (launcher.empty() || !program.AwaitFrameLoop()) return "";
  return launcher;
}

// Opens the game window through the launcher's start button; its window id.
std::string StartTheGame(Program& program, const std::string& launcher) {
  Program::Click(launcher, 199, 272);
  std::string game = program.AwaitWindow(640, 480);
  if (!game.empty()) program.AwaitFrameLoop();
  return game;
}

// A first run's prefs would open the game full screen: this one plays windowed.
void WriteWindowedPrefs(Program& program) {
  std::vector<char> bytes(60, 0);
  bytes[0] = 100, bytes[2] = 100, bytes[5] = 1, bytes[7] = 1, bytes[8] = 1, bytes[10] = 1;
  std::ofstream(program.Folder() / "prefs", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

TEST(Closing, ACloseBehindTwoThousandQueuedKeyPressesEndsTheLauncherAtOnce) {
  Program program("keystorm");
  std::string launcher = StartAtTheLauncher(program);
  ASSERT_FALSE(launcher.empty()) << "the launcher did not come up";
  // The presses reach the program far faster than its one message a frame takes them.
  std::string keys = "xdotool key --delay 0";
  for (int i = 0; i < 2000; ++i) keys += " a";
  e2e::Run(keys);
  Program::Close(launcher);
  EXPECT_EQ(program.AwaitExit(1s), 0) << "the close waited behind the key presses";
  EXPECT_FALSE(exists(program.Folder() / "prefs"));
}

// How many pixels of two frames differ by more than a JPEG's noise.
int DifferingPixels(const ImgImage* a, const ImgImage* b) {
  int differing = 0;
  for (int y = 0; y < Img_Height(a) && y < Img_Height(b); ++y)
    for (int x = 0; x < Img_Width(a) && x < Img_Width(b); ++x) {
      uint8_t p[4] = {}, q[4] = {};
      Img_GetPixel(a, x, y, p);
      Img_GetPixel(b, x, y, q);
      int d = 0;
      for (int c = 0; c < 3; ++c) d += p[c] > q[c] ? p[c] - q[c] : q[c] - p[c];
      differing += d > 48;
    }
  return differing;
}

TEST(Closing, AWindowDestroyedUnderTheProgramIsAClose) {
  // The launcher: the program ends as when it is closed, without writing prefs.
  {
    Program program("destroy-launcher");
    std::string launcher = StartAtTheLauncher(program);
    ASSERT_FALSE(launcher.empty()) << "the launcher did not come up";
    e2e::Run("xdotool windowclose " + launcher);
    EXPECT_EQ(program.AwaitExit(), 0);
    EXPECT_FALSE(exists(program.Folder() / "prefs"));
  }
  // The game window, on the title menu and on the skill page (which shows its unchanging layers
  // from a copy of the frame): the shutdown runs and writes the whole prefs.
  for (bool skillPage : {false, true}) {
    SCOPED_TRACE(skillPage ? "on the skill page" : "on the title menu");
    Program program(skillPage ? "destroy-skills" : "destroy-title");
    WriteWindowedPrefs(program);
    std::string launcher = StartAtTheLauncher(program);
    ASSERT_FALSE(launcher.empty()) << "the launcher did not come up";
    std::string game = StartTheGame(program, launcher);
    ASSERT_FALSE(game.empty()) << "the game window did not appear";
    if (skillPage) {
      ImgImage* title = e2e::TakeScreenshot(program, "title.png");
      e2e::ClickAt(game, 440, 194);  // new career
      ImgImage* skills = e2e::TakeScreenshot(program, "skills.png");
      ASSERT_TRUE(title && skills) << "no screenshots";
      EXPECT_GT(DifferingPixels(title, skills), 640 * 480 / 4) << "the skill page did not open";
      Img_Free(title);
      Img_Free(skills);
    }
    e2e::fs::remove(program.Folder() / "prefs");
    e2e::Run("xdotool windowclose " + game);
    EXPECT_EQ(program.AwaitExit(), 0);
    ASSERT_TRUE(exists(program.Folder() / "prefs"));
    EXPECT_EQ(e2e::fs::file_size(program.Folder() / "prefs"), 60u);
    EXPECT_EQ(program.Alerts(), "");
  }
}

TEST(Closing, ACloseWhileTheStartButtonIsHeldEndsTheProgramWithoutTheGameWindow) {
  Program program("held-start");
  std::string launcher = StartAtTheLauncher(program);
  ASSERT_FALSE(launcher.empty()) << "the launcher did not come up";
  Program::MovePointer(launcher, 199, 272);
  std::this_thread::sleep_for(200ms);
  e2e::Run("xdotool mousedown 1");
  std::this_thread::sleep_for(300ms);  // the launcher plays its click and waits for the release
  Program::Close(launcher);
  std::this_thread::sleep_for(300ms);
  e2e::Run("xdotool mouseup 1");
  // A first run would open the game full screen: any window but the launcher is the game's.
  bool gameWindow = false;
  int exitCode = -1;
  e2e::WaitFor([&] {
    for (const std::string& id : Program::Windows()) gameWindow = gameWindow || id != launcher;
    exitCode = program.AwaitExit(0ms);
    return gameWindow || exitCode != -1;
  }, 10s);
  EXPECT_FALSE(gameWindow) << "the game window opened after the close";
  EXPECT_EQ(exitCode, 0);
  EXPECT_FALSE(exists(program.Folder() / "prefs"));
}

}  // namespace
