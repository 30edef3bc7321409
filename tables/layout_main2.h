// layout_main2.h: the layout of gfx/main2.jpg (the training, statistics and contract screens, their
// lit buttons, the coach-consideration bar and the popup box): its regions, the boxes drawn into them
// and the texts the screens print there. Drawn by tools/gen/pictures_main2.cpp.
#pragma once

#include <iterator>

#include "tables/layout.h"

// Ties three tables together by index to place the artwork, boxes and texts of several screens
// that share one picture. A region row maps a rectangle of the picture to a screen position, a box
// row names the region it is drawn into, and a text row names the box it belongs to. A text thus
// leads through its box to a region, while box and text coordinates are already screen
// coordinates. Each enum supplies the row numbers of its table, so enumerators and rows must be
// added, removed and reordered together.
enum Main2Region : int16_t {
  kMain2TrainingBackground,
  kMain2ContractHeader,
  kMain2StatsHeader,
  kMain2StatsBody,
  kMain2ContractLeft,
  kMain2ContractRight,
  kMain2AttitudePanel,
  kMain2TopScorersLit,
  kMain2LeagueDayLit,
  kMain2TeamInfoLit,
  kMain2ContractTabLit,
  kMain2CoachTalkTabLit,
  kMain2ConsiderationBar,
  kMain2PopupBox,
  kMain2RegionCount
};

// Each row holds left, top, right and bottom in the picture, then the left and top on the screen;
// right and bottom are exclusive. The statistics body is 832 - 480 = 352 pixels high and, placed
// at y 128, ends at 480, the screen's bottom. The first three regions share the picture's top
// rows, so a change there shows in all of them.
inline constexpr PictureRegion kMain2Regions[] = {
    {"training background", 0, 0, 640, 480, 0, 0},            // kMain2TrainingBackground
    {"contract header", 0, 0, 640, 130, 0, 0},                 // kMain2ContractHeader
    {"statistics header", 0, 0, 640, 128, 0, 0},               // kMain2StatsHeader
    {"statistics body", 0, 480, 640, 832, 0, 128},             // kMain2StatsBody
    {"contract body, left half", 640, 0, 960, 350, 0, 130},    // kMain2ContractLeft
    {"contract body, right half", 640, 350, 960, 700, 320, 130},  // kMain2ContractRight
    {"attitude panel", 640, 700, 990, 890, 4, 276},            // kMain2AttitudePanel
    {"Top Scorers view, lit", 0, 832, 90, 922, 537, 284},      // kMain2TopScorersLit
    {"League Day view, lit", 0, 922, 90, 1012, 417, 384},      // kMain2LeagueDayLit
    {"Team Info view, lit", 90, 832, 180, 922, 537, 384},      // kMain2TeamInfoLit
    {"Contract tab, lit", 90, 922, 180, 1012, 387, 383},       // kMain2ContractTabLit
    {"Coach Talk tab, lit", 180, 832, 270, 922, 527, 383},     // kMain2CoachTalkTabLit
    {"coach-consideration bar", 270, 832, 576, 904, 23, 363},  // kMain2ConsiderationBar
    {"popup box", 270, 904, 590, 1024, 160, 180},              // kMain2PopupBox
};
// Catches a missing or extra row, since the array takes its size from its initializers, but not
// two swapped rows.
static_assert(std::size(kMain2Regions) == kMain2RegionCount, "one row for every Main2Region");

// The enumerators convert silently to integers, so a box number used on the text table would
// compile; both tables have 16 rows.
enum Main2Box : int16_t {
  kMain2HelpBar,
  kMain2HelpPlate,
  kMain2TrainingBalancePlate,
  kMain2TrainingInfoPanel,
  kMain2TrainingSlot,
  kMain2TrainingListPlate,
  kMain2TrainingCostPlate,
  kMain2TrainingValuesPanel,
  kMain2StatsTitlePlate,
  kMain2StatsRowsPlate,
  kMain2ContractHeadingPlate,
  kMain2ContractPlate,
  kMain2AttitudeHeading,
  kMain2AttitudeRowPlate,
  kMain2PopupTitleBand,
  kMain2PopupPlate,
  kMain2BoxCount
};

// Edges are screen coordinates; to find a box in the picture, subtract its region's screen
// position and add its picture position. The statistics title plate's top is 137 - 128 + 480 = 489
// there. The two contract plates reach x 350 and 354, past the left half's screen edge at 320, and
// the right half is stored elsewhere in the picture.
inline constexpr PictureBox kMain2Boxes[] = {
    {"quick-help bar", kMain2ContractHeader, 0, 0, 640, 21},                    // kMain2HelpBar
    {"screen description plate", kMain2ContractHeader, 114, 62, 640, 129},    // kMain2HelpPlate
    {"Training Points Left plate", kMain2TrainingBackground, 296, 131, 630, 155},  // kMain2TrainingBalancePlate
    {"training description panel", kMain2TrainingBackground, 304, 156, 628, 319},  // kMain2TrainingInfoPanel
    {"first training slot", kMain2TrainingBackground, 24, 165, 76, 217},     // kMain2TrainingSlot
    {"training list plate", kMain2TrainingBackground, 19, 217, 250, 335},    // kMain2TrainingListPlate
    {"first training cost plate", kMain2TrainingBackground, 27, 221, 53, 237},  // kMain2TrainingCostPlate
    {"skill values panel", kMain2TrainingBackground, 304, 323, 630, 471},    // kMain2TrainingValuesPanel
    {"statistics view title plate", kMain2StatsBody, 60, 137, 346, 161},      // kMain2StatsTitlePlate
    {"statistics rows plate", kMain2StatsBody, 14, 162, 396, 474},            // kMain2StatsRowsPlate
    {"contract heading plate", kMain2ContractLeft, 8, 140, 350, 162},         // kMain2ContractHeadingPlate
    {"contract and coach-talk plate", kMain2ContractLeft, 4, 168, 354, 472},  // kMain2ContractPlate
    {"attitude heading band", kMain2AttitudePanel, 12, 281, 346, 303},        // kMain2AttitudeHeading
    {"first attitude row plate", kMain2AttitudePanel, 18, 313, 338, 335},     // kMain2AttitudeRowPlate
    {"popup title band", kMain2PopupBox, 166, 185, 474, 204},                 // kMain2PopupTitleBand
    {"popup text plate", kMain2PopupBox, 166, 207, 474, 297},                 // kMain2PopupPlate
};
// Checks the row count only, not that a box lies within its region.
static_assert(std::size(kMain2Boxes) == kMain2BoxCount, "one row for every Main2Box");

// The training plan's five slots side by side, the list's six rows one under the other.
inline constexpr int kMain2TrainingSlots = 5;
// Slots are 52 wide, so neighbours overlap by 2 pixels; the fifth spans x 224 to 276.
inline constexpr int16_t kMain2TrainingSlotStep = 50;
// The sixth cost plate ends at 237 + 5 * 19 = 332, just inside the list plate's bottom at 335; a
// seventh would fall below it.
inline constexpr int kMain2TrainingRows = 6;
// Leaves 3 pixels between cost plates 16 high.
inline constexpr int16_t kMain2TrainingRowStep = 19;

// The attitude rows' plates, one under the other.
inline constexpr int16_t kMain2AttitudeRowStep = 30;
// The fifth plate spans y 433 to 455, inside the attitude panel, which ends at 466.
inline constexpr int kMain2AttitudeRows = 5;

// Texts of different tabs may share a place: the contract and coach-opinion lines both start at y
// 175.
enum Main2Text : int16_t {
  kMain2HelpText,
  kMain2TrainingBalanceText,
  kMain2TrainingDescriptionText,
  kMain2TrainingEffectsText,
  kMain2StatsTitleText,
  kMain2ContractHeadingText,
  kMain2ContractWithText,
  kMain2ContractExpiryText,
  kMain2AttitudeHelpText,
  kMain2CoachOpinionText,
  kMain2TalkCostHeading,
  kMain2TalkGainHeading,
  kMain2AttitudeHeadingText,
  kMain2AttitudeRowText,
  kMain2PopupTitleText,
  kMain2PopupText,
  kMain2TextCount
};

// After the box come the left and right limits and the top, all on the screen. The limits may be
// wider than the box: the popup title has 0 to 640, whose middle, 320, is also that of its band.
// The talk headings have equal limits, giving a single x position rather than a span.
inline constexpr TextPlace kMain2Texts[] = {
    {"screen description", kMain2HelpPlate, 120, 630, 65},                   // kMain2HelpText
    {"Training Points Left", kMain2TrainingBalancePlate, 300, 620, 138},     // kMain2TrainingBalanceText
    {"training description", kMain2TrainingInfoPanel, 310, 620, 160},       // kMain2TrainingDescriptionText
    {"training effects", kMain2TrainingInfoPanel, 310, 620, 240},           // kMain2TrainingEffectsText
    {"statistics view title", kMain2StatsTitlePlate, 5, 400, 145},          // kMain2StatsTitleText
    {"contract tab heading", kMain2ContractHeadingPlate, 5, 340, 145},       // kMain2ContractHeadingText
    {"contract with", kMain2ContractPlate, 15, 340, 175},                    // kMain2ContractWithText
    {"contract expiry", kMain2ContractPlate, 15, 340, 190},                  // kMain2ContractExpiryText
    {"attitude help", kMain2ContractPlate, 15, 340, 225},                    // kMain2AttitudeHelpText
    {"coach opinion", kMain2ContractPlate, 15, 340, 175},                    // kMain2CoachOpinionText
    {"talk cost heading", kMain2ContractPlate, 33, 33, 250},                 // kMain2TalkCostHeading
    {"talk gain heading", kMain2ContractPlate, 150, 150, 250},               // kMain2TalkGainHeading
    {"attitude heading", kMain2AttitudeHeading, 15, 340, 285},               // kMain2AttitudeHeadingText
    {"first attitude row", kMain2AttitudeRowPlate, 15, 340, 318},            // kMain2AttitudeRowText
    {"popup title", kMain2PopupTitleBand, 0, 640, 188},                      // kMain2PopupTitleText
    {"popup text", kMain2PopupPlate, 170, 465, 210},                         // kMain2PopupText
};
// A new text needs its enumerator before the count and its row at the same position.
static_assert(std::size(kMain2Texts) == kMain2TextCount, "one row for every Main2Text");
