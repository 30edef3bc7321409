// screen_stats.cpp: screen 6, the six statistics views: its entry and hotspots.
#include <iterator>

#include "game/game.h"

namespace {

// Shows six statistics views on one screen, with gSelection naming the view and gSubScreen its
// page. The page means something different in each view: a first season, a first place, a league,
// a day or a team. Choosing a view or turning a page sets both values and refills gSortedList
// where the view reads it; the drawing then works from these globals each frame without sorting.
// Changing gSelection alone would leave a page and a list that belong to another view.
constexpr HotspotRow kStatsHotspots[] = {
    {1, 818, 99, 92, 90, 5, 29, 1, 1, 3},      // back
    {2, 893, 691, 90, 90, 417, 184, 1, 1, 3},  // view 1
    {3, 893, 781, 90, 90, 537, 184, 1, 1, 3},  // view 2
    {4, 893, 871, 90, 90, 417, 284, 1, 1, 3},  // view 3
    {5, 0, 832, 90, 90, 537, 284, 1, 1, 5},    // view 4
    {6, 0, 922, 90, 90, 417, 384, 1, 1, 5},    // view 5
    {7, 90, 832, 90, 90, 537, 384, 1, 1, 5},   // view 6
    {8, 649, 262, 39, 32, 14, 134, 1, 1, 3},   // previous
    {9, 688, 262, 39, 32, 352, 134, 1, 1, 3},  // next
};
// The last column is the picture slot of a button's image: slot 3 for most, slot 5 for views 4 to
// 6. The click logic relies on the ids being consecutive to turn an id into a view.
static_assert(std::size(kStatsHotspots) == 9 && IdsRunFromOne(kStatsHotspots), "statistics: ids 1..9");

}  // namespace

void EnterStatsScreen() {
  DefineHotspots(kStatsHotspots, 10);
  gSelection = 1;
  gSubScreen = 0;
}
