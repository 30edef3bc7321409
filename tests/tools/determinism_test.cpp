// The generator writes the same bytes on every run: two runs into empty folders give equal files.
#include "tests/tools/tools_files.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <spawn.h>
#include <sys/wait.h>

#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The built generator and its source lists, at their places in the build and source trees.
const std::string kGenerator = std::string(VARNHOLM_PROGRAM_DIR) + "/../tools/varnholm-gen";
const std::string kToolsData = std::string(VARNHOLM_SOURCE_DIR) + "/tools/data";

std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir))
      if (entry->d_name[0] != '.') names.insert(entry->d_name);
    closedir(dir);
  }
  return names;
}

// Starts one generator run into folder; returns its process id, or -1.
pid_t StartRun(const std::string& folder) {
  std::string table = folder + "/font_glyphs.cpp";
  std::vector<std::string> args = {kGenerator, folder, table, kToolsData};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, kGenerator.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

bool Finished(pid_t pid) {
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(Generator, TwoRunsWriteIdenticalFiles) {
  const std::string a = std::string(VARNHOLM_TEST_TMP) + "/run-a", b = std::string(VARNHOLM_TEST_TMP) + "/run-b";
  ASSERT_EQ(std::system(("rm -rf '" + a + "' '" + b + "'").c_str()), 0);
  const pid_t first = StartRun(a), second = StartRun(b);  // side by side: the runs take a while
  ASSERT_TRUE(Finished(first));
  ASSERT_TRUE(Finished(second));
  for (const char* sub : {"", "/gfx", "/snd", "/data"}) {
    SCOPED_TRACE(sub);
    const std::set<std::string> names = FilesIn(a + sub);
    EXPECT_EQ(names, FilesIn(b + sub));
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) {
      std::string bytesA, bytesB;
      if (!ReadWholeFile(a + sub + "/" + name, bytesA)) continue;  // a folder
      ASSERT_TRUE(ReadWholeFile(b + sub + "/" + name, bytesB)) << name;
      EXPECT_TRUE(bytesA == bytesB) << name << " differs between the runs";
    }
  }
}

}  // namespace
