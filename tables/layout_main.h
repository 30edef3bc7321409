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
  kMainFullscreenTick,
  kMainArcadeSavesTick,
  kMainEasyTick,
  kMainMediumTick,
  kMainHardTick,
  kMainMusicDownLit,
  kMainMusicUpLit,
  kMainSoundDownLit,
  kMainSoundUpLit,
  kMainDoneLit,
  kMainResetLit,
  kMainClearSlotLit,
  kMainShootPracticeIcon,
  kMainRunningIcon,
  kMainWeightsIcon,
  kMainTeamTalkIcon,
  kMainFriendlyMatchIcon,
  kMainRestIcon,
  kMainShootPracticePicture,
  kMainRunningPicture,
  kMainWeightsPicture,
  kMainTeamTalkPicture,
  kMainFriendlyMatchLeft,
  kMainFriendlyMatchRight,
  kMainValueBar,
  kMainCareerViewLit,
  kMainWorldRankingViewLit,
  kMainLeagueTablesViewLit,
  kMainPreviousLit,
  kMainNextLit,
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
    // The options screen's ticks (their on states) and volume buttons.
    {"Fullscreen tick", 983, 691, 1009, 719, 466, 299},          // kMainFullscreenTick
    {"Arcade Saves tick", 983, 719, 1009, 747, 466, 329},        // kMainArcadeSavesTick
    {"Easy tick", 983, 747, 1009, 775, 473, 392},                // kMainEasyTick
    {"Medium tick", 983, 775, 1009, 803, 528, 392},              // kMainMediumTick
    {"Hard tick", 983, 803, 1009, 831, 581, 392},                // kMainHardTick
    {"music volume down, lit", 983, 831, 1009, 859, 466, 229},   // kMainMusicDownLit
    {"music volume up, lit", 983, 859, 1009, 887, 586, 229},     // kMainMusicUpLit
    {"sound volume down, lit", 983, 887, 1009, 915, 466, 269},   // kMainSoundDownLit
    {"sound volume up, lit", 983, 915, 1009, 943, 586, 269},     // kMainSoundUpLit
    // The training screen's buttons, its slot icons (drawn at the first slot, the others 50 pixels
    // apart), the pictures of the hovered list row and the value bar (drawn at the first value row).
    {"Done, lit", 643, 941, 743, 966, 161, 133},                 // kMainDoneLit
    {"Reset, lit", 743, 941, 843, 966, 41, 133},                 // kMainResetLit
    {"clear slot, lit", 989, 211, 1014, 324, 250, 220},          // kMainClearSlotLit
    {"Shoot Practice icon", 888, 211, 936, 259, 26, 167},        // kMainShootPracticeIcon
    {"Running icon", 938, 211, 986, 259, 26, 167},               // kMainRunningIcon
    {"Weights icon", 938, 261, 986, 309, 26, 167},               // kMainWeightsIcon
    {"Team Talk icon", 888, 261, 936, 309, 26, 167},             // kMainTeamTalkIcon
    {"Friendly Match icon", 950, 361, 998, 409, 26, 167},        // kMainFriendlyMatchIcon
    {"Rest icon", 938, 311, 986, 359, 26, 167},                  // kMainRestIcon
    {"Shoot Practice picture", 643, 441, 893, 566, 25, 335},     // kMainShootPracticePicture
    {"Running picture", 643, 566, 893, 691, 25, 335},            // kMainRunningPicture
    {"Weights picture", 643, 691, 893, 816, 25, 335},            // kMainWeightsPicture
    {"Team Talk picture", 643, 816, 893, 941, 25, 335},          // kMainTeamTalkPicture
    {"Friendly Match picture, left half", 894, 441, 1019, 566, 25, 335},    // kMainFriendlyMatchLeft
    {"Friendly Match picture, right half", 894, 566, 1019, 691, 150, 335},  // kMainFriendlyMatchRight
    {"value bar, full", 906, 196, 1012, 211, 410, 348},          // kMainValueBar
    // The statistics screen's view buttons and arrows.
    {"Career view, lit", 893, 691, 983, 781, 417, 184},          // kMainCareerViewLit
    {"World Ranking view, lit", 893, 781, 983, 871, 537, 184},   // kMainWorldRankingViewLit
    {"League Tables view, lit", 893, 871, 983, 961, 417, 284},   // kMainLeagueTablesViewLit
    {"previous, lit", 649, 262, 688, 294, 14, 134},              // kMainPreviousLit
    {"next, lit", 688, 262, 727, 294, 352, 134},                 // kMainNextLit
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
