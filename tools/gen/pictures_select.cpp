// select.jpg, 1024x1024: the title menu and the two new-career pages.
//
// Where each part lies, where the pages draw it and the boxes in it: tables/layout_select.h.
#include "tools/gen/draw.h"
#include "tools/gen/pictures.h"

#include <utility>

#include "tables/layout_select.h"

namespace {

const PictureRegion& Region(SelectRegion r) { return kSelectRegions[r]; }
// A box in this picture's pixels.
CanvasRect InPicture(SelectBox b) {
  return OnPicture(kSelectBoxes[b], Region(SelectRegion(kSelectBoxes[b].region)));
}
// Copies the background's pixels under a region drawn over it into the region's place.
void CopyBackgroundUnder(cairo_t* cr, const PictureRegion& r) {
  CopyArea(cr, r.x, r.y, r.Width(), r.Height(), r.left, r.top);
}

const char* const kSkillNames[4] = {"Handling", "Reflexes", "Jumping", "Charisma"};

// A skill's label button (150x24) and a minus or plus button (24x24) of the skill page.
void DrawSkillLabel(cairo_t* cr, double x, double y, int skill, Look look) {
  DrawButton(cr, x, y, 150, 24, kSkillNames[skill], look, 13, 6);
}
void DrawStepButton(cairo_t* cr, double x, double y, Icon icon, Look look) {
  DrawButton(cr, x, y, 24, 24, "", look, 12, 5);
  DrawIcon(cr, icon, x + 12, y + 12, 16, look == Look::Lit ? pal::kWhite : pal::kSecondary);
}

// A face arrow, lit. The skill page draws it faint over the plain backdrop (nothing under it there,
// so that the title menu shows no arrows), where only a bold arrow on a dark face still reads.
void DrawFaceArrow(cairo_t* cr, double x, double y, Icon icon) {
  DrawButton(cr, x, y, 34, 24, "", Look::Lit, 12, 5);
  RoundedRectPath(cr, x + 4, y + 4, 26, 16, 3);
  SetColour(cr, Hex(0x0A1226));
  cairo_fill(cr);
  DrawIcon(cr, icon, x + 17, y + 12, 22);
}

void DrawBackground(cairo_t* cr) {
  FillBackdrop(cr, 0, 0, 640, 480);
  FillPitch(cr, 0, 300, 640, 180, 40);
  // The penalty area lines of the pitch, seen from the stands.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 0, 330);
  cairo_line_to(cr, 640, 330);
  cairo_move_to(cr, 110, 480);
  cairo_line_to(cr, 170, 330);
  cairo_move_to(cr, 530, 480);
  cairo_line_to(cr, 470, 330);
  cairo_stroke(cr);
  DrawGoal(cr, 40, 236, 170, 94);
  DrawBall(cr, 222, 410, 16);  // clear of every panel's corners, hidden by the help panel
  // The game's title, right of the face.
  TextStyle title;
  title.size = 50;
  title.shadow = true;
  DrawText(cr, "VARNHOLM", 432, 66, title, Align::Centre);
  FillRect(cr, 282, 76, 300, 3, pal::kGold);
  TextStyle sub;
  sub.size = 14;
  sub.colour = pal::kSecondary;
  sub.shadow = true;
  DrawText(cr, "GOALKEEPER CAREER", 432, 96, sub, Align::Centre);
  // The face (135,9) and its arrows (135,100) and (174,100) of the new-career pages lie on the plain
  // backdrop: the title menu shows neither, the face thumbnails carry their own frame and the skill
  // page draws the arrows' lit images faint.
  // The title menu: a panel with the three unlit buttons (hidden by the skill panel on the other pages).
  DrawPanel(cr, 306, 146, 276, 236, 10);
  const char* const labels[3] = {"New Career", "Continue Game", "Quit"};
  for (int i = 0; i < 3; ++i) {
    const PictureRegion& lit = Region(SelectRegion(kSelectNewCareerLit + i));
    DrawButton(cr, lit.x, lit.y, lit.Width(), lit.Height(), labels[i], Look::Unlit, 18, 9);
  }
}

void DrawSkillPanel(cairo_t* cr) {
  const PictureRegion& panel = Region(kSelectSkillPanel);
  const double ox = panel.left, oy = panel.top;
  CopyBackgroundUnder(cr, panel);
  DrawPanel(cr, ox + 2, oy + 2, 372, 279, 10);
  // A header strip with the keeper's gloves.
  FillVertical(cr, ox + 10, oy + 10, 356, 84, Hex(0x22386E), Hex(0x172750));
  cairo_save(cr);
  cairo_translate(cr, ox + 160, oy + 22);
  DrawGloves(cr, 0, 0, 56, 56);
  cairo_restore(cr);
  DrawIcon(cr, Icon::Statistics, ox + 60, oy + 52, 50, pal::kRim, 0.6);
  DrawIcon(cr, Icon::Career, ox + 316, oy + 52, 50, pal::kRim, 0.6);
  // The four skill rows: the unlit label, minus and plus under their faint lit images, and the dark
  // track of the bar between them (the bar strips carry the row's own lines, DrawSkillBars).
  for (int i = 0; i < 4; ++i) {
    const double rowY = oy + 108 + 27 * i;
    DrawPlate(cr, ox + 12, rowY, 352, 26, PlateTone::Dark, 4);
    DrawSkillLabel(cr, ox + 16, rowY + 1, i, Look::Unlit);
    DrawStepButton(cr, ox + 178, rowY + 1, Icon::Minus, Look::Unlit);
    DrawStepButton(cr, ox + 326, rowY + 1, Icon::Plus, Look::Unlit);
    FillRect(cr, ox + 210, rowY + 1, 108, 24, Hex(0x060B18));
  }
  TextStyle caption;
  caption.size = 13;
  caption.colour = pal::kGold;
  DrawText(cr, "Free Points", ox + 136, oy + 230, caption, Align::Centre);
  DrawPlate(cr, InPicture(kSelectFreePointsPlate), PlateTone::Dark, 5);
}

// The four bar strips, 106x27, drawn at (465, 211 + 27i) over the skill panel's rows: each starts
// from the panel's pixels there (the row plate's rim lines and the dark track), and the gauge fills
// rows 4..22 only.
void DrawSkillBars(cairo_t* cr) {
  const PictureRegion &first = Region(kSelectSkillBar), &skill = Region(kSelectSkillPanel);
  const int x = first.left, w = first.Width();
  for (int i = 0; i < 4; ++i) {
    const int y = first.top + kSelectSkillBarStep * i;
    CopyArea(cr, int(skill.PictureX(first.x)), int(skill.PictureY(first.y + kSelectSkillBarStep * i)), w,
             first.Height(), x, y);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, pal::kBad.r, pal::kBad.g, pal::kBad.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, pal::kGold.r, pal::kGold.g, pal::kGold.b);
    cairo_pattern_add_color_stop_rgb(p, 1, pal::kGood.r, pal::kGood.g, pal::kGood.b);
    cairo_rectangle(cr, x, y + 4, w, 19);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    FillRect(cr, x, y + 4, w, 6, pal::kWhite, 0.25);
    for (int t = 10; t < w; t += 10) FillRect(cr, x + t, y + 18, 1, 5, Hex(0x000000), 0.35);
  }
}

void DrawHelpPanel(cairo_t* cr) {
  const PictureRegion& panel = Region(kSelectSkillHelpPanel);
  CopyArea(cr, panel.x, panel.y, 254, 260, panel.left, panel.top);  // the background under its panel
  DrawPanel(cr, panel.left + 2, panel.top + 2, 249, 255, 8);
  const CanvasRect band = InPicture(kSelectHelpTitleBand);
  FillVertical(cr, band.x, band.y, band.w, band.h, pal::kAccentLight, pal::kAccentDark);
  DrawPlate(cr, InPicture(kSelectHelpPlate), PlateTone::Dark, 4);
}

void DrawBottomBars(cairo_t* cr) {
  // The skill page's bar with unlit Reset and Continue.
  const PictureRegion& skillBar = Region(kSelectSkillBottomBar);
  CopyArea(cr, skillBar.x, skillBar.y, skillBar.Width(), 65, skillBar.left, skillBar.top);
  DrawPanel(cr, skillBar.left + 1, skillBar.top + 2, 357, 60, 8);
  for (auto [button, label] : {std::pair{kSelectResetLit, "Reset"}, std::pair{kSelectContinueLit, "Continue"}}) {
    const PictureRegion& lit = Region(button);
    DrawButton(cr, skillBar.PictureX(lit.x), skillBar.PictureY(lit.y), lit.Width(), lit.Height(), label,
               Look::Unlit, 15, 8);
  }
  // The nationality page's bar: nation, team and contract, as pictograms joined by arrows; a globe for
  // the nation, since the bar shows the same whichever is chosen.
  const PictureRegion& nationBar = Region(kSelectNationalityBottomBar);
  CopyBackgroundUnder(cr, nationBar);
  DrawPanel(cr, nationBar.left + 1, nationBar.top + 3, 356, 64, 8);
  DrawIcon(cr, Icon::WorldRanking, 711, 575, 40);
  DrawIcon(cr, Icon::ArrowRight, 770, 575, 34, pal::kGold);
  DrawIcon(cr, Icon::TeamInfo, 830, 575, 40);
  DrawIcon(cr, Icon::ArrowRight, 890, 575, 34, pal::kGold);
  DrawIcon(cr, Icon::Contract, 950, 575, 40);
}

void DrawNationalityPanel(cairo_t* cr) {
  const PictureRegion& panel = Region(kSelectNationalityPanel);
  const PictureRegion& skill = Region(kSelectSkillPanel);  // the page draws it over the skill panel
  const double ox = panel.left, oy = panel.top;
  CopyArea(cr, int(skill.PictureX(panel.x)), int(skill.PictureY(panel.y)), panel.Width(), panel.Height(), panel.left,
           panel.top);
  DrawPanel(cr, ox + 1, oy + 1, 353, panel.Height() - 1, 10);  // to the region's last row: the note's plate reaches down
  DrawPlate(cr, InPicture(kSelectNamePlate), PlateTone::Dark, 5);
  for (int k = 0; k < 6; ++k) {
    const PictureRegion& flag = Region(SelectRegion(kSelectFlagGermany + k));
    const double fx = panel.PictureX(flag.x), fy = panel.PictureY(flag.y);
    FillRect(cr, fx - 3, fy - 3, 49, 36, Hex(0x0A1226));
    StrokeRect(cr, fx - 3, fy - 3, 49, 36, pal::kRim, 0.8);
    FillRect(cr, fx, fy, 43, 30, Hex(0x1A2850));
  }
  const CanvasRect list = InPicture(kSelectTeamListPlate);
  DrawPlate(cr, list, PlateTone::Dark, 5);
  const double rule = panel.PictureY(kSelectTexts[kSelectTeamListTitle].y + 21);  // under the title's line
  FillRect(cr, list.x + 4, rule, list.w - 8, 1, pal::kRim, 0.6);
  DrawPlate(cr, InPicture(kSelectNotePlate), PlateTone::Dark, 5);
  const PictureRegion& start = Region(kSelectStartLit);
  DrawButton(cr, panel.PictureX(start.x), panel.PictureY(start.y), start.Width() - kSelectStartFaceInset,
             start.Height(), "Start", Look::Unlit, 15, 8);
}

void DrawAtlas(cairo_t* cr) {
  // Each lit image starts from the unlit look it is drawn over, so its corners match on hover.
  // The lit title buttons.
  const char* const labels[3] = {"New Career", "Continue Game", "Quit"};
  for (int i = 0; i < 3; ++i) {
    const PictureRegion& lit = Region(SelectRegion(kSelectNewCareerLit + i));
    CopyBackgroundUnder(cr, lit);
    DrawButton(cr, lit.left, lit.top, lit.Width(), lit.Height(), labels[i], Look::Lit, 18, 9);
  }
  // Face thumbnails: the same nine people as the face pictures, each in a frame of its own (the
  // pages' background has none at the face's place).
  FillRect(cr, 651, 227, 365, 171, pal::kNight);
  for (int f = 1; f <= 9; ++f) {
    const PictureRegion& row = Region(f <= 4 ? kSelectFaceTopRow : kSelectFaceBottomRow);
    const int x = row.left + kSelectFaceStep * (f <= 4 ? f - 1 : f - 5), y = row.top, h = row.Height();
    DrawFace(cr, x, y, 73, h, f);
    StrokeRect(cr, x, y, 73, h, pal::kRim);
    StrokeRect(cr, x + 1, y + 1, 71, h - 2, pal::kNight, 0.6);
  }
  // Flags and the lit start button.
  for (int k = 0; k < 6; ++k) {
    const PictureRegion& flag = Region(SelectRegion(kSelectFlagGermany + k));
    DrawFlag(cr, flag.left, flag.top, flag.Width(), flag.Height(), k + 1);
  }
  const PictureRegion &start = Region(kSelectStartLit), &panel = Region(kSelectNationalityPanel);
  CopyArea(cr, int(panel.PictureX(start.x)), int(panel.PictureY(start.y)), start.Width(), start.Height(), start.left,
           start.top);
  DrawButton(cr, start.left, start.top, start.Width() - kSelectStartFaceInset, start.Height(), "Start", Look::Lit, 15,
             8);
  // The skill page's lit pieces, each from the skill panel's or the bottom bar's pixels it lands on
  // (the face arrows from the plain backdrop).
  const PictureRegion &skill = Region(kSelectSkillPanel), &bar = Region(kSelectSkillBottomBar);
  auto copyUnder = [&](const PictureRegion& lit, const PictureRegion& under) {
    CopyArea(cr, int(under.PictureX(lit.x)), int(under.PictureY(lit.y)), lit.Width(), lit.Height(), lit.left, lit.top);
  };
  FillRect(cr, 0, 830, 278, 128, pal::kPanelTop);
  for (int i = 0; i < 4; ++i) {
    const PictureRegion& label = Region(SelectRegion(kSelectHandlingLabelLit + i));
    copyUnder(label, skill);
    DrawSkillLabel(cr, label.left, label.top, i, Look::Lit);
  }
  const PictureRegion &minus = Region(kSelectHandlingMinusLit), &plus = Region(kSelectHandlingPlusLit);
  copyUnder(minus, skill);
  DrawStepButton(cr, minus.left, minus.top, Icon::Minus, Look::Lit);
  copyUnder(plus, skill);
  DrawStepButton(cr, plus.left, plus.top, Icon::Plus, Look::Lit);
  const PictureRegion &previous = Region(kSelectPreviousFaceLit), &next = Region(kSelectNextFaceLit);
  CopyBackgroundUnder(cr, previous);
  DrawFaceArrow(cr, previous.left, previous.top, Icon::ArrowLeft);
  CopyBackgroundUnder(cr, next);
  DrawFaceArrow(cr, next.left, next.top, Icon::ArrowRight);
  for (auto [button, label] : {std::pair{kSelectResetLit, "Reset"}, std::pair{kSelectContinueLit, "Continue"}}) {
    const PictureRegion& lit = Region(button);
    copyUnder(lit, bar);
    DrawButton(cr, lit.left, lit.top, lit.Width(), lit.Height(), label, Look::Lit, 15, 8);
  }
}

}  // namespace

bool GenerateSelectPicture(const std::string& gfxDir) {
  Canvas canvas(1024, 1024);
  cairo_t* cr = canvas.cr();
  FillRect(cr, 0, 0, 1024, 1024, pal::kNight);
  DrawBackground(cr);
  DrawSkillPanel(cr);
  DrawSkillBars(cr);
  DrawHelpPanel(cr);
  DrawBottomBars(cr);
  DrawNationalityPanel(cr);
  DrawAtlas(cr);
  return canvas.Save(gfxDir + "/select.jpg");
}
