// underlay.cpp: a page's unchanging first layers (its background, panels and faint buttons), drawn
// once and then shown from a copy of the frame taken right after them: one opaque blit a frame
// instead of a dozen blended ones, pixel for pixel the same picture.
#include <new>

#include "game/game.h"

namespace {

KGraphic* gUnderlayCopy = nullptr;       // the frame as it stood after the layers; null: none taken
void (*gUnderlayPaint)() = nullptr;      // the layers the copy shows

}  // namespace

void DrawUnderlay(void (*paint)()) {
  if (gUnderlayCopy && gUnderlayPaint == paint) {
    gUnderlayCopy->PaintRegion(0, 0, gUnderlayCopy->PictureWidth(), gUnderlayCopy->PictureHeight(), 0, 0, 0, 0);
    return;
  }
  DropUnderlay();
  paint();
  KGraphic* copy = new (std::nothrow) KGraphic;
  if (!copy) return;  // no copy: the next frame paints the layers again
  if (!copy->CaptureBackBuffer()) {
    delete copy;
    return;
  }
  gUnderlayCopy = copy;
  gUnderlayPaint = paint;
}

void DropUnderlay() {
  delete gUnderlayCopy;
  gUnderlayCopy = nullptr;
  gUnderlayPaint = nullptr;
}

bool HoldsUnderlay() { return gUnderlayCopy != nullptr; }
