// targa.cpp: Targa reading (true colour, uncompressed or run-length, 24 or 32 bits, either row order)
// and writing (32 bits, uncompressed, bottom row first) for the imaging kit.
#include "platform/imaging/imaging.h"

namespace img {

// Converts between Targa pixels, stored blue first, and RGBA images with the top row first.
// DecodeTarga checks the header and the data length before it allocates, then passes pixels in
// file order to store, which alone handles row and column direction. EncodeTarga writes a single
// layout, which DecodeTarga can read back.
bool DecodeTarga(ImgImage* image, const uint8_t* data, size_t size) {
  if (size < 18) return false;
  const uint8_t idLength = data[0], colorMapType = data[1], imageType = data[2];
  const uint16_t mapLength = Le16(data + 5);
  const uint8_t mapEntryBits = data[7];
  const int w = Le16(data + 12), h = Le16(data + 14);
  const int depth = data[16];
  const uint8_t descriptor = data[17];
  if (colorMapType > 1 || (imageType != 2 && imageType != 10) || (depth != 24 && depth != 32)) return false;
  if ((descriptor & 0xC0) != 0) return false;  // interleaved rows are not used by anything we read
  // The ID field and any colour map are skipped unused; a map of 256 entries at 24 bits takes 768
  // bytes.
  size_t at = 18 + idLength;
  if (colorMapType == 1) at += (static_cast<size_t>(mapLength) * mapEntryBits + 7) / 8;
  if (at > size || w == 0 || h == 0) return false;
  const size_t bytesPerPixel = static_cast<size_t>(depth / 8);
  const size_t count = static_cast<size_t>(w) * h;
  // An uncompressed picture must be all there; a run-length one needs at least one byte per run.
  if (imageType == 2 && (size - at) / bytesPerPixel < count) return false;
  // Rounded up: 129 pixels need two packets, since one covers at most 128.
  if (imageType == 10 && (size - at) < (count + 127) / 128) return false;
  if (!Allocate(image, w, h)) return false;

  const bool topDown = (descriptor & 0x20) != 0;
  const bool rightToLeft = (descriptor & 0x10) != 0;
  // Index counts pixels in file order. With w = 4 and h = 4, index 5 is column 1 of the second
  // stored row: bottom-up order puts it at y = 2, right-to-left at x = 2.
  auto store = [&](size_t index, const uint8_t* bgr) {
    const int x0 = static_cast<int>(index % w), y0 = static_cast<int>(index / w);
    const int x = rightToLeft ? w - 1 - x0 : x0;
    const int y = topDown ? y0 : h - 1 - y0;
    uint8_t* p = Row(image, y) + x * 4;
    p[0] = bgr[2];
    p[1] = bgr[1];
    p[2] = bgr[0];
    p[3] = depth == 32 ? bgr[3] : 255;
  };
  size_t index = 0;
  if (imageType == 2) {
    for (; index < count; ++index, at += bytesPerPixel) store(index, data + at);
  } else {
    while (index < count) {
      if (at >= size) {
        Clear(image);
        return false;
      }
      const uint8_t packet = data[at++];
      // The low seven bits hold the run less one. At 24 bits, 0x83 repeats one 3-byte pixel four
      // times, while 0x03 is followed by four pixels, 12 bytes.
      const size_t run = (packet & 0x7F) + 1u;
      const bool repeated = (packet & 0x80) != 0;
      const size_t need = repeated ? bytesPerPixel : run * bytesPerPixel;
      // Checked before the run is stored, so it can neither read past the data nor write past the
      // picture. A run may cross from one row into the next.
      if (size - at < need || run > count - index) {
        Clear(image);
        return false;
      }
      for (size_t i = 0; i < run; ++i) store(index++, data + at + (repeated ? 0 : i * bytesPerPixel));
      at += need;
    }
  }
  image->bits = depth;
  image->alpha = depth == 32;
  return true;
}

bool EncodeTarga(const ImgImage* image, FILE* file) {
  uint8_t header[18] = {};
  header[2] = 2;  // uncompressed true colour
  header[12] = static_cast<uint8_t>(image->width);
  header[13] = static_cast<uint8_t>(image->width >> 8);
  header[14] = static_cast<uint8_t>(image->height);
  header[15] = static_cast<uint8_t>(image->height >> 8);
  header[16] = 32;
  header[17] = 0x08;  // eight alpha bits, bottom row first
  // The header's size fields hold 16 bits, so a larger side is refused before anything reaches the
  // file.
  if (image->width > 0xFFFF || image->height > 0xFFFF) return false;
  if (std::fwrite(header, 1, sizeof header, file) != sizeof header) return false;
  for (int y = image->height - 1; y >= 0; --y) {
    const uint8_t* src = image->pixels + static_cast<size_t>(y) * image->width * 4;
    for (int x = 0; x < image->width; ++x, src += 4) {
      const uint8_t bgra[4] = {src[2], src[1], src[0], src[3]};
      if (std::fwrite(bgra, 1, 4, file) != 4) return false;
    }
  }
  return true;
}

}  // namespace img
