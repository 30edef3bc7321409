// system_test.cpp: KSystem's data-file names, the program folder, the clock and the calendar year.
#include "engine/system.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>

#include "platform/platform.h"

namespace {

std::string Folder() { return KSystem::AppFolder(); }

TEST(KSystemPaths, ProgramFolderIsWindowsStyleWithoutTrailingSeparator) {
  KSystem::LocateAppFolder();
  std::string folder = Folder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.find('/'), std::string::npos);
  EXPECT_NE(folder.back(), '\\');
  // The folder is the one holding this test program.
  char program[260];
  ASSERT_TRUE(Sys_GetProgramFileName(program, sizeof program));
  EXPECT_EQ(std::string(program).rfind(folder + "\\", 0), 0u);
}

TEST(KSystemPaths, ResolvesNamesAgainstTheProgramFolder) {
  KSystem::LocateAppFolder();
  const std::string base = Folder() + "\\";
  struct Case {
    const char* name;
    std::string expected;
  } cases[] = {
      {"gfx\\font.png", base + "gfx\\font.png"},
      {"\\data\\teams.ini", base + "data\\teams.ini"},   // one leading separator is dropped
      {"/data/teams.ini", base + "data\\teams.ini"},     // slashes become backslashes
      {":prefs", base + "prefs"},
      {"\\\\twice", base + "\\twice"},                   // only one is dropped
      {"c:/games/x.png", "c:\\games\\x.png"},            // a drive letter stands alone
      {"/c:/games/x.png", "c:\\games\\x.png"},
      {"", base},
  };
  for (const Case& c : cases) EXPECT_EQ(KSystem::ResolveAppPath(c.name), c.expected) << c.name;
}

TEST(KSystemPaths, OneSharedBufferCutAt259Characters) {
  char* first = KSystem::ResolveAppPath("a");
  char* second = KSystem::ResolveAppPath("b");
  EXPECT_EQ(first, second);
  EXPECT_EQ(std::string(first).back(), 'b');
  std::string longName(400, 'x');
  EXPECT_EQ(std::strlen(KSystem::ResolveAppPath(longName.c_str())), 259u);
}

TEST(KSystemClock, ReadingsFollowTheMonotonicClock) {
  uint32_t t0 = KSystem::ReadClockMs();
  Sys_SleepMs(14);
  int32_t elapsed = int32_t(KSystem::ReadClockMs() - t0);
  EXPECT_GE(elapsed, 13);
}

TEST(KSystemClock, BusyWaitWaitsAtLeastItsTime) {
  uint32_t t0 = KSystem::ReadClockMs();
  KSystem::BusyWait(30, 0);
  EXPECT_GE(int32_t(KSystem::ReadClockMs() - t0), 30);
  uint32_t t1 = KSystem::ReadClockMs();
  KSystem::BusyWait(0, 1);  // no window: pumping is harmless
  KSystem::BusyWait(-5, 0);
  EXPECT_LT(int32_t(KSystem::ReadClockMs() - t1), 30);
}

TEST(KSystemCalendar, YearOfTheLocalCalendar) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(KSystem::ReadCalendarYear(), local.tm_year + 1900);
}

TEST(KSystemBytes, LittleEndianValuesPassUnchanged) {
  EXPECT_EQ(KSystem::ToHostOrder16(int16_t(0x1234)), 0x1234);
  EXPECT_EQ(KSystem::ToHostOrder16(int16_t(-2)), -2);
}

}  // namespace
