// shell.cpp: the program's life: start-up, the launcher loop, the switch to the game window, the
// main loop and the shutdown, and the Engine objects every screen shares with their sound and music
// helpers.
#include <cstdio>
#include <new>

#include "game/game.h"
#include "tables/font_glyphs.h"

KDisplay* gWindow;
KBitmapFont* gSmallFont;
KBitmapFont* gBigFont;
KGraphic* gPointerPicture;
KGraphic* gHoverPointerPicture;
KGraphic* gPointerShadowPicture;
KSound* gSoundClick;
KSound* gSoundOver;
KSound* gSoundCancel;
KSound* gSoundClick2;
KSound* gSoundSave;
KSound* gSoundBoo;
KSound* gSoundGoal;
KSound* gSoundShotSave;
KSound* gMusic;
uint32_t gPhaseTimer;
uint8_t gQuitRequested = 1;
uint8_t gLauncherDone;

namespace {

constexpr const char* kWindowTitle = "Varnholm";

KSound* LoadOneSoundEffect(const char* file) {
  KSound* sound = new (std::nothrow) KSound;
  if (sound) sound->ReadSampleFile(KSystem::ResolveAppPath(file), 100, 0, 1);
  return sound;
}

KGraphic* LoadOnePointerPicture(const char* file) {
  KGraphic* picture = new (std::nothrow) KGraphic;
  if (picture && !picture->ImportPicture(KSystem::ResolveAppPath(file), 1, 1)) {
    delete picture;
    picture = nullptr;
  }
  return picture;
}

void CreateFonts() {
  gSmallFont = new (std::nothrow) KBitmapFont(KSystem::ResolveAppPath("gfx\\fonts.png"), kSmallFontGlyphs);
  gBigFont = new (std::nothrow) KBitmapFont(KSystem::ResolveAppPath("gfx\\font.png"), kBigFontGlyphs);
}

void DeleteFonts() {
  delete gSmallFont;
  delete gBigFont;
  gSmallFont = nullptr;
  gBigFont = nullptr;
}

// The system cursor shows only outside the client area (and on its left and top edge).
void ApplyCursorRule(int16_t x, int16_t y, int16_t width, int16_t height) {
  if (0 < x && x < width && 0 < y && y < height)
    KControls::ConcealCursor();
  else
    KControls::RevealCursor();
}

void DrawPointer(int16_t x, int16_t y) {
  if (gPointerShadowPicture)
    gPointerShadowPicture->PaintRegionTransformed(0, 0, 32, 32, x + 2, y + 2, 0.0f, 1.0f, 0.5f, 0, 0);
  KGraphic* pointer = gHoveredHotspot > 0 ? gHoverPointerPicture : gPointerPicture;
  if (pointer) pointer->PaintRegionBlended(0, 0, 32, 32, x, y, 0, 0);
}

// While an arcade save shows the gloves, they are the pointer.
bool GlovesReplacePointer() {
  return gCurrentScreen == int16_t(ScreenId::Match) && gSavePhase >= 1 && gSavePhase <= 3 &&
         gPrefs.arcadeSaves == 1;
}

// Returns false when the player left without the start button, or closed the window at any point.
bool RunLauncherLoop() {
  for (;;) {
    KGraphic::ResetView();
    int16_t x = KControls::ReadPointerX(), y = KControls::ReadPointerY();
    ApplyCursorRule(x, y, 400, 300);
    if (KControls::IsKeyHeld(KKeyId::F12)) WriteLauncherScreenshots();
    if (KControls::IsKeyHeld(KKeyId::Escape)) {
      KControls::AwaitKeyUp(KKeyId::Escape);
      break;
    }
    if (gLauncherDone) break;
    KGraphic::ApplyViewTransform(0, 0, 0, 1.0f, 1);
    DrawCurrentScreen();
    UpdateCurrentScreen();
    DrawPointer(x, y);
    KDisplay::PresentFrame(1, 1);
    if (KDisplay::HasQuitRequest()) break;
  }
  // A close ends the program, also one that came after the start button.
  return gQuitRequested == 0 && !KDisplay::HasQuitRequest();
}

void RunMainLoop() {
  for (;;) {
    KGraphic::ResetView();
    int16_t x = KControls::ReadPointerX(), y = KControls::ReadPointerY();
    ApplyCursorRule(x, y, 640, 480);
    if (KControls::IsKeyHeld(KKeyId::F12)) {
      KControls::AwaitKeyUp(KKeyId::F12);
      KGraphic::WriteScreenImage(KSystem::ResolveAppPath("screenshot.jpg"), KShotFormat::Jpeg, 640, 480);
    }
    if (KControls::IsKeyHeld(KKeyId::F1)) {
      KControls::AwaitKeyUp(KKeyId::F1);
      if (gCurrentScreen >= int16_t(ScreenId::Main) && gCurrentScreen <= int16_t(ScreenId::Match))
        gPopupId = int16_t(gCurrentScreen + 7);  // the screen's help popup
    }
    if (KControls::IsKeyHeld(KKeyId::F4)) {
      if (F4EntersTheScreenAgain()) EnterScreen();
      KControls::AwaitKeyUp(KKeyId::F4);
    }
    if (gQuitRequested) break;
    KGraphic::ApplyViewTransform(0, 0, 0, 1.0f, 1);
    DrawCurrentScreen();
    UpdateCurrentScreen();
    x = KControls::ReadPointerX();
    y = KControls::ReadPointerY();
    ApplyCursorRule(x, y, 640, 480);
    if (!GlovesReplacePointer()) DrawPointer(x, y);
    KDisplay::PresentFrame(1, 1);
    if (KDisplay::HasQuitRequest()) break;
  }
}

void ShutDown() {
  DeleteFonts();
  WritePreferencesFile();
  FreePointerPictures();
  FreeSoundEffects();
  FreeAllPictureSlots();
  KDisplay::SignalQuit();
  delete gWindow;
  gWindow = nullptr;
}

}  // namespace

bool F4EntersTheScreenAgain() {
  // A match that has kicked off is not set up again: its saves, goals and injuries would count twice.
  // The new-career pages keep their own buttons: the entry would put the title menu's under them.
  return !MatchHasKickedOff() && !NewCareerPageShown();
}

void LoadSoundEffects() {
  gSoundClick = LoadOneSoundEffect("snd\\click.ogg");
  gSoundOver = LoadOneSoundEffect("snd\\over.ogg");
  gSoundCancel = LoadOneSoundEffect("snd\\canc.ogg");
  gSoundClick2 = LoadOneSoundEffect("snd\\click2.ogg");
  if (gSoundClick2) gSoundClick2->ChangePlaybackRate(15000);
  gSoundSave = LoadOneSoundEffect("snd\\save.ogg");
  gSoundBoo = LoadOneSoundEffect("snd\\buu.ogg");
  gSoundGoal = LoadOneSoundEffect("snd\\goal.ogg");
  gSoundShotSave = LoadOneSoundEffect("snd\\shotsave.ogg");
  if (gPrefs.firstRunDone == 0) {
    gPrefs.musicVolume = 100;
    gPrefs.soundVolume = 100;
  }
  KSound::SetGlobalLevels(gPrefs.musicVolume, gPrefs.soundVolume);
}

void FreeSoundEffects() {
  for (KSound** sound : {&gSoundClick, &gSoundOver, &gSoundCancel, &gSoundClick2, &gSoundSave, &gSoundBoo,
                         &gSoundGoal, &gSoundShotSave}) {
    delete *sound;
    *sound = nullptr;
  }
}

void PlaySound(KSound* sound) {
  if (sound) sound->PlayNextVoice();
}

void StartMusic(const char* fileName, uint8_t loop) {
  if (gMusic && gMusic->OpenOggStream(KSystem::ResolveAppPath(fileName))) gMusic->BeginStreaming(loop);
}

void StopMusic() {
  if (gMusic) gMusic->EndStreaming();
}

void LoadPointerPictures() {
  gPointerPicture = LoadOnePointerPicture("gfx\\pointer2.png");
  gHoverPointerPicture = LoadOnePointerPicture("gfx\\Pointer.png");
  gPointerShadowPicture = LoadOnePointerPicture("gfx\\Pointer_s.tga");
}

void FreePointerPictures() {
  for (KGraphic** picture : {&gPointerPicture, &gHoverPointerPicture, &gPointerShadowPicture}) {
    delete *picture;
    *picture = nullptr;
  }
}

int WinMain() {
  KSystem::LocateAppFolder();
  gPhaseTimer = KSystem::ReadClockMs();
  SetPreferenceDefaults();
  ReadPreferencesFile();
  KControls::ConcealCursor();
  LoadSoundEffects();
  SeedRandom(KSystem::ReadClockMs());
  if (!LoadTeamsAndNamePools()) {
    // The data files could not be used; the alert has told the player which one and why.
    FreeSoundEffects();
    return 0;
  }

  gWindow = new (std::nothrow) KDisplay;
  if (!gWindow || !gWindow->BuildWindow(400, 300, -1, 1, kWindowTitle)) {
    delete gWindow;
    gWindow = nullptr;
    FreeSoundEffects();
    return 0;
  }
  EnterScreen();
  CreateFonts();
  LoadPointerPictures();
  bool started = RunLauncherLoop();

  DropUnderlay();  // its texture belongs to the launcher's window
  FreePointerPictures();
  DeleteFonts();
  KDisplay::SignalQuit();
  delete gWindow;
  gWindow = nullptr;
  KSystem::BusyWait(100, 0);
  if (!started) {
    FreeSoundEffects();
    FreeAllPictureSlots();
    return 0;
  }

  gWindow = new (std::nothrow) KDisplay;
  gQuitRequested = 0;
  if (!gWindow || !gWindow->BuildWindow(640, 480, 16, gPrefs.windowed, kWindowTitle)) {
    delete gWindow;
    gWindow = nullptr;
    FreeSoundEffects();
    FreeAllPictureSlots();
    return 0;
  }
  gCurrentScreen = int16_t(ScreenId::NewCareer);
  EnterScreen();
  LoadPointerPictures();
  KControls::ConcealCursor();
  CreateFonts();
  RunMainLoop();
  ShutDown();
  return 0;
}
