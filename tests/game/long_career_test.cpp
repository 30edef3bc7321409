// long_career_test.cpp: whole careers of 25 seasons played the way a user plays them, without a
// window: the new-career pages, every week on the main screen with its popups and next-match rules,
// trainings, coach talks and attitudes, each match at Instant speed through the match screen's own
// set-up, clock and end, the reports, the season ends with their offers, and the career end. After
// every league day and every season end the world keeps its invariants; the savegame written at
// every season end loads back byte for byte.
//
// The user's choices come from the test's own generator: a failure names its seed, the season and
// the league day, and VARNHOLM_CAREER_SEED=n plays that one career again (or another one).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/game/career_fixture.h"
#include "tests/game/career_world.h"
#include "tests/game/match_world.h"
#include "tests/game/screens_fixture.h"
#include "tests/game/season_fixture.h"

namespace {

namespace cw = career_world;
namespace mw = match_world;
namespace sf = season_fixture;

// The careers played: each is the seed of the user's choices.
constexpr uint32_t kCareerSeeds[] = {1, 2, 3, 4};

// Bounds of the test's own loops, far above anything a career needs: past them the game spins.
constexpr int kMaxWeeksOfCareer = 25 * 60;
constexpr int kMaxPressesOfWeek = 8;
constexpr int kMaxMatchFrames = 400;  // one minute a frame: two halves with stoppage time are below 100

// The screens' buttons, as points inside their hotspots.
struct Point {
  int16_t x, y;
};
constexpr Point kAnywhere = {320, 240};
constexpr Point kNextMatch = {551, 116}, kTrainingButton = {481, 208}, kContractButton = {402, 417};
constexpr Point kBack = {50, 74};  // the training and contract screens
constexpr Point kTrainingDone = {211, 145}, kTrainingReset = {91, 145};
constexpr Point kContractTab = {432, 428}, kTalkTab = {572, 428};
constexpr Point kInstant = {453, 463}, kContinue = {312, 464};
constexpr Point kKeepPlaying = {174, 459}, kAcceptOffer = {487, 459};
Point TrainingSlot(int slot) { return {int16_t(47 + 50 * slot), 190}; }
Point TrainingRow(int row) { return {100, int16_t(218 + 19 * row + 5)}; }  // Rest, then the trainings
Point AttitudeRow(int row) { return {100, int16_t(312 + 30 * row + 10)}; }
Point TalkRow(int talk) { return {100, int16_t(268 + 18 * talk + 4)}; }
Point OfferRow(int row) { return {400, int16_t(74 + 44 * row + 20)}; }

// Hotspot ids of the new-career pages (their layout files lie in the program's folder, not the test's).
constexpr int16_t kNewCareerButton = 1, kFirstSkillPlus = 5, kNextFace = 14, kSkillContinue = 16,
                  kStartCareer = 9;

// The paths a career took, counted so that the test knows its choices reached every one.
enum Path {
  kMatch, kWeekNotSelected, kWeekNotFit, kTrainingApplied, kTalkBought, kAttitudeChanged, kAttitudeLocked,
  kStay, kMove, kRenewal, kKeepRefused, kSaveOfEndedSeason, kSaveOfNewSeason, kSeasonEnd, kCareerEnd,
  kPathCount
};
struct Tally {
  int paths[kPathCount] = {};
  int popups[int(PopupId::LastSeason) + 1] = {};  // by PopupId, as the main screen opened them

  int& operator[](Path path) { return paths[path]; }
  int Popups(PopupId id) const { return popups[int(id)]; }
  void Add(const Tally& t) {
    for (int i = 0; i < kPathCount; ++i) paths[i] += t.paths[i];
    for (size_t i = 0; i < std::size(popups); ++i) popups[i] += t.popups[i];
  }
};

class LongCareer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    KGraphic::SetScreenSize(640, 480, 16);
    SetRandomClockForTests(cw::CountingClock);
    SetMatchClockForTests(mw::TestClock, mw::TakeTestWait);
  }
  static void TearDownTestSuite() {
    SetRandomClockForTests(nullptr);
    SetMatchClockForTests(nullptr, nullptr);
  }
  void SetUp() override {
    if (!cw::LoadProgramWorld()) GTEST_SKIP() << "no generated data in " << VARNHOLM_PROGRAM_DIR;
    saves_ = std::make_unique<career_fixture::ScratchSaves>();
    SetPreferenceDefaults();
    gPopupId = 0;
    gCurrentScreen = int16_t(ScreenId::NewCareer);
    gSubScreen = 0;
    EnterScreen();
  }
  void TearDown() override { saves_.reset(); }

  // ---- The user's choices -----------------------------------------------------------------------

  int Below(int n) { return int(choices_() % uint32_t(n)); }
  bool Chance(int percent) { return Below(100) < percent; }

  // ---- Frames --------------------------------------------------------------------------------------

  // What the current screen's drawing does that its logic relies on.
  void DrawingsLogic() {
    switch (ScreenId(gCurrentScreen)) {
      case ScreenId::Training: EvaluateTrainingPlan(); break;
      case ScreenId::Match:
        mw::gNow += 51;  // Instant's minute is 50 ms
        HoldMatchTimersOverWaits();
        RunMatchClock();
        break;
      case ScreenId::MatchReport: {
        char text[257];
        gBlinkOn = uint8_t(Below(2));  // the text or the headline
        WriteMatchReportText(text, sizeof text);
        break;
      }
      case ScreenId::SeasonEnd:
        if (gWeekFlag == 1) gHotspots[1].enabled = UserMustLeave() ? -1 : 1;  // keep playing
        break;
      default: break;
    }
  }

  void ScreenLogic() {
    switch (ScreenId(gCurrentScreen)) {
      case ScreenId::NewCareer: UpdateNewCareerScreenAt(now_ += 400); break;
      case ScreenId::Main: MainScreenLogic(); break;
      case ScreenId::Training: TrainingScreenLogic(); break;
      case ScreenId::Contract: ContractScreenLogic(); break;
      case ScreenId::Match: UpdateMatchScreenOnInput(); break;
      case ScreenId::MatchReport: UpdateMatchReportScreen(); break;
      case ScreenId::SeasonEnd: UpdateSeasonEndScreen(); break;
      case ScreenId::CareerEnd: UpdateCareerEndScreen(); break;
      default: FAIL() << "the career reached screen " << gCurrentScreen;
    }
  }

  // One frame of the game loop with the left button down at the point (or up): the drawing, then as
  // UpdateCurrentScreen: a press on an open popup only closes it, otherwise the hotspot under the
  // pointer (or the one given, for pages whose layout is read from a file) and the screen's logic.
  void Frame(Point at, bool down = true, int16_t hotspot = -1) {
    DrawingsLogic();
    gMouseX = at.x;
    gMouseY = at.y;
    gLeftClick = down ? 1 : 0;
    if (!CloseOpenPopupOnClick()) {
      if (hotspot >= 0)
        gHoveredHotspot = hotspot;
      else
        UpdateHoveredHotspot();
      ScreenLogic();
    }
    gLeftClick = 0;
  }
  void Click(Point at) { Frame(at); }
  void ClickHotspot(int16_t id) {
    Frame({0, 0}, true, id);
    Frame({0, 0}, false, 0);
  }

  std::string Where() const {
    return "seed " + std::to_string(seed_) + ", season " + std::to_string(gSeasonIndex) + ", league day " +
           std::to_string(gLeagueDay);
  }

  // ---- The new career ------------------------------------------------------------------------------

  // From the title menu: New Career, the 30 points shared among the skills, a face, a nation and one
  // of its five weakest clubs, a name, the start. The game's generator starts where its first draw gives
  // the longest career, 25 seasons.
  void StartCareerFromTitleMenu() {
    ASSERT_EQ(gCurrentScreen, int16_t(ScreenId::NewCareer));
    ASSERT_EQ(gSubScreen, 0) << "the title menu";
    uint32_t gameSeed = seed_ * 7919u;
    while (mw::Draws{gameSeed}.Next() % 9 != 8) ++gameSeed;
    SeedRandom(gameSeed);
    cw::ClockTicks() = seed_ * 1000003u;
    ClickHotspot(kNewCareerButton);
    ASSERT_EQ(gSubScreen, 1) << "the skill page";
    ASSERT_EQ(gCareer.retirementAge, 42);
    for (int point = 0; point < 30; ++point) ClickHotspot(int16_t(kFirstSkillPlus + Below(4)));
    ASSERT_EQ(gFreeSkillPoints, 0);
    for (int k = Below(10); k > 0; --k) ClickHotspot(kNextFace);
    ClickHotspot(kSkillContinue);
    ASSERT_EQ(gSubScreen, 2) << "the nationality page";
    ClickHotspot(int16_t(1 + Below(6)));
    Frame({500, int16_t(192 + 25 * Below(5) + 10)}, true, 0);  // a team of the list
    ASSERT_GT(gCareer.teamId, 0);
    std::snprintf(gCareer.name, sizeof gCareer.name, "Keeper %u", unsigned(seed_));
    ClickHotspot(kStartCareer);
    ASSERT_EQ(gCurrentScreen, int16_t(ScreenId::Main));
    ASSERT_TRUE(sf::WorldKeepsItsInvariants());
    gPrefs.difficulty = int16_t(Below(3));  // as the options screen sets it
    matchesThisSeason_ = concededThisSeason_ = injuredWeeksThisSeason_ = 0;
  }

  // ---- Invariants ----------------------------------------------------------------------------------

  // After every league day: the world's invariants, the tables the sums of the fixtures played, the
  // season row counting his matches, their goals and the weeks he was not fit, the career's values in
  // their ranges.
  void CheckLeagueDay() {
    // An instant last week opens the season end, which has promoted and relegated at once.
    if (gCurrentScreen != int16_t(ScreenId::SeasonEnd)) {
      ASSERT_TRUE(sf::WorldKeepsItsInvariants());
    }
    ASSERT_TRUE(sf::TablesFollowTheirFixtures());
    const SeasonStatsRow& row = gCareer.seasons[gSeasonIndex];
    ASSERT_EQ(row.played, matchesThisSeason_) << "the season row counts the matches he played";
    ASSERT_EQ(row.goalsConceded, concededThisSeason_) << "the season row counts the goals of his matches";
    ASSERT_EQ(row.injuries, injuredWeeksThisSeason_) << "the season row counts the weeks he was not fit";
    // A season's rating moves from 0 with his matches and stays within 2..10 once he has played.
    if (row.played > 0)
      ASSERT_TRUE(row.rating >= 2 && row.rating <= 10) << row.rating;
    else
      ASSERT_EQ(row.rating, 0);
    const CareerRecord& c = gCareer;
    ASSERT_TRUE(c.condition >= 25 && c.condition <= 100) << c.condition;
    ASSERT_TRUE(c.coachConsideration >= 1 && c.coachConsideration <= 10) << c.coachConsideration;
    ASSERT_TRUE(c.attitude >= 0 && c.attitude < kAttitudeCount) << c.attitude;
    ASSERT_TRUE(c.attitudeLockWeeks >= 0 && c.attitudeLockWeeks <= kAttitudeLockWeeks) << c.attitudeLockWeeks;
    ASSERT_GE(c.prestigePoints, 0);
    ASSERT_GE(c.trainingPoints, 0);
    for (int16_t skill : {c.handling, c.reflexes, c.jumping, c.charisma}) ASSERT_TRUE(skill >= 0 && skill <= 105);
    ASSERT_TRUE(c.worldRank >= 0 && c.worldRank < kPlayerCount) << c.worldRank;
    ASSERT_EQ(gUserFixturePlayed, 0) << "the league day clears the played fixture";
  }

  // The save written now, read back over a world whose saved parts are overwritten: the file is the
  // world's image, and the world loaded from it gives the same image and the same records.
  void SaveAndLoadBack() {
    const int16_t slot = int16_t(Below(kSavegameSlots));
    std::vector<uint8_t> image(kSavegameFileSize), loaded(kSavegameFileSize);
    BuildSavegameImage(image.data());
    auto before = std::make_unique<cw::WorldCopy>();
    before->Take();
    ASSERT_TRUE(WriteSaveSlot(slot)) << world_files::Alerts().size() << " alerts";
    ASSERT_EQ(screens_fixture::ReadBytes(saves_->SlotPath(slot)), image) << "the file is the world's image";

    std::memset(&gCareer, 0x5A, sizeof gCareer);
    std::memset(gPlayers, 0x5A, sizeof gPlayers);
    std::memset(gTeams, 0x5A, sizeof(TeamRecord) * kTeamsInFile);
    std::memset(gLeagues, 0x5A, sizeof gLeagues);
    std::memset(gTrainingPlan, 0x5A, sizeof gTrainingPlan);
    gLeagueDay = gSeasonIndex = -7;
    gUserTeamRelegated = 1 - before->userTeamRelegated;
    const int16_t reserved[3] = {gReservedWords[0], gReservedWords[1], gReservedWords[2]};
    gReservedWords[0] = gReservedWords[1] = gReservedWords[2] = 99;
    ASSERT_TRUE(ReadSaveSlot(slot)) << "the season end's save is refused";
    BuildSavegameImage(loaded.data());
    ASSERT_EQ(loaded, image) << "the loaded world is not the saved one";
    EXPECT_EQ(std::memcmp(&before->career, &gCareer, sizeof gCareer), 0);
    EXPECT_EQ(std::memcmp(before->players, gPlayers, sizeof gPlayers), 0);
    EXPECT_EQ(std::memcmp(before->teams, gTeams, sizeof gTeams), 0);
    EXPECT_EQ(std::memcmp(before->leagues, gLeagues, sizeof gLeagues), 0);
    EXPECT_EQ(gLeagueDay, before->leagueDay);
    EXPECT_EQ(gSeasonIndex, before->seasonIndex);
    EXPECT_EQ(gUserTeamRelegated, before->userTeamRelegated);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(gReservedWords[i], reserved[i]);
  }

  // ---- The week ------------------------------------------------------------------------------------

  // The popup that the main screen's entry opened (or none), closed by a click.
  void ClosePopup() {
    if (gPopupId <= 0) return;
    ASSERT_LE(gPopupId, int16_t(PopupId::LastSeason));
    ++tally_.popups[gPopupId];
    Click(kAnywhere);
    ASSERT_EQ(gPopupId, 0) << "a popup stays open";
  }

  // A visit to the training screen: a plan of up to five trainings (Rest the likelier the worse his
  // condition), then Done, Reset or nothing, and back.
  void Train() {
    Click(kTrainingButton);
    ASSERT_EQ(gCurrentScreen, int16_t(ScreenId::Training));
    if (Chance(30)) Click(TrainingSlot(Below(kTrainingSlots)));
    for (int k = Below(kTrainingSlots) + 1; k > 0; --k) {
      int row = gCareer.condition < 60 && Chance(60) ? 0 : Below(6);
      Click(TrainingRow(row));
      if (gPopupId) Click(kAnywhere);  // not enough Training Points
    }
    const int16_t pointsBefore = gCareer.trainingPoints;
    int choice = Below(10);
    if (choice < 7) {
      Click(kTrainingDone);
      if (gPopupId) {
        Click(kAnywhere);
      } else {
        ASSERT_LE(gCareer.trainingPoints, pointsBefore);
        ++tally_[kTrainingApplied];
      }
    } else if (choice < 9) {
      Click(kTrainingReset);
    }
    Click(kBack);
    ASSERT_EQ(gCurrentScreen, int16_t(ScreenId::Main));
    ASSERT_NO_FATAL_FAILURE(ClosePopup());
  }

  // A visit to the contract screen: a new attitude now and then, a coach talk the likelier the less
  // his coach thinks of him, and back.
  void SeeContract() {
    Click(kContractButton);
    ASSERT_EQ(gCurrentScreen, int16_t(ScreenId::Contract)) << "popup " << gPopupId;
    if (Chance(30)) {
      const bool locked = gCareer.attitudeLockWeeks > 0;
      const int row = Below(kAttitudeCount);
      Click(AttitudeRow(row));
      if (locked) {
        ASSERT_EQ(gPopupId, int16_t(PopupId::AttitudeLocked));
        Click(kAnywhere);
        ++tally_[kAttitudeLocked];
      } else {
        ASSERT_EQ(gCareer.attitude, row);
        ASSERT_EQ(gCareer.attitudeLockWeeks, kAttitudeLockWeeks);
        ++tally_[kAttitudeChanged];
      }
    }
    if (Chance(gCareer.coachConsideration < 5 ? 80 : 20)) {
      Click(kTalkTab);
      const int16_t before = gCareer.coachConsideration;
      // A random talk, or the dearest he can pay for.
      int talk = Below(kTalkCount);
      if (Chance(60))
        for (talk = kTalkCount - 1; talk > 0 && CoachTalkCost(int16_t(talk)) > gCareer.prestigePoints;) --talk;
      Click(TalkRow(talk));
      if (gPopupId)
        Click(kAnywhere);  // not enough Prestige Points, or a talk wasted
      else if (gCareer.coachConsideration > before)
        ++tally_[kTalkBought];
      if (Chance(50)) Click(kContractTab);
    }
    Click(kBack);
    ASSERT_EQ(gCurrentScreen, int16_t(ScreenId::Main));
    ASSERT_NO_FATAL_FAILURE(ClosePopup());
  }

  // The main screen's week: its popups closed, a save where the season has ended or begun, the
  // visits, then next match pressed until the week moves on; what it opens is played back to the
  // main screen (or to the career end).
  void PlayWeek() {
    ASSERT_EQ(gCurrentScreen, int16_t(ScreenId::Main));
    ASSERT_NO_FATAL_FAILURE(ClosePopup());
    const int16_t last = LastLeagueDayOfUserLeague();
    if (gLeagueDay == 1 || gLeagueDay > last) {
      ASSERT_NO_FATAL_FAILURE(SaveAndLoadBack());
      ++tally_[gLeagueDay == 1 ? kSaveOfNewSeason : kSaveOfEndedSeason];
    }
    if (Chance(gCareer.trainingPoints > 15 ? 45 : 15)) {
      ASSERT_NO_FATAL_FAILURE(Train());
    }
    if (Chance(gCareer.coachConsideration < 4 ? 70 : 15)) {
      ASSERT_NO_FATAL_FAILURE(SeeContract());
    }

    const int16_t day = gLeagueDay;
    bool notFit = false;
    for (int press = 0; gCurrentScreen == int16_t(ScreenId::Main); ++press) {
      ASSERT_LT(press, kMaxPressesOfWeek) << "next match does not move the week on";
      notFit = gCareer.condition < 50;
      Click(kNextMatch);
      const int16_t warning = gPopupId;
      ASSERT_NO_FATAL_FAILURE(ClosePopup());
      if (warning == int16_t(PopupId::UnusedTrainingPoints) && Chance(50)) {
        ASSERT_NO_FATAL_FAILURE(Train());
      } else if (warning == int16_t(PopupId::NotSelected) && Chance(60)) {
        ASSERT_NO_FATAL_FAILURE(SeeContract());
      }
    }

    switch (ScreenId(gCurrentScreen)) {
      case ScreenId::Match:
        ASSERT_LE(day, last);
        ASSERT_NO_FATAL_FAILURE(PlayMatch());
        break;
      case ScreenId::MatchReport:  // the instant week
      case ScreenId::SeasonEnd:
      case ScreenId::CareerEnd:
        if (gLeagueDay == day + 1) {
          ++tally_[notFit ? kWeekNotFit : kWeekNotSelected];
          if (notFit) ++injuredWeeksThisSeason_;
        } else {
          ASSERT_GT(day, last) << "only the season's end opens without a league day";
        }
        break;
      default: FAIL() << "next match opened screen " << gCurrentScreen;
    }
    if (gLeagueDay != day) {
      ASSERT_EQ(gLeagueDay, day + 1) << "one league day a week";
      ASSERT_NO_FATAL_FAILURE(CheckLeagueDay());
    }
    if (gCurrentScreen == int16_t(ScreenId::MatchReport)) Click(kAnywhere);
    if (gCurrentScreen == int16_t(ScreenId::SeasonEnd)) {
      ASSERT_NO_FATAL_FAILURE(EndSeason());
    } else if (gCurrentScreen == int16_t(ScreenId::CareerEnd)) {
      ASSERT_NO_FATAL_FAILURE(EndCareer());
    }
  }

  // The match at Instant speed from kick-off and again after half time, to full time and continue:
  // the fixture holds the score the screen showed.
  void PlayMatch() {
    const int16_t day = gLeagueDay;
    const int16_t slot = FindUserFixtureSlot(day, kMatchFixtureSlots);
    ASSERT_GE(slot, 0);
    ASSERT_EQ(gLineups[UserMatchSide()][0].player, 0) << "the user's keeper heads his side";
    int frames = 0;
    for (; gCurrentScreen == int16_t(ScreenId::Match) && frames < kMaxMatchFrames; ++frames) {
      if (gMatchHalf == int16_t(MatchHalf::FullTime)) {
        home_ = gHomeScore;
        away_ = gAwayScore;
        Click(kContinue);
      } else {
        Frame(kInstant, gMatchSpeed != int16_t(MatchSpeed::Instant));
      }
    }
    ASSERT_EQ(gCurrentScreen, int16_t(ScreenId::MatchReport)) << "no full time after " << frames << " frames";
    const FixtureDay& fixtures = gLeagues[gCareer.leagueIndex].days[day];
    ASSERT_EQ(fixtures.homeGoals[slot], home_);
    ASSERT_EQ(fixtures.awayGoals[slot], away_);
    concededThisSeason_ += fixtures.home[slot] == gCareer.teamId ? away_ : home_;
    ++matchesThisSeason_;
    ++tally_[kMatch];
  }

  // The summary, the offers looked at, then keep playing or an offer taken; a keeper who must leave
  // is refused keep playing. The next season starts on the main screen with its popup.
  void EndSeason() {
    ASSERT_EQ(gSeasonEndDone, 1);
    ASSERT_TRUE(sf::SquadsAreWhole());
    ASSERT_TRUE(sf::FirstDivisionsAreWhole(false)) << "after promotion and relegation";
    ASSERT_EQ(gUserTeamRelegated, gTeams[gCareer.teamId].division == 2 ? 1 : 0);
    for (int16_t offer : gCareer.jobOffers) {
      ASSERT_TRUE(offer > 0 && offer < gTeamCount) << offer;
      ASSERT_EQ(gTeams[offer].division, 1) << "offer from team " << offer;
      ASSERT_LE(gTeams[offer].nation, 6) << "offer from team " << offer;
    }
    const int16_t season = gSeasonIndex, age = gCareer.age, team = gCareer.teamId;

    Click(kAnywhere);  // into the offers
    ASSERT_EQ(gWeekFlag, 1);
    for (int k = Below(4); k > 0; --k) {
      const int row = Below(kJobOfferCount);
      Click(OfferRow(row));
      ASSERT_EQ(gSelection, row);
      ASSERT_TRUE(gHoveredSlot >= 2 && gHoveredSlot <= 10) << "the coach value " << gHoveredSlot;
      ASSERT_TRUE(gFreeSkillPoints >= 1 && gFreeSkillPoints <= 5) << "the contract years " << gFreeSkillPoints;
    }
    const bool mustLeave = UserMustLeave();
    if (mustLeave && Chance(50)) {
      Click(kKeepPlaying);
      ASSERT_EQ(gCurrentScreen, int16_t(ScreenId::SeasonEnd)) << "a keeper who must leave kept playing";
      ++tally_[kKeepRefused];
    }
    const int16_t offer = gCareer.jobOffers[gSelection], years = gFreeSkillPoints, coach = gHoveredSlot;
    if (!mustLeave && Chance(60)) {
      Click(kKeepPlaying);
      ASSERT_EQ(gCareer.teamId, team);
      ++tally_[kStay];
    } else {
      Click(kAcceptOffer);
      ASSERT_EQ(gCareer.teamId, offer);
      ASSERT_EQ(gCareer.contractYears, years);
      ASSERT_EQ(gCareer.coachConsideration, coach);
      ++tally_[offer == team ? kRenewal : kMove];
    }
    ASSERT_EQ(gCurrentScreen, int16_t(ScreenId::Main));
    ASSERT_EQ(gPopupId, int16_t(PopupId::NewSeason));
    ASSERT_EQ(gSeasonIndex, season + 1);
    ASSERT_EQ(gCareer.age, age + 1);
    ASSERT_EQ(gLeagueDay, 1);
    ASSERT_GT(gCareer.contractYears, 0);
    ASSERT_TRUE(sf::WorldKeepsItsInvariants());
    ASSERT_TRUE(sf::TablesFollowTheirFixtures()) << "the new season's tables are empty";
    matchesThisSeason_ = concededThisSeason_ = injuredWeeksThisSeason_ = 0;
    ++tally_[kSeasonEnd];
  }

  // The career ends after the last league day of the season he turns 42, the 25th; its click goes back
  // to the title menu.
  void EndCareer() {
    ASSERT_EQ(gSeasonIndex, kSeasonRows - 1);
    ASSERT_EQ(gCareer.age, gCareer.retirementAge);
    ASSERT_GT(gLeagueDay, LastLeagueDayOfUserLeague());
    char text[256];
    FormatCareerEndText(text, sizeof text);
    EXPECT_NE(std::string(text).find("After 24 years of playing"), std::string::npos) << text;
    Click(kAnywhere);
    ASSERT_EQ(gCurrentScreen, int16_t(ScreenId::NewCareer));
    ASSERT_EQ(gSubScreen, 0);
    ++tally_[kCareerEnd];
  }

  void PlayCareer(uint32_t seed) {
    seed_ = seed;
    choices_.seed(seed);
    tally_ = Tally{};
    SCOPED_TRACE("seed " + std::to_string(seed));
    ASSERT_NO_FATAL_FAILURE(StartCareerFromTitleMenu());
    for (int week = 0; tally_[kCareerEnd] == 0; ++week) {
      SCOPED_TRACE(Where());
      ASSERT_LT(week, kMaxWeeksOfCareer) << "the career does not end";
      ASSERT_NO_FATAL_FAILURE(PlayWeek());
    }
    EXPECT_EQ(tally_[kSeasonEnd], kSeasonRows - 1);
    EXPECT_EQ(tally_.Popups(PopupId::NewSeason), kSeasonRows - 1);
    EXPECT_LE(tally_.Popups(PopupId::RetirementAdvised), 1) << "the retirement advice comes once";
    EXPECT_EQ(tally_[kSaveOfNewSeason], kSeasonRows);
    std::printf("seed %u: %d matches, %d weeks not selected, %d not fit, %d injuries, %d moves, %d stays, "
                "%d saves of ended seasons\n",
                unsigned(seed), tally_[kMatch], tally_[kWeekNotSelected], tally_[kWeekNotFit],
                tally_.Popups(PopupId::SlightInjury) + tally_.Popups(PopupId::SeriousInjury),
                tally_[kMove], tally_[kStay], tally_[kSaveOfEndedSeason]);
  }

  std::mt19937 choices_;
  uint32_t seed_ = 0;
  uint32_t now_ = 100000;  // the new-career pages' clock
  int matchesThisSeason_ = 0, concededThisSeason_ = 0, injuredWeeksThisSeason_ = 0;  // his season row, as played
  int16_t home_ = 0, away_ = 0;
  Tally tally_;
  std::unique_ptr<career_fixture::ScratchSaves> saves_;
};

TEST_F(LongCareer, CareersOfTwentyFiveSeasonsKeepTheWorldWholeAndTheirSavesLoadBack) {
  std::vector<uint32_t> seeds(std::begin(kCareerSeeds), std::end(kCareerSeeds));
  const char* chosen = std::getenv("VARNHOLM_CAREER_SEED");
  if (chosen) seeds = {uint32_t(std::strtoul(chosen, nullptr, 10))};
  Tally all;
  for (uint32_t seed : seeds) {
    ASSERT_NO_FATAL_FAILURE(PlayCareer(seed));
    all.Add(tally_);
  }
  EXPECT_EQ(all.Popups(PopupId::Tutorial), 1) << "the tutorial shows on the run's first main screen";
  if (chosen) return;
  // The choices reached every path of the week, the season end and the saves.
  for (Path path : {kMatch, kWeekNotSelected, kWeekNotFit, kTrainingApplied, kTalkBought, kAttitudeChanged,
                    kAttitudeLocked, kStay, kMove, kKeepRefused, kSaveOfEndedSeason})
    EXPECT_GT(all[path], 0) << "path " << int(path);
  for (PopupId id : {PopupId::SlightInjury, PopupId::SeriousInjury, PopupId::BadCondition, PopupId::NotSelected,
                     PopupId::UnusedTrainingPoints, PopupId::RetirementAdvised, PopupId::LastSeason})
    EXPECT_GT(all.Popups(id), 0) << "popup " << int(id);
}

}  // namespace
