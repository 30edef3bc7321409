// underlay_xtest.cpp: the pages that show their unchanging first layers from a copy of the frame draw
// the same pixels from the copy as when they painted the layers (the skill page and the launcher, with
// the program's own pictures, layout and fonts). (What drops the copy is checked in underlay_test.cpp.)
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "tests/game/display_fixture.h"
#include "tables/font_glyphs.h"

namespace {

using screens_fixture::BeginFrame;

// A file of the build's program folder, named from the test's folder the game's way.
std::string ProgramFile(const std::string& file) {
  std::string program = VARNHOLM_PROGRAM_DIR;
  return "..\\" + program.substr(program.rfind('/') + 1) + "\\" + file;
}

// The whole back buffer, bottom row first.
std::vector<uint8_t> ReadFrame() {
  const int w = KDisplay::WindowWidth(), h = KDisplay::WindowHeight();
  std::vector<uint8_t> pixels(size_t(w) * h * 4);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// The pixels where two frames differ, and the first of them.
std::string CompareFrames(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  const int w = KDisplay::WindowWidth(), h = KDisplay::WindowHeight();
  int differing = 0;
  std::string first;
  for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
    if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) {
      if (differing++ == 0)
        first = " first at (" + std::to_string(i / 4 % w) + ", " + std::to_string(h - 1 - int(i / 4 / w)) + ")";
    }
  return std::to_string(differing) + " pixels differ" + first;
}

void CreateProgramFonts() {
  std::string gfx = std::string(VARNHOLM_PROGRAM_DIR) + "/gfx/";
  gSmallFont = new KBitmapFont((gfx + "fonts.png").c_str(), kSmallFontGlyphs);
  gBigFont = new KBitmapFont((gfx + "font.png").c_str(), kBigFontGlyphs);
}

void DeleteProgramFonts() {
  delete gSmallFont;
  delete gBigFont;
  gSmallFont = gBigFont = nullptr;
}

// Two frames of a page: the first paints its layers and keeps the copy, the second shows the copy.
void ExpectTheCopyDrawsThePaintedFrame(void (*draw)()) {
  DropUnderlay();
  BeginFrame();
  draw();
  std::vector<uint8_t> painted = ReadFrame();
  ASSERT_TRUE(HoldsUnderlay());
  BeginFrame();
  draw();
  std::vector<uint8_t> copied = ReadFrame();
  EXPECT_TRUE(HoldsUnderlay());
  EXPECT_EQ(CompareFrames(painted, copied), "0 pixels differ");
}

TEST(Underlay, TheSkillPageFromItsCopyIsTheFrameItPainted) {
  KDisplay* window = new KDisplay;
  ASSERT_TRUE(window->BuildWindow(640, 480, 16, 1, "Varnholm"));
  KGraphic::ChooseClearColor(0, 0, 0, 1.0f);
  CreateProgramFonts();
  ASSERT_TRUE(LoadPictureIntoSlot(2, ProgramFile("gfx\\select.jpg").c_str(), 0));
  ASSERT_GT(gPictureSlots[2].picture->PictureWidth(), 0);
  gHotspotCount = 17;
  LoadHotspotFile(ProgramFile("data\\GUI2b").c_str());
  ASSERT_GT(gHotspots[14].width, 0) << "no skill-page layout read";
  gCareer = CareerRecord{};
  gCareer.handling = 40, gCareer.reflexes = 35, gCareer.jumping = 30, gCareer.charisma = 25;
  gCareer.face = 3;
  gFreeSkillPoints = 12;
  // With a help text open and a button lit over the copy.
  gMatchSpeed = 2;
  gHoveredHotspot = 6;
  ExpectTheCopyDrawsThePaintedFrame(DrawSkillAllocation);
  gMatchSpeed = 0;
  gHoveredHotspot = 0;
  FreeAllPictureSlots();
  DeleteProgramFonts();
  delete window;
}

TEST(Underlay, TheLauncherFromItsCopyIsTheFrameItPainted) {
  KDisplay* window = new KDisplay;
  ASSERT_TRUE(window->BuildWindow(400, 300, -1, 1, "Varnholm"));
  CreateProgramFonts();
  gCurrentScreen = int16_t(ScreenId::Launcher);
  EnterScreen();
  // The entry's "gfx\launcher.png" is not in the test's folder; the program's own stands in for it.
  FreePictureSlot(0);
  ASSERT_TRUE(LoadPictureIntoSlot(0, ProgramFile("gfx\\launcher.png").c_str(), 0));
  ASSERT_GT(gPictureSlots[0].picture->PictureWidth(), 0);
  SetPreferenceDefaults();
  gPrefs.windowed = 0;  // the full-screen box ticked over the copy
  gHoveredHotspot = 5;
  ExpectTheCopyDrawsThePaintedFrame(DrawLauncherScreen);
  gHoveredHotspot = 0;
  FreeAllPictureSlots();
  DeleteProgramFonts();
  delete window;
}

}  // namespace
