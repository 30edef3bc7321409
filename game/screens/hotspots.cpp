// hotspots.cpp: the current screen's clickable areas: defining them (one at a time or a screen's table
// of rows), the lit look of the hovered one, the point-in-rectangle test, the wait for the button's
// release that makes one press one click, and the layout files of the title menu and the skill page.
#include <cassert>
#include <cstdio>

#include "game/game.h"

Hotspot gHotspots[kHotspotSlots];
int16_t gHotspotCount;

namespace {

// Reads up to size bytes the way a text-mode stream of the system the layout files were made for
// delivers them: each 0x0D 0x0A pair arrives as one 0x0A, a lone 0x0D as itself, and a 0x1A ends the
// data. Returns the number of bytes stored.
size_t ReadTextModeBytes(FILE* file, uint8_t* out, size_t size) {
  size_t stored = 0;
  while (stored < size) {
    int c = std::fgetc(file);
    if (c == EOF || c == 0x1A) break;
    if (c == 0x0D) {
      int next = std::fgetc(file);
      if (next == 0x0A)
        c = 0x0A;
      else if (next != EOF)
        std::ungetc(next, file);
    }
    out[stored++] = uint8_t(c);
  }
  return stored;
}

}  // namespace

void DefineHotspot(int16_t id, int16_t srcX, int16_t srcY, int16_t width, int16_t height, int16_t x, int16_t y,
                   int16_t enabled, int16_t highlight, int16_t slot) {
  assert(id >= 0 && id < kHotspotSlots && "hotspot id out of range");
  if (id < 0 || id >= kHotspotSlots) return;
  DropUnderlay();
  Hotspot& h = gHotspots[id];
  h.srcX = srcX;
  h.srcY = srcY;
  h.width = width;
  h.height = height;
  h.x = x;
  h.y = y;
  h.enabled = enabled;
  h.highlight = highlight;
  h.slot = slot;
}

void DefineHotspots(std::span<const HotspotRow> rows, int16_t count) {
  for (const HotspotRow& r : rows)
    DefineHotspot(r.id, r.srcX, r.srcY, r.width, r.height, r.x, r.y, r.enabled, r.highlight, r.slot);
  gHotspotCount = count;
}

void DisableAllHotspots() {
  for (Hotspot& h : gHotspots) h.enabled = -1;
}

void DrawHoveredHotspot() {
  gLeftClick = KControls::IsLeftButtonHeld() ? 1 : 0;
  if (gHoveredHotspot <= 0 || gHoveredHotspot >= kHotspotSlots) return;
  const Hotspot& h = gHotspots[gHoveredHotspot];
  if (h.enabled < 0 || h.highlight != 1) return;
  // A layout file may name any slot: only the table's own slots are looked at.
  if (h.slot < 0 || h.slot >= kPictureSlotCount) return;
  KGraphic* picture = gPictureSlots[h.slot].picture;
  if (!picture) return;
  picture->PaintRegion(h.srcX, h.srcY, float(h.srcX + h.width), float(h.srcY + h.height), h.x, h.y, 0, 0);
}

void DrawFadedHotspot(int16_t id, float alpha) {
  if (id <= 0 || id >= kHotspotSlots) return;
  const Hotspot& h = gHotspots[id];
  if (h.slot < 0 || h.slot >= kPictureSlotCount) return;
  KGraphic* picture = gPictureSlots[h.slot].picture;
  if (!picture) return;
  picture->PaintRegionTransformed(h.srcX, h.srcY, float(h.srcX + h.width), float(h.srcY + h.height), h.x, h.y,
                                  0.0f, 1.0f, alpha, 0, 0);
}

bool IsPointInRect(float px, float py, float left, float top, float right, float bottom) {
  return left <= px && px <= right && top <= py && py <= bottom;
}

bool WaitForButtonRelease() {
  for (;;) {
    KDisplay::PumpOneMessage();
    if (KDisplay::HasQuitRequest()) return false;
    if (!KControls::IsLeftButtonHeld()) return true;
    // A held button is polled about once a millisecond, not in a spin: the release is still seen
    // long before the next frame would be due.
    KSystem::SleepUntilClockMs(KSystem::ReadClockMs() + 1);
  }
}

void LoadHotspotFile(const char* fileName) {
  FILE* file = KSystem::OpenAppFile(fileName, "rb");
  if (!file) return;  // the table keeps what it held
  DropUnderlay();
  int count = gHotspotCount;
  if (count < 0) count = 0;
  if (count > kHotspotSlots) count = kHotspotSlots;
  size_t filled = ReadTextModeBytes(file, reinterpret_cast<uint8_t*>(gHotspots), size_t(count) * sizeof(Hotspot));
  std::fclose(file);
  // The file is little-endian; turn every field that came whole from it into host order.
  for (int i = 0; i < count; ++i) {
    int16_t* fields[] = {&gHotspots[i].srcX,    &gHotspots[i].srcY,      &gHotspots[i].width,
                         &gHotspots[i].height,  &gHotspots[i].x,         &gHotspots[i].y,
                         &gHotspots[i].enabled, &gHotspots[i].highlight, &gHotspots[i].slot};
    for (int16_t* field : fields) {
      size_t end = size_t(reinterpret_cast<uint8_t*>(field) - reinterpret_cast<uint8_t*>(gHotspots)) + 2;
      if (end <= filled) *field = KSystem::ToHostOrder16(*field);
    }
  }
}
