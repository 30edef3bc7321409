// seasonend_xtest.cpp: a new user's first season played to its end with Instant matches, with real
// clicks, read back from screenshots with tesseract: the season-end summary, a click to the offers, a
// row selected with its terms, the offer accepted, and the new season's first day with its popup.
//
// The program's copy gets first divisions of four teams (the other clubs play in the second
// divisions), so that a season is six league days; everything else is the shipped world.
#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "e2e.h"

namespace {

using e2e::ClickAt;
using e2e::Has;
using e2e::PointAt;
using e2e::Program;
using e2e::Reader;
using namespace std::chrono_literals;

constexpr int kFirstDivisionTeams = 4;

// Moves every club after the first kFirstDivisionTeams of its nation's first division into the second division (the
// file names a club's Nation before its Division).
void ShrinkFirstDivisions(const e2e::fs::path& teamsFile) {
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
  e2e::Run("xdotool mousedown 1");
  std::this_thread::sleep_for(60ms);
  e2e::Run("xdotool mouseup 1");
  std::this_thread::sleep_for(120ms);
}

TEST(SeasonEnd, AFirstSeasonToItsEndTheOffersAndTheNextSeason) {
  Program program("seasonend");
  ShrinkFirstDivisions(program.Folder() / "data" / "teams.ini");
  std::string window = e2e::StartNewCareerAsNewUser(program);
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(program.Running());

  // The weeks, screen by screen, told apart by their pictures: the main screen (a popup closed, then
  // next match; a warning takes a second click), the match at Instant speed (again after half time,
  // then continue once its text says it has ended), the report (a click).
  Reader reader(program);
  bool summary = false;
  int matches = 0, reports = 0;
  for (int step = 0; step < 300 && !summary && program.Running(); ++step) {
    PointAt(window, 620, 470);
    ASSERT_TRUE(reader.Shoot("week.png"));
    const ImgImage* shot = reader.Image();
    auto heading = MeanColour(shot, 20, 180, 30, 192), corner = MeanColour(shot, 2, 2, 60, 38);
    auto bar = MeanColour(shot, 100, 2, 540, 8);
    if (heading[0] > 170 && heading[1] < 40 && heading[2] < 40) {
      summary = true;  // the summary's red heading bar
    } else if (corner[0] + corner[1] + corner[2] < 30) {
      ++reports;  // the report's TV picture leaves the corners black
      QuickClick(window, 320, 240);
    } else if (bar[0] > 150 && bar[1] < 90) {
      QuickClick(window, 200, 150);  // the main screen's red bar: a popup closed (nothing lies here)
      QuickClick(window, 551, 116);  // next match
    } else if (Has(reader.Read(25, 395, 605, 450), "has ended")) {
      ++matches;
      QuickClick(window, 312, 464);  // continue
    } else {
      QuickClick(window, 453, 463);  // Instant (harmless while it runs)
      std::this_thread::sleep_for(1s);
    }
  }
  ASSERT_TRUE(summary) << "no season end after " << matches << " matches and " << reports << " reports";
  // One report a league day; an injury can make the last day a week without him, which goes straight
  // on to the season end.
  EXPECT_TRUE(reports == 2 * kFirstDivisionTeams - 2 || reports == 2 * kFirstDivisionTeams - 3) << reports;

  // The summary: its text, figures, verdict and the final rank.
  ASSERT_TRUE(reader.Shoot("summary.png"));
  std::string text = reader.Read(28, 64, 324, 176);
  std::string titles = reader.Read(25, 197, 335, 213);
  std::string rank = reader.Read(25, 322, 332, 341);
  std::string verdict = reader.Read(28, 238, 324, 318);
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
  ASSERT_TRUE(reader.Shoot("offers.png"));
  std::string row2 = reader.Read(365, 74 + 88 + 3, 560, 74 + 88 + 21);
  std::string selected = reader.Read(340, 300, 640, 320);
  std::string duration = reader.Read(362, 412, 613, 431);
  std::string manager = reader.Read(25, 300, 330, 320);
  EXPECT_TRUE(Has(manager, "what your manager says")) << manager;
  EXPECT_TRUE(Has(selected, "selected team: ") && !row2.empty() && Has(selected, row2.substr(0, 6)))
      << selected << " / " << row2;
  EXPECT_TRUE(Has(duration, "contract duration: 2 year(s)")) << duration;

  ClickAt(window, 450, 74 + 10);
  PointAt(window, 620, 300);
  ASSERT_TRUE(reader.Shoot("offers-row0.png"));
  std::string row0 = reader.Read(365, 74 + 3, 560, 74 + 21);
  selected = reader.Read(340, 300, 640, 320);
  duration = reader.Read(362, 412, 613, 431);
  std::string leave = reader.Read(25, 446, 330, 468);
  EXPECT_TRUE(Has(selected, "selected team: ") && !row0.empty() && Has(selected, row0.substr(0, 6)))
      << selected << " / " << row0;
  EXPECT_TRUE(Has(duration, "contract duration: 5 year(s)")) << duration;
  EXPECT_TRUE(Has(leave, "keep playing in") || Has(leave, "you must leave")) << leave;
  std::string team = selected.substr(std::min(selected.size(), selected.find(':') + 2));

  // Accept: the new season begins on the main screen with its popup, on league day 1, in the new club.
  ClickAt(window, 487, 459);
  PointAt(window, 620, 470);
  ASSERT_TRUE(reader.Shoot("new-season.png"));
  std::string popup = reader.Read(160, 184, 480, 204);
  EXPECT_TRUE(Has(popup, "start of new season")) << popup;
  ClickAt(window, 200, 150);
  PointAt(window, 620, 470);
  ASSERT_TRUE(reader.Shoot("new-season-main.png"));
  std::string day = reader.Read(10, 444, 321, 466);
  std::string club = reader.Read(10, 328, 321, 350);
  EXPECT_TRUE(Has(day, "current league day: 1")) << day;
  EXPECT_TRUE(!team.empty() && Has(club, team.substr(0, std::min<size_t>(team.size(), 8)))) << club << " / " << team;
  EXPECT_EQ(program.Alerts(), "");
}

}  // namespace
