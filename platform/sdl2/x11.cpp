// x11.cpp: what the SDL2 backend asks of the X server itself: the window's display connection, the
// frame a window manager puts around it, X errors about the window, and its destruction by someone else
// (a window manager killing it, xdotool windowclose), which the engine hears as a destroy.
//
// Xlib's own handler ends the program on any X error, and SDL keeps sending requests for a window that
// was destroyed under it: those fail. Errors about the game's window (or one already gone) are taken
// here as the window's end instead; every other error still goes to Xlib's handler.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <atomic>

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

// ---- Errors about the window, and its destruction from outside ----

XErrorHandler gXlibHandler = nullptr;
bool gHandlerInstalled = false;
std::atomic<unsigned long> gWindowXid{0};   // the window the game has now
std::atomic<unsigned long> gRetiredXid{0};  // the one before it, destroyed by the game or lost
std::atomic<bool> gWindowLost{false};

// The errors a request about a window that no longer exists gets: the core ones and those of an
// extension (XInput, GLX) naming it.
bool SaysTheWindowIsGone(const XErrorEvent& error) {
  return error.error_code == BadWindow || error.error_code == BadDrawable || error.error_code >= 128;
}

int HandleXError(Display* display, XErrorEvent* error) {
  const unsigned long window = gWindowXid, retired = gRetiredXid;
  if (window != 0 && error->resourceid == window && SaysTheWindowIsGone(*error)) gWindowLost = true;
  // Once the window is gone, its context and whatever SDL still holds for it fail as they are torn
  // down; none of that is the program's end.
  if (gWindowLost || (retired != 0 && error->resourceid == retired)) return 0;
  return gXlibHandler ? gXlibHandler(display, error) : 0;
}

// Runs as each event enters SDL's queue. Raw window-system events are let in only for the game
// window's destruction (so that a wait for messages wakes up); the others are dropped at once.
int FilterRawEvents(void*, SDL_Event* event) {
  if (event->type != SDL_SYSWMEVENT) return 1;
  const SDL_SysWMmsg* msg = event->syswm.msg;
  if (msg && msg->subsystem == SDL_SYSWM_X11 && msg->msg.x11.event.type == DestroyNotify &&
      gWindowXid != 0 && msg->msg.x11.event.xdestroywindow.window == gWindowXid) {
    gWindowLost = true;
    return 1;
  }
  return 0;
}

// A predicate that takes nothing from the queue: it only notes the window's destruction.
Bool SeesTheWindowDestroyed(Display*, XEvent* event, XPointer window) {
  if (event->type == DestroyNotify && event->xdestroywindow.window == *reinterpret_cast<Window*>(window))
    gWindowLost = true;
  return False;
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

bool PlatSdl_InitVideo() {
  // Before SDL's video starts: SDL puts a handler of its own in front and hands errors on to this one.
  if (!gHandlerInstalled) {
    gXlibHandler = XSetErrorHandler(HandleXError);
    gHandlerInstalled = true;
  }
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // A restart of SDL's event loop forgets both, so they are checked each time.
  if (SDL_EventState(SDL_SYSWMEVENT, SDL_QUERY) != SDL_ENABLE) {
    SDL_SetEventFilter(FilterRawEvents, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  }
  return true;
}

void PlatSdl_WatchWindow(SDL_Window* window) {
  gWindowLost = false;
  gWindowXid = 0;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    gWindowXid = info.info.x11.window;
}

void PlatSdl_RetireWindow() {
  gRetiredXid = gWindowXid.load();
  gWindowXid = 0;
}

bool PlatSdl_WindowLost() { return gWindowLost; }

bool PlatSdl_CheckWindowExists() {
  Window window = gWindowXid;
  Display* display = PlatSdl_XDisplay();
  if (gWindowLost || !display || window == 0) return !gWindowLost;
  // What the server has sent so far is read without waiting for it, and a destruction of the window
  // among it is taken as the loss; the events stay queued for SDL. A question to the server instead
  // would wait for its answer each frame, which on a busy machine can take longer than a click.
  XEvent unused;
  XCheckIfEvent(display, &unused, SeesTheWindowDestroyed, reinterpret_cast<XPointer>(&window));
  return !gWindowLost;
}

bool PlatSdl_SyncWindowLost() {
  if (Display* display = PlatSdl_XDisplay()) XSync(display, False);
  return gWindowLost;
}

bool PlatSdl_MakeCurrentWithoutDrawable(SDL_GLContext context) {
  // SDL's own call binds a context to its window, or releases it: GLX binds a context to no drawable
  // when asked directly (draws then go nowhere). SDL's GLX library is the one asked.
  using MakeCurrentFn = int (*)(Display*, unsigned long, void*);
  auto makeCurrent = reinterpret_cast<MakeCurrentFn>(SDL_GL_GetProcAddress("glXMakeCurrent"));
  Display* display = PlatSdl_XDisplay();
  if (!makeCurrent || !display || !context) return false;
  return makeCurrent(display, None, context) != 0;
}
