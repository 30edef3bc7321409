// input_driver.h: the one input driver of the screen tests: the pointer, the left button and the keys.
//
// A screen test drives input at one of two levels:
//   - a frame's input as a screen's logic reads it: the pointer, the hotspot under it and the click
//     that the frame loop leaves in gMouseX, gMouseY, gHoveredHotspot and gLeftClick (Point, Press,
//     Release, Click), for logic run on its own;
//   - the host's own input, on the headless host (MovePointer, HoldButton, ReleaseButtonAfter,
//     PressButton, HoldKey, ReleaseKey, PressKey, CloseWindow), for the frame loop that reads it
//     (UpdateCurrentScreen) and the waits for a release inside the logic. A change "after" some
//     milliseconds lands when the host's clock has moved on that far, so a wait for a release that the
//     logic starts returns then.
#pragma once

#include <cstdint>

#include "game/game.h"
#include "platform/headless/headless.h"

namespace input_driver {

// ---- A frame's input, as the screens' logic reads it -----------------------------------------------

// The pointer at (x, y) over `hotspot` (0: none), the button up.
inline void Point(int16_t x, int16_t y, int16_t hotspot = 0) {
  gMouseX = x;
  gMouseY = y;
  gHoveredHotspot = hotspot;
  gLeftClick = 0;
}

// The button down this frame, the pointer at (x, y) over `hotspot`.
inline void Press(int16_t hotspot, int16_t x = 0, int16_t y = 0) {
  Point(x, y, hotspot);
  gLeftClick = 1;
}

// The button up and nothing hovered, as after the frame of a click.
inline void Release() {
  gLeftClick = 0;
  gHoveredHotspot = 0;
}

// One frame of `logic` with the button down over `hotspot` at (x, y), then the button up.
template <typename Logic>
void Click(Logic&& logic, int16_t hotspot, int16_t x = 0, int16_t y = 0) {
  Press(hotspot, x, y);
  logic();
  Release();
}

// ---- The host's input ------------------------------------------------------------------------------

inline void MovePointer(int x, int y) { Headless_SetPointer(x, y); }

inline void HoldButton() { Headless_SetMouseButton(0, true); }
inline void ReleaseButton() { Headless_SetMouseButton(0, false); }
inline void ReleaseButtonAfter(uint32_t ms) { Headless_SetMouseButtonAfter(0, false, ms); }
// The left button held now and let go after releaseAfterMs.
inline void PressButton(uint32_t releaseAfterMs) {
  HoldButton();
  ReleaseButtonAfter(releaseAfterMs);
}

inline void HoldKey(KKeyId key) { Headless_SetKey(gKeyMap[uint32_t(key)].virtualKey, true); }
inline void ReleaseKey(KKeyId key) { Headless_SetKey(gKeyMap[uint32_t(key)].virtualKey, false); }
// The key held now and let go after releaseAfterMs.
inline void PressKey(KKeyId key, uint32_t releaseAfterMs) {
  HoldKey(key);
  Headless_SetKeyAfter(gKeyMap[uint32_t(key)].virtualKey, false, releaseAfterMs);
}

// The close box of the game window, as the window manager reports it.
inline void CloseWindow() { Headless_PostMessage(WinMessage::Close); }

}  // namespace input_driver
