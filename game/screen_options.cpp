// screen_options.cpp: screen 4, the savegame slots and the settings: its entry and hotspots.
#include <iterator>

#include "game/game.h"

namespace {

constexpr HotspotRow kOptionsHotspots[] = {
    {1, 728, 189, 160, 32, 460, 26, 1, 1, 3},   // load
    {2, 728, 239, 160, 32, 460, 76, 1, 1, 3},   // save
    {3, 728, 289, 160, 32, 460, 126, 1, 1, 3},  // delete
    {4, 818, 99, 92, 90, 5, 29, 1, 1, 3},       // back
    {5, 911, 98, 96, 97, 3, 349, 1, 1, 3},      // quit
    {6, 983, 691, 26, 28, 466, 299, 1, 0, 3},   // windowed or full screen
    {7, 983, 719, 26, 28, 466, 329, 1, 0, 3},   // arcade or strategic saves
    {8, 983, 747, 26, 28, 473, 392, 1, 0, 3},   // difficulty Easy
    {9, 983, 775, 26, 28, 528, 392, 1, 0, 3},   // difficulty Medium
    {10, 983, 803, 26, 28, 581, 392, 1, 0, 3},  // difficulty Hard
    {11, 983, 831, 26, 28, 466, 229, 1, 1, 3},  // music volume down
    {12, 983, 859, 26, 28, 586, 229, 1, 1, 3},  // music volume up
    {13, 983, 887, 26, 28, 466, 269, 1, 1, 3},  // sound volume down
    {14, 983, 915, 26, 28, 586, 269, 1, 1, 3},  // sound volume up
};
static_assert(std::size(kOptionsHotspots) == 14 && IdsRunFromOne(kOptionsHotspots), "options: ids 1..14");

}  // namespace

void EnterOptionsScreen() {
  LoadPictureIntoSlot(3, "gfx\\main.jpg", 0);
  DefineHotspots(kOptionsHotspots, 15);
  gSelection = -1;
  ReadSlotLabels();
}
