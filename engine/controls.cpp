// controls.cpp: KControls: keys by key id through the key map, the pointer, the buttons, the cursor.
#include "engine/controls.h"

#include "platform/platform.h"

void KControls::AttachToWindow() {
  In_ResetKeyboardState();
  // This host tells the left and right Shift and Control keys apart, so the key map stays as it is.
}

bool KControls::IsKeyHeld(KKeyId key) {
  uint32_t id = static_cast<uint32_t>(key);
  if (id >= uint32_t(kKeyMapSize)) return false;
  // Through the layout and back, the way that does not tell left from right: both Shift ids answer
  // for either Shift key, both Control ids for either Control key.
  uint16_t scan = In_VirtualKeyToScanCode(gKeyMap[id].virtualKey);
  uint16_t virtualKey = In_ScanCodeToVirtualKey(scan);
  return In_IsVirtualKeyDown(virtualKey);
}

void KControls::AwaitKeyUp(KKeyId key) {
  while (IsKeyHeld(key)) Sys_SleepMs(1);
}

int16_t KControls::ReadPointerX() {
  int x = 0, y = 0;
  In_ReadPointer(&x, &y);
  return int16_t(x);
}

int16_t KControls::ReadPointerY() {
  int x = 0, y = 0;
  In_ReadPointer(&x, &y);
  return int16_t(y);
}

bool KControls::IsLeftButtonHeld() { return In_IsMouseButtonDown(0); }

bool KControls::IsRightButtonHeld() { return In_IsMouseButtonDown(1); }

void KControls::RevealCursor() {
  while (Cur_ShowCursor(true) < 0) {
  }
}

void KControls::ConcealCursor() {
  while (Cur_ShowCursor(false) >= 0) {
  }
}
