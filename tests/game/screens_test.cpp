// screens_test.cpp: every screen's entry (hotspots, pictures in their slots, music, the resets), and
// the frame logic with the host's pointer and left button: a click on the report and the career end,
// a click that only closes a popup, the wait for the release and the hover sound.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <time.h>

#include <cstring>

#include "game/game.h"
#include "tests/game/input_driver.h"
#include "tests/game/screens_fixture.h"
#include "tables/font_glyphs.h"
#include "tables/layout_launcher.h"
#include "tables/layout_main.h"
#include "tables/layout_main2.h"
#include "tables/layout_match.h"

namespace {

using input_driver::MovePointer;
using input_driver::PressButton;

// A sound effect standing in for one of the game's, counting how often the game plays it: it has nine
// voices, and each play moves on to the next one.
class CountedSound {
 public:
  explicit CountedSound(KSound** global) : global_(global), saved_(*global) {
    // A short silent 16-bit mono WAV in the test's scratch folder.
    std::vector<uint8_t> wav;
    auto tag = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
    auto le = [&](uint32_t v, int bytes) {
      for (int i = 0; i < bytes; ++i) wav.push_back(uint8_t(v >> (8 * i)));
    };
    const uint32_t dataBytes = 400;
    tag("RIFF"), le(36 + dataBytes, 4), tag("WAVE");
    tag("fmt "), le(16, 4), le(1, 2), le(1, 2), le(22050, 4), le(44100, 4), le(2, 2), le(16, 2);
    tag("data"), le(dataBytes, 4);
    wav.resize(wav.size() + dataBytes, 0);
    screens_fixture::WriteBytes(screens_fixture::ScratchPath("counted.wav"), wav);
    sound_ = new KSound;
    sound_->ReadSampleFile(KSystem::ResolveAppPath(screens_fixture::ScratchName("counted.wav").c_str()), 100, 0,
                           KSound::kMaxVoices);
    last_ = sound_->CurrentVoice();
    *global_ = sound_;
  }
  ~CountedSound() {
    *global_ = saved_;
    delete sound_;
  }
  bool Loaded() const { return sound_->State() == KSoundState::SampleReady; }
  // The plays since the last call (fewer than nine).
  int TakePlays() {
    int now = sound_->CurrentVoice();
    int plays = (now - last_ + KSound::kMaxVoices) % KSound::kMaxVoices;
    last_ = now;
    return plays;
  }

 private:
  KSound** global_;
  KSound* saved_;
  KSound* sound_ = nullptr;
  int last_ = 0;
};

class Screens : public screens_fixture::ScreenMachine {
 protected:
  void SetUp() override {
    Headless_ResetInput();
    ScreenMachine::SetUp();
  }
  static std::vector<int> OnIds() {
    std::vector<int> ids;
    for (int id = 0; id < kHotspotSlots; ++id)
      if (gHotspots[id].enabled >= 0) ids.push_back(id);
    return ids;
  }
  static std::vector<int> TakenSlots() {
    std::vector<int> slots;
    for (int slot = 0; slot < kPictureSlotCount; ++slot)
      if (gPictureSlots[slot].picture) slots.push_back(slot);
    return slots;
  }
};

TEST_F(Screens, EachEntryDefinesItsHotspotsAndResetsItsState) {
  std::vector<int> launcher = {1, 3, 5}, main = {1, 2, 3, 4, 5}, match = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> options, training = {1, 2, 3, 4}, stats, contract = {1, 2, 3}, none;
  for (int id = 1; id <= 14; ++id) options.push_back(id);
  for (int id = 1; id <= 9; ++id) stats.push_back(id);
  struct Case {
    ScreenId screen;
    std::vector<int> on;
    int16_t count, selection, subScreen;  // 77: left as it was
  } cases[] = {
      {ScreenId::Launcher, launcher, 6, 77, 77},
      // The title menu's layout file is not in the test's folder: its hotspots stay off.
      {ScreenId::NewCareer, none, 4, 77, 77},
      {ScreenId::Main, main, 6, 77, 77},
      {ScreenId::Options, options, 15, -1, 77},
      {ScreenId::Training, training, 5, 0, 77},
      {ScreenId::Stats, stats, 10, 1, 0},
      {ScreenId::Contract, contract, 4, 77, 0},
      {ScreenId::Match, match, 6, 77, 0},
      {ScreenId::MatchReport, none, 33, 77, 77},
      {ScreenId::SeasonEnd, none, 33, 77, 77},
      {ScreenId::CareerEnd, none, 33, 77, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.screen));
    for (int id = 0; id < kHotspotSlots; ++id) DefineHotspot(int16_t(id), 0, 0, 9, 9, 0, 0, 1, 1, 0);
    gHotspotCount = 33;
    gSelection = 77;
    gSubScreen = 77;
    gHoveredHotspot = 4;
    gPreviousHotspot = 4;
    Enter(c.screen);
    EXPECT_EQ(OnIds(), c.on);
    EXPECT_EQ(gHotspotCount, c.count);
    EXPECT_EQ(gSelection, c.selection);
    if (c.screen == ScreenId::SeasonEnd) {
      // The season end starts its ranking excerpt two places above the user.
      EXPECT_EQ(gSubScreen, gCareer.worldRank < 3 ? -1 : gCareer.worldRank - 3);
    } else if (c.screen != ScreenId::NewCareer) {
      EXPECT_EQ(gSubScreen, c.subScreen);
    }
    EXPECT_EQ(gHoveredHotspot, 0);
    EXPECT_EQ(gPreviousHotspot, -1);
  }
  // A few rows as the screens' logic relies on them: lit images and places from the pictures' layout
  // tables, the on, highlight and slot fields.
  auto lit = [](const PictureRegion& r, int16_t down, std::vector<int16_t> flags) {
    std::vector<int16_t> fields = {r.left, int16_t(r.top + down), r.Width(), r.Height(), r.x, int16_t(r.y + down)};
    fields.insert(fields.end(), flags.begin(), flags.end());
    return fields;
  };
  struct Row {
    ScreenId screen;
    int16_t id;
    std::vector<int16_t> fields;  // srcX, srcY, width, height, x, y, enabled, highlight, slot
  } rows[] = {
      {ScreenId::Launcher, 5, lit(kLauncherRegions[kLauncherStartLit], 0, {1, 1, 0})},
      {ScreenId::Main, 1, lit(kMainRegions[kMainNextMatchLit], 0, {1, 1, 3})},
      {ScreenId::Options, 6, lit(kMainRegions[kMainFullscreenTick], 0, {1, 0, 3})},
      {ScreenId::Options, 14, lit(kMainRegions[kMainSoundUpLit], 0, {1, 1, 3})},
      {ScreenId::Stats, 5, lit(kMain2Regions[kMain2TopScorersLit], 0, {1, 1, 5})},
      {ScreenId::Contract, 3, lit(kMain2Regions[kMain2CoachTalkTabLit], 0, {1, 1, 5})},
      {ScreenId::Match, 8, lit(kMatchRegions[kMatchStyleLit], 2 * kMatchStyleLitStep, {1, 1, 6})},
  };
  for (const Row& r : rows) {
    Enter(r.screen);
    const Hotspot& h = gHotspots[r.id];
    EXPECT_EQ((std::vector<int16_t>{h.srcX, h.srcY, h.width, h.height, h.x, h.y, h.enabled, h.highlight, h.slot}),
              r.fields)
        << int(r.screen) << " id " << r.id;
  }
}

TEST_F(Screens, EntriesResetTheStateOfTheirScreens) {
  gCareer.trainingPoints = 37;
  Enter(ScreenId::Training);
  EXPECT_EQ(gTrainingPointsLeft, 37);

  gMatchSpeed = 4, gHomeScore = 2, gAwayScore = 3, gMatchHalf = 1, gHomeSubsUsed = 2, gAwaySubsUsed = 1;
  gPendingShot = 5, gSavePhase = 3, gSubScreen = 60, gPreviousScreen = 0;
  Enter(ScreenId::Match);
  EXPECT_EQ((std::vector<int16_t>{gMatchSpeed, gHomeScore, gAwayScore, gMatchHalf, gHomeSubsUsed, gAwaySubsUsed,
                                  gPendingShot, gSavePhase, gSubScreen, gPreviousScreen}),
            (std::vector<int16_t>{int16_t(MatchSpeed::Paused), 0, 0, 0, 0, 0, 0, 0, 0, 8}));

  Enter(ScreenId::Main);  // after a match: its entry ends by clearing the mark
  EXPECT_EQ(gPreviousScreen, 0);

  gUserTeamRelegated = 1;
  Enter(ScreenId::MatchReport);
  EXPECT_EQ(gUserTeamRelegated, 0);

  gWeekFlag = 1;
  Enter(ScreenId::SeasonEnd);
  EXPECT_EQ(gWeekFlag, 0);
}

TEST_F(Screens, PicturesGoIntoTheirSlotsAndStayUntilAScreenEmptiesThem) {
  // The pictures are not in the test's folder, so each slot holds an empty picture: enough to see
  // which slots are taken.
  Enter(ScreenId::Launcher);
  EXPECT_EQ(TakenSlots(), (std::vector<int>{0}));
  Enter(ScreenId::NewCareer);
  EXPECT_EQ(TakenSlots(), (std::vector<int>{1, 2}));
  Enter(ScreenId::Main);  // face 0: no face picture
  EXPECT_EQ(TakenSlots(), (std::vector<int>{1, 2, 3, 5}));
  KGraphic* mainPicture = gPictureSlots[3].picture;
  gCareer.face = 4;
  Enter(ScreenId::Main);
  EXPECT_EQ(TakenSlots(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(gPictureSlots[3].picture, mainPicture);  // entering again keeps what it finds
  // A mark on the face's slot shows whether its picture was loaded again: the same face keeps it,
  // another face (a career loaded over this one) replaces it.
  gPictureSlots[4].frameWidth = 77;
  Enter(ScreenId::Main);
  EXPECT_EQ(gPictureSlots[4].frameWidth, 77);
  gCareer.face = 7;
  Enter(ScreenId::Main);
  EXPECT_EQ(TakenSlots(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_NE(gPictureSlots[4].frameWidth, 77) << "the other face's picture stayed";
  gCareer.face = 4;

  Enter(ScreenId::Match);
  EXPECT_EQ(TakenSlots(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8}));
  EXPECT_EQ(gPictureSlots[8].frameWidth, 20);
  EXPECT_EQ(gPictureSlots[8].frameHeight, 20);
  Enter(ScreenId::MatchReport);
  EXPECT_EQ(TakenSlots(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9}));
  Enter(ScreenId::Main);
  EXPECT_EQ(TakenSlots(), (std::vector<int>{1, 2, 3, 4, 5, 7, 8}));
  Enter(ScreenId::Options);
  Enter(ScreenId::SeasonEnd);
  EXPECT_EQ(TakenSlots(), (std::vector<int>{1, 2, 4, 5, 7, 8, 10}));
  Enter(ScreenId::CareerEnd);
  EXPECT_EQ(TakenSlots(), (std::vector<int>{1, 2, 4, 5, 7, 8, 10, 12}));
  Enter(ScreenId::NewCareer);  // empties every slot, the game's pictures included
  EXPECT_EQ(TakenSlots(), (std::vector<int>{1, 2}));
}

TEST_F(Screens, TheThemeStartsOnTheFirstTitleMenuEntryOnly) {
  Enter(ScreenId::NewCareer);
  KSound* music = gMusic;
  ASSERT_NE(music, nullptr);
  Enter(ScreenId::NewCareer);
  EXPECT_EQ(gMusic, music);
  Enter(ScreenId::Main);
  Enter(ScreenId::Match);
  EXPECT_EQ(gMusic, music);  // the match plays on the same object
}

TEST_F(Screens, TheOptionsEntryReadsTheTenSlotLabels) {
  std::string save = std::string(KSystem::AppFolder()) + "\\save";
  for (char& c : save)
    if (c == '\\') c = '/';
  ::mkdir(save.c_str(), 0755);
  auto career = [](const char* label, size_t size) {
    CareerRecord record{};
    std::memset(record.saveLabel, 'x', sizeof record.saveLabel);  // no terminator unless the label has one
    if (label) std::snprintf(record.saveLabel, sizeof record.saveLabel, "%s", label);
    std::vector<uint8_t> bytes(sizeof record + 5000, 0);
    std::memcpy(bytes.data(), &record, sizeof record);
    bytes.resize(size);
    return bytes;
  };
  screens_fixture::WriteBytes(save + "/slot0", career("Jan Keeper (Club)\n Mon Dec 21 17:00:00 2026\n", 603219));
  screens_fixture::WriteBytes(save + "/slot1", career("Short", 100));
  screens_fixture::WriteBytes(save + "/slot3", career(nullptr, 632));
  screens_fixture::WriteBytes(save + "/slot9", career("Exactly a record", 632));
  std::memset(gSlotLabels, '?', sizeof gSlotLabels);
  gSaveTime.when = 0;
  Enter(ScreenId::Options);
  EXPECT_STREQ(gSlotLabels[0], "Jan Keeper (Club)\n Mon Dec 21 17:00:00 2026\n");
  EXPECT_STREQ(gSlotLabels[1], "Empty Savegame Slot");  // fewer than 632 bytes
  EXPECT_STREQ(gSlotLabels[2], "Empty Savegame Slot");  // no file
  EXPECT_EQ(std::string(gSlotLabels[3]), std::string(254, 'x'));
  EXPECT_STREQ(gSlotLabels[9], "Exactly a record");
  EXPECT_NE(gSaveTime.when, 0);
  for (int slot : {0, 1, 3, 9}) std::remove((save + "/slot" + std::to_string(slot)).c_str());
}

// The frame logic with the host's pointer and button: each case presses the button once and lets it go
// 300 ms later; the wait for its release returns then.
TEST_F(Screens, OneClickActsOnceAndAnOpenPopupTakesIt) {
  CountedSound click(&gSoundClick);
  ASSERT_TRUE(click.Loaded());
  struct Case {
    const char* what;
    ScreenId screen;
    int16_t popup;
    int16_t screenAfter, subScreenAfter;
    int clicks;          // plays of the click sound
    int16_t popupAfter;  // the main screen's entry shows the tutorial on a first run
  } cases[] = {
      {"the report goes to the main screen", ScreenId::MatchReport, 0, 3, 77, 1, 3},
      {"the career end goes to the title menu, silently", ScreenId::CareerEnd, 0, 2, 0, 0, 0},
      {"a popup over the report only closes, silently", ScreenId::MatchReport, 9, 9, 77, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gCareer.age = 18;
    gCareer.retirementAge = 40;
    gCareer.condition = 100;
    Enter(c.screen);
    gSubScreen = 77;
    gPopupId = c.popup;
    MovePointer(320, 240);
    PressButton(300);
    UpdateCurrentScreen();
    EXPECT_FALSE(KControls::IsLeftButtonHeld());  // the logic waited for the release
    EXPECT_EQ(gCurrentScreen, c.screenAfter);
    EXPECT_EQ(gSubScreen, c.subScreenAfter);
    EXPECT_EQ(gPopupId, c.popupAfter);
    EXPECT_EQ(gPrefs.firstRunDone, c.popup ? 1 : 0);
    EXPECT_EQ(click.TakePlays(), c.clicks);
    // The next frame, with the button up, changes nothing.
    UpdateCurrentScreen();
    EXPECT_EQ(gCurrentScreen, c.screenAfter);
    SetPreferenceDefaults();
  }
}

// The wait for the release sleeps between its looks at the button: with the button held for 300 ms it
// returns once the button is up, having used a small share of a core meanwhile, where a spin would
// have used all of it.
TEST_F(Screens, TheWaitForTheReleaseSleepsWhileTheButtonIsHeld) {
  const auto seconds = [](clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
  };
  MovePointer(320, 240);
  PressButton(300);
  const double wall0 = seconds(CLOCK_MONOTONIC), cpu0 = seconds(CLOCK_THREAD_CPUTIME_ID);
  EXPECT_TRUE(WaitForButtonRelease());
  const double wall = seconds(CLOCK_MONOTONIC) - wall0, cpu = seconds(CLOCK_THREAD_CPUTIME_ID) - cpu0;
  EXPECT_FALSE(KControls::IsLeftButtonHeld());
  EXPECT_GT(wall, 0.2);
  EXPECT_LT(cpu, wall / 4) << cpu << " s of CPU in " << wall << " s";
}

TEST_F(Screens, TheHoverSoundPlaysWhenThePointerReachesAnotherHotspot) {
  CountedSound over(&gSoundOver);
  ASSERT_TRUE(over.Loaded());
  Enter(ScreenId::Main);
  struct Step {
    const char* what;
    int x, y;
    bool reenter;  // enter the screen again first (as F4 does)
    int plays;
  } steps[] = {
      {"the first hotspot after an entry", 530, 100, false, 1},
      {"moving within it", 540, 110, false, 0},
      {"onto empty space", 300, 20, false, 0},
      {"back onto the one hovered last", 530, 100, false, 0},
      {"onto another one", 470, 200, false, 1},
      {"the same one after a new entry", 470, 200, true, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.reenter) Enter(ScreenId::Main);
    MovePointer(s.x, s.y);
    UpdateCurrentScreen();
    EXPECT_EQ(over.TakePlays(), s.plays);
  }
}

TEST_F(Screens, WithoutItsPicturesAndLayoutTheTitleMenuDrawsAndRuns) {
  // Neither the pictures nor data\GUI2a are in the test's folder.
  gSubScreen = 0;
  Enter(ScreenId::NewCareer);
  ASSERT_NE(gPictureSlots[2].picture, nullptr);
  EXPECT_EQ(gPictureSlots[2].width, 0);
  MovePointer(400, 200);
  for (int frame = 0; frame < 3; ++frame) {
    screens_fixture::BeginFrame();
    DrawCurrentScreen();
    UpdateCurrentScreen();
  }
  EXPECT_EQ(gHoveredHotspot, 0);
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::NewCareer));
  EXPECT_EQ(gSubScreen, 0);
}

TEST_F(Screens, ThePointerIsReadEachFrameAndHoversWithTheScreensHotspots) {
  Enter(ScreenId::Main);
  MovePointer(530, 100);  // the next-match button
  UpdateCurrentScreen();
  EXPECT_EQ(gMouseX, 530);
  EXPECT_EQ(gMouseY, 100);
  EXPECT_EQ(gHoveredHotspot, 1);
  EXPECT_EQ(gLeftClick, 0);
  Enter(ScreenId::Match);  // the saving styles lie outside the match's hotspot count
  MovePointer(200, 180);
  UpdateCurrentScreen();
  EXPECT_EQ(gHoveredHotspot, 0);
}

}  // namespace
