// main2.jpg, 1024x1024: the training, statistics and contract screens, their buttons and the popup box.
//
// Where each part lies, where the screens draw it and the boxes in it: tables/layout_main2.h.
#include "tools/gen/draw.h"
#include "tools/gen/pictures.h"

#include <string>
#include <tuple>

#include "tables/layout_main.h"
#include "tables/layout_main2.h"

namespace {

const PictureRegion& Region(Main2Region r) { return kMain2Regions[r]; }
const PictureBox& Box(Main2Box b) { return kMain2Boxes[b]; }
// A box in this picture's pixels.
CanvasRect InPicture(Main2Box b) { return OnPicture(Box(b), Region(Main2Region(Box(b).region))); }

// The header shared by the three screens: quick-help bar, the unlit Back, the description plate.
// The title pictures land at (115,26) and end at row 60 (main.jpg draws them from these pixels), so
// the plate begins below them and keeps rows of margin above the text at y 65; it reaches the screen's
// right edge and the gold line that closes the header, for the longest description's lines.
const double kHeaderLineY = 128;
void DrawHeader(cairo_t* cr) {
  const PictureRegion &header = Region(kMain2ContractHeader), &back = kMainRegions[kMainBackLit];
  FillBackdrop(cr, header.left, header.top, header.Width(), header.Height());
  DrawPlate(cr, InPicture(kMain2HelpPlate), PlateTone::Dark, 4);
  DrawIconButton(cr, back.x, back.y, back.Width(), back.Height(), Icon::Back, "Back", Look::Unlit);
  FillRect(cr, 0, kHeaderLineY, 640, 2, pal::kGold, 0.8);
  const CanvasRect bar = InPicture(kMain2HelpBar);
  DrawHelpBar(cr, bar.x, bar.y, bar.w, bar.h);
}

// The statistics screen's six view buttons: screen place, pictogram, label; the lit images of
// the first three are in main.jpg, of the last three in this picture.
struct ViewButton {
  int x, y;
  Icon icon;
  const char* label;
};
const ViewButton kViewButtons[6] = {
    {417, 184, Icon::Career, "Career"},          {537, 184, Icon::WorldRanking, "World Ranking"},
    {417, 284, Icon::LeagueTables, "League Tables"}, {537, 284, Icon::TopScorers, "Top Scorers"},
    {417, 384, Icon::LeagueDay, "League Day"},   {537, 384, Icon::TeamInfo, "Team Info"},
};

void DrawTrainingBody(cairo_t* cr) {
  FillPitch(cr, 0, 130, 640, 350, 40);
  FillRect(cr, 0, 130, 640, 350, pal::kNight, 0.55);
  DrawPanel(cr, 10, 131, 274, 342, 8);
  DrawButton(cr, 41, 133, 100, 25, "Reset", Look::Unlit, 13, 6);
  DrawButton(cr, 161, 133, 100, 25, "Done", Look::Unlit, 13, 6);
  CanvasRect slot = InPicture(kMain2TrainingSlot);
  for (int s = 0; s < kMain2TrainingSlots; ++s, slot.x += kMain2TrainingSlotStep) {
    FillRect(cr, slot.x, slot.y, slot.w, slot.h, pal::kRim, 0.7);
    FillRect(cr, slot.x + 2, slot.y + 2, slot.w - 4, slot.h - 4, Hex(0x050A16));
  }
  const CanvasRect list = InPicture(kMain2TrainingListPlate);
  DrawPlate(cr, list, PlateTone::Dark, 3);
  CanvasRect cost = InPicture(kMain2TrainingCostPlate);
  for (int r = 0; r < kMain2TrainingRows; ++r, cost.y += kMain2TrainingRowStep) {
    if (r % 2 == 1) FillRect(cr, list.x + 2, list.y + 3 + kMain2TrainingRowStep * r, list.w - 4, 19, Hex(0x1A2850), 0.8);
    DrawPlate(cr, cost, PlateTone::Dark, 3);
  }
  DrawButton(cr, 250, 220, 25, 113, "", Look::Unlit, 12, 6);
  cairo_save(cr);
  cairo_translate(cr, 262.5, 276.5);
  cairo_rotate(cr, -1.5708);
  TextStyle clear;
  clear.size = 12;
  clear.colour = pal::kSecondary;
  DrawText(cr, "CLEAR", 0, 4.5, clear, Align::Centre);
  cairo_restore(cr);
  // The picture's frame, its top rim one row, shared with the list plate's bottom rim: the list's last
  // name needs the plate's rows down to there.
  FillRect(cr, 23, 334, 254, 128, pal::kRim, 0.7);
  FillRect(cr, 25, 335, 250, 125, Hex(0x050A16));
  DrawIcon(cr, Icon::Training, 150, 397, 70, pal::kRim, 0.4);
  DrawPlate(cr, InPicture(kMain2TrainingBalancePlate), PlateTone::Dark, 4);
  const CanvasRect info = InPicture(kMain2TrainingInfoPanel);
  DrawPanel(cr, info.x, info.y, info.w, info.h, 8);
  const CanvasRect values = InPicture(kMain2TrainingValuesPanel);
  DrawPanel(cr, values.x, values.y, values.w, values.h, 8);
  DrawSeparator(cr, 312, 342, 310);
  for (int k = 0; k < 5; ++k) {
    FillRect(cr, 409, 347 + 25 * k, 108, 17, pal::kRim, 0.4);
    FillRect(cr, 410, 348 + 25 * k, 106, 15, Hex(0x050A16));
  }
}

void DrawStatsBody(cairo_t* cr) {
  const PictureRegion& body = Region(kMain2StatsBody);
  const double oy = body.top - body.y;  // picture row of screen row 0 for this body
  FillPitch(cr, body.left, body.top, body.Width(), body.Height(), 40);
  FillRect(cr, body.left, body.top, body.Width(), body.Height(), pal::kNight, 0.55);
  // The statistics screen draws the header down to this line only: its body carries the line.
  FillRect(cr, 0, oy + kHeaderLineY, 640, 2, pal::kGold, 0.8);
  DrawPanel(cr, 8, oy + 132, 394, 344, 8);
  DrawPlate(cr, InPicture(kMain2StatsTitlePlate), PlateTone::Dark, 4);
  DrawPlate(cr, InPicture(kMain2StatsRowsPlate), PlateTone::Dark, 3);
  DrawButton(cr, 14, 486, 39, 32, "", Look::Unlit, 12, 7);
  DrawIcon(cr, Icon::ArrowLeft, 33.5, 502, 22, pal::kSecondary);
  DrawButton(cr, 352, 486, 39, 32, "", Look::Unlit, 12, 7);
  DrawIcon(cr, Icon::ArrowRight, 371.5, 502, 22, pal::kSecondary);
  DrawPanel(cr, 408, oy + 176, 228, 304 - 4, 8);
  for (const ViewButton& b : kViewButtons) DrawIconButton(cr, b.x, oy + b.y, 90, 90, b.icon, b.label, Look::Unlit);
}

// The screen row the contract body's canvas starts at: it is drawn as one 640x350 picture at (0,0) of
// its own canvas, then cut in two.
const double kContractBodyY = kMain2Regions[kMain2ContractLeft].y;

void DrawContractBody(cairo_t* cr) {
  auto onBody = [](Main2Box b) { return OnCanvas(Box(b), 0, kContractBodyY); };
  FillPitch(cr, 0, 0, 640, 350, 40);
  FillRect(cr, 0, 0, 640, 350, pal::kNight, 0.55);
  DrawPanel(cr, 2, 5, 355, 340, 8);
  const CanvasRect heading = onBody(kMain2ContractHeadingPlate);
  DrawPlate(cr, heading, PlateTone::Dark, 4);
  FillRect(cr, heading.x, heading.y, heading.w, 2, pal::kGold);
  // One plate under the texts of both tabs: the contract tab's attitude panel lies on it, the coach
  // talk's table and bar lie in it, so that no text or table straddles two plates.
  DrawPlate(cr, onBody(kMain2ContractPlate), PlateTone::Dark, 4);
  // The art of the free right part: a contract and a pen.
  DrawPanel(cr, 372, 12, 256, 226, 8);
  cairo_save(cr);
  cairo_translate(cr, 500, 122);
  cairo_rotate(cr, -0.12);
  FillRect(cr, -62, -84, 124, 166, Hex(0xF2EEDF));
  for (int i = 0; i < 9; ++i) FillRect(cr, -48, -64 + 14 * i, i == 0 ? 70 : 96, 4, Hex(0x8A93A8));
  cairo_move_to(cr, -40, 62);
  cairo_curve_to(cr, -20, 40, 0, 76, 30, 52);
  SetColour(cr, Hex(0x1F3160));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 560, 170);
  cairo_rotate(cr, 0.7);
  FillRect(cr, -6, -60, 12, 90, pal::kGold);
  cairo_move_to(cr, -6, 30);
  cairo_line_to(cr, 0, 44);
  cairo_line_to(cr, 6, 30);
  cairo_close_path(cr);
  SetColour(cr, Hex(0x222222));
  cairo_fill(cr);
  cairo_restore(cr);
  DrawPanel(cr, 376, 245, 254, 100, 8);
  for (auto [tab, icon, label] : {std::tuple{kMain2ContractTabLit, Icon::Contract, "Contract"},
                                  std::tuple{kMain2CoachTalkTabLit, Icon::CoachTalk, "Coach Talk"}}) {
    const PictureRegion& lit = Region(tab);
    DrawIconButton(cr, lit.x, lit.y - kContractBodyY, lit.Width(), lit.Height(), icon, label, Look::Unlit);
  }
}

void DrawAttitudePanel(cairo_t* cr) {
  const PictureRegion& panel = Region(kMain2AttitudePanel);
  const double ox = panel.left, oy = panel.top;
  // It starts from the contract body's pixels under it, which straddle the body's two halves.
  const PictureRegion &left = Region(kMain2ContractLeft), &right = Region(kMain2ContractRight);
  const int leftPart = right.x - panel.x;
  CopyArea(cr, int(left.PictureX(panel.x)), int(left.PictureY(panel.y)), leftPart, panel.Height(), panel.left,
           panel.top);
  CopyArea(cr, int(right.PictureX(right.x)), int(right.PictureY(panel.y)), panel.Width() - leftPart, panel.Height(),
           panel.left + leftPart, panel.top);
  DrawPanel(cr, ox + 1, oy + 1, panel.Width() - 4, panel.Height() - 4, 8);
  const CanvasRect band = InPicture(kMain2AttitudeHeading);
  FillVertical(cr, band.x, band.y, band.w, band.h, Hex(0x2A4080), Hex(0x1A2A58));
  CanvasRect row = InPicture(kMain2AttitudeRowPlate);
  for (int k = 0; k < kMain2AttitudeRows; ++k, row.y += kMain2AttitudeRowStep) DrawPlate(cr, row, PlateTone::Dark, 4);
}

void DrawConsiderationBar(cairo_t* cr) {
  const PictureRegion& bar = Region(kMain2ConsiderationBar);
  const double ox = bar.left, oy = bar.top;
  FillRect(cr, ox, oy, bar.Width(), bar.Height(), pal::kPanelTop);
  FillRect(cr, ox, oy + 4, 4, 64, pal::kGold);
  for (int i = 0; i < 10; ++i) {
    const double sx = ox + 6 + 30 * i;
    const double t = i / 9.0;
    const Rgb c{pal::kBad.r + (pal::kGood.r - pal::kBad.r) * t, pal::kBad.g + (pal::kGood.g - pal::kBad.g) * t,
                pal::kBad.b + (pal::kGood.b - pal::kBad.b) * t};
    const double top = oy + 46 - 4 * (i + 1);
    FillRect(cr, sx + 2, top, 26, oy + 50 - top, c);
    FillRect(cr, sx + 2, top, 26, 3, pal::kWhite, 0.35);
    DrawPlate(cr, sx + 2, oy + 52, 26, 16, PlateTone::Dark, 3);
  }
}

void DrawPopupBox(cairo_t* cr) {
  const PictureRegion& box = Region(kMain2PopupBox);
  const double ox = box.left, oy = box.top, w = box.Width(), h = box.Height();
  FillRect(cr, ox, oy, w, h, pal::kNight);
  RoundedRectPath(cr, ox + 1, oy + 1, w - 2, h - 2, 8);
  FillVertical(cr, ox, oy, w, h, pal::kPanelBottom, pal::kPanelTop);
  RoundedRectPath(cr, ox + 1, oy + 1, w - 2, h - 2, 8);
  SetColour(cr, pal::kGold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const CanvasRect band = InPicture(kMain2PopupTitleBand);
  FillVertical(cr, band.x, band.y, band.w, band.h, pal::kAccentLight, pal::kAccentDark);
  DrawPlate(cr, InPicture(kMain2PopupPlate), PlateTone::Dark, 4);
}

}  // namespace

void DrawMain2Bodies(cairo_t* cr) {
  FillRect(cr, 0, 0, 1024, 1024, pal::kNight);
  DrawTrainingBody(cr);
  DrawHeader(cr);
  DrawStatsBody(cr);
  {
    Canvas body(640, 350);
    DrawContractBody(body.cr());
    cairo_surface_t* surface = cairo_get_target(body.cr());
    cairo_surface_flush(surface);
    for (Main2Region half : {kMain2ContractLeft, kMain2ContractRight}) {
      const PictureRegion& r = Region(half);
      cairo_save(cr);
      cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
      cairo_clip(cr);
      cairo_set_source_surface(cr, surface, r.left - r.x, r.top - (r.y - kContractBodyY));
      cairo_paint(cr);
      cairo_restore(cr);
    }
  }
}

bool GenerateMain2Picture(const std::string& gfxDir) {
  Canvas canvas(1024, 1024);
  cairo_t* cr = canvas.cr();
  DrawMain2Bodies(cr);
  DrawAttitudePanel(cr);
  // The lit buttons of this picture, each from the unlit look it is drawn over: the statistics body's
  // or the contract body's half it lands on.
  struct LitButton {
    Main2Region lit, under;
    Icon icon;
    const char* label;
  };
  const LitButton buttons[5] = {
      {kMain2TopScorersLit, kMain2StatsBody, Icon::TopScorers, "Top Scorers"},
      {kMain2LeagueDayLit, kMain2StatsBody, Icon::LeagueDay, "League Day"},
      {kMain2TeamInfoLit, kMain2StatsBody, Icon::TeamInfo, "Team Info"},
      {kMain2ContractTabLit, kMain2ContractRight, Icon::Contract, "Contract"},
      {kMain2CoachTalkTabLit, kMain2ContractRight, Icon::CoachTalk, "Coach Talk"},
  };
  for (const LitButton& b : buttons) {
    const PictureRegion &lit = Region(b.lit), &under = Region(b.under);
    CopyArea(cr, int(under.PictureX(lit.x)), int(under.PictureY(lit.y)), lit.Width(), lit.Height(), lit.left, lit.top);
    DrawIconButton(cr, lit.left, lit.top, lit.Width(), lit.Height(), b.icon, b.label, Look::Lit);
  }
  DrawConsiderationBar(cr);
  DrawPopupBox(cr);
  return canvas.Save(gfxDir + "/main2.jpg");
}
