// The generated bitmap fonts: the glyph tables' fixed rows, orders and counts, and their pictures.
#include "tables/font_glyphs.h"
#include "tests/tools/tools_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One font's expectations. The order string holds one byte per table entry, in table order, so its
// length has to equal glyphs; the terminating entry is not counted in either.
struct FontCase {
  const char* name;
  const KGlyphEntry* table;
  int glyphs;
  int lineHeight;
  const char* picture;
  std::string order;
};

// The character orders, written out here independently of the generator's layout.
const FontCase kFonts[] = {
    {"small", kSmallFontGlyphs, 87, 11, "gfx/fonts.png",
     std::string("ABCDEFGHIJKLMNOPQRSTUWVXYZbdfhijklacegmnopt!?qrsuwvxyz:.,0123456789<>$\"'()%/+= -") +
         "\xFC\xF6\xE4\xDC\xD6\xC4\xF1"},
    {"big", kBigFontGlyphs, 85, 17, "gfx/font.png",
     std::string("ABCDEFGHIJKNLMOPQRSTUWVXYZbdacefhijklgmnoptqrsuwvxyz.,!?'\"0123456:$()789%/<>=") +
         "\xE8\xE0\xF2\xF9\xEC" + "+- "},
};

// Linear search on the low byte of each code, ending at the entry whose low byte is 0, so a table
// without that terminator would be read past its end. Asking for code 0 gives null, as the loop
// stops before comparing.
const KGlyphEntry* Find(const KGlyphEntry* table, int code) {
  for (int i = 0; (table[i].code & 0xFF) != 0; ++i)
    if ((table[i].code & 0xFF) == code) return &table[i];
  return nullptr;
}

TEST(FontTables, CountsOrdersAndLineHeights) {
  for (const FontCase& font : kFonts) {
    SCOPED_TRACE(font.name);
    // Has to hold before the loop, which indexes order by glyph number. For the small font that is
    // 80 ASCII characters and 7 codes above 127, 87 in all.
    ASSERT_EQ(font.order.size(), size_t(font.glyphs));
    for (int i = 0; i < font.glyphs; ++i)
      EXPECT_EQ(font.table[i].code, uint8_t(font.order[size_t(i)])) << "entry " << i;
    EXPECT_EQ(font.table[font.glyphs].code, 0) << "the terminator";
    // Entry 0 alone stands for the line height because other rows differ: in the small font 'A'
    // has 11, but code 103 has 13 and the space 8.
    EXPECT_EQ(font.table[0].height, font.lineHeight);
  }
}

TEST(FontTables, FixedRowsAreExact) {
  struct Row {
    const KGlyphEntry* table;
    KGlyphEntry expected;
  };
  const Row rows[] = {
      {kSmallFontGlyphs, {65, 0, 0, 9, 10, 10, 11}},    {kSmallFontGlyphs, {73, 75, 0, 78, 10, 4, 11}},
      {kSmallFontGlyphs, {103, 46, 24, 53, 36, 8, 13}}, {kSmallFontGlyphs, {32, 1, 100, 8, 108, 8, 8}},
      {kSmallFontGlyphs, {241, 62, 75, 67, 85, 7, 12}}, {kBigFontGlyphs, {65, 8, 14, 19, 30, 14, 17}},
      {kBigFontGlyphs, {77, 31, 44, 45, 60, 17, 18}},   {kBigFontGlyphs, {121, 180, 134, 190, 153, 13, 20}},
      {kBigFontGlyphs, {32, 150, 223, 155, 240, 8, 18}},
  };
  for (const Row& row : rows) {
    const KGlyphEntry& e = row.expected;
    SCOPED_TRACE(e.code);
    const KGlyphEntry* g = Find(row.table, e.code);
    // A missing code has to end the test here, since the lines below read through g.
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->left, e.left);
    EXPECT_EQ(g->top, e.top);
    EXPECT_EQ(g->right, e.right);
    EXPECT_EQ(g->bottom, e.bottom);
    EXPECT_EQ(g->advance, e.advance);
    EXPECT_EQ(g->height, e.height);
  }
  // "Hi" measures 14 in the small font: the game's right-aligned layouts count on H 10 and i 4.
  EXPECT_EQ(Find(kSmallFontGlyphs, 'H')->advance, 10);
  EXPECT_EQ(Find(kSmallFontGlyphs, 'i')->advance, 4);
}

// Every glyph's rectangle lies in its picture, does not overlap another, and holds ink (the space
// none); no ink lies outside the rectangles; the glyphs are white so that tints colour them.
TEST(FontPictures, GlyphRectanglesHoldTheInk) {
  for (const FontCase& font : kFonts) {
    SCOPED_TRACE(font.name);
    RgbaPicture picture;
    ASSERT_TRUE(ReadPng(ProgramFile(font.picture), picture));
    // One mark per pixel, shared by all glyphs of the font, so a pixel claimed by a second glyph
    // is found already set.
    std::vector<uint8_t> covered(size_t(picture.width) * size_t(picture.height), 0);
    for (int i = 0; i < font.glyphs; ++i) {
      const KGlyphEntry& g = font.table[i];
      SCOPED_TRACE(g.code);
      // The bounds are asserted before the loops, which index covered and the picture without
      // checks. Right and bottom still belong to the glyph: small 'A' from 0 to 9 is ten columns
      // wide, equal to its advance.
      ASSERT_GE(g.left, 0);
      ASSERT_GE(g.top, 0);
      ASSERT_LE(g.left, g.right);
      ASSERT_LE(g.top, g.bottom);
      ASSERT_LT(g.right, picture.width);
      ASSERT_LT(g.bottom, picture.height);
      int inked = 0;
      for (int y = g.top; y <= g.bottom; ++y) {
        for (int x = g.left; x <= g.right; ++x) {
          uint8_t& c = covered[size_t(y) * size_t(picture.width) + size_t(x)];
          EXPECT_EQ(c, 0) << "rectangles overlap at " << x << "," << y;
          c = 1;
          // Half opacity or more counts as ink here, while outside the rectangles even an alpha of
          // 1 is refused.
          if (picture.Alpha(x, y) >= 128) ++inked;
        }
      }
      if (g.code == ' ')
        EXPECT_EQ(inked, 0);
      else
        EXPECT_GT(inked, 0);
    }
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // Byte offset of the pixel in rgba; divided by 4 it is the pixel number that covered uses,
        // as 20 / 4 = 5.
        const size_t at = (size_t(y) * size_t(picture.width) + size_t(x)) * 4;
        if (covered[at / 4] == 0) {
          ASSERT_EQ(picture.rgba[at + 3], 0) << "ink outside the glyphs at " << x << "," << y;
        }
        // The AND is 255 only when red, green and blue all are. Transparent pixels are held to it
        // too, so that blending between neighbours stays white.
        ASSERT_EQ(picture.rgba[at] & picture.rgba[at + 1] & picture.rgba[at + 2], 255) << "not white";
      }
    }
  }
}

}  // namespace
