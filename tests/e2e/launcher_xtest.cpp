// launcher_xtest.cpp: leaving the launcher without the start button, as a player does.
#include "e2e.h"

namespace {

using e2e::Program;

TEST(Launcher, EscapeEndsTheProgramWithoutWritingPrefs) {
  Program program("escape");
  program.Start();
  std::string window = program.AwaitWindow(400, 300);
  ASSERT_FALSE(window.empty()) << "the 400x300 launcher window did not appear";
  // The test stops here if the loop never runs, since the key press below would then prove
  // nothing.
  ASSERT_TRUE(program.AwaitFrameLoop());
  Program::Key("Escape");
  EXPECT_EQ(program.AwaitExit(), 0);
  // Checked after the wait for the exit, so that preferences written on the way out would be
  // caught too.
  EXPECT_FALSE(e2e::fs::exists(program.Folder() / "prefs"));
  EXPECT_EQ(program.Alerts(), "");
}

TEST(Launcher, ClosingTheWindowEndsTheProgramWithoutWritingPrefs) {
  Program program("close");
  program.Start();
  std::string window = program.AwaitWindow(400, 300);
  ASSERT_FALSE(window.empty()) << "the 400x300 launcher window did not appear";
  ASSERT_TRUE(program.AwaitFrameLoop());
  // Unlike the key press above, this needs the window's identifier, hence the fatal check that it
  // is not empty.
  Program::Close(window);
  EXPECT_EQ(program.AwaitExit(), 0);
  EXPECT_FALSE(e2e::fs::exists(program.Folder() / "prefs"));
  // Even with exit code 0, one of these logs in the program's folder fails the test.
  for (const char* log : {"infos.log", "errors.log", "fatals.log", "debug.log"})
    EXPECT_FALSE(e2e::fs::exists(program.Folder() / log));
}

}  // namespace
