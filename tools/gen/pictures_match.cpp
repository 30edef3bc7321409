// match.jpg, 1024x1024: the match screen, its buttons and the pictures of the saves.
//
// Where each part lies, where the screen draws it and the boxes in it: tables/layout_match.h.
#include "tools/gen/draw.h"
#include "tools/gen/pictures.h"

#include <cmath>
#include <string>

#include "tables/layout_match.h"

namespace {

const PictureRegion& Region(MatchRegion r) { return kMatchRegions[r]; }
// A box in this picture's pixels.
CanvasRect InPicture(MatchBox b) { return OnPicture(kMatchBoxes[b], Region(MatchRegion(kMatchBoxes[b].region))); }

void DrawCard(cairo_t* cr, double x, double y, Rgb c) {
  FillRect(cr, x, y, 7, 10, c);
  StrokeRect(cr, x, y, 7, 10, Hex(0x000000), 0.6);
}

// Column headings that the program does not print, for the panel whose "Sh." column ends at x.
void DrawLineupHeadings(cairo_t* cr, double x) {
  TextStyle h;
  h.size = 10;
  h.condensed = true;
  h.colour = pal::kSecondary;
  DrawText(cr, "G", x + 135.5, 92, h, Align::Centre);
  DrawCard(cr, x + 154, 83, Hex(0xF2D020));
  DrawCard(cr, x + 174, 83, Hex(0xE02020));
  DrawText(cr, "Rt", x + 201, 92, h, Align::Centre);
  // Injured: a small red cross; substituted: two arrows.
  FillRect(cr, x + 220, 86, 10, 4, pal::kBad);
  FillRect(cr, x + 223, 83, 4, 10, pal::kBad);
  cairo_save(cr);
  cairo_set_line_width(cr, 1.6);
  SetColour(cr, pal::kGood);
  cairo_move_to(cr, x + 239, 86);
  cairo_line_to(cr, x + 251, 86);
  cairo_line_to(cr, x + 248, 83.5);
  cairo_stroke(cr);
  SetColour(cr, pal::kBad);
  cairo_move_to(cr, x + 251, 90.5);
  cairo_line_to(cr, x + 239, 90.5);
  cairo_line_to(cr, x + 242, 93);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The button bar's pause, three speeds and instant: the lit image's region, whose screen place is
// the unlit look's in the background.
struct SpeedButton {
  MatchRegion lit;
  Icon icon;
  const char* label;  // beside the icon, or null
};
const SpeedButton kSpeedButtons[5] = {
    {kMatchPauseLit, Icon::Pause, "PAUSE"}, {kMatchSlowLit, Icon::Play1, nullptr},
    {kMatchNormalLit, Icon::Play2, nullptr}, {kMatchFastLit, Icon::Play3, nullptr},
    {kMatchInstantLit, Icon::Instant, "INSTANT"},
};

void DrawSpeedButton(cairo_t* cr, const SpeedButton& b, double x, double y, Look look) {
  const PictureRegion& lit = Region(b.lit);
  DrawButton(cr, x, y, lit.Width(), lit.Height(), "", look, 13, 7);
  const Rgb ink = look == Look::Lit ? pal::kWhite : pal::kSecondary;
  if (b.label == nullptr) {
    DrawIcon(cr, b.icon, x + lit.Width() / 2.0, y + 16.5, 26, ink);
    return;
  }
  DrawIcon(cr, b.icon, x + 20, y + 16.5, 20, ink);
  TextStyle s;
  s.size = 13;
  s.shadow = true;
  s.colour = look == Look::Lit ? pal::kWhite : pal::kSecondary;
  DrawText(cr, b.label, x + 70, y + 21.5, s, Align::Centre);
}

void DrawBackground(cairo_t* cr) {
  // A broadcast view: the pitch from above, stands at the top, the scoreboard over them.
  FillPitch(cr, 0, 72, 640, 408, 40);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 320, 72);
  cairo_line_to(cr, 320, 480);
  cairo_stroke(cr);
  cairo_arc(cr, 320, 250, 70, 0, 6.2832);
  cairo_stroke(cr);
  FillVertical(cr, 0, 0, 640, 72, Hex(0x1F3160), pal::kNight);
  FillRect(cr, 0, 70, 640, 2, pal::kGold);
  // Score boxes and the centre box for "VS" and the minute.
  FillVertical(cr, 0, 8, 42, 40, pal::kAccentLight, pal::kAccentDark);
  FillVertical(cr, 598, 8, 42, 40, pal::kAccentLight, pal::kAccentDark);
  DrawPlate(cr, 294, 10, 47, 58, PlateTone::Dark, 5);
  FillRect(cr, 300, 42, 35, 1, pal::kRim, 0.8);
  // The two line-up panels: a heading strip and a dark field the program fills with rows.
  for (int side = 0; side < 2; ++side) {
    const CanvasRect panel = InPicture(side == 0 ? kMatchHomePanel : kMatchAwayPanel);
    const double x = panel.x + 30;  // where the panel's "Sh." column ends
    DrawPanel(cr, panel.x, panel.y, panel.w, panel.h, 6);
    FillRect(cr, x - 24, 79, 285, 16, Hex(0x0A1226));
    DrawLineupHeadings(cr, x);
  }
  // Commentary plate and the button bar.
  DrawPlate(cr, InPicture(kMatchCommentaryPlate), PlateTone::Dark, 5);
  FillVertical(cr, 0, 447, 640, 33, Hex(0x14213D), pal::kNight);
  FillRect(cr, 0, 447, 640, 1, pal::kRim, 0.6);
  for (const SpeedButton& b : kSpeedButtons) DrawSpeedButton(cr, b, Region(b.lit).x, Region(b.lit).y, Look::Unlit);
}

// The five buttons of the bar lit, each from the unlit look it is drawn over.
void DrawSpeedButtons(cairo_t* cr) {
  FillRect(cr, 640, 0, 384, 33, pal::kNight);
  for (const SpeedButton& b : kSpeedButtons) {
    const PictureRegion& lit = Region(b.lit);
    CopyArea(cr, lit.x, lit.y, lit.Width(), lit.Height(), lit.left, lit.top);
    DrawSpeedButton(cr, b, lit.left, lit.top, Look::Lit);
  }
}

// One shot picture: a small tactical scene with its title.
void DrawShotPicture(cairo_t* cr, double x, double y, int type, const char* title) {
  const double w = 180, h = 135;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  FillPitch(cr, x, y, w, h, 20);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_set_line_width(cr, 1.5);
  cairo_rectangle(cr, x + 45, y + 18, 90, 36);  // penalty area at the top
  cairo_rectangle(cr, x + 70, y + 18, 40, 12);
  cairo_stroke(cr);
  FillRect(cr, x + 74, y + 12, 32, 6, pal::kWhite, 0.85);  // the goal
  auto player = [&](double px, double py, Rgb c) {
    cairo_arc(cr, x + px, y + py, 4, 0, 6.2832);
    SetColour(cr, c);
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x000000), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  };
  auto path = [&](double x0, double y0, double x1, double y1, double bend) {
    cairo_move_to(cr, x + x0, y + y0);
    cairo_curve_to(cr, x + (x0 + x1) / 2 + bend, y + (y0 + y1) / 2, x + (x0 + x1) / 2 + bend,
                   y + (y0 + y1) / 2, x + x1, y + y1);
    SetColour(cr, pal::kGold);
    cairo_set_line_width(cr, 2);
    const double dash[2] = {5, 3};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_arc(cr, x + x1, y + y1, 3, 0, 6.2832);
    SetColour(cr, pal::kWhite);
    cairo_fill(cr);
  };
  const Rgb them = Hex(0xD92B2B), us = Hex(0x1E7FD0);
  player(90, 22, pal::kGold);  // the keeper
  switch (type) {
    case 0:  // counterattack: a run from deep, defenders left behind
      player(60, 110, them);
      player(120, 70, them);
      player(40, 60, us);
      player(150, 95, us);
      path(60, 110, 120, 70, -30);
      path(120, 70, 96, 24, 10);
      break;
    case 1:  // free kick: a wall before the ball
      for (int i = 0; i < 4; ++i) player(72 + 10 * i, 70, us);
      player(90, 100, them);
      path(90, 100, 104, 24, -40);
      break;
    case 2:  // side attack: a run on the wing and a cross
      player(160, 90, them);
      player(95, 48, them);
      player(120, 40, us);
      path(160, 110, 160, 50, 0);
      path(160, 50, 95, 46, 0);
      path(95, 46, 86, 24, 0);
      break;
    case 3:  // corner header
      FillRect(cr, x + 174, y + 8, 2, 12, pal::kWhite);
      FillRect(cr, x + 176, y + 8, 6, 5, pal::kGold);
      player(100, 40, them);
      player(80, 44, us);
      player(112, 48, us);
      path(172, 14, 100, 36, 20);
      path(100, 36, 84, 22, 0);
      break;
    case 4:  // long shot from outside the area
      player(110, 112, them);
      player(80, 70, us);
      player(120, 66, us);
      path(110, 112, 100, 22, 18);
      break;
    default:  // penalty: the spot and the taker
      cairo_arc(cr, x + 90, y + 44, 2, 0, 6.2832);
      SetColour(cr, pal::kWhite);
      cairo_fill(cr);
      player(90, 58, them);
      path(90, 44, 80, 20, 0);
      break;
  }
  FillVertical(cr, x, y + h - 24, w, 24, Hex(0x14213D), pal::kNight);
  TextStyle t;
  t.size = 13;
  DrawTextInRect(cr, title, x, y + h - 24, w, 24, t);
  cairo_restore(cr);
  StrokeRect(cr, x, y, w, h, pal::kRim);
}

void DrawFullTimeBar(cairo_t* cr) {
  const PictureRegion& bar = Region(kMatchFullTimeBar);
  FillRect(cr, bar.left, bar.top, 384, 64, pal::kNight);
  FillVertical(cr, bar.left, bar.top, bar.Width(), bar.Height(), pal::kAccentLight, pal::kAccentDark);
  FillRect(cr, bar.left, bar.top, bar.Width(), 1, pal::kGlow, 0.7);
  TextStyle t;
  t.size = 11;
  t.shadow = true;
  DrawTextInRect(cr, "FULL TIME", bar.left, bar.top, 100, bar.Height(), t);
  DrawIcon(cr, Icon::NextMatch, 960, 454, 24);
  // The unlit Continue lies in the bar where the lit one is drawn on screen.
  const PictureRegion& lit = Region(kMatchContinueLit);
  const int unlitX = int(bar.PictureX(lit.x)), unlitY = int(bar.PictureY(lit.y));
  DrawButton(cr, unlitX, unlitY, lit.Width(), lit.Height(), "Continue", Look::Unlit, 15, 8);
  // The lit Continue is drawn over the bar's unlit one: it starts from the bar's pixels there.
  CopyArea(cr, unlitX, unlitY, lit.Width(), lit.Height(), lit.left, lit.top);
  DrawButton(cr, lit.left, lit.top, lit.Width(), lit.Height(), "Continue", Look::Lit, 15, 8);
}

// The goal seen from behind the ball, with stands behind it; dark bands for the texts above and below.
void DrawSavePanel(cairo_t* cr) {
  const PictureRegion& panel = Region(kMatchSavePanel);
  const double ox = panel.left, oy = panel.top;
  cairo_save(cr);
  cairo_rectangle(cr, ox, oy, 400, 280);
  cairo_clip(cr);
  FillVertical(cr, ox, oy, 400, 90, Hex(0x14213D), Hex(0x1F3160));
  for (int row = 0; row < 4; ++row)
    for (double cx = ox + (row % 2) * 4; cx < ox + 400; cx += 8)
      FillRect(cr, cx, oy + 50 + row * 9, 4, 4, (int(cx) / 8 + row) % 3 == 0 ? pal::kAccentLight : pal::kRim, 0.6);
  FillPitch(cr, ox, oy + 88, 400, 192, 50);
  DrawGoal(cr, ox + 22, oy + 84, 356, 152);
  // The goal line, the six-yard box in perspective.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, ox, oy + 236);
  cairo_line_to(cr, ox + 400, oy + 236);
  cairo_move_to(cr, ox - 10, oy + 254);
  cairo_line_to(cr, ox + 410, oy + 254);
  cairo_stroke(cr);
  const CanvasRect top = InPicture(kMatchSaveTopBand), bottom = InPicture(kMatchSaveBottomBand);
  FillRect(cr, top.x, top.y, top.w, top.h - 1, pal::kNight, 0.88);
  FillRect(cr, top.x, top.y + top.h - 1, top.w, 1, pal::kGold, 0.8);
  FillRect(cr, bottom.x, bottom.y, bottom.w, bottom.h, pal::kNight, 0.9);
  cairo_restore(cr);
}

void DrawHintFrame(cairo_t* cr) {
  const PictureRegion &frame = Region(kMatchHintFrame), &panel = Region(kMatchSavePanel);
  const double ox = frame.left, oy = frame.top;
  CopyArea(cr, int(panel.PictureX(frame.x)), int(panel.PictureY(frame.y)), frame.Width(), frame.Height(), frame.left,
           frame.top);  // it is drawn over the save panel
  DrawPanel(cr, ox + 1, oy + 1, 203, 182, 8);
  FillRect(cr, ox + 12, oy + 10, 184, 139, pal::kGold);
  FillRect(cr, ox + 14, oy + 12, 180, 135, Hex(0x050A16));
  // Move the mouse, the gloves follow: a mouse, an arrow, the gloves.
  RoundedRectPath(cr, ox + 52, oy + 154, 18, 26, 9);
  SetColour(cr, pal::kWhite);
  cairo_fill(cr);
  FillRect(cr, ox + 60, oy + 156, 2, 8, Hex(0x14213D));
  DrawIcon(cr, Icon::ArrowRight, ox + 104, oy + 167, 26, pal::kGold);
  cairo_save(cr);
  cairo_translate(cr, ox + 132, oy + 152);
  DrawGloves(cr, 0, 0, 28, 28);
  cairo_restore(cr);
}

void DrawResultLabels(cairo_t* cr) {
  const char* const labels[6] = {"EASY SAVE", "GOOD SAVE", "GREAT SAVE", "A SAVEABLE SHOT", "A TRICKY SHOT",
                                 "A HARD SHOT"};
  const PictureRegion& first = Region(kMatchResultLabel);
  const double x = first.left, w = first.Width(), h = first.Height();
  for (int i = 0; i < kMatchResultLabelCount; ++i) {
    const double y = first.top + kMatchResultLabelStep * i;
    const bool save = i < 3;
    FillRect(cr, x, y, w, h, pal::kLightPlate);
    FillVertical(cr, x + 2, y + 2, w - 4, h - 4, save ? Hex(0x2E9E4A) : Hex(0xD92B2B),
                 save ? Hex(0x1E6A32) : Hex(0x8A1418));
    TextStyle t;
    t.size = 15;
    t.shadow = true;
    DrawTextInRect(cr, labels[i], x, y, w, h, t);
  }
}

void DrawStyleButton(cairo_t* cr, double x, double y, int style, Look look) {
  DrawButton(cr, x, y, 55, 52, "", look, 12, 8);
  const Icon icons[3] = {Icon::Punch, Icon::DiveLow, Icon::DiveHigh};
  const Rgb c = look == Look::Lit ? pal::kWhite : pal::kSecondary;
  DrawIcon(cr, icons[style], x + 27.5, y + 22, 32, c);
  TextStyle t;
  t.size = 10;
  t.colour = look == Look::Lit ? pal::kGlow : pal::kSecondary;
  DrawText(cr, std::to_string(style + 1), x + 27.5, y + 47, t, Align::Centre);
}

void DrawStyleBox(cairo_t* cr) {
  const PictureRegion &box = Region(kMatchStyleBox), &panel = Region(kMatchSavePanel), &lit = Region(kMatchStyleLit);
  const double ox = box.left, oy = box.top;
  CopyArea(cr, int(panel.PictureX(box.x)), int(panel.PictureY(box.y)), box.Width(), box.Height(), box.left,
           box.top);  // it is drawn over the save panel
  DrawPanel(cr, ox + 1, oy + 1, box.Width() - 4, box.Height() - 4, 8);
  CanvasRect plate = InPicture(kMatchStylePlate);
  for (int s = 0; s < kMatchStyleCount; ++s, plate.y += kMatchStyleLitStep) {
    DrawStyleButton(cr, box.PictureX(lit.x), box.PictureY(lit.y + kMatchStyleLitStep * s), s, Look::Unlit);
    DrawPlate(cr, plate, PlateTone::Mid, 6);
  }
  for (int s = 0; s < kMatchStyleCount; ++s) {
    const int step = kMatchStyleLitStep * s;
    CopyArea(cr, int(box.PictureX(lit.x)), int(box.PictureY(lit.y + step)), lit.Width(), lit.Height(), lit.left,
             lit.top + step);
    DrawStyleButton(cr, lit.left, lit.top + step, s, Look::Lit);
  }
}

void DrawResultPicture(cairo_t* cr, const PictureRegion& picture, bool save) {
  const double ox = picture.left, oy = picture.top, w = picture.Width(), h = picture.Height();
  // Both pictures show at the same screen place and share their boxes.
  const CanvasRect top = OnPicture(kMatchBoxes[kMatchResultTopPlate], picture),
                   lower = OnPicture(kMatchBoxes[kMatchResultBottomPlate], picture);
  cairo_save(cr);
  cairo_rectangle(cr, ox, oy, w, h);
  cairo_clip(cr);
  FillRect(cr, ox, oy, w, h, pal::kLightPlate);
  StrokeRect(cr, ox, oy, w, h, Hex(0x8A93A8));
  // The illustration band between the light plates (rows 22..150).
  FillPitch(cr, ox + 4, oy + 22, w - 8, 128, 30);
  DrawGoal(cr, ox + 24, oy + 34, w - 48, 100);
  if (save) {
    DrawBall(cr, ox + w / 2, oy + 74, 16);
    cairo_save(cr);
    cairo_translate(cr, ox + w / 2 - 30, oy + 64);
    DrawGloves(cr, 0, 0, 60, 60);
    cairo_restore(cr);
  } else {
    DrawBall(cr, ox + w / 2 + 50, oy + 112, 14);
  }
  TextStyle t;
  t.size = 30;
  t.shadow = true;
  t.colour = save ? pal::kGlow : pal::kWhite;
  DrawText(cr, save ? "SAVE!" : "GOAL!", ox + 14, oy + 142, t);
  // The label, when the save has one, lies on the light plate under the illustration: the plate is
  // whole without it, with a rule closing the illustration above.
  FillRect(cr, ox + 4, oy + 150, w - 8, 36, pal::kLightPlate);
  FillRect(cr, ox + 4, lower.y, w - 8, 1, Hex(0x9AA8C4));
  // A quiet ornament in the label's place, narrower than a label, so that the place reads as drawn
  // whether a label covers it or not.
  const PictureRegion& label = kMatchRegions[kMatchResultLabel];
  const double labelTop = picture.PictureY(label.y), centreX = ox + w / 2, centreY = labelTop + label.Height() / 2.0;
  FillRect(cr, centreX - 90, centreY, 70, 1, Hex(0x9AA8C4));
  FillRect(cr, centreX + 20, centreY, 70, 1, Hex(0x9AA8C4));
  DrawIcon(cr, Icon::NextMatch, centreX, centreY, 18, Hex(0x9AA8C4));
  FillRect(cr, ox, oy + 186, w, 41, pal::kLightPlate);
  FillRect(cr, ox + 8, top.y, w - 16, 1, Hex(0x9AA8C4));
  // The rules above and below the texts, each with rows of plate beside the texts' glyphs.
  FillRect(cr, ox + 8, lower.y + lower.h - 1, w - 16, 1, Hex(0x9AA8C4));
  cairo_restore(cr);
}

}  // namespace

bool GenerateMatchPicture(const std::string& gfxDir) {
  Canvas canvas(1024, 1024);
  cairo_t* cr = canvas.cr();
  FillRect(cr, 0, 0, 1024, 1024, pal::kNight);
  DrawBackground(cr);
  DrawSpeedButtons(cr);
  const char* const titles[6] = {"Counterattack", "Free Kick", "Side Attack", "Corner Header", "Long Shot",
                                 "Penalty"};
  const PictureRegion& shot = Region(kMatchShotPicture);
  for (int t = 0; t < kMatchShotPictureCount; ++t)
    DrawShotPicture(cr, shot.left + shot.Width() * (t % 2), shot.top + shot.Height() * (t / 2), t, titles[t]);
  DrawFullTimeBar(cr);
  DrawSavePanel(cr);
  DrawHintFrame(cr);
  DrawResultLabels(cr);
  DrawStyleBox(cr);
  DrawResultPicture(cr, Region(kMatchSavePicture), true);
  DrawResultPicture(cr, Region(kMatchGoalPicture), false);
  return canvas.Save(gfxDir + "/match.jpg");
}
