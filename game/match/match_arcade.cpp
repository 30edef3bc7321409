// match_arcade.cpp: the arcade save, the gloves steered with the mouse to meet the ball.
//
// Index: state; the shot's difficulty and path; the gloves; the phases' logic; drawing; the frame;
// the clicks.
//
// A save runs in five phases: 0 the hint until a click, 1 the gloves placed for 1.5 s, 2 the ball's
// flight, 3 the rebound or the ball flying on, 4 the result until a click. Everything that moves does
// so by the clock: the gloves make one move per 14 ms whatever the frame rate (so that a slow machine
// gets the same moves), the ball a step in a frame in which its interval has passed (at most one a
// frame), the after-flight a step per 14 ms once its first 50 ms are over.
#include <cmath>
#include <cstdio>

#include "game/game.h"
#include "tables/layout_match.h"

int16_t gArcadeDistance;
int16_t gBallX;
int16_t gBallY;
int16_t gBallTargetX;
int16_t gBallTargetY;
int16_t gBallFlight;
float gBallScale;
float gBallAlpha;
int16_t gGlovesX;
int16_t gGlovesY;
float gGlovesAngle;
int16_t gSavePointerX;
int16_t gSavePointerY;
uint32_t gGlovesTimer;

namespace {

constexpr int16_t kGlovesSlot = 7;
constexpr int16_t kBallSlot = 8;
constexpr int16_t kGlovesStartX = 320, kGlovesStartY = 280;
constexpr uint32_t kGlovesMoveMs = 14;      // one move of the gloves, one after-flight step
constexpr uint32_t kPlaceGlovesMs = 1500;   // phase 1
constexpr uint32_t kAfterFlightWaitMs = 50;  // before the first after-flight step
constexpr int16_t kAfterFlightEnd = 50;      // the flight counter above this: the outcome
constexpr int16_t kCaughtBelow = 28;         // a distance below this is a save
// The ball is drawn this far right of and below its place; the gloves meet it at distance 0 with their
// top-left this far from its place.
constexpr int16_t kBallDrawDx = 125, kBallDrawDy = 130;
constexpr int16_t kGlovesMeetDx = 115, kGlovesMeetDy = 120;

static_assert(kMatchShotPictureCount == int(ShotType::Penalty), "one shot picture for every ShotType");

// The ball's flight by game difficulty (Easy, Medium, Hard): its zoom falls and its opacity rises per
// step, and the flight counter falls by the difficulty's extra.
struct FlightStep {
  float scaleFall, alphaRise;
  int16_t counterExtra;
};
constexpr FlightStep kFlightSteps[3] = {
    {0.17f, 0.05f, 0},    // Easy
    {0.185f, 0.06f, 1},   // Medium
    {0.2f, 0.075f, 2},    // Hard
};

// The preference's difficulty as an index of the tables above.
int16_t GameDifficulty() {
  return gPrefs.difficulty < 0 ? int16_t(0) : gPrefs.difficulty > 2 ? int16_t(2) : gPrefs.difficulty;
}

bool IsShotType(int16_t shot) { return shot >= int16_t(ShotType::Counterattack) && shot <= int16_t(ShotType::Penalty); }

// ---- The gloves ------------------------------------------------------------------------------------

// One move of the gloves towards the pointer: right, then (testing again) left; the same for y. A
// pointer closer than the step leaves them where they were or one step past it.
void MoveGlovesOnce(int16_t step) {
  if (gSavePointerX > gGlovesX) gGlovesX = int16_t(gGlovesX + step);
  if (gSavePointerX < gGlovesX) gGlovesX = int16_t(gGlovesX - step);
  if (gSavePointerY > gGlovesY) gGlovesY = int16_t(gGlovesY + step);
  if (gSavePointerY < gGlovesY) gGlovesY = int16_t(gGlovesY - step);
}

// Every 14 ms from gGlovesTimer up to the time `until` is one move; the rest waits for the next frame.
void MoveGlovesUntil(uint32_t until, int16_t step) {
  while (int32_t(until - gGlovesTimer) >= int32_t(kGlovesMoveMs)) {
    gGlovesTimer += kGlovesMoveMs;
    MoveGlovesOnce(step);
  }
}

void ReadSavePointer(int16_t pointerX, int16_t pointerY) {
  gSavePointerX = pointerX;
  gSavePointerY = pointerY;
}

int16_t UpdateArcadeDistance() {
  gArcadeDistance = int16_t(std::abs(gBallX + kGlovesMeetDx - gGlovesX) + std::abs(gBallY + kGlovesMeetDy - gGlovesY));
  return gArcadeDistance;
}

bool BallCaught() { return gArcadeDistance < kCaughtBelow; }

// ---- The phases' logic -----------------------------------------------------------------------------

// Phase 1: the gloves follow the pointer for the 1.5 s after the click; then the flight.
void PlaceGloves(uint32_t now) {
  uint32_t end = gPhaseTimer + kPlaceGlovesMs;
  // The moves belong to the 1.5 s: a frame that runs past their end makes none for the time beyond.
  MoveGlovesUntil(int32_t(now - end) > 0 ? end : now, GlovesStep(1));
  if (now - gPhaseTimer > kPlaceGlovesMs) {
    gPhaseTimer = now;
    gSavePhase = 2;
  }
}

// One step of the flight: the counter, the zoom and the opacity, and the ball towards its target with
// a draw for each move it makes.
void StepBall() {
  int16_t d = GameDifficulty();
  const FlightStep& s = kFlightSteps[d];
  gBallFlight = int16_t(gBallFlight - 1 - s.counterExtra - (gSaveDifficulty > 50 ? 1 : 0));
  gBallScale -= s.scaleFall;
  gBallAlpha += s.alphaRise;
  if (gBallX < gBallTargetX) gBallX = int16_t(gBallX + DrawRandom() % (d + 1) + 1);
  if (gBallX > gBallTargetX) gBallX = int16_t(gBallX - (DrawRandom() % (d + 1) + 1));
  if (gBallY < gBallTargetY) gBallY = int16_t(gBallY + DrawRandom() % (d + 1) + 1);
  if (gBallY > gBallTargetY) gBallY = int16_t(gBallY - (DrawRandom() % (d + 1) + 1));
  if (gBallScale < 1.0f) gBallScale = 1.0f;
  if (gBallAlpha > 1.0f) gBallAlpha = 1.0f;
}

// Phase 2: the ball flies while the gloves go on following the pointer.
void FlyBall(uint32_t now) {
  bool landed = false;
  if (now - gPhaseTimer > uint32_t(50 - gSaveDifficulty / 3)) {
    gPhaseTimer = now;
    StepBall();
    landed = gBallFlight < 5 && gBallScale == 1.0f && gBallAlpha == 1.0f;
  }
  MoveGlovesUntil(now, GlovesStep(2));
  UpdateArcadeDistance();
  if (!landed) return;
  // The distance is frozen from here: the thump and the outcome both go by it.
  gSavePhase = 3;
  if (BallCaught()) PlaySound(gSoundShotSave);
  // The first after-flight step comes when more than 50 ms have passed since the last ball step.
  gGlovesTimer = gPhaseTimer + kAfterFlightWaitMs + 1 - kGlovesMoveMs;
}

// One after-flight step: a missed ball drops on towards the net; a caught one bounces back off the
// gloves, away from its target, growing and fading.
void StepAfterFlight() {
  ++gBallFlight;
  if (!BallCaught()) {
    gBallY = int16_t(gBallY + 1);
    if (gBallY > 200) gBallY = 200;
    return;
  }
  gBallScale += 0.02f;
  gBallAlpha -= 0.02f;
  if (gBallTargetX >= gBallX) --gBallX;
  if (gBallTargetX < gBallX) ++gBallX;
  if (gBallTargetY >= gBallY) ++gBallY;
  if (gBallTargetY < gBallY) --gBallY;
  if (gBallY > 300) gBallY = 300;
}

// Phase 3: the after-flight, then the outcome by the distance at the end of the flight.
void FinishFlight(uint32_t now) {
  if (gBallFlight > kAfterFlightEnd) {
    if (BallCaught())
      ApplySaveOutcome();
    else
      ApplyGoalOutcome(SaveMode::Arcade);
    gSavePhase = 4;
    return;
  }
  while (gBallFlight <= kAfterFlightEnd && int32_t(now - gGlovesTimer) >= int32_t(kGlovesMoveMs)) {
    gGlovesTimer += kGlovesMoveMs;
    StepAfterFlight();
  }
}

// ---- Drawing ---------------------------------------------------------------------------------------

void DrawGloves(float alpha) {
  DrawPictureSlot(kGlovesSlot, gGlovesX, gGlovesY, 3, int16_t(gGlovesAngle - 180.0f), 1.0f, alpha);
}

void DrawBall() {
  DrawPictureSlot(kBallSlot, int16_t(gBallX + kBallDrawDx), int16_t(gBallY + kBallDrawDy), 3, 0, gBallScale,
                  gBallAlpha);
}

void DrawAccuracy(int32_t y, bool black) {
  char line[64];
  std::snprintf(line, sizeof line, "Arcade Save Accuracy %d%%", 100 - gArcadeDistance);
  PrintCentredSmall(line, y, black);
}

void DrawHint() {
  PaintMatchRegion(kMatchRegions[kMatchHintFrame]);
  PrintCentredSmall("Remember that the gloves' speed depends on your", 110, false);
  PrintCentredSmall("skills, if they're high you'll move faster.", 130, false);
  if (gBlinkOn && !PaintingStillSave()) PrintCentredSmall("Press Mouse To Continue", 360, false);
  if (IsShotType(gPendingShot)) {
    // The pictures two to a row, in ShotType order.
    const PictureRegion& first = kMatchRegions[kMatchShotPicture];
    const int k = gPendingShot - int16_t(ShotType::Counterattack);
    const float x = float(first.left + first.Width() * (k % 2)), y = float(first.top + first.Height() * (k / 2));
    PaintMatchRegion(x, y, x + first.Width(), y + first.Height(), first.x, first.y);
  }
}

// The shooter's skill and the Save Difficulty over the gloves (phases 1 and 2).
void DrawShotTexts() {
  char line[128];
  const char* format = gPendingShot == int16_t(ShotType::CornerHeader) ? "%s heading skill %d" : "%s shooting skill %d";
  std::snprintf(line, sizeof line, format, FormatPlayerName(gShooter), ShooterSkill());
  PrintCentredSmall(line, 110, false);
  std::snprintf(line, sizeof line, "Save Difficulty: %d%%", gSaveDifficulty);
  PrintCentredSmall(line, 130, false);
}

void DrawPhase(int16_t phase) {
  switch (phase) {
    case 0:
      DrawHint();
      break;
    case 1:
      DrawShotTexts();
      DrawGloves(1.0f);
      break;
    case 2:
      DrawShotTexts();
      DrawGloves(1.0f);
      DrawBall();
      break;
    case 3:
      // A missed ball flies on behind the gloves; a caught one bounces off in front of them.
      if (!BallCaught()) DrawBall();
      DrawGloves(0.8f);
      if (BallCaught()) DrawBall();
      DrawAccuracy(120, false);
      break;
    default:
      DrawSaveResultPanel(SaveMode::Arcade);
      DrawAccuracy(136, true);
      break;
  }
}

}  // namespace

// ---- The shot's difficulty and path ----------------------------------------------------------------

void WorkOutArcadeShot() {
  int16_t d = int16_t(ShooterSkill() / 2 + DrawRandom() % 49);
  switch (ShotType(gPendingShot)) {
    case ShotType::Penalty:
    case ShotType::CornerHeader:
      d = int16_t(d + 45);
      gBallFlight = 20;
      break;
    case ShotType::Counterattack:
    case ShotType::SideAttack:
      gBallFlight = 30;
      break;
    case ShotType::FreeKick:
      gBallFlight = 40;
      break;
    default:
      gBallFlight = 50;
      break;
  }
  if (d > 99) d = 99;
  if (d < 10) d = 10;
  gSaveDifficulty = d;
  gBallScale = 5.0f;
  gBallAlpha = 0.0f;
  // The hard shots start out wide, mostly on the right, and aim anywhere; the others come from the
  // middle and aim at the middle of the goal.
  if (d > 70) {
    gBallX = int16_t(DrawRandom() % 50 + 310);
    if (DrawRandom() % 6 > 3) gBallX = int16_t(DrawRandom() % 50 + 30);
    gBallY = int16_t(DrawRandom() % 145 + 55);
    gBallTargetX = int16_t(DrawRandom() % 270 + 30);
    gBallTargetY = int16_t(DrawRandom() % 105 + 75);
  } else {
    gBallX = int16_t(DrawRandom() % 250 + 80);
    gBallY = int16_t(DrawRandom() % 145 + 55);
    gBallTargetX = int16_t(DrawRandom() % 140 + 120);
    gBallTargetY = int16_t(DrawRandom() % 105 + 75);
  }
}

// ---- The gloves ------------------------------------------------------------------------------------

float GlovesAngle(int16_t pointerX, int16_t pointerY) {
  float dx = float(pointerX - 320), dy = float(pointerY - 290);
  float r = std::sqrt(dx * dx + dy * dy);
  if (r == 0.0f) r = 1.0f;
  float radians = dx > 0.0f ? std::acos(dy / r) : 6.28f - std::acos(dy / r);
  return radians * 57.32484f;  // 180 / 3.14
}

int16_t GlovesStep(int16_t phase) {
  int sum = gCareer.handling + gCareer.reflexes + gCareer.jumping;
  return int16_t(sum / (phase == 1 ? 70 : 75) + 1);
}

// ---- The frame -------------------------------------------------------------------------------------

void DrawArcadeStillLayers() {
  switch (gSavePhase) {
    case 0: DrawHint(); break;
    case 1:
    case 2: DrawShotTexts(); break;  // beneath the gloves and the ball
    case 3: break;                   // the accuracy comes over the ball and the gloves
    default:
      DrawSaveResultPanel(SaveMode::Arcade);
      DrawAccuracy(136, true);
      break;
  }
}

void DrawArcadeOverStillLayers() {
  switch (gSavePhase) {
    case 1: DrawGloves(1.0f); break;
    case 2:
      DrawGloves(1.0f);
      DrawBall();
      break;
    case 3: DrawPhase(3); break;
    default: PrintStillSaveBlink(); break;
  }
}

void RunArcadeSave() { RunArcadeSaveWithPointer(KControls::ReadPointerX(), KControls::ReadPointerY()); }

void RunArcadeSaveWithPointer(int16_t pointerX, int16_t pointerY) {
  gGlovesAngle = GlovesAngle(gSavePointerX, gSavePointerY);  // from the last reading
  uint32_t now = ReadMatchClockMs();
  switch (gSavePhase) {
    case 0:
      if (gSaveDifficulty == 0) WorkOutArcadeShot();
      gGlovesX = kGlovesStartX;
      gGlovesY = kGlovesStartY;
      break;
    case 1:
      ReadSavePointer(pointerX, pointerY);
      PlaceGloves(now);
      break;
    case 2:
      ReadSavePointer(pointerX, pointerY);
      FlyBall(now);
      break;
    case 3:
      FinishFlight(now);
      break;
    default:
      break;
  }
  // The frame shows the phase it ends in: the after-flight from the frame the ball lands, the result
  // from the frame of the outcome. Over the copy that holds the phase's still layers, only what moves
  // or blinks.
  if (SaveDrawsOverCopy()) {
    DrawArcadeOverStillLayers();
    return;
  }
  KGraphic::ChooseTint(1.0f, 1.0f, 1.0f, 1.0f);
  PaintMatchRegion(kMatchRegions[kMatchSavePanel]);
  DrawPhase(gSavePhase);
}

// ---- The clicks ------------------------------------------------------------------------------------

bool UpdateArcadeSaveClicks() {
  if (!gLeftClick) return false;
  if (gSavePhase == 0) {
    // While the hint shows, every click starts the save, one on a speed button too; the speed
    // buttons take clicks again once the gloves are out.
    if (!WaitForButtonRelease()) return true;  // the window was closed: the click does nothing
    PlaySound(gSoundClick);
    // The 1.5 s to place the gloves start when the button is up again.
    gPhaseTimer = ReadMatchClockMs();
    gGlovesTimer = gPhaseTimer;
    gSavePhase = 1;
    return true;
  }
  if (gSavePhase == 4) {
    if (!WaitForButtonRelease()) return true;  // the window was closed: the click does nothing
    PlaySound(gSoundClick);
    gPendingShot = 0;
    return true;
  }
  return false;
}
