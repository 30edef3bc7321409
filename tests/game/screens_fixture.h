// screens_fixture.h: what the screen-machine, hotspot, preferences and launcher tests share: files in
// the test's scratch folder named the game's way, a window for a suite with a cleared frame, the
// game's fonts and a small Targa writer for test pictures. The tests that look at pixels add
// display_fixture.h.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "tables/font_glyphs.h"

namespace screens_fixture {

// A name relative to the program's folder (the test program's folder) for a file of the test's
// scratch folder, which lies in "tmp/<test name>" below it.
inline std::string ScratchName(const std::string& file) {
  std::string tmp = VARNHOLM_TEST_TMP;
  std::string relative = tmp.substr(tmp.rfind("/tmp/") + 1) + "/" + file;
  for (char& c : relative)
    if (c == '/') c = '\\';
  return relative;
}

// A name relative to the test program's folder for a file of the built program's folder, written
// the game's way (back slashes).
inline std::string ProgramFile(const std::string& file) {
  KSystem::ResolveAppPath("");  // locates the program's folder
  std::string app = KSystem::AppFolder();
  for (char& c : app)
    if (c == '\\') c = '/';
  std::string relative = std::filesystem::relative(std::filesystem::path(VARNHOLM_PROGRAM_DIR) / file, app).string();
  for (char& c : relative)
    if (c == '/') c = '\\';
  return relative;
}

inline std::string ScratchPath(const std::string& file) { return std::string(VARNHOLM_TEST_TMP) + "/" + file; }

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return bytes;
  uint8_t chunk[65536];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(f);
  return bytes;
}

struct Rgba {
  uint8_t r, g, b, a;
};

// An uncompressed 32-bit Targa, top row first, every pixel from fill(x, y).
template <typename Fill>
void WriteTarga(const std::string& path, int width, int height, Fill fill) {
  std::vector<uint8_t> bytes(18, 0);
  bytes[2] = 2;  // uncompressed true colour
  bytes[12] = uint8_t(width), bytes[13] = uint8_t(width >> 8);
  bytes[14] = uint8_t(height), bytes[15] = uint8_t(height >> 8);
  bytes[16] = 32;
  bytes[17] = 0x28;  // 8 alpha bits, top-left origin
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Rgba p = fill(x, y);
      bytes.insert(bytes.end(), {p.b, p.g, p.r, p.a});
    }
  WriteBytes(path, bytes);
}

// Clears the frame and sets the view, as each frame of the game's loops does.
inline void BeginFrame() {
  KGraphic::ResetView();
  KGraphic::ApplyViewTransform(0, 0, 0, 1.0f, 1);
}

// The game's two fonts from the built program's pictures; DeleteProgramFonts frees them.
inline void CreateProgramFonts() {
  std::string gfx = std::string(VARNHOLM_PROGRAM_DIR) + "/gfx/";
  gSmallFont = new KBitmapFont((gfx + "fonts.png").c_str(), kSmallFontGlyphs);
  gBigFont = new KBitmapFont((gfx + "font.png").c_str(), kBigFontGlyphs);
}

inline void DeleteProgramFonts() {
  delete gSmallFont;
  delete gBigFont;
  gSmallFont = gBigFont = nullptr;
}

// The 640x480 game window with the game's own small font and the named pictures of the build's
// program folder in their slots, for the tests that look at a screen as drawn; null when the window
// cannot be built. CloseGameWindow deletes them again.
inline KDisplay* OpenGameWindow(std::initializer_list<std::pair<int16_t, const char*>> pictures) {
  KDisplay* window = new KDisplay;
  if (!window->BuildWindow(640, 480, 16, 1, "Varnholm")) {
    delete window;
    return nullptr;
  }
  std::string gfx = std::string(VARNHOLM_PROGRAM_DIR) + "/gfx/";
  gSmallFont = new KBitmapFont((gfx + "fonts.png").c_str(), kSmallFontGlyphs);
  for (auto [slot, file] : pictures) {
    std::string path = gfx + file;
    KGraphic* picture = new KGraphic;
    picture->ImportPicture(path.data(), 1, 1);
    gPictureSlots[slot].picture = picture;  // the screens' entries keep a picture they find
  }
  return window;
}

inline void CloseGameWindow(KDisplay* window) {
  FreeAllPictureSlots();
  delete gSmallFont;
  gSmallFont = nullptr;
  delete window;
}

// Default preferences, no popup and an empty career whose team 1 meets team 2 on the first league
// day, so that the match screen sets a match up.
inline void ResetCareerForScreens() {
  SetPreferenceDefaults();
  gPopupId = 0;
  std::memset(&gCareer, 0, sizeof gCareer);
  gCareer.teamId = 1;
  gLeagueDay = 1;
  gLeagues[0].teamCount = 2;
  gLeagues[0].days[1].home[0] = 1;
  gLeagues[0].days[1].away[0] = 2;
}

// One 640x480 game window for a whole suite, built before its first test; after its last, the
// picture slots are freed and the window deleted. A suite that adds to either calls these from its own.
class GameWindowSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    window = new KDisplay;
    ASSERT_TRUE(window->BuildWindow(640, 480, 16, 1, "Varnholm"));
  }
  static void TearDownTestSuite() {
    FreeAllPictureSlots();
    delete window;
    window = nullptr;
  }
  inline static KDisplay* window = nullptr;
};

// The screen machine's tests: each test from the career that ResetCareerForScreens makes, and a screen
// entered as the game enters it.
class ScreenMachine : public GameWindowSuite {
 protected:
  void SetUp() override { ResetCareerForScreens(); }
  static void Enter(ScreenId screen) {
    gCurrentScreen = int16_t(screen);
    EnterScreen();
  }
};

}  // namespace screens_fixture
