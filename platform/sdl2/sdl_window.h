// sdl_window.h: what the SDL2 backend's files share about the one window (backend-internal).
#pragma once

#include <SDL.h>

struct _XDisplay;  // Xlib's Display

SDL_Window* PlatSdl_Window();
// Where the client frame lands in the window's drawable: the whole window when windowed, the largest
// centred rectangle of the client's aspect when full screen.
void PlatSdl_FrameRect(int* x, int* y, int* width, int* height);
// The client size the engine draws at.
void PlatSdl_ClientSize(int* width, int* height);
// A point of the window (pixels from its top-left) in client pixels: full screen scales the frame, so
// the pixel is taken at its centre and mapped back into the frame it shows (floor division, negative
// left of or above the frame).
void PlatSdl_WindowToClient(int* x, int* y);
// Drops the window, keyboard and mouse messages still queued, when the window they were sent to is
// destroyed (the quit messages stay).
void Win_DiscardWindowMessages();

// The key that carries a character key's character in the keyboard layout in force (keylayout.cpp).
// False for the keys a layout does not move; true with SDL_SCANCODE_UNKNOWN when no key carries it.
bool PlatSdl_ScanCodeThroughLayout(uint16_t virtualKey, SDL_Scancode* scancode);

// The window's X display connection; null without a window or when SDL does not run on X11 (x11.cpp).
_XDisplay* PlatSdl_XDisplay();
// Returns once the window manager has framed the shown window and SDL knows the frame, or at once
// when no window manager reports frames (none runs, or not on X11). Bounded to half a second.
void PlatSdl_AwaitFrame();
// SDL's video, started once, with X errors about the game window taken as its end (x11.cpp). False
// when there is no video.
bool PlatSdl_InitVideo();
// The window that errors and a destruction from outside are watched for (a new window clears the
// loss of the one before).
void PlatSdl_WatchWindow(SDL_Window* window);
// The watched window is being destroyed by the game itself: late errors about it are expected.
void PlatSdl_RetireWindow();
// True once the watched window was destroyed by someone else (its destroy message is then queued).
bool PlatSdl_WindowLost();
// Whether the watched window still exists as far as the X server has told so far (read without
// waiting); false, with the window lost, once its destruction has arrived.
bool PlatSdl_CheckWindowExists();
// Waits until the X server has answered every request sent so far, so that any error about the
// window has been heard; then the same as PlatSdl_WindowLost.
bool PlatSdl_SyncWindowLost();
// Makes the OpenGL context current on no drawable at all, without a request about the window; false
// when that cannot be done (not on X11).
bool PlatSdl_MakeCurrentWithoutDrawable(SDL_GLContext context);
