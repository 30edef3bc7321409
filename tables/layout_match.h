// layout_match.h: the layout of gfx/match.jpg (the match screen, its buttons and the pictures of the
// saves): its regions, the boxes drawn into them and where the saves print their texts. Drawn by
// tools/gen/pictures_match.cpp.
#pragma once

#include <iterator>

#include "tables/layout.h"

enum MatchRegion : int16_t {
  kMatchBackground,
  kMatchPauseLit,
  kMatchSlowLit,
  kMatchNormalLit,
  kMatchFastLit,
  kMatchInstantLit,
  kMatchShotPicture,
  kMatchFullTimeBar,
  kMatchContinueLit,
  kMatchSavePanel,
  kMatchHintFrame,
  kMatchResultLabel,
  kMatchStyleLit,
  kMatchStyleBox,
  kMatchSavePicture,
  kMatchGoalPicture,
  kMatchRegionCount
};

inline constexpr PictureRegion kMatchRegions[] = {
    {"match background", 0, 0, 640, 480, 0, 0},                 // kMatchBackground
    {"Pause, lit", 640, 0, 750, 33, 142, 447},                  // kMatchPauseLit
    {"slow, lit", 750, 0, 798, 33, 252, 447},                   // kMatchSlowLit
    {"normal, lit", 798, 0, 846, 33, 300, 447},                 // kMatchNormalLit
    {"fast, lit", 846, 0, 894, 33, 348, 447},                   // kMatchFastLit
    {"Instant, lit", 896, 0, 1006, 33, 398, 447},               // kMatchInstantLit
    {"Counterattack picture", 640, 33, 820, 168, 232, 161},     // kMatchShotPicture
    {"full-time bar", 640, 438, 1020, 470, 132, 448},           // kMatchFullTimeBar
    {"Continue, lit", 798, 470, 958, 502, 232, 448},            // kMatchContinueLit
    {"save panel", 0, 480, 400, 760, 120, 100},                 // kMatchSavePanel
    {"arcade hint frame", 400, 480, 608, 667, 218, 149},        // kMatchHintFrame
    {"label EASY SAVE", 608, 502, 830, 532, 210, 283},          // kMatchResultLabel
    {"saving style 1, lit", 830, 505, 885, 557, 188, 162},      // kMatchStyleLit
    {"strategic style box", 536, 682, 824, 879, 177, 148},      // kMatchStyleBox
    {"save picture", 0, 760, 268, 987, 187, 129},               // kMatchSavePicture
    {"goal picture", 268, 760, 536, 987, 187, 129},             // kMatchGoalPicture
};
static_assert(std::size(kMatchRegions) == kMatchRegionCount, "one row for every MatchRegion");

// The six shot pictures, two to a row (in ShotType order from Counterattack).
inline constexpr int kMatchShotPictureCount = 6;
// The six result labels one under the other, and the three saving styles.
inline constexpr int kMatchResultLabelCount = 6;
inline constexpr int16_t kMatchResultLabelStep = 30;
inline constexpr int kMatchStyleCount = 3;
inline constexpr int16_t kMatchStyleLitStep = 60;  // in the picture and on the screen alike

enum MatchBox : int16_t {
  kMatchScoreboard,
  kMatchHomePanel,
  kMatchAwayPanel,
  kMatchCommentaryPlate,
  kMatchSaveTopBand,
  kMatchSaveBottomBand,
  kMatchResultTopPlate,
  kMatchResultBottomPlate,
  kMatchStylePlate,
  kMatchBoxCount
};

inline constexpr PictureBox kMatchBoxes[] = {
    {"scoreboard band", kMatchBackground, 0, 0, 640, 71},                    // kMatchScoreboard
    {"home line-up panel", kMatchBackground, 20, 76, 318, 388},              // kMatchHomePanel
    {"away line-up panel", kMatchBackground, 321, 76, 619, 388},             // kMatchAwayPanel
    {"commentary plate", kMatchBackground, 18, 394, 622, 446},               // kMatchCommentaryPlate
    {"save panel's top band", kMatchSavePanel, 120, 100, 520, 147},          // kMatchSaveTopBand
    {"save panel's bottom band", kMatchSavePanel, 120, 352, 520, 380},       // kMatchSaveBottomBand
    {"result picture's top plate", kMatchSavePicture, 187, 133, 455, 152},   // kMatchResultTopPlate
    {"result picture's lower plate", kMatchSavePicture, 187, 279, 455, 349},  // kMatchResultBottomPlate
    {"first saving style's plate", kMatchStyleBox, 253, 183, 457, 213},      // kMatchStylePlate
};
static_assert(std::size(kMatchBoxes) == kMatchBoxCount, "one row for every MatchBox");
