// play_test.cpp: whole matches in process on the generated world, on the headless host, with
// a test clock and the screen's own frames: Instant throughout from the set-up to the report, the
// same for a seed at any frame rate, the end of the match's figures, red-card bans, the week without
// a match, the arcade and strategic saves with the host's pointer and button, and a close that drops
// the click it came with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game/match_play_fixture.h"

namespace {

using namespace match_play_fixture;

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

    Played m = PlayToFullTime(14);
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

TEST_F(MatchPlay, AnArcadeSaveOnTheScreenFollowsThePointer) {
  StartCareer(41);
  EnterMatch();
  ShootAtUser(ShotType::SideAttack);
  gBlinkOn = 1;
  gBlinkTimer = mw::gNow;
  Frame(14);
  ASSERT_EQ(gSavePhase, 0);
  ASSERT_GE(gSaveDifficulty, 10);
  ClickButton(0);
  ASSERT_EQ(gSavePhase, 1);
  // The gloves (3 px a move for these skills) chase the pointer from (320, 280).
  input_driver::MovePointer(200, 330);
  for (int frame = 0; frame < 30; ++frame) Frame(14);
  EXPECT_EQ(gGlovesX, 320 - 30 * 3);
  EXPECT_NEAR(gGlovesY, 330, 3) << "at the pointer, or one step past it and back";
  input_driver::MovePointer(420, 150);
  for (int frame = 0; frame < 30; ++frame) Frame(14);
  EXPECT_EQ(gGlovesX, 320);
  EXPECT_LT(gGlovesY, 280);
  // The user keeps the pointer where the gloves meet the ball: a save.
  auto followBall = [] { input_driver::MovePointer(gBallX + 115, gBallY + 120); };
  while (gSavePhase == 1) {
    followBall();
    Frame(14);
  }
  for (int frame = 0; frame < 8; ++frame) {
    followBall();
    Frame(14);
  }
  while (gSavePhase == 2) {
    followBall();
    Frame(14);
  }
  EXPECT_LT(gArcadeDistance, 28);
  for (int frame = 0; frame < 12; ++frame) Frame(14);
  while (gSavePhase == 3) Frame(14);
  EXPECT_LE(gPrestigeStep, 0) << "saved";
  ShowResultAndClose();
  Frame(700);
  EXPECT_EQ(gSubScreen, 21) << "the clock goes on";
}

TEST_F(MatchPlay, TheGlovesTimeStartsWhenTheButtonIsUp) {
  StartCareer(42);
  EnterMatch();
  ShootAtUser(ShotType::FreeKick);
  Frame(14);
  ASSERT_EQ(gSavePhase, 0);
  SetMatchClockForTests(nullptr, mw::TakeTestWait);  // the real clock, which runs while the button is held
  uint32_t pressed = KSystem::ReadClockMs();
  input_driver::PressButton(600);
  input_driver::Click(UpdateMatchScreenOnInput, 0);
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
  int16_t offered = gSaveDifficulty;
  gLeftClick = 1;
  UpdateMatchScreenOnInput();
  gLeftClick = 0;
  EXPECT_EQ(gSavePhase, 2);
  EXPECT_EQ(gSaveDifficulty, offered - 20 < 5 ? 5 : offered - 20);
  EXPECT_EQ(gHotspotCount, 6);
  gHoveredHotspot = 0;  // the screen machine's hover no longer sees the styles
  ShowResultAndClose();
}

// A close that comes while the button is held wins over the click: the continue button does not end
// the match, a speed button sets no speed, a save's click does not move the save on. Each case ends
// with a new window and fonts, which alone clear the close.
TEST_F(MatchPlay, ACloseDuringAClicksWaitDropsTheClick) {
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

    input_driver::PressButton(400);
    input_driver::CloseWindow();
    input_driver::Click(UpdateMatchScreenOnInput, c.hovered, 300, 170);  // over the first saving style
    EXPECT_TRUE(KDisplay::HasQuitRequest());
    EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Match));
    EXPECT_EQ(gLeagueDay, day) << "the match did not end";
    EXPECT_EQ(gMatchSpeed, speed);
    EXPECT_EQ(gPendingShot, shot);
    if (c.phase >= 0) {
      EXPECT_EQ(gSavePhase, c.phase);
    }
    EXPECT_EQ(gRandomState, state) << "no style was played";

    Headless_ResetInput();
    TearDownTestSuite();
    SetUpTestSuite();
  }
}

}  // namespace
