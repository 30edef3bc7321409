// main.jpg, 1024x1024: the main screen, the options screen and the shared buttons of the sub-screens.
//
// Where every part lies, where the screens draw it and the boxes in it: tables/layout_main.h. The
// sub-screens' buttons start from their unlit looks in main2.jpg (tables/layout_main2.h).
#include "tools/gen/draw.h"
#include "tools/gen/pictures.h"

#include <string>
#include <utility>

#include "tables/layout_main.h"
#include "tables/layout_main2.h"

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
  MainRegion lit;
  Icon icon;
};
const VolumeButton kVolumeButtons[4] = {{kMainMusicDownLit, Icon::Minus},
                                        {kMainMusicUpLit, Icon::Plus},
                                        {kMainSoundDownLit, Icon::Minus},
                                        {kMainSoundUpLit, Icon::Plus}};
// The options screen's ticks, their on states: windowed or full screen, the saves, the difficulty.
const MainRegion kTicks[5] = {kMainFullscreenTick, kMainArcadeSavesTick, kMainEasyTick, kMainMediumTick,
                              kMainHardTick};

// Where `under` shows the screen place of `lit`, in that picture's pixels.
struct Place {
  int x, y;
};
Place UnderPlace(const PictureRegion& lit, const PictureRegion& under) {
  return {int(under.PictureX(lit.x)), int(under.PictureY(lit.y))};
}
// A lit button of this picture starts from its unlit look in main2.jpg.
void CopyUnlitFromMain2(cairo_t* cr, const Canvas& main2, MainRegion lit, Main2Region under) {
  const PictureRegion& r = Region(lit);
  const Place p = UnderPlace(r, kMain2Regions[under]);
  CopyAreaFrom(cr, main2, p.x, p.y, r.Width(), r.Height(), r.left, r.top);
}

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
  // The gauge's place, framed: the screen grows the full gauge in it from the bottom.
  const PictureRegion& gauge = Region(kMainConditionGauge);
  FillRect(cr, gauge.x - 2, gauge.y - 2, gauge.Width() + 4, gauge.Height() + 4, pal::kGold);
  FillRect(cr, gauge.x, gauge.y, gauge.Width(), gauge.Height(), Hex(0x050A16));
  for (int k = 1; k < 7; ++k) FillRect(cr, gauge.x, gauge.y + 25 * k, gauge.Width(), 1, pal::kRim, 0.5);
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
  for (MainRegion tick : kTicks) {
    const PictureRegion& b = Region(tick);
    RoundedRectPath(cr, b.x + 2, oy + b.y + 3, 22, 22, 4);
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
  for (const VolumeButton& v : kVolumeButtons) DrawVolumeButton(cr, Region(v.lit).x, oy + Region(v.lit).y, v.icon, Look::Unlit);
}

// Fills a region with a ramp of three colours, down it or across it; the middle one lies at `at`.
enum class Ramp { Down, Across };
void FillRamp(cairo_t* cr, const PictureRegion& r, Ramp ramp, Rgb first, double at, Rgb middle, Rgb last) {
  cairo_pattern_t* p = ramp == Ramp::Down ? cairo_pattern_create_linear(0, r.top, 0, r.bottom)
                                          : cairo_pattern_create_linear(r.left, 0, r.right, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, first.r, first.g, first.b);
  cairo_pattern_add_color_stop_rgb(p, at, middle.r, middle.g, middle.b);
  cairo_pattern_add_color_stop_rgb(p, 1, last.r, last.g, last.b);
  cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void DrawConditionGauge(cairo_t* cr) {
  const PictureRegion& g = Region(kMainConditionGauge);
  FillRamp(cr, g, Ramp::Down, pal::kGood, 0.55, pal::kGold, pal::kBad);
  FillRect(cr, g.left, g.top, g.Width(), g.Height(), pal::kWhite, 0.0);
  FillRect(cr, g.left + 6, g.top, 14, g.Height(), pal::kWhite, 0.22);
  for (int y = g.top + 5; y < g.bottom; y += 10) FillRect(cr, g.left, y, g.Width(), 1, Hex(0x000000), 0.25);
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
  const PictureRegion& bar = Region(kMainValueBar);
  FillRamp(cr, bar, Ramp::Across, pal::kBad, 0.5, pal::kGold, pal::kGood);
  FillRect(cr, bar.left, bar.top, bar.Width(), 5, pal::kWhite, 0.25);
  FillRect(cr, bar.left, bar.bottom - 1, bar.Width(), 1, Hex(0x000000), 0.4);
  // Load, Save, Delete.
  for (int i = 0; i < 3; ++i) {
    const PictureRegion &lit = Region(MainRegion(kMainLoadLit + i)), &under = Region(kMainOptionsBackground);
    CopyArea(cr, int(under.PictureX(lit.x)), int(under.PictureY(lit.y)), lit.Width(), lit.Height(), lit.left, lit.top);
    DrawButton(cr, lit.left, lit.top, lit.Width(), lit.Height(), kFileButtons[i], Look::Lit, 15, 8);
  }
  // The vertical clear-slot button, its label turned.
  const PictureRegion& clearSlot = Region(kMainClearSlotLit);
  CopyUnlitFromMain2(cr, main2, kMainClearSlotLit, kMain2TrainingBackground);
  DrawButton(cr, clearSlot.left, clearSlot.top, clearSlot.Width(), clearSlot.Height(), "", Look::Lit, 12, 6);
  cairo_save(cr);
  cairo_translate(cr, clearSlot.left + clearSlot.Width() / 2.0, clearSlot.top + clearSlot.Height() / 2.0);
  cairo_rotate(cr, -1.5708);
  TextStyle clear;
  clear.size = 12;
  clear.shadow = true;
  DrawText(cr, "CLEAR", 0, 4.5, clear, Align::Centre);
  cairo_restore(cr);
  // The training icons, 48x48 slot pictures.
  struct IconCell {
    MainRegion region;
    Icon icon;
    Rgb tone;
  };
  const IconCell icons[6] = {
      {kMainShootPracticeIcon, Icon::ShootPractice, Hex(0x2A7A3C)},
      {kMainRunningIcon, Icon::Running, Hex(0x1E7FD0)},
      {kMainWeightsIcon, Icon::Weights, Hex(0x7A3FB0)},
      {kMainTeamTalkIcon, Icon::TeamTalk, Hex(0xB3141C)},
      {kMainFriendlyMatchIcon, Icon::FriendlyMatch, Hex(0xF07820)},
      {kMainRestIcon, Icon::Rest, Hex(0x3A4A6A)},
  };
  for (const IconCell& c : icons) {
    const PictureRegion& cell = Region(c.region);
    const double x = cell.left, y = cell.top, size = cell.Width();
    RoundedRectPath(cr, x, y, size, size, 6);
    SetColour(cr, c.tone);
    cairo_fill(cr);
    RoundedRectPath(cr, x + 0.5, y + 0.5, size - 1, size - 1, 6);
    SetColour(cr, pal::kWhite, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    DrawIcon(cr, c.icon, x + size / 2, y + size / 2, 34);
  }
  // Previous and next arrows of the statistics screen.
  for (const auto& [lit, arrow] : {std::pair{kMainPreviousLit, Icon::ArrowLeft}, {kMainNextLit, Icon::ArrowRight}}) {
    const PictureRegion& r = Region(lit);
    CopyUnlitFromMain2(cr, main2, lit, kMain2StatsBody);
    DrawButton(cr, r.left, r.top, r.Width(), r.Height(), "", Look::Lit, 12, 7);
    DrawIcon(cr, arrow, r.left + r.Width() / 2.0, r.top + r.Height() / 2.0, 22);
  }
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
  for (const auto& [lit, label] : {std::pair{kMainDoneLit, "Done"}, {kMainResetLit, "Reset"}}) {
    const PictureRegion& r = Region(lit);
    CopyUnlitFromMain2(cr, main2, lit, kMain2TrainingBackground);
    DrawButton(cr, r.left, r.top, r.Width(), r.Height(), label, Look::Lit, 13, 6);
  }
  // Statistics view buttons, over their unlit looks in the statistics body.
  const struct {
    MainRegion lit;
    Icon icon;
    const char* label;
  } views[3] = {{kMainCareerViewLit, Icon::Career, "Career"},
                {kMainWorldRankingViewLit, Icon::WorldRanking, "World Ranking"},
                {kMainLeagueTablesViewLit, Icon::LeagueTables, "League Tables"}};
  for (const auto& v : views) {
    const PictureRegion& r = Region(v.lit);
    CopyUnlitFromMain2(cr, main2, v.lit, kMain2StatsBody);
    DrawIconButton(cr, r.left, r.top, r.Width(), r.Height(), v.icon, v.label, Look::Lit);
  }
  // The options screen's ticks (on states) and volume buttons, 26x28 each, each starting from the
  // settings panel it is drawn over.
  const PictureRegion& options = Region(kMainOptionsBackground);
  for (MainRegion tick : kTicks) {
    const PictureRegion& r = Region(tick);
    const Place unlit = UnderPlace(r, options);
    CopyArea(cr, unlit.x, unlit.y, r.Width(), r.Height(), r.left, r.top);
    RoundedRectPath(cr, r.left + 2, r.top + 3, 22, 22, 4);
    SetColour(cr, Hex(0x050A16));
    cairo_fill_preserve(cr);
    SetColour(cr, pal::kGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    DrawIcon(cr, Icon::Tick, r.left + 13, r.top + 14, 18, pal::kGood);
  }
  for (const VolumeButton& v : kVolumeButtons) {
    const PictureRegion& r = Region(v.lit);
    const Place unlit = UnderPlace(r, options);
    CopyArea(cr, unlit.x, unlit.y, r.Width(), r.Height(), r.left, r.top);
    DrawVolumeButton(cr, r.left, r.top, v.icon, Look::Lit);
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
