// match_save.cpp: the saves' shared part: the Save Difficulty's bands, the outcome of a goal and of a
// save, the result panel of the arcade and strategic saves, and the instant save.
#include <cstdio>

#include "game/game.h"
#include "tables/layout_match.h"

int16_t gSaveDifficulty;
int16_t gPrestigeStep;
int16_t gPrestigeLost;

namespace {

constexpr int16_t kMatchPictureSlot = 6;
int16_t sStillSaveInCopy = 0;
bool sPaintingStillSave = false;

MatchLineupEntry& UserEntry() { return gLineups[UserMatchSide()][0]; }


// The Prestige Points a goal of band k takes: 5, 4, 3, 2 in the arcade and strategic saves (the
// balance less 1.25 x (4 - k), truncated), 8, 6, 4, 2 in the instant save; the balance stays at least 0.
int16_t PrestigeAfterGoal(int16_t balance, int16_t k, SaveMode mode) {
  int16_t after =
      mode == SaveMode::Instant ? int16_t(balance - 2 * (4 - k)) : int16_t(double(balance) - 1.25 * (4 - k));
  return after < 0 ? int16_t(0) : after;
}

}  // namespace

int16_t ShooterSkill() {
  if (!IsPlayerId(gShooter)) return 0;
  const PlayerRecord& p = gPlayers[gShooter];
  return gPendingShot == int16_t(ShotType::CornerHeader) ? p.heading : p.shooting;
}

void PaintMatchRegion(float left, float top, float right, float bottom, int16_t x, int16_t y) {
  if (KGraphic* picture = gPictureSlots[kMatchPictureSlot].picture)
    picture->PaintRegion(left, top, right, bottom, x, y, 0, 0);
}

void PaintMatchRegion(const PictureRegion& region) { PaintSlotRegion(kMatchPictureSlot, region); }

void PrintCentredSmall(const char* text, int32_t y, bool black) {
  if (!gSmallFont) return;
  if (black) KGraphic::ChooseTint(0, 0, 0, 1.0f);
  gSmallFont->PrintCentered(text, 0, 640, y, 0);
}

int16_t SaveBand(int16_t saveDifficulty) { return int16_t(saveDifficulty / 25); }

void ApplyGoalOutcome(SaveMode mode) {
  PlaySound(gSoundGoal);
  int16_t k = SaveBand(gSaveDifficulty);
  gPrestigeStep = int16_t(k + 1);
  int16_t before = gCareer.prestigePoints;
  gCareer.prestigePoints = PrestigeAfterGoal(before, k, mode);
  gPrestigeLost = int16_t(before - gCareer.prestigePoints);

  MatchLineupEntry& user = UserEntry();
  user.rating = int16_t(user.rating - 1);
  if (user.rating < 3) user.rating = 3;

  CreditGoal(gShooterSide, gShooter);  // the side that took the shot scores
}

void ApplySaveOutcome() {
  PlaySound(gSoundSave);
  if (gSeasonIndex >= 0 && gSeasonIndex < kSeasonRows) ++gCareer.seasons[gSeasonIndex].saves;
  int16_t k = SaveBand(gSaveDifficulty);
  gPrestigeStep = int16_t(-k);
  gCareer.prestigePoints = int16_t(gCareer.prestigePoints + 2 * k + 1);
  MatchLineupEntry& user = UserEntry();
  user.rating = int16_t(user.rating + 1);
  if (user.rating > 10) user.rating = 10;
}

void ResolveInstantSave() {
  ShotType type = ShotType(gPendingShot);
  int16_t d = int16_t(ShooterSkill() / 1.25 + DrawRandom() % 39);
  if (type == ShotType::Penalty || type == ShotType::CornerHeader) d = int16_t(d + 25);
  if (d > 99) d = 99;
  if (d < 10) d = 10;
  gSaveDifficulty = d;

  bool handlingAndJumping =
      type == ShotType::Counterattack || type == ShotType::SideAttack || type == ShotType::LongShot;
  int16_t keeper = int16_t(gCareer.handling + (handlingAndJumping ? gCareer.jumping : gCareer.reflexes));
  // Beaten by the bar, or by luck in a quarter of the shots he would stop.
  bool goal = keeper < d + 45 * gPrefs.difficulty || DrawRandom() % 100 < 25;

  if (goal) {
    ApplyGoalOutcome(SaveMode::Instant);
    std::snprintf(gTextBuffer, kSaveTextLimit, "You've taken a goal. \nPrestige Points Lost %d", gPrestigeLost);
  } else {
    ApplySaveOutcome();
    std::snprintf(gTextBuffer, kSaveTextLimit, "You've made a save. \nPrestige Points Gained %d", 2 * SaveBand(d) + 1);
  }
  gPendingShot = 0;
  gSavePhase = 0;
  gHotspotCount = 6;
}

void DrawSaveResultPanel(SaveMode mode) {
  char line[64];
  if (gBlinkOn && !sPaintingStillSave) PrintCentredSmall("Press Mouse To Continue", 114, false);
  int16_t k = SaveBand(gSaveDifficulty);
  if (gPrestigeStep <= 0) {
    PaintMatchRegion(kMatchRegions[kMatchSavePicture]);
    std::snprintf(line, sizeof line, "Prestige Points Gained %d", 2 * k + 1);
  } else {
    PaintMatchRegion(kMatchRegions[kMatchGoalPicture]);
    std::snprintf(line, sizeof line, "Prestige Points Lost %d", gPrestigeLost);
  }
  PrintCentredSmall(line, 317, true);
  std::snprintf(line, sizeof line, "Actual Prestige Points %d", gCareer.prestigePoints);
  PrintCentredSmall(line, 331, true);

  int16_t top = SaveResultLabelTop(mode, gPrestigeStep, gSaveDifficulty);
  const PictureRegion& label = kMatchRegions[kMatchResultLabel];
  if (top >= 0) PaintMatchRegion(label.left, float(top), label.right, float(top + label.Height()), label.x, label.y);
}

int16_t SaveResultLabelTop(SaveMode mode, int16_t prestigeStep, int16_t saveDifficulty) {
  // The label strip: a save's label by its band, a goal's one or two places further down (the
  // strategic save shows none for band 0). Band 3 has no label.
  if (saveDifficulty >= 75) return -1;
  int16_t k = SaveBand(saveDifficulty);
  constexpr int16_t kFirst = kMatchRegions[kMatchResultLabel].top, kStep = kMatchResultLabelStep;
  if (prestigeStep <= 0) return int16_t(kFirst + kStep * k);
  if (mode == SaveMode::Arcade) return int16_t(kFirst + kStep * (3 + k));
  return k > 0 ? int16_t(kFirst + kStep * (2 + k)) : int16_t(-1);
}

int16_t SaveStillLayers() {
  if (gPendingShot <= 0 || gMatchHalf >= int16_t(MatchHalf::FullTime) || gMatchSpeed >= int16_t(MatchSpeed::Instant))
    return 0;
  if (gPrefs.arcadeSaves == 0) return gSavePhase == 1 ? 5 : gSavePhase == 2 ? 6 : 0;
  switch (gSavePhase) {
    case 0: return gSaveDifficulty != 0 ? 1 : 0;
    case 1:
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    default: return 0;
  }
}

void PaintStillSave() {
  KGraphic::ChooseTint(1.0f, 1.0f, 1.0f, 1.0f);
  PaintMatchRegion(kMatchRegions[kMatchSavePanel]);
  sPaintingStillSave = true;
  if (gPrefs.arcadeSaves == 0)
    DrawStrategicStillPhase();
  else
    DrawArcadeStillLayers();
  sPaintingStillSave = false;
}

bool PaintingStillSave() { return sPaintingStillSave; }

void HoldStillSaveInCopy(int16_t layers) { sStillSaveInCopy = layers; }

int16_t StillSaveInCopy() { return sStillSaveInCopy; }

bool SaveDrawsOverCopy() { return sStillSaveInCopy != 0 && sStillSaveInCopy == SaveStillLayers(); }

void PrintStillSaveBlink() {
  // The hint's line lies below its box, the result's above its panel: clear of everything else the
  // panels show, so it may come after them.
  const int16_t layers = SaveStillLayers();
  if (!gBlinkOn) return;
  if (layers == 1) PrintCentredSmall("Press Mouse To Continue", 360, false);
  if (layers == 4 || layers == 6) PrintCentredSmall("Press Mouse To Continue", 114, false);
}

void AddStillSaveState(UnderlayState& state) {
  const int16_t layers = SaveStillLayers();
  state.Add(layers).Add(gPendingShot).Add(gShooter).Add(gSaveDifficulty).Add(ShooterSkill());
  // What only the results and the style box show: the accuracy changes during the flight.
  if (layers == 4 || layers == 6) state.Add(gPrestigeStep).Add(gPrestigeLost).Add(gCareer.prestigePoints);
  if (layers == 4) state.Add(gArcadeDistance);
  if (layers == 5) state.Add(gHoveredHotspot);
}
