// platform.h: everything the engine asks of the host, declared once.
//
// The engine is written against the services of a desktop system of the Windows kind (one window with
// an OpenGL context, a message queue, virtual-key codes, a cursor display count, alert boxes, a shell,
// a performance counter, threads and auto-reset events, a sound device with secondary buffers, an
// imaging kit). This header is that host, in the engine's terms; platform/sdl2, platform/posix,
// platform/common and the codec folders implement it over SDL2, Mesa OpenGL, POSIX and the codec
// libraries. Nothing in engine/ or game/ includes SDL or a codec header.
//
// Everything here is called from the main thread unless a line says otherwise.
//
// Sections:
//   1. Host paths and files      5. Window messages          9. Alerts and shell
//   2. Clock                     6. OpenGL context          10. Threads and events
//   3. Window                    7. Keyboard and mouse      11. Sound device
//   4. Display modes             8. Cursor                  12. Imaging kit
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// ---- 1. Host paths and files ----------------------------------------------------------------------
// Data-file names are written Windows-style ("gfx\font.png", "c:\x.png"). They reach the host through
// these calls only: backslashes become slashes, and a path component that does not exist as spelled is
// matched case-insensitively against its folder, as the file system the game was made for does.

// The full file name of the running program, Windows-style (every '/' written as '\'). False, with an
// empty result, when the host cannot tell.
bool Sys_GetProgramFileName(char* out, size_t outSize);
// Maps a Windows-style name to the host path that names the same file. The result is always terminated
// (cut at outSize - 1). A name with no existing match keeps its spelling for the missing components.
void Sys_MapHostPath(const char* windowsName, char* out, size_t outSize);
// fopen() of the mapped name. Null when the file cannot be opened.
FILE* Sys_OpenFile(const char* windowsName, const char* mode);

// ---- 2. Clock --------------------------------------------------------------------------------------
// The performance counter: a monotonic tick count and its ticks per second. False when there is none.
bool Sys_QueryCounterFrequency(int64_t* ticksPerSecond);
int64_t Sys_ReadCounter();
// The fallback millisecond timer (32 bits, wraps).
uint32_t Sys_ReadTimerMs();
// Gives the processor away for about this many milliseconds. Spinning waits sleep through all but
// their last millisecond with it, so that they keep their timing without burning a core.
void Sys_SleepMs(uint32_t ms);

// ---- 3. Window -------------------------------------------------------------------------------------
// One window at a time, created ready for an OpenGL context. Sizes are client sizes in pixels.
// Full screen shows the client frame filling the screen with its aspect kept, whatever modes the
// display offers; pointer positions stay in client coordinates.

// Creates the window (hidden until Win_Show) at screen position x, y. False when it cannot be created.
bool Win_Create(const char* title, int clientWidth, int clientHeight, bool fullscreen, int x, int y);
void Win_Destroy();
bool Win_Exists();
void Win_Show();
void Win_SetCaption(const char* text);
// True while the window has the input focus of the desktop (the "foreground window").
bool Win_IsForeground();
// Moves the window between windowed (caption, no sizing border, no maximise box) and full screen.
void Win_SetFullscreen(bool fullscreen, int x, int y);
void Win_Minimise();
// The outer size of a window of the given client size in the caption style (frame included).
void Win_OuterSize(int clientWidth, int clientHeight, int* outerWidth, int* outerHeight);
// The primary screen's size in pixels, after any mode change.
void Win_ScreenSize(int* width, int* height);

// ---- 4. Display modes ------------------------------------------------------------------------------
// Asks for a temporary display mode: width x height at colorBits and refreshHz (0 = any rate) for full
// screen, or only colorBits when width or height is below 1 (refreshHz -1 keeps the current rate).
// False when the display refuses it (a
// desktop whose colour depth cannot change refuses every depth but its own).
bool Disp_ChangeMode(int width, int height, int colorBits, int refreshHz);
// Returns the display to the desktop's own mode.
void Disp_RestoreDesktop();

// ---- 5. Window messages ----------------------------------------------------------------------------
enum class WinMessage : uint8_t {
  None,        // the queue was empty
  Close,       // the close box or the window manager asked the window to close
  Destroy,     // the window is gone
  Paint,       // part of the window must be drawn again
  Activate,    // the application came to the front
  Deactivate,  // another application came to the front
  Quit,        // the quit message posted by Win_PostQuit
  Other        // anything else: handled by the default procedure
};
// Takes exactly one message off the queue; with wait, blocks until there is one.
WinMessage Win_TakeMessage(bool wait);
// Posts the quit message to the queue.
void Win_PostQuit();

// ---- 6. OpenGL context -----------------------------------------------------------------------------
// Picks a pixel format for the window: double-buffered RGBA of about colorBits bits, accelerated when
// asked. Returns a format number above 0, or 0 when there is none.
int GLimp_ChoosePixelFormat(int colorBits, bool accelerated);
bool GLimp_CreateContext();
bool GLimp_MakeCurrent();
void GLimp_DeleteContext();
void GLimp_SwapBuffers();
// The extension entry point of that name, or null.
void* GLimp_GetProcAddress(const char* name);
// The swap-interval entry point, as the engine finds it under the name "wglSwapIntervalEXT".
bool GLimp_SetSwapInterval(int interval);
// The context's extension string; the host's own swap-control and rectangle-texture extensions are
// reported under the names the engine probes for. Empty without a context.
const char* GLimp_ExtensionString();
// Test hooks: make every pixel-format, context-creation or make-current step fail until the fault is
// set back to None, and hide the rectangle-texture extension from the extension string.
enum class GLimpFault : uint8_t { None, PixelFormat, CreateContext, MakeCurrent };
void GLimp_InjectFaultForTests(GLimpFault fault);
void GLimp_HideRectTexturesForTests(bool hide);

// ---- 7. Keyboard and mouse -------------------------------------------------------------------------
// Keys are Windows virtual-key codes. State is the physical state at the moment of the call, read
// without handling any queued window message (so it is right inside the engine's key-release waits).
bool In_IsVirtualKeyDown(uint16_t virtualKey);
// The keyboard layout's translations: virtual key to scan code, and scan code back to the virtual key
// that does not tell left from right (0x10 for either Shift, 0x11 for either Control).
uint16_t In_VirtualKeyToScanCode(uint16_t virtualKey);
uint16_t In_ScanCodeToVirtualKey(uint16_t scanCode);
// Clears the keyboard state the host keeps for the thread (all keys up and untoggled).
void In_ResetKeyboardState();
// The pointer in the window's client coordinates (negative, or beyond the client size, outside it).
void In_ReadPointer(int* x, int* y);
// 0 = left, 1 = right.
bool In_IsMouseButtonDown(int button);

// ---- 8. Cursor -------------------------------------------------------------------------------------
// The system cursor's display count: shown while it is 0 or more. Returns the new count.
int Cur_ShowCursor(bool show);

// ---- 9. Alerts and shell ---------------------------------------------------------------------------
// A modal message box with one OK button; returns when it is closed. Never blocks an automated run:
// with a recorder set (tests), or with VARNHOLM_ALERT_LOG naming a file (the end-to-end tests), the
// alert is recorded instead of shown.
void Sys_ShowAlert(const char* caption, const char* text);
using AlertRecorder = void (*)(const char* caption, const char* text);
void Sys_SetAlertRecorderForTests(AlertRecorder recorder);
// Opens a document or address with the desktop's opener. The target is handed over as one argument,
// never through a shell. Returns a value above 32 on success, as the engine's callers expect.
intptr_t Sys_OpenInShell(const char* target, bool maximised);

// ---- 10. Threads and events ------------------------------------------------------------------------
struct PlatThread;
struct PlatEvent;
enum class ThreadPriority : uint8_t { Normal, AboveNormal };
// Starts fn(arg) on a new thread. Null when it cannot be started.
PlatThread* Thread_Start(void (*fn)(void* arg), void* arg, ThreadPriority priority);
// Waits for the thread's end and frees it.
void Thread_Join(PlatThread* thread);
// An unnamed auto-reset event: a wait that sees it signalled also resets it.
PlatEvent* Event_Create();
void Event_Destroy(PlatEvent* event);
void Event_Signal(PlatEvent* event);       // any thread
// Waits up to timeoutMs; true when the event was signalled (and is now reset).
bool Event_Wait(PlatEvent* event, uint32_t timeoutMs);

// ---- 11. Sound device ------------------------------------------------------------------------------

// ---- 12. Imaging kit -------------------------------------------------------------------------------
