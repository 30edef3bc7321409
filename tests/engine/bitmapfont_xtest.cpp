// bitmapfont_xtest.cpp: KBitmapFont with the game's two fonts (the generated glyph tables and font
// pictures) on a real X display: measures, aligned prints compared with glyphs blitted by hand, line
// fitting, wrapping and the colour rules.
#include "engine/bitmapfont.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/graphic.h"
#include "tables/font_glyphs.h"

namespace {

constexpr int kScreenW = 640, kScreenH = 480;
const std::string kGfx = std::string(VARNHOLM_PROGRAM_DIR) + "/gfx/";

// glReadPixels starts at the bottom row, so the buffer holds the screen upside down. The tests
// compare such buffers with each other or scan them whole, so the row order does not matter. Each
// pixel takes four bytes: red, green, blue, alpha.
std::vector<uint8_t> ReadScreen() {
  std::vector<uint8_t> p(kScreenW * kScreenH * 4);
  glReadPixels(0, 0, kScreenW, kScreenH, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
  return p;
}

// The current colour is GL state that outlives a draw call, so reading it after a print shows
// whether the print kept the caller's tint or replaced it.
std::vector<float> CurrentColor() {
  std::vector<float> c(4);
  glGetFloatv(GL_CURRENT_COLOR, c.data());
  return c;
}
const std::vector<float> kWhite{1, 1, 1, 1};

// One window and the two game fonts serve the whole suite. State set on a font therefore carries
// over into the next test, and a test that changes the opacity has to put it back to 1.
class BitmapFont : public ::testing::Test {
 protected:
  // The window comes first because the font pictures are drawn through the GL context it brings;
  // the teardown goes the other way and deletes the fonts before the display.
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
  // The frame that fn draws on black.
  static std::vector<uint8_t> Render(const std::function<void()>& fn) {
    // Clear colour, view and tint are set anew for each frame, so two frames differ only by what
    // fn draws. The font's opacity is not reset here, and a tint meant for the drawing must be set
    // inside fn, since the white one set here replaces any earlier tint.
    KGraphic::ChooseClearColor(0, 0, 0, 1);
    KGraphic::ApplyViewTransform(0, 0, 0, 1, 1);
    KGraphic::ChooseTint(1, 1, 1, 1);
    fn();
    return ReadScreen();
  }
  // Blits one glyph of the small font by hand, as a print must.
  static void Glyph(char c, int x, int y) {
    // The character must have a glyph in the small font, because a lookup of -1 would index before
    // the table.
    const KGlyphEntry& e = kSmallFontGlyphs[small->LookUpGlyph(static_cast<uint8_t>(c))];
    // The table's right and bottom are the last pixels inside the glyph, while the blit takes the
    // edges just past them. 'A' spans 0 to 9 and 0 to 10, so its region ends at 10 and 11.
    small->Picture()->PaintRegionBlended(e.left, e.top, e.right + 1, e.bottom + 1, x, y, 0, 0);
  }
  // Alpha is left out, since a black pixel may still be opaque. The result guards the comparisons
  // against two equally empty frames and also proves that some prints draw nothing.
  static bool AnyLit(const std::vector<uint8_t>& frame) {
    for (size_t i = 0; i < frame.size(); i += 4)
      if (frame[i] | frame[i + 1] | frame[i + 2]) return true;
    return false;
  }
  // Static members, so the suite's setup can fill them and the captureless lambdas in the case
  // tables can reach them.
  static KDisplay* display;
  static KBitmapFont* small;
  static KBitmapFont* big;
};
KDisplay* BitmapFont::display = nullptr;
KBitmapFont* BitmapFont::small = nullptr;
KBitmapFont* BitmapFont::big = nullptr;

TEST_F(BitmapFont, TheGlyphTablesMatchTheirFonts) {
  // A picture that fails to load leaves a width of 0 and raises no error of its own, so it is
  // caught here before the table checks.
  ASSERT_GT(small->Picture()->PictureWidth(), 0) << "gfx/fonts.png did not load";
  ASSERT_GT(big->Picture()->PictureWidth(), 0) << "gfx/font.png did not load";
  // Code 0 marks the end of a table. These two indexes pin where the end marker stands in each
  // font.
  EXPECT_EQ(kSmallFontGlyphs[87].code, 0);
  EXPECT_EQ(kBigFontGlyphs[85].code, 0);
  // The wrapped prints step their lines by these heights plus the line gap: 11 + 4 takes the small
  // font from y 20 to 35, and 17 + 2 takes the big one from 20 to 39.
  EXPECT_EQ(kSmallFontGlyphs[0].height, 11);
  EXPECT_EQ(kBigFontGlyphs[0].height, 17);
  // The wanted values run code, left, top, right, bottom, advance, height. The advance is stored
  // apart from the rectangle: the big 'M' covers 31 to 45, which is 15 pixels, but moves the pen
  // by 17.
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
    // Fatal on purpose: a missing glyph gives -1, which must not reach the table access below.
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
  // Index 0 is a real glyph, so callers must test for -1 and not for zero.
  EXPECT_EQ(small->LookUpGlyph('A'), 0);
}

TEST_F(BitmapFont, MeasuresCountAdvancePlusSpacing) {
  // Spacing counts after the last character too: 'H' advances 10 and 'i' 4, so "Hi" is 14 wide,
  // and with spacing 1 it is 11 + 5 = 16. Text without glyphs measures 0, but an empty text or a
  // count of 0 gives -1. A count past the end stops at the end, so 50 still gives 14.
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

// Each print is compared with the glyphs blitted by hand where they belong.
TEST_F(BitmapFont, PrintsPlaceTheirGlyphs) {
  // Positions follow from the 14 pixels of "Hi". Flush right at 100, 'i' starts at 96 and 'H' at
  // 86; centred between 0 and 100 it starts at (100 - 14) / 2 = 43. Right-aligned with spacing 1
  // the text measures 16 but starts at 85, because the spacing after the last glyph does not push
  // it away from the edge.
  struct Case {
    const char* name;
    std::function<void()> print;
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
         // Worked out from the right edge backwards: the digit ends at 100 and the minus sign ends
         // where the digit begins.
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
         // The box is as wide as "Hello w", so the first line overflows inside the second word and
         // is cut back to the space. That space is drawn on neither line, and each line is aligned
         // to x2 by its own width.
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
         // The box is exactly as wide as "Hello", yet the comma stays on that line. Aligned to x2
         // with its comma, the line starts left of the box by the comma's advance.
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
    // Without this check, a print and a reference that both drew nothing would count as equal.
    EXPECT_TRUE(AnyLit(printed));
    // The whole frame is compared, so a stray pixel anywhere fails the case, not just a misplaced
    // glyph.
    EXPECT_TRUE(printed == Render(c.glyphs));
  }
  // Nothing at all: glyphless text centred, empty texts, negative widths.
  for (auto print : std::vector<std::function<void()>>{
           [] { small->PrintCentered("\t\n", 0, 100, 20, 0); }, [] { small->PrintLeft("", 0, 20, 0); },
           [] { small->PrintRight("", 100, 20, 0); }, [] { small->PrintWrapped("Hi", 100, 50, 20, KTextAlign::Left, 0, 0); },
           [] { small->PrintWrapped("Hello world", 10, 40, 20, static_cast<KTextAlign>(5), 0, 0); }})
    EXPECT_FALSE(AnyLit(Render(print)));
}

TEST_F(BitmapFont, FitLineLengthCutsAtTheLastBreak) {
  // Limits are given as widths of sample texts, so the cases state where the cut falls without
  // depending on the pixel size of each letter.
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
  // Null and empty text give a length of 0; any other text gives at least 1, so a loop that cuts
  // line after line always moves on.
  if (!p || !*p) return 0;
  int32_t i = 1;
  int32_t w = font.MeasurePrefixWidth(p, spacing, 1);
  // The character that reaches or passes the limit is still counted, so a line without a break can
  // be wider than maxWidth by part of its last character.
  while (w < maxWidth) {
    // Stops in front of the line end, which is not part of the line's length.
    if (p[i] == 0 || p[i] == '\n' || p[i] == '\r') break;
    ++i;
    // The last character of the text is taken without being measured: "ab" gives 2 even when the
    // limit is just one pixel more than the width of "a".
    if (p[i] == 0) break;
    w = font.MeasurePrefixWidth(p, spacing, i);
  }
  // The search begins at the character after the line, so a word that ends exactly at the cut
  // stays whole. The terminator counts as a break, which keeps a text that ran to its end from
  // being cut back.
  int32_t j = i;
  auto isBreak = [](char c) { return c == '\n' || c == '\r' || c == ' ' || c == '.' || c == ',' || c == '!' || c == 0; };
  while (j > 0 && !isBreak(p[j])) --j;
  // A break at index 0 or 1 is not used. "a bcdef" with room for five characters is cut at 5, in
  // the middle of the word, and not after the "a".
  return j > 1 ? j : i;
}

TEST_F(BitmapFont, FitLineLengthAgreesWithAPrefixMeasureAtEveryWidth) {
  // Lengths depend on the glyph table alone, so a font without its picture must find the same
  // cuts.
  KBitmapFont missing((kGfx + "no-such-font.png").c_str(), kSmallFontGlyphs);
  // Between them the texts cover forced line ends, bytes without a glyph, accents that one font
  // has and the other lacks, runs of punctuation, a word longer than many of the widths, a single
  // character, and nothing but line ends.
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
  // Each starting point in a text is checked with 3 fonts, 4 spacings and 326 widths, which makes
  // 3,912 comparisons. Negative widths and a spacing of -1 are included, and the first mismatch
  // ends the test.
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
  // The picture is of no importance here, since the made-up table is used for lookups and measures
  // and nothing is drawn.
  KBitmapFont font((kGfx + "fonts.png").c_str(), table);
  EXPECT_EQ(font.LookUpGlyph('A'), 0);
  EXPECT_EQ(font.LookUpGlyph('B'), 2);
  // 'C' stands behind the end marker, so the scan never reaches it.
  EXPECT_EQ(font.LookUpGlyph('C'), -1);
  EXPECT_EQ(font.LookUpGlyph(0), -1);
  // Both 'A's use the first entry's advance of 4, plus 1 of spacing, and 'B' adds 6 + 1, giving
  // 17. Had the second 'A' entry with its 9 been chosen, the sum would be 27.
  EXPECT_EQ(font.MeasureWidth("AAB", 1), 5 + 5 + 7);
}

TEST_F(BitmapFont, PrintsFollowTheColourRules) {
  // Left and right prints end by setting white, even when no character had a glyph. A prefix print
  // leaves the tint alone unless the opacity is below 1. Empty text and centred text without
  // glyphs return before touching the colour.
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
    // Set for each case, because the shared font still has the opacity of the case before.
    small->SetOpacity(c.opacity);
    // Yellow differs from white in blue alone, which is enough to tell a kept tint from a reset
    // one.
    KGraphic::ChooseTint(1, 1, 0, 1);
    c.print();
    EXPECT_EQ(CurrentColor(), c.tintStays ? (std::vector<float>{1, 1, 0, 1}) : kWhite);
  }
  small->SetOpacity(1);

  // A tint colours the text at opacity 1; an opacity below 1 replaces it with faded white.
  auto brightest = [](const std::vector<uint8_t>& f) {
    // The maximum is taken per channel over the whole frame, so the three values may come from
    // different pixels.
    int r = 0, g = 0, b = 0;
    for (size_t i = 0; i < f.size(); i += 4) r = std::max<int>(r, f[i]), g = std::max<int>(g, f[i + 1]), b = std::max<int>(b, f[i + 2]);
    return std::vector<int>{r, g, b};
  };
  auto tinted = Render([] { KGraphic::ChooseTint(1, 1, 0, 1), small->PrintLeft("H", 10, 10, 0); });
  // Yellow holds no blue, so any blue would mean that the text was drawn without the tint.
  EXPECT_EQ(brightest(tinted)[2], 0);
  EXPECT_GT(brightest(tinted)[0], 200);
  small->SetOpacity(0.5f);
  auto faded = Render([] { KGraphic::ChooseTint(1, 1, 0, 1), small->PrintLeft("H", 10, 10, 0); });
  small->SetOpacity(1);
  // White at half opacity over black gives about 255 / 2 = 128. Blue is the telling channel: had
  // the yellow tint survived, it would be 0.
  EXPECT_NEAR(brightest(faded)[2], 128, 3);
  EXPECT_NEAR(brightest(faded)[0], 128, 3);
}

TEST_F(BitmapFont, AFontWhosePictureIsMissingStillMeasures) {
  KBitmapFont font((kGfx + "no-such-font.png").c_str(), kSmallFontGlyphs);
  EXPECT_EQ(font.Picture()->PictureWidth(), 0);
  EXPECT_EQ(font.MeasureWidth("Hi", 0), 14);
  // The narrow box forces several lines, so both the line fitting and the drawing run without a
  // picture behind them.
  font.PrintWrapped("Hello world and more words", 0, 30, 0, KTextAlign::Center, 0, 0);
  font.PrintRight("Hi", 50, 0, 0);
  // GL keeps an error until it is read, so this covers the prints above and anything left unread
  // from earlier calls.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
