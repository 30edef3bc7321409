// launcher.png: the 400x300 start-up window's background and, below it, the box, start button and tick.
//
// Rows 0..299 are the visible background; rows 300..339 hold the three control images on a transparent
// strip (the tick is blended, so its surround must stay clear).
#include "tools/gen/draw.h"
#include "tools/gen/pictures.h"

#include "tables/layout_launcher.h"

namespace {

void DrawCheckBox(cairo_t* cr, double x, double y) {
  FillRect(cr, x, y, 15, 15, pal::kGold);
  FillRect(cr, x + 2, y + 2, 11, 11, Hex(0x0C1428));
  FillRect(cr, x + 2, y + 2, 11, 3, Hex(0x22345E));
}

void DrawTick(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, x + w * 0.16, y + h * 0.58);
    cairo_line_to(cr, x + w * 0.42, y + h * 0.84);
    cairo_line_to(cr, x + w * 0.86, y + h * 0.14);
    if (pass == 0) {
      cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
      cairo_set_line_width(cr, 5.5);
    } else {
      SetColour(cr, pal::kGood);
      cairo_set_line_width(cr, 3.2);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace

bool GenerateLauncherPicture(const std::string& gfxDir) {
  Canvas canvas(400, 340);
  cairo_t* cr = canvas.cr();
  // The visible 400x300: floodlit night, pitch, the title; a calm panel for the options below.
  FillBackdrop(cr, 0, 0, 400, 300);
  FillPitch(cr, 0, 62, 400, 238, 25);
  DrawGoal(cr, 130, 12, 140, 50);
  TextStyle title;
  title.size = 44;
  title.shadow = true;
  DrawText(cr, "VARNHOLM", 200, 104, title, Align::Centre);
  FillRect(cr, 86, 111, 228, 3, pal::kGold);
  TextStyle sub;
  sub.size = 13;
  sub.colour = pal::kSecondary;
  sub.shadow = true;
  DrawText(cr, "GOALKEEPER CAREER", 200, 134, sub, Align::Centre);
  DrawBall(cr, 344, 136, 11);
  const PictureBox& panel = kLauncherBoxes[kLauncherPanel];
  DrawPanel(cr, panel.left, panel.top, panel.Width(), panel.Height(), 8);
  FillRect(cr, 24, 182, 352, 1, pal::kRim, 0.5);
  DrawButtonPlate(cr, 28, 193, 19, 19, 3);
  DrawButtonPlate(cr, 208, 193, 19, 19, 3);
  DrawButtonPlate(cr, 147, 255, 104, 34, 8);
  // The hidden strip: box, start button and tick on transparent ground.
  const PictureRegion &box = kLauncherRegions[kLauncherDepthBox], &start = kLauncherRegions[kLauncherStartLit],
                      &tick = kLauncherRegions[kLauncherTick];
  DrawCheckBox(cr, box.left, box.top);
  cairo_save(cr);
  cairo_rectangle(cr, start.left, start.top, start.Width(), start.Height());
  cairo_clip(cr);
  FillRect(cr, start.left, start.top, start.Width(), start.Height(), pal::kPanelTop);
  DrawButton(cr, start.left, start.top, start.Width(), start.Height(), "START", Look::Lit, 14, 7);
  cairo_restore(cr);
  DrawTick(cr, tick.left, tick.top, tick.Width(), tick.Height());
  return canvas.Save(gfxDir + "/launcher.png");
}
