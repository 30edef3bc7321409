// The generated data files: teams.ini and the name files as the game's INI reader sees them, and the
// two hotspot layout files.
#include "engine/inifile.h"
#include "tables/font_glyphs.h"
#include "tables/name_files.h"
#include "tests/tools/tools_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

const KGlyphEntry* Find(const KGlyphEntry* table, int code) {
  for (int i = 0; (table[i].code & 0xFF) != 0; ++i)
    if ((table[i].code & 0xFF) == code) return &table[i];
  return nullptr;
}

// Width as the game measures it with spacing 0; -1 when a character has no glyph.
int Width(const KGlyphEntry* table, const std::string& text) {
  int w = 0;
  for (char c : text) {
    const KGlyphEntry* g = Find(table, uint8_t(c));
    if (g == nullptr) return -1;
    w += g->advance;
  }
  return w;
}

std::string Section(int n) { return std::to_string(n); }

// Every line ends in CR LF: a bare LF would make the reader run a value into the next line.
void ExpectCrLfText(const std::string& bytes) {
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
    }
    if (bytes[i] == '\r') {
      ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
    }
  }
}

TEST(TeamsFile, HoldsTheWorldTheLeaguesNeed) {
  const std::string path = ProgramFile("data/teams.ini");
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  ExpectCrLfText(bytes);
  KIniFile ini;
  ASSERT_TRUE(ini.ReadIntoMemory(path.c_str()));
  int first[9] = {}, second[9] = {};
  std::vector<std::string> names;
  for (int t = 1; t <= 174; ++t) {
    SCOPED_TRACE(t);
    char name[30];
    ASSERT_TRUE(ini.LookUpString(Section(t).c_str(), "Name", name, sizeof name));
    const std::string n = name;
    EXPECT_FALSE(n.empty());
    // Shown in the big font on the match screen and in the small font in the tables: only
    // characters of both, and short enough for the league table's name column.
    EXPECT_GE(Width(kSmallFontGlyphs, n), 1) << n;
    EXPECT_GE(Width(kBigFontGlyphs, n), 1) << n;
    EXPECT_LE(Width(kSmallFontGlyphs, n), 130) << n;
    EXPECT_LE(Width(kBigFontGlyphs, n), 240) << n;
    for (const std::string& other : names) EXPECT_NE(other, n);
    names.push_back(n);
    const int fame = ini.LookUpInteger(Section(t).c_str(), "Fame");
    const int nation = ini.LookUpInteger(Section(t).c_str(), "Nation");
    const int division = ini.LookUpInteger(Section(t).c_str(), "Division");
    EXPECT_GE(fame, t <= 63 ? 2 : 1);  // ids 1..63 are skill bases of the generated players
    EXPECT_LE(fame, 253);              // the offers' fame bar
    ASSERT_GE(nation, 1);
    ASSERT_LE(nation, 8);
    ASSERT_TRUE(division == 1 || division == 2);
    (division == 1 ? first : second)[nation]++;
  }
  char none[4];
  EXPECT_FALSE(ini.LookUpString("175", "Name", none, sizeof none));
  EXPECT_EQ(ini.LookUpInteger("174", "Division"), 2) << "team 174 never plays";
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(first[n] % 2, 0) << "a full round robin needs an even league";
    EXPECT_LE(first[n], 20);
    if (n <= 6) {
      EXPECT_GE(first[n], 6) << "the new-career list shows five teams";
    }
    const int relegated = n == 5 ? 4 : 3;
    // Promotion takes the second division's teams that play (not team 174).
    EXPECT_GE(second[n] - (n == 8 ? 1 : 0), relegated);
  }
}

TEST(NameFiles, HoldTheCountsTheGameReads) {
  int firstNames = 0, surnames = 0;
  for (const NameFileInfo& c : kNameFiles) {
    SCOPED_TRACE(c.file);
    const std::string path = ProgramFile(std::string("data/") + c.file);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    ExpectCrLfText(bytes);
    KIniFile ini;
    ASSERT_TRUE(ini.ReadIntoMemory(path.c_str()));
    for (int s = 1; s <= c.count; ++s) {
      char name[64];
      ASSERT_TRUE(ini.LookUpString(Section(s).c_str(), "N", name, sizeof name)) << s;
      const std::string n = name;
      ASSERT_FALSE(n.empty()) << s;
      EXPECT_LE(n.size(), 19u) << n;
      // Shown as "surname initial." in the small font: a letter first, every character drawable.
      EXPECT_TRUE(isalpha(uint8_t(n[0])) || uint8_t(n[0]) >= 0xC0) << n;
      EXPECT_GE(Width(kSmallFontGlyphs, n), 1) << n;
    }
    char extra[8];
    EXPECT_FALSE(ini.LookUpString(Section(c.count + 1).c_str(), "N", extra, sizeof extra));
    (std::string(c.file).find("surname") != std::string::npos ? surnames : firstNames) += c.count;
  }
  EXPECT_EQ(firstNames, 387);
  EXPECT_EQ(surnames, 5621);
}

// The names of a name file, as the game reads them.
std::vector<std::string> Names(const NameFileInfo& file) {
  KIniFile ini;
  std::vector<std::string> names;
  if (!ini.ReadIntoMemory(ProgramFile(std::string("data/") + file.file).c_str())) return names;
  for (int s = 1; s <= file.count; ++s) {
    char name[20];
    if (ini.LookUpString(Section(s).c_str(), "N", name, sizeof name)) names.push_back(name);
  }
  return names;
}

// The line-up panel shows "surname initial." from x + 5 and the role box ends at x + 120; the
// chinese pool's players show their first name alone there. Every name the world can draw must fit.
TEST(NameFiles, DisplayNamesFitTheLineupsNameColumn) {
  constexpr int kColumn = 115;
  for (const NameFileInfo& file : kNameFiles) {
    SCOPED_TRACE(file.file);
    const std::vector<std::string> names = Names(file);
    ASSERT_EQ(names.size(), size_t(file.count));
    if (file.pool == NamePool::Chinese) {
      for (const std::string& n : names) EXPECT_LE(Width(kSmallFontGlyphs, n), kColumn) << n;
      continue;
    }
    if (!file.surnames) continue;
    // The widest initial of the pool's first names goes with every surname.
    int initial = 0;
    for (const NameFileInfo& firsts : kNameFiles)
      if (firsts.pool == file.pool && !firsts.surnames)
        for (const std::string& n : Names(firsts)) initial = std::max(initial, Width(kSmallFontGlyphs, n.substr(0, 1)));
    ASSERT_GT(initial, 0);
    const int tail = Width(kSmallFontGlyphs, " .") + initial;
    for (const std::string& n : names) EXPECT_LE(Width(kSmallFontGlyphs, n) + tail, kColumn) << n;
  }
}

// A record as the game reads it from a layout file.
struct Record {
  int srcX, srcY, width, height, x, y, enabled, highlight, slot;
};

std::vector<Record> Records(const std::string& bytes) {
  std::vector<Record> records;
  for (size_t at = 0; at + 24 <= bytes.size(); at += 24) {
    int f[9];
    for (int k = 0; k < 9; ++k)
      f[k] = int16_t(uint8_t(bytes[at + 2 * k]) | (uint8_t(bytes[at + 2 * k + 1]) << 8));
    records.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]});
  }
  return records;
}

// The size of a baseline or progressive JPEG, from its start-of-frame segment; false if none.
bool JpegSize(const std::string& bytes, int& width, int& height) {
  for (size_t at = 2; at + 9 < bytes.size();) {
    if (uint8_t(bytes[at]) != 0xFF) return false;
    const uint8_t marker = uint8_t(bytes[at + 1]);
    const size_t length = size_t(uint8_t(bytes[at + 2]) << 8 | uint8_t(bytes[at + 3]));
    if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
      height = uint8_t(bytes[at + 5]) << 8 | uint8_t(bytes[at + 6]);
      width = uint8_t(bytes[at + 7]) << 8 | uint8_t(bytes[at + 8]);
      return true;
    }
    at += 2 + length;
  }
  return false;
}

TEST(LayoutFiles, ReadBackThroughTextModeWithTheirRecords) {
  // The lit images are cut from the title pages' picture (slot 2).
  std::string select;
  int selectWidth = 0, selectHeight = 0;
  ASSERT_TRUE(ReadWholeFile(ProgramFile("gfx/select.jpg"), select));
  ASSERT_TRUE(JpegSize(select, selectWidth, selectHeight));

  struct Case {
    const char* file;
    size_t records;
  };
  for (const Case& c : {Case{"data/GUI2a", 4}, Case{"data/GUI2b", 17}}) {
    SCOPED_TRACE(c.file);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(ProgramFile(c.file), bytes));
    ASSERT_EQ(bytes.size(), c.records * 24);
    for (size_t i = 0; i < bytes.size(); ++i) {
      EXPECT_NE(bytes[i], 0x1A) << "would end the text-mode read at byte " << i;
      if (i + 1 < bytes.size()) {
        EXPECT_FALSE(bytes[i] == 0x0D && bytes[i + 1] == 0x0A) << "byte " << i;
      }
    }
    const std::vector<Record> r = Records(bytes);
    EXPECT_EQ(r[0].width, 0);  // entry 0 is drawn on the skill page, so it must show nothing
    EXPECT_EQ(r[0].height, 0);
    EXPECT_LT(r[0].enabled, 0);
    for (size_t i = 1; i < r.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(r[i].enabled, 1);
      EXPECT_EQ(r[i].highlight, 1);
      EXPECT_EQ(r[i].slot, 2);  // gfx/select.jpg
      EXPECT_GT(r[i].width, 0);
      EXPECT_GT(r[i].height, 0);
      EXPECT_LE(r[i].srcX + r[i].width, selectWidth);
      EXPECT_LE(r[i].srcY + r[i].height, selectHeight);
      EXPECT_LE(r[i].x + r[i].width, 640);
      EXPECT_LE(r[i].y + r[i].height, 480);
      // Hot areas include both edges; two that touch would both answer one click.
      for (size_t j = 1; j < i; ++j) {
        const bool apart = r[i].x > r[j].x + r[j].width || r[j].x > r[i].x + r[i].width ||
                           r[i].y > r[j].y + r[j].height || r[j].y > r[i].y + r[i].height;
        EXPECT_TRUE(apart) << "overlaps record " << j;
      }
    }
  }
}

}  // namespace
