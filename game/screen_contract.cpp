// screen_contract.cpp: screen 7, the contract and the coach talk: its entry and hotspots.
#include <iterator>

#include "game/game.h"

namespace {

// The art comes from slots 3 and 5, the pictures the main screen loads; this screen loads none of
// its own.
constexpr HotspotRow kContractHotspots[] = {
    {1, 818, 99, 92, 90, 5, 29, 1, 1, 3},      // back
    {2, 90, 922, 90, 90, 387, 383, 1, 1, 5},   // contract tab
    {3, 180, 832, 90, 90, 527, 383, 1, 1, 5},  // coach-talk tab
};
static_assert(std::size(kContractHotspots) == 3 && IdsRunFromOne(kContractHotspots), "contract: ids 1..3");

}  // namespace

void EnterContractScreen() {
  DefineHotspots(kContractHotspots, 4);
  gSubScreen = 0;
}
