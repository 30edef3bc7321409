// window.cpp: the one window and its OpenGL context, over SDL2.
#include "platform/platform.h"
#include "platform/sdl2/sdl_window.h"

#include <GL/gl.h>

#include <cstring>
#include <string>

namespace {

SDL_Window* gSdlWindow = nullptr;
SDL_GLContext gGlContext = nullptr;
GLimpFault gInjectedFault = GLimpFault::None;
bool gHideRectTextures = false;
std::string gExtensions;
int gClientWidth = 0, gClientHeight = 0;
bool gFullscreen = false;
bool gOffTheWindow = false;  // the context was taken off a window destroyed from outside

// Full screen draws into an offscreen frame of the client size, which each swap scales onto the
// desktop-sized window with its aspect kept, the way pixel art is scaled: nearest-neighbour to the
// largest whole multiple that fits (a second offscreen buffer), then one linear step to the final size.
// At a whole multiple the picture is pixel-exact. Windowed play draws straight into the window.
//
// Mesa's software rasteriser asks the server for the window drawable's size at the first draw into it
// after a swap. When the window has been destroyed under the program by then, it gets an error instead
// of a size and renders on regardless, and its worker threads crashed in that frame's rendering (or in
// the context's destruction after it). So the swap has the drawable looked at itself, right after it
// has seen that the window still exists, and the frame's draws go on with that; full screen, the
// window's drawable is used by the swap alone.
using GenFn = void (*)(int, unsigned int*);
using BindFn = void (*)(unsigned int, unsigned int);
using StorageFn = void (*)(unsigned int, unsigned int, int, int);
using AttachFn = void (*)(unsigned int, unsigned int, unsigned int, unsigned int);
using BlitFn = void (*)(int, int, int, int, int, int, int, int, unsigned int, unsigned int);
using DeleteFn = void (*)(int, const unsigned int*);
using ClearColorFn = void (*)(float, float, float, float);
using ClearFn = void (*)(unsigned int);
using GetFloatFn = void (*)(unsigned int, float*);
using FinishFn = void (*)();
unsigned int gFrameBuffer = 0, gColorBuffer = 0;
unsigned int gScaledBuffer = 0, gScaledColor = 0;  // the whole multiple, when the final size is not one
int gScaledWidth = 0, gScaledHeight = 0;
constexpr unsigned int kFramebuffer = 0x8D40, kRenderbuffer = 0x8D41, kReadFramebuffer = 0x8CA8,
                       kDrawFramebuffer = 0x8CA9, kColorAttachment0 = 0x8CE0, kRgba8 = 0x8058,
                       kColorBufferBit = 0x4000, kNearest = 0x2600, kLinear = 0x2601,
                       kColorClearValue = 0x0C22;

template <typename Fn>
Fn Proc(const char* name) {
  return reinterpret_cast<Fn>(SDL_GL_GetProcAddress(name));
}

// An offscreen colour buffer of that size, with its framebuffer (bound when this returns).
void CreateBuffer(unsigned int* frame, unsigned int* color, int width, int height) {
  Proc<GenFn>("glGenRenderbuffers")(1, color);
  Proc<BindFn>("glBindRenderbuffer")(kRenderbuffer, *color);
  Proc<StorageFn>("glRenderbufferStorage")(kRenderbuffer, kRgba8, width, height);
  Proc<GenFn>("glGenFramebuffers")(1, frame);
  Proc<BindFn>("glBindFramebuffer")(kFramebuffer, *frame);
  Proc<AttachFn>("glFramebufferRenderbuffer")(kFramebuffer, kColorAttachment0, kRenderbuffer, *color);
}

void DeleteBuffer(unsigned int* frame, unsigned int* color) {
  if (!*frame) return;
  Proc<DeleteFn>("glDeleteFramebuffers")(1, frame);
  Proc<DeleteFn>("glDeleteRenderbuffers")(1, color);
  *frame = *color = 0;
}

void DeleteOffscreenFrame() {
  if (!gFrameBuffer) return;
  Proc<BindFn>("glBindFramebuffer")(kFramebuffer, 0);
  DeleteBuffer(&gFrameBuffer, &gColorBuffer);
  DeleteBuffer(&gScaledBuffer, &gScaledColor);
  gScaledWidth = gScaledHeight = 0;
}

void CreateOffscreenFrame() {
  if (gFrameBuffer || !gGlContext) return;
  if (!Proc<GenFn>("glGenFramebuffers") || !Proc<GenFn>("glGenRenderbuffers") || !Proc<BlitFn>("glBlitFramebuffer"))
    return;
  CreateBuffer(&gFrameBuffer, &gColorBuffer, gClientWidth, gClientHeight);
}

// The nearest-neighbour step of a frame shown at width x height: the largest whole multiple of the
// client size within it. False when that is the final size itself (or the frame is not larger than
// the client), so that one blit does all.
bool WholeMultiple(int width, int height, int* scaledWidth, int* scaledHeight) {
  int k = width / gClientWidth < height / gClientHeight ? width / gClientWidth : height / gClientHeight;
  *scaledWidth = k * gClientWidth;
  *scaledHeight = k * gClientHeight;
  return k >= 2 && (*scaledWidth != width || *scaledHeight != height);
}

// The buffer of the whole multiple, made or remade at that size; when this returns it is bound for
// drawing and the client frame for reading.
void BindScaledBuffer(int width, int height) {
  if (gScaledBuffer && (gScaledWidth != width || gScaledHeight != height))
    DeleteBuffer(&gScaledBuffer, &gScaledColor);
  if (!gScaledBuffer) {
    CreateBuffer(&gScaledBuffer, &gScaledColor, width, height);
    gScaledWidth = width;
    gScaledHeight = height;
  }
  Proc<BindFn>("glBindFramebuffer")(kReadFramebuffer, gFrameBuffer);
  Proc<BindFn>("glBindFramebuffer")(kDrawFramebuffer, gScaledBuffer);
}

// Mesa's software rasteriser renders a frame in worker threads after the draw calls have returned,
// into memory of the context's, and asks the X server about the window's drawable when a frame
// starts. Nothing of that may run on in the context's destruction, nor reach a window that is gone.
void FinishRendering() {
  if (auto finish = Proc<FinishFn>("glFinish")) finish();
}

// Once the window was destroyed from outside, the work in flight is finished and the context moved
// onto no drawable at all: from then on the engine's draws land in the offscreen frame at most, its
// deletes still free what they name, and nothing is sent about the window. Without that binding the context is released instead
// (the engine's calls then do nothing, and the context's destruction frees all it holds).
void LeaveLostWindow() {
  if (!gGlContext || gOffTheWindow || !PlatSdl_WindowLost()) return;
  FinishRendering();
  if (!PlatSdl_MakeCurrentWithoutDrawable(gGlContext)) SDL_GL_MakeCurrent(gSdlWindow, nullptr);
  gOffTheWindow = true;
}

void UpdateOffscreenFrame() {
  if (gFullscreen)
    CreateOffscreenFrame();
  else
    DeleteOffscreenFrame();
}

// Has the window's frame asked about now, while the window is known to exist: a clear that changes no
// pixel still makes the rasteriser look at its drawable, and the draws of the frame then use what it
// learnt.
void LookAtWindowFrame() {
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glPopAttrib();
}

bool EnsureVideo() { return PlatSdl_InitVideo(); }

// SDL falls back to a driver without a screen when there is no display. A window there is never seen
// and never comes to the front, so the first present would wait for it forever: without a display
// (unless such a driver was asked for by name) no window can be made.
bool HasScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  bool screenless = SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (screenless && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    SDL_Log("No display to open a window on.");
    return false;
  }
  return true;
}

// a / b rounded toward minus infinity (b > 0).
int64_t FloorDivide(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// An injected fault stays until the test clears it.
bool TakeFault(GLimpFault fault) { return gInjectedFault == fault; }

// The first screen's rectangle (the client size when there is no answer).
void ScreenBounds(int* x, int* y, int* width, int* height, int clientWidth, int clientHeight) {
  SDL_Rect r{0, 0, clientWidth, clientHeight};
  if (SDL_GetDisplayBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) r = SDL_Rect{0, 0, clientWidth, clientHeight};
  *x = r.x;
  *y = r.y;
  *width = r.w;
  *height = r.h;
}

}  // namespace

SDL_Window* PlatSdl_Window() { return gSdlWindow; }

void PlatSdl_ClientSize(int* width, int* height) {
  *width = gClientWidth;
  *height = gClientHeight;
}

void PlatSdl_WindowToClient(int* x, int* y) {
  int fx, fy, fw, fh;
  PlatSdl_FrameRect(&fx, &fy, &fw, &fh);
  int px = *x - fx, py = *y - fy;
  if (fw > 0 && fh > 0 && (fw != gClientWidth || fh != gClientHeight)) {
    px = int(FloorDivide((2 * int64_t(px) + 1) * gClientWidth, 2 * int64_t(fw)));
    py = int(FloorDivide((2 * int64_t(py) + 1) * gClientHeight, 2 * int64_t(fh)));
  }
  *x = px;
  *y = py;
}

void PlatSdl_FrameRect(int* x, int* y, int* width, int* height) {
  *x = *y = 0;
  *width = gClientWidth;
  *height = gClientHeight;
  if (!gSdlWindow || !gFullscreen || gClientWidth <= 0 || gClientHeight <= 0) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(gSdlWindow, &ww, &wh);
  if (ww <= 0 || wh <= 0) return;
  // The largest centred rectangle of the client's aspect.
  if (int64_t(ww) * gClientHeight <= int64_t(wh) * gClientWidth) {
    *width = ww;
    *height = int(int64_t(ww) * gClientHeight / gClientWidth);
  } else {
    *height = wh;
    *width = int(int64_t(wh) * gClientWidth / gClientHeight);
  }
  *x = (ww - *width) / 2;
  *y = (wh - *height) / 2;
}

bool Win_Create(const char* title, int clientWidth, int clientHeight, bool fullscreen, int x, int y) {
  if (gSdlWindow || !EnsureVideo() || !HasScreen()) return false;
  // The pixel format is fixed when an SDL window is made: ask for what the engine will ask for.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
  int w = clientWidth, h = clientHeight;
  if (fullscreen) {
    // Made borderless at the screen's size as well: without a window manager nobody would honour
    // the full-screen request and the window would stay at the client size.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    ScreenBounds(&x, &y, &w, &h, clientWidth, clientHeight);
  }
  gSdlWindow = SDL_CreateWindow(title, x, y, w, h, flags);
  PlatSdl_WatchWindow(gSdlWindow);
  gClientWidth = clientWidth;
  gClientHeight = clientHeight;
  gFullscreen = fullscreen;
  return gSdlWindow != nullptr;
}

void Win_Destroy() {
  GLimp_DeleteContext();
  PlatSdl_RetireWindow();
  if (gSdlWindow) SDL_DestroyWindow(gSdlWindow);
  gSdlWindow = nullptr;
  // Messages for a window that is gone are never delivered, least of all to the next window.
  Win_DiscardWindowMessages();
}

// A window destroyed from outside no longer exists for the engine, though the game still has to
// destroy its own side of it.
bool Win_Exists() { return gSdlWindow != nullptr && !PlatSdl_WindowLost(); }

void Win_Show() {
  if (!gSdlWindow) return;
  SDL_ShowWindow(gSdlWindow);
  // A new window comes to the front, as it does on the desktop the game was made for; without a
  // window manager nobody else would give it the focus.
  SDL_RaiseWindow(gSdlWindow);
  SDL_SetWindowInputFocus(gSdlWindow);
  SDL_PumpEvents();
  // A window manager frames the window when it is shown; from then on its outer size is known.
  if (!gFullscreen) PlatSdl_AwaitFrame();
}

void Win_MoveTo(int x, int y) {
  if (!gSdlWindow) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(gSdlWindow, &top, &left, &bottom, &right);
  SDL_SetWindowPosition(gSdlWindow, x + left, y + top);  // SDL places the client area
}

void Win_SetCaption(const char* text) {
  if (gSdlWindow) SDL_SetWindowTitle(gSdlWindow, text ? text : "");
}

bool Win_IsForeground() {
  if (!gSdlWindow) return false;
  return (SDL_GetWindowFlags(gSdlWindow) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void Win_SetFullscreen(bool fullscreen, int x, int y) {
  if (!gSdlWindow) return;
  if (fullscreen) {
    int sx, sy, sw, sh;
    ScreenBounds(&sx, &sy, &sw, &sh, gClientWidth, gClientHeight);
    SDL_SetWindowBordered(gSdlWindow, SDL_FALSE);
    SDL_SetWindowSize(gSdlWindow, sw, sh);
    SDL_SetWindowPosition(gSdlWindow, sx, sy);
    SDL_SetWindowFullscreen(gSdlWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(gSdlWindow, 0);
    SDL_SetWindowBordered(gSdlWindow, SDL_TRUE);
    SDL_SetWindowSize(gSdlWindow, gClientWidth, gClientHeight);
    Win_MoveTo(x, y);  // with the frame as far as it is known yet
  }
  gFullscreen = fullscreen;
  if (gGlContext) UpdateOffscreenFrame();
}

void Win_Minimise() {
  if (gSdlWindow) SDL_MinimizeWindow(gSdlWindow);
}

void Win_OuterSize(int clientWidth, int clientHeight, int* outerWidth, int* outerHeight) {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (gSdlWindow) SDL_GetWindowBordersSize(gSdlWindow, &top, &left, &bottom, &right);
  *outerWidth = clientWidth + left + right;
  *outerHeight = clientHeight + top + bottom;
}

void Win_ScreenSize(int* width, int* height) {
  SDL_DisplayMode mode{};
  if (EnsureVideo() && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    *width = mode.w;
    *height = mode.h;
  } else {
    *width = 0;
    *height = 0;
  }
}

int GLimp_ChoosePixelFormat(int colorBits, bool /*accelerated*/) {
  if (!gSdlWindow || TakeFault(GLimpFault::PixelFormat)) return 0;
  // The visual was chosen with the window; any colour depth is served by it.
  (void)colorBits;
  return 1;
}

bool GLimp_CreateContext() {
  if (!gSdlWindow || TakeFault(GLimpFault::CreateContext)) return false;
  if (gGlContext) return true;
  gGlContext = SDL_GL_CreateContext(gSdlWindow);
  return gGlContext != nullptr;
}

bool GLimp_MakeCurrent() {
  if (!gSdlWindow || !gGlContext || PlatSdl_WindowLost() || TakeFault(GLimpFault::MakeCurrent)) return false;
  if (SDL_GL_MakeCurrent(gSdlWindow, gGlContext) != 0) return false;
  UpdateOffscreenFrame();
  return true;
}

void GLimp_DeleteContext() {
  if (gGlContext) {
    // A loss the server has already reported is heard first, so that a window that is gone is never
    // bound again on the way out.
    if (PlatSdl_SyncWindowLost())
      LeaveLostWindow();
    else
      FinishRendering();
    // The offscreen buffers go with the context: deleting them would bind the window's own frame
    // again, which may be gone by now.
    gFrameBuffer = gColorBuffer = gScaledBuffer = gScaledColor = 0;
    gScaledWidth = gScaledHeight = 0;
    SDL_GL_MakeCurrent(gSdlWindow, nullptr);
    SDL_GL_DeleteContext(gGlContext);
  }
  gGlContext = nullptr;
  gOffTheWindow = false;
  gExtensions.clear();
}

void GLimp_SwapBuffers() {
  if (!gSdlWindow || !gGlContext) return;
  if (PlatSdl_WindowLost() || !PlatSdl_CheckWindowExists()) {
    LeaveLostWindow();
    return;
  }
  if (gFrameBuffer) {
    int x, y, w, h, dw = 0, dh = 0;
    PlatSdl_FrameRect(&x, &y, &w, &h);
    SDL_GL_GetDrawableSize(gSdlWindow, &dw, &dh);
    auto bind = Proc<BindFn>("glBindFramebuffer");
    bind(kReadFramebuffer, gFrameBuffer);
    bind(kDrawFramebuffer, 0);
    // Black bars around the frame; the engine's own clear colour is kept.
    float saved[4] = {0, 0, 0, 1};
    Proc<GetFloatFn>("glGetFloatv")(kColorClearValue, saved);
    Proc<ClearColorFn>("glClearColor")(0, 0, 0, 1);
    Proc<ClearFn>("glClear")(kColorBufferBit);
    Proc<ClearColorFn>("glClearColor")(saved[0], saved[1], saved[2], saved[3]);
    // Window rows count from the top, GL rows from the bottom.
    auto blit = Proc<BlitFn>("glBlitFramebuffer");
    int sw = 0, sh = 0;
    if (WholeMultiple(w, h, &sw, &sh)) {
      BindScaledBuffer(sw, sh);
      blit(0, 0, gClientWidth, gClientHeight, 0, 0, sw, sh, kColorBufferBit, kNearest);
      bind(kReadFramebuffer, gScaledBuffer);
      bind(kDrawFramebuffer, 0);
      blit(0, 0, sw, sh, x, dh - y - h, x + w, dh - y, kColorBufferBit, kLinear);
    } else {
      bool exact = w % gClientWidth == 0 && h % gClientHeight == 0;
      blit(0, 0, gClientWidth, gClientHeight, x, dh - y - h, x + w, dh - y, kColorBufferBit,
           exact ? kNearest : kLinear);
    }
    SDL_GL_SwapWindow(gSdlWindow);
    bind(kFramebuffer, gFrameBuffer);
    return;
  }
  SDL_GL_SwapWindow(gSdlWindow);
  if (PlatSdl_CheckWindowExists())
    LookAtWindowFrame();
  else
    LeaveLostWindow();
}

void* GLimp_GetProcAddress(const char* name) {
  if (!gGlContext) return nullptr;
  // The engine looks the swap control up by its WGL name; here the swap interval is SDL's.
  if (std::strcmp(name, "wglSwapIntervalEXT") == 0) return reinterpret_cast<void*>(&GLimp_SetSwapInterval);
  return SDL_GL_GetProcAddress(name);
}

bool GLimp_SetSwapInterval(int interval) { return gGlContext && SDL_GL_SetSwapInterval(interval) == 0; }

const char* GLimp_ExtensionString() {
  if (!gGlContext) return "";
  if (gExtensions.empty()) {
    // Collect the context's extensions; report swap control under the name the engine probes for,
    // since SDL always offers a swap interval.
    using GetStringFn = const unsigned char* (*)(unsigned int);
    using GetStringiFn = const unsigned char* (*)(unsigned int, unsigned int);
    using GetIntegervFn = void (*)(unsigned int, int*);
    auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
    auto getStringi = reinterpret_cast<GetStringiFn>(SDL_GL_GetProcAddress("glGetStringi"));
    auto getIntegerv = reinterpret_cast<GetIntegervFn>(SDL_GL_GetProcAddress("glGetIntegerv"));
    const unsigned int kExtensions = 0x1F03, kNumExtensions = 0x821D;
    std::string all;
    if (getString)
      if (const unsigned char* s = getString(kExtensions)) all = reinterpret_cast<const char*>(s);
    if (all.empty() && getStringi && getIntegerv) {
      int count = 0;
      getIntegerv(kNumExtensions, &count);
      for (int i = 0; i < count; ++i)
        if (const unsigned char* s = getStringi(kExtensions, unsigned(i))) {
          all += reinterpret_cast<const char*>(s);
          all += ' ';
        }
    }
    gExtensions = "GL_EXT_swap_control ";
    size_t pos = 0;
    while (pos < all.size()) {
      size_t end = all.find(' ', pos);
      if (end == std::string::npos) end = all.size();
      std::string ext = all.substr(pos, end - pos);
      bool rect = ext == "GL_EXT_texture_rectangle" || ext == "GL_NV_texture_rectangle" ||
                  ext == "GL_ARB_texture_rectangle";
      if (!ext.empty() && !(rect && gHideRectTextures) && ext != "GL_EXT_swap_control") gExtensions += ext + " ";
      pos = end + 1;
    }
    // Mesa names rectangle textures by their ARB name; the engine knows them by the EXT one.
    if (!gHideRectTextures && all.find("GL_ARB_texture_rectangle") != std::string::npos &&
        gExtensions.find("GL_EXT_texture_rectangle") == std::string::npos)
      gExtensions += "GL_EXT_texture_rectangle ";
  }
  return gExtensions.c_str();
}

void GLimp_InjectFaultForTests(GLimpFault fault) { gInjectedFault = fault; }

void GLimp_HideRectTexturesForTests(bool hide) {
  gHideRectTextures = hide;
  gExtensions.clear();
}
