// savegame_xtest.cpp: a career saved and loaded again as a new user would, with real clicks, read back
// from screenshots with tesseract: save into slot 3 and quit from the options screen, start again,
// "Continue Game" and load the slot; the window switched to full screen and back from the options
// screen; the statistics screen paged through the world ranking and the league tables.
#include <utility>

#include "e2e.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

std::string FileBytes(const fs::path& file) {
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
using Point = std::pair<int, int>;
constexpr Point kMainOptions{50, 73}, kMainStats{431, 308}, kMainTraining{481, 208};
constexpr Point kLoad{540, 42}, kSave{540, 92}, kBack{51, 74}, kQuit{51, 397}, kWindowMode{479, 313};
constexpr Point kSlot3{275, 34 * 3 + 94};  // the middle of slot 3's row
constexpr Point kRankingView{582, 229}, kTablesView{462, 329}, kNext{371, 150};

// Areas read back besides those of e2e.h: left, top, right, bottom.
constexpr Area kSlot3Label{140, 34 * 3 + 80, 411, 34 * 3 + 113};
constexpr Area kTrainingLeft{300, 134, 621, 154}, kStatsTitle{62, 140, 343, 160};
constexpr Area kFirstPlace{16, 188, 46, 203}, kLastPlace{16, 454, 46, 469};

// Clicks and screenshots until the area reads what the click must bring (at most three clicks: a busy
// machine's stretched frames can miss a press, and then the screen still shows what it showed
// before). The text last read.
std::string ClickUntil(Reader& reader, const std::string& window, Point at, Area area, const std::string& expected,
                       const char* keepAs) {
  std::string text;
  for (int attempt = 0; attempt < 3; ++attempt) {
    ClickAt(window, at.first, at.second);
    bool shown = WaitFor(
        [&] {
          PointAt(window, 620, 20);  // on no button and no list
          if (!reader.Shoot(keepAs)) return false;
          text = reader.Read(area.left, area.top, area.right, area.bottom);
          return Has(text, expected);
        },
        3s);
    if (shown) break;
  }
  return text;
}

TEST(Savegame, SaveQuitContinueLoadThenTheWindowModeAndTheStatistics) {
  Program program("savegame");
  std::string window = StartNewCareerAsNewUser(program);  // "Hans" in a club of GERMANY
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(program.Running());
  Reader reader(program);
  ClickAt(window, 200, 150);  // closes the tutorial

  // A training that spends 7 of the 50 Training Points, so that a fresh career would show otherwise.
  std::string left = ClickUntil(reader, window, kMainTraining, kTrainingLeft, "training points left", "training.png");
  ASSERT_TRUE(Has(left, "training points left: 50")) << left;
  ClickAt(window, 50, 190);  // the first slot
  left = ClickUntil(reader, window, {100, 283}, kTrainingLeft, "left: 43", "training-plan.png");  // Weights
  ASSERT_TRUE(Has(left, "left: 43")) << left;
  ClickAt(window, 211, 145);  // Done
  ClickUntil(reader, window, kBack, kMainName, "hans", "main-before.png");

  MainScreenText before = ReadMainScreen(reader, window, "main-before.png");
  EXPECT_TRUE(Has(before.name, "hans (18 years)")) << before.name;
  EXPECT_TRUE(Has(before.team, "(germany)")) << before.team;
  EXPECT_TRUE(Has(before.points, "43")) << before.points;
  EXPECT_TRUE(Has(before.day, "current league day: 1")) << before.day;
  std::string club = before.team.substr(0, before.team.find(" (germany)"));
  club = club.substr(club.find(':') + 1);
  club.erase(0, club.find_first_not_of(' '));
  ASSERT_FALSE(club.empty()) << before.team;

  // Options: slot 3, save: the popup, then the slot's label with the keeper and his club.
  std::string text = ClickUntil(reader, window, kMainOptions, kSlotsTitle, "select a savegame slot", "options.png");
  ASSERT_TRUE(Has(text, "select a savegame slot")) << text;
  ClickAt(window, kSlot3.first, kSlot3.second);
  text = ClickUntil(reader, window, kSave, kPopupTitle, "game saved", "saved.png");
  EXPECT_TRUE(Has(text, "game saved")) << text;
  std::string label = ClickUntil(reader, window, {620, 470}, kSlot3Label, "hans (", "saved-label.png");  // closes it
  EXPECT_TRUE(HasNearly(label, "hans (" + club + ")")) << label << " / " << club;
  fs::path slot = program.Folder() / "save" / "slot3";
  std::string saved = FileBytes(slot);
  EXPECT_EQ(saved.size(), 603219u);

  // Quit from the options screen: the preferences are written on the way out.
  ClickAt(window, kQuit.first, kQuit.second);
  ASSERT_EQ(program.AwaitExit(), 0);
  std::string prefs = FileBytes(program.Folder() / "prefs");
  ASSERT_EQ(prefs.size(), 60u);
  EXPECT_EQ(prefs[5], 1) << "windowed, as the launcher left it";

  // Start again: "Continue Game", slot 3, load.
  program.Start();
  std::string launcher = program.AwaitWindow(400, 300);
  ASSERT_FALSE(launcher.empty());
  ClickAt(launcher, 199, 272);  // start: the preferences keep the window mode
  window = program.AwaitWindow(640, 480);
  ASSERT_FALSE(window.empty());
  std::this_thread::sleep_for(500ms);
  label = ClickUntil(reader, window, {444, 264}, kSlot3Label, "hans (", "continue.png");  // Continue Game
  EXPECT_TRUE(HasNearly(label, "hans (" + club + ")")) << label;
  ClickAt(window, kSlot3.first, kSlot3.second);
  ClickUntil(reader, window, kLoad, kMainName, "hans", "main-loaded.png");
  MainScreenText after = ReadMainScreen(reader, window, "main-loaded.png");
  EXPECT_EQ(after.name, before.name);
  EXPECT_EQ(after.team, before.team);
  EXPECT_EQ(after.points, before.points);
  EXPECT_EQ(after.day, before.day);
  EXPECT_EQ(FileBytes(slot), saved) << "loading changed the slot file";

  // Full screen from the options screen, at once, and back to the window.
  ClickUntil(reader, window, kMainOptions, kSlotsTitle, "select a savegame slot", "options-again.png");
  auto switchMode = [&](Point at, int width) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      ClickAt(window, at.first, at.second);
      if (WaitFor([&] { return Program::GeometryOf(window).width == width; }, 3s)) return true;
    }
    return false;
  };
  EXPECT_TRUE(switchMode(kWindowMode, 1024)) << "the window did not fill the screen";
  // The frame fills the 1024x768 screen 1.6 times as large.
  EXPECT_TRUE(switchMode({kWindowMode.first * 8 / 5, kWindowMode.second * 8 / 5}, 640)) << "no window again";
  std::this_thread::sleep_for(300ms);
  ClickUntil(reader, window, kBack, kMainName, "hans", "main-again.png");

  // Statistics: the world ranking's first two pages, then every league's table.
  ClickUntil(reader, window, kMainStats, kStatsTitle, "goalkeeper detailed statistics", "stats.png");
  std::string title = ClickUntil(reader, window, kRankingView, kStatsTitle, "world rankings", "ranking.png");
  EXPECT_TRUE(Has(title, "goalkeeper world rankings")) << title;
  EXPECT_EQ(reader.Read(kFirstPlace.left, kFirstPlace.top, kFirstPlace.right, kFirstPlace.bottom), "1");
  EXPECT_EQ(reader.Read(kLastPlace.left, kLastPlace.top, kLastPlace.right, kLastPlace.bottom), "20");
  std::string first = ClickUntil(reader, window, kNext, kFirstPlace, "21", "ranking-next.png");
  EXPECT_EQ(first, "21");
  EXPECT_EQ(reader.Read(kLastPlace.left, kLastPlace.top, kLastPlace.right, kLastPlace.bottom), "40");

  title = ClickUntil(reader, window, kTablesView, kStatsTitle, "league tables for germany", "tables.png");
  EXPECT_TRUE(Has(title, "league tables for germany")) << title;
  for (const char* league : {"spain", "france", "england", "italy", "netherland", "brazil", "usa"}) {
    title = ClickUntil(reader, window, kNext, kStatsTitle, std::string("league tables for ") + league, "tables.png");
    EXPECT_TRUE(Has(title, std::string("league tables for ") + league)) << title;
  }
  // Next at the last league stays there.
  ClickAt(window, kNext.first, kNext.second);
  PointAt(window, 620, 20);
  ASSERT_TRUE(reader.Shoot("tables-last.png"));
  title = reader.Read(kStatsTitle.left, kStatsTitle.top, kStatsTitle.right, kStatsTitle.bottom);
  EXPECT_TRUE(Has(title, "league tables for usa")) << title;

  EXPECT_EQ(program.Alerts(), "");
  Program::Close(window);
  EXPECT_EQ(program.AwaitExit(), 0);
}

}  // namespace
