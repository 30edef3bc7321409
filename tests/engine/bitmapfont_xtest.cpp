// bitmapfont_xtest.cpp: KBitmapFont with the game's two fonts on a real X display: aligned prints
// compared with glyphs blitted by hand, wrapping, the colour rules, and a font without its picture.
// (The glyph tables, measures and line fitting are checked in bitmapfont_test.cpp.)
#include "engine/bitmapfont.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/graphic.h"
#include "tables/font_glyphs.h"
#include "tests/engine/fonts_fixture.h"

namespace {

using fonts_fixture::kGfx;
using fonts_fixture::kScreenH;
using fonts_fixture::kScreenW;

// Reads the current frame as RGBA bytes, four to a pixel, so rows need no padding. OpenGL returns
// the bottom row first; both sides of a comparison are read the same way, so the order never
// matters. glReadPixels waits for the drawing issued before it, so no flush is needed.
std::vector<uint8_t> ReadScreen() {
  std::vector<uint8_t> p(kScreenW * kScreenH * 4);
  glReadPixels(0, 0, kScreenW, kScreenH, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
  return p;
}

// Asks OpenGL itself for the current colour. The components used here, 0 and 1, are exact as
// floats, so the vectors can be compared with ==.
std::vector<float> CurrentColor() {
  std::vector<float> c(4);
  glGetFloatv(GL_CURRENT_COLOR, c.data());
  return c;
}
// The colour left current after a print that resets the tint.
const std::vector<float> kWhite{1, 1, 1, 1};

// The helpers are static so that the captureless lambdas in the case tables can call them without
// an object.
class BitmapFont : public fonts_fixture::GameFonts {
 protected:
  // The frame that fn draws on black.
  static std::vector<uint8_t> Render(const std::function<void()>& fn) {
    KGraphic::ChooseClearColor(0, 0, 0, 1);
    KGraphic::ApplyViewTransform(0, 0, 0, 1, 1);
    // White keeps a tint left by an earlier print out of this frame. The font's opacity is not
    // touched here: a caller that changes it must set it back to 1 itself.
    KGraphic::ChooseTint(1, 1, 1, 1);
    fn();
    return ReadScreen();
  }
  // Blits one glyph of the small font by hand, as a print must.
  static void Glyph(char c, int x, int y) {
    // The character must have a glyph, since a failed lookup gives -1 and would index before the
    // table. The cast keeps codes above 127 from turning negative where char is signed.
    const KGlyphEntry& e = kSmallFontGlyphs[small->LookUpGlyph(static_cast<uint8_t>(c))];
    // The table's right and bottom are the last pixels inside the glyph, while the blit takes an
    // end one past them: 'A' spans 0 to 9 and 0 to 10 and is painted as a region of 10 by 11.
    small->Picture()->PaintRegionBlended(e.left, e.top, e.right + 1, e.bottom + 1, x, y, 0, 0);
  }
  static bool AnyLit(const std::vector<uint8_t>& frame) {
    // Looks at red, green and blue only. The frame is cleared with alpha 1, so the fourth byte is
    // set even on black.
    for (size_t i = 0; i < frame.size(); i += 4)
      if (frame[i] | frame[i + 1] | frame[i + 2]) return true;
    return false;
  }
};

// Widths behind the numbers: 'H' advances 10 and 'i' 4, so "Hi" is 14 wide and centred in 0 to 100
// it starts at (100 - 14) / 2 = 43. With spacing 1 it measures 16, as the spacing after the last
// glyph counts; a right-aligned print starts at 100 - 16 + 1 = 85, so that 'i' still ends at 100.
TEST_F(BitmapFont, PrintsPlaceTheirGlyphs) {
  struct Case {
    const char* name;
    std::function<void()> print;
    // Draws the expected frame, glyph by glyph or with a simpler print that an earlier case has
    // checked.
    std::function<void()> glyphs;
  } cases[] = {
      {"left", [] { small->PrintLeft("Hi", 50, 20, 0); }, [] { Glyph('H', 50, 20), Glyph('i', 60, 20); }},
      {"left with spacing", [] { small->PrintLeft("Hi", 50, 20, 3); }, [] { Glyph('H', 50, 20), Glyph('i', 63, 20); }},
      {"right: i at 96, H at 86", [] { small->PrintRight("Hi", 100, 20, 0); }, [] { Glyph('H', 86, 20), Glyph('i', 96, 20); }},
      {"centred from 43", [] { small->PrintCentered("Hi", 0, 100, 20, 0); }, [] { Glyph('H', 43, 20), Glyph('i', 53, 20); }},
      {"prefix", [] { small->PrintPrefix("Hi", 1, 50, 20, 0); }, [] { Glyph('H', 50, 20); }},
      {"glyphless characters are skipped", [] { small->PrintLeft("H\ti", 50, 20, 0); }, [] { Glyph('H', 50, 20), Glyph('i', 60, 20); }},
      {"number left", [] { small->PrintNumberLeft(42, 50, 20, 0); },
       [] { Glyph('4', 50, 20), Glyph('2', 50 + kSmallFontGlyphs[small->LookUpGlyph('4')].advance, 20); }},
      {"number right -5 ends at the edge",
       [] { small->PrintNumberRight(-5, 100, 20, 0); },
       [] {
         // A right-aligned number is placed from its end: the last digit stops at 100, and the
         // sign stops where the digit starts.
         const int five = 100 - kSmallFontGlyphs[small->LookUpGlyph('5')].advance;
         Glyph('5', five, 20), Glyph('-', five - kSmallFontGlyphs[small->LookUpGlyph('-')].advance, 20);
       }},
      {"number centred", [] { small->PrintNumberCentered(7, 0, 100, 20, 0); },
       [] { Glyph('7', (100 - kSmallFontGlyphs[small->LookUpGlyph('7')].advance) / 2, 20); }},
      {"wrapped text that fits, centred, as PrintCentered",
       [] { small->PrintWrapped("Hi", 0, 100, 20, KTextAlign::Center, 0, 5); }, [] { small->PrintCentered("Hi", 0, 100, 20, 0); }},
      {"wrapped text that fits, right",
       [] { small->PrintWrapped("Hi", 0, 100, 20, KTextAlign::Right, 1, 5); }, [] { small->PrintLeft("Hi", 100 - 16 + 1, 20, 1); }},
      {"wrapped text keeps a line feed as nothing when it fits",
       [] { small->PrintWrapped("H\ni", 0, 100, 20, KTextAlign::Left, 0, 5); }, [] { small->PrintLeft("Hi", 0, 20, 0); }},
      {"wrapped at a space",
       [] { small->PrintWrapped("Hello world", 10, 10 + small->MeasureWidth("Hello w", 0), 20, KTextAlign::Left, 0, 4); },
       [] { small->PrintLeft("Hello", 10, 20, 0), small->PrintLeft("world", 10, 20 + 11 + 4, 0); }},
      {"wrapped at a line feed",
       [] { small->PrintWrapped("Hi there\nfriend", 10, 10 + small->MeasureWidth("Hi there", 0), 20, KTextAlign::Left, 0, 0); },
       [] { small->PrintLeft("Hi there", 10, 20, 0), small->PrintLeft("friend", 10, 31, 0); }},
      {"wrapped lines right-aligned",
       [] { small->PrintWrapped("Hello world", 10, 10 + small->MeasureWidth("Hello w", 0), 20, KTextAlign::Right, 0, 0); },
       [] {
         // The limit is reached after the 'w', inside a word, so the cut goes back to the blank
         // and leaves "Hello" and "world", each aligned to x2 by its own width.
         const int x2 = 10 + small->MeasureWidth("Hello w", 0);
         small->PrintLeft("Hello", x2 - small->MeasureWidth("Hello", 0), 20, 0);
         small->PrintLeft("world", x2 - small->MeasureWidth("world", 0), 31, 0);
       }},
      {"a full stop at the cut ends its line, the blank after it is passed over",
       [] { small->PrintWrapped("Hi there. Go", 10, 10 + small->MeasureWidth("Hi there", 0), 20, KTextAlign::Left, 0, 4); },
       [] { small->PrintLeft("Hi there.", 10, 20, 0), small->PrintLeft("Go", 10, 35, 0); }},
      {"a comma at the cut ends its line, right-aligned with it",
       [] { small->PrintWrapped("Hello,Hi", 10, 10 + small->MeasureWidth("Hello", 0), 20, KTextAlign::Right, 0, 0); },
       [] {
         // The limit is reached exactly at the comma, which still joins its line. Aligned with it,
         // the line starts left of 10 by the comma's advance.
         const int x2 = 10 + small->MeasureWidth("Hello", 0);
         small->PrintLeft("Hello,", x2 - small->MeasureWidth("Hello,", 0), 20, 0);
         small->PrintLeft("Hi", x2 - small->MeasureWidth("Hi", 0), 31, 0);
       }},
      {"big font lines are 17 apart",
       [] { big->PrintWrapped("AA AA", 0, big->MeasureWidth("AA A", 0), 20, KTextAlign::Left, 0, 2); },
       [] { big->PrintLeft("AA", 0, 20, 0), big->PrintLeft("AA", 0, 39, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> printed = Render(c.print);
    // Two black frames would compare equal, so the print must first be shown to draw something.
    EXPECT_TRUE(AnyLit(printed));
    EXPECT_TRUE(printed == Render(c.glyphs));
  }
  // Nothing at all: glyphless text centred, empty texts, negative widths.
  for (auto print : std::vector<std::function<void()>>{
           [] { small->PrintCentered("\t\n", 0, 100, 20, 0); }, [] { small->PrintLeft("", 0, 20, 0); },
           [] { small->PrintRight("", 100, 20, 0); }, [] { small->PrintWrapped("Hi", 100, 50, 20, KTextAlign::Left, 0, 0); },
           [] { small->PrintWrapped("Hello world", 10, 40, 20, static_cast<KTextAlign>(5), 0, 0); }})
    EXPECT_FALSE(AnyLit(Render(print)));
}

TEST_F(BitmapFont, PrintsFollowTheColourRules) {
  struct Case {
    const char* name;
    float opacity;
    std::function<void()> print;
    bool tintStays;  // the tint set before is still current afterwards
  } cases[] = {
      {"left resets to white", 1, [] { small->PrintLeft("Hi", 0, 0, 0); }, false},
      {"right resets to white", 1, [] { small->PrintRight("Hi", 100, 0, 0); }, false},
      {"glyphless left still resets", 1, [] { small->PrintLeft("\t", 0, 0, 0); }, false},
      {"prefix at opacity 1 keeps the tint", 1, [] { small->PrintPrefix("Hi", 2, 0, 0, 0); }, true},
      {"prefix at opacity 0.5 resets", 0.5f, [] { small->PrintPrefix("Hi", 2, 0, 0, 0); }, false},
      {"empty text changes nothing", 0.5f, [] { small->PrintLeft("", 0, 0, 0); }, true},
      {"centred glyphless text changes nothing", 1, [] { small->PrintCentered("\t", 0, 9, 0, 0); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    small->SetOpacity(c.opacity);
    // Set after the opacity and just before the print. Yellow differs from white in blue alone,
    // which is enough to show a reset.
    KGraphic::ChooseTint(1, 1, 0, 1);
    c.print();
    // A reset leaves full white even after a print at opacity 0.5: the faded colour must not stay
    // current.
    EXPECT_EQ(CurrentColor(), c.tintStays ? (std::vector<float>{1, 1, 0, 1}) : kWhite);
  }
  // The tinted render below relies on opacity 1, where the tint is still in force.
  small->SetOpacity(1);

  // A tint colours the text at opacity 1; an opacity below 1 replaces it with faded white.
  auto brightest = [](const std::vector<uint8_t>& f) {
    // The maximum of each channel over the whole frame, possibly from different pixels, so glyph
    // shape and soft edges do not matter.
    int r = 0, g = 0, b = 0;
    for (size_t i = 0; i < f.size(); i += 4) r = std::max<int>(r, f[i]), g = std::max<int>(g, f[i + 1]), b = std::max<int>(b, f[i + 2]);
    return std::vector<int>{r, g, b};
  };
  // The tint is chosen inside the lambda because Render sets white before calling it.
  auto tinted = Render([] { KGraphic::ChooseTint(1, 1, 0, 1), small->PrintLeft("H", 10, 10, 0); });
  EXPECT_EQ(brightest(tinted)[2], 0);
  EXPECT_GT(brightest(tinted)[0], 200);
  small->SetOpacity(0.5f);
  auto faded = Render([] { KGraphic::ChooseTint(1, 1, 0, 1), small->PrintLeft("H", 10, 10, 0); });
  small->SetOpacity(1);
  // Half of 255 is about 128, with 3 allowed for rounding and blending. Blue is the telling
  // channel: had the yellow tint survived, it would be 0.
  EXPECT_NEAR(brightest(faded)[2], 128, 3);
  EXPECT_NEAR(brightest(faded)[0], 128, 3);
}

TEST_F(BitmapFont, AFontWhosePictureIsMissingStillMeasures) {
  KBitmapFont font((kGfx + "no-such-font.png").c_str(), kSmallFontGlyphs);
  EXPECT_EQ(font.Picture()->PictureWidth(), 0);
  // Measuring needs only the glyph table: 10 + 4 = 14, as with the picture loaded.
  EXPECT_EQ(font.MeasureWidth("Hi", 0), 14);
  font.PrintWrapped("Hello world and more words", 0, 30, 0, KTextAlign::Center, 0, 0);
  font.PrintRight("Hi", 50, 0, 0);
  // OpenGL keeps an error until it is asked for, so one check after both prints covers them and
  // the font's construction.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
