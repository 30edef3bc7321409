// screens.cpp: the screen machine: entering a screen (pictures, hotspots, music, the screen's resets),
// the per-frame draw and logic dispatch, the hover rule with its sound, popup closing, and the wait for
// the mouse button's release that makes one press one click.
//
// Index: globals; hotspot rows of each screen; entries; EnterScreen; DrawCurrentScreen;
// UpdateCurrentScreen and its steps.
#include <cstdio>
#include <iterator>

#include "game/game.h"

int16_t gCurrentScreen = int16_t(ScreenId::Launcher);
int16_t gSubScreen;
int16_t gPreviousScreen = 1;
int16_t gSelection;
int16_t gPopupId;
int16_t gHoveredHotspot;
int16_t gPreviousHotspot = -1;
uint8_t gLeftClick;
int16_t gMouseX;
int16_t gMouseY;
KSound* gMusic;
uint32_t gBlinkTimer;
uint8_t gBlinkOn;

namespace {

// ---- Hotspot rows of each screen ---------------------------------------------------------------

// One DefineHotspot call: the lit image's source rectangle, its screen corner, on/off, lit look, slot.
struct HotspotRow {
  int16_t id, srcX, srcY, width, height, x, y, enabled, highlight, slot;
};

constexpr HotspotRow kLauncherHotspots[] = {
    {1, 40, 310, 15, 15, 30, 195, 1, 1, 0},     // box "16-bit display"
    {2, 40, 310, 15, 15, 30, 225, -1, -1, 0},   // never hovered
    {3, 40, 310, 15, 15, 210, 195, 1, 1, 0},    // box "Fullscreen mode"
    {4, 40, 310, 15, 15, 210, 225, -1, -1, 0},  // never hovered
    {5, 69, 304, 100, 30, 149, 257, 1, 1, 0},   // start button
};

constexpr HotspotRow kMainHotspots[] = {
    {1, 723, 0, 78, 79, 512, 77, 1, 1, 3},    // next match
    {2, 640, 0, 83, 84, 440, 166, 1, 1, 3},   // training
    {3, 801, 0, 91, 91, 386, 263, 1, 1, 3},   // statistics
    {4, 892, 0, 100, 98, 352, 368, 1, 1, 3},  // contract
    {5, 727, 91, 91, 91, 5, 28, 1, 1, 3},     // options
};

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

constexpr HotspotRow kTrainingHotspots[] = {
    {1, 818, 99, 92, 90, 5, 29, 1, 1, 3},      // back
    {2, 643, 941, 100, 25, 161, 133, 1, 1, 3},  // apply the plan
    {3, 743, 941, 100, 25, 41, 133, 1, 1, 3},   // reset the plan
    {4, 989, 211, 25, 113, 250, 220, 1, 1, 3},  // clear the selected training slot
};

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

constexpr HotspotRow kContractHotspots[] = {
    {1, 818, 99, 92, 90, 5, 29, 1, 1, 3},     // back
    {2, 90, 922, 90, 90, 387, 383, 1, 1, 5},  // contract tab
    {3, 180, 832, 90, 90, 527, 383, 1, 1, 5},  // coach-talk tab
};

// Ids 6..8 lie outside the match's hotspot count until a strategic save raises it.
constexpr HotspotRow kMatchHotspots[] = {
    {1, 640, 0, 110, 33, 142, 447, 1, 1, 6},  // pause
    {2, 750, 0, 48, 33, 252, 447, 1, 1, 6},   // first arrow, slow
    {3, 798, 0, 48, 33, 300, 447, 1, 1, 6},   // second arrow, normal
    {4, 846, 0, 48, 33, 348, 447, 1, 1, 6},   // third arrow, fast
    {5, 896, 0, 110, 33, 398, 447, 1, 1, 6},  // instant
    {6, 830, 505, 55, 52, 188, 162, 1, 1, 6},  // saving style 1
    {7, 830, 565, 55, 52, 188, 222, 1, 1, 6},  // saving style 2
    {8, 830, 625, 55, 52, 188, 282, 1, 1, 6},  // saving style 3
};

// The rows run through the ids 1, 2, 3, ... in order.
template <size_t N>
constexpr bool IdsRunFromOne(const HotspotRow (&rows)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (rows[i].id != int16_t(i + 1)) return false;
  return true;
}
static_assert(std::size(kLauncherHotspots) == 5 && IdsRunFromOne(kLauncherHotspots), "launcher: ids 1..5");
static_assert(std::size(kMainHotspots) == 5 && IdsRunFromOne(kMainHotspots), "main screen: ids 1..5");
static_assert(std::size(kOptionsHotspots) == 14 && IdsRunFromOne(kOptionsHotspots), "options: ids 1..14");
static_assert(std::size(kTrainingHotspots) == 4 && IdsRunFromOne(kTrainingHotspots), "training: ids 1..4");
static_assert(std::size(kStatsHotspots) == 9 && IdsRunFromOne(kStatsHotspots), "statistics: ids 1..9");
static_assert(std::size(kContractHotspots) == 3 && IdsRunFromOne(kContractHotspots), "contract: ids 1..3");
// The match's table also holds the three saving styles, which lie beyond its hotspot count.
static_assert(std::size(kMatchHotspots) == 8 && IdsRunFromOne(kMatchHotspots), "match: ids 1..8");

template <size_t N>
void DefineHotspots(const HotspotRow (&rows)[N]) {
  for (const HotspotRow& r : rows)
    DefineHotspot(r.id, r.srcX, r.srcY, r.width, r.height, r.x, r.y, r.enabled, r.highlight, r.slot);
}

void StopMusic() {
  if (gMusic) gMusic->EndStreaming();
}

void PlaySound(KSound* sound) {
  if (sound) sound->PlayNextVoice();
}

// ---- Entries -------------------------------------------------------------------------------------

void EnterLauncher() {
  KGraphic::ChooseClearColor(0, 0, 0, 1.0f);
  gPhaseTimer = KSystem::ReadClockMs();
  LoadPictureIntoSlot(0, "gfx\\launcher.png", 0);
  DefineHotspots(kLauncherHotspots);
  gHotspotCount = 6;
}

void EnterNewCareer() {
  // The theme starts once per run; later visits leave the music as it is.
  if (!gMusic) {
    gMusic = new KSound;
    if (gMusic && gMusic->OpenOggStream(KSystem::ResolveAppPath("snd\\theme.ogg"))) gMusic->BeginStreaming(0);
  }
  LoadPictureIntoSlot(1, "gfx\\logo.tga", 0);
  LoadPictureIntoSlot(2, "gfx\\select.jpg", 0);
  gHotspotCount = 4;
  char layout[32];
  std::snprintf(layout, sizeof layout, "data\\GUI%da", int(ScreenId::NewCareer));
  LoadHotspotFile(layout);
}

void EnterMain() {
  StopMusic();
  FreePictureSlot(6);
  FreePictureSlot(9);
  LoadPictureIntoSlot(3, "gfx\\main.jpg", 0);
  LoadPictureIntoSlot(5, "gfx\\main2.jpg", 0);
  DefineHotspots(kMainHotspots);
  gHotspotCount = 6;
  if (gCareer.face > 0) {
    char face[32];
    std::snprintf(face, sizeof face, "gfx\\gface%d.jpg", int(gCareer.face));
    LoadPictureIntoSlot(4, face, 0);
  }
  RunMainScreenEntryChecks();
  gPreviousScreen = 0;
}

void EnterOptions() {
  LoadPictureIntoSlot(3, "gfx\\main.jpg", 0);
  DefineHotspots(kOptionsHotspots);
  gHotspotCount = 15;
  gSelection = -1;
  ReadSlotLabels();
}

void EnterTraining() {
  DefineHotspots(kTrainingHotspots);
  gHotspotCount = 5;
  gSelection = 0;
  gTrainingPointsLeft = gCareer.trainingPoints;
}

void EnterStats() {
  DefineHotspots(kStatsHotspots);
  gHotspotCount = 10;
  gSelection = 1;
  gSubScreen = 0;
}

void EnterContract() {
  DefineHotspots(kContractHotspots);
  gHotspotCount = 4;
  gSubScreen = 0;
}

void EnterMatch() {
  gPreviousScreen = int16_t(ScreenId::Match);  // tells the main screen's entry that a match was set up
  gSavePhase = 0;
  if (gMusic && gMusic->OpenOggStream(KSystem::ResolveAppPath("snd\\match.ogg"))) gMusic->BeginStreaming(1);
  FreePictureSlot(3);
  LoadPictureIntoSlot(6, "gfx\\match.jpg", 0);
  LoadPictureIntoSlot(7, "gfx\\gloves.png", 0);
  LoadPictureIntoSlot(8, "gfx\\ball.png", 100);
  // The ball picture is a strip of 20 x 20 cells (only when the slot holds a picture).
  if (gPictureSlots[8].picture) {
    gPictureSlots[8].frameWidth = 20;
    gPictureSlots[8].frameHeight = 20;
  }
  DefineHotspots(kMatchHotspots);
  gHotspotCount = 6;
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

void EnterMatchReport() {
  LoadPictureIntoSlot(9, "gfx\\tv.jpg", 0);
  gUserTeamRelegated = 0;
}

void EnterSeasonEnd() {
  FreePictureSlot(3);
  LoadPictureIntoSlot(10, "gfx\\office.jpg", 0);
  gWeekFlag = 0;
  RunSeasonEndWork();
}

void EnterCareerEnd() { LoadPictureIntoSlot(12, "gfx\\endofcareer.jpg", 0); }

// ---- UpdateCurrentScreen's steps -------------------------------------------------------------------

// A click on the match report goes back to the main screen.
void UpdateMatchReportScreen() {
  if (!gLeftClick) return;
  PlaySound(gSoundClick);
  WaitForButtonRelease();
  gCurrentScreen = int16_t(ScreenId::Main);
  EnterScreen();
}

// A click on the career end opens the title menu, silently.
void UpdateCareerEndScreen() {
  if (!gLeftClick) return;
  WaitForButtonRelease();
  gSubScreen = 0;
  gCurrentScreen = int16_t(ScreenId::NewCareer);
  EnterScreen();
}

void RunCurrentScreenLogic() {
  switch (ScreenId(gCurrentScreen)) {
    case ScreenId::Launcher: UpdateLauncherScreen(); break;
    case ScreenId::NewCareer: UpdateNewCareerScreen(); break;
    case ScreenId::Main: UpdateMainScreen(); break;
    case ScreenId::Options: UpdateOptionsScreen(); break;
    case ScreenId::Training: UpdateTrainingScreen(); break;
    case ScreenId::Stats: UpdateStatsScreen(); break;
    case ScreenId::Contract: UpdateContractScreen(); break;
    case ScreenId::Match: UpdateMatchScreen(); break;
    case ScreenId::MatchReport: UpdateMatchReportScreen(); break;
    case ScreenId::SeasonEnd: UpdateSeasonEndScreen(); break;
    case ScreenId::CareerEnd: UpdateCareerEndScreen(); break;
  }
}

}  // namespace

// ---- EnterScreen ---------------------------------------------------------------------------------

void EnterScreen() {
  gHoveredHotspot = 0;
  gPreviousHotspot = -1;
  if (gCurrentScreen < int16_t(ScreenId::Main)) FreeAllPictureSlots();
  DisableAllHotspots();
  KGraphic::SelectFiltering(0);
  switch (ScreenId(gCurrentScreen)) {
    case ScreenId::Launcher: EnterLauncher(); break;
    case ScreenId::NewCareer: EnterNewCareer(); break;
    case ScreenId::Main: EnterMain(); break;
    case ScreenId::Options: EnterOptions(); break;
    case ScreenId::Training: EnterTraining(); break;
    case ScreenId::Stats: EnterStats(); break;
    case ScreenId::Contract: EnterContract(); break;
    case ScreenId::Match: EnterMatch(); break;
    case ScreenId::MatchReport: EnterMatchReport(); break;
    case ScreenId::SeasonEnd: EnterSeasonEnd(); break;
    case ScreenId::CareerEnd: EnterCareerEnd(); break;
  }
}

// ---- DrawCurrentScreen ---------------------------------------------------------------------------

void DrawCurrentScreen() {
  switch (ScreenId(gCurrentScreen)) {
    case ScreenId::Launcher: DrawLauncherScreen(); break;
    case ScreenId::NewCareer:
      if (gSubScreen == 0)
        DrawTitleMenu();
      else if (gSubScreen == 1)
        DrawSkillAllocation();
      else if (gSubScreen == 2)
        DrawNationalityChoice();
      break;
    case ScreenId::Main: DrawMainScreen(); break;
    case ScreenId::Options: DrawOptionsScreen(); break;
    case ScreenId::Training: DrawTrainingScreen(); break;
    case ScreenId::Stats: DrawStatsScreen(); break;
    case ScreenId::Contract: DrawContractScreen(); break;
    case ScreenId::Match: DrawMatchScreen(); break;
    case ScreenId::MatchReport: DrawMatchReport(); break;
    case ScreenId::SeasonEnd: DrawSeasonEndScreen(); break;
    case ScreenId::CareerEnd: DrawCareerEndScreen(); break;
  }
  if (gPopupId > 0) DrawPopup();
}

// ---- UpdateCurrentScreen -------------------------------------------------------------------------

void WaitForButtonRelease() {
  do {
    KDisplay::PumpOneMessage();
  } while (KControls::IsLeftButtonHeld());
}

bool CloseOpenPopupOnClick() {
  if (gPopupId <= 0 || !gLeftClick) return false;
  WaitForButtonRelease();
  if (gPrefs.firstRunDone == 0) gPrefs.firstRunDone = 1;  // the first closed popup ends the first run
  gPopupId = 0;
  return true;
}

bool UpdateHoveredHotspot() {
  if (gHoveredHotspot > 0) gPreviousHotspot = gHoveredHotspot;
  gHoveredHotspot = 0;
  int16_t count = gHotspotCount < kHotspotSlots ? gHotspotCount : int16_t(kHotspotSlots);
  for (int16_t id = 1; id < count; ++id) {
    const Hotspot& h = gHotspots[id];
    if (h.enabled < 0) continue;
    if (IsPointInRect(gMouseX, gMouseY, h.x, h.y, float(h.x + h.width), float(h.y + h.height))) {
      gHoveredHotspot = id;  // the lowest id wins where hotspots overlap
      return id != gPreviousHotspot;
    }
  }
  return false;
}

void UpdateCurrentScreen() {
  gLeftClick = KControls::IsLeftButtonHeld() ? 1 : 0;
  gMouseX = KControls::ReadPointerX();
  gMouseY = KControls::ReadPointerY();
  // A click while a popup is open only closes it: nothing beneath it sees that press.
  if (CloseOpenPopupOnClick()) return;
  if (UpdateHoveredHotspot()) PlaySound(gSoundOver);
  // In the game window the main loop has already waited for F12's release, so this writes in the
  // launcher, once per frame while the key is held.
  if (KControls::IsKeyHeld(KKeyId::F12))
    KGraphic::WriteScreenImage(KSystem::ResolveAppPath("screenshot.jpg"), KShotFormat::Jpeg,
                               KDisplay::WindowWidth(), KDisplay::WindowHeight());
  RunCurrentScreenLogic();
}
