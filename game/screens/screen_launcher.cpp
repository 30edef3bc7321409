// screen_launcher.cpp: the launcher (screen 1): its entry, the two start-up boxes, the help line, the
// start button and the launcher's F12 screenshot.
#include <iterator>

#include "game/game.h"
#include "tables/layout_launcher.h"

namespace {

// The off rows under each box, which nothing hovers.
constexpr HotspotRow NeverHovered(int16_t id, const PictureRegion& box) {
  HotspotRow row = HotspotRowOf(id, box, -1, -1, 0);
  row.y = int16_t(row.y + 30);
  return row;
}

constexpr HotspotRow kLauncherHotspots[] = {
    HotspotRowOf(1, kLauncherRegions[kLauncherDepthBox], 1, 1, 0),       // box "16-bit display"
    NeverHovered(2, kLauncherRegions[kLauncherDepthBox]),                // never hovered
    HotspotRowOf(3, kLauncherRegions[kLauncherFullscreenBox], 1, 1, 0),  // box "Fullscreen mode"
    NeverHovered(4, kLauncherRegions[kLauncherFullscreenBox]),           // never hovered
    HotspotRowOf(5, kLauncherRegions[kLauncherStartLit], 1, 1, 0),       // start button
};
static_assert(std::size(kLauncherHotspots) == 5 && IdsRunFromOne(kLauncherHotspots), "launcher: ids 1..5");

// A box mark is drawn this far from its box's corner, so that the tick overhangs the 15 x 15 box.
constexpr int16_t kMarkOffsetX = -2;
constexpr int16_t kMarkOffsetY = -8;

const char* LauncherHelpLine(int16_t hovered) {
  switch (hovered) {
    case 1: return "Change display depth when game starts";
    case 3: return "Start the game in fullscreen";
    case 5: return "Save options and start the game";
    default: return "Startup Game Options";
  }
}

// The tick of a box: a source rectangle of the launcher picture, blended.
void DrawBoxMark(KGraphic* picture, const Hotspot& box) {
  const PictureRegion& tick = kLauncherRegions[kLauncherTick];
  picture->PaintRegionBlended(tick.left, tick.top, tick.right, tick.bottom, int16_t(box.x + kMarkOffsetX),
                              int16_t(box.y + kMarkOffsetY), 0, 0);
}

uint8_t Toggled(uint8_t flag) { return flag == 1 ? 0 : 1; }

}  // namespace

void EnterLauncherScreen() {
  KGraphic::ChooseClearColor(0, 0, 0, 1.0f);
  gPhaseTimer = KSystem::ReadClockMs();
  LoadPictureIntoSlot(0, "gfx\\launcher.png", 0);
  DefineHotspots(kLauncherHotspots, 6);
}

namespace {

// What never changes in the launcher: its picture, the two boxes and the start button in their unlit
// look, and the fixed texts.
void PaintLauncherUnderlay() {
  DrawPictureSlot(0, 0, 0, 1, 0, 1.0f, 1.0f);
  if (KGraphic* picture = gPictureSlots[0].picture) {
    for (int16_t id : {1, 3, 5}) {
      const Hotspot& h = gHotspots[id];
      picture->PaintRegionTransformed(h.srcX, h.srcY, float(h.srcX + h.width), float(h.srcY + h.height), h.x, h.y,
                                      0, 1.0f, 0.7f, 0, 0);
    }
  }
  if (gSmallFont) {
    gSmallFont->PrintLeft("16-bit display", 60, 197, 0);
    gSmallFont->PrintLeft("Fullscreen mode", 240, 197, 0);
    gSmallFont->PrintWrapped("You can change more game options within the game, in the OPTIONS screen.", 30, 370,
                             220, KTextAlign::Left, 0, 4);
  }
}

}  // namespace

void DrawLauncherScreen() {
  DrawUnderlay(PaintLauncherUnderlay);
  KGraphic* picture = gPictureSlots[0].picture;
  if (gSmallFont) gSmallFont->PrintCentered(LauncherHelpLine(gHoveredHotspot), 0, 400, 166, 0);
  DrawHoveredHotspot();
  if (picture) {
    if (gPrefs.changeDisplayDepth == 1) DrawBoxMark(picture, gHotspots[1]);
    if (gPrefs.windowed == 0) DrawBoxMark(picture, gHotspots[3]);  // ticked means full screen
  }
}

void UpdateLauncherScreen() {
  if (!gLeftClick) return;
  if (gHoveredHotspot == 5) {
    PlaySound(gSoundClick);
    if (!WaitForButtonRelease()) return;
    // The launcher loop ends at its next check and the game window opens with the boxes as they are.
    gLauncherDone = 1;
    gQuitRequested = 0;
    return;
  }
  if (gHoveredHotspot >= 1 && gHoveredHotspot <= 4) {
    PlaySound(gSoundClick);
    if (!WaitForButtonRelease()) return;
    if (gHoveredHotspot == 1) gPrefs.changeDisplayDepth = Toggled(gPrefs.changeDisplayDepth);
    if (gHoveredHotspot == 3) gPrefs.windowed = Toggled(gPrefs.windowed);
  }
}

void WriteLauncherScreenshots() {
  // The launcher loop's file; UpdateCurrentScreen writes "screenshot.jpg" in the same frame, so a held
  // F12 leaves both files. The name says Targa, and Targa is what it holds.
  KGraphic::WriteScreenImage(KSystem::ResolveAppPath("screenshot.tga"), KShotFormat::Targa,
                             KDisplay::WindowWidth(), KDisplay::WindowHeight());
}
