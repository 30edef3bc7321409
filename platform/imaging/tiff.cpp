// tiff.cpp: TIFF decoding of the imaging kit, over libtiff reading from memory.
#include <tiffio.h>

#include <algorithm>
#include <cstring>

#include "platform/imaging/imaging.h"

namespace img {
namespace {

struct MemoryFile {
  const uint8_t* data;
  toff_t size;
  toff_t at;
};

tsize_t ReadMemory(thandle_t h, tdata_t buffer, tsize_t bytes) {
  MemoryFile* m = static_cast<MemoryFile*>(h);
  if (bytes <= 0 || m->at >= m->size) return 0;
  toff_t n = static_cast<toff_t>(bytes);
  if (n > m->size - m->at) n = m->size - m->at;
  std::memcpy(buffer, m->data + m->at, static_cast<size_t>(n));
  m->at += n;
  return static_cast<tsize_t>(n);
}
tsize_t WriteNothing(thandle_t, tdata_t, tsize_t) { return 0; }
toff_t SeekMemory(thandle_t h, toff_t offset, int whence) {
  MemoryFile* m = static_cast<MemoryFile*>(h);
  toff_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->at : m->size;
  const toff_t to = base + offset;  // toff_t is unsigned: a negative step wraps far past the end
  if (to > m->size) return static_cast<toff_t>(-1);
  m->at = to;
  return to;
}
int CloseMemory(thandle_t) { return 0; }
toff_t SizeOfMemory(thandle_t h) { return static_cast<MemoryFile*>(h)->size; }
int MapNothing(thandle_t, tdata_t*, toff_t*) { return 0; }
void UnmapNothing(thandle_t, tdata_t, toff_t) {}

}  // namespace

bool DecodeTiff(ImgImage* image, const uint8_t* data, size_t size) {
  if (size < 8 || !((data[0] == 'I' && data[1] == 'I') || (data[0] == 'M' && data[1] == 'M'))) return false;
  // libtiff prints its warnings and errors by default; a corrupt picture is only an empty one here.
  TIFFSetErrorHandler(nullptr);
  TIFFSetWarningHandler(nullptr);
  MemoryFile m{data, static_cast<toff_t>(size), 0};
  TIFF* tif = TIFFClientOpen("memory", "rm", &m, ReadMemory, WriteNothing, SeekMemory, CloseMemory,
                             SizeOfMemory, MapNothing, UnmapNothing);
  if (!tif) return false;
  uint32_t w = 0, h = 0;
  uint16_t samples = 0, extraCount = 0, bitsPerSample = 0;
  uint16_t* extra = nullptr;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bitsPerSample);
  TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
  bool ok = w > 0 && h > 0 && w <= static_cast<uint32_t>(kImgMaxSide) && h <= static_cast<uint32_t>(kImgMaxSide) &&
            Allocate(image, static_cast<int>(w), static_cast<int>(h));
  const bool unassociated = extraCount > 0 && extra && extra[0] == EXTRASAMPLE_UNASSALPHA;
  // The RGBA reader packs each pixel into a 32-bit word; it is unpacked into bytes in place.
  if (ok) {
    uint32_t* words = reinterpret_cast<uint32_t*>(image->pixels);
    ok = TIFFReadRGBAImageOriented(tif, w, h, words, ORIENTATION_TOPLEFT, 0) != 0;
    for (size_t i = 0, n = static_cast<size_t>(w) * h; ok && i < n; ++i) {
      const uint32_t v = words[i];
      uint8_t* p = image->pixels + i * 4;
      p[0] = static_cast<uint8_t>(TIFFGetR(v));
      p[1] = static_cast<uint8_t>(TIFFGetG(v));
      p[2] = static_cast<uint8_t>(TIFFGetB(v));
      p[3] = static_cast<uint8_t>(TIFFGetA(v));
      // The RGBA reader premultiplies unassociated alpha; the engine wants the colours as stored.
      if (unassociated && p[3] != 0 && p[3] != 255)
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::min(255, (p[c] * 255 + p[3] / 2) / p[3]));
    }
  }
  TIFFClose(tif);
  if (!ok) {
    Clear(image);
    return false;
  }
  image->alpha = extraCount > 0;
  image->bits = image->alpha ? 32 : (samples >= 3 ? 24 : 8);
  return true;
}

}  // namespace img
