// png_files.h: PNG files read and written with libpng itself, for the tests that look at pictures
// apart from the game's own imaging kit (reviewed frames, generated fonts, test copies of pictures).
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace png_files {

// The file's picture as 8-bit rows, top row first, in the libpng format asked for (PNG_FORMAT_RGB,
// PNG_FORMAT_RGBA); false when it cannot be read as a PNG.
inline bool ReadPng(const std::string& path, uint32_t format, int& width, int& height, std::vector<uint8_t>& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = format;
  width = int(image.width);
  height = int(image.height);
  pixels.assign(PNG_IMAGE_SIZE(image), 0);
  const bool ok = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

// Rows of that format, top row first, written whole; false when the file cannot be written.
inline bool WritePng(const std::string& path, uint32_t format, int width, int height, const uint8_t* pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = format;
  return png_image_write_to_file(&image, path.c_str(), 0, pixels, 0, nullptr) != 0;
}

}  // namespace png_files
