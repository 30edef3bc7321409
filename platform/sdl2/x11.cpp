// x11.cpp: what the SDL2 backend asks of the X server itself: the window's display connection and the
// frame a window manager puts around it.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/sdl2/sdl_window.h"

namespace {

// The window manager tells a window's frame in this property once it has framed the window.
constexpr uint32_t kFrameWaitMs = 500;

bool WindowInfo(SDL_SysWMinfo* info) {
  SDL_Window* window = PlatSdl_Window();
  SDL_VERSION(&info->version);
  return window && SDL_GetWindowWMInfo(window, info) && info->subsystem == SDL_SYSWM_X11;
}

// The window property as 32-bit items; false when it is not set.
bool ReadCardinals(Display* display, Window window, const char* name, long* items, int count) {
  Atom property = XInternAtom(display, name, True);
  if (property == 0) return false;  // no client ever named it
  Atom type = 0;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  bool got = XGetWindowProperty(display, window, property, 0, count, False, AnyPropertyType, &type, &format,
                                &n, &after, &data) == Success &&
             data && format == 32 && n == unsigned(count);
  if (got)
    for (int i = 0; i < count; ++i) items[i] = reinterpret_cast<long*>(data)[i];
  if (data) XFree(data);
  return got;
}

int IgnoreError(Display*, XErrorEvent*) { return 0; }

// A window manager that frames windows and reports their frames: one that names itself on the root
// window, as current desktops do. The window it names is gone when it has died, and asking about a
// window that is gone is an X error, which would end the program: errors are caught meanwhile.
bool HasFramingManager(Display* display) {
  long check = 0, self = 0;
  Window root = DefaultRootWindow(display);
  if (!ReadCardinals(display, root, "_NET_SUPPORTING_WM_CHECK", &check, 1) || check == 0) return false;
  XSync(display, False);
  XErrorHandler previous = XSetErrorHandler(IgnoreError);
  bool alive = ReadCardinals(display, Window(check), "_NET_SUPPORTING_WM_CHECK", &self, 1) && self == check;
  XSync(display, False);
  XSetErrorHandler(previous);
  return alive;
}

}  // namespace

Display* PlatSdl_XDisplay() {
  SDL_SysWMinfo info;
  return WindowInfo(&info) ? info.info.x11.display : nullptr;
}

void PlatSdl_AwaitFrame() {
  SDL_SysWMinfo info;
  if (!WindowInfo(&info) || !HasFramingManager(info.info.x11.display)) return;
  Display* display = info.info.x11.display;
  Window window = info.info.x11.window;
  uint32_t start = SDL_GetTicks();
  // SDL learns the frame from the same property, through its event queue: wait until both agree.
  while (SDL_GetTicks() - start < kFrameWaitMs) {
    SDL_PumpEvents();
    long extents[4] = {};  // left, right, top, bottom
    int top = 0, left = 0, bottom = 0, right = 0;
    if (ReadCardinals(display, window, "_NET_FRAME_EXTENTS", extents, 4) &&
        SDL_GetWindowBordersSize(PlatSdl_Window(), &top, &left, &bottom, &right) == 0 && left == extents[0] &&
        right == extents[1] && top == extents[2] && bottom == extents[3])
      return;
    SDL_Delay(2);
  }
}
