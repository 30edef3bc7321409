// layout_select.h: the layout of gfx/select.jpg (the title menu and the two new-career pages): its
// regions, the boxes drawn into them and the texts the pages print there. Drawn by
// tools/gen/pictures_select.cpp; the lit images of the title menu and the skill page are the hotspot
// layouts data/GUI2a and data/GUI2b (tools/gen/data.cpp).
#pragma once

#include <iterator>

#include "tables/layout.h"

enum SelectRegion : int16_t {
  kSelectBackground,
  kSelectNewCareerLit,
  kSelectContinueGameLit,
  kSelectQuitLit,
  kSelectSkillPanel,
  kSelectSkillBar,
  kSelectSkillHelpPanel,
  kSelectSkillBottomBar,
  kSelectNationalityBottomBar,
  kSelectNationalityPanel,
  kSelectFaceTopRow,
  kSelectFaceBottomRow,
  kSelectFlagGermany,
  kSelectFlagSpain,
  kSelectFlagFrance,
  kSelectFlagEngland,
  kSelectFlagItaly,
  kSelectFlagNetherland,
  kSelectStartLit,
  kSelectHandlingMinusLit,
  kSelectReflexesMinusLit,
  kSelectJumpingMinusLit,
  kSelectCharismaMinusLit,
  kSelectHandlingPlusLit,
  kSelectReflexesPlusLit,
  kSelectJumpingPlusLit,
  kSelectCharismaPlusLit,
  kSelectHandlingLabelLit,
  kSelectReflexesLabelLit,
  kSelectJumpingLabelLit,
  kSelectCharismaLabelLit,
  kSelectPreviousFaceLit,
  kSelectNextFaceLit,
  kSelectResetLit,
  kSelectContinueLit,
  kSelectRegionCount
};

inline constexpr PictureRegion kSelectRegions[] = {
    {"background", 0, 0, 640, 480, 0, 0},                           // kSelectBackground
    {"New Career, lit", 640, 0, 860, 48, 334, 170},                 // kSelectNewCareerLit
    {"Continue Game, lit", 640, 48, 860, 96, 334, 240},             // kSelectContinueGameLit
    {"Quit, lit", 640, 96, 860, 144, 334, 310},                     // kSelectQuitLit
    {"skill panel", 0, 480, 379, 766, 254, 103},                    // kSelectSkillPanel
    {"Handling bar, full", 451, 485, 557, 512, 465, 211},           // kSelectSkillBar
    {"skill help panel", 379, 597, 633, 857, 0, 208},               // kSelectSkillHelpPanel
    {"skill page bottom bar", 651, 475, 1012, 540, 262, 393},       // kSelectSkillBottomBar
    {"nationality bottom bar", 651, 540, 1011, 610, 262, 390},      // kSelectNationalityBottomBar
    {"nationality panel", 651, 616, 1007, 872, 265, 123},           // kSelectNationalityPanel
    {"face 1", 724, 227, 797, 313, 135, 9},                         // kSelectFaceTopRow
    {"face 5", 651, 313, 724, 398, 135, 9},                         // kSelectFaceBottomRow
    {"flag GERMANY", 0, 767, 43, 797, 290, 165},                    // kSelectFlagGermany
    {"flag SPAIN", 43, 767, 86, 797, 290, 217},                     // kSelectFlagSpain
    {"flag FRANCE", 86, 767, 129, 797, 290, 269},                   // kSelectFlagFrance
    {"flag ENGLAND", 129, 767, 172, 797, 350, 165},                 // kSelectFlagEngland
    {"flag ITALY", 172, 767, 215, 797, 350, 217},                   // kSelectFlagItaly
    {"flag NETHERLAND", 215, 767, 258, 797, 350, 269},              // kSelectFlagNetherland
    {"Start, lit", 96, 798, 235, 830, 271, 340},                    // kSelectStartLit
    {"Handling minus, lit", 150, 830, 174, 854, 432, 213},          // kSelectHandlingMinusLit
    {"Reflexes minus, lit", 150, 830, 174, 854, 432, 240},          // kSelectReflexesMinusLit
    {"Jumping minus, lit", 150, 830, 174, 854, 432, 267},           // kSelectJumpingMinusLit
    {"Charisma minus, lit", 150, 830, 174, 854, 432, 294},          // kSelectCharismaMinusLit
    {"Handling plus, lit", 174, 830, 198, 854, 580, 213},           // kSelectHandlingPlusLit
    {"Reflexes plus, lit", 174, 830, 198, 854, 580, 240},           // kSelectReflexesPlusLit
    {"Jumping plus, lit", 174, 830, 198, 854, 580, 267},            // kSelectJumpingPlusLit
    {"Charisma plus, lit", 174, 830, 198, 854, 580, 294},           // kSelectCharismaPlusLit
    {"Handling label, lit", 0, 830, 150, 854, 270, 213},            // kSelectHandlingLabelLit
    {"Reflexes label, lit", 0, 854, 150, 878, 270, 240},            // kSelectReflexesLabelLit
    {"Jumping label, lit", 0, 878, 150, 902, 270, 267},             // kSelectJumpingLabelLit
    {"Charisma label, lit", 0, 902, 150, 926, 270, 294},            // kSelectCharismaLabelLit
    {"previous face, lit", 198, 830, 232, 854, 135, 100},           // kSelectPreviousFaceLit
    {"next face, lit", 232, 830, 266, 854, 174, 100},               // kSelectNextFaceLit
    {"Reset, lit", 0, 926, 139, 958, 280, 410},                     // kSelectResetLit
    {"Continue, lit", 139, 926, 278, 958, 466, 410},                // kSelectContinueLit
};
static_assert(std::size(kSelectRegions) == kSelectRegionCount, "one row for every SelectRegion");

// The Start button's face ends this far left of its lit image's right edge, so that the note's plate
// beside it has room for the right-aligned note's longest line.
inline constexpr int16_t kSelectStartFaceInset = 9;
// The four skill bars one under the other, in the picture and on the screen.
inline constexpr int16_t kSelectSkillBarStep = 27;
// The faces along their rows of the picture.
inline constexpr int16_t kSelectFaceStep = 73;

enum SelectBox : int16_t {
  kSelectNamePlate,
  kSelectTeamListPlate,
  kSelectNotePlate,
  kSelectFreePointsPlate,
  kSelectHelpTitleBand,
  kSelectHelpPlate,
  kSelectBoxCount
};

inline constexpr PictureBox kSelectBoxes[] = {
    {"name field plate", kSelectNationalityPanel, 270, 131, 614, 161},      // kSelectNamePlate
    {"team list plate", kSelectNationalityPanel, 412, 165, 612, 317},       // kSelectTeamListPlate
    {"team note plate", kSelectNationalityPanel, 404, 324, 612, 376},       // kSelectNotePlate
    {"free points plate", kSelectSkillPanel, 356, 338, 424, 366},           // kSelectFreePointsPlate
    {"skill help title band", kSelectSkillHelpPanel, 8, 216, 245, 242},     // kSelectHelpTitleBand
    {"skill help plate", kSelectSkillHelpPanel, 12, 247, 241, 459},         // kSelectHelpPlate
};
static_assert(std::size(kSelectBoxes) == kSelectBoxCount, "one row for every SelectBox");

enum SelectText : int16_t {
  kSelectNameText,
  kSelectTeamListTitle,
  kSelectTeamRowText,
  kSelectNoteText,
  kSelectFreePointsText,
  kSelectHelpTitleText,
  kSelectHelpText,
  kSelectTextCount
};

inline constexpr TextPlace kSelectTexts[] = {
    {"keeper's name", kSelectNamePlate, 275, 275, 138},                   // kSelectNameText
    {"team list title", kSelectTeamListPlate, 414, 609, 168},             // kSelectTeamListTitle
    {"first team row", kSelectTeamListPlate, 414, 609, 197},              // kSelectTeamRowText
    {"team note", kSelectNotePlate, 414, 600, 330},                       // kSelectNoteText
    {"free points", kSelectFreePointsPlate, 358, 422, 344},               // kSelectFreePointsText
    {"skill help title", kSelectHelpTitleBand, 0, 255, 225},              // kSelectHelpTitleText
    {"skill help", kSelectHelpPlate, 30, 220, 250},                       // kSelectHelpText
};
static_assert(std::size(kSelectTexts) == kSelectTextCount, "one row for every SelectText");
