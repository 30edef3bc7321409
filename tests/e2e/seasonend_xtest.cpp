// seasonend_xtest.cpp: a new user's first season played to its end with Instant matches, with real
// clicks, read back from screenshots with tesseract: the keeper's age, a save into a slot in the middle
// of the season, the season's weeks on from a slot in which he is hurt and left out (its instant week
// after the warnings, without a match), the season-end summary, a click to the offers, a row selected
// with its terms, the offer accepted, the new season's first day with its popup and the keeper a year
// older, and a save of it. Every slot file is then read back by the game's own loader in the test
// process and checked against the world's invariants.
//
// The program's copy gets first divisions of four teams (the other clubs play in the second
// divisions), so that a season is six league days; everything else is the shipped world.
#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <map>

#include "e2e.h"
#include "slot_files.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

constexpr int kFirstDivisionTeams = 4;
constexpr int kSaveDay = 4;  // the league day of the save in the middle of the season

// The options screen's buttons and slots.
constexpr int kMainOptionsX = 50, kMainOptionsY = 73, kBackX = 51, kBackY = 74;
constexpr int kLoadX = 540, kLoadY = 42, kSaveX = 540, kSaveY = 92;
int SlotRowY(int slot) { return 34 * slot + 94; }
Area SlotLabel(int slot) { return {140, 34 * slot + 80, 411, 34 * slot + 113}; }

// Moves every club after the first kFirstDivisionTeams of its nation's first division into the second division (the
// file names a club's Nation before its Division).
void ShrinkFirstDivisions(const fs::path& teamsFile) {
  std::ifstream in(teamsFile, std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  in.close();
  std::map<int, int> firstDivision;  // clubs left in each nation's first division
  int nation = 0;
  for (size_t pos = 0; pos < all.size();) {
    size_t end = std::min(all.find('\n', pos), all.size());
    if (all.compare(pos, 7, "Nation=") == 0) nation = std::atoi(all.c_str() + pos + 7);
    if (all.compare(pos, 10, "Division=1") == 0 && ++firstDivision[nation] > kFirstDivisionTeams) all[pos + 9] = '2';
    pos = end + 1;
  }
  std::ofstream(teamsFile, std::ios::binary) << all;
}

// Mean red, green and blue of a rectangle of a screenshot (screen pixels, right and bottom excluded).
std::array<double, 3> MeanColour(const ImgImage* shot, int left, int top, int right, int bottom) {
  std::array<double, 3> sum{};
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      uint8_t p[4];
      Img_GetPixel(shot, x, Img_Height(shot) - 1 - y, p);
      for (int c = 0; c < 3; ++c) sum[c] += p[c];
      ++n;
    }
  for (double& s : sum) s /= n;
  return sum;
}

// A click on a plain button: held long enough for a frame or two to see it.
void QuickClick(const std::string& window, int x, int y) {
  Program::MovePointer(window, x, y);
  std::this_thread::sleep_for(60ms);
  Run("xdotool mousedown 1");
  std::this_thread::sleep_for(60ms);
  Run("xdotool mouseup 1");
  std::this_thread::sleep_for(120ms);
}

// The report's TV picture leaves the corners black.
bool ShowsTheReport(const ImgImage* shot) {
  auto corner = MeanColour(shot, 2, 2, 60, 38);
  return corner[0] + corner[1] + corner[2] < 30;
}

// The weeks, screen by screen, told apart by their pictures: the main screen (a popup closed, then
// next match; a warning takes a second click), the match at Instant speed (again after half time,
// then continue once its text says it has ended), the report (a click).
class Weeks {
 public:
  Weeks(MatchScreens& screens, std::string window) : screens_(screens), window_(std::move(window)) {}

  // Plays on until the main screen shows league day `day` with its popup closed, or (day 0) until
  // the season-end summary shows. False when it did not come.
  bool PlayUntil(int day) {
    const std::string line = "current league day: " + std::to_string(day);
    for (int step = 0; step < 300; ++step) {
      PointAt(window_, 620, 470);
      if (!screens_.Shoot("week.png")) return false;
      const ImgImage* shot = screens_.Image();
      auto heading = MeanColour(shot, 20, 180, 30, 192);
      auto bar = MeanColour(shot, 100, 2, 540, 8);
      if (heading[0] > 170 && heading[1] < 40 && heading[2] < 40) {
        return day == 0;  // the summary's red heading bar
      } else if (ShowsTheReport(shot)) {
        ++reports;
        QuickClick(window_, 320, 240);
      } else if (bar[0] > 150 && bar[1] < 90) {
        QuickClick(window_, 200, 150);  // the main screen's red bar: a popup closed (nothing lies here)
        if (day > 0) {
          PointAt(window_, 620, 470);
          if (!screens_.Shoot("week-main.png")) return false;
          if (Has(screens_.Read(kMainDay), line)) return true;
        }
        QuickClick(window_, 551, 116);  // next match
      } else if (Has(screens_.Read({25, 395, 605, 450}), "has ended")) {
        ++matches;
        QuickClick(window_, 312, 464);  // continue
      } else {
        QuickClick(window_, 453, 463);  // Instant (harmless while it runs)
        std::this_thread::sleep_for(1s);
      }
    }
    return false;
  }

  int matches = 0, reports = 0;

 private:
  MatchScreens& screens_;
  std::string window_;
};

// A click that opens a popup with this title: repeated when a busy machine's frames missed it.
void ClickForPopup(MatchScreens& screens, int x, int y, const std::string& title, const char* keepAs) {
  bool passed = false;
  std::string seen = screens.ClickUntil(
      x, y, keepAs, kPopupTitle, [&](const std::string& t) { return Has(t, title); }, &passed);
  EXPECT_TRUE(passed) << seen << " (expected: " << title << ")";
}

// The popup with this title closed by a click where nothing lies under it.
void ClosePopup(MatchScreens& screens, const std::string& title) {
  bool passed = false;
  screens.ClickUntil(
      200, 150, "popup-closed.png", kPopupTitle, [&](const std::string& t) { return !Has(t, title); }, &passed);
  EXPECT_TRUE(passed) << "the popup stayed: " << title;
}

// From the main screen: the options screen with its slots. False when it did not come.
bool OpenOptions(MatchScreens& screens) {
  bool passed = false;
  std::string title = screens.ClickUntil(
      kMainOptionsX, kMainOptionsY, "options.png", kSlotsTitle,
      [](const std::string& t) { return Has(t, "select a savegame slot"); }, &passed);
  EXPECT_TRUE(passed) << title;
  return passed;
}

// From the main screen: options, the slot, save; the popup closed shows the slot's label with the
// keeper and his club; back on the main screen.
void SaveIntoSlot(MatchScreens& screens, const std::string& window, int slot, const std::string& club) {
  ASSERT_TRUE(OpenOptions(screens));
  ClickAt(window, 275, SlotRowY(slot));
  ClickForPopup(screens, kSaveX, kSaveY, "game saved", "saved.png");
  ClickAt(window, 620, 470);  // closes it
  PointAt(window, 620, 20);
  ASSERT_TRUE(screens.Shoot("saved-label.png"));
  std::string label = screens.Read(SlotLabel(slot));
  EXPECT_TRUE(HasNearly(label, "hans (" + club.substr(0, std::min<size_t>(club.size(), 8)))) << label << " / " << club;
  bool passed = false;
  screens.ClickUntil(
      kBackX, kBackY, "back.png", kMainName, [](const std::string& t) { return Has(t, "hans"); }, &passed);
  ASSERT_TRUE(passed) << "no main screen after the save";
}

// The main screen's club name: "team: <name> (germany)" read now.
std::string ClubOnTheMainScreen(MatchScreens& screens) {
  std::string team = screens.Read(kMainTeam);
  size_t from = team.find("team: "), to = team.find(" (");
  if (from == std::string::npos || to == std::string::npos || to <= from) return "";
  return team.substr(from + 6, to - from - 6);
}

TEST(SeasonEnd, AFirstSeasonWithItsSavesToItsEndTheOffersAndTheNextSeason) {
  auto started = std::chrono::steady_clock::now();
  Program program("seasonend");
  ShrinkFirstDivisions(program.Folder() / "data" / "teams.ini");
  ASSERT_TRUE(slot_files::UseProgramFolder(program.Folder()));
  std::string window = StartNewCareerAsNewUser(program);
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(program.Running());
  MatchScreens screens(program, window);
  Weeks weeks(screens, window);

  PointAt(window, 620, 470);
  ASSERT_TRUE(screens.Shoot("first-day.png"));
  std::string name = screens.Read(kMainName);
  EXPECT_TRUE(Has(name, "hans (18 years)")) << name;
  const std::string firstClub = ClubOnTheMainScreen(screens);
  EXPECT_FALSE(firstClub.empty()) << screens.Read(kMainTeam);

  // The first half of the season, then a save into slot 1.
  ASSERT_TRUE(weeks.PlayUntil(kSaveDay)) << weeks.matches << " matches, " << weeks.reports << " reports";
  ASSERT_NO_FATAL_FAILURE(SaveIntoSlot(screens, window, 1, firstClub));

  // Slot 2 is that save with the keeper hurt (condition 49) and the coach against him (3), written
  // by the game's own code in this process; the program loads it through the options screen.
  ASSERT_TRUE(slot_files::SlotKeepsTheWorld({1, 0, kSaveDay, 18}));
  gCareer.condition = 49;
  gCareer.coachConsideration = 3;
  ASSERT_TRUE(WriteSaveSlot(2)) << world_files::Alerts().size() << " alerts";
  ASSERT_TRUE(OpenOptions(screens));
  ClickAt(window, 275, SlotRowY(2));
  ClickForPopup(screens, kLoadX, kLoadY, "bad physical conditions", "loaded.png");
  std::string day = screens.Read(kMainDay);
  EXPECT_TRUE(Has(day, "current league day: " + std::to_string(kSaveDay))) << day;

  // The instant week: next match passes the two warnings, then gives the report without a match.
  ClosePopup(screens, "bad physical conditions");
  ClickForPopup(screens, kNextMatchX, kNextMatchY, "warning: you have unused training points", "warning-points.png");
  ClosePopup(screens, "unused training points");
  ClickForPopup(screens, kNextMatchX, kNextMatchY, "you aren't selected", "warning-selected.png");
  ClosePopup(screens, "you aren't selected");
  bool passed = false;
  screens.ClickUntil(
      kNextMatchX, kNextMatchY, "instant-report-open.png", kReportSkip,
      [](const std::string& t) { return Has(t, "click mouse to skip"); }, &passed);
  EXPECT_TRUE(passed && ShowsTheReport(screens.Image())) << "no report";
  std::string report = screens.AwaitText(
      "instant-report.png", kReportText, [](const std::string& t) { return Has(t, "without their goalkeeper hans"); },
      15s, &passed);
  EXPECT_TRUE(passed) << report;
  ClickAt(window, 320, 240);

  // The rest of the season.
  ASSERT_TRUE(weeks.PlayUntil(0)) << "no season end after " << weeks.matches << " matches and " << weeks.reports
                                  << " reports";
  // One report a league day but the instant week's; an injury can make the last day a week without
  // him, which goes straight on to the season end.
  const int days = 2 * kFirstDivisionTeams - 2;
  EXPECT_TRUE(weeks.reports == days - 1 || weeks.reports == days - 2) << weeks.reports;
  EXPECT_GE(weeks.matches, 2) << "the first day is always his";

  // The summary: its text, figures, verdict and the final rank.
  ASSERT_TRUE(screens.Shoot("summary.png"));
  std::string text = screens.Read({28, 64, 324, 176});
  std::string titles = screens.Read({25, 197, 335, 213});
  std::string rank = screens.Read({25, 322, 332, 341});
  std::string verdict = screens.Read({28, 238, 324, 318});
  EXPECT_TRUE(Has(text, "that was a") && Has(text, "hans")) << text;
  EXPECT_TRUE(Has(titles, "played goals saves injuries rating")) << titles;
  const size_t place = rank.find("final goalkeeper rank <");
  EXPECT_TRUE(place != std::string::npos && std::isdigit(static_cast<unsigned char>(rank[place + 23])) &&
              rank.find('>', place) != std::string::npos)
      << rank;
  EXPECT_TRUE(Has(verdict, "at the end of this season") || Has(verdict, "best goalkeeper")) << verdict;

  // A click on the third offer row opens the offers with that row selected and its terms shown:
  // row 2 is always a two-year contract; row 0 five years.
  ClickAt(window, 450, 74 + 44 * 2 + 12);
  PointAt(window, 620, 300);
  ASSERT_TRUE(screens.Shoot("offers.png"));
  std::string row2 = screens.Read({365, 74 + 88 + 3, 560, 74 + 88 + 21});
  std::string selected = screens.Read({340, 300, 640, 320});
  std::string duration = screens.Read({362, 412, 613, 431});
  std::string manager = screens.Read({25, 300, 330, 320});
  EXPECT_TRUE(Has(manager, "what your manager says")) << manager;
  EXPECT_TRUE(Has(selected, "selected team: ") && !row2.empty() && Has(selected, row2.substr(0, 6)))
      << selected << " / " << row2;
  EXPECT_TRUE(Has(duration, "contract duration: 2 year(s)")) << duration;

  ClickAt(window, 450, 74 + 10);
  PointAt(window, 620, 300);
  ASSERT_TRUE(screens.Shoot("offers-row0.png"));
  std::string row0 = screens.Read({365, 74 + 3, 560, 74 + 21});
  selected = screens.Read({340, 300, 640, 320});
  duration = screens.Read({362, 412, 613, 431});
  std::string leave = screens.Read({25, 446, 330, 468});
  EXPECT_TRUE(Has(selected, "selected team: ") && !row0.empty() && Has(selected, row0.substr(0, 6)))
      << selected << " / " << row0;
  EXPECT_TRUE(Has(duration, "contract duration: 5 year(s)")) << duration;
  EXPECT_TRUE(Has(leave, "keep playing in") || Has(leave, "you must leave")) << leave;
  std::string team = selected.substr(std::min(selected.size(), selected.find(':') + 2));

  // Accept: the new season begins on the main screen with its popup, on league day 1, in the new club,
  // with the keeper a year older.
  ClickAt(window, 487, 459);
  PointAt(window, 620, 470);
  ASSERT_TRUE(screens.Shoot("new-season.png"));
  std::string popup = screens.Read(kPopupTitle);
  EXPECT_TRUE(Has(popup, "start of new season")) << popup;
  ClickAt(window, 200, 150);
  PointAt(window, 620, 470);
  ASSERT_TRUE(screens.Shoot("new-season-main.png"));
  day = screens.Read(kMainDay);
  std::string club = screens.Read(kMainTeam);
  name = screens.Read(kMainName);
  EXPECT_TRUE(Has(day, "current league day: 1")) << day;
  EXPECT_TRUE(!team.empty() && HasNearly(club, team.substr(0, std::min<size_t>(team.size(), 8)))) << club << " / " << team;
  EXPECT_TRUE(Has(name, "hans (19 years)")) << name;

  // A save of the new season, into slot 3.
  ASSERT_NO_FATAL_FAILURE(SaveIntoSlot(screens, window, 3, team));
  EXPECT_EQ(program.Alerts(), "");
  Program::Close(window);
  EXPECT_EQ(program.AwaitExit(), 0);

  // Every slot file on the disk, read back by the game's own loader.
  const slot_files::Expected slots[] = {{1, 0, kSaveDay, 18}, {2, 0, kSaveDay, 18}, {3, 1, 1, 19}};
  int files = 0;
  for (const auto& entry : fs::directory_iterator(program.Folder() / "save")) {
    ++files;
    EXPECT_TRUE(Has(entry.path().filename().string(), "slot")) << entry.path();
  }
  EXPECT_EQ(files, int(std::size(slots)));
  for (const slot_files::Expected& e : slots) EXPECT_TRUE(slot_files::SlotKeepsTheWorld(e)) << "slot " << e.slot;
  EXPECT_TRUE(world_files::Alerts().empty()) << world_files::Alerts().front();
  auto took = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
  std::printf("first season: %d matches, %d reports, %lld s\n", weeks.matches, weeks.reports,
              static_cast<long long>(took.count()));
}

}  // namespace
