// underlay.cpp: a page's unchanging first layers (its background, panels and faint buttons), drawn
// once and then shown from a copy of the frame taken right after them: one opaque blit a frame
// instead of a dozen blended ones, pixel for pixel the same picture.
#include <new>
#include <string>

#include "game/game.h"

namespace {

KGraphic* gUnderlayCopy = nullptr;       // the frame as it stood after the layers; null: none taken
void (*gUnderlayPaint)() = nullptr;      // the layers the copy shows
std::string gUnderlayState;              // what they were drawn from
uint32_t gHeldFrames = 0;                // frames in which the button was held, for the screens' state
bool gKeepCopies = true;                 // false: every frame paints its layers (the tests' reference)
uint32_t gPaints = 0;                    // layers painted, kept or not (for the tests)

}  // namespace

void DrawUnderlay(void (*paint)(), std::string_view state) {
  if (!gKeepCopies) {
    ++gPaints;
    paint();  // the kept copy, if any, stays for the frames that use it
    return;
  }
  if (gUnderlayCopy && gUnderlayPaint == paint && gUnderlayState == state) {
    gUnderlayCopy->PaintRegion(0, 0, gUnderlayCopy->PictureWidth(), gUnderlayCopy->PictureHeight(), 0, 0, 0, 0);
    return;
  }
  DropUnderlay();
  ++gPaints;
  paint();
  KGraphic* copy = new (std::nothrow) KGraphic;
  if (!copy) return;  // no copy: the next frame paints the layers again
  if (!copy->CaptureBackBuffer()) {
    delete copy;
    return;
  }
  gUnderlayCopy = copy;
  gUnderlayPaint = paint;
  gUnderlayState.assign(state);
}

void DropUnderlay() {
  delete gUnderlayCopy;
  gUnderlayCopy = nullptr;
  gUnderlayPaint = nullptr;
  gUnderlayState.clear();
}

bool HoldsUnderlay() { return gUnderlayCopy != nullptr; }

void KeepUnderlaysForTests(bool keep) { gKeepCopies = keep; }

bool KeepsUnderlays() { return gKeepCopies; }

uint32_t UnderlayPaintsForTests() { return gPaints; }

void CountHeldFrame() { ++gHeldFrames; }

UnderlayState ScreenUnderlayState() {
  UnderlayState state;
  // Everything a click can change on these screens changes in a frame in which the button is held
  // (a press is handled there, after its release), so the count stands for all of it.
  state.Add(gHeldFrames).Add(gMouseX).Add(gMouseY).Add(gHoveredHotspot).Add(gHoveredSlot);
  state.Add(gSubScreen).Add(gSelection).Add(gPopupId);
  return state;
}
