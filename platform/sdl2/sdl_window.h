// sdl_window.h: what the SDL2 backend's files share about the one window (backend-internal).
#pragma once

#include <SDL.h>

SDL_Window* PlatSdl_Window();
// Where the client frame lands in the window's drawable: the whole window when windowed, the largest
// centred rectangle of the client's aspect when full screen.
void PlatSdl_FrameRect(int* x, int* y, int* width, int* height);
// The client size the engine draws at.
void PlatSdl_ClientSize(int* width, int* height);
// Drops the window, keyboard and mouse messages still queued, when the window they were sent to is
// destroyed (the quit messages stay).
void Win_DiscardWindowMessages();
