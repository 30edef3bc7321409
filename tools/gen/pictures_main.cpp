// main.jpg, 1024x1024: the main screen, the options screen and the shared buttons of the sub-screens.
//
// Where the backgrounds, the lit buttons and the title pictures lie, where the screens draw them and
// the boxes in them: tables/layout_main.h; the training pictures, icons and the options ticks are placed
// here.
#include "tools/gen/draw.h"
#include "tools/gen/pictures.h"

#include <string>

#include "tables/layout_main.h"

namespace {

const PictureRegion& Region(MainRegion r) { return kMainRegions[r]; }
// A box in this picture's pixels.
CanvasRect InPicture(MainBox b) { return OnPicture(kMainBoxes[b], Region(MainRegion(kMainBoxes[b].region))); }

// The five buttons of the main screen and the two icon buttons of the options screen: the lit
// images in the atlas and their unlit looks on the backgrounds, under the lit image's screen place on
// the background the screen shows.
struct IconButton {
  int x, y, w, h, unlitX, unlitY;
  Icon icon;
  const char* label;
};
IconButton ButtonOf(MainRegion lit, MainRegion background, Icon icon, const char* label) {
  const PictureRegion &r = Region(lit), &under = Region(background);
  return {r.left, r.top, r.Width(), r.Height(), int(under.PictureX(r.x)), int(under.PictureY(r.y)), icon, label};
}
const IconButton kIconButtons[7] = {
    ButtonOf(kMainTrainingLit, kMainBackground, Icon::Training, "Training"),
    ButtonOf(kMainNextMatchLit, kMainBackground, Icon::NextMatch, "Next Match"),
    ButtonOf(kMainStatisticsLit, kMainBackground, Icon::Statistics, "Statistics"),
    ButtonOf(kMainContractLit, kMainBackground, Icon::Contract, "Contract"),
    ButtonOf(kMainOptionsLit, kMainBackground, Icon::Options, "Options"),
    ButtonOf(kMainBackLit, kMainOptionsBackground, Icon::Back, "Back"),
    ButtonOf(kMainQuitLit, kMainOptionsBackground, Icon::Quit, "Quit"),
};

// The options screen's Load, Save and Delete: lit at (728, 189 + 50i), unlit at (460, 506 + 50i).
const char* const kFileButtons[3] = {"Load", "Save", "Delete"};

// The options screen's volume buttons: music minus and plus, sound minus and plus.
struct VolumeButton {
  int unlitX, unlitY;
  Icon icon;
};
const VolumeButton kVolumeButtons[4] = {
    {466, 709, Icon::Minus}, {586, 709, Icon::Plus}, {466, 749, Icon::Minus}, {586, 749, Icon::Plus}};

void DrawVolumeButton(cairo_t* cr, double x, double y, Icon icon, Look look) {
  DrawButton(cr, x, y, 26, 28, "", look, 12, 5);
  DrawIcon(cr, icon, x + 13, y + 14, 14, look == Look::Lit ? pal::kWhite : pal::kSecondary);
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
  DrawPlate(cr, InPicture(kMainNamePlate), PlateTone::Dark, 4);
  DrawSeparator(cr, 24, 325, 282);
  DrawPlate(cr, InPicture(kMainPrestigePlate), PlateTone::Dark, 4);
  DrawPlate(cr, InPicture(kMainTrainingPointsPlate), PlateTone::Dark, 4);
  DrawPlate(cr, 56, 358, 64, 26, PlateTone::Dark, 4);
  DrawPlate(cr, 208, 358, 64, 26, PlateTone::Dark, 4);
  FillRect(cr, 57, 359, 62, 24, Hex(0x050A16));
  FillRect(cr, 209, 359, 62, 24, Hex(0x050A16));
  DrawPlate(cr, InPicture(kMainRankPlate), PlateTone::Dark, 4);
  DrawPlate(cr, InPicture(kMainDayPlate), PlateTone::Dark, 4);
  // Right column: the condition gauge's frame and the light plate of the condition word.
  DrawPanel(cr, 532, 150, 104, 290, 8);
  FillRect(cr, 551, 157, 91, 179, pal::kGold);
  FillRect(cr, 553, 159, 87, 175, Hex(0x050A16));
  for (int k = 1; k < 7; ++k) FillRect(cr, 553, 159 + 25 * k, 87, 1, pal::kRim, 0.5);
  DrawIcon(cr, Icon::Running, 586, 372, 50, pal::kSecondary, 0.8);
  DrawPlate(cr, InPicture(kMainConditionPlate), PlateTone::Light, 4);
  // The unlit looks under the five faint buttons.
  for (const IconButton& b : kIconButtons)
    if (b.unlitY < 480) DrawIconButton(cr, b.unlitX, b.unlitY, b.w, b.h, b.icon, b.label, Look::Unlit);
  const CanvasRect bar = InPicture(kMainHelpBar);
  DrawHelpBar(cr, bar.x, bar.y, bar.w, bar.h);
}

void DrawOptionsBackground(cairo_t* cr) {
  const double oy = 480;
  FillBackdrop(cr, 0, oy, 640, 480);
  const CanvasRect bar = InPicture(kMainOptionsHelpBar);
  DrawHelpBar(cr, bar.x, bar.y, bar.w, bar.h);
  TextStyle title;
  title.size = 22;
  title.shadow = true;
  DrawText(cr, "Options", 60, oy + 160, title, Align::Centre);
  FillRect(cr, 14, oy + 168, 92, 3, pal::kGold);
  // The slot list box.
  const CanvasRect slots = InPicture(kMainSlotPanel);
  DrawPanel(cr, slots.x, slots.y, slots.w, slots.h, 8);
  DrawPlate(cr, InPicture(kMainSlotPlate), PlateTone::Dark, 3);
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
  // The unlit looks under the faint buttons.
  for (int i = 0; i < 3; ++i) {
    const PictureRegion& lit = Region(MainRegion(kMainLoadLit + i));
    DrawButton(cr, lit.x, oy + lit.y, lit.Width(), lit.Height(), kFileButtons[i], Look::Unlit, 15, 8);
  }
  for (const IconButton& b : kIconButtons)
    if (b.unlitY >= 480) DrawIconButton(cr, b.unlitX, b.unlitY, b.w, b.h, b.icon, b.label, Look::Unlit);
  for (const VolumeButton& v : kVolumeButtons) DrawVolumeButton(cr, v.unlitX, v.unlitY, v.icon, Look::Unlit);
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

// main2 holds the training, statistics and contract screens as main2.jpg has them (DrawMain2Bodies).
void DrawAtlas(cairo_t* cr, const Canvas& main2) {
  FillRect(cr, 640, 0, 384, 1024, pal::kPanelTop);
  // The main-screen and options buttons, lit. Each starts from the unlit look it is drawn over (on
  // the main screen or the options screen), so its corners match that place while hovered.
  for (const IconButton& b : kIconButtons) {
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
  for (int i = 0; i < 3; ++i) {
    const PictureRegion &lit = Region(MainRegion(kMainLoadLit + i)), &under = Region(kMainOptionsBackground);
    CopyArea(cr, int(under.PictureX(lit.x)), int(under.PictureY(lit.y)), lit.Width(), lit.Height(), lit.left, lit.top);
    DrawButton(cr, lit.left, lit.top, lit.Width(), lit.Height(), kFileButtons[i], Look::Lit, 15, 8);
  }
  // The vertical clear-slot button, its label turned.
  CopyAreaFrom(cr, main2, 250, 220, 25, 113, 989, 211);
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
  CopyAreaFrom(cr, main2, 14, 486, 39, 32, 649, 262);
  DrawButton(cr, 649, 262, 39, 32, "", Look::Lit, 12, 7);
  DrawIcon(cr, Icon::ArrowLeft, 668.5, 278, 22);
  CopyAreaFrom(cr, main2, 352, 486, 39, 32, 688, 262);
  DrawButton(cr, 688, 262, 39, 32, "", Look::Lit, 12, 7);
  DrawIcon(cr, Icon::ArrowRight, 707.5, 278, 22);
  // The title pictures, drawn at (115,26) over the header: their strips end at screen row 60 and
  // the rows below show the header's own pixels, so the description under them keeps its margin.
  const struct {
    int y, w, h;
    const char* word;
  } titles[3] = {{321, 281, 40, "Training"}, {361, 310, 40, "Statistics"}, {401, 284, 34, "Contract"}};
  for (const auto& t : titles) {
    CopyAreaFrom(cr, main2, 115, 26, t.w, t.h, 640, t.y);
    DrawTitlePicture(cr, 640, t.y, t.w, 34, t.word);
  }
  // The training pictures shown for the hovered list row.
  DrawTrainingPictures(cr);
  // Done and Reset, lit.
  CopyAreaFrom(cr, main2, 161, 133, 100, 25, 643, 941);
  DrawButton(cr, 643, 941, 100, 25, "Done", Look::Lit, 13, 6);
  CopyAreaFrom(cr, main2, 41, 133, 100, 25, 743, 941);
  DrawButton(cr, 743, 941, 100, 25, "Reset", Look::Lit, 13, 6);
  // Statistics view buttons, over their unlit looks in the statistics body.
  const struct {
    int y, unlitX, unlitY;
    Icon icon;
    const char* label;
  } views[3] = {{691, 417, 536, Icon::Career, "Career"},
                {781, 537, 536, Icon::WorldRanking, "World Ranking"},
                {871, 417, 636, Icon::LeagueTables, "League Tables"}};
  for (const auto& v : views) {
    CopyAreaFrom(cr, main2, v.unlitX, v.unlitY, 90, 90, 893, v.y);
    DrawIconButton(cr, 893, v.y, 90, 90, v.icon, v.label, Look::Lit);
  }
  // The options screen's ticks (on states) and volume buttons, 26x28 each, each starting from the
  // settings panel it is drawn over.
  const int ticks[5][2] = {{466, 779}, {466, 809}, {473, 872}, {528, 872}, {581, 872}};
  for (int i = 0; i < 9; ++i) {
    const int y = 691 + 28 * i;
    if (i < 5) {
      CopyArea(cr, ticks[i][0], ticks[i][1], 26, 28, 983, y);
      RoundedRectPath(cr, 985, y + 3, 22, 22, 4);
      SetColour(cr, Hex(0x050A16));
      cairo_fill_preserve(cr);
      SetColour(cr, pal::kGold);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      DrawIcon(cr, Icon::Tick, 996, y + 14, 18, pal::kGood);
    } else {
      const VolumeButton& v = kVolumeButtons[i - 5];
      CopyArea(cr, v.unlitX, v.unlitY, 26, 28, 983, y);
      DrawVolumeButton(cr, 983, y, v.icon, Look::Lit);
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
  Canvas main2(1024, 1024);
  DrawMain2Bodies(main2.cr());
  DrawAtlas(cr, main2);
  return canvas.Save(gfxDir + "/main.jpg");
}
