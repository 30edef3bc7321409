// inifile.cpp: KIniFile: whole-file load, the index of its section headers, and the lookups.
#include "engine/inifile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

KIniFile::KIniFile() : fileName{}, text(nullptr), textSize(0) {}

KIniFile::~KIniFile() { std::free(text); }

bool KIniFile::ReadIntoMemory(const char* name) {
  std::snprintf(fileName, sizeof fileName, "%s", name ? name : "");
  std::free(text);
  text = nullptr;
  textSize = 0;
  sections.clear();

  FILE* file = Sys_OpenFile(fileName, "rb");
  if (!file) return false;
  if (std::fseek(file, 0, SEEK_END) != 0) {
    std::fclose(file);
    return false;
  }
  long length = std::ftell(file);
  // The size is held in 32 bits; a file beyond that is refused like an unreadable one.
  if (length <= 0 || length >= 0x7FFFFFFFL) {
    std::fclose(file);
    return false;
  }
  std::fseek(file, 0, SEEK_SET);
  char* bytes = static_cast<char*>(std::malloc(size_t(length) + 1));
  if (!bytes) {
    std::fclose(file);
    return false;
  }
  size_t got = std::fread(bytes, 1, size_t(length), file);
  std::fclose(file);
  bytes[got] = 0;
  text = bytes;
  textSize = int32_t(got);
  IndexSectionHeaders();
  return true;
}

void KIniFile::IndexSectionHeaders() {
  // The searches end at the first zero byte, so the index does too. A '[' pairs with the first ']'
  // after it; a '[' followed by another '[' first can only start a name that holds a bracket, which
  // FindSectionHeader does not look up here, so only the later one is kept.
  const char* end = text + std::strlen(text);
  const char* open = nullptr;
  for (const char* c = text; c < end; ++c) {
    if (*c == '[') {
      open = c;
    } else if (*c == ']' && open) {
      sections.push_back({std::string_view(open + 1, size_t(c - open - 1)), int32_t(open - text)});
      open = nullptr;
    }
  }
  // By name, and for a name that occurs more than once, its first occurrence first.
  std::sort(sections.begin(), sections.end(), [](const SectionHeader& a, const SectionHeader& b) {
    return a.name != b.name ? a.name < b.name : a.offset < b.offset;
  });
}

const char* KIniFile::FindSectionHeader(const char* section) const {
  char header[260];
  std::snprintf(header, sizeof header, "[%.255s]", section ? section : "");
  const std::string_view name(header + 1, std::strlen(header) - 2);
  // A name with a bracket in it is not in the index: search the text for it as it stands.
  if (name.find_first_of("[]") != std::string_view::npos) return std::strstr(text, header);
  auto at = std::lower_bound(sections.begin(), sections.end(), name,
                             [](const SectionHeader& h, std::string_view n) { return h.name < n; });
  return at != sections.end() && at->name == name ? text + at->offset : nullptr;
}

bool KIniFile::LookUpString(const char* section, const char* key, char* out, int32_t outSize) {
  if (!out || outSize <= 1) return false;
  std::memset(out, 0, size_t(outSize));
  if (!text) return false;

  const char* at = FindSectionHeader(section);
  if (!at) return false;

  char keyEq[260];
  std::snprintf(keyEq, sizeof keyEq, "%.255s=", key ? key : "");
  at = std::strstr(at, keyEq);
  if (!at) return false;

  // The value's first character is always taken, even a carriage return (an empty value then runs
  // on into the next line).
  const char* value = at + std::strlen(keyEq);
  const char* end = value;
  if (*end) ++end;
  while (*end && *end != '\r') ++end;

  size_t length = size_t(end - value);
  if (length > size_t(outSize - 1)) length = size_t(outSize - 1);
  std::memcpy(out, value, length);
  out[length] = 0;
  return true;
}

int32_t KIniFile::LookUpInteger(const char* section, const char* key) {
  if (!text) return 0;
  char value[256];
  if (!LookUpString(section, key, value, int32_t(sizeof value))) return 0;
  return int32_t(std::strtol(value, nullptr, 10));
}
