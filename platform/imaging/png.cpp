// png.cpp: PNG decoding and encoding of the imaging kit, over libpng's simplified interface.
#include <png.h>

#include <cstring>

#include "platform/imaging/imaging.h"

namespace img {

// Reads and writes PNG through libpng's png_image, with RGBA bytes on the image side whatever the
// file stores. Decoding takes two steps, header then pixels, with the size check and Allocate
// between them.
bool DecodePng(ImgImage* image, const uint8_t* data, size_t size) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data, size)) return false;
  // Both flags are taken before png.format is overwritten below with the requested output layout.
  const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  const bool palette = (png.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
  if (png.width > static_cast<png_uint_32>(kImgMaxSide) || png.height > static_cast<png_uint_32>(kImgMaxSide) ||
      !Allocate(image, static_cast<int>(png.width), static_cast<int>(png.height))) {
    png_image_free(&png);
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_finish_read(&png, nullptr, image->pixels, 0, nullptr)) {
    png_image_free(&png);
    Clear(image);
    return false;
  }
  image->alpha = alpha;
  // Alpha outranks the palette: a paletted file with transparency reports 32, an opaque one 8.
  image->bits = alpha ? 32 : (palette ? 8 : 24);
  return true;
}

bool EncodePng(const ImgImage* image, FILE* file) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image->width);
  png.height = static_cast<png_uint_32>(image->height);
  png.format = PNG_FORMAT_RGBA;
  // The 0 after the pixels is the row stride: rows are packed without gaps, top row first.
  const bool ok = png_image_write_to_stdio(&png, file, 0, image->pixels, 0, nullptr) != 0;
  png_image_free(&png);
  return ok;
}

}  // namespace img
