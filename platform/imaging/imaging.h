// imaging.h: what the imaging kit's format files share: the image object and one entry per codec.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/platform.h"

// RGBA bytes, top row first. Empty: width = height = 0, pixels null.
struct ImgImage {
  int width = 0;
  int height = 0;
  int bits = 0;         // as the file stored it: 8 (palette or grey), 24 or 32
  bool alpha = false;   // the file carries an alpha channel
  uint8_t* pixels = nullptr;  // malloc'd, width x height x 4
};

namespace img {

// Makes the image w x h (pixels zeroed) after checking the size limits. False, image empty, when the
// size is out of range or there is no memory.
bool Allocate(ImgImage* image, int w, int h);
void Clear(ImgImage* image);
inline uint8_t* Row(ImgImage* image, int y) { return image->pixels + static_cast<size_t>(y) * image->width * 4; }

// Each decoder fills the image or returns false with the image empty. data may be null when size is 0.
bool DecodePng(ImgImage* image, const uint8_t* data, size_t size);
bool DecodeJpeg(ImgImage* image, const uint8_t* data, size_t size);
bool DecodeTiff(ImgImage* image, const uint8_t* data, size_t size);
bool DecodeJpeg2000(ImgImage* image, const uint8_t* data, size_t size);
bool DecodeTarga(ImgImage* image, const uint8_t* data, size_t size);
bool DecodeBmp(ImgImage* image, const uint8_t* data, size_t size);
bool DecodePcx(ImgImage* image, const uint8_t* data, size_t size);

// Each encoder writes a non-empty image to an open file; false on a write error.
bool EncodePng(const ImgImage* image, FILE* file);
bool EncodeJpeg(const ImgImage* image, FILE* file, int quality);
bool EncodeTarga(const ImgImage* image, FILE* file);
bool EncodeBmp(const ImgImage* image, FILE* file);

// Little-endian reads from a byte array whose bounds the caller checked.
inline uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
bool WriteLe16(FILE* file, uint16_t v);
bool WriteLe32(FILE* file, uint32_t v);

}  // namespace img
