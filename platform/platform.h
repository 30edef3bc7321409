// platform.h: everything the engine asks of the host, declared once.
//
// The engine is written against the services of a desktop system of the Windows kind (one window with
// an OpenGL context, a message queue, virtual-key codes, a cursor display count, alert boxes, a shell,
// a performance counter, threads and auto-reset events, a sound device with secondary buffers, an
// imaging kit). This header is that host, in the engine's terms; platform/sdl2, platform/posix,
// platform/common and the codec folders implement it over SDL2, Mesa OpenGL, POSIX and the codec
// libraries. Nothing in engine/ or game/ includes SDL or a codec header.
// platform/headless implements it a second time with no window system at all, for the tests that
// check no pixel (platform/headless/headless.h is how they drive it); the build chooses the file set.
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
#include <ctime>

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
// fopen() of the mapped name, for regular files only: a folder, a FIFO, a device (or a link to one) is
// refused like a missing file, and the open itself never waits (a FIFO with no writer cannot hold the
// game up). Null when the file cannot be opened.
FILE* Sys_OpenFile(const char* windowsName, const char* mode);
// remove() of the mapped name. False when the file could not be removed (or was not there).
bool Sys_RemoveFile(const char* windowsName);
// One part of a file to write: size bytes from data.
struct SysFileBlock {
  const void* data;
  size_t size;
};
// Why a file could not be written, as far as the host tells: its folder is missing (or a part of
// the path is no folder), closed to us, on a read-only disk, the name is a folder itself, or anything
// else (a full disk, a failed write, flush or close, a test fault).
enum class SysWriteError : uint8_t { None, NoFolder, NoAccess, ReadOnlyDisk, IsFolder, Other };
// Writes a file whole from its blocks, one after another: into a temporary file beside it (the
// name with ".tmp" added), every write, the flush to the disk and the close checked, then renamed
// over the file in one step. False on any failure: the temporary is removed and the file keeps its
// old bytes, or stays absent; error (when not null) is then set to the cause, else to None. The new
// file keeps the old one's permissions.
bool Sys_WriteFileWhole(const char* windowsName, const SysFileBlock* blocks, int count, SysWriteError* error);
// Test hook: the next whole-file writes fail at that step until it is set back to None (Write: half
// of the first block is written, then the write fails as on a full disk).
enum class FileWriteFault : uint8_t { None, Open, Write, Flush, Close, Rename };
void Sys_InjectFileWriteFaultForTests(FileWriteFault fault);

// ---- 2. Clock --------------------------------------------------------------------------------------
// The performance counter: a monotonic tick count and its ticks per second. False when there is none.
bool Sys_QueryCounterFrequency(int64_t* ticksPerSecond);
int64_t Sys_ReadCounter();
// The fallback millisecond timer (32 bits, wraps).
uint32_t Sys_ReadTimerMs();
// The calendar time of now (seconds since 1970-01-01 00:00 UTC) and its broken-down form in the host's
// time zone, as the C library gives it.
void Sys_ReadLocalTime(std::time_t* when, std::tm* local);
// Gives the processor away for about this many milliseconds. Spinning waits sleep through all but
// their last millisecond with it, so that they keep their timing without burning a core.
void Sys_SleepMs(uint32_t ms);
// Gives the processor away until the performance counter reads `counter` or more: one absolute
// sleep, however late the call comes. Returns at once for a counter already reached.
void Sys_SleepUntilCounter(int64_t counter);

// ---- 3. Window -------------------------------------------------------------------------------------
// One window at a time, created ready for an OpenGL context. Sizes are client sizes in pixels;
// positions are those of the window's outer top-left corner, frame included.
// Full screen shows the client frame filling the screen with its aspect kept, whatever modes the
// display offers (nearest-neighbour to the largest whole multiple, then one linear step, black bars);
// pointer positions stay in client coordinates.

// Creates the window (hidden until Win_Show) at screen position x, y. False when it cannot be created.
bool Win_Create(const char* title, int clientWidth, int clientHeight, bool fullscreen, int x, int y);
void Win_Destroy();
// False once the window is destroyed, by Win_Destroy or from outside (a window manager killing it).
bool Win_Exists();
// Shows the window and brings it to the front. A window manager frames a window only once it is
// shown: a windowed window returns from here framed (waiting up to half a second for the window
// manager), so that Win_OuterSize includes the frame from then on.
void Win_Show();
// Moves the window's outer top-left corner to x, y.
void Win_MoveTo(int x, int y);
void Win_SetCaption(const char* text);
// True while the window has the input focus of the desktop (the "foreground window").
bool Win_IsForeground();
// Moves the window between windowed (caption, no sizing border, no maximise box) and full screen.
void Win_SetFullscreen(bool fullscreen, int x, int y);
void Win_Minimise();
// The outer size of a window of the given client size in the caption style (frame included; before
// the window is framed the frame is not known and counts as none).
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
  Destroy,     // the window was destroyed from outside; X errors its leftovers cause are not fatal
  Paint,       // part of the window must be drawn again
  Activate,    // the application came to the front
  Deactivate,  // another application came to the front
  Quit,        // the quit message posted by Win_PostQuit
  Other        // anything else: handled by the default procedure
};
// Takes exactly one message off the queue; with wait, blocks until there is one. A close, a quit or
// the window's destruction is taken first, wherever it waits behind other messages; the pointer
// moves waiting in the queue count as one message (the pointer itself is polled).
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
// Keys are Windows virtual-key codes. State is the physical state at the moment of the call (at most
// a millisecond old: the queries of one moment share one look at the window system's input), read
// without handling any queued window message (so it is right inside the engine's key-release waits).
// A press that is over before anyone asked (a quick tap, a click whose press and release come
// together) is not lost: a key's or button's press reads as down at the first query of that key or
// button after it came, and from then on until the next window message is taken (Win_TakeMessage:
// the frame's end, a step of a wait that handles messages) or, for a key, until a wait for its
// release asks In_IsVirtualKeyStillDown. A press that nobody queries before the second message taken
// after it is dropped.
// The virtual key of a letter, digit or punctuation character is the key that carries that character
// in the keyboard layout in force (followed when the layout changes while the game runs); the other
// keys (function keys, arrows, Shift, Control, Escape, Return, Backspace, the keypad...) keep their
// place whatever the layout.
bool In_IsVirtualKeyDown(uint16_t virtualKey);
// For a wait for the key's release: the key's physical state alone. A press already read is over
// with this call (the key reads up from now on unless it is down or pressed again).
bool In_IsVirtualKeyStillDown(uint16_t virtualKey);
// The keyboard layout's translations: virtual key to scan code, and scan code back to the virtual key
// that does not tell left from right (0x10 for either Shift, 0x11 for either Control).
uint16_t In_VirtualKeyToScanCode(uint16_t virtualKey);
uint16_t In_ScanCodeToVirtualKey(uint16_t scanCode);
// Clears the keyboard state the host keeps for the thread (all keys up and untoggled, no press
// waiting to be read).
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
// A stand-in for a sound device with secondary buffers: each buffer holds PCM bytes in its own format
// and plays once or as a ring; the software mixer (platform/sound) resamples every playing buffer to
// 44,100 Hz stereo 16-bit with its volume and pan, and the host's audio device (platform/sdl2) only
// asks it for the next block. Volumes and pans are in hundredths of a decibel. All calls are safe from
// any thread (one lock inside the mixer); a KSound's own calls come from the main thread and its
// stream thread. With no audio output (none present, or SDL's dummy driver) everything works the same
// and nothing is heard: tests then pull the mix themselves with SndDev_Mix.

// The platform's wave format description (the 16-byte "fmt " record of a WAV file, field for field).
struct SndFormat {
  uint16_t formatTag;       // 1 = PCM; the only tag buffers accept
  uint16_t channels;        // 1 or 2
  uint32_t samplesPerSec;   // 100..200000 Hz
  uint32_t avgBytesPerSec;  // not checked
  uint16_t blockAlign;      // bytes per frame: channels x bitsPerSample / 8
  uint16_t bitsPerSample;   // 8 (unsigned) or 16 (signed, little-endian)
};
static_assert(sizeof(SndFormat) == 16, "SndFormat mirrors the 16-byte PCM format record of WAV files");

constexpr uint32_t kSndMixRate = 44100;          // frames per second of the mix
constexpr int32_t kSndVolumeSilent = -10000;     // buffer volume: -10000 (silent) .. 0 (as recorded)
constexpr int32_t kSndPanLeft = -10000;          // buffer pan: -10000 (right silent) .. 10000
constexpr int32_t kSndPanRight = 10000;

// KSound's first object opens the device, its last closes it. False when there is no mixer at all
// (only SndDev_FailNextOpenForTests makes it fail; a missing audio output still opens a silent one).
bool SndDev_Open();
void SndDev_Close();
bool SndDev_IsOpen();
// True while a host audio device plays the mix (false with the dummy driver or no device).
bool SndDev_HasOutput();
// The mixer: the next `frames` frames of all playing buffers into out (interleaved left, right).
// Advances the buffers' play positions and signals their position events. The audio device calls it
// from its own thread; tests call it directly (only while SndDev_HasOutput is false). Silence when
// the device is not open.
void SndDev_Mix(int16_t* out, uint32_t frames);
// Test hook: the next SndDev_Open fails, as when no sound device can be created.
void SndDev_FailNextOpenForTests();

struct SndBuffer;
enum class SndResult : uint8_t { Ok, Failed, BufferLost };
// A silent, stopped buffer of `bytes` bytes (4..0x0FFFFFFF) in the given format, volume 0, pan 0, at
// its own rate. withNotify allows position notifications. Null when the device is not open, the format
// is one the mixer cannot take, or there is no memory.
SndBuffer* SndBuf_Create(const SndFormat* format, uint32_t bytes, bool withNotify);
void SndBuf_Release(SndBuffer* buffer);   // stops it first; null is ignored
uint32_t SndBuf_Size(const SndBuffer* buffer);
// Locks bytes offset..offset+bytes-1 for writing and returns where to write them (their current
// contents); the mix hears the new bytes at SndBuf_Unlock. One lock at a time per buffer. Null when the
// range is outside the buffer, the buffer is already locked or its memory is lost.
void* SndBuf_Lock(SndBuffer* buffer, uint32_t offset, uint32_t bytes);
void SndBuf_Unlock(SndBuffer* buffer, void* locked);
// Plays from the current position, once or looped as a ring. BufferLost while its memory is lost.
SndResult SndBuf_Play(SndBuffer* buffer, bool looped);
void SndBuf_Stop(SndBuffer* buffer);      // keeps the position
bool SndBuf_IsPlaying(const SndBuffer* buffer);
bool SndBuf_IsLooping(const SndBuffer* buffer);
// The play position in bytes (a whole frame). Setting it fails beyond the end; it is rounded down to a
// whole frame. A buffer played once goes back to 0 when it reaches its end.
uint32_t SndBuf_GetPosition(const SndBuffer* buffer);
bool SndBuf_SetPosition(SndBuffer* buffer, uint32_t bytes);
// Volume -10000..0, pan -10000..10000; false (unchanged) outside those ranges.
bool SndBuf_SetVolume(SndBuffer* buffer, int32_t hundredthsDb);
int32_t SndBuf_GetVolume(const SndBuffer* buffer);
bool SndBuf_SetPan(SndBuffer* buffer, int32_t hundredthsDb);
int32_t SndBuf_GetPan(const SndBuffer* buffer);
// Playback rate in Hz; 0 or less restores the format's own. False (unchanged) outside 100..200000.
bool SndBuf_SetFrequency(SndBuffer* buffer, int32_t hz);
uint32_t SndBuf_GetFrequency(const SndBuffer* buffer);
// Lost memory: a lost buffer is silent and stopped, refuses locks and plays; Restore gives it back
// zeroed memory. False when the memory cannot be restored (the buffer stays lost).
bool SndBuf_Restore(SndBuffer* buffer);
bool SndBuf_IsLost(const SndBuffer* buffer);
// Test hook: the buffer loses its memory now; with restoreFails its next restores fail too.
void SndBuf_SimulateLossForTests(SndBuffer* buffer, bool restoreFails);

// Position notifications: the mix signals an event when the play position passes its offset (reaches
// it from before; a start at the offset itself does not count, a wrap to 0 passes offset 0).
struct SndNotify;
struct SndNotifyPosition {
  uint32_t offset;   // bytes
  PlatEvent* event;  // signalled from the mixing thread; must outlive the registration
};
constexpr int kSndMaxNotifyPositions = 16;
// The notification interface of a buffer made withNotify; null otherwise or with one outstanding.
SndNotify* SndBuf_QueryNotify(SndBuffer* buffer);
// Replaces the registered positions. False when count is outside 0..16, an offset is beyond the
// buffer or an event is null, or the buffer is playing.
bool SndNotify_SetPositions(SndNotify* notify, const SndNotifyPosition* positions, int count);
// Unregisters every position (so no event is signalled after its owner closes it) and frees the
// interface. Null is ignored.
void SndNotify_Release(SndNotify* notify);

// Ogg Vorbis decoding (vorbisfile), for KSound. A decoder is opaque; output is always interleaved
// 16-bit signed little-endian PCM.
struct SndOgg;
struct SndOggCallbacks {  // the data source's read, seek, close and tell, as vorbisfile calls them
  size_t (*read)(void* buffer, size_t size, size_t count, void* source);
  int (*seek)(void* source, int64_t offset, int origin);  // origin 0 start, 1 current, 2 end
  int (*close)(void* source);
  long (*tell)(void* source);
};
// Opens a decoder on an open file, which it then owns (SndOgg_Clear closes it). Null when the file
// holds no Ogg Vorbis stream or there is no memory; the caller still owns and closes the file then.
SndOgg* SndOgg_OpenFile(FILE* file);
// Opens a decoder over a data source. Null when it holds no Ogg Vorbis stream or there is no memory.
SndOgg* SndOgg_OpenCallbacks(void* source, const SndOggCallbacks* callbacks);
// Channel count and rate of the current link. False when there is none.
bool SndOgg_Info(SndOgg* decoder, int* channels, long* rate);
// Decodes at most `bytes` bytes. The bytes written, 0 at the end of the data, negative on an error.
long SndOgg_Read(SndOgg* decoder, char* out, int bytes);
// Seeks to a time in seconds (0.0 rewinds). False when the stream cannot seek there.
bool SndOgg_TimeSeek(SndOgg* decoder, double seconds);
// Closes the decoder (and its file, if it owns one) and frees it. Null is ignored.
void SndOgg_Clear(SndOgg* decoder);


// ---- 12. Imaging kit -------------------------------------------------------------------------------
// Picture decoders and encoders (platform/imaging, over libpng, libjpeg, libtiff, OpenJPEG and small
// readers of our own for Targa, BMP and PCX). An image is RGBA bytes, top row first, with the bit count
// and alpha flag of the file it came from. Bad input never crashes: it gives an empty image (0 x 0).
// Any thread; an image is used by one thread at a time.
enum class ImgType : uint8_t {
  Unknown = 0,
  Bmp = 1,
  Jpeg = 3,
  Png = 4,
  Tiff = 6,
  Targa = 7,
  Pcx = 8,
  Jpeg2000 = 11,  // reached only by the fall-back that tries every format
};
struct ImgImage;
// Larger pictures are refused as corrupt (the result is empty): per side, and in pixels overall. The
// game's own pictures are at most 1024 on a side; one at the cap decodes into 64 MB.
constexpr int kImgMaxSide = 4096;
constexpr int64_t kImgMaxPixels = int64_t(kImgMaxSide) * kImgMaxSide;

// Decodes the file as `type`; when that fails, every other format is tried. A missing or undecodable
// file gives an empty image. Null only when there is no memory for the image object itself.
ImgImage* Img_LoadFile(const char* windowsName, ImgType type);
// The same over bytes in memory (the fuzz targets call it).
ImgImage* Img_DecodeMemory(const uint8_t* data, size_t size, ImgType type);
// Decodes as exactly that type, without the fall-back. False (image left empty) when it fails.
bool Img_DecodeAs(ImgImage* image, const uint8_t* data, size_t size, ImgType type);
// An image from 32-bit BGRA pixels (rowBytes apart, bottom row first unless topDown). Null without
// memory or for a size outside the limits.
ImgImage* Img_CreateFromBgra(const uint8_t* pixels, int width, int height, int rowBytes, bool topDown);
// Encodes as BMP (32-bit), JPEG (quality 90, no alpha), Targa (32-bit) or PNG (RGBA) to a host path or
// a Windows-style name. False when the type cannot be written or the file cannot be.
bool Img_Save(const ImgImage* image, const char* fileName, ImgType type);
void Img_Free(ImgImage* image);  // null is ignored

int Img_Width(const ImgImage* image);   // 0 when empty
int Img_Height(const ImgImage* image);
int Img_BitCount(const ImgImage* image);  // 8, 24 or 32 as the file stored it; 0 when empty
bool Img_HasAlpha(const ImgImage* image);  // the file carries an alpha channel
// The colour of pixel x, y with y counted from the BOTTOM row. False (zeros) outside the image.
bool Img_GetPixel(const ImgImage* image, int x, int yFromBottom, uint8_t rgba[4]);
// One row as RGBA bytes (Img_Width x 4), the row counted from the BOTTOM; null outside the image.
const uint8_t* Img_RowFromBottom(const ImgImage* image, int yFromBottom);
// All pixels as RGBA bytes, top row first, Img_Width x 4 bytes a row; null when empty.
const uint8_t* Img_Pixels(const ImgImage* image);
