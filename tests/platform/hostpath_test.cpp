// hostpath_test.cpp: Windows-style data-file names map onto the host's files, ignoring case where
// the spelling does not exist.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "tests/platform/special_files.h"

namespace fs = std::filesystem;

namespace {

class HostPath : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::path(VARNHOLM_TEST_TMP) / "hostpath";
    fs::remove_all(root);
    fs::create_directories(root / "gfx");
    fs::create_directories(root / "data");
    std::FILE* f = std::fopen((root / "gfx" / "pointer.png").c_str(), "wb");
    std::fputs("png", f);
    std::fclose(f);
    f = std::fopen((root / "data" / "GUI2a").c_str(), "wb");
    std::fputs("gui", f);
    std::fclose(f);
  }
  std::string Windows(const std::string& relative) const {
    std::string name = root.string() + "/" + relative;
    for (char& c : name)
      if (c == '/') c = '\\';
    return name;
  }
  std::string Map(const std::string& relative) const {
    char out[4096];
    Sys_MapHostPath(Windows(relative).c_str(), out, sizeof out);
    return out;
  }
  fs::path root;
};

TEST_F(HostPath, MapsBackslashesAndCase) {
  struct Case {
    const char* name;
    const char* expected;  // relative to the root
  } cases[] = {
      {"gfx\\pointer.png", "gfx/pointer.png"},
      {"gfx\\Pointer.png", "gfx/pointer.png"},   // the name the game writes, stored lower case
      {"GFX\\POINTER.PNG", "gfx/pointer.png"},
      {"data\\gui2a", "data/GUI2a"},             // and the other way round
      {"data\\missing\\x.ini", "data/missing/x.ini"},
      {"Data\\Missing", "data/Missing"},
  };
  for (const Case& c : cases) EXPECT_EQ(Map(c.name), (root / c.expected).string()) << c.name;
}

TEST_F(HostPath, OpensThroughTheMapping) {
  std::FILE* f = Sys_OpenFile(Windows("GFX\\Pointer.PNG").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char text[4] = {};
  EXPECT_EQ(std::fread(text, 1, 3, f), 3u);
  std::fclose(f);
  EXPECT_STREQ(text, "png");
  EXPECT_EQ(Sys_OpenFile(Windows("gfx\\nothing.png").c_str(), "rb"), nullptr);
  // A new file is created under the existing folder, keeping the new name's spelling.
  f = Sys_OpenFile(Windows("DATA\\New").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_TRUE(fs::exists(root / "data" / "New"));
}

TEST_F(HostPath, OpensRegularFilesOnlyAndNeverWaits) {
  // Opening a FIFO the usual way waits for its other end for good, and a device never ends: each is
  // refused at once, in every mode, as a missing file is.
  for (const special_files::Case& c : special_files::kCases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(special_files::Make((root / "data" / "GUI2a").string(), c.kind));
    for (const char* mode : {"rb", "r+b", "wb", "ab"}) {
      std::FILE* f = Sys_OpenFile(Windows("data\\gui2a").c_str(), mode);
      EXPECT_EQ(f, nullptr) << mode;
      if (f) std::fclose(f);
    }
  }
  // A regular file keeps every mode's meaning, and its reads and writes wait as any stream's do.
  const std::string name = Windows("gfx\\pointer.png");
  std::FILE* f = Sys_OpenFile(name.c_str(), "ab");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(std::fputs("+", f), 1);
  std::fclose(f);
  f = Sys_OpenFile(name.c_str(), "r+b");
  ASSERT_NE(f, nullptr);
  char text[8] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof text, f), 4u);
  EXPECT_STREQ(text, "png+");
  std::fclose(f);
  f = Sys_OpenFile(name.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(fs::file_size(root / "gfx" / "pointer.png"), 0u);
  EXPECT_EQ(Sys_OpenFile(name.c_str(), "x"), nullptr);  // no fopen mode
}

TEST_F(HostPath, ResultIsAlwaysTerminatedAndCut) {
  char out[8];
  Sys_MapHostPath(Windows("gfx\\pointer.png").c_str(), out, sizeof out);
  EXPECT_EQ(std::string(out).size(), 7u);
}

}  // namespace
