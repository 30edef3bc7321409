// careerend_xtest.cpp: the end of a career as a user lives it, with real clicks, read back from
// screenshots with tesseract. The career is started in the test process by the game's own code on
// the program's world, played through its league days to the last two of the season of his
// retirement age, and saved into a slot; the program loads it from the title menu, plays the two
// days at Instant speed (the retirement advice after the first, the last season's note after the
// second), shows the career-end text at the next match, and its click opens the title menu again.
#include "e2e.h"
#include "slot_files.h"
#include "tests/game/hans_career.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

constexpr int kSlot = 5;
constexpr Area kPopupText = {170, 206, 470, 298}, kCareerEndText = {30, 414, 610, 478};

// A career of "Hans" in GERMANY's second weakest team, started and played in this process up to the
// last two league days of the season in which he reaches his retirement age, saved into the slot.
// Six seasons in the world's top ten make it a great career, which names his club.
struct LastSeason {
  std::string club;
  int16_t retirementAge;
};
LastSeason SaveTheLastSeason(int slot) {
  hans_career::Start();
  gCareer.age = gCareer.retirementAge;
  gSeasonIndex = int16_t(gCareer.age - 18);
  gCareer.topTenSeasons = 6;
  while (gLeagueDay < LastLeagueDayOfUserLeague() - 1) AdvanceLeagueDay();
  // Fit, selected and without Training Points to spend: the next-match button plays both days.
  gCareer.condition = 100;
  gCareer.coachConsideration = 7;
  gCareer.trainingPoints = 0;
  EXPECT_TRUE(season_fixture::WorldKeepsItsInvariants());
  ReadSlotLabels();
  FormatSavegameLabel();
  EXPECT_TRUE(WriteSaveSlot(int16_t(slot))) << world_files::Alerts().size() << " alerts";
  return {gTeams[gCareer.teamId].name, gCareer.retirementAge};
}

// From the main screen: next match, the match at Instant speed (again after half time) to full time,
// continue, the report and its click: the main screen of the next league day, whose popup title is
// returned. The season's last report tells the club's final place, and the main screen then says the
// season has ended.
std::string PlayTheNextMatch(MatchScreens& screens, const std::string& window, const std::string& team, int dayAfter,
                             bool lastOfSeason) {
  bool passed = false;
  screens.ClickUntil(
      kNextMatchX, kNextMatchY, "match-start.png", kCommentary,
      [](const std::string& t) { return Has(t, "pause - stop the match"); }, &passed);
  EXPECT_TRUE(passed) << "the match did not open";
  if (!passed) return "";
  const bool atHome = Has(screens.Read({40, 14, 296, 42}), team.substr(0, 6));
  bool fullTime = false;
  for (int look = 0; look < 60 && !fullTime; ++look) {
    ClickAt(window, kInstantX, kButtonsY);  // harmless while it runs
    PointAt(window, 620, 240);
    std::this_thread::sleep_for(500ms);
    if (!screens.Shoot("match.png")) break;
    fullTime = Has(screens.Read(kCommentary), "the match has ended");
  }
  EXPECT_TRUE(fullTime) << "no full time";
  if (!fullTime) return "";
  if (!lastOfSeason) return screens.EndMatchOnTheReport(atHome, dayAfter) ? screens.Read(kPopupTitle) : "";

  screens.ClickUntil(
      kContinueX, kContinueY, "report-open.png", kReportSkip,
      [](const std::string& t) { return Has(t, "click mouse to skip"); }, &passed);
  EXPECT_TRUE(passed) << "the report did not open";
  std::string report = screens.AwaitText(
      "report.png", kReportText, [](const std::string& t) { return Has(t, "last match of the season"); }, 15s,
      &passed);
  EXPECT_TRUE(passed) << report;
  // One click: a second one would close the popup that the main screen opens.
  ClickAt(window, 320, 240);
  PointAt(window, 620, 240);
  std::string day = screens.AwaitText(
      "main-after.png", kMainDay, [](const std::string& t) { return Has(t, "season has ended"); }, 10s, &passed);
  EXPECT_TRUE(passed) << day;
  return screens.Read(kPopupTitle);
}

TEST(CareerEnd, TheLastLeagueDaysTheCareerEndTextAndTheTitleMenu) {
  auto started = std::chrono::steady_clock::now();
  Program program("careerend");
  ASSERT_TRUE(slot_files::UseProgramFolder(program.Folder()));
  const auto [club, retirementAge] = SaveTheLastSeason(kSlot);
  ASSERT_FALSE(HasFailure());
  const int lastDay = LastLeagueDayOfUserLeague();
  std::string lowerClub = club;
  for (char& c : lowerClub) c = char(std::tolower(static_cast<unsigned char>(c)));

  // The title menu's Continue Game, the slot, load.
  std::string window = OpenTitleMenuAsNewUser(program);
  ASSERT_FALSE(window.empty());
  MatchScreens screens(program, window);
  bool passed = false;
  screens.ClickUntil(
      444, 264, "continue.png", kSlotsTitle, [](const std::string& t) { return Has(t, "select a savegame slot"); },
      &passed);
  ASSERT_TRUE(passed) << "no slots after Continue Game";
  ClickAt(window, 275, 34 * kSlot + 94);
  std::string day = screens.ClickUntil(
      540, 42, "loaded.png", kMainDay, [](const std::string& t) { return Has(t, "current league day"); }, &passed);
  ASSERT_TRUE(passed) << day;
  EXPECT_TRUE(Has(day, "current league day: " + std::to_string(lastDay - 1))) << day;
  std::string name = screens.Read(kMainName);
  EXPECT_TRUE(Has(name, "hans (" + std::to_string(retirementAge) + " years)")) << name;
  std::string team = screens.ReadUserTeam();
  ClickAt(window, 200, 150);  // closes the first run's tutorial
  ASSERT_FALSE(team.empty());

  // The last two league days: the medic's advice after the first, the last season's note after the
  // second.
  std::string popup = PlayTheNextMatch(screens, window, team, lastDay, false);
  std::string text = screens.Read(kPopupText);
  EXPECT_TRUE(Has(popup, "retirement!") && Has(text, "team medic")) << popup << " / " << text;
  ClickAt(window, 200, 150);
  popup = PlayTheNextMatch(screens, window, team, lastDay + 1, true);
  text = screens.Read(kPopupText);
  EXPECT_TRUE(Has(popup, "retirement!") && Has(text, "last season of your glorious career")) << popup << " / " << text;
  ClickAt(window, 200, 150);

  // Next match: the career-end text, then its click opens the title menu, whose Continue Game shows
  // the slots.
  std::string closing = screens.ClickUntil(
      kNextMatchX, kNextMatchY, "career-end.png", kCareerEndText,
      [](const std::string& t) { return Has(t, "career is over"); }, &passed);
  ASSERT_TRUE(passed) << closing;
  EXPECT_TRUE(Has(closing, "your great career is over. after " + std::to_string(retirementAge - 18) +
                               " years of playing, you decided to quit from professional soccer."))
      << closing;
  EXPECT_TRUE(Has(closing, lowerClub.substr(0, 6)) && Has(closing, "fans made a party in your honor"))
      << closing << " / " << lowerClub;
  ClickAt(window, 320, 240);
  std::string slots = screens.ClickUntil(
      444, 264, "title-continue.png", kSlotsTitle, [](const std::string& t) { return Has(t, "select a savegame slot"); },
      &passed);
  EXPECT_TRUE(passed) << "no title menu after the career end: " << slots;

  EXPECT_EQ(program.Alerts(), "");
  Program::Close(window);
  EXPECT_EQ(program.AwaitExit(), 0);
  auto took = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
  std::printf("career end: %lld s\n", static_cast<long long>(took.count()));
}

}  // namespace
