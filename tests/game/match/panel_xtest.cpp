// panel_xtest.cpp: the match screen as drawn in a whole match's set-up: the line-up panel with a short
// side and every kind of card, read from the frame (and kept as a screenshot in the test's scratch
// folder).
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "tests/game/match_play_fixture.h"

namespace {

using namespace match_play_fixture;

TEST_F(MatchPlay, ThePanelShowsAShortSideAndTheCardsAsExpected) {
  StartCareer(12);
  EnterMatch();
  int16_t side = 1 - UserMatchSide();
  gLineups[side][2].cards = 1;     // booked
  gLineups[side][3].cards = 2;     // two bookings: sent off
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
  // The red column shows 1 for a red card shown; two bookings send a player off without one.
  EXPECT_EQ(cell(5, sentOff.left, sentOff.right), cell(4, sentOff.left, sentOff.right)) << "booked, then a red";
  for (int row : {2, 3})
    EXPECT_EQ(cell(row, sentOff.left, sentOff.right), cell(0, sentOff.left, sentOff.right)) << "no red card: row " << row;
  EXPECT_NE(cell(4, sentOff.left, sentOff.right), cell(0, sentOff.left, sentOff.right));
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

}  // namespace
