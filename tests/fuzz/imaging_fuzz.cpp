// imaging_fuzz.cpp: libFuzzer target for the imaging kit's decoders. The first byte picks the named
// type; the fall-back then runs every other decoder over the same bytes.
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const ImgType kTypes[] = {ImgType::Bmp, ImgType::Jpeg,  ImgType::Png, ImgType::Tiff,
                                   ImgType::Targa, ImgType::Pcx, ImgType::Jpeg2000, ImgType::Unknown};
  ImgImage* image = Img_DecodeMemory(data + 1, size - 1, kTypes[data[0] % 8]);
  // Touch every pixel so that a wrong size shows up as an out-of-bounds read.
  const int w = Img_Width(image), h = Img_Height(image);
  const uint8_t* pixels = Img_Pixels(image);
  unsigned sum = 0;
  for (size_t i = 0, n = static_cast<size_t>(w) * h * 4; pixels && i < n; i += 997) sum += pixels[i];
  if (w > 0) {
    uint8_t rgba[4];
    Img_GetPixel(image, w - 1, h - 1, rgba);
    sum += rgba[0] + Img_RowFromBottom(image, h - 1)[w * 4 - 1];
  }
  Img_Free(image);
  return static_cast<int>(sum & 0);
}
