// select.jpg, 1024x1024: the title menu and the two new-career pages.
//
// Layout of the picture (left, top, size):
//   (0,0) 640x480      shared background with the unlit title buttons
//   (640,0) 220x144    the three lit title buttons
//   (651+73f,227)...   the nine face thumbnails (two rows, 73x86 and 73x85)
//   (0,480) 379x286    the skill panel;  (451,485) 106x108 the four skill bars
//   (379,597) 254x260  the skill help panel
//   (651,475) 361x65   the skill page's bottom bar;  (651,540) 360x70 the nationality bottom bar
//   (651,616) 356x256  the nationality panel
//   (0,767) 258x30     the six flags;  (96,798) 139x32 the lit start button
//   (0,830) 278x128    the skill page's lit labels, minus, plus, face arrows, reset and continue
#include "tools/gen/draw.h"
#include "tools/gen/pictures.h"

namespace {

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
  for (int i = 0; i < 3; ++i) DrawButton(cr, 334, 170 + 70 * i, 220, 48, labels[i], Look::Unlit, 18, 9);
}

void DrawSkillPanel(cairo_t* cr) {
  const double ox = 0, oy = 480;
  CopyArea(cr, 254, 103, 379, 286, 0, 480);  // the shared background under it at (254,103)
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
  DrawPlate(cr, ox + 102, oy + 235, 68, 28, PlateTone::Dark, 5);
}

// The four bar strips, 106x27, drawn at (465, 211 + 27i) over the skill panel's rows: each starts
// from the panel's pixels there (the row plate's rim lines and the dark track), and the gauge fills
// rows 4..22 only.
void DrawSkillBars(cairo_t* cr) {
  for (int i = 0; i < 4; ++i) {
    const int y = 485 + 27 * i;
    CopyArea(cr, 465 - 254, 480 + 211 - 103 + 27 * i, 106, 27, 451, y);
    cairo_pattern_t* p = cairo_pattern_create_linear(451, 0, 557, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, pal::kBad.r, pal::kBad.g, pal::kBad.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, pal::kGold.r, pal::kGold.g, pal::kGold.b);
    cairo_pattern_add_color_stop_rgb(p, 1, pal::kGood.r, pal::kGood.g, pal::kGood.b);
    cairo_rectangle(cr, 451, y + 4, 106, 19);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    FillRect(cr, 451, y + 4, 106, 6, pal::kWhite, 0.25);
    for (int t = 10; t < 106; t += 10) FillRect(cr, 451 + t, y + 18, 1, 5, Hex(0x000000), 0.35);
  }
}

void DrawHelpPanel(cairo_t* cr) {
  CopyArea(cr, 0, 208, 254, 260, 379, 597);  // drawn at (0,208)
  DrawPanel(cr, 381, 599, 249, 255, 8);
  FillVertical(cr, 387, 605, 237, 26, pal::kAccentLight, pal::kAccentDark);
  DrawPlate(cr, 391, 636, 229, 212, PlateTone::Dark, 4);
}

void DrawBottomBars(cairo_t* cr) {
  // The skill page's bar with unlit Reset and Continue.
  CopyArea(cr, 262, 393, 361, 65, 651, 475);  // drawn at (262,393)
  DrawPanel(cr, 652, 477, 357, 60, 8);
  DrawButton(cr, 669, 492, 139, 32, "Reset", Look::Unlit, 15, 8);
  DrawButton(cr, 855, 492, 139, 32, "Continue", Look::Unlit, 15, 8);
  // The nationality page's bar: flag, team and name, as pictograms joined by arrows.
  CopyArea(cr, 262, 390, 360, 70, 651, 540);  // drawn at (262,390)
  DrawPanel(cr, 652, 543, 356, 64, 8);
  DrawFlag(cr, 690, 560, 43, 30, 1);
  DrawIcon(cr, Icon::ArrowRight, 770, 575, 34, pal::kGold);
  DrawIcon(cr, Icon::TeamInfo, 830, 575, 40);
  DrawIcon(cr, Icon::ArrowRight, 890, 575, 34, pal::kGold);
  DrawIcon(cr, Icon::Contract, 950, 575, 40);
}

void DrawNationalityPanel(cairo_t* cr) {
  const double ox = 651, oy = 616;
  CopyArea(cr, 265 - 254, 480 + 123 - 103, 356, 256, 651, 616);  // drawn at (265,123) over the skill panel
  DrawPanel(cr, ox + 1, oy + 1, 353, 253, 10);
  DrawPlate(cr, ox + 5, oy + 8, 344, 30, PlateTone::Dark, 5);
  for (int k = 0; k < 6; ++k) {
    const double fx = ox + 25 + (k / 3) * 60, fy = oy + 42 + (k % 3) * 52;
    FillRect(cr, fx - 3, fy - 3, 49, 36, Hex(0x0A1226));
    StrokeRect(cr, fx - 3, fy - 3, 49, 36, pal::kRim, 0.8);
    FillRect(cr, fx, fy, 43, 30, Hex(0x1A2850));
  }
  DrawPlate(cr, ox + 147, oy + 44, 200, 150, PlateTone::Dark, 5);
  FillRect(cr, ox + 151, oy + 66, 192, 1, pal::kRim, 0.6);
  DrawPlate(cr, ox + 145, oy + 200, 202, 50, PlateTone::Dark, 5);  // from screen x 410: a wrapped line may overshoot x 414
  DrawButton(cr, ox + 6, oy + 217, 139, 32, "Start", Look::Unlit, 15, 8);
}

void DrawAtlas(cairo_t* cr) {
  // Each lit image starts from the unlit look it is drawn over, so its corners match on hover.
  // The lit title buttons.
  const char* const labels[3] = {"New Career", "Continue Game", "Quit"};
  for (int i = 0; i < 3; ++i) {
    CopyArea(cr, 334, 170 + 70 * i, 220, 48, 640, 48 * i);
    DrawButton(cr, 640, 48 * i, 220, 48, labels[i], Look::Lit, 18, 9);
  }
  // Face thumbnails: the same nine people as the face pictures, each in a frame of its own (the
  // pages' background has none at the face's place).
  FillRect(cr, 651, 227, 365, 171, pal::kNight);
  for (int f = 1; f <= 9; ++f) {
    const int x = f <= 4 ? 651 + 73 * f : 651 + 73 * (f - 5), y = f <= 4 ? 227 : 313, h = f <= 4 ? 86 : 85;
    DrawFace(cr, x, y, 73, h, f);
    StrokeRect(cr, x, y, 73, h, pal::kRim);
    StrokeRect(cr, x + 1, y + 1, 71, h - 2, pal::kNight, 0.6);
  }
  // Flags and the lit start button.
  for (int k = 0; k < 6; ++k) DrawFlag(cr, 43 * k, 767, 43, 30, k + 1);
  CopyArea(cr, 657, 833, 139, 32, 96, 798);
  DrawButton(cr, 96, 798, 139, 32, "Start", Look::Lit, 15, 8);
  // The skill page's lit pieces.
  FillRect(cr, 0, 830, 278, 128, pal::kPanelTop);
  for (int i = 0; i < 4; ++i) {
    CopyArea(cr, 16, 590 + 27 * i, 150, 24, 0, 830 + 24 * i);
    DrawSkillLabel(cr, 0, 830 + 24 * i, i, Look::Lit);
  }
  CopyArea(cr, 178, 590, 24, 24, 150, 830);
  DrawStepButton(cr, 150, 830, Icon::Minus, Look::Lit);
  CopyArea(cr, 326, 590, 24, 24, 174, 830);
  DrawStepButton(cr, 174, 830, Icon::Plus, Look::Lit);
  CopyArea(cr, 135, 100, 34, 24, 198, 830);
  DrawFaceArrow(cr, 198, 830, Icon::ArrowLeft);
  CopyArea(cr, 174, 100, 34, 24, 232, 830);
  DrawFaceArrow(cr, 232, 830, Icon::ArrowRight);
  CopyArea(cr, 669, 492, 139, 32, 0, 926);
  DrawButton(cr, 0, 926, 139, 32, "Reset", Look::Lit, 15, 8);
  CopyArea(cr, 855, 492, 139, 32, 139, 926);
  DrawButton(cr, 139, 926, 139, 32, "Continue", Look::Lit, 15, 8);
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
