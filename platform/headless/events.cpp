// events.cpp: the headless host's window messages, keyboard and mouse: state the test sets, now or
// at a later reading of the clock.
#include <algorithm>
#include <deque>
#include <vector>

#include "platform/headless/headless.h"

namespace {

bool gKeys[256];
bool gButtons[2];
int gPointerX = 0, gPointerY = 0;
std::deque<WinMessage> gMessages;

// A change the test asked for at a later moment of the clock (microseconds of Sys_ReadCounter).
struct Change {
  int64_t dueUs;
  enum class Kind : uint8_t { Key, Button, Message } kind;
  uint16_t which;  // the virtual key, the button or the message
  bool down;
};
std::vector<Change> gScheduled;  // in due order; equal moments in call order

void Apply(const Change& change) {
  switch (change.kind) {
    case Change::Kind::Key: gKeys[change.which & 0xFF] = change.down; break;
    case Change::Kind::Button: gButtons[change.which & 1] = change.down; break;
    case Change::Kind::Message: gMessages.push_back(WinMessage(change.which)); break;
  }
}

// Lands every change that is due by now.
void LandDueChanges() {
  const int64_t now = Sys_ReadCounter();
  size_t due = 0;
  while (due < gScheduled.size() && gScheduled[due].dueUs <= now) Apply(gScheduled[due++]);
  gScheduled.erase(gScheduled.begin(), gScheduled.begin() + ptrdiff_t(due));
}

void Schedule(Change change, uint32_t afterMs) {
  change.dueUs = Sys_ReadCounter() + int64_t(afterMs) * 1000;
  auto at = std::upper_bound(gScheduled.begin(), gScheduled.end(), change,
                             [](const Change& a, const Change& b) { return a.dueUs < b.dueUs; });
  gScheduled.insert(at, change);
}

bool EndsTheWindow(WinMessage message) {
  return message == WinMessage::Close || message == WinMessage::Quit || message == WinMessage::Destroy;
}

}  // namespace

void Headless_ResetInput() {
  std::fill(std::begin(gKeys), std::end(gKeys), false);
  gButtons[0] = gButtons[1] = false;
  gPointerX = gPointerY = 0;
  gMessages.clear();
  gScheduled.clear();
  if (Win_Exists()) Headless_SetForeground(true);
}

void Headless_SetPointer(int x, int y) {
  gPointerX = x;
  gPointerY = y;
}

void Headless_SetKey(uint16_t virtualKey, bool down) { Apply({0, Change::Kind::Key, virtualKey, down}); }

void Headless_SetMouseButton(int button, bool down) {
  Apply({0, Change::Kind::Button, uint16_t(button), down});
}

void Headless_SetKeyAfter(uint16_t virtualKey, bool down, uint32_t afterMs) {
  Schedule({0, Change::Kind::Key, virtualKey, down}, afterMs);
}

void Headless_SetMouseButtonAfter(int button, bool down, uint32_t afterMs) {
  Schedule({0, Change::Kind::Button, uint16_t(button), down}, afterMs);
}

void Headless_PostMessage(WinMessage message, uint32_t afterMs) {
  if (afterMs == 0)
    Apply({0, Change::Kind::Message, uint16_t(message), false});
  else
    Schedule({0, Change::Kind::Message, uint16_t(message), false}, afterMs);
}

WinMessage Win_TakeMessage(bool wait) {
  LandDueChanges();
  // A wait with nothing queued lets a millisecond pass instead of blocking: whatever the test
  // scheduled arrives at the caller's next take.
  if (gMessages.empty()) {
    if (wait) Sys_SleepMs(1);
    return WinMessage::None;
  }
  // A close, a quit or the window's end is taken first, as on the real host.
  auto ending = std::find_if(gMessages.begin(), gMessages.end(), EndsTheWindow);
  auto taken = ending != gMessages.end() ? ending : gMessages.begin();
  WinMessage message = *taken;
  gMessages.erase(taken);
  if (message == WinMessage::Activate) Headless_SetForeground(true);
  if (message == WinMessage::Deactivate) Headless_SetForeground(false);
  return message;
}

void Win_PostQuit() { gMessages.push_back(WinMessage::Quit); }

// The headless keyboard's scan codes are the virtual keys themselves; the way back folds the left
// and right Shift, Control and Alt keys onto one virtual key each, as the real layouts do.
uint16_t In_VirtualKeyToScanCode(uint16_t virtualKey) { return virtualKey; }

uint16_t In_ScanCodeToVirtualKey(uint16_t scanCode) {
  switch (scanCode) {
    case 0xA0: case 0xA1: return 0x10;
    case 0xA2: case 0xA3: return 0x11;
    case 0xA4: case 0xA5: return 0x12;
    default: return scanCode;
  }
}

bool In_IsVirtualKeyDown(uint16_t virtualKey) {
  LandDueChanges();
  switch (virtualKey) {
    case 0x10: return gKeys[0x10] || gKeys[0xA0] || gKeys[0xA1];
    case 0x11: return gKeys[0x11] || gKeys[0xA2] || gKeys[0xA3];
    case 0x12: return gKeys[0x12] || gKeys[0xA4] || gKeys[0xA5];
    default: return virtualKey < 256 && gKeys[virtualKey];
  }
}

// The headless keys are the state the test set: no press is latched, so the still-down state is the
// state itself.
bool In_IsVirtualKeyStillDown(uint16_t virtualKey) { return In_IsVirtualKeyDown(virtualKey); }

void In_ResetKeyboardState() { std::fill(std::begin(gKeys), std::end(gKeys), false); }

void In_ReadPointer(int* x, int* y) {
  LandDueChanges();
  // Without a window there is no client to be in, as on the real host.
  *x = Win_Exists() ? gPointerX : 0;
  *y = Win_Exists() ? gPointerY : 0;
}

bool In_IsMouseButtonDown(int button) {
  LandDueChanges();
  return Win_Exists() && gButtons[button == 0 ? 0 : 1];
}
