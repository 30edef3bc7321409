// controls.h: KControls, polled keyboard, mouse and cursor (static functions only), and the key ids.
#pragma once

#include <cstdint>

// The engine's key identifiers: each an index into the key map (tables/keymap.cpp).
enum class KKeyId : uint32_t {
  Left, Up, Down, Right, Space, LeftShift, RightShift, Enter, RightControl, LeftControl,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Backspace, Tab, Escape,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
  NumpadMultiply, NumpadAdd, NumpadSubtract, NumpadDecimal, NumpadDivide,
  Clear, Alt, LeftWindows, RightWindows, NumLock, ScrollLock,
  Semicolon, Equals, Comma, Minus, Period, Slash, Grave,
  LeftBracket, Backslash, RightBracket, Apostrophe,
  Count
};

// One key map row: the key id (its own index), its Windows virtual-key code and a zero word.
struct KKeyMapEntry {
  uint32_t keyId;
  uint16_t virtualKey;
  uint16_t unused;
};

constexpr int kKeyMapSize = 93;
static_assert(static_cast<int>(KKeyId::Count) == kKeyMapSize, "one key map row per key id");

// Writable: attaching on a system that does not tell left from right Shift and Control rewrites four
// rows.
extern KKeyMapEntry gKeyMap[kKeyMapSize];

class KControls {
 public:
  KControls() = delete;

  // Remembers the window (the one window of the host layer), clears the keyboard state.
  static void AttachToWindow();
  static bool IsKeyHeld(KKeyId key);
  // Spins until the key is up, handling no window messages meanwhile.
  static void AwaitKeyUp(KKeyId key);
  // The pointer in the window's client coordinates (negative or beyond the size outside it).
  static int16_t ReadPointerX();
  static int16_t ReadPointerY();
  static bool IsLeftButtonHeld();
  static bool IsRightButtonHeld();
  static void RevealCursor();
  static void ConcealCursor();
};
