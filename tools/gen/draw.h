// The picture generator's drawing kit: one palette, panels, plates, buttons, text and the shared figures.
//
// Index: colours / canvas (begin, save) / shapes and fills / text / buttons and plates / figures
// (pitch, ball, glove, flag, face, icons).
//
// Everything draws with cairo onto an ARGB32 canvas in picture pixels (origin top-left, y down).
// Rectangles are given as left, top, width, height. Nothing here is random: the same calls give the
// same pixels, so the generator writes the same bytes every time.
#pragma once

#include <cairo.h>

#include <string>

#include "tables/layout.h"

// ---------------------------------------------------------------------------------------------
// Colours (sRGB, 0..1)
// ---------------------------------------------------------------------------------------------

struct Rgb {
  double r = 0, g = 0, b = 0;
};
constexpr Rgb Hex(unsigned v) {
  return Rgb{((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

// The game's palette: a floodlit broadcast look.
namespace pal {
constexpr Rgb kPitchDark = Hex(0x1E5A2E), kPitchLight = Hex(0x2A7A3C);
constexpr Rgb kPanelTop = Hex(0x14213D), kPanelBottom = Hex(0x1F3160);
constexpr Rgb kRim = Hex(0x5C7AB8);
constexpr Rgb kAccentDark = Hex(0xB3141C), kAccentLight = Hex(0xD92B2B);
constexpr Rgb kGold = Hex(0xF2C230), kGlow = Hex(0xFFE27A);
constexpr Rgb kWhite = Hex(0xFFFFFF), kSecondary = Hex(0xC9D3E8);
constexpr Rgb kInk = Hex(0x111111);
constexpr Rgb kGood = Hex(0x3FBF5A), kBad = Hex(0xD9462B);
constexpr Rgb kNight = Hex(0x0A1226);      // the darkest backdrop, behind everything
constexpr Rgb kPlate = Hex(0x0E1830);      // calm plate under program text
constexpr Rgb kLightPlate = Hex(0xE6EAF2); // plate under black program text
constexpr Rgb kMidPlate = Hex(0x697690);   // where the text is black or white by state: both read
                                           // on it alike (contrast about 4.6 each)
}  // namespace pal

// ---------------------------------------------------------------------------------------------
// Canvas
// ---------------------------------------------------------------------------------------------

// One picture being drawn. Not copyable: it owns its cairo surface and context.
class Canvas {
 public:
  Canvas(int width, int height);  // transparent black to begin with
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // False when cairo could not make the surface (out of memory).
  bool Ok() const;
  // Writes the picture by the extension of path: ".jpg" (quality 95, 4:4:4), ".png" or ".tga".
  // False, with a message on stderr, when it cannot be encoded or written.
  bool Save(const std::string& path) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// ---------------------------------------------------------------------------------------------
// Shapes and fills
// ---------------------------------------------------------------------------------------------

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha = 1.0);
void FillVertical(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
// A 1-pixel outline inside the rectangle.
void StrokeRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha = 1.0);
// Copies the canvas's own pixels of one rectangle to another place (whole pixels, no blending):
// a panel that the game draws over another picture starts from what lies under it there, so its
// rounded corners and shadow show that picture rather than a stray backdrop.
void CopyArea(cairo_t* cr, int sx, int sy, int w, int h, int dx, int dy);
// The same from another canvas: a picture's image drawn over another picture starts from that one.
void CopyAreaFrom(cairo_t* cr, const Canvas& source, int sx, int sy, int w, int h, int dx, int dy);
// The night backdrop with a soft floodlight glow from the top centre.
void FillBackdrop(cairo_t* cr, double x, double y, double w, double h);
// A dark translucent-looking panel: night-blue gradient, thin light rim, soft drop shadow.
void DrawPanel(cairo_t* cr, double x, double y, double w, double h, double radius = 8);
// A flat calm plate for program text: dark (white text), light (black text) or mid-tone.
enum class PlateTone { Dark, Light, Mid };
void DrawPlate(cairo_t* cr, double x, double y, double w, double h, PlateTone tone, double radius = 4);
// A layout table's box in the pixels of a canvas that shows the screen from (originX, originY) on.
struct CanvasRect {
  double x, y, w, h;
};
inline CanvasRect OnCanvas(const PictureBox& box, double originX, double originY) {
  return {box.left - originX, box.top - originY, box.Width(), box.Height()};
}
// The same in the picture its region is cut from.
inline CanvasRect OnPicture(const PictureBox& box, const PictureRegion& region) {
  return OnCanvas(box, region.x - region.left, region.y - region.top);
}
inline void DrawPlate(cairo_t* cr, CanvasRect r, PlateTone tone, double radius = 4) {
  DrawPlate(cr, r.x, r.y, r.w, r.h, tone, radius);
}
// The red quick-help bar across the top of a screen (the program centres its hint at y 5).
void DrawHelpBar(cairo_t* cr, double x, double y, double w, double h = 21);
// A thin horizontal separator in the rim colour.
void DrawSeparator(cairo_t* cr, double x, double y, double w);

// ---------------------------------------------------------------------------------------------
// Text (DejaVu Sans through cairo's toy API)
// ---------------------------------------------------------------------------------------------

enum class Align { Left, Centre, Right };
struct TextStyle {
  double size = 14;        // pixel size
  bool bold = true;
  bool condensed = false;  // DejaVu Sans Condensed
  Rgb colour = pal::kWhite;
  double alpha = 1.0;
  bool shadow = false;     // a soft dark shadow 1-2 px down-right
};
// Width of the text's ink advance in pixels.
double TextWidth(cairo_t* cr, const std::string& text, const TextStyle& style);
// Draws text with its baseline at y; x is the left edge, the centre or the right edge by align.
void DrawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style,
              Align align = Align::Left);
// Draws text centred in a rectangle (vertically by the font's cap height), shrinking the size until
// it fits the width less a margin.
void DrawTextInRect(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
                    TextStyle style);

// ---------------------------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------------------------

enum class Look { Unlit, Lit };
// A rounded button filling the rectangle: unlit is calm night blue with a light-blue rim and a soft
// label; lit is brighter with a gold rim and glow and a white label. An empty label draws none.
// The area outside the rounded shape keeps what was under it, so draw a backdrop first.
void DrawButton(cairo_t* cr, double x, double y, double w, double h, const std::string& label,
                Look look, double labelSize = 15, double radius = 7);
// The same shape as a button, flat, dim and empty: the place of a button whose caption the program
// prints, or that only shows lit.
void DrawButtonPlate(cairo_t* cr, double x, double y, double w, double h, double radius = 7);
// A title picture: the word in the bold sans, white with a soft shadow, on a panel strip.
void DrawTitlePicture(cairo_t* cr, double x, double y, double w, double h, const std::string& word);

// ---------------------------------------------------------------------------------------------
// Figures
// ---------------------------------------------------------------------------------------------

// Mown stripes of the pitch, vertical bands of the given width.
void FillPitch(cairo_t* cr, double x, double y, double w, double h, double band = 40);
// A classic black-and-white ball, centre and radius.
void DrawBall(cairo_t* cr, double cx, double cy, double r);
// A pair of keeper's gloves pointing up, filling the box.
void DrawGloves(cairo_t* cr, double x, double y, double w, double h);
// A goal frame seen from the front: posts, bar and net, filling the box (posts' outer edges).
void DrawGoal(cairo_t* cr, double x, double y, double w, double h);
// A player's figure in a pose, h pixels tall, top-left at (x, y) in a square box of side h; mirrored
// faces left. Jersey and shorts colours; the skin tone is a warm mid tone.
enum class Pose { Standing, Running, Kicking, Diving, Lifting, Sitting, Pointing };
void DrawPlayer(cairo_t* cr, double x, double y, double h, Pose pose, Rgb jersey, Rgb shorts, bool mirrored = false);
// A stand of spectators across the top of a scene: tiers of coloured dots and an advertising board.
void DrawStands(cairo_t* cr, double x, double y, double w, double h);
// The national flag of nation 1..6 (GERMANY, SPAIN, FRANCE, ENGLAND, ITALY, NETHERLAND), flat.
void DrawFlag(cairo_t* cr, double x, double y, double w, double h, int nation);
// Goalkeeper face 1..9, head and shoulders in his jersey, scaled to fill the box (drawn for 146x172).
void DrawFace(cairo_t* cr, double x, double y, double w, double h, int face);

// White pictograms for the buttons, centred at (cx, cy) within a square of the given size.
enum class Icon {
  NextMatch, Training, Statistics, Contract, Options, Back, Quit,
  ShootPractice, Running, Weights, TeamTalk, FriendlyMatch, Rest,
  Career, WorldRanking, LeagueTables, TopScorers, LeagueDay, TeamInfo, CoachTalk,
  Load, Save, Delete, Minus, Plus, Tick, ArrowLeft, ArrowRight, Pause, Play1, Play2, Play3, Instant,
  DiveLow, DiveHigh, Punch,
};
void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, Rgb colour = pal::kWhite,
              double alpha = 1.0);

// A square button with its pictogram over its label (12 px condensed bold, on two lines when one
// would crowd the rim). The unlit look is what a background carries under a faint overlay of the
// lit look: both have the same geometry, so the overlay only brightens it and the label reads on its
// own.
void DrawIconButton(cairo_t* cr, double x, double y, double w, double h, Icon icon, const std::string& label,
                    Look look);
