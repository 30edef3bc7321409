// popups_test.cpp: the popups' texts with their values, the ids outside the table, every text whole
// and inside its box in the small font, and the first closed popup ending the first run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/game.h"
#include "tables/font_glyphs.h"

namespace {

struct Texts {
  std::string title, text;
};

Texts Format(int16_t id) {
  gPopupId = id;
  char title[kPopupTitleChars + 1], text[kPopupTextChars + 1];
  FormatPopup(title, sizeof title, text, sizeof text);
  return {title, text};
}

// The lines PrintWrapped makes of a text between x1 and x2: one when it fits, else one per cut.
int WrappedLines(const KBitmapFont& font, const char* text, int32_t width) {
  if (font.MeasureWidth(text, 0) <= width) return 1;
  int lines = 0;
  int32_t len = int32_t(std::strlen(text));
  for (int32_t offset = 0; offset < len; ++lines) offset += font.FitLineLength(text + offset, width, 0) + 1;
  return lines;
}

class Popups : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(&gCareer, 0, sizeof gCareer);
    gPopupId = 0;
  }
  void TearDown() override { gPopupId = 0; }
};

TEST_F(Popups, ValuesAreFilledInAsTheyAreNow) {
  gCareer.attitudeLockWeeks = 3;
  gCareer.condition = 47;
  EXPECT_EQ(Format(int16_t(PopupId::AttitudeLocked)).title, "You need to wait 3 more week(s)");
  std::string slight = Format(int16_t(PopupId::SlightInjury)).text;
  EXPECT_NE(slight.find("Your current conditions are 47%, you need to use some Rest if"), std::string::npos) << slight;
  std::string serious = Format(int16_t(PopupId::SeriousInjury)).text;
  EXPECT_NE(serious.find("are 47%, you need to use some Rest a lot"), std::string::npos) << serious;
  gCareer.attitudeLockWeeks = 1;  // read again at the next frame
  EXPECT_EQ(Format(int16_t(PopupId::AttitudeLocked)).title, "You need to wait 1 more week(s)");
  // A row without a value is shown as it stands.
  EXPECT_EQ(Format(int16_t(PopupId::Tutorial)).title, "Tutorial");
  EXPECT_EQ(Format(int16_t(PopupId::HelpMatch)).text,
            "Arcade Saves:move your mouse to intercept the ball and make a save.\n"
            "Strategic Saves: you'll choose between 3 different options\n"
            "Instant Speed: choose it to skip the action completely.");
}

TEST_F(Popups, TitlesByIdAndTheIdsOutsideTheTable) {
  const struct {
    PopupId id;
    const char* title;
  } titles[] = {
      {PopupId::NotEnoughPrestige, "Not enough Prestige Points!"},
      {PopupId::NotEnoughTraining, "Not enough Training Points!"},
      {PopupId::UnusedTrainingPoints, "Warning: you have unused Training Points"},
      {PopupId::PrestigeWasted, "Don't waste your Prestige Points"},
      {PopupId::NotSelected, "You aren't selected"},
      {PopupId::BadCondition, "Bad Physical Conditions"},
      {PopupId::GameSaved, "Game Saved"},
      {PopupId::HelpMain, "The Main Screen"},
      {PopupId::HelpOptions, "The Options Screen"},
      {PopupId::HelpTraining, "The Training Screen"},
      {PopupId::HelpStats, "The Stats Screen"},
      {PopupId::HelpContract, "The Contract Screen"},
      {PopupId::HelpMatch, "The Match Screen"},
      {PopupId::NewSeason, "Start Of New Season"},
      {PopupId::RetirementAdvised, "Retirement!"},
      {PopupId::LastSeason, "Retirement!"},
  };
  for (const auto& t : titles) EXPECT_EQ(Format(int16_t(t.id)).title, t.title) << int(t.id);
  EXPECT_NE(Format(int16_t(PopupId::RetirementAdvised)).text, Format(int16_t(PopupId::LastSeason)).text);
  for (int16_t id : {0, 21, -1, 999}) {
    Texts t = Format(id);
    EXPECT_EQ(t.title, "") << id;
    EXPECT_EQ(t.text, "") << id;
  }
}

// Each text must come out whole from its buffer and fit the box: the title on one line, the text
// wrapped between x 170 and 465 from y 210 in lines of 11 + 3 pixels, ending above the box's bottom
// at y 300.
TEST_F(Popups, EveryTextIsWholeAndInsideTheBox) {
  KGraphic::SetScreenSize(640, 480, 16);
  KBitmapFont font(nullptr, kSmallFontGlyphs);  // the widths come from the table
  gCareer.attitudeLockWeeks = 4;                 // the widest values the game shows
  gCareer.condition = 100;
  for (int16_t id = 1; id <= int16_t(PopupId::LastSeason); ++id) {
    SCOPED_TRACE(id);
    Texts t = Format(id);
    EXPECT_FALSE(t.title.empty());
    EXPECT_FALSE(t.text.empty());
    EXPECT_LT(t.title.size(), size_t(kPopupTitleChars)) << "the title may have been cut";
    EXPECT_LT(t.text.size(), size_t(kPopupTextChars)) << "the text may have been cut";
    EXPECT_LE(font.MeasureWidth(t.title.c_str(), 0), 320 - 2 * 4) << "wider than the box inside its rim: " << t.title;
    int lines = WrappedLines(font, t.text.c_str(), 465 - 170);
    EXPECT_LE(210 + (lines - 1) * (kSmallFontGlyphs[0].height + 3) + kSmallFontGlyphs[0].height, 300)
        << lines << " lines: " << t.text;
  }
}

TEST_F(Popups, TheFirstClosedPopupEndsTheFirstRun) {
  SetPreferenceDefaults();
  ASSERT_EQ(gPrefs.firstRunDone, 0);
  gPopupId = int16_t(PopupId::Tutorial);
  gLeftClick = 0;
  EXPECT_FALSE(CloseOpenPopupOnClick()) << "the button is up: the popup stays";
  EXPECT_EQ(gPopupId, int16_t(PopupId::Tutorial));
  gLeftClick = 1;
  EXPECT_TRUE(CloseOpenPopupOnClick());
  EXPECT_EQ(gPopupId, 0);
  EXPECT_EQ(gPrefs.firstRunDone, 1);
  gLeftClick = 0;
}

}  // namespace
