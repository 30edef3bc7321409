// The small blended pictures: gloves.png, ball.png, the three pointer pictures and logo.tga.
#include "tools/gen/draw.h"
#include "tools/gen/pictures.h"

namespace {

// The arrow outline with its tip at the top-left pixel, in a 32x32 picture.
void ArrowPath(cairo_t* cr) {
  cairo_move_to(cr, 0.5, 0.5);
  cairo_line_to(cr, 0.5, 22);
  cairo_line_to(cr, 6, 17);
  cairo_line_to(cr, 10.5, 27);
  cairo_line_to(cr, 15, 25);
  cairo_line_to(cr, 10.5, 15.5);
  cairo_line_to(cr, 17.5, 15.5);
  cairo_close_path(cr);
}

bool DrawPointer(const std::string& path, Rgb fill, Rgb rim, bool withBall) {
  Canvas canvas(32, 32);
  cairo_t* cr = canvas.cr();
  ArrowPath(cr);
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, rim);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  if (withBall) DrawBall(cr, 24, 24, 6.5);
  return canvas.Save(path);
}

bool DrawPointerShadow(const std::string& path) {
  Canvas canvas(32, 32);
  cairo_t* cr = canvas.cr();
  ArrowPath(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);  // the game draws it at half opacity
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  return canvas.Save(path);
}

}  // namespace

bool GenerateSpritePictures(const std::string& gfxDir) {
  bool ok = true;
  {
    Canvas canvas(40, 40);
    cairo_t* cr = canvas.cr();
    // A soft shadow under the pair, then the gloves, fingers up, mirrored left and right.
    RoundedRectPath(cr, 3, 5, 36, 34, 10);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    DrawGloves(cr, 1, 1, 38, 37);
    ok = canvas.Save(gfxDir + "/gloves.png") && ok;
  }
  {
    Canvas canvas(20, 20);
    cairo_t* cr = canvas.cr();
    cairo_arc(cr, 10.6, 11.0, 9.2, 0, 6.2832);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    DrawBall(cr, 9.8, 9.8, 8.8);
    ok = canvas.Save(gfxDir + "/ball.png") && ok;
  }
  ok = DrawPointer(gfxDir + "/pointer2.png", pal::kWhite, Hex(0x0A1226), false) && ok;
  ok = DrawPointer(gfxDir + "/pointer.png", pal::kGold, Hex(0x3A2A00), true) && ok;
  ok = DrawPointerShadow(gfxDir + "/pointer_s.tga") && ok;
  {
    // Never shown by the game; a small valid picture so that its load succeeds.
    Canvas canvas(256, 64);
    cairo_t* cr = canvas.cr();
    FillVertical(cr, 0, 0, 256, 64, pal::kPanelBottom, pal::kPanelTop);
    DrawBall(cr, 32, 32, 22);
    TextStyle style;
    style.size = 30;
    style.shadow = true;
    DrawText(cr, "VARNHOLM", 62, 43, style);
    ok = canvas.Save(gfxDir + "/logo.tga") && ok;
  }
  return ok;
}
