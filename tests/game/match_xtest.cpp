// match_xtest.cpp: whole matches in process on the generated world, with the window, the game's
// pictures and fonts, a test clock and the screen's own frames: Instant throughout from the set-up
// to the report, the same for a seed at any frame rate, the end of the match's figures, red-card bans,
// the week without a match, the arcade and strategic saves on the screen with the real pointer and
// button, and a close that drops the click it came with. Screenshots of each screen go to the test's
// scratch folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "tables/font_glyphs.h"
#include "tests/game/match_world.h"
#include "tests/game/screens_fixture.h"
#include "tests/game/world_files.h"

namespace {

namespace mw = match_world;
namespace fs = std::filesystem;

uint32_t FixedSeedClock() { return 777; }

// A name relative to the test program's folder for a file of the built program's folder.
std::string ProgramFile(const std::string& file) {
  KSystem::ResolveAppPath("");  // locates the program's folder
  std::string app = KSystem::AppFolder();
  for (char& c : app)
    if (c == '\\') c = '/';
  std::string relative = fs::relative(fs::path(VARNHOLM_PROGRAM_DIR) / file, app).string();
  for (char& c : relative)
    if (c == '/') c = '\\';
  return relative;
}

// The world tables, to play several matches from the same start.
struct WorldSnapshot {
  CareerRecord career;
  std::vector<PlayerRecord> players{kPlayerCount};
  std::vector<TeamRecord> teams{kTeamSlots};
  std::vector<LeagueRecord> leagues{kLeagueCount};
  int16_t leagueDay, seasonIndex;
  void Take() {
    career = gCareer;
    std::memcpy(players.data(), gPlayers, sizeof gPlayers);
    std::memcpy(teams.data(), gTeams, sizeof gTeams);
    std::memcpy(leagues.data(), gLeagues, sizeof gLeagues);
    leagueDay = gLeagueDay;
    seasonIndex = gSeasonIndex;
  }
  void Restore() const {
    gCareer = career;
    std::memcpy(gPlayers, players.data(), sizeof gPlayers);
    std::memcpy(gTeams, teams.data(), sizeof gTeams);
    std::memcpy(gLeagues, leagues.data(), sizeof gLeagues);
    gLeagueDay = leagueDay;
    gSeasonIndex = seasonIndex;
  }
  bool Same() const {
    return std::memcmp(&career, &gCareer, sizeof gCareer) == 0 &&
           std::memcmp(players.data(), gPlayers, sizeof gPlayers) == 0 &&
           std::memcmp(teams.data(), gTeams, sizeof gTeams) == 0 &&
           std::memcmp(leagues.data(), gLeagues, sizeof gLeagues) == 0 && leagueDay == gLeagueDay;
  }
};

// What one match showed and left.
struct Played {
  int16_t home = 0, away = 0, homeScore = 0, awayScore = 0, userSide = 0;
  std::vector<std::string> commentary;  // every line the screen showed, in order
  std::vector<int16_t> minutes;         // the minute of each of those lines
};

class MatchPlay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    window = new KDisplay;
    ASSERT_TRUE(window->BuildWindow(640, 480, 16, 1, "Varnholm"));
    gSmallFont = new KBitmapFont(KSystem::ResolveAppPath(ProgramFile("gfx/fonts.png").c_str()), kSmallFontGlyphs);
    gBigFont = new KBitmapFont(KSystem::ResolveAppPath(ProgramFile("gfx/font.png").c_str()), kBigFontGlyphs);
    std::string data = std::string(VARNHOLM_PROGRAM_DIR) + "/data";
    loaded = fs::exists(data + "/teams.ini") && LoadTeamsAndNamePoolsFrom(data.c_str());
    SetRandomClockForTests(FixedSeedClock);
  }
  static void TearDownTestSuite() {
    SetRandomClockForTests(nullptr);
    FreeAllPictureSlots();
    delete gSmallFont;
    delete gBigFont;
    gSmallFont = gBigFont = nullptr;
    delete window;
  }
  void SetUp() override {
    ASSERT_TRUE(loaded) << "the generated data files are needed";
    Sys_SetAlertRecorderForTests(world_files::RecordAlert);
    SetMatchClockForTests(mw::TestClock, mw::TakeTestWait);
    SetPreferenceDefaults();
    gPrefs.arcadeSaves = 1;
    gPopupId = 0;
    mw::gNow = 500000;
  }
  void TearDown() override {
    SetMatchClockForTests(nullptr, nullptr);
    Sys_SetAlertRecorderForTests(nullptr);
  }

  // A new career in the k-th weakest first-division team of GERMANY, as the new-career pages make it.
  static void StartCareer(uint32_t seed, int k = 2) {
    SeedRandom(seed);
    StartNewCareer();
    std::snprintf(gCareer.name, sizeof gCareer.name, "%s", "Tom Keeper");
    gCareer.handling = 60;
    gCareer.reflexes = 60;
    gCareer.jumping = 45;
    gCareer.charisma = 0;
    gCareer.leagueIndex = 0;
    SortNationTeamsByFame(0);
    gCareer.teamId = gSortedList[k];
    PutUserKeeperIntoTeam();
    ComputeWorldRanking();
  }

  // The match's pictures from the built program's folder, into their slots before the entry.
  static void LoadMatchPictures() {
    LoadPictureIntoSlot(6, ProgramFile("gfx/match.jpg").c_str(), 0);
    LoadPictureIntoSlot(7, ProgramFile("gfx/gloves.png").c_str(), 0);
    LoadPictureIntoSlot(8, ProgramFile("gfx/ball.png").c_str(), 100);
    LoadPictureIntoSlot(9, ProgramFile("gfx/tv.jpg").c_str(), 0);
  }

  static void EnterMatch() {
    FreePictureSlot(9);
    LoadMatchPictures();
    gCurrentScreen = int16_t(ScreenId::Match);
    EnterScreen();
  }

  // A click on a match button, as the screen's logic sees it.
  static void ClickButton(int16_t id) {
    gHoveredHotspot = id;
    gLeftClick = 1;
    UpdateMatchScreenOnInput();
    gLeftClick = 0;
    gHoveredHotspot = 0;
  }

  // One frame of the match screen drawn into the back buffer.
  static void Frame(uint32_t stepMs) {
    mw::gNow += stepMs;
    KGraphic::ResetView();
    KGraphic::ApplyViewTransform(0, 0, 0, 1.0f, 1);
    DrawCurrentScreen();
  }

  static void Shot(const std::string& name) {
    KGraphic::WriteScreenImage(screensFolder(name).c_str(), KShotFormat::Png, 640, 480);
  }
  static std::string screensFolder(const std::string& name) {
    return std::string(VARNHOLM_TEST_TMP) + "/" + name + ".png";
  }

  // From the entry to full time at Instant speed, frames stepMs apart; the continue button is left
  // to the caller. Screenshots with the prefix, if one is given.
  static Played PlayToFullTime(uint32_t stepMs, const std::string& shots = "") {
    Played played;
    EnterMatch();
    played.home = gHomeTeam;
    played.away = gAwayTeam;
    played.userSide = UserMatchSide();
    Frame(stepMs);
    if (!shots.empty()) Shot(shots + "-kickoff");
    ClickButton(int16_t(MatchSpeed::Instant));
    std::string last = gTextBuffer;
    bool playShot = !shots.empty();
    for (int frame = 0; frame < 200000 && gMatchHalf != int16_t(MatchHalf::FullTime); ++frame) {
      if (gMatchSpeed == int16_t(MatchSpeed::Stopped)) ClickButton(int16_t(MatchSpeed::Instant));  // half time
      Frame(stepMs);
      if (last != gTextBuffer) {
        last = gTextBuffer;
        played.commentary.push_back(last);
        played.minutes.push_back(gSubScreen);
      }
      if (playShot && gSubScreen == 70) {
        Shot(shots + "-play");
        playShot = false;
      }
    }
    Frame(stepMs);
    if (!shots.empty()) Shot(shots + "-fulltime");
    played.homeScore = gHomeScore;
    played.awayScore = gAwayScore;
    return played;
  }

  // The result panel of a save shown in a screenshot, then the click that ends the save.
  static void ShowResultAndClose(const std::string& shot) {
    gBlinkOn = 1;
    gBlinkTimer = mw::gNow;
    Frame(14);
    Shot(shot);
    ClickButton(0);
    EXPECT_EQ(gPendingShot, 0);
  }

  static void Continue() {
    ClickButton(1);
    mw::gNow += 14;
  }

  static KDisplay* window;
  static bool loaded;
};
KDisplay* MatchPlay::window = nullptr;
bool MatchPlay::loaded = false;

int16_t MatchesPlayed(const TeamRecord& t) { return int16_t(t.won + t.drawn + t.lost); }

TEST_F(MatchPlay, AnInstantMatchKeepsTheFixtureTheTableAndTheSeasonRowConsistent) {
  StartCareer(4711);
  bool playedAtHome = false, playedAway = false;
  for (int match = 0; match < 6 && !(playedAtHome && playedAway); ++match) {
    SCOPED_TRACE("league day " + std::to_string(gLeagueDay));
    int16_t day = gLeagueDay;
    int16_t user = gCareer.teamId;
    int16_t slot = FindUserFixtureSlot(day, kMatchFixtureSlots);
    ASSERT_GE(slot, 0);
    const FixtureDay& fixtures = gLeagues[0].days[day];
    int16_t opponent = fixtures.home[slot] == user ? fixtures.away[slot] : fixtures.home[slot];
    int16_t opponentKeeper = gTeams[opponent].squad[0];
    int16_t keeperGoals = gPlayers[opponentKeeper].goals;
    TeamRecord userBefore = gTeams[user], opponentBefore = gTeams[opponent];
    SeasonStatsRow rowBefore = gCareer.seasons[0];
    std::vector<int16_t> playedBefore(kPlayerCount);
    for (int p = 0; p < kPlayerCount; ++p) playedBefore[p] = gPlayers[p].played;

    Played m = PlayToFullTime(14, match == 0 ? "match" : "");
    ASSERT_EQ(gMatchHalf, int16_t(MatchHalf::FullTime));
    EXPECT_GE(gSubScreen, 90);
    EXPECT_EQ(m.commentary.back(), "The referee whistles and the match has ended.");
    (m.userSide == 0 ? playedAtHome : playedAway) = true;
    int16_t userScore = m.userSide == 0 ? m.homeScore : m.awayScore;
    int16_t conceded = m.userSide == 0 ? m.awayScore : m.homeScore;
    int16_t userRating = gLineups[m.userSide][0].rating;
    std::vector<int16_t> tookPart;
    for (int side = 0; side < 2; ++side)
      for (const MatchLineupEntry& e : gLineups[side])
        if (e.player > 0 && (&e - gLineups[side] < 11 || e.exchangedShirt != 0)) tookPart.push_back(e.player);

    Continue();
    EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::MatchReport));
    if (match == 0) {
      Frame(14);
      Shot("report");
    }
    EXPECT_EQ(gLeagueDay, day + 1);
    // The fixture holds the score that the screen showed, entered into the table once.
    EXPECT_EQ(fixtures.homeGoals[slot], m.homeScore);
    EXPECT_EQ(fixtures.awayGoals[slot], m.awayScore);
    EXPECT_EQ(MatchesPlayed(gTeams[user]), MatchesPlayed(userBefore) + 1);
    EXPECT_EQ(MatchesPlayed(gTeams[opponent]), MatchesPlayed(opponentBefore) + 1);
    EXPECT_EQ(gTeams[user].goalsFor, userBefore.goalsFor + userScore);
    EXPECT_EQ(gTeams[user].goalsAgainst, userBefore.goalsAgainst + conceded);
    int16_t points = userScore > conceded ? 3 : userScore == conceded ? 1 : 0;
    EXPECT_EQ(gTeams[user].points, userBefore.points + points);
    EXPECT_EQ(gMatchResult, userScore > conceded    ? MatchResult::Win
                            : userScore == conceded ? MatchResult::Draw
                                                    : MatchResult::Loss);
    // The opposing keeper concedes the user's team's goals exactly once.
    EXPECT_EQ(gPlayers[opponentKeeper].goals, keeperGoals + userScore);
    // The season row: one match, the goals he let in, the rating a step towards the match's.
    const SeasonStatsRow& row = gCareer.seasons[0];
    EXPECT_EQ(row.played, rowBefore.played + 1);
    EXPECT_EQ(row.goalsConceded, rowBefore.goalsConceded + conceded);
    int16_t rating = int16_t(rowBefore.rating + (rowBefore.rating < userRating) - (rowBefore.rating > userRating) +
                             (gPlayers[0].worldRank < 50));
    EXPECT_EQ(row.rating, rating < 2 ? 2 : rating > 10 ? 10 : rating);
    // Every other player of the fixture who took part has played one match more.
    for (int16_t p : tookPart) EXPECT_EQ(gPlayers[p].played, playedBefore[p] + 1) << "player " << p;

    // Back to the main screen for the next week, as the report's click does.
    gCurrentScreen = int16_t(ScreenId::Main);
    EnterScreen();
  }
  EXPECT_TRUE(playedAtHome && playedAway);
}

TEST_F(MatchPlay, ForASeedInstantThroughoutGivesTheSameMatchAtAnyFrameRate) {
  StartCareer(99);
  WorldSnapshot start;
  start.Take();
  struct Run {
    Played played;
    WorldSnapshot after;
  };
  std::vector<std::unique_ptr<Run>> runs;
  for (uint32_t step : {14u, 14u, 5u, 33u}) {
    start.Restore();
    SeedRandom(31337);
    auto run = std::make_unique<Run>();
    run->played = PlayToFullTime(step);
    Continue();
    run->after.Take();
    runs.push_back(std::move(run));
  }
  for (size_t i = 1; i < runs.size(); ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    EXPECT_EQ(runs[i]->played.homeScore, runs[0]->played.homeScore);
    EXPECT_EQ(runs[i]->played.awayScore, runs[0]->played.awayScore);
    EXPECT_EQ(runs[i]->played.commentary, runs[0]->played.commentary);
    EXPECT_EQ(runs[i]->played.minutes, runs[0]->played.minutes);
    runs[i]->after.Restore();
    EXPECT_TRUE(runs[0]->after.Same()) << "the stored figures differ";
  }
  EXPECT_GT(runs[0]->played.commentary.size(), 2u);
}

TEST_F(MatchPlay, TheSeasonRowFollowsTheMatchRating) {
  const struct {
    int16_t row, match, worldRank, expected;
  } cases[] = {{6, 9, 300, 7}, {6, 9, 30, 8}, {10, 10, 30, 10}, {2, 3, 300, 3}, {0, 7, 300, 2}, {8, 3, 300, 7}};
  StartCareer(5);
  WorldSnapshot start;
  start.Take();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " after a match of " + std::to_string(c.match));
    start.Restore();
    EnterMatch();
    gCareer.seasons[0].rating = c.row;
    gLineups[UserMatchSide()][0].rating = c.match;
    gPlayers[0].worldRank = c.worldRank;
    gMatchHalf = int16_t(MatchHalf::FullTime);
    EndMatch();
    EXPECT_EQ(gCareer.seasons[0].rating, c.expected);
  }
}

TEST_F(MatchPlay, APlayerSentOffMissesHisTeamsNextMatch) {
  StartCareer(2024);
  EnterMatch();
  int16_t userSide = UserMatchSide();
  // One outfield player of each side is sent off, as the minute events do it.
  int16_t sentOff[2];
  for (int side = 0; side < 2; ++side) {
    MatchLineupEntry& e = gLineups[side][4];
    ASSERT_GT(e.player, 0);
    e.cards = 3;
    gPlayers[e.player].status = LineupStatus::Bench;
    ++gPlayers[e.player].suspension;
    sentOff[side] = e.player;
  }
  int16_t mate = sentOff[userSide], rival = sentOff[1 - userSide];
  int16_t rivalTeam = gPlayers[rival].teamId;
  gMatchHalf = int16_t(MatchHalf::FullTime);
  EndMatch();
  // The user's next match is set up from the line-up this league day chose: without his team-mate.
  EXPECT_NE(gPlayers[mate].status, LineupStatus::Playing);
  EnterMatch();
  for (const MatchLineupEntry& e : gLineups[UserMatchSide()])
    if (&e - gLineups[UserMatchSide()] < 11) {
      EXPECT_NE(e.player, mate);
    }
  bool rivalIsNextOpponent = gHomeTeam == rivalTeam || gAwayTeam == rivalTeam;
  // The next league day chooses the line-ups of the fixtures it simulates: the opponent's sent-off
  // player is not in his team's next one either.
  gMatchHalf = int16_t(MatchHalf::FullTime);
  EndMatch();
  if (!rivalIsNextOpponent) {
    EXPECT_NE(gPlayers[rival].status, LineupStatus::Playing);
  }
  // Each misses one match: both are free for the line-ups that follow.
  EXPECT_EQ(gPlayers[mate].suspension, 0);
  gCurrentScreen = int16_t(ScreenId::Main);
  EnterScreen();
  AdvanceLeagueDay();
  EXPECT_EQ(gPlayers[rival].suspension, 0);
}

TEST_F(MatchPlay, ATeamWithoutAFixtureAmongTheFirstTenPlaysTheWeekWithoutAMatch) {
  StartCareer(8);
  // A first division of 22: the user's fixture of day 1 moves to slot 10, and two fixtures of
  // second-division teams of the nation fill its old slot and slot 9.
  LeagueRecord& league = gLeagues[0];
  FixtureDay& day = league.days[1];
  int16_t user = gCareer.teamId;
  int16_t slot = FindUserFixtureSlot(1, kMatchFixtureSlots);
  ASSERT_GE(slot, 0);
  std::vector<int16_t> second;
  for (int16_t t = 1; t < gTeamCount; ++t)
    if (gTeams[t].nation == 1 && gTeams[t].division == 2) second.push_back(t);
  ASSERT_GE(second.size(), 4u);
  league.teamCount = 22;
  day.home[10] = day.home[slot];
  day.away[10] = day.away[slot];
  day.home[slot] = second[0];
  day.away[slot] = second[1];
  day.home[9] = second[2];
  day.away[9] = second[3];
  int16_t opponent = day.home[10] == user ? day.away[10] : day.home[10];
  TeamRecord userBefore = gTeams[user], opponentBefore = gTeams[opponent];

  gCurrentScreen = int16_t(ScreenId::Match);
  EnterScreen();
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::MatchReport));
  EXPECT_EQ(gLeagueDay, 2);
  EXPECT_EQ(gMatchResult, MatchResult::DidNotPlay);
  EXPECT_EQ(MatchesPlayed(gTeams[user]), MatchesPlayed(userBefore) + 1) << "his fixture is played once, without him";
  EXPECT_EQ(MatchesPlayed(gTeams[opponent]), MatchesPlayed(opponentBefore) + 1);
  EXPECT_EQ(gCareer.seasons[0].played, 0);
  EXPECT_EQ(gPlayers[0].status, LineupStatus::Playing) << "he is back for the next week";
  char text[257];
  gBlinkOn = 0;
  WriteMatchReportText(text, sizeof text);
  EXPECT_EQ(std::string(text).rfind("Without their goalkeeper Tom Keeper playing, ", 0), 0u) << text;
}

TEST_F(MatchPlay, TheButtonsSetTheSpeedAndAfterFullTimeOnlyContinueActs) {
  StartCareer(3);
  EnterMatch();
  for (int16_t id : {2, 1, 4, 3, 5}) {
    ClickButton(id);
    EXPECT_EQ(gMatchSpeed, id);
  }
  ClickButton(7);  // a style is never a speed
  EXPECT_EQ(gMatchSpeed, 5);
  EXPECT_TRUE(MatchHasKickedOff() == false);
  Frame(60);
  EXPECT_TRUE(MatchHasKickedOff());
  gMatchHalf = int16_t(MatchHalf::FullTime);
  ClickButton(3);
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Match));
  EXPECT_EQ(gMatchSpeed, 5);
  ClickButton(1);
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::MatchReport));
  EXPECT_FALSE(MatchHasKickedOff());
}

TEST_F(MatchPlay, AWaitOnAnEarlierScreenDoesNotHoldTheMatchAndTheSpeedBlinksEveryHalfSecond) {
  StartCareer(3);
  mw::gWaited = 5000;  // the game waited behind another window before the match
  EnterMatch();
  gPhaseTimer = mw::gNow;
  gBlinkTimer = mw::gNow;
  gBlinkOn = 0;
  ClickButton(int16_t(MatchSpeed::Slow));
  Frame(500);
  EXPECT_EQ(gBlinkOn, 0) << "not more than 500 ms yet";
  Frame(121);
  EXPECT_EQ(gSubScreen, 1) << "the first minute after 620 ms, the earlier wait forgotten";
  EXPECT_EQ(gBlinkOn, 1);
  EXPECT_EQ(gBlinkTimer, mw::gNow);
}

TEST_F(MatchPlay, ThePanelShowsAShortSideAndTheCardsAsExpected) {
  StartCareer(12);
  EnterMatch();
  int16_t side = 1 - UserMatchSide();
  gLineups[side][2].cards = 1;     // booked
  gLineups[side][3].cards = 2;     // two bookings
  gLineups[side][4].cards = 3;     // a straight red
  gLineups[side][5].cards = 4;     // booked, then a straight red
  gLineups[side][10].player = -1;  // a short side: an empty place among the eleven
  gLineups[side][6].goals = 2;
  gLineups[side][6].rating = 7;
  gLineups[side][7].injured = 1;
  gLineups[side][7].exchangedShirt = 19;
  Frame(14);
  Shot("panel");

  // The panel's texts are white over grey bars that let the pitch through, so a column's glyphs are
  // compared as the mask of its bright pixels: two cells that show the same number have the same mask.
  std::vector<uint8_t> frame(640 * 480 * 4);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  auto bright = [&](int x, int y) {
    const uint8_t* p = &frame[size_t((479 - y) * 640 + x) * 4];
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
  };
  const int panelX = side == 0 ? 50 : 351;
  auto cell = [&](int row, int left, int right) {
    std::vector<bool> mask;
    const int rowY = 82 + 16 * row;
    for (int y = rowY + 14; y < rowY + 27; ++y)
      for (int x = panelX + left; x < panelX + right; ++x) mask.push_back(bright(x, y));
    return mask;
  };
  auto blank = [](const std::vector<bool>& mask) { return std::find(mask.begin(), mask.end(), true) == mask.end(); };
  struct Column {
    int left, right;
  };
  const Column bookings{150, 166}, sentOff{168, 188}, goals{129, 143}, rating{190, 212}, injured{213, 232},
      exchanged{236, 256}, wholeRow{-24, 261};

  EXPECT_FALSE(blank(cell(0, bookings.left, bookings.right))) << "no bookings still shows its 0";
  EXPECT_EQ(cell(2, bookings.left, bookings.right), cell(5, bookings.left, bookings.right)) << "one booking each";
  EXPECT_EQ(cell(4, bookings.left, bookings.right), cell(0, bookings.left, bookings.right))
      << "a straight red books nobody";
  EXPECT_NE(cell(3, bookings.left, bookings.right), cell(2, bookings.left, bookings.right)) << "two bookings";
  EXPECT_NE(cell(2, bookings.left, bookings.right), cell(0, bookings.left, bookings.right));
  for (int row : {3, 4, 5})
    EXPECT_EQ(cell(row, sentOff.left, sentOff.right), cell(3, sentOff.left, sentOff.right)) << "sent off: row " << row;
  EXPECT_EQ(cell(2, sentOff.left, sentOff.right), cell(0, sentOff.left, sentOff.right)) << "booked, not sent off";
  EXPECT_NE(cell(3, sentOff.left, sentOff.right), cell(0, sentOff.left, sentOff.right));
  EXPECT_NE(cell(6, goals.left, goals.right), cell(5, goals.left, goals.right));
  EXPECT_NE(cell(6, rating.left, rating.right), cell(5, rating.left, rating.right));
  EXPECT_NE(cell(7, injured.left, injured.right), cell(6, injured.left, injured.right));
  EXPECT_FALSE(blank(cell(7, exchanged.left, exchanged.right))) << "the shirt that came on";
  EXPECT_TRUE(blank(cell(6, exchanged.left, exchanged.right))) << "no exchange, no number";

  // The empty place keeps its bar and shows no text at all.
  EXPECT_TRUE(blank(cell(10, wholeRow.left, wholeRow.right)));
  EXPECT_FALSE(blank(cell(9, wholeRow.left, wholeRow.right)));
  const uint8_t* frameCorner = &frame[size_t((479 - (82 + 16 * 10 + 13)) * 640 + panelX - 24) * 4];
  EXPECT_LT(frameCorner[0] + frameCorner[1] + frameCorner[2], 30) << "the bar's black frame";
}

// A shot of the opponent's forward at the user's goal, as the minute events leave it, at slow speed.
void ShootAtUser(ShotType type) {
  int16_t side = int16_t(1 - UserMatchSide());
  gShooter = gLineups[side][9].player;
  gShooterSide = side;
  gPendingShot = int16_t(type);
  gSavePhase = 0;
  gSaveDifficulty = 0;
  gArcadeDistance = 0;
  gMatchSpeed = int16_t(MatchSpeed::Slow);
  gSubScreen = 20;
}

TEST_F(MatchPlay, AnArcadeSaveOnTheScreenFollowsTheRealPointer) {
  namespace sf = screens_fixture;
  StartCareer(41);
  EnterMatch();
  ShootAtUser(ShotType::SideAttack);
  gBlinkOn = 1;
  gBlinkTimer = mw::gNow;
  Frame(14);
  Shot("arcade-0-hint");
  ASSERT_EQ(gSavePhase, 0);
  ASSERT_GE(gSaveDifficulty, 10);
  ClickButton(0);
  ASSERT_EQ(gSavePhase, 1);
  // The gloves (3 px a move for these skills) chase the pointer from (320, 280).
  sf::MovePointer(200, 330);
  for (int frame = 0; frame < 30; ++frame) Frame(14);
  Shot("arcade-1-gloves");
  EXPECT_EQ(gGlovesX, 320 - 30 * 3);
  EXPECT_NEAR(gGlovesY, 330, 3) << "at the pointer, or one step past it and back";
  sf::MovePointer(420, 150);
  for (int frame = 0; frame < 30; ++frame) Frame(14);
  EXPECT_EQ(gGlovesX, 320);
  EXPECT_LT(gGlovesY, 280);
  // The user keeps the pointer where the gloves meet the ball: a save.
  auto followBall = [] { sf::MovePointer(gBallX + 115, gBallY + 120); };
  while (gSavePhase == 1) {
    followBall();
    Frame(14);
  }
  for (int frame = 0; frame < 8; ++frame) {
    followBall();
    Frame(14);
  }
  Shot("arcade-2-flight");
  while (gSavePhase == 2) {
    followBall();
    Frame(14);
  }
  EXPECT_LT(gArcadeDistance, 28);
  for (int frame = 0; frame < 12; ++frame) Frame(14);
  Shot("arcade-3-after");
  while (gSavePhase == 3) Frame(14);
  EXPECT_LE(gPrestigeStep, 0) << "saved";
  ShowResultAndClose("arcade-4-result");
  Frame(700);
  EXPECT_EQ(gSubScreen, 21) << "the clock goes on";
}

TEST_F(MatchPlay, TheGlovesTimeStartsWhenTheButtonIsUp) {
  namespace sf = screens_fixture;
  StartCareer(42);
  EnterMatch();
  ShootAtUser(ShotType::FreeKick);
  Frame(14);
  ASSERT_EQ(gSavePhase, 0);
  SetMatchClockForTests(nullptr, mw::TakeTestWait);  // the real clock, which runs while the button is held
  uint32_t pressed = KSystem::ReadClockMs();
  sf::PressLeftButton(600);
  gHoveredHotspot = 0;
  gLeftClick = 1;
  UpdateMatchScreenOnInput();
  gLeftClick = 0;
  sf::AwaitLeftButtonUp();
  EXPECT_EQ(gSavePhase, 1);
  EXPECT_GE(gPhaseTimer - pressed, 500u) << "the 1.5 s start at the release";
  EXPECT_EQ(gGlovesTimer, gPhaseTimer);
}

TEST_F(MatchPlay, AStrategicSaveOnTheScreenOffersThreeStylesAndAClickDecides) {
  StartCareer(43);
  gPrefs.arcadeSaves = 0;
  EnterMatch();
  ShootAtUser(ShotType::CornerHeader);
  Frame(14);
  ASSERT_EQ(gSavePhase, 1);
  EXPECT_EQ(gHotspotCount, 9);
  // The pointer over the second row lights its button.
  gMouseX = 300;
  gMouseY = 240;
  gLeftClick = 0;
  UpdateMatchScreenOnInput();
  EXPECT_EQ(gHoveredHotspot, 7);
  Frame(14);
  Shot("strategic-1-styles");
  int16_t offered = gSaveDifficulty;
  gLeftClick = 1;
  UpdateMatchScreenOnInput();
  gLeftClick = 0;
  EXPECT_EQ(gSavePhase, 2);
  EXPECT_EQ(gSaveDifficulty, offered - 20 < 5 ? 5 : offered - 20);
  EXPECT_EQ(gHotspotCount, 6);
  gHoveredHotspot = 0;  // the screen machine's hover no longer sees the styles
  ShowResultAndClose("strategic-2-result");
}

// A close that comes while the button is held wins over the click: the continue button does not end
// the match, a speed button sets no speed, a save's click does not move the save on. Each case ends
// with a new window and fonts, which alone clear the close.
TEST_F(MatchPlay, ACloseDuringAClicksWaitDropsTheClick) {
  namespace sf = screens_fixture;
  const struct {
    const char* what;
    bool arcade;
    int16_t phase;   // the save's phase at the click; -1 no shot
    bool fullTime;
    int16_t hovered;
  } cases[] = {
      {"the continue button", true, -1, true, 1},
      {"a speed button", true, -1, false, int16_t(MatchSpeed::Fast)},
      {"the arcade save's first click", true, 0, false, 0},
      {"the arcade save's closing click", true, 4, false, 0},
      {"a saving style", false, 1, false, 6},
      {"the strategic save's closing click", false, 2, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartCareer(44);
    gPrefs.arcadeSaves = c.arcade ? 1 : 0;
    EnterMatch();
    if (c.phase >= 0) {
      ShootAtUser(ShotType::FreeKick);
      Frame(14);
      gSavePhase = c.phase;
      if (c.phase == 4 || (!c.arcade && c.phase == 2)) gPrestigeStep = 0;
    }
    if (c.fullTime) {
      gMatchHalf = int16_t(MatchHalf::FullTime);
      gHotspotCount = 2;
    }
    const int16_t day = gLeagueDay, speed = gMatchSpeed, shot = gPendingShot;
    const uint32_t state = gRandomState;

    sf::PressLeftButtonAndCloseWindow(400);
    gMouseX = 300;
    gMouseY = 170;  // over the first saving style
    gHoveredHotspot = c.hovered;
    gLeftClick = 1;
    UpdateMatchScreenOnInput();
    gLeftClick = 0;
    EXPECT_TRUE(KDisplay::HasQuitRequest());
    EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Match));
    EXPECT_EQ(gLeagueDay, day) << "the match did not end";
    EXPECT_EQ(gMatchSpeed, speed);
    EXPECT_EQ(gPendingShot, shot);
    if (c.phase >= 0) {
      EXPECT_EQ(gSavePhase, c.phase);
    }
    EXPECT_EQ(gRandomState, state) << "no style was played";

    sf::AwaitLeftButtonUp();
    TearDownTestSuite();
    SetUpTestSuite();
  }
}

}  // namespace
