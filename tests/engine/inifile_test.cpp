// inifile_test.cpp: KIniFile loading and its substring-search lookups over CR LF text.
#include "engine/inifile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/platform/special_files.h"

namespace {

std::string WriteTemp(const char* name, const std::string& bytes) {
  std::string path = std::string(VARNHOLM_TEST_TMP) + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  EXPECT_NE(f, nullptr);
  if (f) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  return path;
}

const char kTeams[] =
    "[1]\r\nName=Alpha\r\nNation=3x\r\n"
    "[11]\r\nName=Beta\r\nNation=x3\r\nFame=7\r\n"
    "[12]\r\nTeamName=Gamma\r\nName=Delta\r\nFame=  -42\r\nLong=0123456789\r\n"
    "[13]\r\nName=\r\nFame=9\r\n"
    "[14]\r\nName= spaced \r\n"
    "[15]\r\nName=Lf\nNext=1\r\n";

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ini.ReadIntoMemory(WriteTemp("teams.ini", kTeams).c_str())); }
  KIniFile ini;
};

TEST_F(IniFileTest, StringLookUps) {
  struct Case {
    const char* section;
    const char* key;
    bool found;
    const char* value;
  };
  const Case cases[] = {
      {"1", "Name", true, "Alpha"},     // "[1]" is not found inside "[11]"
      {"11", "Name", true, "Beta"},
      {"12", "Name", true, "Gamma"},    // "Name=" matches the tail of "TeamName=" first
      {"14", "Name", true, " spaced "}, // blanks belong to the value
      {"15", "Name", true, "Lf\nNext=1"},  // a line ending in LF only runs on to the next CR
      {"13", "Name", true, "\r\nFame=9"},  // an empty value runs on to the next carriage return
      {"1", "Fame", true, "7"},         // a key missing from its section comes from a later one
      {"15", "Fame", false, ""},        // nothing after the last section
      {"99", "Name", false, ""},
      {"name", "Name", false, ""},      // sections are case-sensitive
  };
  for (const Case& c : cases) {
    char out[64];
    std::memset(out, 'z', sizeof out);
    EXPECT_EQ(ini.LookUpString(c.section, c.key, out, sizeof out), c.found) << c.section << "/" << c.key;
    EXPECT_STREQ(out, c.value) << c.section << "/" << c.key;
    if (!c.found) {
      for (char ch : out) EXPECT_EQ(ch, 0);  // a failed lookup leaves the whole buffer zero
    }
  }
}

TEST_F(IniFileTest, IntegerLookUps) {
  EXPECT_EQ(ini.LookUpInteger("1", "Nation"), 3);   // digits up to the first other character
  EXPECT_EQ(ini.LookUpInteger("11", "Nation"), 0);  // no leading digits
  EXPECT_EQ(ini.LookUpInteger("12", "Fame"), -42);  // leading blanks and a sign
  EXPECT_EQ(ini.LookUpInteger("14", "Fame"), 0);    // missing key
  EXPECT_EQ(ini.LookUpInteger("1", "Fame"), 7);
}

TEST_F(IniFileTest, ShortBuffers) {
  char out[5];
  EXPECT_TRUE(ini.LookUpString("12", "Long", out, sizeof out));
  EXPECT_STREQ(out, "0123");  // cut to outSize - 1, still a success

  char tiny[2] = {'q', 'q'};
  EXPECT_FALSE(ini.LookUpString("1", "Name", tiny, 1));  // outSize <= 1: untouched
  EXPECT_EQ(tiny[0], 'q');
  EXPECT_TRUE(ini.LookUpString("1", "Name", tiny, 2));
  EXPECT_STREQ(tiny, "A");
}

TEST(IniFile, SectionsAreFoundWhereverTheBracketedNameFirstOccurs) {
  // The same answers as a search of the whole text for "[name]": inside another bracket, inside a
  // value, the first of two, across a line break, with brackets in the name, and never past a zero
  // byte.
  const std::string text = std::string(
      "[[1]\r\nN=one\r\n"
      "[2]\r\nN=has x[3]K=early\r\n[3]\r\nK=late\r\n"
      "[4]\r\nN=first\r\n[4]\r\nN=second\r\n"
      "[a]b]\r\nN=bracket\r\n"
      "[b[c]\r\nN=nested\r\n"
      "[]\r\nN=empty\r\n"
      "[x\r\ny]\r\nN=split\r\n"
      "[5]\r\nN=five\r\n") + std::string(1, '\0') + "[6]\r\nN=six\r\n";
  KIniFile ini;
  ASSERT_TRUE(ini.ReadIntoMemory(WriteTemp("brackets.ini", text).c_str()));
  struct Case {
    const char* section;
    const char* key;
    const char* value;  // null: not found
  } cases[] = {
      {"1", "N", "one"},        {"[1", "N", "one"},      {"3", "K", "early"},     {"4", "N", "first"},
      {"a]b", "N", "bracket"},  {"a", "N", "bracket"},   {"c", "N", "nested"},    {"b[c", "N", "nested"},
      {"b", "N", nullptr},      {"", "N", "empty"},      {"x\r\ny", "N", "split"}, {"5", "N", "five"},
      {"6", "N", nullptr},      {"7", "N", nullptr},     {"2", "N", "has x[3]K=early"},
  };
  for (const Case& c : cases) {
    char out[32];
    EXPECT_EQ(ini.LookUpString(c.section, c.key, out, sizeof out), c.value != nullptr) << "[" << c.section << "]";
    EXPECT_STREQ(out, c.value ? c.value : "") << "[" << c.section << "]";
  }
  // A reload indexes the new text only.
  ASSERT_TRUE(ini.ReadIntoMemory(WriteTemp("one.ini", "[6]\r\nN=alone\r\n").c_str()));
  char out[32];
  EXPECT_FALSE(ini.LookUpString("1", "N", out, sizeof out));
  EXPECT_TRUE(ini.LookUpString("6", "N", out, sizeof out));
  EXPECT_STREQ(out, "alone");
}

TEST(IniFile, FailedLoadsLeaveNoText) {
  KIniFile ini;
  char out[16];
  EXPECT_FALSE(ini.LookUpString("1", "Name", out, sizeof out));  // nothing loaded yet
  EXPECT_EQ(ini.LookUpInteger("1", "Fame"), 0);

  ASSERT_TRUE(ini.ReadIntoMemory(WriteTemp("one.ini", "[1]\r\nFame=5\r\n").c_str()));
  EXPECT_EQ(ini.LookUpInteger("1", "Fame"), 5);

  // A second load discards the old text first, also when it fails.
  EXPECT_FALSE(ini.ReadIntoMemory(WriteTemp("empty.ini", "").c_str()));
  EXPECT_EQ(ini.LookUpInteger("1", "Fame"), 0);
  ASSERT_TRUE(ini.ReadIntoMemory(WriteTemp("one.ini", "[1]\r\nFame=5\r\n").c_str()));
  EXPECT_FALSE(ini.ReadIntoMemory((std::string(VARNHOLM_TEST_TMP) + "/missing.ini").c_str()));
  EXPECT_FALSE(ini.LookUpString("1", "Fame", out, sizeof out));
}

TEST(IniFile, SomethingThatIsNoRegularFileIsRefusedLikeAMissingOne) {
  const std::string path = std::string(VARNHOLM_TEST_TMP) + "/special.ini";
  for (const special_files::Case& c : special_files::kCases) {
    SCOPED_TRACE(c.what);
    KIniFile ini;
    ASSERT_TRUE(ini.ReadIntoMemory(WriteTemp("regular.ini", "[1]\r\nFame=5\r\n").c_str()));
    ASSERT_TRUE(special_files::Make(path, c.kind));
    EXPECT_FALSE(ini.ReadIntoMemory(path.c_str()));
    EXPECT_EQ(ini.LookUpInteger("1", "Fame"), 0);
  }
  special_files::Remove(path);
}

TEST(IniFile, ValueAtEndOfTextWithoutLineEnd) {
  KIniFile ini;
  ASSERT_TRUE(ini.ReadIntoMemory(WriteTemp("tail.ini", "[7]\r\nName=Omega").c_str()));
  char out[16];
  EXPECT_TRUE(ini.LookUpString("7", "Name", out, sizeof out));
  EXPECT_STREQ(out, "Omega");
  ASSERT_TRUE(ini.ReadIntoMemory(WriteTemp("bare.ini", "[7]\r\nName=").c_str()));
  EXPECT_TRUE(ini.LookUpString("7", "Name", out, sizeof out));
  EXPECT_STREQ(out, "");
}

}  // namespace
