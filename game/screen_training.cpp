// screen_training.cpp: screen 5, the training plan: its entry and hotspots.
#include <iterator>

#include "game/game.h"

TrainingType gTrainingPlan[kTrainingPlanSize];
int16_t gTrainingPointsLeft;

namespace {

constexpr HotspotRow kTrainingHotspots[] = {
    {1, 818, 99, 92, 90, 5, 29, 1, 1, 3},       // back
    {2, 643, 941, 100, 25, 161, 133, 1, 1, 3},  // apply the plan
    {3, 743, 941, 100, 25, 41, 133, 1, 1, 3},   // reset the plan
    {4, 989, 211, 25, 113, 250, 220, 1, 1, 3},  // clear the selected training slot
};
static_assert(std::size(kTrainingHotspots) == 4 && IdsRunFromOne(kTrainingHotspots), "training: ids 1..4");

}  // namespace

void EnterTrainingScreen() {
  DefineHotspots(kTrainingHotspots, 5);
  gSelection = 0;
  // The plan is not emptied on entry; the evaluation at the start of the next draw takes its costs
  // off again.
  gTrainingPointsLeft = gCareer.trainingPoints;
}
