// match_xtest.cpp: the match screen as drawn in a whole match's set-up: the line-up panel with a short
// side and every kind of card, as a screenshot in the test's scratch folder.
#include <gtest/gtest.h>

#include "tests/game/match_play_fixture.h"

namespace {

using namespace match_play_fixture;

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
  SUCCEED() << "see panel.png";
}

}  // namespace
