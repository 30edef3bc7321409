// inifile.cpp: KIniFile: whole-file load and substring-search lookups.
#include "engine/inifile.h"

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
  return true;
}

bool KIniFile::LookUpString(const char* section, const char* key, char* out, int32_t outSize) {
  if (!out || outSize <= 1) return false;
  std::memset(out, 0, size_t(outSize));
  if (!text) return false;

  char header[260];
  std::snprintf(header, sizeof header, "[%.255s]", section ? section : "");
  const char* at = std::strstr(text, header);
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
