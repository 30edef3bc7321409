// screen_match.cpp: screen 8, the match: its entry and hotspots.
#include <iterator>

#include "game/game.h"

namespace {

// Ids 6..8 lie outside the match's hotspot count until a strategic save raises it.
constexpr HotspotRow kMatchHotspots[] = {
    {1, 640, 0, 110, 33, 142, 447, 1, 1, 6},   // pause
    {2, 750, 0, 48, 33, 252, 447, 1, 1, 6},    // first arrow, slow
    {3, 798, 0, 48, 33, 300, 447, 1, 1, 6},    // second arrow, normal
    {4, 846, 0, 48, 33, 348, 447, 1, 1, 6},    // third arrow, fast
    {5, 896, 0, 110, 33, 398, 447, 1, 1, 6},   // instant
    {6, 830, 505, 55, 52, 188, 162, 1, 1, 6},  // saving style 1
    {7, 830, 565, 55, 52, 188, 222, 1, 1, 6},  // saving style 2
    {8, 830, 625, 55, 52, 188, 282, 1, 1, 6},  // saving style 3
};
// The table also holds the three saving styles, which lie beyond the hotspot count.
static_assert(std::size(kMatchHotspots) == 8 && IdsRunFromOne(kMatchHotspots), "match: ids 1..8");

}  // namespace

void EnterMatchScreen() {
  gPreviousScreen = int16_t(ScreenId::Match);  // tells the main screen's entry that a match was set up
  gSavePhase = 0;
  StartMusic("snd\\match.ogg", 1);
  FreePictureSlot(3);
  LoadPictureIntoSlot(6, "gfx\\match.jpg", 0);
  LoadPictureIntoSlot(7, "gfx\\gloves.png", 0);
  LoadPictureIntoSlot(8, "gfx\\ball.png", 100);
  // The ball picture is a strip of 20 x 20 cells (only when the slot holds a picture).
  if (gPictureSlots[8].picture) {
    gPictureSlots[8].frameWidth = 20;
    gPictureSlots[8].frameHeight = 20;
  }
  DefineHotspots(kMatchHotspots, 6);
  gSubScreen = 0;  // the match minute
  gMatchSpeed = int16_t(MatchSpeed::Paused);
  gHomeScore = 0;
  gAwayScore = 0;
  gMatchHalf = int16_t(MatchHalf::FirstHalf);
  gHomeSubsUsed = 0;
  gAwaySubsUsed = 0;
  gPendingShot = 0;
  SetUpMatch();
}
