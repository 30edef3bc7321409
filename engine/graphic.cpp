// graphic.cpp: KGraphic pictures: construction, the screen size, decoding, texture sizes, upload,
// filtering and the binding cache. Drawing is in graphic_draw.cpp, screenshots in graphic_shot.cpp.
#include "engine/graphic.h"

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>

#include "engine/display.h"
#include "engine/system.h"
#include "platform/platform.h"

#ifndef GL_MAX_RECTANGLE_TEXTURE_SIZE
#define GL_MAX_RECTANGLE_TEXTURE_SIZE 0x84F8
#endif

int16_t KGraphic::screenWidth = 0;
int16_t KGraphic::screenHeight = 0;
int16_t KGraphic::screenBits = 0;
uint32_t KGraphic::boundTexture = KGraphic::kNothingBound;
uint8_t KGraphic::linearFiltering = 0;

namespace {

// The decoders by the text that names them, in the order they are searched for; the last one found
// in a name wins.
struct ExtensionType {
  const char* text;
  ImgType type;
};
constexpr ExtensionType kExtensions[] = {
    {".tga", ImgType::Targa}, {".jpg", ImgType::Jpeg}, {".bmp", ImgType::Bmp},
    {".png", ImgType::Png},   {".pcx", ImgType::Pcx},  {".tif", ImgType::Tiff},
};

// The smallest power of two at or above side, never below 4.
int PowerOfTwoAtLeast(int side) {
  int p = 2;
  do p *= 2;
  while (p < side);
  return p;
}

}  // namespace

KGraphic::KGraphic() {
  if (screenWidth == 0)
    KSystem::ShowAlert("Screen Dimensions not specified, you will not see anything",
                       "KGraphic::SetScreenSize Not Called!");
  SelectBlendFactors(1);
  target = kTexture2D;
}

KGraphic::~KGraphic() { DiscardPicture(); }

void KGraphic::SetScreenSize(int16_t width, int16_t height, int16_t bits) {
  screenWidth = width;
  screenHeight = height;
  screenBits = bits;
  SelectFiltering(0);
  glEnable(GL_TEXTURE_2D);
  glShadeModel(GL_FLAT);
}

ImgImage* KGraphic::DecodeImageFile(char* fileName) {
  if (!fileName) return nullptr;
  for (char* c = fileName; *c; ++c)
    if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c - 'A' + 'a');
  ImgType type = ImgType::Unknown;
  for (const ExtensionType& e : kExtensions)
    if (std::strstr(fileName, e.text)) type = e.type;
  if (type == ImgType::Unknown) return nullptr;
  // The host path mapping matches each component regardless of case, so the lower-cased name still
  // opens GFX/Ball.PNG on a case-sensitive file system.
  return Img_LoadFile(fileName, type);
}

void KGraphic::ChooseTextureSize(int w, int h, bool squareAsPlain) {
  const int p = PowerOfTwoAtLeast(w > h ? w : h);
  if (!KDisplay::SupportsRectTextures() || (squareAsPlain && w == p && h == p)) {
    target = kTexture2D;
    textureWidth = textureHeight = static_cast<float>(p);
  } else {
    target = kTextureRectangle;
    textureWidth = static_cast<float>(w);
    textureHeight = static_cast<float>(h);
  }
}

bool KGraphic::ImportPicture(char* fileName, uint8_t highQuality, uint8_t keepAlpha) {
  DiscardPicture();
  ImgImage* image = DecodeImageFile(fileName);
  if (!image) return false;
  int w = Img_Width(image) & 0xFFFF;
  int h = Img_Height(image) & 0xFFFF;
  const int bits = Img_HasAlpha(image) ? 32 : (Img_BitCount(image) & 0xFF);

  glLoadIdentity();
  glFlush();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

  // A picture larger than this context's textures would fail to upload and draw garbage, and one whose
  // padded square is larger than any picture may be (a 16384x1 strip pads to 16384x16384, a GiB of
  // staging bytes) is a hostile file: either is taken as one that did not decode.
  ChooseTextureSize(w, h);
  GLint maxSide = 0;
  glGetIntegerv(target == kTexture2D ? GL_MAX_TEXTURE_SIZE : GL_MAX_RECTANGLE_TEXTURE_SIZE, &maxSide);
  const bool beyondPictures = textureWidth > kImgMaxSide || textureHeight > kImgMaxSide ||
                              double(textureWidth) * textureHeight > double(kImgMaxPixels);
  if (beyondPictures || (maxSide > 0 && (textureWidth > maxSide || textureHeight > maxSide))) {
    w = h = 0;
    ChooseTextureSize(0, 0);
  }
  pictureWidth = static_cast<float>(w);
  pictureHeight = static_cast<float>(h);

  const size_t tw = static_cast<size_t>(textureWidth), th = static_cast<size_t>(textureHeight);
  stagingPixels = static_cast<uint8_t*>(std::calloc(tw * th * 4 + 4, 1));
  if (!stagingPixels) {
    Img_Free(image);
    pictureWidth = pictureHeight = 0;
    return false;
  }
  // The kit counts its rows from the bottom: texture row y, counted from the top, is the kit's row
  // h - 1 - y, so row 0 of the texture holds the top row of the picture.
  for (int y = 0; y < h; ++y) {
    const uint8_t* from = Img_RowFromBottom(image, h - 1 - y);
    if (!from) break;
    uint8_t* to = stagingPixels + static_cast<size_t>(y) * tw * 4;
    std::memcpy(to, from, static_cast<size_t>(w) * 4);
    if (bits != 32)
      for (int x = 0; x < w; ++x) to[x * 4 + 3] = 255;
  }
  Img_Free(image);

  glLoadIdentity();
  GLuint name = 0;
  glGenTextures(1, &name);
  textureName = name;
  glDisable(GL_TEXTURE_2D);
  glDisable(kTextureRectangle);
  glEnable(target);
  glBindTexture(target, textureName);
  boundTexture = textureName;

  GLint internal;
  if (keepAlpha == 1) internal = highQuality == 1 ? GL_RGBA8 : GL_RGBA;
  else internal = highQuality == 1 ? GL_RGB8 : GL_RGB;
  glTexImage2D(target, 0, internal, static_cast<GLsizei>(tw), static_cast<GLsizei>(th), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, stagingPixels);
  SelectFiltering(linearFiltering);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP);

  std::free(stagingPixels);
  stagingPixels = nullptr;
  return true;
}

void KGraphic::DiscardPicture() {
  std::free(stagingPixels);
  stagingPixels = nullptr;
  if (textureName != 0) {
    GLuint name = textureName;
    glDeleteTextures(1, &name);
    // OpenGL hands a deleted name out again: the cache must not take the next picture that gets it
    // for already bound.
    if (boundTexture == textureName) boundTexture = kNothingBound;
    textureName = 0;
  }
  pictureWidth = pictureHeight = 0;
}

void KGraphic::SelectFiltering(uint8_t linear) {
  linearFiltering = linear;
  const GLint filter = linear == 1 ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  if (KDisplay::SupportsRectTextures()) {
    glTexParameteri(kTextureRectangle, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(kTextureRectangle, GL_TEXTURE_MAG_FILTER, filter);
  }
}

void KGraphic::BindOwnTexture() {
  if (boundTexture == textureName) return;
  if (target == kTexture2D) {
    glEnable(GL_TEXTURE_2D);
    glDisable(kTextureRectangle);
  } else {
    glEnable(kTextureRectangle);
    glDisable(GL_TEXTURE_2D);
  }
  glBindTexture(target, textureName);
  boundTexture = textureName;
}
