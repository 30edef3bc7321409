// rules_test.cpp: the match without a window, seeded: the set-up's draws and line-ups, the clock's
// minutes and halves on a test clock, the minute events, the saves' outcomes, the instant save and
// the match report's texts.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/game/match_world.h"

namespace {

namespace mw = match_world;
using mw::Want;

// Shared fixture for the tests that work on the global match state. A typical test calls
// StartMatch, seeds the generator with a seed found by mw::FindSeed, moves mw::gNow forward and
// runs one rule function. It then compares the globals, and often gRandomState too, so that an
// extra or a missing draw shows up as well as a wrong result.
class MatchTest : public ::testing::Test {
 protected:
  // The match state is held in globals that outlive a test, so both timer stamps go back to 0
  // before a test body runs.
  void SetUp() override {
    mw::UseTestClockAndPreferences(100000);
    gPhaseTimer = 0;
    gBlinkTimer = 0;
  }
  // GoogleTest runs this after a failed assertion too, so one test's clock hooks are not carried
  // over into the next.
  void TearDown() override { SetMatchClockForTests(nullptr, nullptr); }

  // The two-team world with the match set up, the thresholds known and the clock's stamp now.
  static void StartMatch(bool userAtHome, int16_t minute = 30) {
    // The order matters: SetUpMatch draws the chances and thresholds at random and sets the minute
    // to 0, so the fixed values below have to be written after it. It also uses up draws, which is
    // why tests seed the generator after StartMatch and not before.
    mw::BuildTwoTeams(userAtHome);
    SetUpMatch();
    // With a threshold of 2, a card roll of 0 to 2 books nobody and one of 3 to 19 books a player.
    // The draw lists of the event tests rely on this.
    gHomeCardThreshold = 2;
    gAwayCardThreshold = 2;
    // Five chances keep the goal and shot events possible. The set-up's own draw can leave a side
    // with 0, and then a chance roll gives nothing.
    gHomeChances = 5;
    gAwayChances = 5;
    // gSubScreen holds the match minute while the match screen is shown.
    gSubScreen = minute;
    gPhaseTimer = mw::gNow;
    // The dash replaces the pause help that the set-up leaves here, so a test can tell "no
    // commentary written" from any real line.
    std::snprintf(gTextBuffer, sizeof gTextBuffer, "%s", "-");
  }
};

// ---- Set-up ---------------------------------------------------------------------------------------

TEST_F(MatchTest, SetUpDrawsTheChancesThenTheThresholds) {
  // The fames are chosen around the integer divisions. Fame 59 gives 59 / 20 = 2 but 59 / 30 = 1,
  // and 19 / 20 gives 0, so a wrong divisor or rounding changes the expected count.
  struct Case {
    const char* what;
    bool userAtHome;
    int homeStrength, awayStrength;  // the shooting of each side's ten outfield players
    int16_t homeFame, awayFame;
  } cases[] = {
      {"home stronger, user at home", true, 20, 10, 59, 59},
      {"home weaker, user away", false, 10, 20, 59, 19},
      {"equal strength counts as not stronger", true, 10, 10, 0, 80},
  };
  for (const Case& c : cases) {
    mw::BuildTwoTeams(c.userAtHome);
    // Slots 0 to 2 keep their shooting, and everyone from slot 3 on gets the same value, so the
    // comparison of strengths depends on the case's two numbers alone.
    for (int s = 3; s < kSquadSize; ++s) {
      gPlayers[gTeams[mw::kHome].squad[s]].shooting = int16_t(c.homeStrength);
      gPlayers[gTeams[mw::kAway].squad[s]].shooting = int16_t(c.awayStrength);
    }
    gTeams[mw::kHome].fame = c.homeFame;
    gTeams[mw::kAway].fame = c.awayFame;
    for (uint32_t seed : {7u, 1234u, 99999u}) {
      SeedRandom(seed);
      SetUpMatch();
      // A separate copy of the generator started from the same seed. It predicts the draws without
      // touching gRandomState, which the code under test has already moved.
      mw::Draws d{seed};
      // The declarators of one declaration are initialised from left to right, so d1 to d4 are the
      // first to the fourth draw: home chances, away chances, home threshold, away threshold.
      int16_t d1 = d.Next(), d2 = d.Next(), d3 = d.Next(), d4 = d.Next();
      // A stronger home side of fame 59 gets 2 + (0..2) + 1, so 3 to 5 chances. A side that is not
      // stronger gets 1 + (0..2), so 1 to 3. Equal strength takes the second branch.
      int expectedHome = c.homeStrength > c.awayStrength ? c.homeFame / 20 + d1 % 3 + 1 : c.homeFame / 30 + d1 % 3;
      EXPECT_EQ(gHomeChances, expectedHome) << c.what;
      // The away side's count does not depend on strength: fame 59 gives 2 or 3, fame 19 gives 0
      // or 1 and fame 80 gives 4 or 5.
      EXPECT_EQ(gAwayChances, c.awayFame / 20 + d2 % 2) << c.what;
      // The home threshold lies in 1..4 and the away one in 0..3. A card roll has to exceed the
      // threshold, so the home side is booked a little less often on average.
      EXPECT_EQ(gHomeCardThreshold, d3 % 4 + 1) << c.what;
      EXPECT_EQ(gAwayCardThreshold, d4 % 4) << c.what;
      EXPECT_EQ(gRandomState, d.state) << c.what << ": exactly four draws";
    }
    EXPECT_EQ(gHomeTeam, mw::kHome);
    EXPECT_EQ(gAwayTeam, mw::kAway);
    EXPECT_EQ(gSubScreen, 0);
    EXPECT_EQ(gMatchSpeed, int16_t(MatchSpeed::Paused));
    EXPECT_EQ(gPreviousScreen, int16_t(ScreenId::Match));
    // rfind with position 0 can match at the very start only, so this is a test for the prefix.
    EXPECT_EQ(std::string(gTextBuffer).rfind("Pause - stop the match\n", 0), 0u);
  }
}

TEST_F(MatchTest, LineUpsHoldTheElevenThenTheBenchInSquadOrder) {
  for (bool userAtHome : {true, false}) {
    mw::BuildTwoTeams(userAtHome);
    SetUpMatch();
    for (int side = 0; side < 2; ++side) {
      int16_t team = side == 0 ? mw::kHome : mw::kAway;
      // Squad slots, not line-up entries. Later tests use this mapping: entry 1 is slot 3, entry 2
      // is slot 4 and entry 5 is slot 10.
      const int playing[11] = {0, 3, 4, 5, 6, 10, 11, 12, 13, 17, 18};
      // Bench entries start at 11, so a bench pick of 3 means entry 14, which is slot 14, and a
      // pick of 5 means entry 16, which is slot 19.
      const int bench[6] = {1, 7, 8, 14, 15, 19};
      for (int i = 0; i < 11; ++i) EXPECT_EQ(gLineups[side][i].player, gTeams[team].squad[playing[i]]);
      for (int i = 0; i < 6; ++i) EXPECT_EQ(gLineups[side][11 + i].player, gTeams[team].squad[bench[i]]);
      // A line-up has 18 entries but a full side fills 17, so the last one stays empty with player
      // -1. Code that picks an entry modulo 18 has to cope with that.
      EXPECT_EQ(gLineups[side][17].player, -1);
      for (const MatchLineupEntry& e : gLineups[side]) {
        EXPECT_EQ(e.rating, 5);
        EXPECT_EQ(e.goals + e.cards + e.injured + e.exchangedShirt, 0);
      }
    }
    // Player 0 is the user's own keeper, and he stands in entry 0 of his side. The rating checks
    // in this file read him from there.
    EXPECT_EQ(gLineups[UserMatchSide()][0].player, 0) << "the user's keeper heads his side";
    EXPECT_EQ(UserMatchSide(), userAtHome ? 0 : 1);
  }
}

TEST_F(MatchTest, ShortOrMixedSquadsKeepEveryonesPlace) {
  mw::BuildTwoTeams(true);
  TeamRecord& home = gTeams[mw::kHome];
  // The changes go in before SetUpMatch, which builds the line-ups from the status, team and squad
  // slot of each player.
  gPlayers[home.squad[4]].status = LineupStatus::NotInSquad;  // one of the eleven banned
  gPlayers[home.squad[12]].teamId = 9;                        // a player of another team in the list
  gPlayers[home.squad[20]].status = LineupStatus::Bench;      // a seventh substitute
  gTeams[mw::kAway].squad[21] = 0;                            // the user's keeper in the opponent's list
  // Slot 2 comes before the usual outfield players, so by squad order the man in slot 18 becomes
  // the twelfth and is left out.
  gPlayers[gTeams[mw::kAway].squad[2]].status = LineupStatus::Playing;  // twelve Playing away
  SetUpMatch();
  // Home: nine of the eleven, then two empty places; the bench stays at 11..16 with six of seven.
  const int playing[9] = {0, 3, 5, 6, 10, 11, 13, 17, 18};
  // Slots 4 and 12 are missing from the list. The players after them move up, so the gaps end up
  // at entries 9 and 10 and not in the middle of the eleven.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(gHomeLineup[i].player, home.squad[playing[i]]) << i;
  EXPECT_EQ(gHomeLineup[9].player, -1);
  EXPECT_EQ(gHomeLineup[10].player, -1);
  const int bench[6] = {1, 7, 8, 14, 15, 19};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(gHomeLineup[11 + i].player, home.squad[bench[i]]) << i;
  // Away: the first eleven of twelve; the twelfth is not moved onto the bench; no player 0.
  for (int i = 0; i < 11; ++i) EXPECT_NE(gAwayLineup[i].player, -1) << i;
  // Slot 1 is the first bench player. Finding him at entry 11 shows that the surplus twelfth man
  // did not spill over into the bench part.
  EXPECT_EQ(gAwayLineup[11].player, gTeams[mw::kAway].squad[1]);
  for (const MatchLineupEntry& e : gAwayLineup) EXPECT_NE(e.player, 0);
}

TEST_F(MatchTest, NoFixtureAmongTheFirstTenIsFound) {
  mw::BuildTwoTeams(true);
  // With 24 teams a day has 12 fixtures, so slot 10 is a real one that lies beyond the first ten.
  gLeagues[0].teamCount = 24;
  FixtureDay& d = gLeagues[0].days[1];
  // Other teams take over slot 0, which leaves the user's match in slot 10 as the single one to be
  // found.
  d.home[0] = 5;
  d.away[0] = 6;
  d.home[10] = mw::kHome;
  d.away[10] = mw::kAway;
  // The second argument limits the search. The same fixture is missed with the shorter limit and
  // found at 10 with the full day's length.
  EXPECT_EQ(FindUserFixtureSlot(1, kMatchFixtureSlots), -1);
  EXPECT_EQ(FindUserFixtureSlot(1, kFixturesPerDay), 10);
  d.away[10] = 0;  // never a match against team 0
  EXPECT_EQ(FindUserFixtureSlot(1, kFixturesPerDay), -1);
  gLeagues[0].teamCount = 18;  // slots beyond the day's nine fixtures are not read
  // The opponent is put back, so that the -1 below can come from the team count alone: 18 teams
  // play 9 fixtures, in slots 0 to 8.
  d.away[10] = mw::kAway;
  EXPECT_EQ(FindUserFixtureSlot(1, kFixturesPerDay), -1);
}

// ---- Clock ----------------------------------------------------------------------------------------

TEST_F(MatchTest, AMinuteTakesItsSpeedsIntervalAndOneFrameAtMostOne) {
  const struct {
    MatchSpeed speed;
    uint32_t interval;
  } cases[] = {{MatchSpeed::Slow, 620}, {MatchSpeed::Normal, 430}, {MatchSpeed::Fast, 240}, {MatchSpeed::Instant, 50}};
  for (const auto& c : cases) {
    StartMatch(true, 10);
    gMatchSpeed = int16_t(c.speed);
    uint32_t stamp = gPhaseTimer;
    // The comparison is strict. On Slow, 620 ms after the stamp the minute stays at 10, and at 621
    // ms it becomes 11.
    mw::gNow = stamp + c.interval;
    RunMatchClock();
    EXPECT_EQ(gSubScreen, 10) << c.interval << ": not more than the interval yet";
    mw::gNow = stamp + c.interval + 1;
    RunMatchClock();
    EXPECT_EQ(gSubScreen, 11) << c.interval;
    // The stamp moves to the current time and not to stamp plus interval, so a late frame leaves
    // no backlog of minutes to catch up on.
    EXPECT_EQ(gPhaseTimer, mw::gNow);
    // The draws are not fixed here, so the events of minute 11 may have left a shot. A waiting
    // shot stops the clock and would hide the next tick.
    gPendingShot = 0;
    mw::gNow += 100000;  // long behind: still one minute per frame
    RunMatchClock();
    EXPECT_EQ(gSubScreen, 12) << c.interval;
  }
  // Both standing speeds have to hold the minute however much time goes by.
  for (MatchSpeed standing : {MatchSpeed::Stopped, MatchSpeed::Paused}) {
    StartMatch(true, 10);
    gMatchSpeed = int16_t(standing);
    mw::gNow += 100000;
    RunMatchClock();
    EXPECT_EQ(gSubScreen, 10);
  }
  StartMatch(true, 10);
  gMatchSpeed = int16_t(MatchSpeed::Fast);  // a shot waiting for its save stops the clock
  gPendingShot = int16_t(ShotType::FreeKick);
  mw::gNow += 100000;
  RunMatchClock();
  EXPECT_EQ(gSubScreen, 10);
}

TEST_F(MatchTest, KickOffDrawsOnceInTheTickToMinuteOne) {
  StartMatch(true, 0);
  gMatchSpeed = int16_t(MatchSpeed::Slow);
  // One millisecond more than Slow's interval of 620, so that exactly one tick falls due.
  mw::gNow += 621;
  RunMatchClock();
  ASSERT_EQ(gSubScreen, 1);
  EXPECT_STREQ(gTextBuffer, "The match between Home Town and Away City starts!");
  EXPECT_TRUE(gStoppageTime >= 0 && gStoppageTime <= 3);
  // Later frames of minute 1 draw nothing and leave the commentary alone.
  uint32_t state = gRandomState;
  std::snprintf(gTextBuffer, sizeof gTextBuffer, "%s", "-");
  // 40 frames of 14 ms make 560 ms, which is still within Slow's 620 ms. The minute stays at 1, so
  // a kick-off tied to the minute's value instead of to the tick would repeat here.
  for (int frame = 0; frame < 40; ++frame) {
    mw::gNow += 14;
    RunMatchClock();
  }
  EXPECT_EQ(gSubScreen, 1);
  EXPECT_EQ(gRandomState, state);
  EXPECT_STREQ(gTextBuffer, "-");
}

TEST_F(MatchTest, HalvesEndAfterTheirStoppageTime) {
  for (int16_t stoppage : {0, 3}) {
    // First half: the tick past 44 + stoppage ends it, the minute shows 45 and the speed stops.
    StartMatch(true, int16_t(44 + stoppage));
    // Written after StartMatch, whose set-up does not give the test a known stoppage time. With 3
    // the half starts from minute 47, and the tick to 48 passes 44 + 3.
    gStoppageTime = stoppage;
    gMatchSpeed = int16_t(MatchSpeed::Instant);
    mw::gNow += 51;
    // The return value tells the caller that this tick ended a half. An ordinary tick returns
    // false, as the last check of this test shows.
    EXPECT_TRUE(RunMatchClock());
    // The minute goes back to 45 even when the tick reached 48, so the second half starts from 45
    // whatever was added to the first.
    EXPECT_EQ(gSubScreen, 45);
    EXPECT_EQ(gMatchHalf, int16_t(MatchHalf::SecondHalf));
    EXPECT_EQ(gMatchSpeed, int16_t(MatchSpeed::Stopped));
    EXPECT_STREQ(gTextBuffer,
                 "It's the end of the first half.\nClick on the button below again to restart the match.");
    // The tick that ends the first half draws a new stoppage time for the second one, again in
    // 0..3.
    EXPECT_TRUE(gStoppageTime >= 0 && gStoppageTime <= 3);

    // Second half: the tick past 89 + stoppage ends the match; only the continue button is left.
    gStoppageTime = stoppage;
    gSubScreen = int16_t(89 + stoppage);
    gMatchSpeed = int16_t(MatchSpeed::Instant);
    mw::gNow += 51;
    EXPECT_TRUE(RunMatchClock());
    // Unlike at half time, the added minutes stay on the display: 93 with a stoppage time of 3.
    EXPECT_EQ(gSubScreen, 90 + stoppage);
    EXPECT_EQ(gMatchHalf, int16_t(MatchHalf::FullTime));
    EXPECT_EQ(gMatchSpeed, int16_t(MatchSpeed::Stopped));
    EXPECT_STREQ(gTextBuffer, "The referee whistles and the match has ended.");
    EXPECT_EQ(gHotspotCount, 2);
    EXPECT_EQ(gHotspots[1].srcX, 798);
    EXPECT_EQ(gHotspots[1].x, 232);
    EXPECT_EQ(gHotspots[1].y, 448);
  }
  // One minute before the end nothing ends.
  StartMatch(true, 43);
  gStoppageTime = 0;
  gMatchSpeed = int16_t(MatchSpeed::Instant);
  mw::gNow += 51;
  EXPECT_FALSE(RunMatchClock());
  EXPECT_EQ(gMatchHalf, int16_t(MatchHalf::FirstHalf));
}

TEST_F(MatchTest, ATicksDrawsComeInOrderWithTheStoppageTimeLast) {
  // The event roll (a multiple of 20: no event, and 0 if it were taken % 4), the home drift's entry
  // with its two rolls, the away drift's entry (empty: no rolls), then the stoppage time.
  const struct {
    // In a Want the first number is the divisor and the other two are the lowest and highest
    // remainder accepted. So {25, 5, 24} asks for a draw whose remainder by 25 is 5 or more, which
    // changes no rating.
    const char* what;
    int16_t minute;
    std::vector<Want> draws;
    int16_t stoppage;  // the stoppage time after the tick
  } cases[] = {
      {"kick-off", 0, {{20, 0, 0}, {18, 5, 5}, {25, 5, 24}, {25, 5, 24}, {18, 17, 17}, {4, 2, 2}}, 2},
      {"half time", 44, {{20, 0, 0}, {18, 5, 5}, {25, 5, 24}, {25, 5, 24}, {18, 17, 17}, {4, 3, 3}}, 3},
      {"full time draws none", 92, {{20, 0, 0}, {18, 5, 5}, {25, 5, 24}, {25, 5, 24}, {18, 17, 17}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    uint32_t seed = mw::FindSeed(c.draws);
    ASSERT_NE(seed, 0u);
    StartMatch(true, c.minute);
    // The old value of 3 differs from the expected results 2 and 0, so a tick that left it alone
    // would fail. It also makes minute 92 the last one, as the tick to 93 passes 89 + 3.
    gStoppageTime = 3;
    if (c.minute > 45) gMatchHalf = int16_t(MatchHalf::SecondHalf);
    // At half time the start value has to be 0, or the tick from 44 to 45 would not end the half
    // and no new time would be drawn.
    if (c.minute == 44) gStoppageTime = 0;
    gMatchSpeed = int16_t(MatchSpeed::Normal);
    SeedRandom(seed);
    mw::gNow += 431;
    RunMatchClock();
    EXPECT_EQ(gStoppageTime, c.stoppage);
    // Comparing the generator's state proves the number of draws: six at kick-off and half time,
    // five at full time.
    EXPECT_EQ(gRandomState, mw::StateAfter(seed, int(c.draws.size())));
  }
}

TEST_F(MatchTest, AShotOfAHalfsLastMinuteIsNotPlayed) {
  // The tick's event roll calls the events, and they give the away side a shot (the user at home).
  uint32_t seed = mw::FindSeed(
      {{5, 4, 4}, {400, 30, 395}, {400, 30, 395}, {300, 0, 299}, {300, 0, 299}, {100, 88, 99}});
  ASSERT_NE(seed, 0u);
  // The tick to 45 passes 44 + 0, so the minute that makes the shot also ends the half.
  StartMatch(true, 44);
  gStoppageTime = 0;
  gMatchSpeed = int16_t(MatchSpeed::Normal);
  // A marker that no player has. Any later value above 0 shows that the events really made a shot
  // before it was dropped.
  gShooter = -1;
  SeedRandom(seed);
  mw::gNow += 431;
  EXPECT_TRUE(RunMatchClock());
  EXPECT_GT(gShooter, 0) << "the shot was made";
  // The shot is cleared with the end of the half. Left pending, it would stop the clock when play
  // starts again.
  EXPECT_EQ(gPendingShot, 0);
  EXPECT_EQ(gHomeScore + gAwayScore, 0);
  EXPECT_EQ(gSubScreen, 45);
}

TEST_F(MatchTest, TheUsersRatingNeverDriftsAndAnEmptyEntryReadsNoPlayer) {
  // No event; home entry i; a raise of 1 for a player on the pitch, and no fall.
  for (int16_t entry : {0, 5, 17}) {
    // The draws are the event roll, where 0 to 3 modulo 5 means no events, then the home entry,
    // then a raise roll of 0 to 4 that succeeds and a fall roll that does not.
    uint32_t seed = mw::FindSeed({{5, 0, 3}, {18, entry, entry}, {25, 0, 4}, {25, 5, 24}});
    ASSERT_NE(seed, 0u);
    for (bool userAtHome : {true, false}) {
      StartMatch(userAtHome, 10);
      gMatchSpeed = int16_t(MatchSpeed::Instant);
      SeedRandom(seed);
      mw::gNow += 51;
      RunMatchClock();
      // Entry 0 of the home side is the user when he plays at home. When he plays away, the same
      // entry is an ordinary keeper whose rating may drift from 5 to 6.
      bool users = userAtHome && entry == 0;
      bool empty = entry == 17;
      EXPECT_EQ(gHomeLineup[entry].rating, users || empty ? 5 : 6) << entry << " " << userAtHome;
      // The user's keeper and an empty entry draw no drift rolls; the away side's pick comes next,
      // with its rolls only for one of its eleven other than the user.
      mw::Draws d{seed};
      // Two draws when the home pick is skipped (event roll and entry), four when its raise and
      // fall rolls follow. For entry 5 the away pick is therefore the fifth draw.
      for (int i = 0; i < (users || empty ? 2 : 4); ++i) d.Next();
      // The seed does not fix the away pick, so the test works out from the same draws what it was
      // and whether it rolled.
      int16_t awayEntry = int16_t(d.Next() % kLineupSize);
      // Entries 11 to 17 are the bench and the empty place and do not roll. With the user away,
      // entry 0 of that side does not roll either.
      bool awayRolls = awayEntry < 11 && !(!userAtHome && awayEntry == 0);
      if (awayRolls) {
        d.Next();
        d.Next();
      }
      EXPECT_EQ(gRandomState, d.state) << entry << " " << userAtHome;
    }
  }
  // A scorer whose rating fell below 6 is lifted to his goals + 5 whenever his entry is drawn.
  uint32_t seed = mw::FindSeed({{5, 0, 3}, {18, 5, 5}, {25, 5, 24}, {25, 5, 24}});
  ASSERT_NE(seed, 0u);
  StartMatch(true, 10);
  // Two goals set a floor of 2 + 5 = 7. Both rolls of this seed change nothing, so the jump from 4
  // to 7 comes from the floor alone.
  gHomeLineup[5].goals = 2;
  gHomeLineup[5].rating = 4;
  gMatchSpeed = int16_t(MatchSpeed::Instant);
  SeedRandom(seed);
  mw::gNow += 51;
  RunMatchClock();
  EXPECT_EQ(gHomeLineup[5].rating, 7);
}

TEST_F(MatchTest, TheMatchsTimersStandStillWhileTheGameWaitsBehindAnotherWindow) {
  StartMatch(true, 10);
  gMatchSpeed = int16_t(MatchSpeed::Slow);
  uint32_t stamp = gPhaseTimer;
  gBlinkTimer = stamp;
  // 600 ms of play, then 5 s behind another window, then 20 ms: not yet a minute of play.
  mw::gNow = stamp + 600;
  // The timers have to be held before the clock runs. In the other order the frame at stamp + 5620
  // would count the 5 s of waiting as play and tick a minute.
  HoldMatchTimersOverWaits();
  RunMatchClock();
  // The waiting time is a running total and stays at 5000 in the third frame. Only its growth may
  // move the stamps; adding the total again would push them past the current time.
  mw::gWaited = 5000;
  mw::gNow = stamp + 5620;
  HoldMatchTimersOverWaits();
  RunMatchClock();
  // 5620 - 5000 leaves 620 ms of play, which is not yet more than Slow's interval. One millisecond
  // later it is.
  EXPECT_EQ(gSubScreen, 10);
  EXPECT_EQ(gPhaseTimer, stamp + 5000);
  EXPECT_EQ(gBlinkTimer, stamp + 5000);
  mw::gNow = stamp + 5621;
  HoldMatchTimersOverWaits();
  RunMatchClock();
  EXPECT_EQ(gSubScreen, 11);
}

TEST_F(MatchTest, AShotGoesToTheSaveThatTheSpeedChooses) {
  StartMatch(true, 10);
  // The shot is set by hand, so no seed is needed to get one.
  gShooter = gAwayLineup[3].player;
  gShooterSide = 1;
  gPendingShot = int16_t(ShotType::LongShot);
  gMatchSpeed = int16_t(MatchSpeed::Slow);  // played by the user: the shot waits, the clock stands
  mw::gNow += 10000;
  RunMatchClock();
  EXPECT_EQ(gPendingShot, int16_t(ShotType::LongShot));
  EXPECT_EQ(gSubScreen, 10);
  gMatchSpeed = int16_t(MatchSpeed::Instant);  // switched to Instant: settled in the next frame
  RunMatchClock();
  EXPECT_EQ(gPendingShot, 0);
  // Settling the shot takes up the frame. The minute stays at 10 although the time for a tick has
  // long passed.
  EXPECT_EQ(gSubScreen, 10);
  // The outcome depends on draws that are not fixed. A goal gives a prestige step of 1 to 4, but
  // an easy save gives step 0, so the count of saves is needed to recognise it.
  EXPECT_TRUE(gPrestigeStep != 0 || gCareer.seasons[0].saves == 1);
  RunMatchClock();  // and the clock goes on in the frame after
  EXPECT_EQ(gSubScreen, 11);
}

// ---- Minute events --------------------------------------------------------------------------------

// The draws after a home event that does not end the minute, when nothing else happens: the away
// side's quiet roll, the two tactical rolls (no substitution before minute 51) and a chance roll that
// gives nothing.
constexpr Want kAwayQuiet = {400, 30, 395};
// Keeps the place of a tactical roll in the draw list without limiting its value. That works
// before minute 51, where the roll cannot lead to a substitution.
constexpr Want kAnyTactical = {300, 0, 299};
// The range 25..87 misses the chances on both sides, wherever the user plays: at home 0..12 and
// 88..99 give something, away 0..24 and 94..99.
constexpr Want kNoChance = {100, 25, 87};

// One row of the event table. The draws describe the exact path through the minute, from the card
// and injury roll of each side over the tactical rolls to the chance roll, and a path that ends
// early has a shorter list.
struct EventCase {
  const char* what;
  bool userAtHome;
  int16_t minute;
  // Runs after StartMatch, which builds the line-ups anew and would undo any earlier change.
  std::function<void()> before;                  // changes to the set-up line-ups
  std::vector<Want> draws;
  int drawsTaken;                                // every draw of the call
  // Gets the generator as it stood at the seed, so a row can work out an amount from the same
  // draws instead of fixing it in the list.
  std::function<void(const mw::Draws&)> expect;  // given the draws of the seed
};

// Gives the name as a std::string, so that it can be joined to the literal texts with +.
const std::string Name(int16_t player) { return FormatPlayerName(player); }

TEST_F(MatchTest, EachMinuteEventHasItsEffect) {
  const int16_t e5 = 5;  // home entry 5: squad slot 10, a midfielder on the pitch
  const EventCase cases[] = {
      {"yellow card, and the minute goes on", true, 30, [] {},
       {{400, 0, 29}, {20, 3, 19}, {17, 5, 5}, {75, 6, 74}, kAwayQuiet, kAnyTactical, kAnyTactical, kNoChance}, 8,
       [&](const mw::Draws&) {
         // The path is: a roll of 0..29 out of 400 brings a card, 3..19 beats the threshold of 2,
         // the pick modulo 17 is entry 5, and 6..74 makes it a yellow. The minute then goes on
         // with the away side.
         EXPECT_EQ(gHomeLineup[e5].cards, 1);
         EXPECT_EQ(gPlayers[gHomeLineup[e5].player].status, LineupStatus::Playing);
         EXPECT_EQ(std::string(gTextBuffer),
                   "The referee shows the yellow card to " + Name(gHomeLineup[e5].player) + " He's booked.");
       }},
      {"a keeper is never booked: the pick draws again", false, 30, [] {},
       {{400, 0, 29}, {20, 3, 19}, {17, 0, 0}, {17, 5, 5}, {75, 6, 74}, kAwayQuiet, kAnyTactical, kAnyTactical,
        kNoChance},
       9,
       [&](const mw::Draws&) {
         // The first pick lands on entry 0 and is drawn again, which makes 9 draws in place of 8.
         EXPECT_EQ(gHomeLineup[0].cards, 0);
         EXPECT_EQ(gHomeLineup[e5].cards, 1);
       }},
      {"a roll at the threshold books nobody", true, 30, [] {},
       {{400, 0, 29}, {20, 0, 2}, kAwayQuiet, kAnyTactical, kAnyTactical, kNoChance}, 6,
       [](const mw::Draws&) {
         // A roll equal to the threshold is not enough. No player is picked, so the next draw
         // already belongs to the away side.
         for (const MatchLineupEntry& e : gHomeLineup) EXPECT_EQ(e.cards, 0);
         EXPECT_STREQ(gTextBuffer, "-");
       }},
      {"straight red card ends the minute", true, 30, [] {}, {{400, 0, 29}, {20, 3, 19}, {17, 5, 5}, {75, 0, 5}}, 4,
       [&](const mw::Draws&) {
         // The number tells how he got his cards: 1 for one booking, 2 for two, 3 for a straight
         // red and 4 for a booking followed by a straight red. A player sent off also leaves the
         // pitch by moving to Bench.
         EXPECT_EQ(gHomeLineup[e5].cards, 3);
         const PlayerRecord& p = gPlayers[gHomeLineup[e5].player];
         EXPECT_EQ(p.status, LineupStatus::Bench);
         EXPECT_EQ(p.suspension, 1);
         EXPECT_EQ(std::string(gTextBuffer), "The referee shows the red card to " + Name(gHomeLineup[e5].player) +
                                                 "! He's suspended from the match!");
       }},
      {"second booking sends off", true, 30, [&] { gHomeLineup[e5].cards = 1; },
       {{400, 0, 29}, {20, 3, 19}, {17, 5, 5}, {75, 6, 74}}, 4,
       [&](const mw::Draws&) {
         // The draws are those of the plain yellow card, but on top of an earlier booking they
         // send him off and end the minute after four draws.
         EXPECT_EQ(gHomeLineup[e5].cards, 2);
         EXPECT_EQ(gPlayers[gHomeLineup[e5].player].status, LineupStatus::Bench);
       }},
      {"booked, then a straight red", true, 30, [&] { gHomeLineup[e5].cards = 1; },
       {{400, 0, 29}, {20, 3, 19}, {17, 5, 5}, {75, 0, 5}}, 4,
       [&](const mw::Draws&) { EXPECT_EQ(gHomeLineup[e5].cards, 4); }},
      {"the away side is booked against its own threshold", true, 30, [] {},
       {{400, 30, 395}, {400, 0, 29}, {20, 3, 19}, {17, 5, 5}, {75, 0, 5}}, 5,
       [&](const mw::Draws&) {
         EXPECT_EQ(gAwayLineup[e5].cards, 3);
         EXPECT_EQ(gHomeLineup[e5].cards, 0);
       }},
      {"injury with a substitute", true, 30, [] {}, {{400, 396, 399}, {17, 5, 5}, {10, 0, 9}, {6, 3, 3}}, 4,
       [&](const mw::Draws& d) {
         // Next changes the generator and d is const, so a copy is taken. The first two draws, the
         // injury roll and the pick, are skipped to reach the third, which sets the loss of
         // condition.
         mw::Draws replay{d.state};
         replay.Next();
         replay.Next();
         // The loss is 10 to 19 points, so a condition of 90 falls to between 71 and 80.
         int16_t knock = int16_t(replay.Next() % 10 + 10);
         const MatchLineupEntry& hurt = gHomeLineup[e5];
         // The bench roll of 3 modulo 6 counts from entry 11, hence entry 14.
         const MatchLineupEntry& sub = gHomeLineup[14];
         EXPECT_EQ(hurt.injured, 1);
         EXPECT_EQ(gPlayers[hurt.player].condition, 90 - knock);
         EXPECT_EQ(gPlayers[hurt.player].status, LineupStatus::Bench);
         EXPECT_EQ(gPlayers[hurt.player].played, 1);
         EXPECT_EQ(gPlayers[sub.player].status, LineupStatus::Playing);
         // Each of the two entries records the other's shirt number. On the bench a number other
         // than 0 also marks a substitute who is no longer free.
         EXPECT_EQ(hurt.exchangedShirt, gPlayers[sub.player].shirt);
         EXPECT_EQ(sub.exchangedShirt, gPlayers[hurt.player].shirt);
         EXPECT_EQ(gHomeSubsUsed, 1);
         EXPECT_EQ(std::string(gTextBuffer),
                   Name(hurt.player) + " is injured! " + Name(sub.player) + " is going to take his place.");
       }},
      {"injury after three substitutions stays on without a line", true, 30, [] { gHomeSubsUsed = 3; },
       {{400, 396, 399}, {17, 5, 5}, {10, 0, 9}, kAwayQuiet, kAnyTactical, kAnyTactical, kNoChance}, 7,
       [&](const mw::Draws&) {
         // The injury and the loss of condition are applied even when nobody can come on. The
         // bench is not drawn from, and the minute goes on as if quiet.
         EXPECT_EQ(gHomeLineup[e5].injured, 1);
         EXPECT_LT(gPlayers[gHomeLineup[e5].player].condition, 90);
         EXPECT_EQ(gPlayers[gHomeLineup[e5].player].status, LineupStatus::Playing);
         EXPECT_STREQ(gTextBuffer, "-");
       }},
      {"tactical substitution late in the match", true, 90, [] {},
       {kAwayQuiet, kAwayQuiet, {300, 0, 89}, {11, 2, 2}, {6, 5, 5}}, 5,
       [](const mw::Draws&) {
         // In minute 90 a tactical roll of 0..89 calls for a change. The pick 2 modulo 11 takes
         // off entry 2, and the bench pick 5 brings on 11 + 5 = entry 16. The minute ends there,
         // with no chance roll.
         const MatchLineupEntry& off = gHomeLineup[2];
         const MatchLineupEntry& on = gHomeLineup[16];
         EXPECT_EQ(gPlayers[off.player].status, LineupStatus::Bench);
         EXPECT_EQ(gPlayers[off.player].played, 1);
         EXPECT_EQ(gPlayers[on.player].status, LineupStatus::Playing);
         EXPECT_EQ(off.exchangedShirt, gPlayers[on.player].shirt);
         EXPECT_EQ(gHomeSubsUsed, 1);
         EXPECT_EQ(std::string(gTextBuffer),
                   Name(on.player) + " takes the place of " + Name(off.player) + " who is substituted.");
       }},
      {"no tactical substitution before minute 51", true, 50, [] {},
       {kAwayQuiet, kAwayQuiet, {300, 0, 49}, {300, 0, 49}, kNoChance}, 5,
       [](const mw::Draws&) {
         // Rolls of 0..49 lie below the minute, 50, and would bring a change later on, so it is
         // the minute itself that prevents it.
         EXPECT_EQ(gHomeSubsUsed + gAwaySubsUsed, 0);
         EXPECT_STREQ(gTextBuffer, "-");
       }},
      {"the user's team scores at home", true, 30, [] {},
       {kAwayQuiet, kAwayQuiet, kAnyTactical, kAnyTactical, {100, 0, 12}, {22, 3, 3}, {45, 0, 44}, {40, 0, 4},
        {5, 3, 3}, {99, 0, 90}},
       10,
       [](const mw::Draws&) {
         // The scorer is drawn as a squad slot modulo 22, not as a line-up entry. Slot 3 stands at
         // entry 1, which is why the goal is checked there.
         int16_t scorer = gTeams[mw::kHome].squad[3];
         EXPECT_EQ(gHomeScore, 1);
         EXPECT_EQ(gPlayers[scorer].goals, 1);
         EXPECT_EQ(gHomeLineup[1].goals, 1);
         EXPECT_EQ(gHomeLineup[1].rating, 6);
         EXPECT_EQ(std::string(gTextBuffer),
                   "Long range shot by " + Name(scorer) +
                       "! Oh what a goal!... the Away City's goalkeeper didn't move!");
       }},
      {"a squad member of another team never scores", true, 30,
       [] { gPlayers[gTeams[mw::kHome].squad[3]].teamId = 9; },
       {kAwayQuiet, kAwayQuiet, kAnyTactical, kAnyTactical, {100, 0, 12}, {22, 3, 3}, {45, 0, 44}, {40, 0, 4},
        {22, 4, 4}, {45, 0, 44}, {40, 0, 4}, {5, 3, 3}, {99, 0, 90}},
       13,
       [](const mw::Draws&) {
         // Slot 3 uses up his three draws before he is turned down, and the pick starts again with
         // slot 4. That makes 13 draws against 10 for the plain goal.
         EXPECT_EQ(gHomeScore, 1);
         EXPECT_EQ(gPlayers[gTeams[mw::kHome].squad[3]].goals, 0);
         EXPECT_EQ(gPlayers[gTeams[mw::kHome].squad[4]].goals, 1);
       }},
      {"a goal may be told as a penalty", true, 30, [] {},
       {kAwayQuiet, kAwayQuiet, kAnyTactical, kAnyTactical, {100, 0, 12}, {22, 3, 3}, {45, 0, 44}, {40, 0, 4},
        {5, 0, 4}, {99, 91, 98}},
       10,
       [](const mw::Draws&) {
         // A last roll of 91..98 replaces whichever goal text was picked, so the text draw before
         // it may take any value.
         EXPECT_EQ(std::string(gTextBuffer), "The referee assign a penalty! " + Name(gTeams[mw::kHome].squad[3]) +
                                                 " will take it ... and he scores!");
       }},
      {"a home chance of 13..24 gives the user's home team nothing", true, 30, [] {},
       {kAwayQuiet, kAwayQuiet, kAnyTactical, kAnyTactical, {100, 13, 24}}, 5,
       [](const mw::Draws&) {
         EXPECT_EQ(gHomeScore + gAwayScore + gPendingShot, 0);
       }},
      {"the away side shoots at the user's goal", true, 30, [] {},
       {kAwayQuiet, kAwayQuiet, kAnyTactical, kAnyTactical, {100, 88, 99}, {5, 2, 2}, {99, 10, 98}, {22, 3, 3},
        {45, 0, 44}, {75, 0, 4}},
       10,
       [](const mw::Draws&) {
         // The shot only waits for its save here, so the score stays at 0 - 0. The kind comes from
         // the roll modulo 5 plus one, and a roll of 10..98 keeps it from turning into a penalty.
         int16_t shooter = gTeams[mw::kAway].squad[3];
         EXPECT_EQ(gPendingShot, int16_t(ShotType::SideAttack));
         EXPECT_EQ(gShooter, shooter);
         EXPECT_EQ(gShooterSide, 1);
         EXPECT_EQ(gSaveDifficulty, 0);
         EXPECT_EQ(gHomeScore + gAwayScore, 0);
         EXPECT_EQ(std::string(gTextBuffer), "Away City is attacking from the side, " + Name(shooter) +
                                                 " goes around a defender and now is entering the penalty area...!");
       }},
      {"a shot may become a penalty", true, 30, [] {},
       {kAwayQuiet, kAwayQuiet, kAnyTactical, kAnyTactical, {100, 88, 99}, {5, 0, 4}, {99, 0, 9}, {22, 3, 3},
        {45, 0, 44}, {75, 0, 4}},
       10, [](const mw::Draws&) { EXPECT_EQ(gPendingShot, int16_t(ShotType::Penalty)); }},
      {"the user's team scores away", false, 30, [] {},
       {kAwayQuiet, kAwayQuiet, kAnyTactical, kAnyTactical, {100, 94, 99}, {22, 3, 3}, {5, 0, 4}, {40, 0, 4},
        {5, 0, 0}, {99, 0, 90}},
       10,
       [](const mw::Draws&) {
         // With the user away the ranges change: 94..99 gives his team a goal, and the home side
         // shoots on 0..24.
         int16_t scorer = gTeams[mw::kAway].squad[3];
         EXPECT_EQ(gAwayScore, 1);
         EXPECT_EQ(gAwayLineup[1].goals, 1);
         EXPECT_EQ(std::string(gTextBuffer),
                   Name(scorer) +
                       " moves forward to the goal... he prepares to shoot ... and it's a perfect shoot! Away City "
                       "scores!");
       }},
      {"the home side shoots at the away user", false, 30, [] {},
       {kAwayQuiet, kAwayQuiet, kAnyTactical, kAnyTactical, {100, 0, 24}, {5, 0, 0}, {99, 10, 98}, {22, 3, 3},
        {5, 0, 4}, {125, 0, 4}},
       10,
       [](const mw::Draws&) {
         EXPECT_EQ(gPendingShot, int16_t(ShotType::Counterattack));
         EXPECT_EQ(gShooter, gTeams[mw::kHome].squad[3]);
         EXPECT_EQ(gShooterSide, 0);
       }},
      {"a side whose chances are used gets none", true, 30, [] { gHomeChances = 0; },
       {kAwayQuiet, kAwayQuiet, kAnyTactical, kAnyTactical, {100, 0, 12}}, 5,
       [](const mw::Draws&) { EXPECT_EQ(gHomeScore, 0); }},

      // Sides left without candidates skip the event instead of drawing for ever.
      {"a booking with no outfield player on the pitch", true, 30,
       [] {
         // Entry 0 alone stays on the pitch and he cannot be booked. The card roll succeeds, yet
         // no pick may be drawn: a pick repeated until it fits would not end.
         for (int i = 1; i < 11; ++i) gPlayers[gHomeLineup[i].player].status = LineupStatus::Bench;
       },
       {{400, 0, 29}, {20, 3, 19}, kAwayQuiet, kAnyTactical, kAnyTactical, kNoChance}, 6,
       [](const mw::Draws&) {
         for (const MatchLineupEntry& e : gHomeLineup) EXPECT_EQ(e.cards, 0);
       }},
      {"an injury with no free substitute keeps him on", true, 30,
       [] {
         // A shirt number other than 0 marks these five as used. Entry 11 is left free and still
         // does not come on for the outfield player.
         for (int i = 12; i < 17; ++i) gHomeLineup[i].exchangedShirt = 30;
       },
       {{400, 396, 399}, {17, 5, 5}, {10, 0, 9}, kAwayQuiet, kAnyTactical, kAnyTactical, kNoChance}, 7,
       [&](const mw::Draws&) {
         EXPECT_EQ(gHomeLineup[e5].injured, 1);
         EXPECT_EQ(gPlayers[gHomeLineup[e5].player].status, LineupStatus::Playing);
         EXPECT_EQ(gHomeSubsUsed, 0);
       }},
      {"a tactical substitution with an empty bench", true, 90,
       [] {
         // The home roll of 0..89 asks for a change that the empty bench cannot give. The away
         // roll has to be 90 or more, because that side's bench is full and would make one.
         for (int i = 11; i < 17; ++i) gHomeLineup[i].player = -1;
       },
       {kAwayQuiet, kAwayQuiet, {300, 0, 89}, {300, 90, 299}, kNoChance}, 5,
       [](const mw::Draws&) { EXPECT_EQ(gHomeSubsUsed, 0); }},
      {"a goal with nobody to score it", true, 30,
       [] {
         for (int i = 1; i < 11; ++i) gPlayers[gHomeLineup[i].player].status = LineupStatus::Bench;
       },
       {kAwayQuiet, kAwayQuiet, kAnyTactical, kAnyTactical, {100, 0, 12}}, 5,
       [](const mw::Draws&) { EXPECT_EQ(gHomeScore, 0); }},
      {"a shot with nobody to take it", true, 30,
       [] {
         for (int i = 1; i < 11; ++i) gPlayers[gAwayLineup[i].player].status = LineupStatus::Bench;
       },
       {kAwayQuiet, kAwayQuiet, kAnyTactical, kAnyTactical, {100, 88, 99}}, 5,
       [](const mw::Draws&) { EXPECT_EQ(gPendingShot, 0); }},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.what);
    // FindSeed searches for a seed whose first draws meet the wishes in order. A result of 0 means
    // that none was found, and the row stops there.
    uint32_t seed = mw::FindSeed(c.draws);
    ASSERT_NE(seed, 0u);
    StartMatch(c.userAtHome, c.minute);
    gShooter = -1;
    // The row's change comes before the seeding, so that nothing between SeedRandom and the call
    // can use up a draw.
    c.before();
    SeedRandom(seed);
    RunMatchMinuteEvents();
    EXPECT_EQ(gRandomState, mw::StateAfter(seed, c.drawsTaken)) << "the draws of the call";
    c.expect(mw::Draws{seed});
  }
}

// Every goal text and every attack text, with its names in their places.
TEST_F(MatchTest, EveryGoalAndAttackTextNamesItsPeopleInOrder) {
  // Who acts, and the draws that make squad slot 3 of his side score or shoot: his goal text k or
  // his kind of shot.
  enum class Event { UserScoresAtHome, UserScoresAway, AwaySideShoots, HomeSideShoots };
  // Builds the draw list for one text. The first four draws keep the minute quiet up to the chance
  // roll, and the rest depend on who acts.
  auto drawsOf = [](Event event, int pick) {
    std::vector<Want> draws = {kAwayQuiet, kAwayQuiet, kAnyTactical, kAnyTactical};
    auto add = [&](std::initializer_list<Want> more) { draws.insert(draws.end(), more); };
    bool penalty = pick == int(ShotType::Penalty);
    // The kinds of shot count from 1 and the roll from 0, so kind k needs the remainder k - 1. For
    // a penalty any kind will do, because the next roll replaces it.
    Want type = {5, penalty ? 0 : pick - 1, penalty ? 4 : pick - 1};
    // A roll of 0..9 modulo 99 turns the shot into a penalty, and 10..98 leaves the kind as
    // rolled.
    Want turnsPenalty = penalty ? Want{99, 0, 9} : Want{99, 10, 98};
    switch (event) {
      case Event::UserScoresAtHome: add({{100, 0, 12}, {22, 3, 3}, {45, 0, 44}, {40, 0, 4}}); break;
      case Event::UserScoresAway: add({{100, 94, 99}, {22, 3, 3}, {5, 0, 4}, {40, 0, 4}}); break;
      case Event::AwaySideShoots: add({{100, 88, 99}, type, turnsPenalty, {22, 3, 3}, {45, 0, 44}, {75, 0, 4}}); break;
      case Event::HomeSideShoots: add({{100, 0, 24}, type, turnsPenalty, {22, 3, 3}, {5, 0, 4}, {125, 0, 4}}); break;
    }
    // Goals draw their text after the scorer has been accepted. The roll of 0..90 keeps that text
    // from being replaced by the penalty one.
    if (event == Event::UserScoresAtHome || event == Event::UserScoresAway) add({{5, pick, pick}, {99, 0, 90}});
    return draws;
  };
  // The rows add to those of EachMinuteEventHasItsEffect, which already checks home goal text 3,
  // away goal text 0, the side attack and the goal told as a penalty.
  const struct {
    Event event;
    int pick;
    std::string text;  // @: the scorer or shooter
  } cases[] = {
      {Event::UserScoresAtHome, 0, "@ moves forward to the goal... he prepares to shoot ... and it's a magnificent goal!"},
      {Event::UserScoresAtHome, 1,
       "The referee assign a free-kick for your team! @ takes it... he shoots ... and it's a fantastic goal!"},
      {Event::UserScoresAtHome, 2,
       "@ dribbles past a defender... and then another one! Only the goalkeeper is left to beat... and he scores!"},
      {Event::UserScoresAtHome, 4,
       "Corner kick for Home Town...the ball goes in the area... and @ scores with a perfect heading shot!"},
      {Event::UserScoresAway, 1,
       "The referee assign a free-kick for your team! @ takes it... the ball goes past the barrier and it's a goal!"},
      {Event::UserScoresAway, 2,
       "@ runs upfield too fast for the Home Town defenders! Only the goalkeeper is left to beat... and he scores!"},
      {Event::UserScoresAway, 3, "@ shoots from distance! Oh what a goal!... the Home Town's goalkeeper didn't move!"},
      {Event::UserScoresAway, 4,
       "Corner kick for Away City...the ball is in the area... and @ scores with a great heading shot!"},
      {Event::AwaySideShoots, int(ShotType::Counterattack),
       "Away City begins the counterattack! Long pass and @ gets the ball, he has only goalkeeper to beat!"},
      {Event::AwaySideShoots, int(ShotType::FreeKick),
       "Free kick for Away City! @ is going to take it... he pauses for a moment then he shoots!"},
      {Event::HomeSideShoots, int(ShotType::CornerHeader),
       "Corner kick for Home Town. The ball floats dangerously in the area and @ strikes it with a powerful "
       "headshot..."},
      {Event::HomeSideShoots, int(ShotType::LongShot),
       "Ball possession by Home Town. The ball goes to @ who tries a shoot from the distance...!"},
      {Event::HomeSideShoots, int(ShotType::Penalty), "The referee assign a penalty kick to Home Town! @ will take it..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<Want> draws = drawsOf(c.event, c.pick);
    uint32_t seed = mw::FindSeed(draws);
    ASSERT_NE(seed, 0u);
    bool homeActs = c.event == Event::UserScoresAtHome || c.event == Event::HomeSideShoots;
    // The user is at home when he scores there and when the away side shoots at him. In the other
    // two events he plays away.
    StartMatch(c.event == Event::UserScoresAtHome || c.event == Event::AwaySideShoots);
    SeedRandom(seed);
    RunMatchMinuteEvents();
    EXPECT_EQ(gRandomState, mw::StateAfter(seed, int(draws.size())));
    std::string expected = c.text;
    // Replaces the first @ in the text; each text holds exactly one. Slot 3 belongs to the side
    // that acts, not always to the user's.
    expected.replace(expected.find('@'), 1, Name(gTeams[homeActs ? mw::kHome : mw::kAway].squad[3]));
    EXPECT_EQ(std::string(gTextBuffer), expected);
  }
}

TEST(MatchPanel, TheCardColumnsShowTheBookingsAndAStraightRedCard) {
  // Two bookings send a player off but show no red card; cards 4 shows its booking and its red card.
  const struct {
    int16_t cards, bookings, redCard;
  } cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 0, 1}, {4, 1, 1}};
  for (const auto& c : cases) {
    CardColumns columns = LineupCardColumns(c.cards);
    EXPECT_EQ(columns.bookings, c.bookings) << c.cards;
    EXPECT_EQ(columns.redCard, c.redCard) << c.cards;
  }
}

// ---- Saves ----------------------------------------------------------------------------------------

TEST_F(MatchTest, SaveOutcomes) {
  // Difficulties fall into bands k = 0 to 3 that start at 0, 25, 50 and 75. A goal costs 5 - k
  // points, or twice 4 - k in Instant, and gives step k + 1. A save earns 2k + 1 points and gives
  // step -k. Difficulty 30 in Arcade is band 1: 100 - 4 = 96 with step 2. A loss is cut to the
  // balance, so 3 points lose 3.
  const struct {
    SaveMode mode;
    bool goal;
    int16_t difficulty, balance;
    int16_t after, lost, step;
  } cases[] = {
      {SaveMode::Arcade, true, 10, 100, 95, 5, 1},     {SaveMode::Arcade, true, 30, 100, 96, 4, 2},
      {SaveMode::Strategic, true, 60, 100, 97, 3, 3},  {SaveMode::Strategic, true, 99, 100, 98, 2, 4},
      {SaveMode::Arcade, true, 10, 3, 0, 3, 1},        {SaveMode::Arcade, true, 10, 0, 0, 0, 1},
      {SaveMode::Instant, true, 10, 100, 92, 8, 1},    {SaveMode::Instant, true, 99, 100, 98, 2, 4},
      {SaveMode::Instant, true, 20, 5, 0, 5, 1},       {SaveMode::Instant, false, 10, 100, 101, 0, 0},
      {SaveMode::Instant, false, 25, 100, 103, 0, -1}, {SaveMode::Arcade, false, 74, 100, 105, 0, -2},
      {SaveMode::Strategic, false, 99, 100, 107, 0, -3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.mode)) + (c.goal ? " goal at " : " save at ") + std::to_string(c.difficulty));
    StartMatch(true);
    gShooter = gAwayLineup[4].player;
    gShooterSide = 1;
    gSaveDifficulty = c.difficulty;
    gCareer.prestigePoints = c.balance;
    // A marker outside the possible losses. With a balance of 0 the loss is 0, and this shows that
    // the value was really written.
    gPrestigeLost = -1;
    if (c.goal)
      ApplyGoalOutcome(c.mode);
    else
      ApplySaveOutcome();
    EXPECT_EQ(gCareer.prestigePoints, c.after);
    EXPECT_EQ(gPrestigeStep, c.step);
    if (c.goal) {
      EXPECT_EQ(gPrestigeLost, c.lost);
      EXPECT_EQ(gAwayScore, 1);
      // A goal is counted in three places, the side's score, the player's record and his line-up
      // entry, and they have to agree.
      EXPECT_EQ(gPlayers[gShooter].goals, 1);
      EXPECT_EQ(gAwayLineup[4].goals, 1);
      EXPECT_EQ(gAwayLineup[4].rating, 6);
      // Ratings start at 5. A goal takes one from the keeper and adds one for the scorer, while a
      // save adds one for the keeper.
      EXPECT_EQ(gHomeLineup[0].rating, 4);
      EXPECT_EQ(gCareer.seasons[0].saves, 0);
    } else {
      EXPECT_EQ(gCareer.seasons[0].saves, 1);
      EXPECT_EQ(gHomeLineup[0].rating, 6);
      EXPECT_EQ(gAwayScore, 0);
    }
  }
}

TEST(SaveResultPanel, TheLabelByOutcomeBandAndMode) {
  // The label tops lie 30 apart. Saves of bands 0 to 2 use 502, 532 and 562. Arcade goals of bands
  // 0 to 2 use 592, 622 and 652, while Strategic goals start one band later, so 25 gives 592 and
  // 74 gives 622. Band 3 has no label in any of the rows.
  const struct {
    SaveMode mode;
    bool goal;
    int16_t difficulty;
    int16_t top;  // -1: no label
  } cases[] = {
      {SaveMode::Arcade, false, 10, 502},    {SaveMode::Strategic, false, 25, 532}, {SaveMode::Arcade, false, 74, 562},
      {SaveMode::Strategic, false, 75, -1},  {SaveMode::Arcade, true, 24, 592},     {SaveMode::Arcade, true, 49, 622},
      {SaveMode::Arcade, true, 50, 652},     {SaveMode::Arcade, true, 99, -1},      {SaveMode::Strategic, true, 5, -1},
      {SaveMode::Strategic, true, 25, 592},  {SaveMode::Strategic, true, 74, 622},  {SaveMode::Strategic, true, 80, -1},
  };
  for (const auto& c : cases) {
    int16_t k = SaveBand(c.difficulty);
    // Rebuilds the step that the outcome functions leave behind. Goals start at 1 and saves run
    // from 0 downwards, so the sign of the step tells them apart and an easy save is 0.
    int16_t step = c.goal ? int16_t(k + 1) : int16_t(-k);
    EXPECT_EQ(SaveResultLabelTop(c.mode, step, c.difficulty), c.top)
        << int(c.mode) << (c.goal ? " goal at " : " save at ") << c.difficulty;
  }
}

TEST_F(MatchTest, OutcomesKeepTheirLimitsAndTheShootingSideScores) {
  StartMatch(true);
  // 3 is the lowest rating a goal can leave the keeper with, and further down 10 is the highest a
  // save can give him.
  gHomeLineup[0].rating = 3;
  gShooter = gAwayLineup[4].player;
  gShooterSide = 1;
  gAwayLineup[4].rating = 10;
  gPlayers[gShooter].teamId = mw::kHome;  // whatever his record says, the side that shot scores
  ApplyGoalOutcome(SaveMode::Arcade);
  EXPECT_EQ(gHomeLineup[0].rating, 3);
  // The scorer has no such upper limit: a goal lifts him from 10 to 11.
  EXPECT_EQ(gAwayLineup[4].rating, 11);
  EXPECT_EQ(gAwayScore, 1);
  EXPECT_EQ(gHomeScore, 0);
  gHomeLineup[0].rating = 10;
  ApplySaveOutcome();
  EXPECT_EQ(gHomeLineup[0].rating, 10);
  // The user away: his rating is entry 0 of the away side.
  StartMatch(false);
  gShooter = gHomeLineup[4].player;
  gShooterSide = 0;
  ApplyGoalOutcome(SaveMode::Instant);
  EXPECT_EQ(gAwayLineup[0].rating, 4);
  // The home keeper's rating stays at 5, which shows that the loss follows the user's side and not
  // a fixed one.
  EXPECT_EQ(gHomeLineup[0].rating, 5);
  EXPECT_EQ(gHomeScore, 1);
}

TEST_F(MatchTest, InstantSave) {
  // The rows agree with four fifths of the skill plus the roll modulo 39, plus 25 for a penalty,
  // held within 10..99. Skill 50 with roll 0 gives 40, and a penalty of skill 25 with roll 30
  // gives 20 + 25 + 30 = 75. If that beats the keeper, it is a goal after one draw. Otherwise a
  // second roll of 0..24 out of 100 still lets it in.
  const struct {
    const char* what;
    ShotType type;
    int16_t skill, handling, reflexes, jumping, difficulty;
    std::vector<Want> draws;
    int drawsTaken;
    bool goal;
    int16_t saveDifficulty;
    const char* text;
  } cases[] = {
      {"skill 0 is raised to 10, the keeper's bar holds, luck saves", ShotType::Counterattack, 0, 100, 0, 100, 1,
       {{39, 5, 5}, {100, 25, 99}}, 2, false, 10, "You've made a save. \nPrestige Points Gained 1"},
      {"a header of heading 100 is clamped to 99 and beats a keeper of 0", ShotType::CornerHeader, 100, 0, 0, 0, 1,
       {{39, 38, 38}}, 1, true, 99, "You've taken a goal. \nPrestige Points Lost 2"},
      {"a quarter of the shots he would stop still go in", ShotType::FreeKick, 50, 100, 100, 0, 0,
       {{39, 0, 0}, {100, 0, 24}}, 2, true, 40, "You've taken a goal. \nPrestige Points Lost 6"},
      {"hard difficulty raises the bar by 90", ShotType::LongShot, 0, 50, 0, 49, 2, {{39, 10, 10}}, 1, true, 10,
       "You've taken a goal. \nPrestige Points Lost 8"},
      {"on easy a keeper equal to the difficulty is not beaten by the bar", ShotType::SideAttack, 0, 5, 0, 5, 0,
       {{39, 10, 10}, {100, 25, 99}}, 2, false, 10, "You've made a save. \nPrestige Points Gained 1"},
      {"a penalty adds 25 and takes reflexes", ShotType::Penalty, 25, 30, 50, 0, 0, {{39, 30, 30}, {100, 30, 30}},
       2, false, 75, "You've made a save. \nPrestige Points Gained 7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    uint32_t seed = mw::FindSeed(c.draws);
    ASSERT_NE(seed, 0u);
    StartMatch(true);
    gShooter = gAwayLineup[4].player;
    gShooterSide = 1;
    // Both skills get the value, because a header is judged by heading and the row should not
    // depend on which of the two is read.
    gPlayers[gShooter].shooting = c.skill;
    gPlayers[gShooter].heading = c.skill;
    // On Hard, handling 50 and jumping 49 make 99, which the shot's 10 + 90 = 100 beats. On Easy,
    // 5 + 5 = 10 equals the shot's 10, and a tie goes to the keeper.
    gCareer.handling = c.handling;
    gCareer.reflexes = c.reflexes;
    gCareer.jumping = c.jumping;
    gPrefs.difficulty = c.difficulty;
    gPendingShot = int16_t(c.type);
    // Leftovers of a played save. Instant has to clear the phase and bring the hotspots back to
    // the six of the match screen.
    gSavePhase = 2;
    gHotspotCount = 9;
    SeedRandom(seed);
    ResolveInstantSave();
    EXPECT_EQ(gRandomState, mw::StateAfter(seed, c.drawsTaken));
    EXPECT_EQ(gSaveDifficulty, c.saveDifficulty);
    EXPECT_EQ(gAwayScore, c.goal ? 1 : 0);
    EXPECT_STREQ(gTextBuffer, c.text);
    EXPECT_EQ(gPendingShot, 0);
    EXPECT_EQ(gSavePhase, 0);
    EXPECT_EQ(gHotspotCount, 6);
  }
  // The points shown as lost are those the balance held.
  uint32_t seed = mw::FindSeed({{39, 0, 0}});
  StartMatch(true);
  gShooter = gAwayLineup[4].player;
  gShooterSide = 1;
  // Fewer points than the goal costs: the balance stops at 0, and the text names the 3 points
  // really taken.
  gCareer.prestigePoints = 3;
  gPendingShot = int16_t(ShotType::LongShot);
  SeedRandom(seed);
  ResolveInstantSave();
  EXPECT_EQ(gCareer.prestigePoints, 0);
  EXPECT_STREQ(gTextBuffer, "You've taken a goal. \nPrestige Points Lost 3");
}

// ---- Match report ---------------------------------------------------------------------------------

class MatchReportTest : public MatchTest {
 protected:
  // The fixture of league day 1 was played h - a; the league day has moved on to day 2.
  static std::string Report(int16_t h, int16_t a, bool headline, MatchResult result = MatchResult::Win,
                            int16_t rating = 5, int16_t worldRank = 300, bool userAtHome = true) {
    // Sets up a played fixture and returns the report's text for it. The defaults stand for a win
    // with rating 5 and a rank too low for a headline of its own, so a test names just what it
    // varies.
    mw::BuildTwoTeams(userAtHome);
    SetUpMatch();
    // Has to follow SetUpMatch, which gives all entries the rating 5.
    gLineups[UserMatchSide()][0].rating = rating;
    gLeagues[0].days[1].homeGoals[0] = h;
    gLeagues[0].days[1].awayGoals[0] = a;
    gLeagueDay = 2;
    // Cleared so that the two checks below prove that the report looked the teams up in the
    // fixture of the day before gLeagueDay.
    gHomeTeam = gAwayTeam = 0;  // the report finds the fixture itself
    gMatchResult = result;
    gCareer.worldRank = worldRank;
    // This flag chooses between the two texts: 0 for the match text, 1 for the headline.
    gBlinkOn = headline ? 1 : 0;
    char text[257];
    WriteMatchReportText(text, sizeof text);
    EXPECT_EQ(gHomeTeam, mw::kHome);
    EXPECT_EQ(gAwayTeam, mw::kAway);
    return text;
  }
};

TEST_F(MatchReportTest, TheResultAndTheKeepersRating) {
  // The ratings sit at the edges of three bands: 3 is the bad text, 4 to 6 the middle one, 7 and
  // above the good one. When the user did not play, his rating is not used and the score is told
  // instead.
  const struct {
    MatchResult result;
    int16_t rating;
    const char* text;
  } cases[] = {
      {MatchResult::Loss, 3, "Home Town lost today's match and their goalkeeper Test Keeper played really badly."},
      {MatchResult::Loss, 4,
       "Home Town lost the match. Their goalkeeper Test Keeper wasn't able to stop the opponents' shots."},
      {MatchResult::Loss, 7,
       "Even if their goalkeeper Test Keeper played a outstanding match, Home Town lost this time."},
      {MatchResult::Draw, 3,
       "Home Town managed to draw today's match even if their goalkeeper Test Keeper played really badly."},
      {MatchResult::Draw, 6, "Home Town made a draw today. Their goalkeeper Test Keeper didn't shine in the match."},
      {MatchResult::Draw, 10,
       "Thanks to their goalkeeper Test Keeper, who played a great match, Home Town were able to get an important "
       "draw."},
      {MatchResult::Win, 3,
       "Home Town managed to win today's match even if their goalkeeper Test Keeper played really badly."},
      {MatchResult::Win, 6, "Home Town got a nice victory. Their goalkeeper Test Keeper played a regular match."},
      {MatchResult::Win, 7,
       "Thanks to their goalkeeper Test Keeper, who played really well, Home Town won today's match!"},
      {MatchResult::DidNotPlay, 9, "Without their goalkeeper Test Keeper playing, Home Town vs Away City ended 2 - 1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Report(2, 1, false, c.result, c.rating), c.text) << int(c.result) << " " << c.rating;
  // The rating read is the user's own, also when he played away.
  EXPECT_EQ(Report(2, 1, false, MatchResult::Loss, 8, 300, false),
            "Even if their goalkeeper Test Keeper played a outstanding match, Away City lost this time.");
}

TEST_F(MatchReportTest, TheHeadlineByScoreAndWorldRank) {
  // A headline phase with nothing to tell falls back to the ordinary text. That is what 1 - 1 and
  // 2 - 2 give here.
  const std::string win = "Home Town got a nice victory. Their goalkeeper Test Keeper played a regular match.";
  const struct {
    int16_t h, a, rank;
    std::string text;
  } cases[] = {
      {0, 0, 300,
       "The match which ended 0 - 0, shows clearly that Home Town and Away City have serious problems to score goals."},
      {1, 0, 300,
       "With a victory for 1 - 0, Home Town was able to defeat Away City and get three really precious points for the "
       "league."},
      {0, 1, 300,
       "With a victory for 1 - 0, Away City was able to defeat Home Town and get three really precious points for the "
       "league."},
      {3, 0, 300,
       "With 3 goals taken, Away City defence played very badly today! The coach at end of the match said that was "
       "disappointed. "},
      {2, 1, 300,
       "With 2 goals taken, Away City defence played very badly today! The coach at end of the match said that was "
       "disappointed. "},
      {1, 3, 300,
       "Incredible result by Away City who managed to score 3 goals while playing away! The coach at end of the match "
       "said that was enthusiast! "},
      {1, 1, 300, win},
      {2, 2, 100, win},
      {1, 1, 99,
       "Based on his recent performances, Home Town's goalkeeper,Test Keeper, is now one of the 100 best goalkeepers "
       "in the world!"},
      {1, 1, 49,
       "WIth his recent performances, Home Town's goalkeeper,Test Keeper, is now one of the 50 best goalkeepers in the "
       "world!"},
      {3, 0, 5,
       "Based on his recent performances, Home Town's goalkeeper,Test Keeper, is now one of the 10 best goalkeepers in "
       "the world!"},
      {0, 0, 0,
       "Awesome result by Home Town's goalkeeper Test Keeper, who is now universally acclaimed as the best goalkeeper "
       "in the world!!"},
  };
  // The world rank counts from 0, so 99 is still among the best 100 and 100 is not. It comes
  // before the score: 3 - 0 at rank 5 gives the rank's headline, not the one about the goals
  // taken.
  for (const auto& c : cases)
    EXPECT_EQ(Report(c.h, c.a, true, MatchResult::Win, 5, c.rank), c.text) << c.h << "-" << c.a << " rank " << c.rank;
  EXPECT_EQ(Report(3, 0, false), win) << "the headline only in its phase";
}

TEST_F(MatchReportTest, TheTextAndTheHeadlineTakeTurnsEveryFiveSeconds) {
  ASSERT_EQ(gSmallFont, nullptr);  // no window: the screen only keeps its time
  gBlinkOn = 0;
  gBlinkTimer = mw::gNow;
  // The limit is strict, so at exactly 5000 ms the text stays, and it changes with the next
  // millisecond.
  mw::gNow += 5000;
  DrawMatchReport();
  EXPECT_EQ(gBlinkOn, 0) << "not more than 5 s yet";
  mw::gNow += 1;
  DrawMatchReport();
  EXPECT_EQ(gBlinkOn, 1);
  EXPECT_EQ(gBlinkTimer, mw::gNow);
  // Counted from the new stamp, 4999 ms is too short for the headline to change back.
  mw::gNow += 4999;
  DrawMatchReport();
  EXPECT_EQ(gBlinkOn, 1);
}

TEST_F(MatchReportTest, TheLastLeagueDayTellsThePlaceARelegationOrTheTitle) {
  // League 0 sends down three of its 18 teams (16th to 18th) and league 4 sends down four (15th to
  // 18th). With two teams in the second division, two places remain, so 16th stays up and 17th
  // goes down.
  const struct {
    int16_t league;
    int16_t place;  // 1-based
    int16_t secondDivision;  // the nation's second-division teams, who can come up
    bool relegated;
    const char* tail;
  } cases[] = {
      {0, 15, 4, false, "15 out of 18"},
      {0, 16, 4, true, "16 out of 18\nThat's disappointing! they are relegated!"},
      {4, 15, 4, true, "15 out of 18\nThat's disappointing! they are relegated!"},
      {4, 14, 4, false, "14 out of 18"},
      // The places the season end sends down: no more than can come up.
      {4, 16, 2, false, "16 out of 18"},
      {4, 17, 2, true, "17 out of 18\nThat's disappointing! they are relegated!"},
      {0, 1, 4, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.league) + " place " + std::to_string(c.place));
    mw::BuildTwoTeams(true);
    SetUpMatch();
    // Eighteen first-division teams 1..18, their points in the order of their places, and the
    // second-division teams after them.
    gTeamCount = int16_t(19 + c.secondDivision);
    for (int16_t t = 1; t < gTeamCount; ++t) {
      gTeams[t].nation = int16_t(c.league + 1);
      gTeams[t].division = t <= 18 ? 1 : 2;
      // Falling points put the teams in the order of their indices, with 99 for team 1 down to 82
      // for team 18.
      gTeams[t].points = int16_t(100 - t);
      // The first two keep the names from BuildTwoTeams, since the expected text speaks of Home
      // Town.
      if (t > 2) std::snprintf(gTeams[t].name, sizeof gTeams[t].name, "Team %d", t);
    }
    // For place 15 the home side gets 85 points and team 15 gets 99. Teams 2 to 14 hold 98 to 86,
    // so fourteen teams stand above it.
    gTeams[mw::kHome].points = int16_t(100 - c.place);
    gTeams[c.place].points = 99;  // the team it swapped places with
    gCareer.leagueIndex = c.league;
    gLeagues[c.league].teamCount = 18;
    // Eighteen teams play 34 league days, so 35 means that the last one has been played and the
    // season's closing text is due.
    gLeagueDay = 35;
    gBlinkOn = 0;
    // Cleared first because writing the report also sets this flag; a value left by the previous
    // row would hide a missing write.
    gUserTeamRelegated = 0;
    char text[257];
    WriteMatchReportText(text, sizeof text);
    // A null tail stands for the title, whose text replaces the line with the final position.
    std::string expected =
        c.tail ? std::string("Today was the last match of the season! Home Town final position in league is: ") + c.tail
               :
                   "Today was the last match of the season! Home Town won the championship!! That's a great result for "
                   "them!";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(gUserTeamRelegated, c.relegated ? 1 : 0);
  }
}

}  // namespace
