// font_glyphs.h: the two bitmap-font glyph tables built into the program (the generator writes them with the font pictures).
#pragma once

#include "engine/bitmapfont.h"

// Rows in the fonts' character orders; each ends with an entry whose code is 0. The height of entry 0
// is the font's line height (11 and 17). Defined in the generated font_glyphs.cpp of the build tree.
extern const KGlyphEntry kSmallFontGlyphs[88];  // gfx/fonts.png: 87 glyphs + the terminator
extern const KGlyphEntry kBigFontGlyphs[86];    // gfx/font.png: 85 glyphs + the terminator
