// savegame_test.cpp: the slot file's eleven blocks at their offsets, a save and a load in one run, the
// labels, saves that fail (no folder, a write that breaks off part-way), damaged files refused with the
// game unchanged and the words for it, slots that are no regular file, harmless values brought into
// range, what a load resets, and deleting.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/platform.h"
#include "tests/game/career_fixture.h"
#include "tests/game/screens_fixture.h"
#include "tests/platform/special_files.h"

namespace {

namespace fs = std::filesystem;
namespace wf = world_files;
using Bytes = std::vector<uint8_t>;

// The file's layout written out independently of the game's block table.
constexpr size_t kCareerAt = 0, kLeaguesAt = 632, kPlayersAt = 45448, kTeamsAt = 585448, kSeasonAt = 603196,
                 kDayAt = 603198, kRelegatedAt = 603200, kReservedAt = 603201, kPlanAt = 603207;

// Assembles the expected file from the live globals with literal sizes, so a changed record size
// or block order shows up as a difference instead of moving both sides of the comparison. The sum
// is 632 + 44816 + 540000 + 17748 + 2 + 2 + 1 + 6 + 12 = 603219 bytes.
Bytes ExpectedImage() {
  Bytes bytes;
  auto add = [&](const void* p, size_t n) {
    bytes.insert(bytes.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
  };
  add(&gCareer, 632);
  // A league takes 5602 bytes: room for 50 days of 112 bytes, then the team count at 5600.
  add(gLeagues, 8 * 5602);
  add(gPlayers, 10000 * 54);
  // Records 0 to 173 only; team 174 lies behind the block and is therefore never part of a file.
  add(gTeams, 174 * 102);
  add(&gSeasonIndex, 2);
  add(&gLeagueDay, 2);
  add(&gUserTeamRelegated, 1);
  for (int16_t& w : gReservedWords) add(&w, 2);
  add(gTrainingPlan, 12);
  return bytes;
}

// The game's own image of the present state. Comparing two of these byte by byte is how the tests
// notice a change in any of the eleven blocks.
Bytes CurrentImage() {
  Bytes image(kSavegameFileSize);
  BuildSavegameImage(image.data());
  return image;
}

// Stores the low byte first whatever the host's byte order: 300 is 0x012C and becomes 2C 01, -2
// becomes FE FF. The caller must keep offset + 1 inside the image.
void PutWord(Bytes& image, size_t offset, int16_t value) {
  image[offset] = uint8_t(value & 0xFF);
  image[offset + 1] = uint8_t((value >> 8) & 0xFF);
}
// The inverse of PutWord. The final cast brings the sign back: FB FF is read as 0xFFFB and
// returned as -5.
int16_t GetWord(const Bytes& image, size_t offset) { return int16_t(image[offset] | image[offset + 1] << 8); }

// Field offsets inside the file.
size_t CareerField(size_t field) { return kCareerAt + field; }
// Leagues count from 0, so the team count of league 2 is at 632 + 2 * 5602 + 5600 = 17436.
size_t LeagueField(int league, size_t field) { return kLeaguesAt + 5602 * size_t(league) + field; }
// `array` is the byte offset of one of the day's arrays, not its number: 28 bytes are fourteen
// words. League 2, day 34, array 28, k 8 gives 632 + 11204 + 3808 + 28 + 16 = 15688.
size_t FixtureField(int league, int day, size_t array, int k) {
  return LeagueField(league, 112 * size_t(day) + array + 2 * size_t(k));
}
// Player ids start at 0. Player 9999 begins at 585394, and its 54 bytes end exactly where the
// teams start.
size_t PlayerField(int player, size_t field) { return kPlayersAt + 54 * size_t(player) + field; }
// The id is used as it is, since record 0 is stored too. Team 173 begins at 603094 and ends at the
// season index, 603196.
size_t TeamField(int team, size_t field) { return kTeamsAt + 102 * size_t(team) + field; }

// Everything a refused load must leave alone, team 174 and what the file does not hold included.
struct GameState {
  // The member initialisers take the snapshot, so declaring a GameState records the game at that
  // line, and GameState() == before compares the present with it.
  Bytes image = CurrentImage();
  TeamRecord team174 = gTeams[174];
  int16_t popup = gPopupId;
  // A successful load resets these two and the popup, so a refused load that had begun its resets
  // would be noticed here.
  uint8_t weekFlag = gWeekFlag, notSelected = gNotSelectedWarned;
  // memcmp covers the whole team record, including the bytes after the end of its name.
  bool operator==(const GameState& o) const {
    return image == o.image && std::memcmp(&team174, &o.team174, sizeof team174) == 0 && popup == o.popup &&
           weekFlag == o.weekFlag && notSelected == o.notSelected;
  }
};

// Each test gets a fresh world, the same started career and a scratch save folder of its own. The
// expected numbers below (season index 2, league day 7, nation 3) come from that career.
class SavegameTest : public ::testing::Test {
 protected:
  // The career needs the loaded world, so the world comes first; a failed ASSERT here keeps the
  // test body from running.
  void SetUp() override {
    ASSERT_TRUE(career_fixture::LoadWorld());
    career_fixture::StartCareer(2024);
  }
  // Runs after a failed ASSERT as well, so a fault still switched on cannot break the saves of the
  // next test.
  void TearDown() override { Sys_InjectFileWriteFaultForTests(FileWriteFault::None); }

  std::string SlotPath(int slot) const { return saves_.SlotPath(slot); }
  void WriteSlot(int slot, const Bytes& bytes) const { screens_fixture::WriteBytes(SlotPath(slot), bytes); }
  Bytes SlotBytes(int slot) const { return screens_fixture::ReadBytes(SlotPath(slot)); }
  // Lists whatever the folder holds, a leftover temporary file included. The iteration order is
  // unspecified, so the tests compare it only with lists of one name.
  std::vector<std::string> SaveFolderFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(saves_.Path())) names.push_back(e.path().filename().string());
    return names;
  }

  career_fixture::ScratchSaves saves_;
};

TEST_F(SavegameTest, TheFileIsTheElevenBlocksInOrderAndNothingElse) {
  ASSERT_TRUE(WriteSaveSlot(3));
  Bytes file = SlotBytes(3);
  // Has to be an ASSERT, because the reads below index the bytes without a bounds check.
  ASSERT_EQ(file.size(), 603219u);
  EXPECT_EQ(file, ExpectedImage());
  // A few fields at the offsets the layout gives them, little-endian.
  EXPECT_EQ(GetWord(file, CareerField(292)), gCareer.teamId);
  // Season rows are 12 bytes long from offset 312, so index 2 starts at 336 and the word read is
  // at 342.
  EXPECT_EQ(GetWord(file, CareerField(312 + 12 * 2 + 6)), 17) << "season 3's saves";
  EXPECT_EQ(GetWord(file, LeagueField(2, 5600)), gLeagues[2].teamCount);
  // The last player, which would be off if the record size or the player count differed.
  EXPECT_EQ(GetWord(file, PlayerField(9999, 26)), int16_t(gPlayers[9999].role));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[TeamField(173, 0)])), gTeams[173].name);
  EXPECT_EQ(GetWord(file, TeamField(gCareer.teamId, 52)), 12);
  EXPECT_EQ(GetWord(file, kSeasonAt), 2);
  EXPECT_EQ(GetWord(file, kDayAt), 7);
  // A single byte, which puts the words after it at odd offsets; GetWord puts them together from
  // bytes and needs no alignment.
  EXPECT_EQ(file[kRelegatedAt], 1);
  EXPECT_EQ(GetWord(file, kReservedAt), -5);
  EXPECT_EQ(GetWord(file, kReservedAt + 2), 300);
  EXPECT_EQ(GetWord(file, kReservedAt + 4), 1);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(GetWord(file, kPlanAt + 2 * i), i + 1);

  // Saving twice gives the same file, and no temporary stays beside it.
  ASSERT_TRUE(WriteSaveSlot(3));
  // Equal files also mean that a save writes nothing that varies from one save to the next, such
  // as a time of its own.
  EXPECT_EQ(SlotBytes(3), file);
  EXPECT_EQ(SaveFolderFiles(), std::vector<std::string>{"slot3"});
  EXPECT_TRUE(wf::Alerts().empty());
}

TEST_F(SavegameTest, ALoadInTheSameRunGivesBackEveryRecordButTeam174) {
  ASSERT_TRUE(WriteSaveSlot(4));
  Bytes saved = CurrentImage();
  // Another world and career, and a team 174 that no file holds.
  career_fixture::StartCareer(77);
  // Besides the second career, the small blocks are changed by hand, so that each has something to
  // bring back.
  gCareer.leagueIndex = 0;
  gSeasonIndex = 0, gLeagueDay = 1, gUserTeamRelegated = 0;
  std::memset(gTrainingPlan, 0, sizeof gTrainingPlan);
  std::snprintf(gTeams[174].name, sizeof gTeams[174].name, "%s", "Not In Any File");
  gTeams[174].points = 99;
  // Without this difference the comparison after the load would pass even if the load did nothing.
  ASSERT_NE(CurrentImage(), saved);

  ASSERT_TRUE(ReadSaveSlot(4));
  EXPECT_EQ(CurrentImage(), saved);
  EXPECT_STREQ(gTeams[174].name, "Not In Any File");
  EXPECT_EQ(gTeams[174].points, 99);
}

TEST_F(SavegameTest, TheLabelIsNameClubAndTheDateInAsctimeForm) {
  // The C library's own asctime is the reference for the date's form.
  const int dates[][6] = {{1993, 6, 30, 21, 49, 8}, {2026, 1, 5, 7, 3, 0}, {2000, 12, 31, 23, 59, 59}};
  for (const auto& d : dates) {
    std::tm t{};
    // tm counts years from 1900 and months from 0, so June 1993 is year 93, month 5.
    t.tm_year = d[0] - 1900, t.tm_mon = d[1] - 1, t.tm_mday = d[2], t.tm_hour = d[3], t.tm_min = d[4];
    t.tm_sec = d[5];
    std::mktime(&t);  // fills the weekday
    char ours[64], library[64];
    // Both functions get the struct as mktime left it, so the time zone plays no part. The January
    // date covers a one-digit day, which asctime pads with a space: "Jan  5".
    FormatCalendarText(t, ours, sizeof ours);
    asctime_r(&t, library);
    EXPECT_STREQ(ours, library);
  }

  std::tm t{};
  // No mktime call here, so the weekday is given by hand: 3 is Wednesday.
  t.tm_year = 93, t.tm_mon = 5, t.tm_mday = 30, t.tm_hour = 21, t.tm_min = 49, t.tm_sec = 8, t.tm_wday = 3;
  gSaveTime.local = t;
  FormatSavegameLabel();
  // The label has a line break and a space before the date, and ends with the line break that
  // belongs to asctime's form.
  EXPECT_EQ(std::string(gCareer.saveLabel),
            std::string("Hans Keeper (") + gTeams[gCareer.teamId].name + ")\n Wed Jun 30 21:49:08 1993\n");
}

TEST_F(SavegameTest, SlotLabelsComeFromWholeCareerRecordsOnly) {
  std::snprintf(gCareer.saveLabel, sizeof gCareer.saveLabel, "%s", "Hans Keeper (Club)\n date");
  ASSERT_TRUE(WriteSaveSlot(0));
  WriteSlot(1, Bytes(100, 'x'));            // shorter than a career record
  // Exactly as long as a career record, so the length alone does not rule it out.
  Bytes unended(632, 'y');                  // a label that never ends within its field
  WriteSlot(2, unended);
  Bytes longer = SlotBytes(0);
  longer.push_back(0);                      // not a loadable file, but its label is whole
  WriteSlot(5, longer);
  ReadSlotLabels();
  EXPECT_STREQ(gSlotLabels[0], "Hans Keeper (Club)\n date");
  EXPECT_STREQ(gSlotLabels[1], "Empty Savegame Slot");
  // The list cuts such a label to 254 characters, while a load of the career keeps 255.
  EXPECT_EQ(std::string(gSlotLabels[2]), std::string(254, 'y'));
  EXPECT_STREQ(gSlotLabels[5], "Hans Keeper (Club)\n date");
  for (int slot : {3, 4, 6, 7, 8, 9}) EXPECT_STREQ(gSlotLabels[slot], "Empty Savegame Slot") << slot;
  // The calendar time of this visit is taken with the labels.
  EXPECT_LE(std::abs(std::difftime(std::time(nullptr), gSaveTime.when)), 5.0);
}

TEST_F(SavegameTest, AFailedSaveKeepsTheOldFileWholeAndSaysWhy) {
  ASSERT_TRUE(WriteSaveSlot(2));
  Bytes old = SlotBytes(2);
  // The game must differ from the saved file, or a save that did go through would leave the same
  // bytes as one that failed.
  gLeagueDay = 9;
  gTeams[gCareer.teamId].points = 15;

  // The write breaks off half-way, as a kill or a full disk would leave it.
  Sys_InjectFileWriteFaultForTests(FileWriteFault::Write);
  EXPECT_FALSE(WriteSaveSlot(2));
  // Switched off again so that the second failure below has the missing folder as its only cause.
  Sys_InjectFileWriteFaultForTests(FileWriteFault::None);
  EXPECT_EQ(SlotBytes(2), old);
  EXPECT_EQ(SaveFolderFiles(), std::vector<std::string>{"slot2"});
  ASSERT_EQ(wf::Alerts().size(), 1u);
  // rfind with position 0 tests for a prefix. Title and text of an alert are joined by "|".
  EXPECT_EQ(wf::Alerts()[0].rfind("Can't save the game|", 0), 0u) << wf::Alerts()[0];

  // Without a save folder: the alert that asks for one.
  wf::Alerts().clear();
  fs::remove_all(saves_.Path());
  EXPECT_FALSE(WriteSaveSlot(2));
  ASSERT_EQ(wf::Alerts().size(), 1u);
  EXPECT_EQ(wf::Alerts()[0], "Can't find save directory|Please create a 'save' directory in the application folder");
  // The save must not create the folder by itself, as the alert asks the player to do it.
  EXPECT_FALSE(fs::exists(saves_.Path()));
}

TEST_F(SavegameTest, DamagedFilesAreRefusedWithTheGameUnchanged) {
  Bytes valid = CurrentImage();
  int16_t team = gCareer.teamId;
  int16_t otherNation = 0;
  // Ends with the highest id outside nation 3: a valid team, wrong only for this career's league.
  for (int16_t t = 1; t < kTeamsInFile; ++t)
    if (gTeams[t].nation != 3) otherNation = t;
  int lastDay = 2 * gLeagues[2].teamCount - 2;  // FRANCE has 18: day 34 is the last

  using Edit = std::function<void(Bytes&)>;
  // The lambda captures by value because the edit runs long after the parameters of `word` are
  // gone.
  auto word = [](size_t offset, int16_t value) -> Edit { return [=](Bytes& b) { PutWord(b, offset, value); }; };
  // Apart from the three length cases, one word is changed in a file that is otherwise valid.
  // Season index 23 would be a row of its own, but at age 20 with retirement at 34 or later at
  // least fourteen more seasons would follow, beyond the 25 rows.
  const struct {
    const char* what;
    Edit edit;
  } cases[] = {
      {"one byte short", [](Bytes& b) { b.pop_back(); }},
      {"one byte too many", [](Bytes& b) { b.push_back(0); }},
      {"empty", [](Bytes& b) { b.clear(); }},
      {"league index -1 (no nation chosen)", word(CareerField(290), -1)},
      {"league index 6 (BRAZIL)", word(CareerField(290), 6)},
      {"team 0 (no team chosen)", word(CareerField(292), 0)},
      {"team 174 (never saved)", word(CareerField(292), 174)},
      {"a team of another nation", word(CareerField(292), otherNation)},
      {"an offer of team 174", word(CareerField(618 + 8), 174)},
      {"an offer of team -1", word(CareerField(618), -1)},
      {"retirement age 33", word(CareerField(630), 33)},
      {"retirement age 43", word(CareerField(630), 43)},
      {"older than the retirement age", word(CareerField(30), 43)},
      {"season index -1", word(kSeasonAt, -1)},
      {"season index 25", word(kSeasonAt, 25)},
      {"seasons to come beyond row 25", word(kSeasonAt, 23)},  // age 20, retirement 34 or later
      {"league day 0", word(kDayAt, 0)},
      {"league day two past the last", word(kDayAt, int16_t(lastDay + 2))},
      {"an odd first division", word(LeagueField(5, 5600), 17)},
      {"a first division of 22", word(LeagueField(7, 5600), 22)},
      {"a negative first division", word(LeagueField(0, 5600), -2)},
      {"a fixture of team 0", word(FixtureField(4, 1, 0, 0), 0)},
      {"a fixture of team 174", word(FixtureField(2, lastDay, 28, 8), 174)},
      {"a squad id of 10000", word(TeamField(team, 54 + 2 * 21), 10000)},
      {"a squad id of -2", word(TeamField(17, 54), -2)},
      {"a team of nation 9", word(TeamField(60, 34), 9)},
      {"a team of nation 0", word(TeamField(1, 34), 0)},
      {"a player of team 174", word(PlayerField(300, 6), 174)},
      {"a player of team -2", word(PlayerField(301, 6), -2)},
      {"a first name past the pool", word(PlayerField(5, 0), int16_t(kFirstNamesRead + 1))},
      {"a negative first name", word(PlayerField(6, 0), -1)},
      {"a surname past the pool", word(PlayerField(7, 2), int16_t(kSurnamesRead + 1))},
      {"role 4", word(PlayerField(8000, 26), 4)},
      {"role -1", word(PlayerField(8001, 26), -1)},
      {"status 3", word(PlayerField(9, 34), 3)},
      {"status -1", word(PlayerField(10, 34), -1)},
      {"a training of 7", word(kPlanAt + 10, 7)},
      {"a training of -1", word(kPlanAt, -1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes damaged = valid;
    c.edit(damaged);
    WriteSlot(6, damaged);
    // Popup and week flag are set to what a load would clear, and before the snapshot, so that an
    // early reset counts as a change.
    gPopupId = int16_t(PopupId::HelpOptions);
    gWeekFlag = 1;
    GameState before;
    SlotRefusal refusal = SlotRefusal::None;
    // No file has size -1, so a size that was never written would show.
    int64_t size = -1;
    EXPECT_FALSE(ReadSaveSlot(6, &refusal, &size));
    EXPECT_TRUE(GameState() == before) << "the refused load changed the game";
    // The length decides first: the three edits that change it give WrongSize, the rest reach the
    // check of the contents and give Damaged.
    EXPECT_EQ(refusal, damaged.size() == valid.size() ? SlotRefusal::Damaged : SlotRefusal::WrongSize);
    EXPECT_EQ(size, int64_t(damaged.size()));
  }
  SlotRefusal refusal = SlotRefusal::None;
  int64_t size = -1;
  EXPECT_FALSE(ReadSaveSlot(8, &refusal, &size)) << "a slot without a file";
  EXPECT_EQ(refusal, SlotRefusal::NoFile);
  EXPECT_EQ(size, 0);
  EXPECT_TRUE(wf::Alerts().empty()) << "the caller says why";
}

TEST_F(SavegameTest, ARefusalIsToldInTheSlotsOwnWords) {
  // The alert names the file by the folder's short name and a backslash, not by the path SlotPath
  // returns.
  const std::string file = screens_fixture::ScratchName("save") + "\\slot6";
  const struct {
    SlotRefusal refusal;
    int64_t size;
    std::string alert;  // "" for none
  } cases[] = {
      {SlotRefusal::WrongSize, 1000,
       "Can't load the game|The savegame in slot 6 (" + file + ") is 1000 bytes long; a savegame is 603219 bytes.\n"
       "Nothing was loaded: the game goes on as it was."},
      {SlotRefusal::Damaged, 603219,
       "Can't load the game|The savegame in slot 6 (" + file + ") is damaged: its data does not fit the game's "
       "tables.\nNothing was loaded: the game goes on as it was."},
      {SlotRefusal::NoFile, 0, ""},  // an empty slot: nothing to say
      {SlotRefusal::None, 603219, ""},
  };
  for (const auto& c : cases) {
    wf::Alerts().clear();
    // The words depend only on the arguments, so no file has to exist for this.
    ShowSlotRefusal(6, c.refusal, c.size);
    if (c.alert.empty()) {
      EXPECT_TRUE(wf::Alerts().empty()) << int(c.refusal);
    } else {
      ASSERT_EQ(wf::Alerts().size(), 1u);
      EXPECT_EQ(wf::Alerts()[0], c.alert);
    }
  }
}

TEST_F(SavegameTest, ASlotThatIsNoRegularFileIsAnEmptySlot) {
  for (const special_files::Case& c : special_files::kCases) {
    SCOPED_TRACE(c.what);
    wf::Alerts().clear();
    // The cases share slot 3, so each special file has to take the place of what the case before
    // left there.
    ASSERT_TRUE(special_files::Make(SlotPath(3), c.kind));
    ReadSlotLabels();
    EXPECT_STREQ(gSlotLabels[3], "Empty Savegame Slot");
    GameState before;
    SlotRefusal refusal = SlotRefusal::None;
    EXPECT_FALSE(ReadSaveSlot(3, &refusal));
    EXPECT_EQ(refusal, SlotRefusal::NoFile);
    EXPECT_TRUE(GameState() == before);

    // A save takes the slot's place, except from a folder, which it names.
    const bool folder = c.kind == special_files::Kind::Folder;
    EXPECT_EQ(WriteSaveSlot(3), !folder);
    if (folder) {
      ASSERT_EQ(wf::Alerts().size(), 1u);
      EXPECT_EQ(wf::Alerts()[0], "Can't save the game|Slot 3 cannot hold a savegame: " +
                                     screens_fixture::ScratchName("save") +
                                     "\\slot3 is a folder, not a file.\nThe game was not saved.");
      EXPECT_TRUE(fs::is_directory(SlotPath(3)));
    } else {
      EXPECT_TRUE(wf::Alerts().empty());
      // symlink_status does not follow links, so a link that survived the save would not pass for
      // the regular file behind it.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(SlotPath(3))));
      EXPECT_EQ(SlotBytes(3), CurrentImage());
    }
    EXPECT_EQ(SaveFolderFiles(), std::vector<std::string>{"slot3"});
  }
}

TEST_F(SavegameTest, SoundFilesAtTheEdgesOfTheirRangesLoad) {
  Bytes valid = CurrentImage();
  int lastDay = 2 * gLeagues[2].teamCount - 2;
  // The last two cases lie outside the season: 18 teams fill slots 0 to 8 on days 1 to 34, so slot
  // 9 and day 35 may hold any number.
  const struct {
    const char* what;
    size_t offset;
    int16_t value;
  } cases[] = {
      {"the day after the last: the season is over", kDayAt, int16_t(lastDay + 1)},
      {"a first division without teams", LeagueField(6, 5600), 0},
      {"a player without a team", PlayerField(9000, 6), -1},
      {"a one-name player", PlayerField(12, 2), -30},
      {"a squad slot the generation left empty", TeamField(40, 54 + 2 * 20), -1},
      {"no offers drawn yet", CareerField(618), 0},
      {"a fixture slot past the day's fixtures", FixtureField(2, 1, 0, 9), 500},
      {"a day past the season's days", FixtureField(2, lastDay + 1, 0, 0), -7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes edited = valid;
    PutWord(edited, c.offset, c.value);
    EXPECT_TRUE(LoadSavegameImage(edited.data(), edited.size()));
    // The values must come back as they were stored; a load that corrected them would fail here.
    EXPECT_EQ(CurrentImage(), edited);
  }
}

TEST_F(SavegameTest, HarmlessValuesComeIntoRangeAndTextsEndInTheirFields) {
  Bytes image = CurrentImage();
  const struct {
    size_t offset;
    int16_t stored, loaded;
  } fields[] = {
      {CareerField(628), 0, 1},      // coach consideration 1..10
      {CareerField(614), 9, 4},      // attitude 0..4
      {CareerField(302), 250, 100},  // condition at most 100
      {PlayerField(77, 36), 300, 100},
  };
  for (const auto& f : fields) PutWord(image, f.offset, f.stored);
  // Fills the 28 bytes of the name without a terminator. The load has to end the text in its last
  // byte, which leaves 27 letters.
  std::memset(&image[CareerField(0)], 'n', 28);
  // The label runs from 34 to 289, right up to the league index at 290, so one byte more would
  // spoil the career.
  std::memset(&image[CareerField(34)], 'l', 256);
  std::memset(&image[TeamField(50, 0)], 't', 30);
  ASSERT_TRUE(LoadSavegameImage(image.data(), image.size()));
  Bytes loaded = CurrentImage();
  for (const auto& f : fields) EXPECT_EQ(GetWord(loaded, f.offset), f.loaded) << f.offset;
  EXPECT_EQ(std::string(gCareer.name), std::string(27, 'n'));
  EXPECT_EQ(std::string(gCareer.saveLabel), std::string(255, 'l'));
  EXPECT_EQ(std::string(gTeams[50].name), std::string(29, 't'));

  // The same image again, now past the other ends: 11 comes down to 10, -3 and -8 come up to 0.
  PutWord(image, CareerField(628), 11);
  PutWord(image, CareerField(614), -3);
  PutWord(image, CareerField(302), -8);
  ASSERT_TRUE(LoadSavegameImage(image.data(), image.size()));
  EXPECT_EQ(gCareer.coachConsideration, 10);
  EXPECT_EQ(gCareer.attitude, 0);
  EXPECT_EQ(gCareer.condition, 0);
}

TEST_F(SavegameTest, ALoadClosesThePopupAndClearsTheWeeksWarnings) {
  ASSERT_TRUE(WriteSaveSlot(1));
  // Set after the save, so the zeros expected below come from the load itself.
  gPopupId = int16_t(PopupId::NotSelected);
  gWeekFlag = 1;
  gNotSelectedWarned = 1;
  gRetirementWarned = 1;
  ASSERT_TRUE(ReadSaveSlot(1));
  EXPECT_EQ(gPopupId, 0);
  EXPECT_EQ(gWeekFlag, 0);
  EXPECT_EQ(gNotSelectedWarned, 0);
  EXPECT_EQ(gRetirementWarned, 1) << "the retirement advice is once per run";
}

TEST_F(SavegameTest, DeletingEmptiesTheSlotOnlyOnceItsFileIsGone) {
  ASSERT_TRUE(WriteSaveSlot(7));
  ReadSlotLabels();
  DeleteSavegameSlot(7);
  EXPECT_FALSE(fs::exists(SlotPath(7)));
  EXPECT_STREQ(gSlotLabels[7], "Empty Savegame Slot");

  // A folder with a file in it cannot be deleted; it stays, and as it is no savegame the slot reads
  // as empty, as the list shows it.
  fs::create_directories(SlotPath(8));
  // The file inside is what makes the deletion fail, since an ordinary remove refuses a folder
  // that is not empty.
  screens_fixture::WriteBytes(SlotPath(8) + "/inside", {1});
  // A made-up label that must disappear although the folder stays.
  std::snprintf(gSlotLabels[8], sizeof gSlotLabels[8], "%s", "Still Here");
  DeleteSavegameSlot(8);
  EXPECT_TRUE(fs::exists(SlotPath(8)));
  EXPECT_STREQ(gSlotLabels[8], "Empty Savegame Slot");
}

}  // namespace
