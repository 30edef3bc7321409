// screen_training.cpp: screen 5, the training plan: the trainings, the entry, the plan's evaluation,
// the drawing and the logic (slots, list, apply, reset, clear).
#include <cstdio>
#include <iterator>

#include "game/game.h"
#include "tables/layout_main.h"
#include "tables/layout_main2.h"

TrainingType gTrainingPlan[kTrainingPlanSize];
int16_t gTrainingPointsLeft;
float gTrainingGains[kTrainingGainCount];

namespace {

constexpr HotspotRow kTrainingHotspots[] = {
    HotspotRowOf(1, kMainRegions[kMainBackLit], 1, 1, 3),       // back
    HotspotRowOf(2, kMainRegions[kMainDoneLit], 1, 1, 3),       // apply the plan
    HotspotRowOf(3, kMainRegions[kMainResetLit], 1, 1, 3),      // reset the plan
    HotspotRowOf(4, kMainRegions[kMainClearSlotLit], 1, 1, 3),  // clear the selected training slot
};
static_assert(std::size(kTrainingHotspots) == 4 && IdsRunFromOne(kTrainingHotspots), "training: ids 1..4");

constexpr int16_t kBack = 1, kDone = 2, kReset = 3, kClearSlot = 4;

// The price of each training in Training Points, by TrainingType.
constexpr int16_t kTrainingCosts[] = {0, 7, 7, 7, 5, 15, 0};
static_assert(std::size(kTrainingCosts) == kTrainingTypeCount, "one price for every TrainingType");

// What each training brings, by TrainingType: its gains (Handling, Reflexes, Jumping, Charisma,
// condition), its slot icon and the picture of its list row (regions of the main picture; -1 none, the
// friendly match's picture comes in two halves) and its two texts on the right.
struct Training {
  const char* name;
  float gains[kTrainingGainCount];
  int16_t icon;
  int16_t pictures[2];
  const char* description;
  const char* effects;
};
constexpr Training kTrainings[] = {
    {"", {0, 0, 0, 0, 0}, -1, {-1, -1}, "", ""},  // None
    {"Shoot Practice",
     {0, 1.25f, 0, 0, 0},
     kMainShootPracticeIcon,
     {kMainShootPracticePicture, -1},
     "Shoot Practice Description\nYou take some time trying to stop the powerful shots of your own teammates "
     "from all possible angles and positions.\n \nCost: 7 Training Points",
     "Shoot Practice Effects\nThis type of training greatly improve your Reflexes skill, that is very "
     "important to save shots from close range."},  // ShootPractice
    {"Running",
     {0, 0, 1.25f, 0, 0},
     kMainRunningIcon,
     {kMainRunningPicture, -1},
     "Running Description\nIt consist on running on the field as fast as you can, trying to avoid some "
     "obstacles that are on the way.\n \nCost: 7 Training Points",
     "Running Effects\nIt increases by a good amount Jumping skill. That skill is very useful when your "
     "goalkeeper is out of position and need to make a save with a powerful jump."},  // Running
    {"Weights",
     {1.25f, 0, 0, 0, 0},
     kMainWeightsIcon,
     {kMainWeightsPicture, -1},
     "Weights Description\nBuild your muscles with weight training and innovative gymnastics tools in the "
     "arena.\n \nCost: 7 Training Points",
     "Weights Effects\nThis training will reinforce your arm muscles, giving you a solid grip and will "
     "greatly improve your Handling skill."},  // Weights
    {"Team Talk",
     {0, 0, 0, 1.25f, 0},
     kMainTeamTalkIcon,
     {kMainTeamTalkPicture, -1},
     "Team Talk Description\nSpend some time with your teammates talking about the next match tactics or "
     "simply having fun.\n \nCost: 5 Training Points",
     "Team Talk Effects\nYour charisma increases and your consideration among your teammates rises.\nYou'll "
     "be also able to incite your teammates during matches and make them play better."},  // TeamTalk
    {"Friendly Match",
     {1, 1, 1, 0.5f, 0},
     kMainFriendlyMatchIcon,
     {kMainFriendlyMatchLeft, kMainFriendlyMatchRight},
     "Friendly Match Description\nYou play a friendly training match with the reserves squad. Very good "
     "all-around training type.\n \nCost: 15 Training Points",
     "Friendly Match Effects\nThis training improves all your skills: Handling, Reflexes and Jumping by a "
     "moderate amount, Charisma by a small amount."},  // FriendlyMatch
    {"Rest",
     {-1, -1, -1, 0, 15},
     kMainRestIcon,
     {-1, -1},
     "Rest Description\nLet your goalkeeper rest to get back lost physical condition due to a serious injury "
     "or simply because he's fatigued.\n \nCost: 0 Training Points",
     "Rest Effects\nIt increases by a great amount the physical conditions, but slightly lower all the other "
     "skills (except Charisma) because your goalkeeper doesn't train on them."},  // Rest
};
static_assert(std::size(kTrainings) == kTrainingTypeCount, "one row for every TrainingType");

constexpr int kListRows = 6;
constexpr float kListLeft = 20, kListTop = 218, kListRight = 248, kListBottom = 331;
constexpr int16_t kListRowHeight = 19;
constexpr float kStripLeft = 27, kStripTop = 167, kStripRight = 272, kStripBottom = 214;
constexpr int16_t kSlotWidth = 50;
constexpr uint32_t kBlinkMs = 500;
constexpr int16_t kLastBarValue = 105;  // a value bar at this value or above shows all its art
static_assert(kMainRegions[kMainValueBar].Width() == kLastBarValue + 1, "the value bar's art ends at the last value");

const char* const kValueNames[kTrainingGainCount] = {"Handling", "Reflexes", "Jumping", "Charisma", "Conditions"};

// List row r stands for Rest first, then the trainings in their order.
TrainingType TypeOfListRow(int r) { return r == 0 ? TrainingType::Rest : TrainingType(r); }

// A plan entry as a row of the tables; a value a savegame may hold outside them is an empty slot.
const Training& TrainingOf(TrainingType type) {
  int t = int(type);
  return kTrainings[t >= 0 && t < kTrainingTypeCount ? t : 0];
}

// The career's value k in the gains' order.
int16_t* ValueField(int k) {
  int16_t* fields[kTrainingGainCount] = {&gCareer.handling, &gCareer.reflexes, &gCareer.jumping,
                                         &gCareer.charisma, &gCareer.condition};
  return fields[k];
}

// The selected slot, 0..4.
int16_t SelectedSlot() { return gSelection >= 0 && gSelection < kTrainingSlots ? gSelection : 0; }

bool PointerInList() { return IsPointInRect(gMouseX, gMouseY, kListLeft, kListTop, kListRight, kListBottom); }
int ListRowAtPointer() { return (gMouseY - int(kListTop)) / kListRowHeight; }

void PaintMain(float sx1, float sy1, float sx2, float sy2, int16_t x, int16_t y) {
  if (KGraphic* picture = gPictureSlots[3].picture) picture->PaintRegion(sx1, sy1, sx2, sy2, x, y, 0, 0);
}

// The hovered row's picture: one picture, the friendly match's two halves side by side, Rest none.
void PaintTrainingPicture(const Training& t) {
  for (int16_t picture : t.pictures)
    if (picture >= 0) PaintSlotRegion(3, kMainRegions[picture]);
}

// The preview of a gain, truncated toward zero: white 0, green +n, red -n.
void PrintGainPreview(float gain, int32_t y) {
  int value = int(gain);
  char text[16];
  if (value > 0) {
    std::snprintf(text, sizeof text, "+%d", value);
    KGraphic::ChooseTint(0, 1, 0, 1);
  } else {
    std::snprintf(text, sizeof text, "%d", value);
    if (value < 0) KGraphic::ChooseTint(1, 0, 0, 1);
  }
  gSmallFont->PrintCentered(text, 582, 620, y, 0);
}

// ---- Quick help (value: the active slot's number) -----------------------------------------------

constexpr HelpArea kTrainingAreas[] = {
    {24, 165, 274, 214, kHelpAnyState,
     "Click here to change the active training slot, then select from the list below."},
    {20, 220, 246, 331, kHelpAnyState, "Click here to select the training for the current active slot (number %d)"},
    {308, 156, 623, 231, kHelpAnyState, "Here you see a brief description of selected training."},
    {308, 236, 623, 318, kHelpAnyState, "Here you see the effects of the selected training."},
    {308, 323, 572, 467, kHelpAnyState, "Look at your current skills level here."},
    {576, 323, 626, 467, kHelpAnyState, "Modification shows the possible change to that skills."},
};
constexpr const char* kTrainingHotspotTexts[] = {
    nullptr,
    "Click here to go back.",
    "Click here to apply the training and use Traning Points (no Undo available)",
    "Click here to reset all training slot.",
    "Click here to delete the current slot (number %d).",
};

}  // namespace

int16_t TrainingCost(TrainingType type) {
  int t = int(type);
  return t >= 0 && t < kTrainingTypeCount ? kTrainingCosts[t] : 0;
}

void AddTrainingEffect(int16_t slot) {
  if (slot < 0 || slot >= kTrainingPlanSize) return;
  const Training& training = TrainingOf(gTrainingPlan[slot]);
  for (int k = 0; k < kTrainingGainCount; ++k) gTrainingGains[k] += training.gains[k];
}

void EvaluateTrainingPlan() {
  for (float& gain : gTrainingGains) gain = 0;
  gTrainingPointsLeft = gCareer.trainingPoints;
  for (int16_t e = 0; e < kTrainingPlanSize; ++e) {
    gTrainingPointsLeft = int16_t(gTrainingPointsLeft - TrainingCost(gTrainingPlan[e]));
    AddTrainingEffect(e);
  }
}

bool ApplyTrainingPlan() {
  // A plan dearer than the points (one loaded from a savegame, say) would leave them below 0.
  if (gTrainingPointsLeft < 0) {
    gPopupId = int16_t(PopupId::NotEnoughTraining);
    return false;
  }
  gCareer.trainingPoints = gTrainingPointsLeft;
  for (int k = 0; k < kTrainingGainCount; ++k) {
    int16_t* value = ValueField(k);
    int v = int(float(*value) + gTrainingGains[k]);  // truncated toward zero
    if (v > 100) v = 100;
    if (v < 0) v = 0;
    *value = int16_t(v);
  }
  for (int s = 0; s < kTrainingSlots; ++s) gTrainingPlan[s] = TrainingType::None;
  return true;
}

// ---- Entry ---------------------------------------------------------------------------------------

void EnterTrainingScreen() {
  DefineHotspots(kTrainingHotspots, 5);
  gSelection = 0;
  gTrainingPointsLeft = gCareer.trainingPoints;
}

// ---- Drawing -------------------------------------------------------------------------------------

namespace {

// Everything but the blink of the selected slot, the lit button and the quick help: the clicks and
// the pointer over the list change it.
void PaintTrainingUnderlay() {
  PaintSlotRegion(5, kMain2Regions[kMain2TrainingBackground]);
  DrawFadedHotspot(kBack, 0.3f);
  if (gSmallFont) {
    for (int r = 0; r < kListRows; ++r) gSmallFont->PrintLeft(TrainingOf(TypeOfListRow(r)).name, 55, 224 + 19 * r, 0);
    for (int k = 0; k < kTrainingGainCount; ++k) gSmallFont->PrintLeft(kValueNames[k], 320, 350 + 25 * k, 0);
  }
  for (int e = 0; e < kTrainingPlanSize; ++e) {
    if (gTrainingPlan[e] == TrainingType::None) continue;
    const Training& t = TrainingOf(gTrainingPlan[e]);
    if (t.icon >= 0) PaintSlotRegion(3, kMainRegions[t.icon], int16_t(kSlotWidth * e), 0);
  }
  if (gBigFont)
    for (int s = 0; s < kTrainingSlots; ++s) {
      KGraphic::ChooseTint(0, 0, 0, 1);
      gBigFont->PrintNumberLeft(s + 1, 32 + 50 * s, 172, 0);  // a shadow, then the number
      gBigFont->PrintNumberLeft(s + 1, 30 + 50 * s, 170, 0);
    }
  if (gSmallFont)
    for (int r = 0; r < kListRows; ++r) {
      int16_t cost = TrainingCost(TypeOfListRow(r));
      if (cost <= gTrainingPointsLeft) KGraphic::ChooseTint(1, 1, 0, 1);
      gSmallFont->PrintNumberCentered(cost, 30, 50, 224 + 19 * r, 0);
    }
  PaintSlotRegion(3, kMainRegions[kMainTrainingTitle]);

  if (gSmallFont) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "You have %d Training Points to distribute. First click on one of the numbered boxes, then on "
                  "the training you wish to add. \nLook on right panel for description and effects, then click "
                  "Done to apply the training.",
                  int(gTrainingPointsLeft));
    const TextPlace &help = kMain2Texts[kMain2HelpText], &balanceAt = kMain2Texts[kMain2TrainingBalanceText];
    gSmallFont->PrintWrapped(text, help.left, help.right, help.y, KTextAlign::Left, 0, 3);
    char balance[64];
    std::snprintf(balance, sizeof balance, "Training Points Left: %d", int(gTrainingPointsLeft));
    gSmallFont->PrintCentered(balance, balanceAt.left, balanceAt.right, balanceAt.y, 0);
    gSmallFont->PrintLeft("Skill name", 320, 327, 0);
    gSmallFont->PrintLeft("Value", 532, 327, 0);
    gSmallFont->PrintLeft("Mod.", 582, 327, 0);
  }

  if (PointerInList()) {
    int row = ListRowAtPointer();
    const Training& t = TrainingOf(TypeOfListRow(row));
    if (gSmallFont) {
      const TextPlace &about = kMain2Texts[kMain2TrainingDescriptionText],
                      &effects = kMain2Texts[kMain2TrainingEffectsText];
      gSmallFont->PrintWrapped(t.description, about.left, about.right, about.y, KTextAlign::Left, 0, 1);
      gSmallFont->PrintWrapped(t.effects, effects.left, effects.right, effects.y, KTextAlign::Left, 0, 1);
    }
    PaintTrainingPicture(t);
  }

  const PictureRegion& valueBar = kMainRegions[kMainValueBar];
  for (int k = 0; k < kTrainingGainCount; ++k) {
    int16_t v = *ValueField(k);
    int16_t bar = v > kLastBarValue ? kLastBarValue : v;
    if (bar >= 0) PaintMain(valueBar.left, valueBar.top, float(valueBar.left + 1 + bar), valueBar.bottom, valueBar.x,
                            int16_t(valueBar.y + 25 * k));
    if (gSmallFont) {
      gSmallFont->PrintNumberRight(v, 570, 349 + 25 * k, 0);
      PrintGainPreview(gTrainingGains[k], 349 + 25 * k);
    }
  }
}

}  // namespace

void DrawTrainingScreen() {
  EvaluateTrainingPlan();
  DrawUnderlay(PaintTrainingUnderlay, ScreenUnderlayState().View());

  // The selected slot blinks over the copy: nothing of it reaches the slot boxes (y 167 to 215) but
  // their icons and numbers, which lie beneath the blink.
  uint32_t now = KSystem::ReadClockMs();
  if (now - gBlinkTimer > kBlinkMs) {
    gBlinkTimer = now;
    gBlinkOn = !gBlinkOn;
  }
  if (gBlinkOn) {
    float s = float(SelectedSlot());
    KGraphic::PaintFilledRect(27 + 50 * s, 167, 74 + 50 * s, 215, 1, 1, 1, 0.3f);
  }

  DrawHoveredHotspot();
  DrawQuickHelp();
}

// ---- Logic ---------------------------------------------------------------------------------------

void UpdateTrainingScreen() {
  ReadFrameInput();
  TrainingScreenLogic();
}

void TrainingScreenLogic() {

  if (gLeftClick && IsPointInRect(gMouseX, gMouseY, kStripLeft, kStripTop, kStripRight, kStripBottom)) {
    PlaySound(gSoundClick);
    if (!WaitForButtonRelease()) return;
    gSelection = int16_t((gMouseX - int(kStripLeft)) / kSlotWidth);
  }

  if (gLeftClick && PointerInList()) {
    TrainingType chosen = TypeOfListRow(ListRowAtPointer());
    int16_t slot = SelectedSlot();
    // The training now in the slot gives its price back first.
    if (gTrainingPointsLeft + TrainingCost(gTrainingPlan[slot]) < TrainingCost(chosen)) {
      gPopupId = int16_t(PopupId::NotEnoughTraining);
      PlaySound(gSoundClick);
      if (!WaitForButtonRelease()) return;
    } else {
      gTrainingPlan[slot] = chosen;
      PlaySound(gSoundClick);
      if (!WaitForButtonRelease()) return;
      gSelection = int16_t((slot + 1) % kTrainingSlots);
    }
  }

  if (gHoveredHotspot <= 0 || !gLeftClick) return;
  PlaySound(gSoundClick);
  if (!WaitForButtonRelease()) return;
  switch (gHoveredHotspot) {
    case kBack: ChangeScreen(ScreenId::Main); break;
    case kDone: ApplyTrainingPlan(); break;
    case kReset:
      for (int s = 0; s < kTrainingSlots; ++s) gTrainingPlan[s] = TrainingType::None;
      gTrainingPointsLeft = gCareer.trainingPoints;
      break;
    case kClearSlot: gTrainingPlan[SelectedSlot()] = TrainingType::None; break;
    default: break;
  }
}

void TrainingScreenQuickHelp() {
  ApplyHelpAreas(kTrainingAreas, kHelpAnyState, gSelection + 1);
  ApplyHelpHotspot(kTrainingHotspotTexts, gSelection + 1);
}
