// controls.cpp: KControls: keys by key id through the key map, the pointer, the buttons, the cursor.
#include "engine/controls.h"

#include "platform/platform.h"

void KControls::AttachToWindow() {
  In_ResetKeyboardState();
  // This host tells the left and right Shift and Control keys apart, so the key map stays as it is.
}

namespace {

// Through the layout and back, the way that does not tell left from right: both Shift ids answer for
// either Shift key, both Control ids for either Control key. 0 for an id outside the key map.
uint16_t HostKeyOf(KKeyId key) {
  uint32_t id = static_cast<uint32_t>(key);
  if (id >= uint32_t(kKeyMapSize)) return 0;
  return In_ScanCodeToVirtualKey(In_VirtualKeyToScanCode(gKeyMap[id].virtualKey));
}

}  // namespace

bool KControls::IsKeyHeld(KKeyId key) {
  uint16_t virtualKey = HostKeyOf(key);
  return virtualKey != 0 && In_IsVirtualKeyDown(virtualKey);
}

void KControls::AwaitKeyUp(KKeyId key) {
  // A quick tap reads as held through the frame that polled it; the wait for its release is where
  // it ends, so the wait asks for the key itself and not for that frame's reading of it.
  uint16_t virtualKey = HostKeyOf(key);
  if (virtualKey == 0) return;
  while (In_IsVirtualKeyStillDown(virtualKey)) Sys_SleepMs(1);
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
