// headless.h: what a test drives the headless host with (platform/headless only, never the engine).
//
// The headless backend implements platform.h with no window system at all: a window that exists only
// as its size and flags, an OpenGL that accepts every call and draws nothing, the monotonic clock with
// an offset the test can move on, keyboard, mouse and window messages as plain state the test sets
// (now, or at a later reading of the clock), and alerts and shell opens kept in lists instead of shown.
// The logic tests of the game link it (game_headless) and run with no display. All calls are for the
// main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

// ---- Clock ------------------------------------------------------------------------------------------
// Moves the host's clock (Sys_ReadCounter, Sys_ReadTimerMs and so KSystem::ReadClockMs) on by ms at
// once, as if that much time had passed; sleeps and scheduled input keep to the moved clock.
void Headless_AdvanceClockMs(uint32_t ms);

// ---- Input and messages ----------------------------------------------------------------------------
// All keys and buttons up, the pointer at 0, 0, the window in front, nothing scheduled, no message
// queued.
void Headless_ResetInput();
// The pointer in client coordinates, a virtual key or a mouse button (0 left, 1 right), from now on.
void Headless_SetPointer(int x, int y);
void Headless_SetKey(uint16_t virtualKey, bool down);
void Headless_SetMouseButton(int button, bool down);
// The same change once the clock has moved on afterMs milliseconds from now: the first input query or
// message take at or after that moment sees it. Changes due at the same moment land in call order.
void Headless_SetKeyAfter(uint16_t virtualKey, bool down, uint32_t afterMs);
void Headless_SetMouseButtonAfter(int button, bool down, uint32_t afterMs);
// Queues a window message (Close, Paint, Activate, Deactivate...) now or after afterMs. Activate and
// Deactivate also bring the window to the front or send it behind when they are taken.
void Headless_PostMessage(WinMessage message, uint32_t afterMs = 0);
// Whether the window is in front (it comes to the front when it is shown).
void Headless_SetForeground(bool foreground);

// ---- What the host was asked to show ----------------------------------------------------------------
struct HeadlessAlert {
  std::string caption, text;
};
// The alerts shown since the last call (an alert recorder set by the test still takes them first),
// and the targets handed to the desktop's opener.
std::vector<HeadlessAlert> Headless_TakeAlerts();
std::vector<std::string> Headless_TakeShellOpens();
// The buffer swaps of the current window so far: one a presented frame.
uint32_t Headless_PresentedFrames();
