// match_strategic.cpp: the strategic save, one of three saving styles chosen against the shot.
//
// Phases: 0 the shot's first frame (its Save Difficulty is worked out), 1 the style box with the
// match's hotspots 6 to 8, 2 the result panel until a click. Style s plays the shot at a Save
// Difficulty 10 x s lower (at least 5).
#include <cstdio>

#include "game/game.h"
#include "tables/layout_match.h"

namespace {

constexpr int16_t kFirstStyleHotspot = 6;  // style s is hotspot 5 + s
constexpr int16_t kStyleCount = 3;
constexpr int16_t kLowestStyleDifficulty = 5;
// The style box: the pointer inside it chooses the row under it.
constexpr float kBoxLeft = 188, kBoxTop = 160, kBoxRight = 448, kBoxBottom = 328;
constexpr int16_t kRowHeight = 58;

// The second commentary line, by outcome (goal, save), by v (0..4, 5..7) and by the band the Save
// Difficulty passes (above 25, 50, 75); %s is the user's keeper.
constexpr const char* kBandLines[2][2][3] = {
    {
        // Goal.
        {"...he scores with a central shot! %s should have done better on that one!",
         "...he scores with an angled shot! %s tried but couldn't reach the ball!",
         "...and he scores with a powerful and accurate shot! %s couldn't do anything, really!"},
        {"...he scores with a normal shot! %s didn't impress me much.",
         "...he scores with a great shot! %s had very few chances to stop it!",
         "...and he scores with a superb shot! %s couldn't do anything to stop him."},
    },
    {
        // Save.
        {"...tried to get past %s with a dribbling but wasn't successful.",
         "...he strikes a very accurate shot! But %s manage stop it with incredible reflexes! What a save!",
         "...Oh that's incredible! Fantastic save by %s! That was really a miracle!"},
        {"...he tries to beat %s with a normal shot but wasn't successful.",
         "...he makes a great shot! But %s manage stop it! What a save!",
         "...Oh fantastic save by %s! How he managed to stop that?!"},
    },
};

// The keeper's skill that the kind of shot calls for.
int16_t KeeperSkillFor(ShotType type) {
  switch (type) {
    case ShotType::Counterattack:
    case ShotType::FreeKick:
      return gCareer.handling;
    case ShotType::SideAttack:
    case ShotType::LongShot:
      return gCareer.jumping;
    default:
      return gCareer.reflexes;
  }
}

void DrawStyleBox() {
  char line[128];
  PaintMatchRegion(kMatchRegions[kMatchStyleBox]);
  PrintCentredSmall("Select your saving style for this shot", 130, false);
  const char* format =
      gPendingShot == int16_t(ShotType::CornerHeader) ? "Opponent: %s heading skill %d" : "Opponent: %s shooting skill %d";
  std::snprintf(line, sizeof line, format, FormatPlayerName(gShooter), ShooterSkill());
  PrintCentredSmall(line, 110, false);
  for (int16_t s = 1; s <= kStyleCount; ++s) {
    std::snprintf(line, sizeof line, "Save Difficulty: %d%%", StyleSaveDifficulty(s));
    float shade = gHoveredHotspot == kFirstStyleHotspot - 1 + s ? 1.0f : 0.0f;
    KGraphic::ChooseTint(shade, shade, shade, 1.0f);
    if (gSmallFont) gSmallFont->PrintLeft(line, 260, 135 + 60 * s, 0);
  }
}

}  // namespace

void WorkOutStrategicDifficulty() {
  int16_t d = int16_t(ShooterSkill() + DrawRandom() % 40);
  d = int16_t(d - KeeperSkillFor(ShotType(gPendingShot)) / (DrawRandom() % 4 + 6));
  if (d > 99) d = 99;
  if (d < 20) d = 20;
  gSaveDifficulty = d;
}

int16_t StyleSaveDifficulty(int16_t style) {
  int16_t d = int16_t(gSaveDifficulty - 10 * style);
  return d < kLowestStyleDifficulty ? kLowestStyleDifficulty : d;
}

void ResolveStrategicStyle(int16_t style) {
  int16_t d = StyleSaveDifficulty(style);
  gSaveDifficulty = d;
  bool goal = DrawRandom() % 120 + 7 - 15 * gPrefs.difficulty < d;
  if (goal)
    ApplyGoalOutcome(SaveMode::Strategic);
  else
    ApplySaveOutcome();

  const char* keeper = gCareer.name;
  std::snprintf(gTextBuffer, kSaveTextLimit,
                goal ? "...he makes a bad shot but he scores anyway! Oh, what a mistake by %s!"
                     : "...he makes a bad shot and %s has not problem stopping the ball!",
                keeper);
  int16_t v = int16_t(DrawRandom() % 8);
  const char* const* lines = kBandLines[goal ? 0 : 1][v < 5 ? 0 : 1];
  for (int band = 0; band < 3; ++band)
    if (d > 25 * (band + 1)) std::snprintf(gTextBuffer, kSaveTextLimit, lines[band], keeper);

  gSavePhase = 2;
  gHotspotCount = kFirstStyleHotspot;
}

void RunStrategicSave() {
  if (gSavePhase == 0) {
    WorkOutStrategicDifficulty();
    gSavePhase = 1;
  }
  if (gSavePhase == 1) gHotspotCount = kFirstStyleHotspot + kStyleCount;  // the hover covers the styles too
  if (SaveDrawsOverCopy()) {
    PrintStillSaveBlink();
    return;
  }
  KGraphic::ChooseTint(1.0f, 1.0f, 1.0f, 1.0f);
  PaintMatchRegion(kMatchRegions[kMatchSavePanel]);
  DrawStrategicStillPhase();
}

void DrawStrategicStillPhase() {
  if (gSavePhase == 1)
    DrawStyleBox();
  else
    DrawSaveResultPanel(SaveMode::Strategic);
}

bool UpdateStrategicSaveClicks() {
  if (gSavePhase == 2 && gLeftClick) {
    if (!WaitForButtonRelease()) return true;  // the window was closed: the click does nothing
    PlaySound(gSoundClick);
    gPendingShot = 0;
    return true;
  }
  if (gSavePhase != 1) return false;
  if (IsPointInRect(gMouseX, gMouseY, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom))
    gHoveredHotspot = int16_t((gMouseY - int16_t(kBoxTop)) / kRowHeight + kFirstStyleHotspot);
  if (!gLeftClick || gHoveredHotspot < kFirstStyleHotspot || gHoveredHotspot >= kFirstStyleHotspot + kStyleCount)
    return false;
  if (!WaitForButtonRelease()) return true;  // the window was closed: the click does nothing
  PlaySound(gSoundClick);
  ResolveStrategicStyle(int16_t(gHoveredHotspot - (kFirstStyleHotspot - 1)));
  return true;
}
