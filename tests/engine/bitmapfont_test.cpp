// bitmapfont_test.cpp: KBitmapFont with the game's two fonts on the headless host: the glyph tables
// against their fonts, measures, line fitting and the lookup of a code byte.
#include "engine/bitmapfont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphic.h"
#include "tests/engine/fonts_fixture.h"

namespace {

using fonts_fixture::kGfx;
using BitmapFont = fonts_fixture::GameFonts;

TEST_F(BitmapFont, TheGlyphTablesMatchTheirFonts) {
  ASSERT_GT(small->Picture()->PictureWidth(), 0) << "gfx/fonts.png did not load";
  ASSERT_GT(big->Picture()->PictureWidth(), 0) << "gfx/font.png did not load";
  EXPECT_EQ(kSmallFontGlyphs[87].code, 0);
  EXPECT_EQ(kBigFontGlyphs[85].code, 0);
  EXPECT_EQ(kSmallFontGlyphs[0].height, 11);
  EXPECT_EQ(kBigFontGlyphs[0].height, 17);
  struct Row {
    const KBitmapFont* font;
    const KGlyphEntry* table;
    uint8_t c;
    KGlyphEntry want;
  } rows[] = {
      {small, kSmallFontGlyphs, 'A', {65, 0, 0, 9, 10, 10, 11}},
      {small, kSmallFontGlyphs, 'I', {73, 75, 0, 78, 10, 4, 11}},
      {small, kSmallFontGlyphs, 'g', {103, 46, 24, 53, 36, 8, 13}},
      {small, kSmallFontGlyphs, ' ', {32, 1, 100, 8, 108, 8, 8}},
      {small, kSmallFontGlyphs, 241, {241, 62, 75, 67, 85, 7, 12}},
      {big, kBigFontGlyphs, 'A', {65, 8, 14, 19, 30, 14, 17}},
      {big, kBigFontGlyphs, 'M', {77, 31, 44, 45, 60, 17, 18}},
      {big, kBigFontGlyphs, 'y', {121, 180, 134, 190, 153, 13, 20}},
      {big, kBigFontGlyphs, ' ', {32, 150, 223, 155, 240, 8, 18}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.c);
    const int i = r.font->LookUpGlyph(r.c);
    ASSERT_GE(i, 0);
    const KGlyphEntry& e = r.table[i];
    EXPECT_EQ((std::vector<int>{e.code, e.left, e.top, e.right, e.bottom, e.advance, e.height}),
              (std::vector<int>{r.want.code, r.want.left, r.want.top, r.want.right, r.want.bottom, r.want.advance,
                                r.want.height}));
  }
  // The small font has no Italian accents, the big one no umlauts; neither has a byte 0.
  EXPECT_EQ(small->LookUpGlyph(232), -1);
  EXPECT_EQ(big->LookUpGlyph(252), -1);
  EXPECT_EQ(small->LookUpGlyph(0), -1);
  EXPECT_EQ(small->LookUpGlyph('A'), 0);
}

TEST_F(BitmapFont, MeasuresCountAdvancePlusSpacing) {
  struct Case {
    const char* text;
    int spacing, count;  // count < 0: MeasureWidth, else MeasurePrefixWidth
    int want;
  } cases[] = {
      {"Hi", 0, -1, 14},   {"Hi", 1, -1, 16},  {"", 0, -1, -1},   {"\n\r\t", 0, -1, 0},
      {"Hi", 0, 1, 10},    {"Hi", 2, 2, 18},   {"Hi", 0, 0, -1},  {"Hi", 0, 50, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(c.count);
    EXPECT_EQ(c.count < 0 ? small->MeasureWidth(c.text, c.spacing) : small->MeasurePrefixWidth(c.text, c.spacing, c.count),
              c.want);
  }
  EXPECT_EQ(small->MeasureWidth(nullptr, 0), -1);
}

TEST_F(BitmapFont, FitLineLengthCutsAtTheLastBreak) {
  auto w = [](const char* t) { return small->MeasureWidth(t, 0); };
  struct Case {
    const char* text;
    int maxWidth;
    int want;
  } cases[] = {
      {"aaa bbb", w("aaa b"), 3},       // back to the space before the overflow
      {"aaa bbb", w("aaa"), 3},         // the character that reached the width stays when a break follows
      {"aaa, bbb", w("aaa, b"), 4},     // a comma cuts like a blank
      {"abcdefgh", w("abc"), 3},        // no break: cut at the overflow point
      {"ab\ncd", 1000, 2},              // a line feed ends the line
      {"a b", 1, 1},                    // the first character always goes
      {"a", 1000, 1},                   // one character left: never read past the end
      {"ab", 1000, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(small->FitLineLength(c.text, c.maxWidth, 0), c.want);
  }
}

// The line length as the layout defines it, with the width of the first i characters measured from
// the text's start at every step: the running width must find the same cut everywhere.
int32_t FitByPrefixMeasure(const KBitmapFont& font, const char* p, int32_t maxWidth, int32_t spacing) {
  if (!p || !*p) return 0;
  int32_t i = 1;
  int32_t w = font.MeasurePrefixWidth(p, spacing, 1);
  while (w < maxWidth) {
    if (p[i] == 0 || p[i] == '\n' || p[i] == '\r') break;
    ++i;
    if (p[i] == 0) break;
    w = font.MeasurePrefixWidth(p, spacing, i);
  }
  int32_t j = i;
  auto isBreak = [](char c) { return c == '\n' || c == '\r' || c == ' ' || c == '.' || c == ',' || c == '!' || c == 0; };
  while (j > 0 && !isBreak(p[j])) --j;
  return j > 1 ? j : i;
}

TEST_F(BitmapFont, FitLineLengthAgreesWithAPrefixMeasureAtEveryWidth) {
  KBitmapFont missing((kGfx + "no-such-font.png").c_str(), kSmallFontGlyphs);
  const char* texts[] = {
      "You're trying to do an action that require more Prestige Points than the one you currently have! \nPlease "
      "check the Prestige Points cost of the action.",
      "Arcade Saves:move your mouse to intercept the ball and make a save.\nStrategic Saves: you'll choose between "
      "3 different options\nInstant Speed: choose it to skip the action completely.",
      "Glyphless\tcharacters \x01\x02 and accents \xe8\xfc count nothing,,, !!! ...",
      "Averyveryverylongwordwithoutanybreakatall then short",
      "a",
      "\r\n\r\n",
  };
  for (const KBitmapFont* font : {static_cast<const KBitmapFont*>(small), static_cast<const KBitmapFont*>(big),
                                  static_cast<const KBitmapFont*>(&missing)})
    for (const char* text : texts)
      for (int spacing = -1; spacing <= 2; ++spacing)
        for (int width = -5; width <= 320; ++width)
          for (const char* p = text; *p; ++p)  // every suffix: the rest of a paragraph after a cut
            ASSERT_EQ(font->FitLineLength(p, width, spacing), FitByPrefixMeasure(*font, p, width, spacing))
                << "width " << width << ", spacing " << spacing << ", at \"" << p << "\"";
}

TEST_F(BitmapFont, TheFirstEntryOfACodeByteIsItsGlyph) {
  // Only the low byte of a code is compared, and a scan from the table's start finds the first entry.
  const KGlyphEntry table[] = {
      {0x141, 0, 0, 3, 3, 4, 10},  // 'A' in its low byte
      {'A', 4, 0, 7, 3, 9, 10},
      {'B', 8, 0, 11, 3, 6, 10},
      {0x100, 0, 0, 0, 0, 0, 0},  // code byte 0: the table ends here
      {'C', 12, 0, 15, 3, 5, 10},
  };
  KBitmapFont font((kGfx + "fonts.png").c_str(), table);
  EXPECT_EQ(font.LookUpGlyph('A'), 0);
  EXPECT_EQ(font.LookUpGlyph('B'), 2);
  EXPECT_EQ(font.LookUpGlyph('C'), -1);
  EXPECT_EQ(font.LookUpGlyph(0), -1);
  EXPECT_EQ(font.MeasureWidth("AAB", 1), 5 + 5 + 7);
}

}  // namespace
