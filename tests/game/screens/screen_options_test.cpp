// screen_options_test.cpp: the options screen's logic: selecting a slot, load, save and delete with
// and without a selection (and without a started career or a save folder), a refused load told, back,
// quit and the settings with their limits.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "game/game.h"
#include "tests/game/input_driver.h"
#include "platform/platform.h"
#include "tests/game/career_fixture.h"
#include "tests/game/screens_fixture.h"
#include "tests/platform/special_files.h"

namespace {

namespace fs = std::filesystem;
namespace wf = world_files;

// Drives the options screen's logic through simulated clicks and checks the globals, save files
// and recorded alerts it leaves behind. The fixture gives each test a started career, full-level
// settings and scratch save slots, then enters the screen from Main. A slot click puts its number
// in gSelection, and a following load, save or delete click acts on that number, so the order of
// clicks matters. The settings buttons need no selection. State lives in globals, so tests that
// reuse a popup, alert list or screen reset it between steps.
class OptionsScreenTest : public ::testing::Test {
 protected:
  // The screen variables are set before EnterScreen because it enters whatever gCurrentScreen
  // names. The explicit settings come after SetPreferenceDefaults, which would otherwise overwrite
  // them. Alerts are cleared last, so a test counts only those its own clicks raise.
  void SetUp() override {
    ASSERT_TRUE(career_fixture::LoadWorld());
    career_fixture::StartCareer(2024);
    SetPreferenceDefaults();
    gPrefs.windowed = 1;
    gPrefs.musicVolume = 100;
    gPrefs.soundVolume = 100;
    gQuitRequested = 0;
    gPreviousScreen = int16_t(ScreenId::Main);
    gCurrentScreen = int16_t(ScreenId::Options);
    EnterScreen();
    wf::Alerts().clear();  // the pictures' own complaints without a window
  }
  void TearDown() override { FreeAllPictureSlots(); }

  // Slot hover is cleared first so that the click lands on the button alone. gSelection is left as
  // it was, which lets a slot click be followed by a button click for the same slot.
  static void ClickHotspot(int16_t id) {
    gHoveredSlot = -1;
    input_driver::Click(OptionsScreenLogic, id);
  }
  // Hotspot id 0 stands for no button, so only the hovered slot can take the click.
  static void ClickSlot(int16_t slot) {
    gHoveredSlot = slot;
    input_driver::Click(OptionsScreenLogic, 0);
  }
  bool SlotFileExists(int slot) const { return fs::exists(saves_.SlotPath(slot)); }

  // Being a member, this is built before SetUp runs, so the scratch slots are already in place
  // when the screen is entered.
  career_fixture::ScratchSaves saves_;
};

constexpr int16_t kLoad = 1, kSave = 2, kDelete = 3, kBack = 4, kQuit = 5;

TEST_F(OptionsScreenTest, EntryHasNoSelectionAndEveryLabel) {
  EXPECT_EQ(gSelection, -1);
  EXPECT_EQ(gHotspotCount, 15);
  for (int slot = 0; slot < kSavegameSlots; ++slot) EXPECT_STREQ(gSlotLabels[slot], "Empty Savegame Slot");
  // Hovering without the button does nothing.
  gHoveredSlot = 3;
  gLeftClick = 0;
  OptionsScreenLogic();
  EXPECT_EQ(gSelection, -1);
  ClickSlot(3);
  EXPECT_EQ(gSelection, 3);
}

TEST_F(OptionsScreenTest, EntryFromTheTitleMenuLoadsThePopupBoxToo) {
  // The title menu empties every picture slot; "Game Saved" and the help are drawn on slot 5's box.
  FreeAllPictureSlots();
  gPreviousScreen = int16_t(ScreenId::NewCareer);
  EnterScreen();
  EXPECT_NE(gPictureSlots[3].picture, nullptr) << "the screen's own picture";
  EXPECT_NE(gPictureSlots[5].picture, nullptr) << "the popup box";
}

TEST_F(OptionsScreenTest, SaveRaisesGameSavedAndShowsTheLabel) {
  // Entry left gSelection at -1, so this click must neither raise the popup nor write a file
  // anywhere in the folder.
  ClickHotspot(kSave);  // no slot selected
  EXPECT_EQ(gPopupId, 0);
  EXPECT_TRUE(fs::is_empty(saves_.Path()));

  ClickSlot(3);
  ClickHotspot(kSave);
  EXPECT_EQ(gPopupId, int16_t(PopupId::GameSaved));
  EXPECT_TRUE(SlotFileExists(3));
  std::string firstLine = std::string("Hans Keeper (") + gTeams[gCareer.teamId].name + ")\n ";
  // rfind with position 0 finds the text only at the very start, so this checks the label's first
  // line and leaves the rest of it open.
  EXPECT_EQ(std::string(gSlotLabels[3]).rfind(firstLine, 0), 0u) << gSlotLabels[3];
  EXPECT_STREQ(gSlotLabels[3], gCareer.saveLabel);
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Options));
  EXPECT_TRUE(wf::Alerts().empty());
}

TEST_F(OptionsScreenTest, SaveDoesNothingWithoutAStartedCareer) {
  // "Continue Game" builds a fresh world without a team: its file would replace a playable save.
  ClickSlot(2);
  ClickHotspot(kSave);
  ASSERT_TRUE(SlotFileExists(2));
  // The first save raised the popup; without this reset the check after the second click would see
  // the old one.
  gPopupId = 0;
  // The file exists whether or not the second save writes, so only its contents can show that it
  // was left alone.
  std::vector<uint8_t> before = screens_fixture::ReadBytes(saves_.SlotPath(2));
  StartNewCareer();
  ClickHotspot(kSave);
  EXPECT_EQ(gPopupId, 0);
  EXPECT_EQ(screens_fixture::ReadBytes(saves_.SlotPath(2)), before);
  EXPECT_TRUE(wf::Alerts().empty());
}

TEST_F(OptionsScreenTest, SaveWithoutASaveFolderShowsTheAlertAndNoPopup) {
  // The folder goes after the screen was entered, so the loss is first met by the save itself.
  fs::remove_all(saves_.Path());
  ClickSlot(5);
  ClickHotspot(kSave);
  EXPECT_EQ(gPopupId, 0);
  ASSERT_EQ(wf::Alerts().size(), 1u);
  // The recorder keeps an alert as one string, its title and text parted by a bar.
  EXPECT_EQ(wf::Alerts()[0], "Can't find save directory|Please create a 'save' directory in the application folder");
  EXPECT_STREQ(gSlotLabels[5], "Empty Savegame Slot");
}

TEST_F(OptionsScreenTest, LoadEntersTheMainScreenOnlyAfterALoad) {
  ClickSlot(1);
  ClickHotspot(kSave);
  gPopupId = 0;
  // The saved team is remembered here and the running career then moved to team 1. After a load
  // click, the team number tells which of the two careers is in memory.
  int16_t savedTeam = gCareer.teamId;
  career_fixture::StartCareer(99);
  gCareer.teamId = 1;
  gCareer.leagueIndex = 0;

  const struct {
    const char* what;
    int16_t slot;  // -1: none selected
    bool entersMain;
  } cases[] = {{"no slot selected", -1, false}, {"an empty slot", 6, false}, {"a saved slot", 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gCurrentScreen = int16_t(ScreenId::Options);
    // Entering again sets the selection back to -1. The first case relies on this, as slot 1 is
    // still selected from the save above.
    EnterScreen();
    if (c.slot >= 0) ClickSlot(c.slot);
    ClickHotspot(kLoad);
    EXPECT_EQ(gCurrentScreen, int16_t(c.entersMain ? ScreenId::Main : ScreenId::Options));
    EXPECT_EQ(gCareer.teamId, c.entersMain ? savedTeam : 1);
  }
}

TEST_F(OptionsScreenTest, ARefusedLoadSaysWhyAndChangesNothing) {
  ClickSlot(1);
  ClickHotspot(kSave);
  gPopupId = 0;
  std::vector<uint8_t> saved = screens_fixture::ReadBytes(saves_.SlotPath(1));
  // Both bad files start from a real save, so each differs from a loadable one in a single
  // respect: its length or its team number.
  std::vector<uint8_t> damaged = saved;
  damaged[292] = 0;  // the career's team: none
  damaged[293] = 0;
  std::vector<uint8_t> shorter(saved.begin(), saved.begin() + 1000);
  // The slot's number completes this path in the alert, so slot 2 ends in "slot2".
  const std::string file = screens_fixture::ScratchName("save") + "\\slot";
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string alert;
  } cases[] = {
      {"a file of another size", shorter,
       "Can't load the game|The savegame in slot 2 (" + file + "2) is 1000 bytes long; a savegame is 603219 "
       "bytes.\nNothing was loaded: the game goes on as it was."},
      {"damaged data", damaged,
       "Can't load the game|The savegame in slot 2 (" + file + "2) is damaged: its data does not fit the game's "
       "tables.\nNothing was loaded: the game goes on as it was."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    screens_fixture::WriteBytes(saves_.SlotPath(2), c.bytes);
    wf::Alerts().clear();
    std::vector<uint8_t> before(kSavegameFileSize);
    // The whole savegame image is built before and after the click. Equal images mean that nothing
    // a save would hold was changed by the refused load, not just the few fields one might think
    // to compare.
    BuildSavegameImage(before.data());
    ClickSlot(2);
    ClickHotspot(kLoad);
    ASSERT_EQ(wf::Alerts().size(), 1u);
    EXPECT_EQ(wf::Alerts()[0], c.alert);
    EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Options));
    std::vector<uint8_t> after(kSavegameFileSize);
    BuildSavegameImage(after.data());
    EXPECT_EQ(after, before);
  }
  // A slot that is no regular file is an empty slot: nothing to load, nothing to say.
  for (const special_files::Case& c : special_files::kCases) {
    SCOPED_TRACE(c.what);
    // Slot 2 still holds the damaged file when the loop begins, and a special file from the
    // previous round after that; each round puts its own kind there before clicking.
    ASSERT_TRUE(special_files::Make(saves_.SlotPath(2), c.kind));
    wf::Alerts().clear();
    ClickSlot(2);
    ClickHotspot(kLoad);
    EXPECT_TRUE(wf::Alerts().empty());
    EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Options));
  }
  special_files::Remove(saves_.SlotPath(2));
}

TEST_F(OptionsScreenTest, DeleteEmptiesTheSelectedSlotAtOnce) {
  ClickSlot(4);
  ClickHotspot(kSave);
  // Saving left slot 4 selected, so the selection is taken away by hand to try delete without one.
  gSelection = -1;
  ClickHotspot(kDelete);  // no selection: nothing
  EXPECT_TRUE(SlotFileExists(4));
  EXPECT_STRNE(gSlotLabels[4], "Empty Savegame Slot");
  ClickSlot(4);
  ClickHotspot(kDelete);
  EXPECT_FALSE(SlotFileExists(4));
  EXPECT_STREQ(gSlotLabels[4], "Empty Savegame Slot");
}

TEST_F(OptionsScreenTest, BackGoesWhereTheScreenWasOpenedFromAndQuitRaisesTheFlag) {
  gPreviousScreen = int16_t(ScreenId::NewCareer);
  gSubScreen = 0;
  ClickHotspot(kBack);
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::NewCareer));
  gCurrentScreen = int16_t(ScreenId::Options);
  gPreviousScreen = int16_t(ScreenId::Main);
  // The way back is read from gPreviousScreen, so the second half sets it to Main and enters again
  // before clicking Back.
  EnterScreen();
  ClickHotspot(kBack);
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Main));

  gCurrentScreen = int16_t(ScreenId::Options);
  EnterScreen();
  ClickHotspot(kQuit);
  // Quit only raises the flag; the screen stays current.
  EXPECT_EQ(gQuitRequested, 1);
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Options));
}

TEST_F(OptionsScreenTest, SettingsByCase) {
  // The columns after the clicks are the values expected at the end, not the starting ones.
  // Volumes start at 100, so the upper limit is 20 away and the lower one 100. A case also lists
  // the settings it does not touch, which catches a button that changes a neighbour's value.
  const struct {
    const char* what;
    int16_t hotspot;
    int clicks;
    int16_t music, sound;
    uint8_t windowed, arcade;
    int16_t difficulty;
  } cases[] = {
      {"music up stops at 120", 12, 6, 120, 100, 1, 1, 1},
      {"music down stops at 0", 11, 12, 0, 100, 1, 1, 1},
      {"sound up stops at 120", 14, 3, 100, 120, 1, 1, 1},
      {"sound down stops at 0", 13, 11, 100, 0, 1, 1, 1},
      {"full screen", 6, 1, 100, 100, 0, 1, 1},
      {"full screen and back", 6, 2, 100, 100, 1, 1, 1},
      {"strategic saves", 7, 1, 100, 100, 1, 0, 1},
      {"arcade saves again", 7, 2, 100, 100, 1, 1, 1},
      {"easy", 8, 1, 100, 100, 1, 1, 0},
      {"medium", 9, 1, 100, 100, 1, 1, 1},
      {"hard", 10, 1, 100, 100, 1, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetPreferenceDefaults();
    gPrefs.windowed = 1;
    gPrefs.musicVolume = gPrefs.soundVolume = 100;
    // The starting difficulty always differs from the one a difficulty button sets: Medium (1)
    // goes to 0 or 2, and the Medium button starts from Hard (2). A button that did nothing would
    // fail.
    gPrefs.difficulty = int16_t(c.hotspot == 9 ? Difficulty::Hard : Difficulty::Medium);
    // Writing gPrefs directly does not go through the buttons, so the engine's levels are set by
    // hand as well. Otherwise the 120 left by "music up" would still be the music level in a case
    // that expects 100.
    KSound::SetGlobalLevels(100, 100);
    for (int i = 0; i < c.clicks; ++i) ClickHotspot(c.hotspot);
    EXPECT_EQ(gPrefs.musicVolume, c.music);
    EXPECT_EQ(gPrefs.soundVolume, c.sound);
    EXPECT_EQ(gPrefs.windowed, c.windowed);
    EXPECT_EQ(gPrefs.arcadeSaves, c.arcade);
    EXPECT_EQ(gPrefs.difficulty, c.difficulty);
    // The engine's levels follow the volumes at once.
    EXPECT_EQ(KSound::MusicLevel(), c.music);
    EXPECT_EQ(KSound::SampleLevel(), c.sound);
    EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Options));
  }
}

}  // namespace
