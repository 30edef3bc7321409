// inifile.h: KIniFile, an INI-style text file read whole into memory and searched on every lookup.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// A lookup finds the first "[section]" anywhere in the text, then the first "key=" anywhere after it
// (not bounded by the section), and takes the value up to the next carriage return. Files read this
// way end their lines with CR LF and give every section all of its keys. The bracketed names are
// indexed once per file, so finding a section does not scan the text again. Owns its text buffer, so
// it is not copyable.
class KIniFile {
 public:
  KIniFile();
  ~KIniFile();
  KIniFile(const KIniFile&) = delete;
  KIniFile& operator=(const KIniFile&) = delete;

  // Loads the whole file (a resolved path), discarding any text held before. False when the file is
  // missing, empty or there is no memory; the object then holds no text.
  bool ReadIntoMemory(const char* fileName);
  // Copies the value of key in section into out (at most outSize - 1 characters, terminated; a longer
  // value is cut and still succeeds). False when outSize <= 1 (out untouched), or when there is no
  // text, section or key (out then all zero).
  bool LookUpString(const char* section, const char* key, char* out, int32_t outSize);
  // The value as a decimal integer (leading blanks, sign, digits up to the first other character);
  // 0 when there is no text, no such key, or no digits.
  int32_t LookUpInteger(const char* section, const char* key);

 private:
  // Where "[name]" first occurs in the text, for every name between brackets that holds neither
  // bracket; sorted by name.
  struct SectionHeader {
    std::string_view name;  // inside text
    int32_t offset;         // of its '['
  };
  void IndexSectionHeaders();
  // The first occurrence of "[section]" in the text, or null.
  const char* FindSectionHeader(const char* section) const;

  char fileName[260];
  char* text;        // the file's bytes plus one terminating zero; null when nothing is loaded
  int32_t textSize;  // bytes read
  std::vector<SectionHeader> sections;
};
