// pcx.cpp: PCX reading for the imaging kit: 8-bit with a 256-colour palette, and 24-bit (three planes),
// run-length encoded or raw.
#include <cstdlib>

#include "platform/imaging/imaging.h"

namespace img {

bool DecodePcx(ImgImage* image, const uint8_t* data, size_t size) {
  if (size < 128 || data[0] != 0x0A || data[2] > 1) return false;
  const bool rle = data[2] == 1;
  const uint8_t bitsPerPixel = data[3];
  const int x0 = Le16(data + 4), y0 = Le16(data + 6), x1 = Le16(data + 8), y1 = Le16(data + 10);
  const uint8_t planes = data[65];
  const size_t bytesPerLine = Le16(data + 66);
  if (bitsPerPixel != 8 || (planes != 1 && planes != 3) || x1 < x0 || y1 < y0) return false;
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  if (bytesPerLine < static_cast<size_t>(w)) return false;
  const uint8_t* palette = nullptr;
  size_t end = size;
  if (planes == 1) {
    if (size < 128 + 769 || data[size - 769] != 0x0C) return false;
    palette = data + size - 768;
    end = size - 769;
  }
  const size_t lineBytes = bytesPerLine * planes;
  // Every line needs at least one byte of data per 63 decoded bytes, even run-length encoded.
  if ((end - 128) < (static_cast<size_t>(h) * lineBytes + 62) / 63) return false;
  uint8_t* line = static_cast<uint8_t*>(std::malloc(lineBytes));
  if (!line) return false;
  if (!Allocate(image, w, h)) {
    std::free(line);
    return false;
  }
  size_t at = 128;
  bool ok = true;
  // Runs may carry over from one line into the next in files made by careless writers.
  uint8_t carryValue = 0;
  size_t carryCount = 0;
  for (int y = 0; ok && y < h; ++y) {
    size_t filled = 0;
    while (filled < lineBytes && carryCount > 0) {
      line[filled++] = carryValue;
      --carryCount;
    }
    while (filled < lineBytes) {
      if (at >= end) {
        ok = false;
        break;
      }
      uint8_t b = data[at++];
      size_t run = 1;
      if (rle && (b & 0xC0) == 0xC0) {
        run = b & 0x3F;
        if (at >= end) {
          ok = false;
          break;
        }
        b = data[at++];
      }
      for (; run > 0 && filled < lineBytes; --run) line[filled++] = b;
      carryValue = b;
      carryCount = run;
    }
    if (!ok) break;
    uint8_t* dst = Row(image, y);
    for (int x = 0; x < w; ++x, dst += 4) {
      if (palette) {
        const uint8_t* c = palette + line[x] * 3;
        dst[0] = c[0];
        dst[1] = c[1];
        dst[2] = c[2];
      } else {
        dst[0] = line[x];
        dst[1] = line[bytesPerLine + x];
        dst[2] = line[2 * bytesPerLine + x];
      }
      dst[3] = 255;
    }
  }
  std::free(line);
  if (!ok) {
    Clear(image);
    return false;
  }
  image->bits = planes == 1 ? 8 : 24;
  image->alpha = false;
  return true;
}

}  // namespace img
