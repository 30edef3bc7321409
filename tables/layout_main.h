// layout_main.h: the layout of gfx/main.jpg (the main screen, the options screen and the buttons,
// bars and pictures the sub-screens share): its regions, the boxes drawn into them and where the
// screens print. Drawn by tools/gen/pictures_main.cpp.
#pragma once

#include <iterator>

#include "tables/layout.h"

enum MainRegion : int16_t {
  kMainBackground,
  kMainOptionsBackground,
  kMainTrainingLit,
  kMainNextMatchLit,
  kMainStatisticsLit,
  kMainContractLit,
  kMainOptionsLit,
  kMainBackLit,
  kMainQuitLit,
  kMainLoadLit,
  kMainSaveLit,
  kMainDeleteLit,
  kMainConditionGauge,
  kMainTrainingTitle,
  kMainStatisticsTitle,
  kMainContractTitle,
  kMainRegionCount
};

inline constexpr PictureRegion kMainRegions[] = {
    {"main-screen background", 0, 0, 640, 480, 0, 0},        // kMainBackground
    {"options background", 0, 480, 640, 960, 0, 0},          // kMainOptionsBackground
    {"Training, lit", 640, 0, 723, 84, 440, 166},            // kMainTrainingLit
    {"Next Match, lit", 723, 0, 801, 79, 512, 77},           // kMainNextMatchLit
    {"Statistics, lit", 801, 0, 892, 91, 386, 263},          // kMainStatisticsLit
    {"Contract, lit", 892, 0, 992, 98, 352, 368},            // kMainContractLit
    {"Options, lit", 727, 91, 818, 182, 5, 28},              // kMainOptionsLit
    {"Back, lit", 818, 99, 910, 189, 5, 29},                 // kMainBackLit
    {"Quit, lit", 911, 98, 1007, 195, 3, 349},               // kMainQuitLit
    {"Load, lit", 728, 189, 888, 221, 460, 26},              // kMainLoadLit
    {"Save, lit", 728, 239, 888, 271, 460, 76},              // kMainSaveLit
    {"Delete, lit", 728, 289, 888, 321, 460, 126},           // kMainDeleteLit
    {"condition gauge, full", 640, 87, 727, 262, 553, 159},  // kMainConditionGauge
    {"title picture Training", 640, 321, 921, 361, 115, 26},     // kMainTrainingTitle
    {"title picture Statistics", 640, 361, 950, 401, 115, 26},   // kMainStatisticsTitle
    {"title picture Contract", 640, 401, 924, 435, 115, 26},     // kMainContractTitle
};
static_assert(std::size(kMainRegions) == kMainRegionCount, "one row for every MainRegion");

enum MainBox : int16_t {
  kMainHelpBar,
  kMainNamePlate,
  kMainPrestigePlate,
  kMainTrainingPointsPlate,
  kMainRankPlate,
  kMainDayPlate,
  kMainConditionPlate,
  kMainOptionsHelpBar,
  kMainSlotPanel,
  kMainSlotPlate,
  kMainBoxCount
};

inline constexpr PictureBox kMainBoxes[] = {
    {"quick-help bar", kMainBackground, 0, 0, 640, 21},                     // kMainHelpBar
    {"name and team plate", kMainBackground, 12, 302, 318, 350},            // kMainNamePlate
    {"Prestige Points plate", kMainBackground, 12, 354, 158, 405},          // kMainPrestigePlate
    {"Training Points plate", kMainBackground, 166, 354, 318, 405},         // kMainTrainingPointsPlate
    {"world ranking plate", kMainBackground, 12, 412, 318, 438},            // kMainRankPlate
    {"league day plate", kMainBackground, 12, 443, 318, 469},               // kMainDayPlate
    {"condition word plate", kMainBackground, 538, 413, 622, 434},          // kMainConditionPlate
    {"options quick-help bar", kMainOptionsBackground, 0, 0, 640, 22},      // kMainOptionsHelpBar
    {"savegame slot panel", kMainOptionsBackground, 128, 30, 420, 438},     // kMainSlotPanel
    {"savegame slot plate", kMainOptionsBackground, 137, 79, 415, 433},     // kMainSlotPlate
};
static_assert(std::size(kMainBoxes) == kMainBoxCount, "one row for every MainBox");
