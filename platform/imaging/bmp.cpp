// bmp.cpp: BMP reading (24 and 32 bits, uncompressed, either row order) and writing (32 bits) for the
// imaging kit.
#include "platform/imaging/imaging.h"

namespace img {

// All size checks come before the pixel loop, which then reads without bounds tests. A refusal
// before Allocate leaves the image as it was passed in.
bool DecodeBmp(ImgImage* image, const uint8_t* data, size_t size) {
  if (size < 54 || data[0] != 'B' || data[1] != 'M') return false;
  const uint32_t pixelOffset = Le32(data + 10);
  const uint32_t headerSize = Le32(data + 14);
  // The size test above guarantees at least 54 bytes, so size - 14 cannot wrap.
  if (headerSize < 40 || headerSize > size - 14) return false;
  const int32_t w = static_cast<int32_t>(Le32(data + 18));
  const int32_t rawH = static_cast<int32_t>(Le32(data + 22));
  const uint16_t bpp = Le16(data + 28);
  const uint32_t compression = Le32(data + 30);
  if ((bpp != 24 && bpp != 32) || !(compression == 0 || (compression == 3 && bpp == 32))) return false;
  // A negative height marks rows stored top first. INT32_MIN is refused because negating it would
  // overflow.
  if (w <= 0 || rawH == 0 || rawH == INT32_MIN || w > kImgMaxSide) return false;
  const bool topDown = rawH < 0;
  const int32_t h = topDown ? -rawH : rawH;
  if (h > kImgMaxSide) return false;
  // File rows are padded to a multiple of 4 bytes: 3 pixels at 24 bits give (72 + 31) / 32 = 3
  // words, so 12 bytes for 9 bytes of colour.
  const size_t stride = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
  // The offset is tested first so that the subtraction cannot wrap, and dividing by the stride
  // avoids a product that could overflow.
  if (pixelOffset > size || (size - pixelOffset) / stride < static_cast<size_t>(h)) return false;
  if (!Allocate(image, w, h)) return false;
  const size_t step = bpp / 8;
  bool anyAlpha = false;
  for (int32_t row = 0; row < h; ++row) {
    const uint8_t* src = data + pixelOffset + static_cast<size_t>(row) * stride;
    // In a bottom-up file of 3 rows, file row 0 lands in image row 2.
    uint8_t* dst = Row(image, topDown ? row : h - 1 - row);
    for (int32_t x = 0; x < w; ++x, src += step, dst += 4) {
      dst[0] = src[2];
      dst[1] = src[1];
      dst[2] = src[0];
      dst[3] = bpp == 32 ? src[3] : 255;
      if (bpp == 32 && src[3] != 0) anyAlpha = true;
    }
  }
  // The fourth byte of a 32-bit BMP is often left 0 by writers that have no alpha: such a picture is
  // opaque, not invisible.
  if (bpp == 32 && !anyAlpha) {
    for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i) image->pixels[i * 4 + 3] = 255;
  }
  image->bits = bpp;
  image->alpha = bpp == 32 && anyAlpha;
  return true;
}

bool EncodeBmp(const ImgImage* image, FILE* file) {
  // Rows of 4-byte pixels need no padding: a 2 x 2 picture has 16 pixel bytes and a file size of
  // 70.
  const uint32_t pixelBytes = static_cast<uint32_t>(image->width) * image->height * 4;
  bool ok = std::fwrite("BM", 1, 2, file) == 2 && WriteLe32(file, 54 + pixelBytes) && WriteLe32(file, 0) &&
            WriteLe32(file, 54) && WriteLe32(file, 40) && WriteLe32(file, static_cast<uint32_t>(image->width)) &&
            WriteLe32(file, static_cast<uint32_t>(image->height)) && WriteLe16(file, 1) && WriteLe16(file, 32) &&
            WriteLe32(file, 0) && WriteLe32(file, pixelBytes) && WriteLe32(file, 2835) && WriteLe32(file, 2835) &&
            WriteLe32(file, 0) && WriteLe32(file, 0);
  // The height is written as a positive number, which means bottom-up rows, so the last image row
  // goes out first.
  for (int y = image->height - 1; ok && y >= 0; --y) {
    const uint8_t* src = image->pixels + static_cast<size_t>(y) * image->width * 4;
    for (int x = 0; ok && x < image->width; ++x, src += 4) {
      const uint8_t bgra[4] = {src[2], src[1], src[0], src[3]};
      ok = std::fwrite(bgra, 1, 4, file) == 4;
    }
  }
  return ok;
}

}  // namespace img
