// image.cpp: the imaging kit's image object, loading with the try-every-format fall-back, and saving.
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/imaging/imaging.h"

namespace img {

// The image must already be initialised, because its old pixels are freed first, even when the new
// size is then refused. On success bits and alpha are still 0 and false; the caller sets them.
bool Allocate(ImgImage* image, int w, int h) {
  Clear(image);
  if (w <= 0 || h <= 0 || w > kImgMaxSide || h > kImgMaxSide) return false;
  // Two sides that each pass their limit can still make too large an area, and the 64-bit product
  // keeps that test from overflowing.
  if (static_cast<int64_t>(w) * h > kImgMaxPixels) return false;
  image->pixels = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(w) * h, 4));
  if (!image->pixels) return false;
  image->width = w;
  image->height = h;
  return true;
}

// Frees the pixels but not the object, which can be filled again. Clearing an empty image is
// harmless, since free accepts null.
void Clear(ImgImage* image) {
  std::free(image->pixels);
  image->pixels = nullptr;
  image->width = image->height = image->bits = 0;
  image->alpha = false;
}

// Splitting by shifts fixes the byte order whatever the host's own: 0x1234 is written as 34 then
// 12.
bool WriteLe16(FILE* file, uint16_t v) {
  const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
  return std::fwrite(b, 1, 2, file) == 2;
}

bool WriteLe32(FILE* file, uint32_t v) {
  const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                        static_cast<uint8_t>(v >> 24)};
  return std::fwrite(b, 1, 4, file) == 4;
}

}  // namespace img

namespace {

constexpr long kMaxFileBytes = 256L * 1024 * 1024;  // larger picture files are refused

// The order the fall-back tries the formats in; Targa has no signature and so comes last.
constexpr ImgType kFallbackOrder[] = {ImgType::Png, ImgType::Jpeg, ImgType::Bmp, ImgType::Tiff,
                                      ImgType::Pcx, ImgType::Jpeg2000, ImgType::Targa};

}  // namespace

// Whatever the image held before is gone, even when decoding fails. Unknown matches no decoder and
// so reports failure, which sends Img_DecodeMemory to its fall-back list.
bool Img_DecodeAs(ImgImage* image, const uint8_t* data, size_t size, ImgType type) {
  if (!image) return false;
  img::Clear(image);
  if (size == 0 || !data) return false;
  bool ok = false;
  switch (type) {
    case ImgType::Png: ok = img::DecodePng(image, data, size); break;
    case ImgType::Jpeg: ok = img::DecodeJpeg(image, data, size); break;
    case ImgType::Tiff: ok = img::DecodeTiff(image, data, size); break;
    case ImgType::Jpeg2000: ok = img::DecodeJpeg2000(image, data, size); break;
    case ImgType::Targa: ok = img::DecodeTarga(image, data, size); break;
    case ImgType::Bmp: ok = img::DecodeBmp(image, data, size); break;
    case ImgType::Pcx: ok = img::DecodePcx(image, data, size); break;
    case ImgType::Unknown: break;
  }
  // Partial results of a failed decoder are dropped, so the next format tried starts from an empty
  // image.
  if (!ok) img::Clear(image);
  return ok;
}

// Null means only that the object could not be allocated. Data that no decoder accepts gives an
// empty image, so callers must check for pixels as well. PNG data passed as Jpeg fails once, then
// succeeds as the first entry of the fall-back list.
ImgImage* Img_DecodeMemory(const uint8_t* data, size_t size, ImgType type) {
  ImgImage* image = new (std::nothrow) ImgImage;
  if (!image) return nullptr;
  if (Img_DecodeAs(image, data, size, type)) return image;
  for (ImgType other : kFallbackOrder) {
    if (other != type && Img_DecodeAs(image, data, size, other)) return image;
  }
  return image;
}

// A file that cannot be opened or read yields an empty image, just as undecodable data does. The
// caller releases the result with Img_Free.
ImgImage* Img_LoadFile(const char* windowsName, ImgType type) {
  FILE* file = Sys_OpenFile(windowsName, "rb");
  if (!file) return new (std::nothrow) ImgImage;
  uint8_t* data = nullptr;
  long size = 0;
  // ftell returns -1 on failure, which the size > 0 test below rejects together with empty files.
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  if (size > 0 && size <= kMaxFileBytes && std::fseek(file, 0, SEEK_SET) == 0) {
    data = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size)));
    // A short read discards the whole buffer, so no decoder sees a truncated copy.
    if (data && std::fread(data, 1, static_cast<size_t>(size), file) != static_cast<size_t>(size)) {
      std::free(data);
      data = nullptr;
    }
  }
  std::fclose(file);
  ImgImage* image = data ? Img_DecodeMemory(data, static_cast<size_t>(size), type) : new (std::nothrow) ImgImage;
  std::free(data);
  return image;
}

// Unlike the loaders, this returns null for a size that Allocate refuses. rowBytes may exceed
// width * 4 when the source rows are padded.
ImgImage* Img_CreateFromBgra(const uint8_t* pixels, int width, int height, int rowBytes, bool topDown) {
  if (!pixels || rowBytes < width * 4) return nullptr;
  ImgImage* image = new (std::nothrow) ImgImage;
  if (!image) return nullptr;
  if (!img::Allocate(image, width, height)) {
    delete image;
    return nullptr;
  }
  image->bits = 32;
  image->alpha = true;
  for (int y = 0; y < height; ++y) {
    // With bottom-up input of height 3, image row 0 is read from source row 2.
    const uint8_t* src = pixels + static_cast<size_t>(topDown ? y : height - 1 - y) * rowBytes;
    uint8_t* dst = img::Row(image, y);
    for (int x = 0; x < width; ++x, src += 4, dst += 4) {
      dst[0] = src[2];
      dst[1] = src[1];
      dst[2] = src[0];
      dst[3] = src[3];
    }
  }
  return image;
}

bool Img_Save(const ImgImage* image, const char* fileName, ImgType type) {
  if (!image || !image->pixels || !fileName) return false;
  // The type is checked before the file is opened, because opening with "wb" would already empty
  // an existing file.
  if (type != ImgType::Bmp && type != ImgType::Jpeg && type != ImgType::Targa && type != ImgType::Png) return false;
  FILE* file = Sys_OpenFile(fileName, "wb");
  if (!file) return false;
  bool ok = false;
  switch (type) {
    case ImgType::Bmp: ok = img::EncodeBmp(image, file); break;
    case ImgType::Jpeg: ok = img::EncodeJpeg(image, file, 90); break;
    case ImgType::Targa: ok = img::EncodeTarga(image, file); break;
    case ImgType::Png: ok = img::EncodePng(image, file); break;
    default: break;
  }
  // Buffered bytes may reach the disk only at fclose, so its failure counts as a failed save.
  if (std::fclose(file) != 0) ok = false;
  return ok;
}

void Img_Free(ImgImage* image) {
  if (!image) return;
  img::Clear(image);
  delete image;
}

int Img_Width(const ImgImage* image) { return image ? image->width : 0; }
int Img_Height(const ImgImage* image) { return image ? image->height : 0; }
// An image without pixels reports 0 bits and no alpha.
int Img_BitCount(const ImgImage* image) { return image && image->pixels ? image->bits : 0; }
bool Img_HasAlpha(const ImgImage* image) { return image && image->pixels && image->alpha; }
const uint8_t* Img_Pixels(const ImgImage* image) { return image ? image->pixels : nullptr; }

// rgba must not be null: it is zeroed before any test, so a failed call leaves transparent black.
bool Img_GetPixel(const ImgImage* image, int x, int yFromBottom, uint8_t rgba[4]) {
  std::memset(rgba, 0, 4);
  if (!image || !image->pixels || x < 0 || yFromBottom < 0 || x >= image->width || yFromBottom >= image->height)
    return false;
  // Rows are stored top first: in an image 480 high, yFromBottom 0 is row 479.
  const size_t row = static_cast<size_t>(image->height - 1 - yFromBottom);
  std::memcpy(rgba, image->pixels + (row * image->width + x) * 4, 4);
  return true;
}

// The pointer refers to the image's own memory and is valid only until the image is cleared,
// refilled or freed. The next row up the picture starts width * 4 bytes before it, not after.
const uint8_t* Img_RowFromBottom(const ImgImage* image, int yFromBottom) {
  if (!image || !image->pixels || yFromBottom < 0 || yFromBottom >= image->height) return nullptr;
  return image->pixels + static_cast<size_t>(image->height - 1 - yFromBottom) * image->width * 4;
}
