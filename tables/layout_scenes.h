// layout_scenes.h: the layout of the pictures with a scene of their own that the screens print over:
// gfx/office.jpg (the season end's two phases and its lit buttons), gfx/tv.jpg (the match report) and
// gfx/endofcareer.jpg (the career end): their regions, the boxes drawn into them and where the screens
// print. Drawn by tools/gen/pictures_scenes.cpp.
#pragma once

#include <iterator>

#include "tables/layout.h"

enum SceneRegion : int16_t {
  kSceneOffersPhase,
  kSceneKeepPlayingLit,
  kSceneAcceptOfferLit,
  kSceneSummaryPhase,
  kSceneTelevision,
  kSceneCareerEnd,
  kSceneRegionCount
};

inline constexpr PictureRegion kSceneRegions[] = {
    {"office.jpg: offers phase", 0, 0, 640, 480, 0, 0},              // kSceneOffersPhase
    {"office.jpg: keep playing, lit", 0, 480, 312, 514, 18, 442},    // kSceneKeepPlayingLit
    {"office.jpg: accept the offer, lit", 312, 480, 596, 514, 345, 442},  // kSceneAcceptOfferLit
    {"office.jpg: summary phase", 0, 514, 640, 996, 0, 0},           // kSceneSummaryPhase
    {"tv.jpg", 0, 0, 512, 400, 64, 40},                              // kSceneTelevision
    {"endofcareer.jpg", 0, 0, 640, 480, 0, 0},                       // kSceneCareerEnd
};
static_assert(std::size(kSceneRegions) == kSceneRegionCount, "one row for every SceneRegion");

enum SceneBox : int16_t {
  kSceneOffersHelpBar,
  kSceneManagerPanel,
  kSceneManagerPlate,
  kSceneOffersPanel,
  kSceneKeepPlayingButton,
  kSceneAcceptOfferButton,
  kSceneSummaryHelpBar,
  kSceneSummaryPanel,
  kSceneReportCaption,
  kSceneReportStand,
  kSceneCareerEndBand,
  kSceneBoxCount
};

inline constexpr PictureBox kSceneBoxes[] = {
    {"offers quick-help bar", kSceneOffersPhase, 0, 0, 640, 21},          // kSceneOffersHelpBar
    {"manager's panel", kSceneOffersPhase, 18, 296, 334, 439},            // kSceneManagerPanel
    {"manager's text plate", kSceneOffersPhase, 26, 320, 326, 404},       // kSceneManagerPlate
    {"offers panel", kSceneOffersPhase, 350, 64, 630, 439},               // kSceneOffersPanel
    {"keep playing button", kSceneOffersPhase, 18, 442, 330, 476},        // kSceneKeepPlayingButton
    {"accept the offer button", kSceneOffersPhase, 345, 442, 629, 476},   // kSceneAcceptOfferButton
    {"summary quick-help bar", kSceneSummaryPhase, 0, 0, 640, 21},        // kSceneSummaryHelpBar
    {"summary panel", kSceneSummaryPhase, 10, 30, 346, 474},              // kSceneSummaryPanel
    {"report caption band", kSceneTelevision, 88, 310, 552, 396},         // kSceneReportCaption
    {"report skip-line stand", kSceneTelevision, 214, 416, 426, 440},     // kSceneReportStand
    {"closing text band", kSceneCareerEnd, 0, 408, 640, 480},             // kSceneCareerEndBand
};
static_assert(std::size(kSceneBoxes) == kSceneBoxCount, "one row for every SceneBox");
