// Helpers for the generator's tests: the generated program folder, whole files, PNG pictures.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/png_files.h"

inline std::string ProgramFile(const std::string& relative) {
  return std::string(VARNHOLM_PROGRAM_DIR) + "/" + relative;
}

// The whole file; false when it cannot be read.
inline bool ReadWholeFile(const std::string& path, std::string& bytes) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  bytes.clear();
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  std::fclose(file);
  return true;
}

// A PNG decoded to 8-bit RGBA rows, top-down.
struct RgbaPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  uint8_t Alpha(int x, int y) const { return rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3]; }
};

inline bool ReadPng(const std::string& path, RgbaPicture& picture) {
  return png_files::ReadPng(path, PNG_FORMAT_RGBA, picture.width, picture.height, picture.rgba);
}
