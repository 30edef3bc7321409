// layout_launcher.h: the layout of gfx/launcher.png (the start-up window's background and, in a
// hidden strip below it, the box, the start button and the tick): its regions, the panel the texts go
// in and where the launcher prints. Drawn by tools/gen/pictures_launcher.cpp.
#pragma once

#include <iterator>

#include "tables/layout.h"

enum LauncherRegion : int16_t {
  kLauncherBackground,
  kLauncherDepthBox,
  kLauncherFullscreenBox,
  kLauncherStartLit,
  kLauncherTick,
  kLauncherRegionCount
};

inline constexpr PictureRegion kLauncherRegions[] = {
    {"background", 0, 0, 400, 300, 0, 0},              // kLauncherBackground
    {"box 16-bit display", 40, 310, 55, 325, 30, 195},  // kLauncherDepthBox
    {"box Fullscreen mode", 40, 310, 55, 325, 210, 195},  // kLauncherFullscreenBox
    {"START, lit", 69, 304, 169, 334, 149, 257},        // kLauncherStartLit
    {"tick", 5, 305, 26, 328, 0, 0},                    // kLauncherTick: drawn over a box, see the launcher
};
static_assert(std::size(kLauncherRegions) == kLauncherRegionCount, "one row for every LauncherRegion");

enum LauncherBox : int16_t { kLauncherPanel, kLauncherBoxCount };

inline constexpr PictureBox kLauncherBoxes[] = {
    {"options panel", kLauncherBackground, 14, 156, 386, 294},  // kLauncherPanel
};
static_assert(std::size(kLauncherBoxes) == kLauncherBoxCount, "one row for every LauncherBox");
