// system_test.cpp: KSystem's data-file names, the program folder, the clock, writing a file whole, the
// calendar year and the local time.
// Host: sdl2
#include "engine/system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/logset.h"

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
  // The counter the engine uses and the millisecond timer it falls back on.
  for (uint32_t (*clock)() : {&KSystem::ReadClockMs, &Sys_ReadTimerMs}) {
    uint32_t t0 = clock();
    Sys_SleepMs(14);
    int32_t elapsed = int32_t(clock() - t0);
    EXPECT_GE(elapsed, 13);
    EXPECT_LT(elapsed, 1000);
  }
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

TEST(KSystemClock, SleepsUntilAReadingAndNotForAReadingPassed) {
  for (uint32_t ahead : {1u, 14u, 40u}) {
    uint32_t t0 = KSystem::ReadClockMs();
    KSystem::SleepUntilClockMs(t0 + ahead);
    int32_t slept = int32_t(KSystem::ReadClockMs() - t0);
    EXPECT_GE(slept, int32_t(ahead));
    EXPECT_LT(slept, int32_t(ahead) + 500);
  }
  // A reading behind the clock, however far (the difference wraps in 32 bits), returns at once.
  uint32_t t1 = KSystem::ReadClockMs();
  for (uint32_t behind : {0u, 1u, 1000u, 0x7FFFFFFFu}) KSystem::SleepUntilClockMs(KSystem::ReadClockMs() - behind);
  EXPECT_LT(int32_t(KSystem::ReadClockMs() - t1), 500);
}

// ---- Whole-file writes ----

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::string bytes;
  if (FILE* f = std::fopen(file.c_str(), "rb")) {
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(char(c));
    std::fclose(f);
  }
  return bytes;
}

class KSystemWholeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::path(VARNHOLM_TEST_TMP) / "wholefile";
    fs::remove_all(folder);
    fs::create_directories(folder);
    target = folder / "slot0";
  }
  void TearDown() override { Sys_InjectFileWriteFaultForTests(FileWriteFault::None); }
  // The folder's files by name, so that a temporary left behind shows.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path folder, target;
};

TEST_F(KSystemWholeFile, WritesTheBlocksInOrderOverTheOldFile) {
  std::string old(5000, 'o');
  ASSERT_TRUE(KSystem::WriteFileWhole(target.c_str(), old.data(), old.size()));
  const char career[] = "career", players[] = "PLAYERS", empty[] = "";
  const KFileBlock blocks[] = {{career, 6}, {empty, 0}, {players, 7}};
  EXPECT_TRUE(KSystem::WriteFileWhole(target.c_str(), blocks, 3));
  EXPECT_EQ(ReadAll(target), "careerPLAYERS");  // a shorter file leaves nothing of the longer one
  EXPECT_EQ(Files(), std::vector<std::string>{"slot0"});
  // The game's own names: Windows-style, as KSystem::ResolveAppPath makes them.
  std::string windowsName = target.string();
  for (char& c : windowsName)
    if (c == '/') c = '\\';
  EXPECT_TRUE(KSystem::WriteFileWhole(windowsName.c_str(), "new", 3));
  EXPECT_EQ(ReadAll(target), "new");
}

TEST_F(KSystemWholeFile, AFailureAtAnyStepKeepsTheOldFileAndCreatesNone) {
  const std::string old = "the old preferences, whole";
  const std::string next(60, 'n');
  for (FileWriteFault fault : {FileWriteFault::Open, FileWriteFault::Write, FileWriteFault::Flush,
                               FileWriteFault::Close, FileWriteFault::Rename}) {
    SCOPED_TRACE(int(fault));
    // With an old file: it stays as it was, and no temporary is left beside it.
    Sys_InjectFileWriteFaultForTests(FileWriteFault::None);
    ASSERT_TRUE(KSystem::WriteFileWhole(target.c_str(), old.data(), old.size()));
    Sys_InjectFileWriteFaultForTests(fault);
    KWriteError error = KWriteError::None;
    EXPECT_FALSE(KSystem::WriteFileWhole(target.c_str(), next.data(), next.size()));
    EXPECT_FALSE(KSystem::WriteFileWhole(target.c_str(), next.data(), next.size(), &error));
    EXPECT_EQ(error, KWriteError::Other);  // as a full disk: no cause the host named
    EXPECT_EQ(ReadAll(target), old);
    EXPECT_EQ(Files(), std::vector<std::string>{"slot0"});
    // Without one: nothing is created, not even an empty file.
    fs::remove(target);
    EXPECT_FALSE(KSystem::WriteFileWhole(target.c_str(), next.data(), next.size()));
    EXPECT_TRUE(Files().empty());
  }
  // A folder that does not exist.
  Sys_InjectFileWriteFaultForTests(FileWriteFault::None);
  EXPECT_FALSE(KSystem::WriteFileWhole((folder / "no such folder" / "prefs").c_str(), "x", 1));
}

TEST_F(KSystemWholeFile, AFailedWriteTellsTheCauseTheHostGave) {
  fs::create_directories(folder / "a folder");
  std::ofstream(folder / "a file") << "x";
  const struct {
    fs::path name;
    KWriteError expected;
  } cases[] = {
      {target, KWriteError::None},
      {folder / "no such folder" / "prefs", KWriteError::NoFolder},
      {folder / "a file" / "prefs", KWriteError::NoFolder},  // a part of the path is no folder
      {folder / "a folder", KWriteError::IsFolder},           // the rename cannot replace a folder
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KWriteError error = KWriteError::Other;
    EXPECT_EQ(KSystem::WriteFileWhole(c.name.c_str(), "x", 1, &error), c.expected == KWriteError::None);
    EXPECT_EQ(error, c.expected);
  }
  EXPECT_TRUE(fs::is_directory(folder / "a folder"));
  EXPECT_FALSE(fs::exists(folder / "a folder.tmp"));
}

TEST_F(KSystemWholeFile, TheNewFileKeepsTheOldOnesPermissions) {
  ASSERT_TRUE(KSystem::WriteFileWhole(target.c_str(), "a", 1));
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(KSystem::WriteFileWhole(target.c_str(), "b", 1));
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// The desktop's opener gets the target as its one argument, whatever the target holds, and openers
// that have finished are collected instead of being left behind as zombies.
TEST(KSystemShell, TheTargetIsTheOpenersOneArgumentAndFinishedOpenersAreCollected) {
  const fs::path bin = fs::path(VARNHOLM_TEST_TMP) / "opener";
  fs::remove_all(bin);
  fs::create_directories(bin);
  const fs::path script = bin / "xdg-open";
  if (FILE* f = std::fopen(script.c_str(), "w")) {
    std::fputs("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.$$.tmp\" && mv \"$0.$$.tmp\" \"$0.$$\"\n", f);
    std::fclose(f);
  }
  fs::permissions(script, fs::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  // Children of this test that have ended and wait to be collected.
  auto zombies = [] {
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
      const std::string stat = ReadAll(entry.path() / "stat");
      const size_t close = stat.rfind(')');
      char state = 0;
      int parent = 0;
      if (close != std::string::npos && std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) == 2 &&
          parent == getpid() && state == 'Z')
        ++count;
    }
    return count;
  };
  const std::string targets[] = {"http://example.invalid/a b?c=1&d=2", "save\\slot1; rm -rf x", "$(id) `id` 'q'"};
  for (const std::string& target : targets) {
    EXPECT_GT(KSystem::OpenInShell(target.c_str(), 1), 32) << target;  // started
    // Its answer, once it has finished.
    std::string said;
    for (int i = 0; i < 500 && said.empty(); ++i) {
      for (const auto& entry : fs::directory_iterator(bin))
        if (entry.path().extension() != ".tmp" && entry.path() != script) {
          said = ReadAll(entry.path());
          fs::remove(entry.path());
        }
      if (said.empty()) Sys_SleepMs(10);
    }
    EXPECT_EQ(said, "1\n" + target + "\n");
    for (int i = 0; i < 200 && zombies() == 0; ++i) Sys_SleepMs(10);  // it has ended
  }
  // Each start collected the openers before it: only the last one still waits.
  EXPECT_EQ(zombies(), 1);
  // No opener to be found, or nothing to open: the shell's small error numbers.
  setenv("PATH", bin.string().c_str(), 1);
  fs::remove(script);
  EXPECT_LE(KSystem::OpenInShell("http://example.invalid/", 0), 32);
  EXPECT_LE(KSystem::OpenInShell("", 0), 32);
  setenv("PATH", path.c_str(), 1);
}

TEST(KSystemCalendar, YearOfTheLocalCalendar) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(KSystem::ReadCalendarYear(), local.tm_year + 1900);
}

TEST(KSystemCalendar, TheLocalTimeIsTheCLibrarysBrokenDownForm) {
  // Away from the time zone of the test machine, with daylight saving, so that a field taken from
  // the universal time or left out shows.
  const char* oldZone = std::getenv("TZ");
  const std::string kept = oldZone ? oldZone : "";
  setenv("TZ", "America/St_Johns", 1);
  tzset();
  std::time_t when = 0;
  std::tm ours{};
  for (int attempt = 0; attempt < 3; ++attempt) {  // a second that turns between the two readings
    KSystem::ReadLocalTime(&when, &ours);
    if (when == std::time(nullptr)) break;
  }
  std::tm library{};
  localtime_r(&when, &library);
  EXPECT_LE(std::abs(std::difftime(std::time(nullptr), when)), 2.0);
  EXPECT_EQ(ours.tm_year, library.tm_year);
  EXPECT_EQ(ours.tm_mon, library.tm_mon);
  EXPECT_EQ(ours.tm_mday, library.tm_mday);
  EXPECT_EQ(ours.tm_wday, library.tm_wday);
  EXPECT_EQ(ours.tm_yday, library.tm_yday);
  EXPECT_EQ(ours.tm_hour, library.tm_hour);
  EXPECT_EQ(ours.tm_min, library.tm_min);
  EXPECT_EQ(ours.tm_sec, library.tm_sec);
  EXPECT_EQ(ours.tm_isdst, library.tm_isdst);
  if (oldZone)
    setenv("TZ", kept.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(KSystemBytes, LittleEndianValuesPassUnchanged) {
  EXPECT_EQ(KSystem::ToHostOrder16(int16_t(0x1234)), 0x1234);
  EXPECT_EQ(KSystem::ToHostOrder16(int16_t(-2)), -2);
}

TEST(KLogSetFiles, OnlyModeOneOpensTheFourLogsInTheWorkingFolder) {
  namespace fs = std::filesystem;
  const char* names[] = {"infos.log", "errors.log", "fatals.log", "debug.log"};
  fs::path folder = fs::path(VARNHOLM_TEST_TMP) / "logs";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::path before = fs::current_path();
  fs::current_path(folder);
  EXPECT_EQ(gLogSet.mode, 2);
  for (int32_t mode : {0, 2}) {
    KLogSet quiet(mode);
    EXPECT_EQ(quiet.infoStream, nullptr);
    EXPECT_EQ(quiet.debugStream, nullptr);
  }
  for (const char* name : names) EXPECT_FALSE(fs::exists(name)) << name;
  {
    KLogSet logs(1);
    EXPECT_EQ(logs.infoEnabled, 0);
    EXPECT_EQ(logs.errorEnabled, 1);
    EXPECT_EQ(logs.fatalEnabled, 1);
    EXPECT_EQ(logs.debugEnabled, 1);
  }
  for (const char* name : names) {
    EXPECT_TRUE(fs::exists(name)) << name;
    EXPECT_EQ(fs::exists(name) ? fs::file_size(name) : 1u, 0u) << name;
  }
  fs::current_path(before);
}

}  // namespace
