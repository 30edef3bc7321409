// savegame_xtest.cpp: a career saved and loaded again as a new user would, with real clicks, read back
// from screenshots with tesseract: save into slot 3 and quit from the options screen, start again,
// "Continue Game" and load the slot; the window switched to full screen and back from the options
// screen; the statistics screen paged through the world ranking and the league tables.
#include <algorithm>
#include <cctype>

#include "e2e.h"

namespace {

using e2e::ClickAt;
using e2e::PointAt;
using e2e::Program;
using e2e::TakeScreenshot;
using namespace std::chrono_literals;

// What tesseract reads in a rectangle of the last screenshot, lower-cased.
class Reader {
 public:
  explicit Reader(Program& program) : program_(program) {}
  ~Reader() { Img_Free(shot_); }
  // A screenshot kept as keepAs; false when none came.
  bool Shoot(const char* keepAs) {
    Img_Free(shot_);
    shot_ = TakeScreenshot(program_, keepAs);
    return shot_ != nullptr;
  }
  std::string Read(int left, int top, int right, int bottom) {
    std::string text = e2e::ReadText(shot_, left, top, right, bottom, program_.Folder() / "ocr.png");
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
  }

 private:
  Program& program_;
  ImgImage* shot_ = nullptr;
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string FileBytes(const e2e::fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The main screen's lines about the keeper: name and age, team, the two points, the league day.
struct MainScreenText {
  std::string name, team, points, day;
};
MainScreenText ReadMainScreen(Reader& reader, const std::string& window, const char* keepAs) {
  PointAt(window, 620, 20);  // away from every area with a hint
  if (!reader.Shoot(keepAs)) return {};
  return {reader.Read(10, 300, 316, 322), reader.Read(10, 328, 321, 350), reader.Read(10, 356, 316, 402),
          reader.Read(10, 444, 321, 466)};
}

// Screen positions of the buttons used here (the centres of their hot areas).
constexpr int kMainOptions[] = {50, 73}, kMainStats[] = {431, 308};
constexpr int kLoad[] = {540, 42}, kSave[] = {540, 92}, kBack[] = {51, 74}, kQuit[] = {51, 397};
constexpr int kWindowMode[] = {479, 313};
constexpr int kSlot3[] = {275, 34 * 3 + 94};  // the middle of slot 3's row
constexpr int kRankingView[] = {582, 229}, kTablesView[] = {462, 329}, kNext[] = {371, 150};

void Click(const std::string& window, const int (&at)[2]) { ClickAt(window, at[0], at[1]); }

TEST(Savegame, SaveQuitContinueLoadThenTheWindowModeAndTheStatistics) {
  Program program("savegame");
  program.Start();
  std::string launcher = program.AwaitWindow(400, 300);
  ASSERT_FALSE(launcher.empty()) << "the 400x300 launcher window did not appear";
  ClickAt(launcher, 217, 202);  // "Fullscreen mode" off
  ClickAt(launcher, 199, 272);  // start
  std::string window = program.AwaitWindow(640, 480);
  ASSERT_FALSE(window.empty()) << "the 640x480 game window did not appear";
  std::this_thread::sleep_for(500ms);

  // A new career: Handling 30 and 8 steps on each other skill use the 30 points; FRANCE's weakest
  // team; the name "Hans".
  ClickAt(window, 440, 194);
  const struct {
    int y, clicks;
  } skills[] = {{225, 6}, {252, 8}, {279, 8}, {306, 8}};
  for (const auto& s : skills)
    for (int i = 0; i < s.clicks; ++i) ClickAt(window, 592, s.y);
  ClickAt(window, 535, 425);  // continue
  ClickAt(window, 311, 284);  // FRANCE
  ClickAt(window, 510, 200);  // its weakest team
  PointAt(window, 500, 440);
  for (const char* key : {"shift+h", "a", "n", "s"}) Program::Key(key);
  ClickAt(window, 340, 356);  // start
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(program.Running());
  ClickAt(window, 200, 150);  // closes the tutorial

  // A training that spends 7 of the 50 Training Points, so that a fresh career would show otherwise.
  ClickAt(window, 481, 208);
  ClickAt(window, 50, 190);
  ClickAt(window, 100, 283);
  ClickAt(window, 211, 145);
  Click(window, kBack);

  Reader reader(program);
  MainScreenText before = ReadMainScreen(reader, window, "main-before.png");
  EXPECT_TRUE(Has(before.name, "hans (18 years)")) << before.name;
  EXPECT_TRUE(Has(before.team, "(france)")) << before.team;
  EXPECT_TRUE(Has(before.points, "43")) << before.points;
  EXPECT_TRUE(Has(before.day, "current league day: 1")) << before.day;
  std::string club = before.team.substr(0, before.team.find(" (france)"));
  club = club.substr(club.find(':') + 1);
  club.erase(0, club.find_first_not_of(' '));
  ASSERT_FALSE(club.empty()) << before.team;

  // Options: slot 3, save.
  Click(window, kMainOptions);
  Click(window, kSlot3);
  Click(window, kSave);
  PointAt(window, 620, 470);
  ASSERT_TRUE(reader.Shoot("saved.png"));
  std::string popup = reader.Read(160, 184, 480, 204);
  EXPECT_TRUE(Has(popup, "game saved")) << popup;
  ClickAt(window, 620, 470);  // closes the popup
  PointAt(window, 620, 470);
  ASSERT_TRUE(reader.Shoot("saved-label.png"));
  std::string label = reader.Read(140, 34 * 3 + 80, 411, 34 * 3 + 113);
  EXPECT_TRUE(Has(label, "hans (" + club + ")")) << label << " / " << club;
  e2e::fs::path slot = program.Folder() / "save" / "slot3";
  std::string saved = FileBytes(slot);
  EXPECT_EQ(saved.size(), 603219u);

  // Quit from the options screen: the preferences are written on the way out.
  Click(window, kQuit);
  ASSERT_EQ(program.AwaitExit(), 0);
  std::string prefs = FileBytes(program.Folder() / "prefs");
  ASSERT_EQ(prefs.size(), 60u);
  EXPECT_EQ(prefs[5], 1) << "windowed, as the launcher left it";

  // Start again: "Continue Game", slot 3, load.
  program.Start();
  launcher = program.AwaitWindow(400, 300);
  ASSERT_FALSE(launcher.empty());
  ClickAt(launcher, 199, 272);  // start: the preferences keep the window mode
  window = program.AwaitWindow(640, 480);
  ASSERT_FALSE(window.empty());
  std::this_thread::sleep_for(500ms);
  ClickAt(window, 444, 264);  // Continue Game
  PointAt(window, 620, 470);
  ASSERT_TRUE(reader.Shoot("continue.png"));
  label = reader.Read(140, 34 * 3 + 80, 411, 34 * 3 + 113);
  EXPECT_TRUE(Has(label, "hans (" + club + ")")) << label;
  Click(window, kSlot3);
  Click(window, kLoad);
  MainScreenText after = ReadMainScreen(reader, window, "main-loaded.png");
  EXPECT_EQ(after.name, before.name);
  EXPECT_EQ(after.team, before.team);
  EXPECT_EQ(after.points, before.points);
  EXPECT_EQ(after.day, before.day);
  EXPECT_EQ(FileBytes(slot), saved) << "loading changed the slot file";

  // Full screen from the options screen, at once, and back to the window.
  Click(window, kMainOptions);
  Click(window, kWindowMode);
  EXPECT_TRUE(e2e::WaitFor([&] { return Program::GeometryOf(window).width == 1024; }, 5s))
      << "the window did not fill the screen";
  // The frame fills the 1024x768 screen 1.6 times as large.
  ClickAt(window, kWindowMode[0] * 8 / 5, kWindowMode[1] * 8 / 5);
  EXPECT_TRUE(e2e::WaitFor([&] { return Program::GeometryOf(window).width == 640; }, 5s))
      << "the window did not come back";
  std::this_thread::sleep_for(300ms);
  Click(window, kBack);

  // Statistics: the world ranking's first two pages, then every league's table.
  Click(window, kMainStats);
  Click(window, kRankingView);
  PointAt(window, 620, 20);  // on no button
  ASSERT_TRUE(reader.Shoot("ranking.png"));
  std::string title = reader.Read(62, 140, 343, 160);
  EXPECT_TRUE(Has(title, "goalkeeper world rankings")) << title;
  std::string first = reader.Read(16, 188, 46, 203), last = reader.Read(16, 454, 46, 469);
  EXPECT_EQ(first, "1");
  EXPECT_EQ(last, "20");
  Click(window, kNext);
  PointAt(window, 620, 20);  // on no button
  ASSERT_TRUE(reader.Shoot("ranking-next.png"));
  first = reader.Read(16, 188, 46, 203), last = reader.Read(16, 454, 46, 469);
  EXPECT_EQ(first, "21");
  EXPECT_EQ(last, "40");

  Click(window, kTablesView);
  const char* leagues[] = {"france", "england", "italy", "netherland", "brazil", "usa", "usa"};
  for (const char* league : leagues) {
    PointAt(window, 620, 20);  // on no button
    ASSERT_TRUE(reader.Shoot("tables.png"));
    title = reader.Read(62, 140, 343, 160);
    EXPECT_TRUE(Has(title, std::string("league tables for ") + league)) << title;
    Click(window, kNext);
  }
  EXPECT_EQ(program.Alerts(), "");
  Program::Close(window);
  EXPECT_EQ(program.AwaitExit(), 0);
}

}  // namespace
