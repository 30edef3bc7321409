// screen_options.cpp: screen 4, the savegame slots and the settings: entry, drawing and logic.
#include <cstdio>
#include <iterator>

#include "game/game.h"
#include "tables/layout_main.h"

namespace {

constexpr int16_t kPictureSlot = 3;  // "gfx\main.jpg": the background and every button

// Hotspot ids.
constexpr int16_t kLoad = 1, kSave = 2, kDelete = 3, kBack = 4, kQuit = 5;
constexpr int16_t kWindowMode = 6, kSaveMode = 7, kEasy = 8, kHard = 10;
constexpr int16_t kMusicDown = 11, kMusicUp = 12, kSoundDown = 13, kSoundUp = 14;

constexpr HotspotRow kOptionsHotspots[] = {
    HotspotRowOf(1, kMainRegions[kMainLoadLit], 1, 1, 3),    // load
    HotspotRowOf(2, kMainRegions[kMainSaveLit], 1, 1, 3),    // save
    HotspotRowOf(3, kMainRegions[kMainDeleteLit], 1, 1, 3),  // delete
    HotspotRowOf(4, kMainRegions[kMainBackLit], 1, 1, 3),    // back
    HotspotRowOf(5, kMainRegions[kMainQuitLit], 1, 1, 3),    // quit
    HotspotRowOf(6, kMainRegions[kMainFullscreenTick], 1, 0, 3),    // windowed or full screen
    HotspotRowOf(7, kMainRegions[kMainArcadeSavesTick], 1, 0, 3),   // arcade or strategic saves
    HotspotRowOf(8, kMainRegions[kMainEasyTick], 1, 0, 3),          // difficulty Easy
    HotspotRowOf(9, kMainRegions[kMainMediumTick], 1, 0, 3),        // difficulty Medium
    HotspotRowOf(10, kMainRegions[kMainHardTick], 1, 0, 3),         // difficulty Hard
    HotspotRowOf(11, kMainRegions[kMainMusicDownLit], 1, 1, 3),     // music volume down
    HotspotRowOf(12, kMainRegions[kMainMusicUpLit], 1, 1, 3),       // music volume up
    HotspotRowOf(13, kMainRegions[kMainSoundDownLit], 1, 1, 3),     // sound volume down
    HotspotRowOf(14, kMainRegions[kMainSoundUpLit], 1, 1, 3),       // sound volume up
};
static_assert(std::size(kOptionsHotspots) == 14 && IdsRunFromOne(kOptionsHotspots), "options: ids 1..14");

// The slot list: slot i's row starts 34 pixels below slot i - 1's.
constexpr int16_t kSlotPitch = 34;
constexpr float kSlotsLeft = 140, kSlotsTop = 79, kSlotsRight = 410, kSlotsBottom = 416;  // the mouse area
constexpr uint32_t kBlinkMs = 500;
constexpr int16_t kVolumeStep = 10, kMaxVolume = 120;

// Only a started career can be saved: after "Continue Game" the world is fresh and has no team, and
// its file would replace a real save with one that cannot be played.
bool CareerStarted() { return IsStoredTeamId(gCareer.teamId); }

int16_t StepVolume(int16_t volume, int16_t step) {
  int v = volume + step;
  return int16_t(v < 0 ? 0 : v > kMaxVolume ? kMaxVolume : v);
}

void SaveCareerIntoSelectedSlot() {
  if (!CareerStarted()) return;
  FormatSavegameLabel();
  if (!WriteSaveSlot(gSelection)) return;  // the alert has been shown; the list stays as it was
  std::snprintf(gSlotLabels[gSelection], sizeof gSlotLabels[gSelection], "%.254s", gCareer.saveLabel);
  gPopupId = int16_t(PopupId::GameSaved);
}

// ---- Quick help ---------------------------------------------------------------------------------

constexpr HelpArea kOptionsAreas[] = {
    {137, 80, 413, 414, kHelpAnyState, "Click here to select a savegame slot to use."},
};
constexpr const char* kOptionsHotspotTexts[] = {
    nullptr,
    "First click on a savegame slot on left then here to load the game",
    "First click on a savegame slot on left then here to save the game",
    "First click on a savegame slot on left then here to delete the game",
    "Go back to main screen",
    "Are you sure you want to exit?",
    "Toggle windowed/fullscreen mode",
    "Toggle arcade/strategy match mode",
    "Easy game difficulty",
    "Medium game difficulty",
    "Hard game difficulty",
    nullptr,  // the four volume buttons have none
    nullptr,
    nullptr,
    nullptr,
};

}  // namespace

void EnterOptionsScreen() {
  LoadPictureIntoSlot(kPictureSlot, "gfx\\main.jpg", 0);
  // The popup box; from the title menu the main screen has not loaded it yet.
  LoadPictureIntoSlot(5, "gfx\\main2.jpg", 0);
  DefineHotspots(kOptionsHotspots, 15);
  gSelection = -1;
  ReadSlotLabels();
}

namespace {

// Everything but the quick help and the lit button: the clicks, the pointer over the slots and the
// blink of a selected slot change it.
void PaintOptionsUnderlay() {
  PaintSlotRegion(kPictureSlot, kMainRegions[kMainOptionsBackground]);
  for (int16_t id : {kLoad, kSave, kDelete, kBack, kQuit, kMusicDown, kMusicUp, kSoundDown, kSoundUp})
    DrawFadedHotspot(id, 0.3f);
  if (gPrefs.windowed == 0) DrawFadedHotspot(kWindowMode, 1.0f);
  if (gPrefs.arcadeSaves == 1) DrawFadedHotspot(kSaveMode, 1.0f);
  if (gPrefs.difficulty >= 0 && gPrefs.difficulty <= kHard - kEasy)
    DrawFadedHotspot(int16_t(kEasy + gPrefs.difficulty), 1.0f);

  if (gSelection >= 0 && gSelection < kSavegameSlots && gBlinkOn) {
    float top = float(kSlotPitch * gSelection + 79);
    KGraphic::PaintFilledRect(137, top, 415, top + 34, 0, 0.7f, 0.7f, 0.3f);
  }

  if (gSmallFont) {
    gSmallFont->PrintCentered("Select a savegame slot below", 117, 434, 40, 0);
    for (int16_t i = 0; i < kSavegameSlots; ++i) {
      if (i >= 1) {
        float y = float(kSlotPitch * i + 79);
        KGraphic::PaintSegment(137, y, 415, y, 0.5f, 0.5f, 0.5f, 1);
      }
      if (i == gHoveredSlot) KGraphic::ChooseTint(1, 1, 0, 1);  // the print puts white back after it
      gSmallFont->PrintWrapped(gSlotLabels[i], 145, 410, kSlotPitch * i + 82, KTextAlign::Center, 0, 4);
    }
  }

  KGraphic::PaintFilledRect(495, 240, 496 + gPrefs.musicVolume / 1.33f, 246, 1, 0, 0, 1);
  KGraphic::PaintFilledRect(495, 280, 496 + gPrefs.soundVolume / 1.33f, 286, 1, 0, 0, 1);
}

}  // namespace

void DrawOptionsScreen() {
  gMouseX = KControls::ReadPointerX();
  gMouseY = KControls::ReadPointerY();
  uint32_t now = KSystem::ReadClockMs();
  if (now - gBlinkTimer > kBlinkMs) {
    gBlinkTimer = now;
    gBlinkOn = !gBlinkOn;
  }
  gHoveredSlot = -1;
  if (IsPointInRect(gMouseX, gMouseY, kSlotsLeft, kSlotsTop, kSlotsRight, kSlotsBottom))
    gHoveredSlot = int16_t((gMouseY - 9) / kSlotPitch - 2);
  // The blink shows only on a selected slot.
  const bool blinks = gSelection >= 0 && gSelection < kSavegameSlots;
  UnderlayState state = ScreenUnderlayState();
  state.Add(uint8_t(blinks && gBlinkOn)).Add(gPrefs.windowed).Add(gPrefs.arcadeSaves).Add(gPrefs.difficulty);
  state.Add(gPrefs.musicVolume).Add(gPrefs.soundVolume);
  for (const auto& label : gSlotLabels) state.AddBytes(label, sizeof label);
  DrawUnderlay(PaintOptionsUnderlay, state.View());
  DrawQuickHelp();
  DrawHoveredHotspot();
}

void UpdateOptionsScreen() {
  ReadFrameInput();
  OptionsScreenLogic();
}

void OptionsScreenLogic() {
  if (!gLeftClick) return;
  if (gHoveredSlot >= 0 && gHoveredSlot < kSavegameSlots) {
    gSelection = gHoveredSlot;
    PlaySound(gSoundClick);
    WaitForButtonRelease();
    return;
  }
  int16_t id = gHoveredHotspot;
  if (id <= 0) return;
  PlaySound(gSoundClick);
  if (!WaitForButtonRelease()) return;  // closed meanwhile: no save, load or delete
  bool selected = gSelection >= 0 && gSelection < kSavegameSlots;
  switch (id) {
    case kLoad: {
      if (!selected) break;
      SlotRefusal refusal;
      int64_t size;
      if (ReadSaveSlot(gSelection, &refusal, &size))
        ChangeScreen(ScreenId::Main);
      else
        ShowSlotRefusal(gSelection, refusal, size);  // the game is unchanged: say why, or nothing for an empty slot
      break;
    }
    case kSave:
      if (selected) SaveCareerIntoSelectedSlot();
      break;
    case kDelete:
      if (selected) DeleteSavegameSlot(gSelection);
      break;
    case kBack: ChangeScreen(ScreenId(gPreviousScreen)); break;
    case kQuit: gQuitRequested = 1; break;
    case kWindowMode:
      gPrefs.windowed = gPrefs.windowed ? 0 : 1;
      if (gWindow) gWindow->SwitchScreenMode(gPrefs.windowed ? 0 : 1);
      break;
    case kSaveMode: gPrefs.arcadeSaves = gPrefs.arcadeSaves ? 0 : 1; break;
    case kMusicDown:
    case kMusicUp:
    case kSoundDown:
    case kSoundUp: {
      int16_t step = id == kMusicDown || id == kSoundDown ? int16_t(-kVolumeStep) : kVolumeStep;
      int16_t& volume = id <= kMusicUp ? gPrefs.musicVolume : gPrefs.soundVolume;
      volume = StepVolume(volume, step);
      KSound::SetGlobalLevels(gPrefs.musicVolume, gPrefs.soundVolume);  // heard from the next sound on
      break;
    }
    default:
      if (id >= kEasy && id <= kHard) gPrefs.difficulty = int16_t(id - kEasy);
      break;
  }
}

void OptionsScreenQuickHelp() {
  ApplyHelpAreas(kOptionsAreas, kHelpAnyState, 0);
  ApplyHelpHotspot(kOptionsHotspotTexts, 0);
}
