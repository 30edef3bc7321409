// main.jpg, 1024x1024: the main screen, the options screen and the shared buttons of the sub-screens.
//
// Layout of the picture (left, top, size):
//   (0,0) 640x480      main-screen background;  (0,480) 640x480 options background
//   (640..1007,0..195) the main and options buttons: training, next match, statistics, contract,
//                      options, back, quit
//   (640,87) 87x175    the condition gauge;  (906,196) 106x15 the value bar
//   (728,189..321)     Load, Save, Delete;  (989,211) 25x113 the vertical clear button
//   (888..998,211..409) the six training icons;  (649,262) 78x32 previous and next arrows
//   (640,321..435)     the title pictures Training, Statistics, Contract
//   (643,441) 376x500  the training pictures;  (643,941) 200x25 Done and Reset
//   (893,691) 90x270   three stats view buttons;  (983,691) 26x252 the options ticks and volume buttons
#include "tools/gen/draw.h"
#include "tools/gen/pictures.h"

#include <string>

namespace {

// A square icon button with its label under the pictogram.
void DrawIconButton(cairo_t* cr, double x, double y, double w, double h, Icon icon, const std::string& label,
                    Look look) {
  DrawButton(cr, x, y, w, h, "", look, 12, 9);
  const bool lit = look == Look::Lit;
  const double iconSize = (h - 18) * 0.72;
  DrawIcon(cr, icon, x + w / 2, y + 6 + iconSize / 2 + 2, iconSize, lit ? pal::kWhite : pal::kSecondary);
  TextStyle style;
  style.size = 10.5;
  style.condensed = true;
  style.colour = lit ? pal::kGlow : pal::kSecondary;
  DrawTextInRect(cr, label, x, y + h - 20, w, 14, style);
}

void DrawMainBackground(cairo_t* cr) {
  FillBackdrop(cr, 0, 0, 640, 480);
  // The right half is the pitch with the centre circle; the buttons sit on an arc over it.
  cairo_save(cr);
  cairo_move_to(cr, 640, 20);
  cairo_line_to(cr, 330, 20);
  cairo_curve_to(cr, 330, 200, 360, 380, 330, 480);
  cairo_line_to(cr, 640, 480);
  cairo_close_path(cr);
  cairo_clip(cr);
  FillPitch(cr, 320, 20, 320, 460, 40);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
  cairo_set_line_width(cr, 3);
  cairo_arc(cr, 640, 260, 200, 0, 6.2832);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Left column: the portrait frame, the name plate, the two point boxes and the two info lines.
  DrawPanel(cr, 134, 14, 162, 186, 8);
  FillRect(cr, 142, 21, 146, 172, pal::kNight);
  DrawIcon(cr, Icon::TeamInfo, 215, 107, 80, pal::kRim, 0.35);
  DrawPanel(cr, 6, 296, 318, 178, 8);
  DrawPlate(cr, 12, 302, 306, 46, PlateTone::Dark, 4);
  DrawSeparator(cr, 24, 325, 282);
  DrawPlate(cr, 12, 354, 146, 48, PlateTone::Dark, 4);
  DrawPlate(cr, 166, 354, 152, 48, PlateTone::Dark, 4);
  DrawPlate(cr, 56, 358, 64, 26, PlateTone::Dark, 4);
  DrawPlate(cr, 208, 358, 64, 26, PlateTone::Dark, 4);
  FillRect(cr, 57, 359, 62, 24, Hex(0x050A16));
  FillRect(cr, 209, 359, 62, 24, Hex(0x050A16));
  DrawPlate(cr, 12, 412, 306, 26, PlateTone::Dark, 4);
  DrawPlate(cr, 12, 443, 306, 26, PlateTone::Dark, 4);
  // Right column: the condition gauge's frame and the light plate of the condition word.
  DrawPanel(cr, 532, 150, 104, 290, 8);
  FillRect(cr, 551, 157, 91, 179, pal::kGold);
  FillRect(cr, 553, 159, 87, 175, Hex(0x050A16));
  for (int k = 1; k < 7; ++k) FillRect(cr, 553, 159 + 25 * k, 87, 1, pal::kRim, 0.5);
  DrawIcon(cr, Icon::Running, 586, 372, 50, pal::kSecondary, 0.8);
  DrawPlate(cr, 538, 413, 84, 21, PlateTone::Light, 4);
  // The plates of the five faint buttons.
  DrawButtonPlate(cr, 512, 77, 78, 79, 9);
  DrawButtonPlate(cr, 440, 166, 83, 84, 9);
  DrawButtonPlate(cr, 386, 263, 91, 91, 9);
  DrawButtonPlate(cr, 352, 368, 100, 98, 9);
  DrawButtonPlate(cr, 5, 28, 91, 91, 9);
  DrawHelpBar(cr, 0, 0, 640, 21);
}

void DrawOptionsBackground(cairo_t* cr) {
  const double oy = 480;
  FillBackdrop(cr, 0, oy, 640, 480);
  DrawHelpBar(cr, 0, oy, 640, 22);
  TextStyle title;
  title.size = 22;
  title.shadow = true;
  DrawText(cr, "Options", 60, oy + 160, title, Align::Centre);
  FillRect(cr, 14, oy + 168, 92, 3, pal::kGold);
  // The slot list box.
  DrawPanel(cr, 128, oy + 30, 292, 396, 8);
  DrawPlate(cr, 137, oy + 79, 278, 340, PlateTone::Dark, 3);
  // The settings panel with its baked labels.
  DrawPanel(cr, 424, oy + 214, 210, 230, 8);
  TextStyle label;
  label.size = 13;
  label.colour = pal::kWhite;
  TextStyle row = label;
  row.size = 11;
  row.condensed = true;
  DrawText(cr, "Music", 462, oy + 247, row, Align::Right);
  DrawText(cr, "Sound", 462, oy + 287, row, Align::Right);
  DrawText(cr, "Fullscreen", 500, oy + 318, label);
  DrawText(cr, "Arcade Saves", 500, oy + 348, label);
  DrawText(cr, "Difficulty", 531, oy + 385, label, Align::Centre);
  TextStyle small = label;
  small.size = 11;
  small.colour = pal::kSecondary;
  DrawText(cr, "Easy", 486, oy + 432, small, Align::Centre);
  DrawText(cr, "Medium", 541, oy + 432, small, Align::Centre);
  DrawText(cr, "Hard", 594, oy + 432, small, Align::Centre);
  // Volume tracks (the program fills them red) and the unlit state boxes.
  FillRect(cr, 494, oy + 237, 96, 12, pal::kRim, 0.6);
  FillRect(cr, 495, oy + 238, 93, 10, Hex(0x050A16));
  FillRect(cr, 494, oy + 277, 96, 12, pal::kRim, 0.6);
  FillRect(cr, 495, oy + 278, 93, 10, Hex(0x050A16));
  const double boxes[5][2] = {{466, 299}, {466, 329}, {473, 392}, {528, 392}, {581, 392}};
  for (const auto& b : boxes) {
    RoundedRectPath(cr, b[0] + 2, oy + b[1] + 3, 22, 22, 4);
    SetColour(cr, Hex(0x050A16));
    cairo_fill_preserve(cr);
    SetColour(cr, pal::kRim);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // Plates under the faint buttons.
  for (int i = 0; i < 3; ++i) DrawButtonPlate(cr, 460, oy + 26 + 50 * i, 160, 32, 8);
  DrawButtonPlate(cr, 5, oy + 29, 92, 90, 9);
  DrawButtonPlate(cr, 3, oy + 349, 96, 97, 9);
  const double vol[4][2] = {{466, 229}, {586, 229}, {466, 269}, {586, 269}};
  for (const auto& v : vol) DrawButtonPlate(cr, v[0], oy + v[1], 26, 28, 5);
}

void DrawConditionGauge(cairo_t* cr) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 87, 0, 262);
  cairo_pattern_add_color_stop_rgb(p, 0, pal::kGood.r, pal::kGood.g, pal::kGood.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, pal::kGold.r, pal::kGold.g, pal::kGold.b);
  cairo_pattern_add_color_stop_rgb(p, 1, pal::kBad.r, pal::kBad.g, pal::kBad.b);
  cairo_rectangle(cr, 640, 87, 87, 175);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  FillRect(cr, 640, 87, 87, 175, pal::kWhite, 0.0);
  FillRect(cr, 646, 87, 14, 175, pal::kWhite, 0.22);
  for (int y = 87 + 5; y < 262; y += 10) FillRect(cr, 640, y, 87, 1, Hex(0x000000), 0.25);
}

void DrawTrainingPicture(cairo_t* cr, double x, double y, double w, double h, Icon icon, int variant) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  FillPitch(cr, x, y, w, h, 25);
  FillVertical(cr, x, y, w, h * 0.3, Hex(0x24345E), Hex(0x1A2440));
  if (variant == 0) DrawGoal(cr, x + w * 0.25, y + h * 0.18, w * 0.5, h * 0.42);
  if (variant == 1) {
    for (int i = 0; i < 5; ++i) {
      RoundedRectPath(cr, x + 20 + i * 45, y + h * 0.75, 14, 8, 3);
      SetColour(cr, Hex(0xF07820));
      cairo_fill(cr);
    }
  }
  if (variant == 2) FillRect(cr, x, y + h * 0.3, w, h * 0.7, Hex(0x3A3F4A));
  if (variant == 3) FillRect(cr, x, y + h * 0.3, w, h * 0.7, Hex(0x2A3550));
  DrawIcon(cr, icon, x + w / 2, y + h * 0.58, h * 0.62, pal::kWhite);
  cairo_restore(cr);
  StrokeRect(cr, x, y, w, h, pal::kRim);
}

void DrawAtlas(cairo_t* cr) {
  FillRect(cr, 640, 0, 384, 1024, pal::kPanelTop);
  // The main-screen and options buttons, lit. Each starts from the plate it is drawn over (on the
  // main screen or the options screen), so its corners match that place while hovered.
  struct LitButton {
    int x, y, w, h, unlitX, unlitY;
    Icon icon;
    const char* label;
  };
  const LitButton buttons[7] = {
      {640, 0, 83, 84, 440, 166, Icon::Training, "TRAINING"},
      {723, 0, 78, 79, 512, 77, Icon::NextMatch, "NEXT MATCH"},
      {801, 0, 91, 91, 386, 263, Icon::Statistics, "STATISTICS"},
      {892, 0, 100, 98, 352, 368, Icon::Contract, "CONTRACT"},
      {727, 91, 91, 91, 5, 28, Icon::Options, "OPTIONS"},
      {818, 99, 92, 90, 5, 509, Icon::Back, "BACK"},
      {911, 98, 96, 97, 3, 829, Icon::Quit, "QUIT"},
  };
  for (const LitButton& b : buttons) {
    CopyArea(cr, b.unlitX, b.unlitY, b.w, b.h, b.x, b.y);
    DrawIconButton(cr, b.x, b.y, b.w, b.h, b.icon, b.label, Look::Lit);
  }
  DrawConditionGauge(cr);
  // The value bar of the training screen.
  cairo_pattern_t* p = cairo_pattern_create_linear(906, 0, 1012, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, pal::kBad.r, pal::kBad.g, pal::kBad.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, pal::kGold.r, pal::kGold.g, pal::kGold.b);
  cairo_pattern_add_color_stop_rgb(p, 1, pal::kGood.r, pal::kGood.g, pal::kGood.b);
  cairo_rectangle(cr, 906, 196, 106, 15);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  FillRect(cr, 906, 196, 106, 5, pal::kWhite, 0.25);
  FillRect(cr, 906, 210, 106, 1, Hex(0x000000), 0.4);
  // Load, Save, Delete.
  const char* const files[3] = {"Load", "Save", "Delete"};
  for (int i = 0; i < 3; ++i) {
    CopyArea(cr, 460, 506 + 50 * i, 160, 32, 728, 189 + 50 * i);
    DrawButton(cr, 728, 189 + 50 * i, 160, 32, files[i], Look::Lit, 15, 8);
  }
  // The vertical clear-slot button, its label turned.
  DrawButton(cr, 989, 211, 25, 113, "", Look::Lit, 12, 6);
  cairo_save(cr);
  cairo_translate(cr, 1001.5, 267.5);
  cairo_rotate(cr, -1.5708);
  TextStyle clear;
  clear.size = 12;
  clear.shadow = true;
  DrawText(cr, "CLEAR", 0, 4.5, clear, Align::Centre);
  cairo_restore(cr);
  // The training icons, 48x48 slot pictures.
  struct IconCell {
    double x, y;
    Icon icon;
    Rgb tone;
  };
  const IconCell icons[6] = {
      {888, 211, Icon::ShootPractice, Hex(0x2A7A3C)}, {938, 211, Icon::Running, Hex(0x1E7FD0)},
      {938, 261, Icon::Weights, Hex(0x7A3FB0)},       {888, 261, Icon::TeamTalk, Hex(0xB3141C)},
      {950, 361, Icon::FriendlyMatch, Hex(0xF07820)}, {938, 311, Icon::Rest, Hex(0x3A4A6A)},
  };
  for (const IconCell& c : icons) {
    RoundedRectPath(cr, c.x, c.y, 48, 48, 6);
    SetColour(cr, c.tone);
    cairo_fill(cr);
    RoundedRectPath(cr, c.x + 0.5, c.y + 0.5, 47, 47, 6);
    SetColour(cr, pal::kWhite, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    DrawIcon(cr, c.icon, c.x + 24, c.y + 24, 34);
  }
  // Previous and next arrows of the statistics screen.
  DrawButton(cr, 649, 262, 39, 32, "", Look::Lit, 12, 7);
  DrawIcon(cr, Icon::ArrowLeft, 668.5, 278, 22);
  DrawButton(cr, 688, 262, 39, 32, "", Look::Lit, 12, 7);
  DrawIcon(cr, Icon::ArrowRight, 707.5, 278, 22);
  // The title pictures.
  DrawTitlePicture(cr, 640, 321, 281, 40, "Training");
  DrawTitlePicture(cr, 640, 361, 310, 40, "Statistics");
  DrawTitlePicture(cr, 640, 401, 284, 34, "Contract");
  // The training pictures shown for the hovered list row.
  DrawTrainingPicture(cr, 643, 441, 250, 125, Icon::ShootPractice, 0);
  DrawTrainingPicture(cr, 643, 566, 250, 125, Icon::Running, 1);
  DrawTrainingPicture(cr, 643, 691, 250, 125, Icon::Weights, 2);
  DrawTrainingPicture(cr, 643, 816, 250, 125, Icon::TeamTalk, 3);
  // The friendly match picture is one 250x125 scene cut in two squares stacked at (894,441).
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    cairo_rectangle(cr, 894, 441 + 125 * half, 125, 125);
    cairo_clip(cr);
    cairo_translate(cr, 894 - 125 * half, 441 + 125 * half);
    FillPitch(cr, 0, 0, 250, 125, 25);
    FillVertical(cr, 0, 0, 250, 36, Hex(0x24345E), Hex(0x1A2440));
    for (int i = 0; i < 6; ++i) {
      const double px = 30 + i * 38, py = 70 + (i % 2) * 18;
      DrawIcon(cr, Icon::Running, px, py, 36, i < 3 ? Hex(0xF07820) : pal::kWhite);
    }
    DrawBall(cr, 125, 108, 6);
    StrokeRect(cr, 0, 0, 250, 125, pal::kRim);
    cairo_restore(cr);
  }
  // Done and Reset, lit.
  DrawButton(cr, 643, 941, 100, 25, "Done", Look::Lit, 13, 6);
  DrawButton(cr, 743, 941, 100, 25, "Reset", Look::Lit, 13, 6);
  // Statistics view buttons.
  DrawIconButton(cr, 893, 691, 90, 90, Icon::Career, "CAREER", Look::Lit);
  DrawIconButton(cr, 893, 781, 90, 90, Icon::WorldRanking, "WORLD RANKING", Look::Lit);
  DrawIconButton(cr, 893, 871, 90, 90, Icon::LeagueTables, "LEAGUE TABLES", Look::Lit);
  // The options screen's ticks (on states) and volume buttons, 26x28 each.
  for (int i = 0; i < 9; ++i) {
    const double y = 691 + 28 * i;
    FillRect(cr, 983, y, 26, 28, pal::kPanelTop);
    if (i < 5) {
      RoundedRectPath(cr, 985, y + 3, 22, 22, 4);
      SetColour(cr, Hex(0x050A16));
      cairo_fill_preserve(cr);
      SetColour(cr, pal::kGold);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      DrawIcon(cr, Icon::Tick, 996, y + 14, 18, pal::kGood);
    } else {
      DrawButton(cr, 983, y, 26, 28, "", Look::Lit, 12, 5);
      DrawIcon(cr, (i % 2) == 1 ? Icon::Minus : Icon::Plus, 996, y + 14, 14);
    }
  }
}

}  // namespace

bool GenerateMainPicture(const std::string& gfxDir) {
  Canvas canvas(1024, 1024);
  cairo_t* cr = canvas.cr();
  FillRect(cr, 0, 0, 1024, 1024, pal::kNight);
  DrawMainBackground(cr);
  DrawOptionsBackground(cr);
  DrawAtlas(cr);
  return canvas.Save(gfxDir + "/main.jpg");
}
