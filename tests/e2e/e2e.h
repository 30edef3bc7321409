// e2e.h: running the real program in a copy of its folder and driving it with real X input.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Output of a command (its standard output), run through the shell with our own fixed arguments.
inline std::string Capture(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

inline void Run(const std::string& command) { (void)std::system(command.c_str()); }

// Polls until the condition holds or the time is up.
template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = 20s) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return condition();
}

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};

class Program {
 public:
  // A fresh copy of the built program folder, named after the test.
  explicit Program(const std::string& name) : folder_(fs::path(VARNHOLM_TEST_TMP) / name) {
    fs::remove_all(folder_);
    fs::copy(VARNHOLM_PROGRAM_DIR, folder_, fs::copy_options::recursive);
    for (const char* file : {"prefs", "screenshot.jpg", "screenshot.tga", "alerts.log"}) fs::remove(folder_ / file);
  }
  ~Program() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  const fs::path& Folder() const { return folder_; }

  void Start() {
    std::string exe = (folder_ / "varnholm").string();
    std::string alertLog = "VARNHOLM_ALERT_LOG=" + (folder_ / "alerts.log").string();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(alertLog);
    env.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    char* argv[] = {exe.data(), nullptr};
    // The program runs in its own folder, so anything it writes by a bare name lands there too.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder_.c_str());
    int spawned = posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(spawned, 0);
  }

  // Waits for the program's window with this client size; returns its id ("" if none came).
  std::string AwaitWindow(int width, int height) {
    std::string id;
    WaitFor([&] {
      for (const std::string& candidate : Windows()) {
        Geometry g = GeometryOf(candidate);
        if (g.width == width && g.height == height) {
          id = candidate;
          return true;
        }
      }
      return false;
    });
    return id;
  }

  // Waits until the program runs its frame loop: F12 writes a screenshot only from inside the loop.
  // The screenshots it made are removed again.
  bool AwaitFrameLoop() {
    fs::path shot = folder_ / "screenshot.jpg";
    bool running = WaitFor([&] {
      Key("F12");
      return WaitFor([&] { return fs::exists(shot); }, 500ms);
    });
    std::this_thread::sleep_for(200ms);  // the launcher writes its pair while F12 is held
    fs::remove(shot);
    fs::remove(folder_ / "screenshot.tga");
    return running;
  }

  // Waits for the program's end; its exit code, or -1 if it did not end in time.
  int AwaitExit(std::chrono::milliseconds limit = 20s) {
    int status = 0;
    bool ended = WaitFor([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, limit);
    if (!ended) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  bool Running() { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

  // Sends the running program a signal, as the desktop or a terminal does at logout or on Ctrl+C.
  void Signal(int signal) {
    if (pid_ > 0) kill(pid_, signal);
  }

  std::string Alerts() const {
    std::ifstream in(folder_ / "alerts.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  static std::vector<std::string> Windows() {
    std::vector<std::string> ids;
    std::string out = Capture("xdotool search --onlyvisible --name '^Varnholm$' 2>/dev/null");
    size_t pos = 0;
    while (pos < out.size()) {
      size_t end = out.find('\n', pos);
      if (end == std::string::npos) end = out.size();
      if (end > pos) ids.push_back(out.substr(pos, end - pos));
      pos = end + 1;
    }
    return ids;
  }

  static Geometry GeometryOf(const std::string& id) {
    Geometry g;
    std::string out = Capture("xdotool getwindowgeometry --shell " + id + " 2>/dev/null");
    std::sscanf(out.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &g.x, &g.y, &g.width, &g.height);
    return g;
  }

  // Real input through the X server.
  // The game follows the pointer by the window system's motion, which a warp alone does not always
  // give: the pointer is warped next to the spot and moved the last pixel.
  static void MovePointer(const std::string& window, int x, int y) {
    Run("xdotool mousemove --window " + window + " " + std::to_string(x - 1) + " " + std::to_string(y));
    Run("xdotool mousemove_relative -- 1 0");
  }
  static void Click(const std::string& window, int x, int y) {
    MovePointer(window, x, y);
    std::this_thread::sleep_for(100ms);  // let a few frames see the pointer before the press
    Run("xdotool mousedown 1");
    std::this_thread::sleep_for(100ms);
    Run("xdotool mouseup 1");
  }
  static void Key(const std::string& key) {
    Run("xdotool keydown " + key);
    std::this_thread::sleep_for(100ms);
    Run("xdotool keyup " + key);
  }
  static void Close(const std::string& window) { Run(std::string(VARNHOLM_WM_CLOSE) + " " + window); }

 private:
  fs::path folder_;
  pid_t pid_ = -1;
};

// The pointer at a spot, and a few frames to see it there.
inline void PointAt(const std::string& window, int x, int y) {
  Program::MovePointer(window, x, y);
  std::this_thread::sleep_for(150ms);
}

// One click; the pause after it keeps two clicks on a held-repeat button more than its first wait
// (300 ms) apart, so that each click is one step.
inline void ClickAt(const std::string& window, int x, int y) {
  PointAt(window, x, y);
  Run("xdotool mousedown 1");
  std::this_thread::sleep_for(100ms);
  Run("xdotool mouseup 1");
  std::this_thread::sleep_for(350ms);
}

// Quick input, as xdotool's click and key send it: the press and the release back to back, both
// before the game's next frame looks (a touchpad's tap-to-click comes the same way).
// False when xdotool could not send it.
inline bool QuickClick() { return std::system("xdotool click 1") == 0; }
inline bool QuickClickAt(const std::string& window, int x, int y) {
  PointAt(window, x, y);
  return QuickClick();
}
inline bool QuickKey(const std::string& key) { return std::system(("xdotool key " + key).c_str()) == 0; }

// F12 in the game window: the frame as "screenshot.jpg", decoded (null if none came). A PNG copy stays
// in the program's folder under keepAs, for a person to look at after the run.
inline ImgImage* TakeScreenshot(Program& program, const char* keepAs) {
  fs::path shot = program.Folder() / "screenshot.jpg";
  fs::remove(shot);
  Program::Key("F12");
  if (!WaitFor([&] { return fs::exists(shot) && fs::file_size(shot) > 0; }, 10s)) return nullptr;
  std::this_thread::sleep_for(300ms);  // the file is written within one frame
  ImgImage* image = Img_LoadFile(shot.c_str(), ImgType::Jpeg);
  if (image) Img_Save(image, (program.Folder() / keepAs).c_str(), ImgType::Png);
  return image;
}

// F12 in the game window without the waits a person would take, in two steps so that the test can go
// on between them: a short press (the game writes the frame it shows at that moment), then the file
// read as soon as it is whole (null if none came). A PNG copy stays in the program's folder under keepAs.
inline void PressScreenshotKey(Program& program) {
  fs::remove(program.Folder() / "screenshot.jpg");
  Run("xdotool keydown F12");
  std::this_thread::sleep_for(40ms);
  Run("xdotool keyup F12");
}
inline ImgImage* CollectScreenshot(Program& program, const char* keepAs) {
  fs::path shot = program.Folder() / "screenshot.jpg";
  std::uintmax_t size = 0;
  bool whole = WaitFor(
      [&] {
        std::error_code error;
        std::uintmax_t now = fs::file_size(shot, error);
        if (error || now == 0) return false;
        bool same = now == size;
        size = now;
        return same;
      },
      5s);
  if (!whole) return nullptr;
  ImgImage* image = Img_LoadFile(shot.c_str(), ImgType::Jpeg);
  if (image) Img_Save(image, (program.Folder() / keepAs).c_str(), ImgType::Png);
  return image;
}

// The text tesseract reads in a rectangle of a screenshot (screen pixels, right and bottom excluded):
// the rectangle is scaled 3x without smoothing and turned into dark print on light grey, which the
// game's pixel fonts read well as (light print is inverted; dark print, lightPrint false, is kept).
// Lines are joined by single spaces.
inline std::string ReadText(const ImgImage* shot, int left, int top, int right, int bottom, const fs::path& scratch,
                            bool lightPrint = true) {
  const int scale = 3, w = (right - left) * scale, h = (bottom - top) * scale;
  std::vector<uint8_t> bgra(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t p[4] = {};
      Img_GetPixel(shot, left + x / scale, Img_Height(shot) - 1 - (top + y / scale), p);
      uint8_t luminance = uint8_t((p[0] * 3 + p[1] * 6 + p[2]) / 10);
      uint8_t grey = lightPrint ? uint8_t(255 - luminance) : luminance;
      uint8_t* q = &bgra[(size_t(y) * w + x) * 4];
      q[0] = q[1] = q[2] = grey;
      q[3] = 255;
    }
  ImgImage* image = Img_CreateFromBgra(bgra.data(), w, h, w * 4, true);
  if (!image) return "";
  std::string png = scratch.string();
  Img_Save(image, png.c_str(), ImgType::Png);
  Img_Free(image);
  // One thread each: by default tesseract starts one per core, and the end-to-end tests run many
  // readers side by side, beside other work.
  std::string text = Capture("OMP_THREAD_LIMIT=1 tesseract '" + png + "' - --psm 6 2>/dev/null");
  std::string joined;
  for (char c : text) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    if (c == ' ' && (joined.empty() || joined.back() == ' ')) continue;
    joined += c;
  }
  while (!joined.empty() && joined.back() == ' ') joined.pop_back();
  return joined;
}

// What tesseract reads in a rectangle of a screenshot, lower-cased.
class Reader {
 public:
  explicit Reader(Program& program) : program_(program) {}
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  ~Reader() { Img_Free(shot_); }
  // A screenshot kept as keepAs; false when none came.
  bool Shoot(const char* keepAs) {
    Img_Free(shot_);
    shot_ = TakeScreenshot(program_, keepAs);
    return shot_ != nullptr;
  }
  // The last screenshot, null before the first.
  const ImgImage* Image() const { return shot_; }
  // A screenshot in two steps: the key (the frame of this moment), then the file.
  void PressShotKey() { PressScreenshotKey(program_); }
  bool CollectShot(const char* keepAs) {
    Img_Free(shot_);
    shot_ = CollectScreenshot(program_, keepAs);
    return shot_ != nullptr;
  }
  std::string Read(int left, int top, int right, int bottom, bool lightPrint = true) {
    std::string text = ReadText(shot_, left, top, right, bottom, program_.Folder() / "ocr.png", lightPrint);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
  }

 private:
  Program& program_;
  ImgImage* shot_ = nullptr;
};

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Whether some stretch of the text is within `edits` letters put in, left out or changed of part: for
// comparing two reads of one name, where the reader may have misread a letter in either.
inline bool HasNearly(const std::string& text, const std::string& part, size_t edits = 1) {
  // Column j: the fewest edits that turn part's first j letters into a stretch ending at the text's
  // current letter (any stretch may start anywhere, so row 0 costs nothing).
  std::vector<size_t> column(part.size() + 1);
  for (size_t j = 0; j <= part.size(); ++j) column[j] = j;
  if (column.back() <= edits) return true;
  for (char c : text) {
    size_t diagonal = column[0];
    column[0] = 0;
    for (size_t j = 1; j <= part.size(); ++j) {
      size_t above = column[j];
      column[j] = std::min({above + 1, column[j - 1] + 1, diagonal + (part[j - 1] == c ? 0 : 1)});
      diagonal = above;
    }
    if (column.back() <= edits) return true;
  }
  return false;
}

// The number the text holds, -1 without one.
inline int NumberIn(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i)
    if (std::isdigit(static_cast<unsigned char>(text[i]))) return std::atoi(text.c_str() + i);
  return -1;
}

// A rectangle of the screen: right and bottom excluded.
struct Area {
  int left, top, right, bottom;
};

// The match screen's places.
constexpr Area kCommentary = {20, 396, 620, 446};
constexpr Area kMinute = {300, 44, 336, 68};
constexpr Area kHomeScore = {0, 10, 40, 44}, kAwayScore = {600, 10, 640, 44};
constexpr int kNextMatchX = 551, kNextMatchY = 116;
constexpr int kPauseX = 197, kSlowX = 276, kFastX = 372, kInstantX = 453, kButtonsY = 463;
constexpr int kContinueX = 312, kContinueY = 464;
// The report's text (or its headline) and its line under the picture.
constexpr Area kReportText = {116, 314, 524, 400}, kReportSkip = {200, 416, 440, 436};
// The main screen's lines about the keeper, its popups' title, and the options screen's slot list.
constexpr Area kMainName = {10, 300, 316, 322}, kMainTeam = {10, 328, 321, 350}, kMainDay = {10, 444, 321, 466};
constexpr Area kPopupTitle = {160, 184, 480, 204}, kSlotsTitle = {117, 34, 434, 56};

// Where a screenshot differs from a picture of the program's folder drawn at its place: the pixels of
// the area whose colour differs by more than a JPEG's noise in some channel, and their centre.
struct Difference {
  int pixels = 0;
  double x = 0, y = 0;
};
inline Difference DifferenceFrom(const ImgImage* shot, const ImgImage* picture, int pictureX, int pictureY,
                                 int atX, int atY, Area area) {
  Difference d;
  if (!shot || !picture) return d;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      uint8_t a[4] = {}, b[4] = {};
      if (!Img_GetPixel(shot, x, Img_Height(shot) - 1 - y, a)) continue;
      int px = pictureX + x - atX, py = pictureY + y - atY;
      if (!Img_GetPixel(picture, px, Img_Height(picture) - 1 - py, b)) continue;
      int most = 0;
      for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a[c]) - int(b[c])));
      if (most <= 60) continue;
      ++d.pixels;
      d.x += x;
      d.y += y;
    }
  if (d.pixels > 0) {
    d.x /= d.pixels;
    d.y /= d.pixels;
  }
  return d;
}

// The result panel of an arcade or strategic save in a screenshot: its save or its goal picture of the
// match picture shows between its texts, all but a few pixels.
enum class SaveResult { None, Save, Goal };
inline SaveResult SaveResultShown(const ImgImage* shot, const ImgImage* matchPicture) {
  constexpr Area kPicture = {200, 150, 440, 270};
  const int size = (kPicture.right - kPicture.left) * (kPicture.bottom - kPicture.top);
  if (DifferenceFrom(shot, matchPicture, 0, 760, 187, 129, kPicture).pixels < size / 12) return SaveResult::Save;
  if (DifferenceFrom(shot, matchPicture, 268, 760, 187, 129, kPicture).pixels < size / 12) return SaveResult::Goal;
  return SaveResult::None;
}

// The match screen read from screenshots.
class MatchScreens {
 public:
  MatchScreens(Program& program, std::string window) : reader_(program), window_(std::move(window)) {}

  bool Shoot(const char* keepAs) { return reader_.Shoot(keepAs); }
  void PressShotKey() { reader_.PressShotKey(); }
  bool CollectShot(const char* keepAs) { return reader_.CollectShot(keepAs); }
  std::string Read(Area a, bool lightPrint = true) { return reader_.Read(a.left, a.top, a.right, a.bottom, lightPrint); }
  const ImgImage* Image() const { return reader_.Image(); }

  // Screenshots until the text read in the area passes the test or the time is up; the last text.
  template <typename Test>
  std::string AwaitText(const char* keepAs, Area a, Test passes, std::chrono::milliseconds limit, bool* passed) {
    std::string text;
    *passed = WaitFor(
        [&] {
          if (!Shoot(keepAs)) return false;
          text = Read(a);
          return passes(text);
        },
        limit);
    return text;
  }

  // A click whose effect shows in the area; repeated when a busy machine's frames missed it.
  template <typename Test>
  std::string ClickUntil(int x, int y, const char* keepAs, Area a, Test passes, bool* passed) {
    std::string text;
    for (int attempt = 0; attempt < 3; ++attempt) {
      ClickAt(window_, x, y);
      PointAt(window_, 620, 240);  // off the buttons, so that none shows lit
      text = AwaitText(keepAs, a, passes, 5s, passed);
      if (*passed) break;
    }
    return text;
  }

  // The clock stands (the last screenshot shows it): a click on a speed button that sets it going past
  // minute `after` (0 at kick-off, 45 at half time), repeated when a busy machine's frames missed it.
  // A later minute shows, or the commentary moves on from its line (the reader takes some minutes for
  // letters, "47" for "cs", and a shot at his goal can stop the clock again at once). False when the
  // clock stood.
  bool StartClock(int speedX, int after, const char* keepAs) {
    std::string stopped = Read(kCommentary);
    auto goesOn = [&](const std::string& minute) { return NumberIn(minute) > after || Read(kCommentary) != stopped; };
    bool passed = false;
    ClickUntil(speedX, kButtonsY, keepAs, kMinute, goesOn, &passed);
    return passed;
  }

  // The match clock goes on after minute `minute`: a later minute shows, or the half or the match ends
  // (the first sets the minute back to 45, the second stops it). False when it stood for 10 s.
  bool AwaitClockAfter(int minute, const char* keepAs) {
    return WaitFor(
        [&] {
          if (!Shoot(keepAs)) return false;
          if (NumberIn(Read(kMinute)) > minute) return true;
          std::string commentary = Read(kCommentary);
          return Has(commentary, "end of the first half") || Has(commentary, "the match has ended");
        },
        10s);
  }

  // A save's result panel on the screen: the closing click, repeated when a busy machine's frames
  // missed it. False when the panel stayed.
  bool CloseSaveResult(const ImgImage* matchPicture, const char* keepAs) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      ClickAt(window_, 320, 240);
      PointAt(window_, 620, 240);
      if (WaitFor([&] { return Shoot(keepAs) && SaveResultShown(Image(), matchPicture) == SaveResult::None; }, 3s))
        return true;
    }
    return false;
  }

  // On the main screen: the name of the user's team, "" when it cannot be read.
  std::string ReadUserTeam() {
    PointAt(window_, 620, 20);
    if (!Shoot("main.png")) return "";
    std::string team = Read(kMainTeam);  // "team: <name> (germany)"
    size_t from = team.find("team: "), to = team.find(" (germany)");
    EXPECT_TRUE(from != std::string::npos && to != std::string::npos && to > from) << team;
    if (from == std::string::npos || to == std::string::npos || to <= from) return "";
    return team.substr(from + 6, to - from - 6);
  }

  // From the main screen of a new career's first week: the tutorial closed, the warning about unspent
  // Training Points closed, then the match opens before kick-off. False when it did not.
  bool OpenFirstMatch() {
    ClickAt(window_, 200, 150);
    ClickAt(window_, kNextMatchX, kNextMatchY);
    ClickAt(window_, 200, 150);
    bool passed = false;
    ClickUntil(
        kNextMatchX, kNextMatchY, "match-start.png", kCommentary,
        [](const std::string& t) { return Has(t, "pause - stop the match"); }, &passed);
    return passed;
  }

  // Full time on the screen (the last screenshot shows it): continue, then the report that tells the
  // result of the user's team (at home or away); its click returns to the main screen of the next
  // league day. Failures are reported; false when a screen did not come.
  bool EndMatchOnTheReport(bool atHome, int leagueDayAfter) {
    int homeGoals = NumberIn(Read(kHomeScore));
    int awayGoals = NumberIn(Read(kAwayScore));
    EXPECT_GE(homeGoals, 0);
    EXPECT_GE(awayGoals, 0);
    int own = atHome ? homeGoals : awayGoals, other = atHome ? awayGoals : homeGoals;
    const char* result = own > other ? "win" : own == other ? "draw" : "lost";
    // The report tells the result (the headline takes its turns every 5 s).
    bool passed = false;
    auto skipLine = [](const std::string& t) { return Has(t, "click mouse to skip"); };
    ClickUntil(kContinueX, kContinueY, "report-open.png", kReportSkip, skipLine, &passed);
    EXPECT_TRUE(passed) << "the report did not open";
    if (!passed) return false;
    auto tellsTheResult = [&](const std::string& t) {
      bool won = Has(t, "win") || Has(t, "won") || Has(t, "victory");
      return Has(t, "goalkeeper hans") && (std::string(result) == "win" ? won : Has(t, result));
    };
    std::string report = AwaitText("report.png", kReportText, tellsTheResult, 15s, &passed);
    EXPECT_TRUE(passed) << report << " (expected: " << result << " " << homeGoals << "-" << awayGoals << ")";
    // Its click: the main screen of the next league day.
    std::string day = "current league day: " + std::to_string(leagueDayAfter);
    std::string seen = ClickUntil(
        320, 240, "main-after.png", kMainDay, [&](const std::string& t) { return Has(t, day); }, &passed);
    EXPECT_TRUE(passed) << seen;
    return passed;
  }

 private:
  Reader reader_;
  std::string window_;
};

// As a new user: the launcher in a window, then the title menu. Returns the game window's id ("" if
// none).
inline std::string OpenTitleMenuAsNewUser(Program& program) {
  program.Start();
  std::string launcher = program.AwaitWindow(400, 300);
  EXPECT_FALSE(launcher.empty()) << "the 400x300 launcher window did not appear";
  if (launcher.empty()) return "";
  ClickAt(launcher, 217, 202);  // "Fullscreen mode" off
  ClickAt(launcher, 199, 272);  // start
  std::string window = program.AwaitWindow(640, 480);
  EXPECT_FALSE(window.empty()) << "the 640x480 game window did not appear";
  if (window.empty()) return "";
  std::this_thread::sleep_for(500ms);
  return window;
}

// On the new career's skill page: Handling to 30, the other 24 points shared among Reflexes,
// Jumping and Charisma.
inline void SpreadSkillPoints(const std::string& window) {
  const struct {
    int y, clicks;
  } skills[] = {{225, 6}, {252, 8}, {279, 8}, {306, 8}};
  for (const auto& s : skills)
    for (int i = 0; i < s.clicks; ++i) ClickAt(window, 592, s.y);
}

// As a new user: the title menu, then a new career with Handling 30 and 8 steps on each other
// skill, in GERMANY's second weakest team, up to its empty name field. Returns the game window's
// id ("" if none).
inline std::string OpenNameFieldAsNewUser(Program& program) {
  std::string window = OpenTitleMenuAsNewUser(program);
  if (window.empty()) return "";
  ClickAt(window, 440, 194);  // new career
  SpreadSkillPoints(window);
  ClickAt(window, 535, 425);  // continue
  ClickAt(window, 311, 180);  // GERMANY
  ClickAt(window, 510, 225);
  PointAt(window, 500, 440);
  return window;
}

// As a new user: the title menu, then a new career of "Hans" with Handling 30 and 8 steps on each
// other skill, in GERMANY's second weakest team. Returns the game window's id ("" if none).
inline std::string StartNewCareerAsNewUser(Program& program) {
  std::string window = OpenNameFieldAsNewUser(program);
  if (window.empty()) return "";
  for (const char* key : {"shift+h", "a", "n", "s"}) Program::Key(key);
  ClickAt(window, 340, 356);  // start
  std::this_thread::sleep_for(500ms);
  return window;
}

}  // namespace e2e
