// screens.cpp: the screen machine: the table of every screen's entry, draw and logic functions, the
// common steps of an entry, the per-frame dispatch, the hover rule with its sound and popup closing.
// Each screen's own entry, hotspot rows, drawing and logic are in its screen_*.cpp file.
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
uint32_t gBlinkTimer;
uint8_t gBlinkOn;
char gTextBuffer[kTextBufferSize];
int16_t gHoveredSlot;

namespace {

// A screen's three functions; null where the screen has none (yet): the machine skips it.
struct ScreenFunctions {
  void (*enter)();   // after the common steps of EnterScreen
  void (*draw)();    // once per frame, before the popup
  void (*update)();  // once per frame, after the hover step
};

// By ScreenId value.
constexpr ScreenFunctions kScreens[] = {
    {nullptr, nullptr, nullptr},                                         // 0: no screen
    {EnterLauncherScreen, DrawLauncherScreen, UpdateLauncherScreen},     // Launcher
    {EnterNewCareerScreen, DrawNewCareerScreen, UpdateNewCareerScreen},  // NewCareer
    {EnterMainScreen, DrawMainScreen, UpdateMainScreen},                // Main
    {EnterOptionsScreen, DrawOptionsScreen, UpdateOptionsScreen},        // Options
    {EnterTrainingScreen, DrawTrainingScreen, UpdateTrainingScreen},    // Training
    {EnterStatsScreen, DrawStatsScreen, UpdateStatsScreen},              // Stats
    {EnterContractScreen, DrawContractScreen, UpdateContractScreen},    // Contract
    {EnterMatchScreen, DrawMatchScreen, UpdateMatchScreen},              // Match
    {EnterMatchReportScreen, DrawMatchReport, UpdateMatchReportScreen},  // MatchReport
    {EnterSeasonEndScreen, DrawSeasonEndScreen, UpdateSeasonEndScreen},  // SeasonEnd
    {nullptr, nullptr, nullptr},                                         // 11: not used
    {EnterCareerEndScreen, DrawCareerEndScreen, UpdateCareerEndScreen},  // CareerEnd
};
static_assert(std::size(kScreens) == size_t(ScreenId::CareerEnd) + 1, "one row for every ScreenId value 0..12");

// The current screen's row; null for a value outside the table.
const ScreenFunctions* CurrentScreen() {
  if (gCurrentScreen < 0 || gCurrentScreen >= int16_t(std::size(kScreens))) return nullptr;
  return &kScreens[gCurrentScreen];
}

}  // namespace

void EnterScreen() {
  DropUnderlay();
  gHoveredHotspot = 0;
  gPreviousHotspot = -1;
  if (gCurrentScreen < int16_t(ScreenId::Main)) FreeAllPictureSlots();
  DisableAllHotspots();
  KGraphic::SelectFiltering(0);
  const ScreenFunctions* screen = CurrentScreen();
  if (screen && screen->enter) screen->enter();
}

void ChangeScreen(ScreenId screen) {
  gCurrentScreen = int16_t(screen);
  EnterScreen();
}

void ReadFrameInput() {
  gLeftClick = KControls::IsLeftButtonHeld() ? 1 : 0;
  gMouseX = KControls::ReadPointerX();
  gMouseY = KControls::ReadPointerY();
  if (!gLeftClick) gRepeatDelay = 300;
}

void DrawCurrentScreen() {
  const ScreenFunctions* screen = CurrentScreen();
  if (screen && screen->draw) screen->draw();
  if (gPopupId > 0) DrawPopup();
}

bool CloseOpenPopupOnClick() {
  if (gPopupId <= 0 || !gLeftClick) return false;
  if (!WaitForButtonRelease()) return true;  // closed meanwhile: the press reaches nothing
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

namespace {

void UpdateScreenOnInput() {
  // A click while a popup is open only closes it: nothing beneath it sees that press.
  if (CloseOpenPopupOnClick()) return;
  if (UpdateHoveredHotspot()) PlaySound(gSoundOver);
  // In the game window the main loop has already waited for F12's release, so this writes in the
  // launcher, once per frame while the key is held.
  if (KControls::IsKeyHeld(KKeyId::F12))
    KGraphic::WriteScreenImage(KSystem::ResolveAppPath("screenshot.jpg"), KShotFormat::Jpeg,
                               KDisplay::WindowWidth(), KDisplay::WindowHeight());
  const ScreenFunctions* screen = CurrentScreen();
  if (screen && screen->update) screen->update();
}

}  // namespace

void UpdateCurrentScreen() {
  gLeftClick = KControls::IsLeftButtonHeld() ? 1 : 0;
  gMouseX = KControls::ReadPointerX();
  gMouseY = KControls::ReadPointerY();
  const bool held = gLeftClick;
  UpdateScreenOnInput();
  // The kept layers of a screen are painted afresh after a frame whose press may have changed them;
  // a screen's logic reads the button again, so either look counts.
  if (held || gLeftClick) CountHeldFrame();
}
