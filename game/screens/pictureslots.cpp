// pictureslots.cpp: the numbered places where the screens keep their loaded pictures.
#include <cassert>
#include <new>

#include "game/game.h"

PictureSlot gPictureSlots[kPictureSlotCount];

bool LoadPictureIntoSlot(int16_t slot, const char* fileName, int16_t parameter) {
  (void)parameter;  // the callers pass it; it changes nothing
  assert(slot >= 0 && slot < kPictureSlotCount && "picture slot out of range");
  if (slot < 0 || slot >= kPictureSlotCount) return false;
  PictureSlot& s = gPictureSlots[slot];
  if (s.picture) return false;  // a slot is never replaced: it must be freed first
  DropUnderlay();
  KGraphic* picture = new (std::nothrow) KGraphic;
  if (!picture) return false;
  s.picture = picture;
  // False only for a name without a known extension; a missing file gives an empty 0 x 0 picture.
  if (!picture->ImportPicture(KSystem::ResolveAppPath(fileName), 1, 1)) {
    delete picture;
    s = PictureSlot{};
    return false;
  }
  s.width = s.frameWidth = int16_t(picture->PictureWidth());
  s.height = s.frameHeight = int16_t(picture->PictureHeight());
  return true;
}

void DrawPictureSlot(int16_t slot, int16_t x, int16_t y, int16_t mode, int16_t angle, float zoom, float alpha) {
  if (slot < 0 || slot >= kPictureSlotCount) return;
  const PictureSlot& s = gPictureSlots[slot];
  if (!s.picture) return;
  float right = s.frameWidth, bottom = s.frameHeight;
  switch (mode) {
    case 1: s.picture->PaintRegion(0, 0, right, bottom, x, y, 0, 0); break;
    case 2: s.picture->PaintRegionBlended(0, 0, right, bottom, x, y, 0, 0); break;
    case 3: s.picture->PaintRegionTransformed(0, 0, right, bottom, x, y, float(angle), zoom, alpha, 0, 0); break;
    default: break;
  }
}

void PaintSlotRegion(int16_t slot, const PictureRegion& region, int16_t dx, int16_t dy) {
  if (slot < 0 || slot >= kPictureSlotCount || !gPictureSlots[slot].picture) return;
  gPictureSlots[slot].picture->PaintRegion(region.left, region.top, region.right, region.bottom,
                                           int16_t(region.x + dx), int16_t(region.y + dy), 0, 0);
}

void FreePictureSlot(int16_t slot) {
  if (slot < 0 || slot >= kPictureSlotCount) return;
  if (gPictureSlots[slot].picture) DropUnderlay();
  delete gPictureSlots[slot].picture;
  gPictureSlots[slot] = PictureSlot{};
}

void FreeAllPictureSlots() {
  for (int16_t slot = 0; slot < kPictureSlotCount; ++slot) FreePictureSlot(slot);
}
