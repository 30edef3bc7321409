// bitmapfont.cpp: KBitmapFont: glyph look-up, measuring, aligned and wrapped printing, line fitting.
#include "engine/bitmapfont.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/graphic.h"

namespace {

// Where a line may be cut. The end of the text counts too.
bool IsBreak(char c) { return c == '\n' || c == '\r' || c == ' ' || c == '.' || c == ',' || c == '!' || c == 0; }

// The punctuation a line may be cut at; a wrapped line keeps it at its end.
bool IsCutMark(char c) { return c == '.' || c == ',' || c == '!'; }
bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r'; }

}  // namespace

KBitmapFont::KBitmapFont(const char* pictureFile, const KGlyphEntry* glyphTable) {
  for (int32_t& entry : glyphIndex) entry = -1;
  picture = new (std::nothrow) KGraphic;
  if (!picture) return;
  // The import lower-cases the name in place, so it gets a copy of its own.
  char* name = pictureFile ? strdup(pictureFile) : nullptr;
  if (name) picture->ImportPicture(name, 1, 1);
  std::free(name);
  glyphs = glyphTable;
  if (!glyphs) return;
  // The first entry of a code byte wins, as a scan of the table from its start would find it.
  for (int i = 0; (glyphs[i].code & 0xFF) != 0; ++i) {
    int32_t& entry = glyphIndex[glyphs[i].code & 0xFF];
    if (entry < 0) entry = i;
  }
}

KBitmapFont::~KBitmapFont() { delete picture; }

void KBitmapFont::SetOpacity(float alpha) { opacity = alpha; }

int KBitmapFont::LookUpGlyph(uint8_t character) const {
  if (!picture || !glyphs) return -1;
  return glyphIndex[character];  // byte 0 ends the table, so it is never found
}

int32_t KBitmapFont::CharWidth(uint8_t character, int32_t spacing) const {
  const int g = glyphIndex[character];
  return g >= 0 ? glyphs[g].advance + spacing : 0;
}

int32_t KBitmapFont::MeasureWidth(const char* text, int32_t spacing) const {
  if (!picture || !text || !glyphs || !*text) return -1;
  int32_t w = 0;
  for (const char* c = text; *c; ++c) w += CharWidth(static_cast<uint8_t>(*c), spacing);
  return w;
}

int32_t KBitmapFont::MeasurePrefixWidth(const char* text, int32_t spacing, int32_t count) const {
  if (!picture || !text || !glyphs || count <= 0) return -1;
  int32_t w = 0;
  for (int32_t i = 0; i < count && text[i]; ++i)  // never past the end of the text
    w += CharWidth(static_cast<uint8_t>(text[i]), spacing);
  return w;
}

void KBitmapFont::DrawGlyph(int index, int32_t x, int32_t y) {
  const KGlyphEntry& e = glyphs[index];
  picture->PaintRegionBlended(e.left, e.top, e.right + 1, e.bottom + 1, static_cast<int16_t>(x),
                              static_cast<int16_t>(y), 0, 0);
}

void KBitmapFont::PrintLeft(const char* text, int32_t x, int32_t y, int32_t spacing) {
  if (!picture || !text || !*text) return;
  if (opacity != 1.0f) KGraphic::ChooseTint(1, 1, 1, opacity);
  int32_t pen = x;
  for (const char* c = text; *c; ++c) {
    const int g = LookUpGlyph(static_cast<uint8_t>(*c));
    if (g < 0) continue;
    DrawGlyph(g, pen, y);
    pen += glyphs[g].advance + spacing;
  }
  KGraphic::ChooseTint(1, 1, 1, 1);
}

void KBitmapFont::PrintPrefix(const char* text, int32_t count, int32_t x, int32_t y, int32_t spacing) {
  if (!picture || !text || !*text) return;
  if (opacity != 1.0f) KGraphic::ChooseTint(1, 1, 1, opacity);
  int32_t pen = x;
  for (int32_t i = 0; i < count && text[i]; ++i) {
    const int g = LookUpGlyph(static_cast<uint8_t>(text[i]));
    if (g < 0) continue;
    DrawGlyph(g, pen, y);
    pen += glyphs[g].advance + spacing;
  }
  if (opacity != 1.0f) KGraphic::ChooseTint(1, 1, 1, 1);
}

void KBitmapFont::PrintRight(const char* text, int32_t xRight, int32_t y, int32_t spacing) {
  if (!picture || !text || !*text) return;
  if (opacity != 1.0f) KGraphic::ChooseTint(1, 1, 1, opacity);
  int32_t pen = xRight;
  for (size_t i = std::strlen(text); i-- > 0;) {
    const int g = LookUpGlyph(static_cast<uint8_t>(text[i]));
    if (g < 0) continue;
    pen -= glyphs[g].advance + spacing;
    DrawGlyph(g, pen, y);
  }
  KGraphic::ChooseTint(1, 1, 1, 1);
}

void KBitmapFont::PrintCentered(const char* text, int32_t x1, int32_t x2, int32_t y, int32_t spacing) {
  if (!picture || !text || !glyphs) return;
  const int32_t w = MeasureWidth(text, spacing);
  if (w <= 0) return;
  PrintLeft(text, x1 + (x2 - w - x1) / 2, y, spacing);
}

void KBitmapFont::PrintNumberLeft(int32_t value, int32_t x, int32_t y, int32_t spacing) {
  char text[256];
  std::snprintf(text, sizeof text, "%d", value);
  PrintLeft(text, x, y, spacing);
}

void KBitmapFont::PrintNumberRight(int32_t value, int32_t xRight, int32_t y, int32_t spacing) {
  char text[256];
  std::snprintf(text, sizeof text, "%d", value);
  PrintRight(text, xRight, y, spacing);
}

void KBitmapFont::PrintNumberCentered(int32_t value, int32_t x1, int32_t x2, int32_t y, int32_t spacing) {
  char text[256];
  std::snprintf(text, sizeof text, "%d", value);
  PrintCentered(text, x1, x2, y, spacing);
}

int32_t KBitmapFont::FitLineLength(const char* p, int32_t maxWidth, int32_t spacing) const {
  if (!p || !*p) return 0;
  int32_t i = 1;
  // w is the width of the first i characters, kept as a running sum (-1 throughout when there is
  // nothing to measure with).
  const bool measurable = picture && glyphs;
  int32_t w = MeasurePrefixWidth(p, spacing, 1);
  while (w < maxWidth) {
    // A one-character rest of text ends here: looking one further would read past its end.
    if (p[i] == 0 || p[i] == '\n' || p[i] == '\r') break;
    ++i;
    if (p[i] == 0) break;
    if (measurable) w += CharWidth(static_cast<uint8_t>(p[i - 1]), spacing);
  }
  const int32_t n = i;
  int32_t j = i;
  while (j > 0 && !IsBreak(p[j])) --j;
  return j > 1 ? j : n;
}

void KBitmapFont::PrintWrapped(const char* text, int32_t x1, int32_t x2, int32_t y, KTextAlign align,
                               int32_t spacing, int32_t lineGap) {
  if (!text) return;
  const int32_t len = static_cast<int32_t>(std::strlen(text));
  if (len == 0 || x2 - x1 < 0) return;
  const int32_t w = MeasureWidth(text, spacing);
  if (w <= x2 - x1) {
    int32_t x = x1;
    if (align == KTextAlign::Right) x = x2 - w + spacing;
    else if (align == KTextAlign::Center) x = x1 + (x2 - w - x1) / 2;
    PrintLeft(text, x, y, spacing);
    return;
  }
  const int32_t lineHeight = glyphs ? glyphs[0].height : 0;
  for (int32_t offset = 0;;) {
    const char* p = text + offset;
    const int32_t n = FitLineLength(p, x2 - x1, spacing);
    // A full stop, comma or exclamation mark at the cut is drawn at the end of its line, and a blank
    // right after it is passed over with it, so that the next line starts with its word.
    const bool mark = IsCutMark(p[n]);
    const int32_t drawn = mark ? n + 1 : n;
    const int32_t lw = MeasurePrefixWidth(p, spacing, drawn);
    if (align == KTextAlign::Left) PrintPrefix(p, drawn, x1, y, spacing);
    else if (align == KTextAlign::Right) PrintPrefix(p, drawn, x2 - lw + spacing, y, spacing);
    else if (align == KTextAlign::Center) PrintPrefix(p, drawn, x1 + (x2 - lw - x1) / 2, y, spacing);
    offset += n + 1;  // the character at the cut is passed over
    if (mark && IsBlank(p[n + 1])) ++offset;
    if (offset >= len) break;
    y += lineHeight + lineGap;
  }
}
