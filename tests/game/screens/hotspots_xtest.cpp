// hotspots_xtest.cpp: picture slots (the four draw modes, the cell) and the lit image of the hovered
// hotspot, read back from the frame on a real window. (Loading into the slots is checked in
// hotspots_test.cpp.)
#include <gtest/gtest.h>

#include "game/game.h"
#include "tests/game/display_fixture.h"

namespace {

using screens_fixture::BeginFrame;
using screens_fixture::ReadPixel;
using screens_fixture::Rgba;
using screens_fixture::ScratchName;
using screens_fixture::ScratchPath;

// 64 x 32: columns 0..31 opaque red, 32..63 green at half opacity.
void WriteTestPicture() {
  screens_fixture::WriteTarga(ScratchPath("slot.tga"), 64, 32, [](int x, int) {
    return x < 32 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 128};
  });
}

class PictureSlots : public screens_fixture::GameWindowSuite {
 protected:
  static void SetUpTestSuite() {
    GameWindowSuite::SetUpTestSuite();
    KGraphic::ChooseClearColor(0, 0, 0, 1.0f);
    WriteTestPicture();
  }
  void SetUp() override { FreeAllPictureSlots(); }
};

bool Near(Rgba p, int r, int g, int b) {
  return std::abs(p.r - r) <= 8 && std::abs(p.g - g) <= 8 && std::abs(p.b - b) <= 8;
}

TEST_F(PictureSlots, DrawModesAndTheCell) {
  ASSERT_TRUE(LoadPictureIntoSlot(8, ScratchName("slot.tga").c_str(), 0));
  struct Case {
    const char* what;
    int16_t mode;
    float zoom, alpha;
    int16_t frameWidth;
    Rgba red, green;  // at a pixel of each half
  } cases[] = {
      {"opaque ignores the picture's alpha", 1, 1, 1, 64, {255, 0, 0, 0}, {0, 255, 0, 0}},
      {"blended", 2, 1, 1, 64, {255, 0, 0, 0}, {0, 128, 0, 0}},
      {"faded", 3, 1, 0.5f, 64, {128, 0, 0, 0}, {0, 64, 0, 0}},
      {"zoom 0 draws nothing", 3, 0, 1, 64, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"an unknown mode draws nothing", 4, 1, 1, 64, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"only the cell is drawn", 1, 1, 1, 20, {255, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gPictureSlots[8].frameWidth = c.frameWidth;
    BeginFrame();
    DrawPictureSlot(8, 100, 50, c.mode, 0, c.zoom, c.alpha);
    EXPECT_TRUE(Near(ReadPixel(110, 60), c.red.r, c.red.g, c.red.b));
    EXPECT_TRUE(Near(ReadPixel(150, 60), c.green.r, c.green.g, c.green.b));
  }
  // A free slot draws nothing.
  BeginFrame();
  DrawPictureSlot(9, 100, 50, 1, 0, 1, 1);
  EXPECT_TRUE(Near(ReadPixel(110, 60), 0, 0, 0));
}

TEST_F(PictureSlots, TheHoveredHotspotShowsItsLitImageOpaque) {
  ASSERT_TRUE(LoadPictureIntoSlot(2, ScratchName("slot.tga").c_str(), 0));
  struct Case {
    const char* what;
    int16_t hovered, enabled, highlight, slot;
    bool lit;
  } cases[] = {
      {"on, highlight 1", 1, 1, 1, 2, true},
      {"highlight 0", 1, 1, 0, 2, false},
      {"highlight -1", 1, 1, -1, 2, false},
      {"off", 1, -1, 1, 2, false},
      {"nothing hovered", 0, 1, 1, 2, false},
      {"a slot beyond the table, as layout data may hold", 1, 1, 1, 200, false},
      {"a free slot", 1, 1, 1, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The lit image is the picture's green half: drawn opaque it shows at full strength.
    DefineHotspot(1, 32, 0, 32, 32, 300, 200, c.enabled, c.highlight, c.slot);
    gHoveredHotspot = c.hovered;
    gLeftClick = 1;
    BeginFrame();
    DrawHoveredHotspot();
    EXPECT_EQ(gLeftClick, 0);  // the button's state of this moment, whatever is drawn
    EXPECT_TRUE(c.lit ? Near(ReadPixel(310, 210), 0, 255, 0) : Near(ReadPixel(310, 210), 0, 0, 0));
  }
  gHoveredHotspot = 0;
}

}  // namespace
