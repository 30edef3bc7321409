// graphic_shot.cpp: KGraphic screenshots: the back buffer captured into a picture, scaled, read back and
// handed to the imaging kit, then drawn back so that the frame being built is not disturbed.
#include <GL/gl.h>

#include <cstdlib>
#include <new>

#include "engine/graphic.h"
#include "platform/platform.h"

bool KGraphic::CaptureBackBuffer() {
  DiscardPicture();  // a picture captured twice would otherwise leak its first texture
  const int W = screenWidth, H = screenHeight;
  ChooseTextureSize(W, H, false);
  const size_t tw = static_cast<size_t>(textureWidth), th = static_cast<size_t>(textureHeight);
  uint8_t* read = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(W) * H * 4 + 4));
  stagingPixels = static_cast<uint8_t*>(std::malloc(tw * th * 4 + 4));
  if (!read || !stagingPixels) {
    std::free(read);
    std::free(stagingPixels);
    stagingPixels = nullptr;
    return false;
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, read);
  // Back-buffer row r (from the bottom) becomes staging row H - 1 - r: row 0 is the screen's top.
  for (int r = 0; r < H; ++r) {
    const uint8_t* from = read + static_cast<size_t>(r) * W * 4;
    uint8_t* to = stagingPixels + static_cast<size_t>(H - 1 - r) * tw * 4;
    for (int x = 0; x < W; ++x) {
      to[x * 4 + 0] = from[x * 4 + 0];
      to[x * 4 + 1] = from[x * 4 + 1];
      to[x * 4 + 2] = from[x * 4 + 2];
    }
  }
  glEnable(target);
  glLoadIdentity();
  GLuint name = 0;
  glGenTextures(1, &name);
  textureName = name;
  BindOwnTexture();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(target, 0, GL_RGB, static_cast<GLsizei>(tw), static_cast<GLsizei>(th), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               stagingPixels);
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP);
  pictureWidth = static_cast<float>(W);
  pictureHeight = static_cast<float>(H);
  std::free(read);
  std::free(stagingPixels);
  stagingPixels = nullptr;
  return true;
}

bool KGraphic::WriteScreenImage(const char* fileName, KShotFormat format, int32_t width, int32_t height) {
  const int W = screenWidth, H = screenHeight;
  KGraphic* shot = new (std::nothrow) KGraphic;
  if (!shot) return false;
  shot->CaptureBackBuffer();
  if (width > 0 && height > 0) {
    shot->PaintRegionStretched(0, 0, static_cast<float>(W), static_cast<float>(H), 0, static_cast<float>(H - height),
                               static_cast<float>(width), static_cast<float>(H));
  } else {
    width = W;
    height = H;
  }
  // Sizes beyond what the kit can hold are refused like a buffer that cannot be had.
  uint8_t* pixels = nullptr;
  if (width <= kImgMaxSide && height <= kImgMaxSide)
    pixels = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(width) * height * 4 + 4));
  if (!pixels) {
    delete shot;
    return false;
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
    const uint8_t red = pixels[i * 4];
    pixels[i * 4] = pixels[i * 4 + 2];
    pixels[i * 4 + 2] = red;
  }
  ImgType type = ImgType::Unknown;
  switch (format) {
    case KShotFormat::Bmp: type = ImgType::Bmp; break;
    case KShotFormat::Jpeg: type = ImgType::Jpeg; break;
    case KShotFormat::Targa: type = ImgType::Targa; break;
    case KShotFormat::Png: type = ImgType::Png; break;
  }
  if (type != ImgType::Unknown) {
    ImgImage* image = Img_CreateFromBgra(pixels, width, height, width * 4, false);
    if (image) Img_Save(image, fileName, type);  // a file that cannot be written is not a failure here
    Img_Free(image);
  }
  std::free(pixels);
  shot->PaintRegion(0, 0, static_cast<float>(W), static_cast<float>(H), 0, 0, 0, 0);
  delete shot;
  return true;
}
