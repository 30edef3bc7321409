// The picture generator's drawing kit: palette fills, panels, buttons, text and the shared figures.
//
// Index: canvas / shapes and fills / text / buttons / pitch, ball, gloves, goal / flags / faces / icons.
#include "tools/gen/draw.h"

#include "tools/gen/image_io.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// Cairo takes angles in radians and turns from the positive x axis towards positive y. As y runs
// down here, angles grow clockwise on the picture: -kPi / 2 is up, 0 is right and kPi / 2 is down.
constexpr double kPi = 3.14159265358979323846;

// The size test comes first because s.size() - t.size() is unsigned and would wrap for a string
// shorter than the tail. The comparison is case-sensitive, so "a.JPG" does not match ".jpg".
bool EndsWith(const std::string& s, const char* tail) {
  const std::string t(tail);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Blends each channel linearly: t = 0 gives a, t = 1 gives b. A t outside 0..1 is not clamped and
// would run past the two colours. Mixing with black at 0.22 multiplies the channels by 0.78.
Rgb Mix(Rgb a, Rgb b, double t) {
  return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Canvas
// ---------------------------------------------------------------------------------------------

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // This setting covers shapes. Text gets its own antialias mode from the font options in
  // SelectFont.
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GRAY);
}

// Releases the one reference that each create call in the constructor gave. The context holds its
// own reference to the surface, which goes with it.
Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

// Cairo does not report errors from single drawing calls. The first error sticks to the context or
// surface and later calls on it do nothing, so one look at both states after drawing also catches
// an early failure, a failed allocation included.
bool Canvas::Ok() const {
  return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS &&
         cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

// Refuses to write a surface in an error state, then turns the pixels into an Rgba8Image and lets
// the file suffix choose the writer. The result is that writer's own. An unknown suffix prints a
// message and returns false without creating a file.
bool Canvas::Save(const std::string& path) const {
  if (!Ok()) {
    std::fprintf(stderr, "varnholm-gen: drawing failed for %s\n", path.c_str());
    return false;
  }
  const Rgba8Image image = ImageFromCairo(surface_);
  if (EndsWith(path, ".jpg")) return WriteJpeg(path, image, 95);
  if (EndsWith(path, ".png")) return WritePng(path, image);
  if (EndsWith(path, ".tga")) return WriteTga(path, image);
  std::fprintf(stderr, "varnholm-gen: no writer for %s\n", path.c_str());
  return false;
}

// ---------------------------------------------------------------------------------------------
// Shapes and fills
// ---------------------------------------------------------------------------------------------

void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Appends a closed outline to the current path and draws nothing, so several shapes can be
// collected for one fill or stroke. The four corner arcs run clockwise from the top right, and
// cairo_arc links each to the end of the one before, which makes the straight sides.
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Corners can't be larger than half the shorter side, or the arcs would overlap. A 22 x 5 box
  // gets at most 2.5, which rounds its ends fully. Negative radii, as from radius - 1 in the
  // button code, become 0.
  const double r = std::max(0.0, std::min(radius, std::min(w, h) / 2));
  // Without a new sub-path the first arc would be joined by a line to whatever point the path
  // ended on.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// cairo_fill fills the whole current path and then clears it, so a path the caller has begun but
// not yet painted would be filled in this colour and lost. The colour stays set as the source
// afterwards.
void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha) {
  cairo_rectangle(cr, x, y, w, h);
  SetColour(cr, c, alpha);
  cairo_fill(cr);
}

// The gradient line runs from y to y + h in the same coordinates as the rectangle, so the two
// colours fall exactly on its upper and lower edges.
void FillVertical(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context keeps its own reference to the pattern, so ours can go now. The gradient stays the
  // current source until another is set.
  cairo_pattern_destroy(p);
}

void StrokeRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha) {
  // A stroke lies half on each side of its path. The half-pixel inset puts a 1 px line on whole
  // pixels and inside the box: with x = 10 and w = 20 the path runs from 10.5 to 29.5 and the ink
  // covers 10 to 30. This holds for whole coordinates on an unscaled context.
  cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
  SetColour(cr, c, alpha);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

namespace {
// Copies through a temporary surface, so source and destination may be the same picture and may
// overlap. Reading straight from the surface being written could pick up pixels already replaced.
void CopySurfaceArea(cairo_t* cr, cairo_surface_t* target, int sx, int sy, int w, int h, int dx, int dy) {
  cairo_surface_flush(target);
  cairo_surface_t* piece = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* pc = cairo_create(piece);
  // The SOURCE operator replaces pixels, alpha included, where the default would blend them.
  // Transparent parts of the area therefore arrive transparent. Parts of the area outside the
  // source surface also come out transparent.
  cairo_set_operator(pc, CAIRO_OPERATOR_SOURCE);
  // The negative offset moves source pixel (sx, sy) to (0, 0) of the piece.
  cairo_set_source_surface(pc, target, -sx, -sy);
  cairo_paint(pc);
  cairo_destroy(pc);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, piece, dx, dy);
  // The rectangle limits the replacement to the copied size. A plain paint with the SOURCE
  // operator would also clear everything around the piece.
  cairo_rectangle(cr, dx, dy, w, h);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(piece);
}
}  // namespace

// Copies within the context's own picture. sx and sy are pixels of the surface, while dx and dy go
// through the context's transform and clip, so the two agree only when no transform is set.
void CopyArea(cairo_t* cr, int sx, int sy, int w, int h, int dx, int dy) {
  CopySurfaceArea(cr, cairo_get_target(cr), sx, sy, w, h, dx, dy);
}

void CopyAreaFrom(cairo_t* cr, const Canvas& source, int sx, int sy, int w, int h, int dx, int dy) {
  // The surface is borrowed from the source canvas, which must live until the call returns. It is
  // only read.
  CopySurfaceArea(cr, cairo_get_target(source.cr()), sx, sy, w, h, dx, dy);
}

void FillBackdrop(cairo_t* cr, double x, double y, double w, double h) {
  // The clip is needed because the haze below is painted without a shape of its own and the outer
  // rays spread far past the sides. The restore at the end removes it again.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  FillVertical(cr, x, y, w, h, Hex(0x12203F), pal::kNight);
  // A floodlight haze from above, and faint diagonal light rays.
  cairo_pattern_t* glow =
      cairo_pattern_create_radial(x + w / 2, y - h * 0.2, 0, x + w / 2, y - h * 0.2, std::max(w, h) * 0.9);
  // The haze is centred h * 0.2 above the upper edge, with a radius of 0.9 times the longer side.
  // For 800 x 600 at the origin that is centre (400, -120) and radius 720, so it fades out just at
  // the lower edge, y = 600, on the middle line. Past the last stop the gradient stays at alpha 0.
  cairo_pattern_add_color_stop_rgba(glow, 0, 0.45, 0.55, 0.85, 0.35);
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.1, 0.15, 0.3, 0.0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  for (int i = 0; i < 5; ++i) {
    // The five rays start 16 px wide at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width and end 140 px
    // wide. The middle one falls straight and the others lean outwards: at w = 800 ray 1 goes from
    // 240 to 40, ray 3 from 560 to 760.
    const double sx = x + w * (0.1 + 0.2 * i);
    cairo_move_to(cr, sx - 8, y);
    cairo_line_to(cr, sx + 8, y);
    cairo_line_to(cr, sx + (i - 2) * w * 0.25 + 70, y + h);
    cairo_line_to(cr, sx + (i - 2) * w * 0.25 - 70, y + h);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.7, 0.8, 1.0, 0.035);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void DrawPanel(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The shadow goes down first, shifted 3 right and 4 down. It reaches x + w + 3 and y + h + 4, so
  // a panel needs that much room outside its nominal box.
  RoundedRectPath(cr, x + 3, y + 4, w, h, radius);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_fill(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(p, 0, pal::kPanelBottom.r, pal::kPanelBottom.g, pal::kPanelBottom.b);
  cairo_pattern_add_color_stop_rgb(p, 1, pal::kPanelTop.r, pal::kPanelTop.g, pal::kPanelTop.b);
  RoundedRectPath(cr, x, y, w, h, radius);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Same half-pixel inset as in StrokeRect, so the rim stays inside the box and on whole pixels.
  RoundedRectPath(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
  SetColour(cr, pal::kRim, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void DrawPlate(cairo_t* cr, double x, double y, double w, double h, PlateTone tone, double radius) {
  // These are the values for a tone that is neither Light nor Mid. Fill, rim and rim strength
  // change together, and the drawing below is shared by all tones. Unlike a panel, a plate has no
  // shadow and stays within its box.
  Rgb fill = pal::kPlate, rim = pal::kRim;
  double rimAlpha = 0.45;
  if (tone == PlateTone::Light) {
    fill = pal::kLightPlate;
    rim = Hex(0x9AA8C4);
    rimAlpha = 1.0;
  } else if (tone == PlateTone::Mid) {
    fill = pal::kMidPlate;
    rim = Hex(0xB8C3DA);
    rimAlpha = 0.8;
  }
  RoundedRectPath(cr, x, y, w, h, radius);
  SetColour(cr, fill);
  cairo_fill(cr);
  RoundedRectPath(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
  SetColour(cr, rim, rimAlpha);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void DrawHelpBar(cairo_t* cr, double x, double y, double w, double h) {
  // The two 1 px edge lines must follow the gradient, as they lie on its first and last rows.
  FillVertical(cr, x, y, w, h, pal::kAccentLight, pal::kAccentDark);
  FillRect(cr, x, y + h - 1, w, 1, Hex(0x5A0A0E));
  FillRect(cr, x, y, w, 1, Hex(0xF06060), 0.6);
}

void DrawSeparator(cairo_t* cr, double x, double y, double w) { FillRect(cr, x, y, w, 1, pal::kRim, 0.6); }

// ---------------------------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------------------------

static void SelectFont(cairo_t* cr, const TextStyle& style) {
  // Sets the font on the context, where it stays until the next selection. Measuring and drawing
  // have to go through the same selection, or the widths would not fit the text. If the family is
  // not installed cairo takes a substitute, and the cap-height factors used below may then be off.
  cairo_select_font_face(cr, style.condensed ? "DejaVu Sans Condensed" : "DejaVu Sans",
                         CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, style.size);
  cairo_font_options_t* options = cairo_font_options_create();
  // With hinting off for shapes and metrics, glyph widths scale smoothly with the font size. That
  // keeps the stepwise shrinking in DrawTextInRect even.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Returns the advance, that is how far the pen moves, not the width of the ink, so trailing blanks
// count. As a side effect the style's font is left selected, and DrawText relies on that. An empty
// text gives 0.
double TextWidth(cairo_t* cr, const std::string& text, const TextStyle& style) {
  SelectFont(cr, style);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e.x_advance;
}

// y is the baseline, not the top of the text. x is the left end, the middle or the right end,
// according to align. Nothing is shrunk or wrapped here.
void DrawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style, Align align) {
  // Needed for Left alignment too, because this call also selects the font that cairo_show_text
  // uses below.
  const double w = TextWidth(cr, text, style);
  double left = x;
  if (align == Align::Centre) left = x - w / 2;
  if (align == Align::Right) left = x - w;
  if (style.shadow) {
    for (int i = 2; i >= 1; --i) {
      // The shadow is two copies, the farther one first: offset (1.6, 1.8), then (0.8, 0.9). Where
      // they overlap it gets darker, which gives a soft edge. Its strength follows the style's
      // alpha, so faded text has a faded shadow.
      cairo_move_to(cr, left + i * 0.8, y + i * 0.9);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.35 * style.alpha);
      cairo_show_text(cr, text.c_str());
    }
  }
  cairo_move_to(cr, left, y);
  SetColour(cr, style.colour, style.alpha);
  cairo_show_text(cr, text.c_str());
}

void DrawTextInRect(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
                    TextStyle style) {
  // The margin on each side is 8% of the width but at most 8: w = 60 gives 4.8, w = 200 gives 8.
  // The loop then takes half a unit off the size until the text fits or the size is down to 7.
  // Text still too long at that floor runs over. The style is a copy, so the caller's size stays
  // as it was.
  const double margin = std::min(8.0, w * 0.08);
  while (style.size > 7 && TextWidth(cr, text, style) > w - 2 * margin) style.size -= 0.5;
  // Capitals are about 0.73 of the font size high in DejaVu Sans. Centring by that height looks
  // even for labels: h = 40 and size 20 give capitals of 14.6 and a baseline at y + 27.3, so 12.7
  // stays free above and below. Descenders are not counted.
  const double capHeight = style.size * 0.73;
  DrawText(cr, text, x + w / 2, y + (h + capHeight) / 2, style, Align::Centre);
}

// ---------------------------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------------------------

void DrawButton(cairo_t* cr, double x, double y, double w, double h, const std::string& label, Look look,
                double labelSize, double radius) {
  // Builds the button from back to front: glow, body, sheen, rim, label. The order matters, as the
  // body covers the inner half of the glow and the rim covers the body's edge.
  const bool lit = look == Look::Lit;
  // The glow stays inside the button's own rectangle: around it lie other images of the atlas.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  if (lit) {
    // The glow: a few widening translucent gold outlines.
    for (int i = 3; i >= 1; --i) {
      RoundedRectPath(cr, x + 1.5 - i * 0.0, y + 1.5, w - 3, h - 3, radius);
      SetColour(cr, pal::kGlow, 0.18);
      // The three strokes, 4.5, 3 and 1.5 wide, share one path, so they add up towards its middle.
      // Three layers of 0.18 give about 0.45 there, falling off to a single layer at the outside.
      cairo_set_line_width(cr, i * 1.5);
      cairo_stroke(cr);
    }
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  const Rgb top = lit ? Hex(0x3D5EA8) : Hex(0x233A6E);
  const Rgb bottom = lit ? Hex(0x1C2F63) : Hex(0x15234A);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  // The body is inset by 2, which leaves a strip for the glow. The radius shrinks along with the
  // insets here and below so that the corners stay about parallel.
  RoundedRectPath(cr, x + 2, y + 2, w - 4, h - 4, radius - 1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // A soft sheen on the upper half.
  RoundedRectPath(cr, x + 3, y + 3, w - 6, (h - 6) / 2, radius - 2);
  // The sheen is translucent white, so it lightens the gradient under it and follows its colours
  // in both looks.
  cairo_set_source_rgba(cr, 1, 1, 1, lit ? 0.12 : 0.06);
  cairo_fill(cr);
  RoundedRectPath(cr, x + 2.5, y + 2.5, w - 5, h - 5, radius - 1);
  if (lit) {
    SetColour(cr, pal::kGold);
    cairo_set_line_width(cr, 2);
  } else {
    SetColour(cr, pal::kRim, 0.9);
    cairo_set_line_width(cr, 1);
  }
  cairo_stroke(cr);
  // An empty label leaves a bare button, which DrawIconButton uses to place its own text and
  // picture. A label is fitted to the whole button and, like the rest, cut off at its rectangle.
  if (!label.empty()) {
    TextStyle style;
    style.size = labelSize;
    style.colour = lit ? pal::kWhite : Hex(0xDDE3F0);  // a little brighter than the secondary text
    style.shadow = true;
    DrawTextInRect(cr, label, x, y, w, h, style);
  }
  cairo_restore(cr);
}

void DrawIconButton(cairo_t* cr, double x, double y, double w, double h, Icon icon, const std::string& label,
                    Look look) {
  // The bare button comes first, then the label from the bottom up, then the picture in what is
  // left above it. DrawButton has already dropped its clip, so neither label nor picture is cut at
  // the button's edge.
  DrawButton(cr, x, y, w, h, "", look, 12, 9);
  const bool lit = look == Look::Lit;
  TextStyle style;
  style.size = 12;
  style.condensed = true;
  style.colour = lit ? pal::kGlow : pal::kSecondary;
  style.shadow = true;
  // One line when it keeps 5 px from the rim on both sides, else two, cut at the blank nearest the
  // middle.
  std::vector<std::string> lines = {label};
  // The limit takes off 2.5 for the rim's position and 5 of free space on each side: w = 90 leaves
  // 75. The font size is fixed here, so a label is split rather than shrunk.
  if (TextWidth(cr, label, style) > w - 2 * (2.5 + 5)) {
    // npos means that no blank has been found yet. The distances are computed as doubles, because
    // unsigned subtraction would wrap left of the middle. Of two equally near blanks the first
    // wins. "League Tables" has its middle at 6.5 and is cut at index 6.
    size_t cut = std::string::npos;
    for (size_t i = 0; i < label.size(); ++i)
      if (label[i] == ' ' && (cut == std::string::npos || std::abs(double(i) - label.size() / 2.0) <
                                                              std::abs(double(cut) - label.size() / 2.0)))
        cut = i;
    // The blank itself is dropped. A label without one stays on a single line, even if that is too
    // wide, and there are never more than two lines.
    if (cut != std::string::npos) lines = {label.substr(0, cut), label.substr(cut + 1)};
  }
  // The cap height belongs to the fixed size 12 above (12 * 0.73 is about 8.8), so the two must
  // change together.
  constexpr double kLinePitch = 12, kCapHeight = 8.8;
  const double lastBaseline = y + h - 8;
  // The lines are stacked up from the last baseline. With y = 0, h = 80 and two lines, that
  // baseline is 72 and the first line's capitals begin at 72 - 12 - 8.8 = 51.2.
  const double firstCapTop = lastBaseline - kLinePitch * double(lines.size() - 1) - kCapHeight;
  for (size_t i = 0; i < lines.size(); ++i)
    DrawText(cr, lines[i], x + w / 2, lastBaseline - kLinePitch * double(lines.size() - 1 - i), style, Align::Centre);
  // The pictogram fills the room above the label, clear of the rim.
  const double top = y + 7, bottom = firstCapTop - 4;
  // The room above the label is h - 27.8 for one line and h - 39.8 for two. At h = 80 and w = 90
  // with two lines it is 40.2, less than 0.6 * w = 54, so 40.2 is used. The button must be tall
  // enough to keep this above zero, because DrawIcon scales by it and cairo rejects a zero scale.
  const double size = std::min(w * 0.6, bottom - top);
  DrawIcon(cr, icon, x + w / 2, top + (bottom - top) / 2, size, lit ? pal::kWhite : pal::kSecondary);
}

void DrawButtonPlate(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Uses the same insets and radii as the body and rim in DrawButton, so a plate and a button
  // given the same rectangle cover each other exactly.
  RoundedRectPath(cr, x + 2, y + 2, w - 4, h - 4, radius - 1);
  SetColour(cr, Hex(0x101B36));
  cairo_fill(cr);
  RoundedRectPath(cr, x + 2.5, y + 2.5, w - 5, h - 5, radius - 1);
  SetColour(cr, pal::kRim, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void DrawTitlePicture(cairo_t* cr, double x, double y, double w, double h, const std::string& word) {
  FillVertical(cr, x, y, w, h, Hex(0x1F3160), Hex(0x14213D));
  FillRect(cr, x, y + h - 3, w, 3, pal::kGold);
  // The side bar stops 3 px short of the bottom so that it doesn't cover the gold line.
  FillRect(cr, x, y, 4, h - 3, pal::kAccentLight);
  TextStyle style;
  style.size = h * 0.62;
  style.shadow = true;
  SelectFont(cr, style);
  // The word is centred in the h - 3 above the gold line. For h = 40 the size is 24.8, the
  // capitals about 18.1 and the baseline y + 27.55. The word is neither shrunk nor clipped, so a
  // long one needs a wide enough picture.
  const double capHeight = style.size * 0.73;
  DrawText(cr, word, x + 14, y + (h - 3 + capHeight) / 2, style, Align::Left);
}

// ---------------------------------------------------------------------------------------------
// Pitch, ball, gloves, goal
// ---------------------------------------------------------------------------------------------

void FillPitch(cairo_t* cr, double x, double y, double w, double h, double band) {
  cairo_save(cr);
  // The last light stripe may start inside the area and end outside it, so the clip cuts it at the
  // edge.
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  FillRect(cr, x, y, w, h, pal::kPitchDark);
  // Light stripes go over the dark ground at every second band, starting with a light one at x: w
  // = 100 and band = 20 give light at 0, 40 and 80. band must be above zero, or the loop would not
  // advance.
  for (double bx = x; bx < x + w; bx += 2 * band) FillRect(cr, bx, y, band, h, pal::kPitchLight);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, y, 0, y + h);
  // Darkens the upper edge by 35% and fades to nothing at the lower one.
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.35);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.0);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
}

void DrawBall(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  // The arc starts on the current path, so the caller must not leave a current point behind, or a
  // line would join it to the ball.
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  // The inner circle sits up and to the left of the centre, which puts the highlight there and
  // makes the ball look round.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.72, 0.75, 0.8);
  cairo_set_source(cr, p);
  // The circle is kept after filling because the clip below uses the same path. The clip then cuts
  // the rim patches to the ball's edge.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_clip(cr);
  // A central pentagon and five half patches at the rim.
  SetColour(cr, Hex(0x1A1A1A));
  const double pr = r * 0.36;
  for (int i = 0; i < 5; ++i) {
    // Corners are 72 degrees apart, beginning at the top.
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    if (i == 0) cairo_move_to(cr, cx + pr * std::cos(a), cy + pr * std::sin(a));
    else cairo_line_to(cr, cx + pr * std::cos(a), cy + pr * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    // Turned by half a step, 36 degrees, so that the rim patches and seams lie between the
    // pentagon's corners.
    const double a = -kPi / 2 + kPi / 5 + i * 2 * kPi / 5;
    // At 0.98 of the radius about half of each patch falls outside the ball and is clipped away.
    const double px = cx + r * 0.98 * std::cos(a), py = cy + r * 0.98 * std::sin(a);
    cairo_arc(cr, px, py, r * 0.3, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_move_to(cr, cx + pr * std::cos(a), cy + pr * std::sin(a));
    cairo_line_to(cr, px, py);
    // The lower limit keeps seams visible on small balls: r = 20 gives 1.2, while for r = 10 or
    // less the width stays at 0.6.
    cairo_set_line_width(cr, std::max(0.6, r * 0.06));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // With radius r - 0.4 and width 0.8 the outline covers the last 0.8 inside the ball and doesn't
  // make it larger.
  cairo_arc(cr, cx, cy, r - 0.4, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

static void GlovePath(cairo_t* cr, double x, double y, double w, double h, bool left) {
  // One glove in a w x h box, fingers up; the thumb points to the middle of the pair.
  const double palmTop = y + h * 0.38, cuffTop = y + h * 0.78;
  // The glove is one path of overlapping rounded boxes that the caller both strokes and fills, so
  // nothing from earlier may be left in it. The boxes run the same way round, so under cairo's
  // default winding rule their overlaps fill solid.
  cairo_new_path(cr);
  const double fw = w * 0.19;
  for (int i = 0; i < 4; ++i) {
    // Fingers are 0.19 of the width with gaps of 0.015, a step of 0.205. On the left glove they
    // span 0.1 to 0.905; the right one is shifted by 0.1 to leave room for its thumb.
    const double fx = x + w * 0.1 + i * (fw + w * 0.015) + (left ? w * 0.0 : w * 0.1);
    // The two middle fingers start at 0.02 of the height and the outer two at 0.1. The finger
    // farthest from the other glove drops by another 0.06: the first on the left glove, the last
    // on the right.
    const double ftop = y + h * (i == 0 || i == 3 ? 0.1 : 0.02) + (i == (left ? 0 : 3) ? h * 0.06 : 0);
    // The fingers reach 0.12 of the height into the palm, so no gap shows between the boxes.
    RoundedRectPath(cr, fx, ftop, fw, palmTop - ftop + h * 0.12, fw / 2);
  }
  const double px = x + w * (left ? 0.1 : 0.1), pw = w * 0.8;
  RoundedRectPath(cr, px, palmTop, pw, cuffTop - palmTop + 2, w * 0.12);
  // The thumb.
  const double tx = left ? x + w * 0.78 : x + w * 0.0;
  RoundedRectPath(cr, tx, y + h * 0.42, w * 0.24, h * 0.3, w * 0.11);
  RoundedRectPath(cr, x + w * 0.12, cuffTop, w * 0.76, h * 0.2, w * 0.05);
}

void DrawGloves(cairo_t* cr, double x, double y, double w, double h) {
  const double gw = w * 0.5;
  for (int side = 0; side < 2; ++side) {
    const bool left = side == 0;
    const double gx = x + (left ? 0 : gw);
    cairo_save(cr);
    // Outline first, fill over it: the overlapping parts then show one clean outer edge.
    GlovePath(cr, gx, y, gw, h, left);
    cairo_set_source_rgba(cr, 0.08, 0.12, 0.25, 1);
    cairo_set_line_width(cr, 2.0);
    // The stroke also draws the edges where the boxes cross inside the glove. Keeping the path and
    // filling it afterwards hides them, along with the inner half of the outer line, so about 1 px
    // of outline remains.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(gx, 0, gx + gw, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.97, 0.98, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.80, 0.85, 0.93);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Finger seams, the green palm stripe and the gold strap.
    cairo_set_source_rgba(cr, 0.3, 0.36, 0.5, 0.8);
    cairo_set_line_width(cr, std::max(0.6, w * 0.02));
    for (int i = 1; i < 4; ++i) {
      // Repeats the finger spacing of GlovePath to hit the middle of the gaps. For the left glove
      // the first seam is at 0.1 + 0.205 - 0.008 = 0.297, between the finger ending at 0.29 and
      // the next at 0.305. A change to the spacing there has to be made here too.
      const double sx = gx + gw * 0.1 + i * (gw * 0.19 + gw * 0.015) + (left ? 0.0 : gw * 0.1) - gw * 0.008;
      cairo_move_to(cr, sx, y + h * 0.2);
      cairo_line_to(cr, sx, y + h * 0.45);
    }
    cairo_stroke(cr);
    FillRect(cr, gx + gw * 0.14, y + h * 0.55, gw * 0.72, h * 0.06, pal::kGood);
    FillRect(cr, gx + gw * 0.12, y + h * 0.8, gw * 0.76, h * 0.07, pal::kGold);
    cairo_restore(cr);
  }
}

void DrawGoal(cairo_t* cr, double x, double y, double w, double h) {
  // Posts and bar are 1.8% of the width but not thinner than 3: w = 100 gives 3, w = 400 gives
  // 7.2.
  const double post = std::max(3.0, w * 0.018);
  // The net: a grid inside the frame, with a darker back.
  FillRect(cr, x + post, y + post, w - 2 * post, h - post, Hex(0x0F2A18), 0.55);
  cairo_save(cr);
  // The grid lines run across the full box; the clip keeps them inside the frame.
  cairo_rectangle(cr, x + post, y + post, w - 2 * post, h - post);
  cairo_clip(cr);
  cairo_set_line_width(cr, 1);
  cairo_set_source_rgba(cr, 0.9, 0.93, 1.0, 0.35);
  // At least 6 between lines, so a small goal doesn't fill up with net: w = 400 gives 10, and up
  // to w = 240 it stays at 6. The limit also keeps both loops moving forward.
  const double mesh = std::max(6.0, w / 40);
  for (double gx = x; gx < x + w; gx += mesh) {
    cairo_move_to(cr, gx + 0.5, y);
    cairo_line_to(cr, gx + 0.5, y + h);
  }
  for (double gy = y; gy < y + h; gy += mesh) {
    cairo_move_to(cr, x, gy + 0.5);
    cairo_line_to(cr, x + w, gy + 0.5);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // The frame comes after the net and covers the edge of its dark back. There is no bar at the
  // bottom, since the posts stand on the ground.
  FillRect(cr, x, y, w, post, pal::kWhite);
  FillRect(cr, x, y, post, h, pal::kWhite);
  FillRect(cr, x + w - post, y, post, h, pal::kWhite);
  FillRect(cr, x + post, y + post, w - 2 * post, 1, Hex(0x9AA0AA));
}

// ---------------------------------------------------------------------------------------------
// Players and stands
// ---------------------------------------------------------------------------------------------

namespace {
// A pose as joint positions in a 100x100 box, y down.
struct Joints {
  // Points are {x, y}. For paired joints the first index is the side, and a side's elbow and hand,
  // or knee and foot, belong together. PoseJoints fills these by position, so reordering them
  // would move limbs without a compile error.
  double head[2], neck[2], hip[2], elbow[2][2], hand[2][2], knee[2][2], foot[2][2];
};
// Gives the fixed joint table for a pose. Standing leaves the switch and takes the table at the
// end, which also serves any value without a case. The running and diving figures are not
// symmetric; DrawPlayer turns them round by mirroring.
Joints PoseJoints(Pose pose) {
  switch (pose) {
    case Pose::Running:
      return {{56, 11}, {53, 23}, {48, 53}, {{64, 35}, {40, 38}}, {{69, 24}, {32, 48}},
              {{63, 67}, {37, 71}}, {{58, 90}, {24, 82}}};
    case Pose::Kicking:
      return {{44, 11}, {45, 23}, {48, 53}, {{32, 33}, {60, 33}}, {{22, 40}, {72, 38}},
              {{44, 74}, {62, 65}}, {{42, 96}, {80, 60}}};
    case Pose::Diving:
      return {{18, 42}, {27, 46}, {58, 56}, {{16, 34}, {18, 40}}, {{4, 28}, {6, 34}},
              {{76, 55}, {74, 62}}, {{94, 54}, {92, 66}}};
    case Pose::Lifting:
      return {{50, 13}, {50, 25}, {50, 57}, {{33, 20}, {67, 20}}, {{31, 4}, {69, 4}},
              {{41, 76}, {59, 76}}, {{37, 96}, {63, 96}}};
    case Pose::Sitting:
      return {{50, 30}, {50, 42}, {50, 70}, {{37, 56}, {63, 56}}, {{43, 70}, {57, 70}},
              {{38, 73}, {62, 73}}, {{39, 96}, {61, 96}}};
    case Pose::Pointing:
      return {{50, 11}, {50, 23}, {50, 55}, {{36, 28}, {61, 40}}, {{20, 16}, {62, 55}},
              {{45, 75}, {55, 75}}, {{44, 96}, {56, 96}}};
    case Pose::Standing:
      break;
  }
  return {{50, 11}, {50, 23}, {50, 55}, {{39, 38}, {61, 38}}, {{37, 55}, {63, 55}},
          {{45, 75}, {55, 75}}, {{44, 96}, {56, 96}}};
}

// Draws both segments as one stroke so that the line join closes the bend at b. The round ends and
// joins come from the state DrawPlayer sets. The width is in pose units.
void Limb(cairo_t* cr, const double* a, const double* b, const double* c, double width, Rgb colour) {
  cairo_move_to(cr, a[0], a[1]);
  cairo_line_to(cr, b[0], b[1]);
  cairo_line_to(cr, c[0], c[1]);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}
}  // namespace

void DrawPlayer(cairo_t* cr, double x, double y, double h, Pose pose, Rgb jersey, Rgb shorts, bool mirrored) {
  const Joints j = PoseJoints(pose);
  const Rgb skin = Hex(0xC98E64), boot = Hex(0x1A1A1A);
  cairo_save(cr);
  // A mirrored figure has its x axis flipped by the negative scale, so the origin first moves
  // right by h. Pose x = 0 then lands on x + h and x = 100 on x: the figure stays in the same h x
  // h box.
  cairo_translate(cr, x + (mirrored ? h : 0), y);
  cairo_scale(cr, (mirrored ? -h : h) / 100.0, h / 100.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A soft dark outline first (the same strokes, wider), so the figure stands out on any ground.
  for (int pass = 0; pass < 2; ++pass) {
    // Four more units of width leave an edge of 2 around each limb. The whole outline is drawn
    // before the colours, so no dark line crosses the figure where limbs overlap.
    const double extra = pass == 0 ? 4 : 0;
    const Rgb dark = Hex(0x0A0F1C);
    // Legs, body, arms and head go down in this order, so arms lie over the body and the head over
    // the neck.
    for (int side = 0; side < 2; ++side) {
      Limb(cr, j.hip, j.knee[side], j.foot[side], 9 + extra, pass == 0 ? dark : skin);
      if (pass == 1) {
        cairo_move_to(cr, j.hip[0], j.hip[1]);
        // Shorts cover the thigh from the hip halfway to the knee, and at 11 wide they hide the 9
        // wide leg. For the first running leg, hip (48, 53) and knee (63, 67) give an end at
        // (55.5, 60).
        cairo_line_to(cr, (j.hip[0] + j.knee[side][0]) / 2, (j.hip[1] + j.knee[side][1]) / 2);
        SetColour(cr, shorts);
        cairo_set_line_width(cr, 11);
        cairo_stroke(cr);
        cairo_arc(cr, j.foot[side][0], j.foot[side][1], 4.5, 0, 2 * kPi);
        SetColour(cr, boot);
        cairo_fill(cr);
      }
    }
    cairo_move_to(cr, j.neck[0], j.neck[1]);
    cairo_line_to(cr, j.hip[0], j.hip[1]);
    SetColour(cr, pass == 0 ? dark : jersey);
    cairo_set_line_width(cr, 17 + extra);
    cairo_stroke(cr);
    for (int side = 0; side < 2; ++side) {
      Limb(cr, j.neck, j.elbow[side], j.hand[side], 7 + extra, pass == 0 ? dark : jersey);
      if (pass == 1) {
        // The whole arm has the jersey's colour, and a disc just wider than the arm makes the
        // hand.
        cairo_arc(cr, j.hand[side][0], j.hand[side][1], 3.6, 0, 2 * kPi);
        SetColour(cr, skin);
        cairo_fill(cr);
      }
    }
    // This is a radius, not a line width, so half the extra gives the same 2-unit edge.
    cairo_arc(cr, j.head[0], j.head[1], 8.5 + extra / 2, 0, 2 * kPi);
    SetColour(cr, pass == 0 ? dark : skin);
    cairo_fill(cr);
  }
  // Hair over the top of the head.
  cairo_arc(cr, j.head[0], j.head[1], 8.5, kPi * 1.05, kPi * 1.95);
  // The arc runs over the top from 189 to 351 degrees. Closing it draws a straight hairline a
  // little above the centre of the head.
  cairo_close_path(cr);
  SetColour(cr, Hex(0x3A2618));
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawStands(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  // Dots at the sides and the last board panel can reach past the area, so they are cut here.
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  FillVertical(cr, x, y, w, h, Hex(0x0E1830), Hex(0x24345E));
  // Tiers of spectators: dots in a few shirt colours, in a fixed pattern.
  const Rgb shirts[5] = {pal::kRim, pal::kAccentLight, Hex(0xE6EAF2), pal::kGold, Hex(0x3A5A9A)};
  // The board takes a quarter of the height but at most 7: h = 20 gives 5, h = 40 gives 7. The
  // rows of dots end above it.
  const double board = std::min(7.0, h * 0.25);
  int k = 0;
  for (double ty = y + 3; ty < y + h - board - 2; ty += 5) {
    // Every other row is shifted by half a step, 2.5, so that the dots interlock. k runs on across
    // the rows and is not reset.
    for (double tx = x + (int((ty - y) / 5) % 2) * 2.5; tx < x + w; tx += 5, ++k) {
      cairo_arc(cr, tx + 1.5, ty + 1.5, 1.6, 0, 2 * kPi);
      // Stepping by 7 modulo 5 moves two colours on for each dot, so a row runs through all five
      // before repeating. The row's height shifts the start. No random numbers are used, so the
      // same arguments give the same crowd. ty must not be negative, as a negative remainder would
      // index before the array.
      SetColour(cr, shirts[(k * 7 + int(ty)) % 5], 0.75);
      cairo_fill(cr);
    }
  }
  // The advertising board at the pitch's edge: light panels on blue.
  FillRect(cr, x, y + h - board, w, board, Hex(0x1E3F8A));
  for (double bx = x + 4; bx < x + w; bx += 36) FillRect(cr, bx, y + h - board + 2, 22, board - 4, Hex(0xC9D3E8), 0.8);
  FillRect(cr, x, y + h - 1, w, 1, pal::kWhite, 0.5);
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// Flags
// ---------------------------------------------------------------------------------------------

void DrawFlag(cairo_t* cr, double x, double y, double w, double h, int nation) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // Numbers without a case, 0 among them, get the red, white and blue flag at the end.
  switch (nation) {
    case 1:  // black, red, gold
      FillRect(cr, x, y, w, h / 3, Hex(0x000000));
      FillRect(cr, x, y + h / 3, w, h / 3, Hex(0xDD0000));
      // The last stripe is made 1 larger so that rounding of the thirds leaves no gap at the edge;
      // the clip takes off the surplus. The vertical flags do the same in width.
      FillRect(cr, x, y + 2 * h / 3, w, h / 3 + 1, Hex(0xFFCE00));
      break;
    case 2:  // red, yellow (double), red
      FillRect(cr, x, y, w, h, Hex(0xAA151B));
      FillRect(cr, x, y + h / 4, w, h / 2, Hex(0xF1BF00));
      break;
    case 3:  // blue, white, red
      FillRect(cr, x, y, w / 3, h, Hex(0x002395));
      FillRect(cr, x + w / 3, y, w / 3, h, Hex(0xFFFFFF));
      FillRect(cr, x + 2 * w / 3, y, w / 3 + 1, h, Hex(0xED2939));
      break;
    case 4:  // red cross on white
      FillRect(cr, x, y, w, h, Hex(0xFFFFFF));
      // Both bars are centred: 0.42 plus half of 0.16 is 0.5, and so is 0.4 plus half of 0.2.
      FillRect(cr, x + w * 0.42, y, w * 0.16, h, Hex(0xCE1124));
      FillRect(cr, x, y + h * 0.4, w, h * 0.2, Hex(0xCE1124));
      break;
    case 5:  // green, white, red
      FillRect(cr, x, y, w / 3, h, Hex(0x009246));
      FillRect(cr, x + w / 3, y, w / 3, h, Hex(0xFFFFFF));
      FillRect(cr, x + 2 * w / 3, y, w / 3 + 1, h, Hex(0xCE2B37));
      break;
    default:  // red, white, blue
      FillRect(cr, x, y, w, h / 3, Hex(0xAE1C28));
      FillRect(cr, x, y + h / 3, w, h / 3, Hex(0xFFFFFF));
      FillRect(cr, x, y + 2 * h / 3, w, h / 3 + 1, Hex(0x21468B));
      break;
  }
  cairo_restore(cr);
  // Drawn over the finished flag so that white fields keep a visible edge.
  StrokeRect(cr, x, y, w, h, Hex(0x000000), 0.5);
}

// ---------------------------------------------------------------------------------------------
// Faces
// ---------------------------------------------------------------------------------------------

namespace {
// The style decides where hair is painted in DrawFace: Afro only behind the head, Long behind and
// on top, the others on top. Bald adds just a shine.
enum class Hair { Short, Buzz, Long, Curly, Bald, Spiky, SidePart, Ponytail, Afro };
struct FaceLook {
  // The five colours are given by position in kFaces, in this order. Swapping two would still
  // compile and give the wrong picture.
  Rgb skin, hair, jersey, trim, backdrop;
  Hair hairStyle;
  bool beard, moustache;
  double jaw;  // 0 narrow .. 1 broad
};
// Faces are numbered from 1, so face 1 is the first row. Adding a row means changing the array
// size and the upper limit in DrawFace as well.
const FaceLook kFaces[9] = {
    {Hex(0xF1C9A5), Hex(0x6B4423), Hex(0xE0B020), Hex(0x202020), Hex(0x2A4A8A), Hair::SidePart, false, false, 0.4},
    {Hex(0x8D5524), Hex(0x1A1110), Hex(0x2E9E4A), Hex(0xFFFFFF), Hex(0x3A2A6A), Hair::Buzz, true, false, 0.7},
    {Hex(0xE8B990), Hex(0xD9A441), Hex(0xD23C3C), Hex(0xFFFFFF), Hex(0x1E4A5A), Hair::Long, false, false, 0.3},
    {Hex(0xC68642), Hex(0x2B1B10), Hex(0x7A3FB0), Hex(0xF2C230), Hex(0x4A2A2A), Hair::Curly, false, true, 0.6},
    {Hex(0xFFDBB4), Hex(0xB5542A), Hex(0x1E7FD0), Hex(0xFFFFFF), Hex(0x2A5A3A), Hair::Spiky, false, false, 0.5},
    {Hex(0x5C3A21), Hex(0x0D0D0D), Hex(0xF07820), Hex(0x1A1A1A), Hex(0x2A3A6A), Hair::Bald, true, true, 0.8},
    {Hex(0xE0AC69), Hex(0x3B2A1A), Hex(0x101010), Hex(0x3FBF5A), Hex(0x5A4A2A), Hair::Short, true, false, 0.55},
    {Hex(0xF5D0B0), Hex(0x8A8A8A), Hex(0x9AD03A), Hex(0x1A1A1A), Hex(0x3A3A5A), Hair::Ponytail, false, true, 0.45},
    {Hex(0x3D2314), Hex(0x120C08), Hex(0x20B0C0), Hex(0xFFFFFF), Hex(0x5A2A4A), Hair::Afro, false, false, 0.65},
};

// Appends an ellipse to the path by drawing a unit circle under a temporary scale. Path points are
// stored already transformed, so they survive the restore, and a later stroke has an even width
// because the scale is gone by then. Both radii must be non-zero.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}
}  // namespace

void DrawFace(cairo_t* cr, double x, double y, double w, double h, int face) {
  // Numbers out of range take the nearest face: 0 gives the first and 12 the ninth.
  const FaceLook& f = kFaces[std::clamp(face, 1, 9) - 1];
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  // Everything below is laid out in a box of 146 x 172 units, with the face centred on x = 73. A
  // rectangle of other proportions stretches the portrait. Parts are painted from back to front,
  // so moving a block changes what covers what.
  cairo_scale(cr, w / 146.0, h / 172.0);
  // Backdrop: a stand in the team's colour, blurred into stripes of light.
  FillVertical(cr, 0, 0, 146, 172, Mix(f.backdrop, pal::kWhite, 0.15), Mix(f.backdrop, pal::kNight, 0.6));
  for (int i = 0; i < 6; ++i) FillRect(cr, 0, 20 + i * 14, 146, 5, pal::kWhite, 0.04);
  // A darker skin tone for neck and ears, for the edge of the face and, darkened once more, for
  // the nose.
  const Rgb skinShade = Mix(f.skin, Hex(0x000000), 0.22);
  // Shoulders and jersey.
  cairo_move_to(cr, -5, 172);
  // The shoulders begin at x = -5 and end at 151, beyond the box, so their outer ends are cut by
  // the clip.
  cairo_curve_to(cr, -2, 138, 20, 128, 50, 124);
  cairo_line_to(cr, 96, 124);
  cairo_curve_to(cr, 126, 128, 148, 138, 151, 172);
  cairo_close_path(cr);
  SetColour(cr, f.jersey);
  cairo_fill(cr);
  // Jersey shading and the sleeves' stripes.
  FillRect(cr, 0, 150, 146, 3, f.trim, 0.8);
  cairo_move_to(cr, 18, 172);
  cairo_curve_to(cr, 20, 150, 30, 138, 44, 132);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, 128, 172);
  cairo_curve_to(cr, 126, 150, 116, 138, 102, 132);
  // Uses the colour and width set for the first crease, as a stroke clears the path but not the
  // settings.
  cairo_stroke(cr);
  // Neck and collar.
  cairo_rectangle(cr, 60, 104, 26, 26);
  SetColour(cr, skinShade);
  cairo_fill(cr);
  cairo_move_to(cr, 52, 124);
  cairo_line_to(cr, 73, 142);
  cairo_line_to(cr, 94, 124);
  cairo_set_line_width(cr, 6);
  SetColour(cr, f.trim);
  cairo_stroke(cr);
  // Long hair falls behind the head.
  if (f.hairStyle == Hair::Long) {
    // This has to come before ears and head, which then cover its middle and leave hair showing at
    // the sides. The hair on top follows after the head.
    RoundedRectPath(cr, 34, 34, 78, 88, 30);
    SetColour(cr, f.hair);
    cairo_fill(cr);
  }
  if (f.hairStyle == Hair::Afro) {
    Ellipse(cr, 73, 50, 48, 42);
    SetColour(cr, f.hair);
    cairo_fill(cr);
  }
  // Ears and head.
  Ellipse(cr, 40, 74, 7, 11);
  Ellipse(cr, 106, 74, 7, 11);
  SetColour(cr, skinShade);
  cairo_fill(cr);
  // Ranges from 24 for a narrow jaw to 32 for a broad one. It moves only the curves' control
  // points near the chin: jaw 0.5 gives 28, so they lie 25.2 to either side of 73, while the chin
  // itself stays at y = 114.
  const double jaw = 24 + 8 * f.jaw;
  cairo_move_to(cr, 40, 60);
  cairo_curve_to(cr, 40, 28, 106, 28, 106, 60);
  cairo_curve_to(cr, 106, 90, 73 + jaw * 0.9, 112, 73, 114);
  cairo_curve_to(cr, 73 - jaw * 0.9, 112, 40, 90, 40, 60);
  cairo_close_path(cr);
  // The light spot is up and left of the middle and darkens to the shaded tone at the edge, which
  // gives the flat outline some depth.
  cairo_pattern_t* sk = cairo_pattern_create_radial(62, 58, 4, 73, 70, 50);
  cairo_pattern_add_color_stop_rgb(sk, 0, Mix(f.skin, pal::kWhite, 0.15).r, Mix(f.skin, pal::kWhite, 0.15).g,
                                   Mix(f.skin, pal::kWhite, 0.15).b);
  cairo_pattern_add_color_stop_rgb(sk, 1, skinShade.r, skinShade.g, skinShade.b);
  cairo_set_source(cr, sk);
  cairo_fill(cr);
  cairo_pattern_destroy(sk);
  // Hair on top.
  SetColour(cr, f.hair);
  // The hair colour set above holds for all cases that fill hair; Bald sets its own.
  switch (f.hairStyle) {
    case Hair::Short:
    case Hair::SidePart:
    case Hair::Long:
    case Hair::Ponytail:
      cairo_move_to(cr, 38, 66);
      cairo_curve_to(cr, 32, 22, 114, 18, 108, 66);
      // The path went over the crown from left to right and now comes back along the forehead.
      // Only this last part of the hairline differs between the side parting and the other styles
      // here.
      cairo_curve_to(cr, 104, 50, 96, 44, 86, 42);
      if (f.hairStyle == Hair::SidePart) cairo_curve_to(cr, 70, 50, 52, 46, 44, 54);
      else cairo_curve_to(cr, 66, 48, 50, 44, 42, 58);
      cairo_close_path(cr);
      cairo_fill(cr);
      if (f.hairStyle == Hair::Ponytail) {
        Ellipse(cr, 110, 48, 8, 14);
        cairo_fill(cr);
      }
      break;
    case Hair::Buzz:
      cairo_move_to(cr, 41, 58);
      cairo_curve_to(cr, 40, 28, 106, 28, 105, 58);
      cairo_curve_to(cr, 96, 42, 50, 42, 41, 58);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Hair::Curly:
      for (int i = 0; i < 9; ++i) {
        // Nine curls sit on a half ellipse from left over the top to right, 22.5 degrees apart.
        // The fifth, at i = 4, is the highest, at (73, 28).
        const double a = kPi + i * kPi / 8;
        Ellipse(cr, 73 + 34 * std::cos(a), 54 + 26 * std::sin(a), 10, 9);
        cairo_fill(cr);
      }
      break;
    case Hair::Spiky:
      cairo_move_to(cr, 40, 58);
      for (int i = 0; i <= 8; ++i) {
        // Nine spikes, each 8.25 wide, with tips at heights 22 and 30 in turn. The first goes up
        // to (44, 22) and down to (48.25, 44), where the next begins.
        const double sx = 40 + i * 8.25;
        cairo_line_to(cr, sx + 4, 22 + (i % 2) * 8);
        cairo_line_to(cr, sx + 8.25, 44);
      }
      cairo_line_to(cr, 106, 58);
      cairo_curve_to(cr, 96, 42, 50, 42, 40, 58);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Hair::Bald:
      Ellipse(cr, 62, 40, 12, 5);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.15);
      cairo_fill(cr);
      break;
    // Nothing to add: this hair was painted before the head and shows around it.
    case Hair::Afro:
      break;
  }
  // Eyebrows, eyes, nose, mouth.
  SetColour(cr, Mix(f.hair, Hex(0x000000), 0.3));
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 52, 64);
  cairo_line_to(cr, 65, 62);
  cairo_move_to(cr, 81, 62);
  cairo_line_to(cr, 94, 64);
  cairo_stroke(cr);
  // The eyes lie 14.5 to either side of the middle line at 73. The pupil is painted after the
  // white, as it lies on top of it.
  for (double ex : {58.5, 87.5}) {
    Ellipse(cr, ex, 72, 5.5, 3.5);
    SetColour(cr, pal::kWhite);
    cairo_fill(cr);
    Ellipse(cr, ex + 0.5, 72, 2.6, 2.6);
    SetColour(cr, Hex(0x2A1E14));
    cairo_fill(cr);
  }
  cairo_move_to(cr, 73, 74);
  cairo_curve_to(cr, 71, 84, 68, 88, 73, 90);
  cairo_curve_to(cr, 76, 90, 78, 89, 78, 88);
  SetColour(cr, Mix(skinShade, Hex(0x000000), 0.2));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  if (f.beard) {
    // The outline follows the jaw down to the chin and returns along a higher curve at y = 100,
    // leaving the cheeks free. It is painted before the mouth, which would otherwise be partly
    // covered.
    cairo_move_to(cr, 42, 76);
    cairo_curve_to(cr, 46, 104, 64, 114, 73, 114);
    cairo_curve_to(cr, 82, 114, 100, 104, 104, 76);
    cairo_curve_to(cr, 98, 96, 84, 100, 73, 100);
    cairo_curve_to(cr, 62, 100, 48, 96, 42, 76);
    cairo_close_path(cr);
    SetColour(cr, f.hair, 0.85);
    cairo_fill(cr);
  }
  if (f.moustache) {
    RoundedRectPath(cr, 62, 92, 22, 5, 2.5);
    SetColour(cr, f.hair);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 64, 99);
  cairo_curve_to(cr, 69, 103, 77, 103, 82, 99);
  SetColour(cr, Hex(0x7A2A22));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // The keeper's number on the chest.
  TextStyle number;
  // The size is in units of the 146 x 172 box, so the number grows with the portrait.
  number.size = 20;
  number.colour = f.trim;
  DrawText(cr, "1", 73, 166, number, Align::Centre);
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// Icons
// ---------------------------------------------------------------------------------------------

void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, Rgb colour, double alpha) {
  cairo_new_path(cr);  // a text drawn before leaves a current point that an arc would join
  cairo_save(cr);
  cairo_translate(cr, cx - size / 2, cy - size / 2);
  // From here an icon is drawn in a box of 100 x 100 units centred on (cx, cy), so line widths
  // scale with it. size must be above zero.
  cairo_scale(cr, size / 100.0, size / 100.0);
  SetColour(cr, colour, alpha);
  // Colour, width, caps and joins are starting values; cases that need a different width set it
  // before they stroke, since cairo reads the width at that moment.
  cairo_set_line_width(cr, 8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // dir mirrors the arrow about x = 50: with 1 the tip is at 80, with -1 at 20. It strokes with
  // the current width, so callers set that first.
  auto arrow = [&](double dir) {  // dir +1 right, -1 left
    cairo_move_to(cr, 50 - 30 * dir, 50);
    cairo_line_to(cr, 50 + 28 * dir, 50);
    cairo_move_to(cr, 50 + 8 * dir, 28);
    cairo_line_to(cr, 50 + 30 * dir, 50);
    cairo_line_to(cr, 50 + 8 * dir, 72);
    cairo_stroke(cr);
  };
  auto triangle = [&](double x0) {
    cairo_move_to(cr, x0, 26);
    cairo_line_to(cr, x0 + 26, 50);
    cairo_line_to(cr, x0, 74);
    cairo_close_path(cr);
    cairo_fill(cr);
  };
  switch (icon) {
    case Icon::NextMatch: {
      // DrawBall takes picture coordinates, so the icon's scale must go first. The new save pairs
      // with the restore at the end of the function. The ball has its own colours and ignores the
      // icon's colour and alpha.
      cairo_restore(cr);
      cairo_save(cr);
      DrawBall(cr, cx, cy, size * 0.36);
      break;
    }
    case Icon::Training:
    case Icon::Weights:
      cairo_rectangle(cr, 22, 46, 56, 8);
      cairo_fill(cr);
      RoundedRectPath(cr, 12, 30, 12, 40, 3);
      RoundedRectPath(cr, 76, 30, 12, 40, 3);
      RoundedRectPath(cr, 4, 38, 8, 24, 2);
      RoundedRectPath(cr, 88, 38, 8, 24, 2);
      cairo_fill(cr);
      break;
    case Icon::Statistics:
    case Icon::LeagueTables:
      if (icon == Icon::Statistics) {
        // The three bars stand on one line: 56 + 30, 36 + 50 and 18 + 68 all make 86.
        cairo_rectangle(cr, 16, 56, 16, 30);
        cairo_rectangle(cr, 42, 36, 16, 50);
        cairo_rectangle(cr, 68, 18, 16, 68);
        cairo_fill(cr);
      } else {
        for (int i = 0; i < 5; ++i) {
          cairo_rectangle(cr, 14, 16 + i * 15, 12, 9);
          cairo_rectangle(cr, 32, 16 + i * 15, 54, 9);
        }
        cairo_fill(cr);
      }
      break;
    case Icon::Contract:
      cairo_move_to(cr, 24, 10);
      cairo_line_to(cr, 64, 10);
      cairo_line_to(cr, 80, 26);
      cairo_line_to(cr, 80, 90);
      cairo_line_to(cr, 24, 90);
      cairo_close_path(cr);
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
      for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 34, 34 + i * 12);
        cairo_line_to(cr, 70, 34 + i * 12);
      }
      cairo_move_to(cr, 40, 80);
      cairo_curve_to(cr, 48, 70, 54, 86, 66, 76);
      // The text lines and the signature are still one open path, so this width applies to both.
      // The page outline was already stroked at 6.
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      break;
    case Icon::Options:
      for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 50, 50);
        cairo_rotate(cr, i * kPi / 4);
        // Each tooth is the same box turned about the centre in steps of 45 degrees. It reaches in
        // to 26, inside the disc of radius 29 drawn next, so no gap shows.
        cairo_rectangle(cr, -7, -42, 14, 16);
        cairo_fill(cr);
        cairo_restore(cr);
      }
      cairo_arc(cr, 50, 50, 29, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_arc(cr, 50, 50, 12, 0, 2 * kPi);
      // The hole is painted in a panel colour, not cut out, so it looks like a hole only on a
      // ground of about that colour.
      SetColour(cr, pal::kPanelTop);
      cairo_fill(cr);
      break;
    case Icon::Back:
    case Icon::ArrowLeft:
      cairo_set_line_width(cr, 12);
      arrow(-1);
      break;
    case Icon::ArrowRight:
      cairo_set_line_width(cr, 12);
      arrow(1);
      break;
    case Icon::Quit:
      // The arc leaves a gap of 1.2 radians around the top, and the upright line then passes
      // through it.
      cairo_arc(cr, 50, 54, 32, -kPi / 2 + 0.6, 3 * kPi / 2 - 0.6);
      cairo_set_line_width(cr, 9);
      cairo_stroke(cr);
      cairo_move_to(cr, 50, 12);
      cairo_line_to(cr, 50, 50);
      cairo_stroke(cr);
      break;
    case Icon::ShootPractice:
      cairo_rectangle(cr, 10, 22, 80, 50);
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
      // The frame above is in icon units, but the ball needs picture coordinates, so the transform
      // is dropped and a fresh save made for the final restore.
      cairo_restore(cr);
      cairo_save(cr);
      DrawBall(cr, cx + size * 0.1, cy + size * 0.1, size * 0.18);
      break;
    case Icon::Running:
      cairo_arc(cr, 60, 16, 9, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_move_to(cr, 56, 30);
      cairo_line_to(cr, 46, 58);
      cairo_line_to(cr, 62, 72);
      cairo_line_to(cr, 56, 92);
      cairo_move_to(cr, 46, 58);
      cairo_line_to(cr, 26, 88);
      cairo_move_to(cr, 54, 36);
      cairo_line_to(cr, 74, 50);
      cairo_move_to(cr, 54, 36);
      cairo_line_to(cr, 32, 44);
      cairo_stroke(cr);
      break;
    case Icon::TeamTalk:
    case Icon::CoachTalk:
      RoundedRectPath(cr, 8, 14, 60, 40, 12);
      cairo_fill(cr);
      cairo_move_to(cr, 20, 50);
      cairo_line_to(cr, 14, 66);
      cairo_line_to(cr, 34, 52);
      cairo_fill(cr);
      RoundedRectPath(cr, 40, 46, 52, 34, 10);
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
      break;
    case Icon::FriendlyMatch:
      cairo_move_to(cr, 10, 64);
      cairo_line_to(cr, 34, 40);
      cairo_line_to(cr, 50, 52);
      cairo_line_to(cr, 66, 40);
      cairo_line_to(cr, 90, 64);
      cairo_set_line_width(cr, 10);
      cairo_stroke(cr);
      cairo_arc(cr, 30, 26, 9, 0, 2 * kPi);
      // This arc is joined to the first by a line at y = 26, and the closing line runs back at the
      // same height. They enclose no area, so one fill gives two separate discs.
      cairo_arc(cr, 70, 26, 9, 0, 2 * kPi);
      cairo_fill(cr);
      break;
    case Icon::Rest:
      cairo_arc(cr, 46, 52, 34, 0.9, 2 * kPi - 0.9);
      // The crescent's outer edge runs clockwise round the left side; this arc comes back the
      // other way on a smaller circle shifted right, so only the sickle between the two is filled.
      cairo_arc_negative(cr, 62, 44, 26, 2 * kPi - 1.1, 1.3);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Icon::Career:
      cairo_move_to(cr, 30, 14);
      cairo_line_to(cr, 70, 14);
      cairo_curve_to(cr, 70, 54, 58, 60, 50, 60);
      cairo_curve_to(cr, 42, 60, 30, 54, 30, 14);
      cairo_fill(cr);
      cairo_rectangle(cr, 44, 58, 12, 16);
      cairo_rectangle(cr, 30, 74, 40, 10);
      cairo_fill(cr);
      cairo_move_to(cr, 30, 22);
      cairo_curve_to(cr, 12, 22, 14, 44, 34, 44);
      cairo_move_to(cr, 70, 22);
      cairo_curve_to(cr, 88, 22, 86, 44, 66, 44);
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      break;
    case Icon::WorldRanking:
      cairo_arc(cr, 50, 50, 36, 0, 2 * kPi);
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
      // Ellipse has removed its scale before this is stroked, so the meridian is as thick as the
      // outer circle.
      Ellipse(cr, 50, 50, 15, 36);
      cairo_stroke(cr);
      cairo_move_to(cr, 14, 50);
      cairo_line_to(cr, 86, 50);
      cairo_move_to(cr, 20, 32);
      cairo_line_to(cr, 80, 32);
      cairo_move_to(cr, 20, 68);
      cairo_line_to(cr, 80, 68);
      cairo_stroke(cr);
      break;
    case Icon::TopScorers:
      cairo_move_to(cr, 50, 10);
      for (int i = 1; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        // Points follow every 36 degrees, odd ones on the inner radius 16 and even ones on the
        // outer 40, which makes a star of five tips including the top one set before the loop.
        const double r = (i % 2) ? 16 : 40;
        cairo_line_to(cr, 50 + r * std::cos(a), 52 + r * std::sin(a));
      }
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Icon::LeagueDay:
      RoundedRectPath(cr, 14, 20, 72, 66, 6);
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
      cairo_rectangle(cr, 14, 20, 72, 16);
      cairo_fill(cr);
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) cairo_rectangle(cr, 22 + c * 16, 42 + r * 14, 9, 8);
      cairo_fill(cr);
      break;
    case Icon::TeamInfo:
      cairo_move_to(cr, 30, 14);
      cairo_line_to(cr, 42, 14);
      cairo_curve_to(cr, 44, 22, 56, 22, 58, 14);
      cairo_line_to(cr, 70, 14);
      cairo_line_to(cr, 90, 32);
      cairo_line_to(cr, 78, 44);
      cairo_line_to(cr, 72, 38);
      cairo_line_to(cr, 72, 88);
      cairo_line_to(cr, 28, 88);
      cairo_line_to(cr, 28, 38);
      cairo_line_to(cr, 22, 44);
      cairo_line_to(cr, 10, 32);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Icon::Load:
    case Icon::Save:
      RoundedRectPath(cr, 14, 14, 72, 72, 6);
      cairo_fill(cr);
      cairo_rectangle(cr, 28, 14, 40, 24);
      cairo_rectangle(cr, 24, 52, 52, 30);
      // As with the gear's hole, shutter and label are painted over the filled disk in a panel
      // colour.
      SetColour(cr, pal::kPanelTop);
      cairo_fill(cr);
      break;
    case Icon::Delete:
      cairo_set_line_width(cr, 12);
      cairo_move_to(cr, 24, 24);
      cairo_line_to(cr, 76, 76);
      cairo_move_to(cr, 76, 24);
      cairo_line_to(cr, 24, 76);
      cairo_stroke(cr);
      break;
    case Icon::Minus:
      cairo_set_line_width(cr, 14);
      cairo_move_to(cr, 22, 50);
      cairo_line_to(cr, 78, 50);
      cairo_stroke(cr);
      break;
    case Icon::Plus:
      cairo_set_line_width(cr, 14);
      cairo_move_to(cr, 22, 50);
      cairo_line_to(cr, 78, 50);
      cairo_move_to(cr, 50, 22);
      cairo_line_to(cr, 50, 78);
      cairo_stroke(cr);
      break;
    case Icon::Tick:
      cairo_set_line_width(cr, 16);
      cairo_move_to(cr, 16, 52);
      cairo_line_to(cr, 40, 76);
      cairo_line_to(cr, 86, 22);
      cairo_stroke(cr);
      break;
    case Icon::Pause:
      cairo_rectangle(cr, 28, 22, 16, 56);
      cairo_rectangle(cr, 56, 22, 16, 56);
      cairo_fill(cr);
      break;
    case Icon::Play1:
      triangle(37);
      break;
    case Icon::Play2:
      triangle(22);
      // A triangle is 26 wide, and the start values centre the group on 50: one covers 37 to 63,
      // two cover 22 to 78, three cover 8 to 92.
      triangle(52);
      break;
    case Icon::Play3:
      triangle(8);
      triangle(37);
      triangle(66);
      break;
    case Icon::Instant:
      triangle(20);
      triangle(46);
      cairo_rectangle(cr, 74, 26, 8, 48);
      cairo_fill(cr);
      break;
    case Icon::DiveLow:
    case Icon::DiveHigh:
    case Icon::Punch: {
      // A keeper figure: head, body line, arms; the pose tells the style.
      const double tilt = icon == Icon::DiveLow ? 1.2 : icon == Icon::DiveHigh ? 0.7 : 0.0;
      cairo_translate(cr, 50, 56);
      // A negative angle leans the figure to the left about the point (50, 56). At 1.2 radians,
      // about 69 degrees, the head moves from above that point to roughly (22, 45), nearly lying;
      // 0.7 is about 40 degrees, and Punch stays upright.
      cairo_rotate(cr, -tilt);
      cairo_arc(cr, 0, -30, 9, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_set_line_width(cr, 9);
      cairo_move_to(cr, 0, -18);
      cairo_line_to(cr, 0, 12);
      cairo_line_to(cr, -12, 36);
      cairo_move_to(cr, 0, 12);
      cairo_line_to(cr, 12, 36);
      if (icon == Icon::Punch) {
        cairo_move_to(cr, 0, -14);
        cairo_line_to(cr, -16, -36);
        cairo_move_to(cr, 0, -14);
        cairo_line_to(cr, 16, -36);
      } else {
        cairo_move_to(cr, 0, -14);
        cairo_line_to(cr, -10, -42);
        cairo_move_to(cr, 0, -14);
        cairo_line_to(cr, 10, -42);
      }
      cairo_stroke(cr);
      break;
    }
  }
  // Ends either the first save or the one a ball icon made, so the caller gets back its transform,
  // colour and line settings.
  cairo_restore(cr);
}
