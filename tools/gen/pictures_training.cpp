// The training screen's pictures in main.jpg: one 250x125 scene per training, shown for the hovered
// list row. Where they lie: tables/layout_main.h; the friendly match is one scene cut in two squares
// stacked in the picture, which the screen draws side by side.
#include "tools/gen/draw.h"
#include "tools/gen/pictures.h"

#include "tables/layout_main.h"

namespace {

constexpr double kW = 250, kH = 125;
const Rgb kHome = Hex(0x1E7FD0), kAway = Hex(0xF07820), kKeeperShirt = pal::kGold;
const Rgb kShorts = Hex(0x14213D), kWhiteShorts = Hex(0xE6EAF2);

// Ground lines in white on the pitch.
void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double alpha = 0.6) {
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// An orange training cone standing on the ground at (x, y), h tall.
void Cone(cairo_t* cr, double x, double y, double h) {
  cairo_move_to(cr, x - h * 0.45, y);
  cairo_line_to(cr, x - h * 0.12, y - h);
  cairo_line_to(cr, x + h * 0.12, y - h);
  cairo_line_to(cr, x + h * 0.45, y);
  cairo_close_path(cr);
  SetColour(cr, kAway);
  cairo_fill(cr);
  FillRect(cr, x - h * 0.3, y - h * 0.55, h * 0.6, h * 0.14, pal::kWhite, 0.85);
  FillRect(cr, x - h * 0.55, y - 1, h * 1.1, 2, Hex(0xB85A10));
}

// The keeper saves the shots of his team-mates: the goal with its net under the stands, the goal
// line and the six-yard box marked on the grass in perspective, the keeper diving for a ball and a
// team-mate shooting from the penalty spot.
void DrawShootPractice(cairo_t* cr) {
  FillPitch(cr, 0, 0, kW, kH, 25);
  DrawStands(cr, 0, 0, kW, 30);
  // The six-yard box opens towards the viewer; the goal stands on its far line.
  Line(cr, 0, 78, kW, 78);
  Line(cr, 62, 78, 40, 102);
  Line(cr, 188, 78, 210, 102);
  Line(cr, 40, 102, 210, 102);
  cairo_arc(cr, 125, 114, 1.8, 0, 6.2832);
  SetColour(cr, pal::kWhite, 0.8);
  cairo_fill(cr);
  DrawGoal(cr, 78, 34, 94, 44);
  DrawPlayer(cr, 112, 30, 40, Pose::Diving, kKeeperShirt, kShorts);
  DrawBall(cr, 104, 42, 4.5);
  // A second ball on its way low to the other corner, and two waiting at the spot.
  DrawBall(cr, 150, 70, 4);
  DrawBall(cr, 138, 116, 4);
  DrawBall(cr, 147, 118, 4);
  DrawPlayer(cr, 88, 72, 48, Pose::Kicking, kHome, kWhiteShorts, true);
}

// Running between cones and over low hurdles, across the width of the pitch.
void DrawRunning(cairo_t* cr) {
  FillPitch(cr, 0, 0, kW, kH, 25);
  DrawStands(cr, 0, 0, kW, 30);
  Line(cr, 0, 96, kW, 96, 0.45);
  for (int i = 0; i < 6; ++i) Cone(cr, 18 + 44 * i, 112 - (i % 2) * 22, 11);
  for (const double hx : {70.0, 180.0}) {  // low hurdles
    FillRect(cr, hx - 14, 58, 28, 3, pal::kWhite);
    FillRect(cr, hx - 14, 58, 2, 16, pal::kWhite, 0.9);
    FillRect(cr, hx + 12, 58, 2, 16, pal::kWhite, 0.9);
  }
  DrawPlayer(cr, 104, 36, 56, Pose::Running, kKeeperShirt, kShorts);
  DrawPlayer(cr, 30, 38, 40, Pose::Running, kHome, kWhiteShorts);
  // Speed lines behind the runner.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 78 - 6 * i, 52 + 8 * i);
    cairo_line_to(cr, 98 - 4 * i, 52 + 8 * i);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

// A barbell for the weights room: the bar from x1 to x2 at height y, with its plates.
void Barbell(cairo_t* cr, double x1, double x2, double y, double plate) {
  FillRect(cr, x1, y - 1.5, x2 - x1, 3, Hex(0xB8C3DA));
  for (const double px : {x1 + 4, x2 - 10}) {
    RoundedRectPath(cr, px, y - plate / 2, 6, plate, 2);
    SetColour(cr, Hex(0x20242C));
    cairo_fill_preserve(cr);
    SetColour(cr, pal::kRim);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// The weights room: a mirror wall with a dumbbell rack, a rubber floor, the keeper lifting.
void DrawWeights(cairo_t* cr) {
  FillVertical(cr, 0, 0, kW, 78, Hex(0x24345E), Hex(0x1A2440));
  FillVertical(cr, 14, 8, 222, 44, Hex(0x46608F), Hex(0x2A3A62));  // the mirror
  for (int i = 0; i < 4; ++i) FillRect(cr, 40 + 50 * i, 8, 2, 44, Hex(0x1A2440), 0.7);
  cairo_move_to(cr, 30, 50);
  cairo_line_to(cr, 70, 10);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  FillRect(cr, 14, 60, 222, 4, Hex(0x8A93A8));  // the rack and its dumbbells
  for (int i = 0; i < 9; ++i) {
    const double dx = 22 + 24 * i;
    FillRect(cr, dx, 56, 12, 2, Hex(0xB8C3DA));
    FillRect(cr, dx - 2, 53, 4, 8, Hex(0x20242C));
    FillRect(cr, dx + 10, 53, 4, 8, Hex(0x20242C));
  }
  FillRect(cr, 0, 78, kW, 47, Hex(0x2E333D));  // floor tiles
  for (int i = 0; i < 6; ++i) FillRect(cr, 0, 84 + 8 * i, kW, 1, Hex(0x3C424E));
  FillRect(cr, 0, 78, kW, 2, Hex(0x454C5A));
  // A bench on the right, a kettlebell on the left, the keeper with the bar over his head.
  FillRect(cr, 168, 92, 58, 7, Hex(0x1E3F8A));
  FillRect(cr, 174, 99, 4, 16, Hex(0x8A93A8));
  FillRect(cr, 216, 99, 4, 16, Hex(0x8A93A8));
  cairo_arc(cr, 40, 106, 8, 0, 6.2832);
  SetColour(cr, Hex(0x20242C));
  cairo_fill(cr);
  cairo_arc(cr, 40, 97, 4, 3.1416, 0);
  SetColour(cr, Hex(0x20242C));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  DrawPlayer(cr, 92, 52, 70, Pose::Lifting, kKeeperShirt, kShorts);
  Barbell(cr, 86, 168, 55, 22);
  Barbell(cr, 176, 226, 118, 12);  // one on the floor by the bench
}

// The dressing room: the coach at the tactics board, team-mates on the bench.
void DrawTeamTalk(cairo_t* cr) {
  FillVertical(cr, 0, 0, kW, 88, Hex(0x2A3550), Hex(0x1E2842));
  for (int i = 0; i < 3; ++i) {  // lockers on both sides
    for (const double lx : {2.0 + 22 * i, 184.0 + 22 * i}) {
      FillRect(cr, lx, 6, 20, 80, Hex(0x3A4A6A));
      StrokeRect(cr, lx, 6, 20, 80, Hex(0x1A2440));
      for (int v = 0; v < 3; ++v) FillRect(cr, lx + 5, 12 + 3 * v, 10, 1, Hex(0x1A2440));
    }
  }
  // The tactics board: a small pitch with crosses, rings and a run.
  FillRect(cr, 72, 8, 106, 56, Hex(0x8A93A8));
  FillRect(cr, 75, 11, 100, 50, Hex(0x1E5A2E));
  StrokeRect(cr, 79, 15, 92, 42, pal::kWhite, 0.8);
  Line(cr, 125, 15, 125, 57, 0.8);
  cairo_arc(cr, 125, 36, 7, 0, 6.2832);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    const double cx = 98 + 9 * i, cy = 24 + 10 * i;
    Line(cr, cx - 3, cy - 3, cx + 3, cy + 3, 1);
    Line(cr, cx - 3, cy + 3, cx + 3, cy - 3, 1);
    cairo_arc(cr, 146 + 6 * i, 22 + 12 * i, 3, 0, 6.2832);
    SetColour(cr, pal::kGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 104, 48);
  cairo_curve_to(cr, 116, 54, 130, 52, 140, 42);
  SetColour(cr, pal::kAccentLight);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  FillRect(cr, 0, 88, kW, 37, Hex(0x4A3A2A));  // wooden floor and the bench
  for (int i = 0; i < 5; ++i) FillRect(cr, 0, 94 + 7 * i, kW, 1, Hex(0x3A2C20));
  FillRect(cr, 30, 100, 190, 6, Hex(0x8A6A44));
  DrawPlayer(cr, 44, 42, 44, Pose::Pointing, Hex(0x3A4A6A), Hex(0x20242C), true);
  DrawPlayer(cr, 96, 66, 46, Pose::Sitting, kKeeperShirt, kShorts);
  DrawPlayer(cr, 132, 66, 46, Pose::Sitting, kHome, kWhiteShorts);
  DrawPlayer(cr, 168, 66, 46, Pose::Sitting, kHome, kWhiteShorts);
}

// A friendly match against the reserves: both sides on the pitch around the ball.
void DrawFriendlyMatch(cairo_t* cr) {
  FillPitch(cr, 0, 0, kW, kH, 25);
  DrawStands(cr, 0, 0, kW, 30);
  Line(cr, 125, 30, 125, kH);
  cairo_arc(cr, 125, 86, 24, 0, 6.2832);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  DrawPlayer(cr, 14, 44, 40, Pose::Standing, kKeeperShirt, kShorts);
  DrawPlayer(cr, 52, 58, 46, Pose::Running, kHome, kWhiteShorts);
  DrawPlayer(cr, 98, 50, 50, Pose::Kicking, kHome, kWhiteShorts);
  DrawBall(cr, 142, 104, 4.5);
  DrawPlayer(cr, 150, 52, 48, Pose::Running, kAway, kShorts, true);
  DrawPlayer(cr, 196, 40, 42, Pose::Running, kAway, kShorts, true);
}

// Draws one scene into the picture with its top-left at (x, y), framed.
void DrawScene(cairo_t* cr, double x, double y, void (*scene)(cairo_t*)) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, kW, kH);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  scene(cr);
  StrokeRect(cr, 0, 0, kW, kH, pal::kRim);
  cairo_restore(cr);
}

}  // namespace

void DrawTrainingPictures(cairo_t* cr) {
  const auto draw = [cr](MainRegion r, void (*scene)(cairo_t*)) {
    DrawScene(cr, kMainRegions[r].left, kMainRegions[r].top, scene);
  };
  draw(kMainShootPracticePicture, DrawShootPractice);
  draw(kMainRunningPicture, DrawRunning);
  draw(kMainWeightsPicture, DrawWeights);
  draw(kMainTeamTalkPicture, DrawTeamTalk);
  // The friendly match: each half shows the part of the scene that lands on its screen place.
  const PictureRegion& left = kMainRegions[kMainFriendlyMatchLeft];
  for (MainRegion r : {kMainFriendlyMatchLeft, kMainFriendlyMatchRight}) {
    const PictureRegion& half = kMainRegions[r];
    cairo_save(cr);
    cairo_rectangle(cr, half.left, half.top, half.Width(), half.Height());
    cairo_clip(cr);
    DrawScene(cr, half.left - (half.x - left.x), half.top, DrawFriendlyMatch);
    cairo_restore(cr);
  }
}
