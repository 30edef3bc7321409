// screen_main.cpp: screen 3, the weekly main screen: its entry and hotspots.
#include <cstdio>
#include <iterator>

#include "game/game.h"

uint8_t gWeekFlag;
uint8_t gNotSelectedWarned;
uint8_t gRetirementWarned;

namespace {

constexpr HotspotRow kMainHotspots[] = {
    {1, 723, 0, 78, 79, 512, 77, 1, 1, 3},    // next match
    {2, 640, 0, 83, 84, 440, 166, 1, 1, 3},   // training
    {3, 801, 0, 91, 91, 386, 263, 1, 1, 3},   // statistics
    {4, 892, 0, 100, 98, 352, 368, 1, 1, 3},  // contract
    {5, 727, 91, 91, 91, 5, 28, 1, 1, 3},     // options
};
static_assert(std::size(kMainHotspots) == 5 && IdsRunFromOne(kMainHotspots), "main screen: ids 1..5");

}  // namespace

void EnterMainScreen() {
  StopMusic();
  FreePictureSlot(6);
  FreePictureSlot(9);
  LoadPictureIntoSlot(3, "gfx\\main.jpg", 0);
  LoadPictureIntoSlot(5, "gfx\\main2.jpg", 0);
  DefineHotspots(kMainHotspots, 6);
  if (gCareer.face > 0) {
    char face[32];
    std::snprintf(face, sizeof face, "gfx\\gface%d.jpg", int(gCareer.face));
    LoadPictureIntoSlot(4, face, 0);
  }
  RunMainScreenEntryChecks();
  gPreviousScreen = 0;
}

// The entry's after-match work (the world ranking and the entry popups) comes with the main screen.
void RunMainScreenEntryChecks() {}
