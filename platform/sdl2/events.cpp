// events.cpp: window messages, keyboard and mouse state, the cursor count and display modes, over SDL2.
#include "platform/platform.h"
#include "platform/sdl2/sdl_window.h"

namespace {

Uint32 gQuitEventType = 0;
int gCursorCount = 0;  // shown while 0 or more, as a fresh desktop program starts
int64_t gLastPumpTicks = -1000000;  // performance counter (microseconds) at the last pump

Uint32 QuitEventType() {
  if (gQuitEventType == 0) gQuitEventType = SDL_RegisterEvents(1);
  return gQuitEventType;
}

// ---- Quick presses ----
// Keys and buttons are polled, so a press and its release that both come between two looks at them
// (a quick tap, a click sent as press and release back to back, a touchpad's tap-to-click, which
// sends both at once) would never be down for the game. The presses are therefore watched as SDL
// takes them in: a press reads as held at the first query of its key or button after it came, and it
// keeps reading held through the rest of that frame, up to the next window message taken (the frame's
// end, or the next step of a wait for the button's release), or until a wait for the key's release
// lets it go. A key or button held down reads down for as long as it is down, as ever.
struct PressLatch {
  bool pending = false;   // pressed since its key was last read, not yet reported
  bool reported = false;  // reported as held; its release applies at the next message taken
  uint32_t cameAtTake = 0;  // gTakes when the press came
};

PressLatch gKeyLatch[SDL_NUM_SCANCODES];
PressLatch gButtonLatch[2];  // left, right
// Window messages taken after input was read (frames, and the steps of a wait that takes them): a
// wait that reads no input (the game standing still in the background) is no frame that missed a press.
uint32_t gTakes = 0;
bool gReadSinceTake = false;
bool gWatching = false;
SDL_Window* gWatchedFor = nullptr;

void Latch(PressLatch& latch) {
  latch.pending = true;
  latch.cameAtTake = gTakes;
}

int WatchPresses(void*, SDL_Event* event) {
  if (event->type == SDL_KEYDOWN) {
    // A held key's repeats are no new press: the key is down anyway.
    SDL_Scancode scan = event->key.keysym.scancode;
    if (!event->key.repeat && scan > SDL_SCANCODE_UNKNOWN && scan < SDL_NUM_SCANCODES) Latch(gKeyLatch[scan]);
  } else if (event->type == SDL_MOUSEBUTTONDOWN) {
    if (event->button.button == SDL_BUTTON_LEFT) Latch(gButtonLatch[0]);
    if (event->button.button == SDL_BUTTON_RIGHT) Latch(gButtonLatch[1]);
  }
  return 1;
}

// SDL forgets its watches when its events stop; a new window may come after that.
void WatchPressesFromNowOn() {
  if (gWatching && gWatchedFor == PlatSdl_Window()) return;
  gWatching = true;
  gWatchedFor = PlatSdl_Window();
  SDL_DelEventWatch(WatchPresses, nullptr);
  SDL_AddEventWatch(WatchPresses, nullptr);
}

void ForgetPresses() {
  for (PressLatch& latch : gKeyLatch) latch = PressLatch{};
  for (PressLatch& latch : gButtonLatch) latch = PressLatch{};
}

// A query's look at a latch: a press waiting to be read is reported now.
bool ReadLatch(PressLatch& latch) {
  gReadSinceTake = true;
  if (latch.pending) {
    latch.pending = false;
    latch.reported = true;
  }
  return latch.reported;
}

// A window message is taken: the reported presses are over. A press nobody has read through a whole
// frame is for a key this screen does not look at: it is dropped rather than kept for a later screen
// (a letter typed on another page must not turn up in the name field).
void EndReportedPresses() {
  if (gReadSinceTake) ++gTakes;
  gReadSinceTake = false;
  auto end = [](PressLatch& latch) {
    latch.reported = false;
    if (latch.pending && gTakes - latch.cameAtTake >= 2) latch.pending = false;
  };
  for (PressLatch& latch : gKeyLatch) end(latch);
  for (PressLatch& latch : gButtonLatch) end(latch);
}

// Brings the window system's input and messages into SDL: its state (keys, buttons, the pointer in
// the window) and its queue.
void PumpEvents() {
  WatchPressesFromNowOn();
  SDL_PumpEvents();
  gLastPumpTicks = Sys_ReadCounter();
}

// The input queries read SDL's state as the last pump left it when that pump is less than a
// millisecond old: a frame's dozen queries share one pump, and a wait that polls a key or a button
// still sees each change within a millisecond.
void RefreshInput() {
  if (Sys_ReadCounter() - gLastPumpTicks >= 1000) PumpEvents();
}

WinMessage Translate(const SDL_Event& event) {
  if (event.type == QuitEventType()) return WinMessage::Quit;
  // The only raw window-system event let into the queue: the game window destroyed from outside.
  if (event.type == SDL_SYSWMEVENT) return WinMessage::Destroy;
  // SDL's own quit event comes from an interrupt or termination signal: the desktop asking the
  // program to end, which the game treats like its close box.
  if (event.type == SDL_QUIT) return WinMessage::Close;
  if (event.type != SDL_WINDOWEVENT) return WinMessage::Other;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE: return WinMessage::Close;
    case SDL_WINDOWEVENT_EXPOSED: return WinMessage::Paint;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WinMessage::Activate;
    case SDL_WINDOWEVENT_FOCUS_LOST: return WinMessage::Deactivate;
    default: return WinMessage::Other;
  }
}

// Virtual-key codes to SDL scan codes, for the keys of the key map: the character keys through the
// keyboard layout, the others by their fixed place.
SDL_Scancode ScanCodeOf(uint16_t vk) {
  SDL_Scancode byLayout;
  if (PlatSdl_ScanCodeThroughLayout(vk, &byLayout)) return byLayout;
  if (vk >= 0x70 && vk <= 0x7B) return SDL_Scancode(SDL_SCANCODE_F1 + (vk - 0x70));
  if (vk >= 0x61 && vk <= 0x69) return SDL_Scancode(SDL_SCANCODE_KP_1 + (vk - 0x61));
  switch (vk) {
    case 0x25: return SDL_SCANCODE_LEFT;
    case 0x26: return SDL_SCANCODE_UP;
    case 0x27: return SDL_SCANCODE_RIGHT;
    case 0x28: return SDL_SCANCODE_DOWN;
    case 0x20: return SDL_SCANCODE_SPACE;
    case 0x10: case 0xA0: return SDL_SCANCODE_LSHIFT;
    case 0xA1: return SDL_SCANCODE_RSHIFT;
    case 0x11: case 0xA2: return SDL_SCANCODE_LCTRL;
    case 0xA3: return SDL_SCANCODE_RCTRL;
    case 0x12: return SDL_SCANCODE_LALT;
    case 0x0D: return SDL_SCANCODE_RETURN;
    case 0x08: return SDL_SCANCODE_BACKSPACE;
    case 0x09: return SDL_SCANCODE_TAB;
    case 0x1B: return SDL_SCANCODE_ESCAPE;
    case 0x60: return SDL_SCANCODE_KP_0;
    case 0x6A: return SDL_SCANCODE_KP_MULTIPLY;
    case 0x6B: return SDL_SCANCODE_KP_PLUS;
    case 0x6D: return SDL_SCANCODE_KP_MINUS;
    case 0x6E: return SDL_SCANCODE_KP_PERIOD;
    case 0x6F: return SDL_SCANCODE_KP_DIVIDE;
    case 0x0C: return SDL_SCANCODE_CLEAR;
    case 0x5B: return SDL_SCANCODE_LGUI;
    case 0x5C: return SDL_SCANCODE_RGUI;
    case 0x90: return SDL_SCANCODE_NUMLOCKCLEAR;
    case 0x91: return SDL_SCANCODE_SCROLLLOCK;
    default: return SDL_SCANCODE_UNKNOWN;
  }
}

// The messages that end the program's window: a close, a quit, the window destroyed.
bool EndsTheWindow(WinMessage message) {
  return message == WinMessage::Close || message == WinMessage::Quit || message == WinMessage::Destroy;
}

// Takes the first message that ends the window out of the queue, wherever it waits; the others keep
// their order. WinMessage::None when there is none.
WinMessage TakeFirstEndingMessage() {
  WinMessage found = WinMessage::None;
  SDL_FilterEvents(
      [](void* userdata, SDL_Event* event) -> int {
        WinMessage& first = *static_cast<WinMessage*>(userdata);
        if (first != WinMessage::None) return 1;
        WinMessage message = Translate(*event);
        if (!EndsTheWindow(message)) return 1;
        first = message;
        return 0;  // removed from the queue
      },
      &found);
  return found;
}

}  // namespace

WinMessage Win_TakeMessage(bool wait) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return WinMessage::None;
  EndReportedPresses();
  if (wait) {
    WatchPressesFromNowOn();
    if (!SDL_WaitEvent(nullptr)) return WinMessage::None;  // leaves the event in the queue
    gLastPumpTicks = Sys_ReadCounter();
  } else {
    RefreshInput();
  }
  // One message a frame, but a close is not kept waiting behind queued input: thousands of key
  // presses would hold it up for as many frames.
  WinMessage ending = TakeFirstEndingMessage();
  if (ending != WinMessage::None) return ending;
  SDL_Event event;
  if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) return WinMessage::None;
  // The pointer is polled, never read from its moves: all the moves waiting are one message, so a
  // moving mouse (hundreds of moves a second against one message a frame) cannot pile up in front of
  // a focus change.
  if (event.type == SDL_MOUSEMOTION) SDL_FlushEvent(SDL_MOUSEMOTION);
  return Translate(event);
}

void Win_DiscardWindowMessages() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  SDL_FlushEvent(SDL_SYSWMEVENT);
  SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
  SDL_FlushEvents(SDL_MOUSEMOTION, SDL_MOUSEWHEEL);
  ForgetPresses();
}

void Win_PostQuit() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_Event event{};
  event.type = QuitEventType();
  SDL_PushEvent(&event);
}

uint16_t In_VirtualKeyToScanCode(uint16_t virtualKey) { return uint16_t(ScanCodeOf(virtualKey)); }

uint16_t In_ScanCodeToVirtualKey(uint16_t scanCode) {
  switch (scanCode) {
    case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT: return 0x10;
    case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL: return 0x11;
    case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT: return 0x12;
    default: break;
  }
  // The other keys have one virtual key each: search the map backwards.
  for (uint16_t vk = 1; vk < 0xFF; ++vk)
    if (vk != 0x10 && vk != 0x11 && vk != 0x12 && ScanCodeOf(vk) == SDL_Scancode(scanCode)) return vk;
  return 0;
}

namespace {

// The keys that answer for a virtual key: two for Shift, Control and Alt (either one), else one
// (none when the key has no place). Returns how many.
int KeysOf(uint16_t virtualKey, SDL_Scancode keys[2]) {
  switch (virtualKey) {
    case 0x10: keys[0] = SDL_SCANCODE_LSHIFT; keys[1] = SDL_SCANCODE_RSHIFT; return 2;
    case 0x11: keys[0] = SDL_SCANCODE_LCTRL; keys[1] = SDL_SCANCODE_RCTRL; return 2;
    case 0x12: keys[0] = SDL_SCANCODE_LALT; keys[1] = SDL_SCANCODE_RALT; return 2;
    default: break;
  }
  keys[0] = ScanCodeOf(virtualKey);
  return keys[0] == SDL_SCANCODE_UNKNOWN ? 0 : 1;
}

// Whether a key that answers for the virtual key is down, or its latch says so: the step gets every
// key's latch, before that key's state is read, and tells whether it holds a press.
template <typename LatchStep>
bool AnyKeyOfDown(uint16_t virtualKey, LatchStep step) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  // The window system's input comes into SDL's state; the messages themselves stay queued.
  RefreshInput();
  const Uint8* state = SDL_GetKeyboardState(nullptr);
  SDL_Scancode keys[2];
  bool down = false;
  for (int i = 0, n = KeysOf(virtualKey, keys); i < n; ++i) {
    if (step(gKeyLatch[keys[i]])) down = true;
    if (state[keys[i]]) down = true;
  }
  return down;
}

}  // namespace

bool In_IsVirtualKeyDown(uint16_t virtualKey) {
  // Every latch is read, so that both keys' waiting presses are reported at this poll.
  return AnyKeyOfDown(virtualKey, [](PressLatch& latch) { return ReadLatch(latch); });
}

bool In_IsVirtualKeyStillDown(uint16_t virtualKey) {
  // The press the game has read is over once its release is awaited; a press that came since
  // still waits for its own poll.
  return AnyKeyOfDown(virtualKey, [](PressLatch& latch) {
    latch.reported = false;
    return false;
  });
}

void In_ResetKeyboardState() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  WatchPressesFromNowOn();
  SDL_ResetKeyboard();
  ForgetPresses();
}

void In_ReadPointer(int* x, int* y) {
  *x = 0;
  *y = 0;
  SDL_Window* window = PlatSdl_Window();
  if (!window) return;
  // Inside the window SDL tracks the pointer from the window system's motion events; outside it,
  // ask the window system where the pointer is on the screen.
  RefreshInput();
  int px = 0, py = 0;
  if (SDL_GetMouseFocus() == window) {
    SDL_GetMouseState(&px, &py);
  } else {
    int gx = 0, gy = 0, wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window, &wx, &wy);
    px = gx - wx;
    py = gy - wy;
  }
  PlatSdl_WindowToClient(&px, &py);
  *x = px;
  *y = py;
}

bool In_IsMouseButtonDown(int button) {
  SDL_Window* window = PlatSdl_Window();
  if (!window) return false;
  RefreshInput();
  Uint32 mask = SDL_BUTTON(button == 0 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT);
  if (ReadLatch(gButtonLatch[button == 0 ? 0 : 1])) return true;
  if (SDL_GetMouseFocus() == window) return (SDL_GetMouseState(nullptr, nullptr) & mask) != 0;
  return (SDL_GetGlobalMouseState(nullptr, nullptr) & mask) != 0;
}

int Cur_ShowCursor(bool show) {
  gCursorCount += show ? 1 : -1;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(gCursorCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
  return gCursorCount;
}

bool Disp_ChangeMode(int width, int height, int colorBits, int refreshHz) {
  if (!PlatSdl_InitVideo()) return false;
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return false;
  if (width < 1 || height < 1) {
    // The desktop's colour depth is not ours to change here: only its own depth is granted.
    return colorBits == int(SDL_BITSPERPIXEL(desktop.format));
  }
  // Full screen never switches the display: the frame is scaled to fill the desktop mode, which is
  // always possible. A request for a particular rate is granted only when the display lists a mode of
  // that size at that rate.
  if (refreshHz <= 0) return true;
  for (int i = 0, n = SDL_GetNumDisplayModes(0); i < n; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(0, i, &mode) == 0 && mode.w == width && mode.h == height &&
        mode.refresh_rate == refreshHz)
      return true;
  }
  return false;
}

void Disp_RestoreDesktop() {
  // Nothing was switched (see Disp_ChangeMode): the desktop keeps its mode throughout.
}
