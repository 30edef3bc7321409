// bitmapfont.h: KBitmapFont, text drawn from a font picture through a glyph table.
#pragma once

#include <cstdint>

class KGraphic;

// One glyph of a font picture. A table ends with an entry whose code byte is 0; the height of entry 0
// is the font's line height.
struct KGlyphEntry {
  int16_t code;     // the character; only its low byte is compared
  int16_t left;     // top-left pixel of the glyph in the font picture
  int16_t top;
  int16_t right;    // bottom-right pixel, included
  int16_t bottom;
  int16_t advance;  // pen movement after the glyph, before the spacing
  int16_t height;   // glyph height in pixels
};

enum class KTextAlign { Left = 0, Right = 1, Center = 2 };

// Coordinates, spacing and line gap are whole screen pixels (top-left origin); texts are
// zero-terminated bytes (Latin-1). Main thread only. Not copyable: it owns its picture.
class KBitmapFont {
 public:
  // Imports pictureFile (a resolved path; the font keeps an empty picture when it does not load).
  // The glyph table is the caller's and must outlive the font.
  KBitmapFont(const char* pictureFile, const KGlyphEntry* glyphs);
  ~KBitmapFont();
  KBitmapFont(const KBitmapFont&) = delete;
  KBitmapFont& operator=(const KBitmapFont&) = delete;

  // Opacity of the next prints; 1.0 leaves the current colour (a tint) in force.
  void SetOpacity(float alpha);
  // Index of the glyph of a character, or -1 (never found for byte 0).
  int LookUpGlyph(uint8_t character) const;
  // Sum of advance + spacing over the characters that have a glyph; -1 for an empty or null text.
  int32_t MeasureWidth(const char* text, int32_t spacing) const;
  // The same over the first count characters; -1 for count <= 0.
  int32_t MeasurePrefixWidth(const char* text, int32_t spacing, int32_t count) const;
  void PrintLeft(const char* text, int32_t x, int32_t y, int32_t spacing);
  void PrintPrefix(const char* text, int32_t count, int32_t x, int32_t y, int32_t spacing);
  // The last character's advance and spacing end at xRight.
  void PrintRight(const char* text, int32_t xRight, int32_t y, int32_t spacing);
  void PrintCentered(const char* text, int32_t x1, int32_t x2, int32_t y, int32_t spacing);
  void PrintNumberLeft(int32_t value, int32_t x, int32_t y, int32_t spacing);
  void PrintNumberRight(int32_t value, int32_t xRight, int32_t y, int32_t spacing);
  void PrintNumberCentered(int32_t value, int32_t x1, int32_t x2, int32_t y, int32_t spacing);
  // Word-wraps between x1 and x2, lines lineHeight + lineGap apart.
  void PrintWrapped(const char* text, int32_t x1, int32_t x2, int32_t y, KTextAlign align,
                    int32_t spacing, int32_t lineGap);
  // The number of characters of the next line of p that fits maxWidth.
  int32_t FitLineLength(const char* p, int32_t maxWidth, int32_t spacing) const;

  KGraphic* Picture() const { return picture; }

 private:
  void DrawGlyph(int index, int32_t x, int32_t y);
  // advance + spacing of a character with a glyph, 0 for one without (picture and table present).
  int32_t CharWidth(uint8_t character, int32_t spacing) const;

  KGraphic* picture = nullptr;             // owned
  const KGlyphEntry* glyphs = nullptr;     // the caller's table; null when the picture was not made
  float opacity = 1.0f;
  // For each byte, the first entry of the table whose code byte it is, or -1: built once, so that a
  // look-up does not walk the table.
  int32_t glyphIndex[256];
};
