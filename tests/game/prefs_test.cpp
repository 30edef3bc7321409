// prefs_test.cpp: the preferences record's defaults, its file read over them (missing, empty, short,
// long, garbage) with every field brought into range, and the 60 bytes written back.
#include <gtest/gtest.h>

#include <cstring>

#include "game/game.h"
#include "tests/game/screens_fixture.h"
#include "tests/platform/special_files.h"

namespace {

using screens_fixture::ReadBytes;
using screens_fixture::ScratchName;
using screens_fixture::ScratchPath;
using screens_fixture::WriteBytes;

std::vector<uint8_t> RecordBytes() {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&gPrefs);
  return std::vector<uint8_t>(p, p + sizeof gPrefs);
}

std::vector<uint8_t> DefaultBytes() {
  std::vector<uint8_t> bytes(60, 0);
  bytes[7] = 1;   // arcade saves
  bytes[10] = 1;  // Medium
  return bytes;
}

TEST(Preferences, DefaultsAreMediumWithArcadeSavesAndZeroElsewhere) {
  std::memset(&gPrefs, 0xAB, sizeof gPrefs);
  SetPreferenceDefaults();
  EXPECT_EQ(RecordBytes(), DefaultBytes());
}

TEST(Preferences, FileIsReadOverTheDefaultsAndBroughtIntoRange) {
  auto with = [](std::vector<uint8_t> bytes, std::initializer_list<std::pair<int, uint8_t>> changes) {
    for (auto [offset, value] : changes) bytes[offset] = value;
    return bytes;
  };
  std::vector<uint8_t> valid = with(std::vector<uint8_t>(60, 0),
                                    {{0, 70}, {2, 120}, {4, 9}, {5, 1}, {6, 1}, {7, 0}, {8, 1}, {9, 7},
                                     {10, 2}, {12, 0x5A}, {59, 0xC3}});
  std::vector<uint8_t> longer = valid;
  longer.insert(longer.end(), 20, 0xEE);
  struct Case {
    const char* what;
    bool present;
    std::vector<uint8_t> file;
    std::vector<uint8_t> expected;
  } cases[] = {
      {"no file: the defaults stand", false, {}, DefaultBytes()},
      {"empty file", true, {}, DefaultBytes()},
      // Three bytes replace the sound volume and the low byte of the music volume only.
      {"short file", true, {50, 0, 80}, with(DefaultBytes(), {{0, 50}, {2, 80}})},
      // A difficulty of 0 and arcade saves 0 from the file replace the defaults; reserved bytes stay.
      {"whole valid record", true, valid, valid},
      {"longer file: only the first 60 bytes", true, longer, valid},
      // 0xFFFF is -1 for the words: volumes go to 0, the difficulty to Easy; flags become 1.
      {"all bytes 0xFF", true, std::vector<uint8_t>(60, 0xFF),
       with(std::vector<uint8_t>(60, 0xFF),
            {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {10, 0}, {11, 0}})},
      // Volume 125 goes to 120, 55 down to its step 50; difficulty 7 goes to Hard; flag 2 becomes 1.
      {"values beyond their ranges", true, with(valid, {{0, 125}, {2, 55}, {5, 2}, {10, 7}}),
       with(valid, {{0, 120}, {2, 50}, {5, 1}, {10, 2}})},
      // A volume of 0x7F00 (big positive) is capped; one of 0x8000 (most negative) goes to 0.
      {"volumes at the word's extremes", true, with(valid, {{1, 0x7F}, {3, 0x80}}),
       with(valid, {{0, 120}, {1, 0}, {2, 0}, {3, 0}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove(ScratchPath("prefs").c_str());
    if (c.present) WriteBytes(ScratchPath("prefs"), c.file);
    SetPreferenceDefaults();
    EXPECT_EQ(ReadPreferencesFrom(ScratchName("prefs").c_str()), c.present);
    EXPECT_EQ(RecordBytes(), c.expected);
  }
}

TEST(Preferences, SomethingThatIsNoRegularFileReadsAsMissing) {
  for (const special_files::Case& c : special_files::kCases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(special_files::Make(ScratchPath("prefs"), c.kind));
    SetPreferenceDefaults();
    EXPECT_FALSE(ReadPreferencesFrom(ScratchName("prefs").c_str()));
    EXPECT_EQ(RecordBytes(), DefaultBytes());
  }
  special_files::Remove(ScratchPath("prefs"));
}

TEST(Preferences, WritingStoresTheSixtyBytesLittleEndian) {
  // A longer file is cut to 60 bytes by the write.
  WriteBytes(ScratchPath("prefs"), std::vector<uint8_t>(100, 0x11));
  SetPreferenceDefaults();
  gPrefs.soundVolume = 100;
  gPrefs.musicVolume = 120;
  gPrefs.firstRunDone = 1;
  gPrefs.windowed = 1;
  gPrefs.reserved12[47] = 0x99;
  ASSERT_TRUE(WritePreferencesTo(ScratchName("prefs").c_str()));
  std::vector<uint8_t> expected = DefaultBytes();
  expected[0] = 100;
  expected[2] = 0x78;
  expected[5] = 1;
  expected[8] = 1;
  expected[59] = 0x99;
  EXPECT_EQ(ReadBytes(ScratchPath("prefs")), expected);

  // And it reads back as it was.
  SetPreferenceDefaults();
  ASSERT_TRUE(ReadPreferencesFrom(ScratchName("prefs").c_str()));
  EXPECT_EQ(RecordBytes(), expected);
}

TEST(Preferences, AWriteThatFailsPartWayKeepsTheOldFileWhole) {
  // The last run's preferences, then a write that stops half-way, as on a disk that fills up.
  SetPreferenceDefaults();
  gPrefs.soundVolume = 30;
  gPrefs.firstRunDone = 1;
  ASSERT_TRUE(WritePreferencesTo(ScratchName("prefs").c_str()));
  const std::vector<uint8_t> old = ReadBytes(ScratchPath("prefs"));
  gPrefs.soundVolume = 120;
  Sys_InjectFileWriteFaultForTests(FileWriteFault::Write);
  EXPECT_FALSE(WritePreferencesTo(ScratchName("prefs").c_str()));
  EXPECT_EQ(ReadBytes(ScratchPath("prefs")), old);
  // Without a file before it, the failed write leaves none, not an empty one.
  std::remove(ScratchPath("prefs").c_str());
  EXPECT_FALSE(WritePreferencesTo(ScratchName("prefs").c_str()));
  Sys_InjectFileWriteFaultForTests(FileWriteFault::None);
  FILE* file = std::fopen(ScratchPath("prefs").c_str(), "rb");
  EXPECT_EQ(file, nullptr);
  if (file) std::fclose(file);
}

TEST(Preferences, AFileThatCannotBeCreatedIsSkipped) {
  SetPreferenceDefaults();
  EXPECT_FALSE(WritePreferencesTo(ScratchName("no such folder\\prefs").c_str()));
  EXPECT_EQ(RecordBytes(), DefaultBytes());
}

}  // namespace
