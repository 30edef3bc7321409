// The two bitmap fonts: draws gfx/fonts.png and gfx/font.png and writes their glyph tables, from one layout.
//
// Index: the font descriptions (character orders, picture rows, the pinned rows) / measuring and
// laying out the glyphs / drawing / the table source / GenerateFonts.
//
// Every glyph's rectangle starts at its row's cell top (the engine draws a glyph with the top of its
// rectangle at the text's y) and the baseline lies at a fixed row of the cell. Glyphs are white; the
// alpha is the coverage, so the game's tints colour the text. A glyph is drawn clipped to its own
// rectangle, and rectangles never touch, so no glyph shows a neighbour's ink.
#include "tools/gen/gen.h"
#include "tools/gen/image_io.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// The font descriptions
// ---------------------------------------------------------------------------------------------

// A row of the glyph table that the game relies on exactly: rectangle (inclusive), advance, height.
struct PinnedGlyph {
  int code, left, top, right, bottom, advance, height;
};

// A row of the picture: glyphs laid left to right from startX, each cell top at top.
struct PictureRow {
  int top, startX;
  const char* chars;  // Latin-1 bytes, in drawing order (not necessarily the table's order)
  int gap = 1;        // clear columns between two rectangles of the row
};

// A second face for some characters of a font: the small font's lowercase is narrower than its
// capitals, so that names and wrapped texts keep room in their columns and boxes.
struct NarrowFace {
  const char* family = nullptr;  // cairo toy face, same weight; null: none
  double pixelWidth = 0;         // horizontal pixel size (the vertical size stays the font's)
  const char* chars = "";        // Latin-1 bytes drawn with it
};

struct FontDescription {
  const char* fileName;     // in gfx/
  const char* tableName;    // the C++ name of its glyph table
  const char* family;       // cairo toy face
  cairo_font_weight_t weight;
  double pixelSize;
  NarrowFace narrow;
  int pictureWidth, pictureHeight;
  int baselineRow;          // cell row just under the ink of a glyph without descender; its rectangle
                            // ends on this row, which stays clear and spaces the lines
  int descenderRow;         // last cell row of a glyph that reaches below the baseline
  const char* order;        // the table's character order (Latin-1)
  std::vector<PictureRow> rows;
  std::vector<PinnedGlyph> pinned;
  std::vector<std::pair<int, int>> advances;  // advances the game's layout relies on: code, advance
};

// Latin-1 letters as bytes inside the string literals below.
#define U_UML "\xFC"
#define O_UML "\xF6"
#define A_UML "\xE4"
#define CU_UML "\xDC"
#define CO_UML "\xD6"
#define CA_UML "\xC4"
#define N_TIL "\xF1"
#define E_GRV "\xE8"
#define A_GRV "\xE0"
#define O_GRV "\xF2"
#define U_GRV "\xF9"
#define I_GRV "\xEC"

const FontDescription kSmallFont = {
    "fonts.png", "kSmallFontGlyphs", "DejaVu Sans", CAIRO_FONT_WEIGHT_BOLD, 12.0,
    {"DejaVu Sans Condensed", 11.5, "abcdefghijklmnopqrstuvwxyz" U_UML O_UML A_UML N_TIL}, 256, 128, 10, 12,
    "ABCDEFGHIJKLMN" "OPQRSTUWVXYZ" "bdfhijkl" "acegmnopt" "!?" "qrsuwvxyz" ":.," "0123456789"
    "<>$\"'()%/+=" " -" U_UML O_UML A_UML CU_UML CO_UML CA_UML N_TIL,
    {
        {0, 0, "ABCDEFGHIJKLMN", 0},
        {24, 1, "ceijkg" "mnopt!?qrsuwvxyz:.,"},
        {38, 1, "OPQRSTUWVXYZbdfhal"},
        {52, 1, "0123456789<>$\"'()%/+="},
        {75, 1, U_UML O_UML A_UML CU_UML CO_UML CA_UML N_TIL "-"},
        {100, 1, " "},
    },
    {
        {'A', 0, 0, 9, 10, 10, 11},
        {'I', 75, 0, 78, 10, 4, 11},
        {'g', 46, 24, 53, 36, 8, 13},
        {' ', 1, 100, 8, 108, 8, 8},
        {0xF1, 62, 75, 67, 85, 7, 12},
    },
    {{'H', 10}, {'i', 4}},
};

const FontDescription kBigFont = {
    "font.png", "kBigFontGlyphs", "DejaVu Sans", CAIRO_FONT_WEIGHT_BOLD, 16.0, {}, 256, 256, 16, 19,
    "ABCDEFGHIJK" "NLM" "OPQRSTU" "WVXYZ" "bdacefhijklgmnopt" "qrsuwvxyz" ".,!?'\"" "0123456" ":$()"
    "789" "%/<>=" E_GRV A_GRV O_GRV U_GRV I_GRV "+- ",
    {
        {14, 8, "ABCDEFGHIJKNL"},
        {44, 31, "MOPQRSTUWVXYZ"},
        {74, 1, "bdacefhijklgmnop"},
        {104, 1, "tqrsuwvxz.,!?'\"" E_GRV A_GRV O_GRV U_GRV I_GRV},
        {134, 1, "0123456789:" "y" "$()"},
        {164, 1, "%/<>=+-"},
        {223, 150, " "},
    },
    {
        {'A', 8, 14, 19, 30, 14, 17},
        {'M', 31, 44, 45, 60, 17, 18},
        {'y', 180, 134, 190, 153, 13, 20},
        {' ', 150, 223, 155, 240, 8, 18},
    },
    {},
};

// ---------------------------------------------------------------------------------------------
// Measuring and laying out
// ---------------------------------------------------------------------------------------------

struct Glyph {
  int code = 0;
  int left = 0, top = 0, right = 0, bottom = 0, advance = 0, height = 0;
  bool placed = false;
  const char* family = nullptr;  // the face that draws it
  double width = 0;              // its horizontal pixel size
  cairo_text_extents_t ink{};
};

std::string Utf8Of(int latin1) {
  std::string s;
  if (latin1 < 0x80) {
    s += char(latin1);
  } else {
    s += char(0xC0 | (latin1 >> 6));
    s += char(0x80 | (latin1 & 0x3F));
  }
  return s;
}

bool IsNarrow(const FontDescription& font, int code) {
  for (const char* c = font.narrow.chars; *c != 0; ++c)
    if (uint8_t(*c) == code) return true;
  return false;
}

// Selects the glyph's face at its size.
void SelectFace(cairo_t* cr, const FontDescription& font, const Glyph& g) {
  cairo_select_font_face(cr, g.family, CAIRO_FONT_SLANT_NORMAL, font.weight);
  cairo_matrix_t size;
  cairo_matrix_init_scale(&size, g.width, font.pixelSize);
  cairo_set_font_matrix(cr, &size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void MeasureGlyph(cairo_t* cr, const FontDescription& font, Glyph& g) {
  SelectFace(cr, font, g);
  cairo_text_extents(cr, Utf8Of(g.code).c_str(), &g.ink);
}

const PinnedGlyph* FindPin(const FontDescription& font, int code) {
  for (const PinnedGlyph& p : font.pinned)
    if (p.code == code) return &p;
  return nullptr;
}

// The advance the game relies on for a character (its pinned row or a fixed advance), or 0.
int FixedAdvance(const FontDescription& font, int code) {
  if (const PinnedGlyph* pin = FindPin(font, code)) return pin->advance;
  for (const auto& [fixedCode, fixedAdvance] : font.advances)
    if (fixedCode == code) return fixedAdvance;
  return 0;
}

// Measures every glyph and gives it its rectangle. False (with a message) when a row overflows the
// picture, a pinned glyph cannot stand at its place, or a character is missing or doubled.
bool LayOutFont(cairo_t* cr, const FontDescription& font, std::vector<Glyph>& glyphs) {
  const std::string order = font.order;
  glyphs.assign(order.size(), Glyph{});
  auto indexOf = [&](int code) -> int {
    for (size_t i = 0; i < order.size(); ++i)
      if (uint8_t(order[i]) == code) return int(i);
    return -1;
  };
  for (size_t i = 0; i < order.size(); ++i) {
    Glyph& g = glyphs[i];
    g.code = uint8_t(order[i]);
    const bool narrow = font.narrow.family != nullptr && IsNarrow(font, g.code);
    g.family = narrow ? font.narrow.family : font.family;
    g.width = narrow ? font.narrow.pixelWidth : font.pixelSize;
    MeasureGlyph(cr, font, g);
    // A narrow glyph whose advance the game fixes wider than its own takes its face wider (up to the
    // font's size), so that it fills its advance as its neighbours fill theirs.
    const int fixed = FixedAdvance(font, g.code);
    while (narrow && fixed > 0 && std::lround(g.ink.x_advance) < fixed && g.width < font.pixelSize) {
      g.width = std::min(font.pixelSize, g.width + 0.25);
      MeasureGlyph(cr, font, g);
    }
  }
  for (const PictureRow& row : font.rows) {
    int x = row.startX;
    for (const char* c = row.chars; *c != 0; ++c) {
      const int code = uint8_t(*c);
      const int index = indexOf(code);
      if (index < 0 || glyphs[size_t(index)].placed) {
        std::fprintf(stderr, "varnholm-gen: %s: character %d is not in the order or placed twice\n",
                     font.fileName, code);
        return false;
      }
      Glyph& g = glyphs[size_t(index)];
      if (const PinnedGlyph* pin = FindPin(font, code)) {
        if (pin->top != row.top || pin->left < x) {
          std::fprintf(stderr, "varnholm-gen: %s: glyph %d cannot reach its fixed place (x %d > %d)\n",
                       font.fileName, code, x, pin->left);
          return false;
        }
        g.left = pin->left;
        g.top = pin->top;
        g.right = pin->right;
        g.bottom = pin->bottom;
        g.advance = pin->advance;
        g.height = pin->height;
      } else {
        int advance = int(std::lround(g.ink.x_advance));
        for (const auto& [fixedCode, fixedAdvance] : font.advances)
          if (fixedCode == code) advance = fixedAdvance;
        const bool descends = g.ink.y_bearing + g.ink.height > 0.5;
        // The rectangle runs from the pen to the ink's right edge: the advance usually reaches a
        // little further (the glyph's right bearing), and a glyph may also be wider than its advance.
        const int inkRight = int(std::ceil(std::max(0.0, std::floor(g.ink.x_bearing + 0.5)) + g.ink.width));
        const int width = std::max(1, inkRight);
        g.left = x;
        g.top = row.top;
        g.right = x + width - 1;
        g.bottom = row.top + (descends ? font.descenderRow : font.baselineRow);
        g.advance = advance;
        g.height = g.bottom - g.top + 1;
      }
      g.placed = true;
      x = g.right + 1 + row.gap;
      if (g.right >= font.pictureWidth || g.bottom >= font.pictureHeight) {
        std::fprintf(stderr, "varnholm-gen: %s: glyph %d lies outside the picture\n", font.fileName, code);
        return false;
      }
    }
  }
  for (size_t i = 0; i < glyphs.size(); ++i) {
    if (!glyphs[i].placed) {
      std::fprintf(stderr, "varnholm-gen: %s: character %d has no place in the picture\n", font.fileName,
                   glyphs[i].code);
      return false;
    }
    for (size_t j = 0; j < i; ++j) {
      const Glyph &a = glyphs[i], &b = glyphs[j];
      if (a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom) {
        std::fprintf(stderr, "varnholm-gen: %s: glyphs %d and %d overlap\n", font.fileName, a.code, b.code);
        return false;
      }
    }
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------------------------

// Draws one glyph inside its rectangle: centred on its advance, baseline at the cell's baseline row.
// A glyph whose ink would leave the rectangle (a narrow fixed cell, the dots over a capital) is
// squeezed towards its centre and its baseline until it fits.
void DrawGlyph(cairo_t* cr, const FontDescription& font, const Glyph& g) {
  if (g.ink.width <= 0 || g.ink.height <= 0) return;  // the space
  const double width = g.right - g.left + 1;
  const double baseline = g.top + font.baselineRow;  // y of the baseline edge in picture pixels
  const double room_above = baseline - g.top;             // rows above the baseline
  const double room_below = g.bottom + 1 - baseline;      // rows below it
  double sx = 1.0, sy = 1.0;
  if (g.ink.width > width - 0.5) sx = (width - 0.5) / g.ink.width;
  const double ink_above = -g.ink.y_bearing, ink_below = g.ink.y_bearing + g.ink.height;
  if (ink_above > room_above) sy = std::min(sy, room_above / ink_above);
  if (ink_below > room_below && ink_below > 0) sy = std::min(sy, room_below / ink_below);

  // A fixed rectangle centres the ink (on whole pixels unless squeezed); any other starts at the pen
  // with the glyph's own left bearing, as the text is laid out, and so does a narrow glyph that fits
  // its fixed rectangle, so that it sits as close to its neighbours as they do to each other.
  double inkLeft = std::max(0.0, std::floor(g.ink.x_bearing + 0.5));
  const bool fitsNarrow = g.family != font.family && sx == 1.0;
  if (FindPin(font, g.code) != nullptr && !fitsNarrow) {
    inkLeft = (width - g.ink.width * sx) / 2.0;
    if (sx == 1.0) inkLeft = std::floor(inkLeft + 0.5);
  }
  const double originX = g.left + inkLeft - g.ink.x_bearing * sx;

  cairo_save(cr);
  cairo_rectangle(cr, g.left, g.top, width, g.bottom - g.top + 1);
  cairo_clip(cr);
  cairo_translate(cr, originX, baseline);
  cairo_scale(cr, sx, sy);
  SelectFace(cr, font, g);
  cairo_move_to(cr, 0, 0);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_show_text(cr, Utf8Of(g.code).c_str());
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// The table source
// ---------------------------------------------------------------------------------------------

std::string RowName(int code) {
  switch (code) {
    case ' ': return "space";
    case '"': return "double quote";
    case '\'': return "apostrophe";
    case '\\': return "backslash";
    case 0xFC: return "u umlaut";
    case 0xF6: return "o umlaut";
    case 0xE4: return "a umlaut";
    case 0xDC: return "U umlaut";
    case 0xD6: return "O umlaut";
    case 0xC4: return "A umlaut";
    case 0xF1: return "n tilde";
    case 0xE8: return "e grave";
    case 0xE0: return "a grave";
    case 0xF2: return "o grave";
    case 0xF9: return "u grave";
    case 0xEC: return "i grave";
    default: return std::string(1, char(code));
  }
}

void AppendTable(std::string& out, const FontDescription& font, const std::vector<Glyph>& glyphs) {
  char line[160];
  std::snprintf(line, sizeof line, "const KGlyphEntry %s[%zu] = {\n", font.tableName, glyphs.size() + 1);
  out += line;
  for (const Glyph& g : glyphs) {
    std::snprintf(line, sizeof line, "    {%d, %d, %d, %d, %d, %d, %d},  // %s\n", g.code, g.left, g.top,
                  g.right, g.bottom, g.advance, g.height, RowName(g.code).c_str());
    out += line;
  }
  out += "    {0, 0, 0, 0, 0, 0, 0},  // end of the table\n};\n";
  std::snprintf(line, sizeof line, "static_assert(sizeof(%s) / sizeof(%s[0]) == %zu, \"%zu glyphs and the end\");\n\n",
                font.tableName, font.tableName, glyphs.size() + 1, glyphs.size());
  out += line;
}

bool BuildFont(const FontDescription& font, const std::string& gfxDir, std::string& table) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, font.pictureWidth, font.pictureHeight);
  cairo_t* cr = cairo_create(surface);
  std::vector<Glyph> glyphs;
  bool ok = LayOutFont(cr, font, glyphs);
  if (ok) {
    for (const Glyph& g : glyphs) DrawGlyph(cr, font, g);
    Rgba8Image image = ImageFromCairo(surface);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {  // white everywhere; only the alpha shapes letters
      image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
    }
    ok = WritePng(gfxDir + "/" + font.fileName, image);
    AppendTable(table, font, glyphs);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

bool GenerateFonts(const std::string& gfxDir, const std::string& tableSourcePath) {
  std::string table =
      "// font_glyphs.cpp: the glyph tables of gfx/fonts.png and gfx/font.png, written by varnholm-gen\n"
      "// (tools/gen/fonts.cpp) from the same layout that draws the two pictures. Rows in table order.\n"
      "#include \"tables/font_glyphs.h\"\n\n";
  bool ok = BuildFont(kSmallFont, gfxDir, table);
  ok = BuildFont(kBigFont, gfxDir, table) && ok;
  if (!ok) return false;
  FILE* file = std::fopen(tableSourcePath.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "varnholm-gen: cannot write %s\n", tableSourcePath.c_str());
    return false;
  }
  ok = std::fwrite(table.data(), 1, table.size(), file) == table.size();
  ok = std::fclose(file) == 0 && ok;
  if (!ok) std::fprintf(stderr, "varnholm-gen: cannot write %s\n", tableSourcePath.c_str());
  return ok;
}
