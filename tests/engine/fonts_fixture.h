// fonts_fixture.h: a 640x480 window with the game's two fonts (the generated glyph tables over the
// build's font pictures), for the font tests on either host.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/bitmapfont.h"
#include "engine/display.h"
#include "tables/font_glyphs.h"

namespace fonts_fixture {

constexpr int kScreenW = 640, kScreenH = 480;
inline const std::string kGfx = std::string(VARNHOLM_PROGRAM_DIR) + "/gfx/";

class GameFonts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    display = new KDisplay;
    ASSERT_TRUE(display->BuildWindow(kScreenW, kScreenH, -1, 1, "font test"));
    small = new KBitmapFont((kGfx + "fonts.png").c_str(), kSmallFontGlyphs);
    big = new KBitmapFont((kGfx + "font.png").c_str(), kBigFontGlyphs);
  }
  static void TearDownTestSuite() {
    delete small;
    delete big;
    delete display;
  }
  static inline KDisplay* display = nullptr;
  static inline KBitmapFont* small = nullptr;
  static inline KBitmapFont* big = nullptr;
};

}  // namespace fonts_fixture
