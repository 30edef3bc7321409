// The pictures with a subject of their own: the nine faces, the match report's television, the
// season-end office and the career's closing picture.
#include "tools/gen/draw.h"
#include "tools/gen/pictures.h"

#include <cstdio>

#include "tables/layout_scenes.h"

namespace {

const PictureRegion& Region(SceneRegion r) { return kSceneRegions[r]; }
// A box in its picture's pixels.
CanvasRect InPicture(SceneBox b) { return OnPicture(kSceneBoxes[b], Region(SceneRegion(kSceneBoxes[b].region))); }

// A stadium at night seen from the stands: roofline, floodlights, crowd bands and the pitch.
void DrawStadium(cairo_t* cr, double x, double y, double w, double h, Rgb sky1, Rgb sky2) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  FillVertical(cr, x, y, w, h * 0.45, sky1, sky2);
  const double standTop = y + h * 0.3, pitchTop = y + h * 0.55;
  FillVertical(cr, x, standTop, w, pitchTop - standTop, Hex(0x1A2440), Hex(0x0E1426));
  for (int row = 0; row < 5; ++row) {
    const double ry = standTop + 6 + row * (pitchTop - standTop - 8) / 5;
    for (double cx = x + (row % 2) * 3; cx < x + w; cx += 6) {
      const int k = int(cx * 7 + row * 13) % 5;
      const Rgb dot = k == 0 ? Hex(0xD92B2B) : k == 1 ? Hex(0xC9D3E8) : k == 2 ? Hex(0x5C7AB8) : Hex(0x2A3A60);
      FillRect(cr, cx, ry, 3, 3, dot, 0.7);
    }
  }
  FillRect(cr, x, standTop - 6, w, 6, Hex(0x2A3550));
  for (int i = 0; i < 2; ++i) {
    const double lx = x + w * (i == 0 ? 0.12 : 0.88);
    FillRect(cr, lx - 1.5, y + h * 0.05, 3, standTop - y - h * 0.05, Hex(0x3A4560));
    cairo_pattern_t* g = cairo_pattern_create_radial(lx, y + h * 0.06, 1, lx, y + h * 0.06, w * 0.18);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.9, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    RoundedRectPath(cr, lx - 12, y + h * 0.04, 24, 8, 2);
    SetColour(cr, Hex(0xFFF6D0));
    cairo_fill(cr);
  }
  FillPitch(cr, x, pitchTop, w, y + h - pitchTop, w / 12);
  cairo_restore(cr);
}

bool DrawFacePictures(const std::string& gfxDir) {
  bool ok = true;
  for (int face = 1; face <= 9; ++face) {
    Canvas canvas(146, 172);
    DrawFace(canvas.cr(), 0, 0, 146, 172, face);
    char name[32];
    std::snprintf(name, sizeof name, "/gface%d.jpg", face);
    ok = canvas.Save(gfxDir + name) && ok;
  }
  return ok;
}

// tv.jpg, 512x400: a television showing the sports news, with a dark caption band for the report
// text (56..456 x 280..360) and a dark stand under the screen for the skip line (y 383..394).
bool DrawTelevision(const std::string& gfxDir) {
  Canvas canvas(512, 400);
  cairo_t* cr = canvas.cr();
  FillRect(cr, 0, 0, 512, 400, Hex(0x000000));
  RoundedRectPath(cr, 4, 4, 504, 372, 18);
  FillVertical(cr, 4, 4, 504, 372, Hex(0x3A3F4A), Hex(0x15181E));
  RoundedRectPath(cr, 4.5, 4.5, 503, 371, 18);
  SetColour(cr, Hex(0x6A7080));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_save(cr);
  RoundedRectPath(cr, 24, 20, 464, 336, 10);
  cairo_clip(cr);
  DrawStadium(cr, 24, 20, 464, 336, Hex(0x0A1430), Hex(0x24345E));
  DrawGoal(cr, 190, 190, 132, 60);
  // The channel's score strap and the caption band for the report.
  FillRect(cr, 36, 34, 96, 26, pal::kAccentDark);
  FillRect(cr, 36, 34, 6, 26, pal::kGold);
  DrawBall(cr, 60, 47, 9);
  FillRect(cr, 76, 43, 46, 3, pal::kWhite, 0.8);
  FillRect(cr, 76, 49, 30, 3, pal::kWhite, 0.5);
  const CanvasRect caption = InPicture(kSceneReportCaption);
  FillRect(cr, caption.x, caption.y, caption.w, caption.h, Hex(0x0B1328), 0.92);
  FillRect(cr, caption.x, caption.y, caption.w, 2, pal::kGold);
  cairo_restore(cr);
  RoundedRectPath(cr, 24.5, 20.5, 463, 335, 10);
  SetColour(cr, Hex(0x000000), 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The stand, calm and dark where the skip line goes.
  const CanvasRect stand = InPicture(kSceneReportStand);
  FillVertical(cr, stand.x, stand.y, stand.w, stand.h, Hex(0x1A1D24), Hex(0x0A0B0E));
  cairo_arc(cr, 476, 366, 4, 0, 6.2832);
  SetColour(cr, pal::kGood);
  cairo_fill(cr);
  return canvas.Save(gfxDir + "/tv.jpg");
}

// office.jpg, 640x1024: rows 0..479 the offers phase, 480..513 the two lit text-free buttons, 514..995
// the summary phase.
bool DrawOffice(const std::string& gfxDir) {
  Canvas canvas(640, 1024);
  cairo_t* cr = canvas.cr();
  auto officeWall = [&](double top, double h) {
    FillVertical(cr, 0, top, 640, h, Hex(0x2A2F3E), Hex(0x151924));
    for (double x = 0; x < 640; x += 64) FillRect(cr, x, top, 1, h, Hex(0x000000), 0.15);
  };
  // The offers phase.
  officeWall(0, 480);
  const CanvasRect offersBar = InPicture(kSceneOffersHelpBar);
  DrawHelpBar(cr, offersBar.x, offersBar.y, offersBar.w, offersBar.h);
  // A window onto the stadium behind the manager's side: one pane, so that the view has no seam.
  DrawStadium(cr, 22, 34, 310, 250, Hex(0x0A1430), Hex(0x2A3E70));
  StrokeRect(cr, 20, 32, 314, 254, Hex(0x8A6A40));
  for (SceneBox b : {kSceneOffersPanel, kSceneManagerPanel}) {
    const CanvasRect panel = InPicture(b);
    DrawPanel(cr, panel.x, panel.y, panel.w, panel.h, 8);
  }
  DrawPlate(cr, InPicture(kSceneManagerPlate), PlateTone::Dark, 4);
  for (SceneBox b : {kSceneKeepPlayingButton, kSceneAcceptOfferButton}) {
    const CanvasRect button = InPicture(b);
    DrawButtonPlate(cr, button.x, button.y, button.w, button.h, 8);
  }
  for (SceneBox b : {kSceneKeepPlayingButton, kSceneAcceptOfferButton}) {
    const CanvasRect button = InPicture(b);
    DrawButton(cr, button.x, button.y, button.w, button.h, "", Look::Unlit, 14, 8);
  }
  // The lit buttons, text-free: the program prints their captions.
  FillRect(cr, 0, 480, 640, 34, Hex(0x151924));
  for (SceneRegion r : {kSceneKeepPlayingLit, kSceneAcceptOfferLit}) {
    const PictureRegion& lit = Region(r);
    DrawButton(cr, lit.left, lit.top, lit.Width(), lit.Height(), "", Look::Lit, 14, 8);
  }
  // The summary phase.
  const PictureRegion& summary = Region(kSceneSummaryPhase);
  officeWall(summary.top, summary.Height());
  const CanvasRect summaryBar = InPicture(kSceneSummaryHelpBar), summaryPanel = InPicture(kSceneSummaryPanel);
  DrawHelpBar(cr, summaryBar.x, summaryBar.y, summaryBar.w, summaryBar.h);
  DrawPanel(cr, summaryPanel.x, summaryPanel.y, summaryPanel.w, summaryPanel.h, 8);
  DrawStadium(cr, 360, 514 + 40, 262, 250, Hex(0x0A1430), Hex(0x2A3E70));
  StrokeRect(cr, 358, 514 + 38, 266, 254, Hex(0x8A6A40));
  // A trophy on the shelf of the free half.
  cairo_save(cr);
  cairo_translate(cr, 491, 514 + 310);
  FillRect(cr, -90, 124, 180, 8, Hex(0x5A4024));
  DrawIcon(cr, Icon::Career, 0, 60, 120, pal::kGold);
  cairo_restore(cr);
  FillRect(cr, 0, 996, 640, 28, Hex(0x151924));
  return canvas.Save(gfxDir + "/office.jpg");
}

// endofcareer.jpg: an empty stadium at dusk, the gloves left on the goal; a dark band at the bottom
// for the closing text.
bool DrawCareerEnd(const std::string& gfxDir) {
  Canvas canvas(640, 480);
  cairo_t* cr = canvas.cr();
  DrawStadium(cr, 0, 0, 640, 480, Hex(0x3A1E3E), Hex(0xD9782B));
  DrawGoal(cr, 200, 230, 240, 110);
  cairo_save(cr);
  cairo_translate(cr, 300, 214);
  DrawGloves(cr, 0, 0, 40, 40);
  cairo_restore(cr);
  DrawIcon(cr, Icon::Career, 320, 120, 110, pal::kGold);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 360, 0, 408);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0.04, 0.07, 0.15, 0);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0.04, 0.07, 0.15, 1);
  cairo_rectangle(cr, 0, 360, 640, 48);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
  const CanvasRect band = InPicture(kSceneCareerEndBand);
  FillRect(cr, band.x, band.y, band.w, band.h, pal::kNight);
  FillRect(cr, band.x, band.y, band.w, 2, pal::kGold);
  return canvas.Save(gfxDir + "/endofcareer.jpg");
}

}  // namespace

bool GenerateScenePictures(const std::string& gfxDir) {
  bool ok = true;
  ok = DrawFacePictures(gfxDir) && ok;
  ok = DrawTelevision(gfxDir) && ok;
  ok = DrawOffice(gfxDir) && ok;
  ok = DrawCareerEnd(gfxDir) && ok;
  return ok;
}
