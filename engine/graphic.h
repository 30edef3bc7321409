// graphic.h: KGraphic, one picture held as an OpenGL texture, with the 2D view, blits and screenshots.
#pragma once

#include <cstdint>

struct ImgImage;  // a decoded picture of the imaging kit (platform.h, section 12)

// The two pairs of blend factors a picture can draw its blended blits with.
enum class KBlendMode : uint8_t {
  AlphaOver = 0,         // source alpha, one minus source alpha (set at construction)
  DestinationAlpha = 1,  // source alpha, destination alpha
};

// The file formats of WriteScreenImage. Any other value writes no file.
enum class KShotFormat : int {
  Bmp = 0,
  Jpeg = 1,   // quality 90
  Targa = 2,
  Png = 3,
};

// Screen coordinates are pixels from the top-left corner, y downwards; every draw turns y into
// screenHeight - y for OpenGL. Colours and alpha are 0..1, angles degrees. Main thread only, with the
// window's rendering context current (DecodeImageFile excepted). Not copyable: it owns a texture.
class KGraphic {
 public:
  KGraphic();
  ~KGraphic();
  KGraphic(const KGraphic&) = delete;
  KGraphic& operator=(const KGraphic&) = delete;

  // ---- Pictures ----
  // The screen every picture and draw depends on; also selects nearest filtering, enables 2D
  // texturing and flat shading in the current context (if any).
  static void SetScreenSize(int16_t width, int16_t height, int16_t bits);
  // Replaces the picture with the decoded file (lower-cases fileName in place). False only for a name
  // without a known extension; a missing or undecodable file gives an empty 0x0 picture and true.
  bool ImportPicture(char* fileName, uint8_t highQuality, uint8_t keepAlpha);
  // Picks the decoder by the last of ".tga", ".jpg", ".bmp", ".png", ".pcx", ".tif" found anywhere in
  // the (lower-cased in place) name. Null without one; else an image the caller frees with Img_Free,
  // empty (0x0) when the file is missing or nothing decodes it.
  static ImgImage* DecodeImageFile(char* fileName);
  void DiscardPicture();
  static void SelectFiltering(uint8_t linear);
  void BindOwnTexture();
  float PictureWidth() const { return pictureWidth; }
  float PictureHeight() const { return pictureHeight; }

  // ---- Drawing and the 2D view ----
  static void ApplyViewTransform(float tx, float ty, float angle, float zoom, uint8_t clearFirst);
  static void ResetView();
  static void ChooseClearColor(float r, float g, float b, float a);
  // Sets the current colour that tints the next textured draws (and the font prints at opacity 1).
  static void ChooseTint(float r, float g, float b, float a);
  void SelectBlendFactors(uint8_t alphaOver);
  // Opaque blit (blending off); the current colour tints it and is left as it was.
  void PaintRegion(float sx1, float sy1, float sx2, float sy2, int16_t dx, int16_t dy, uint8_t mirrorX,
                   uint8_t mirrorY);
  // Blended blit with this picture's factors; leaves blending on and the colour as it was.
  void PaintRegionBlended(float sx1, float sy1, float sx2, float sy2, int16_t dx, int16_t dy,
                          uint8_t mirrorX, uint8_t mirrorY);
  void PaintRegionStretched(float sx1, float sy1, float sx2, float sy2, float dx1, float dy1, float dx2,
                            float dy2);
  // Rotated (counter-clockwise on screen) and zoomed about the destination's centre, faded by alpha;
  // leaves the colour opaque white. Zoom 0 or alpha <= 0 draws nothing and changes nothing.
  void PaintRegionTransformed(float sx1, float sy1, float sx2, float sy2, int16_t dx, int16_t dy,
                              float angle, float zoom, float alpha, uint8_t mirrorX, uint8_t mirrorY);
  // One quad with its top-left corner at x, y in OpenGL's upward coordinates.
  void EmitTexturedQuad(float sx1, float sy1, float sx2, float sy2, int16_t x, int16_t y, uint8_t mirrorX,
                        uint8_t mirrorY);
  // Opaque when a is exactly 1.0, else blended; leaves blending off, texturing off, colour white.
  static void PaintFilledRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a);
  static void PaintSegment(float x1, float y1, float x2, float y2, float r, float g, float b, float a);

  // ---- Screenshots ----
  // Writes the back buffer (scaled into width x height when both are above 0) to fileName, a host
  // path. False only when the pixel buffer cannot be allocated; a file that cannot be written or an
  // unknown format still gives true. The frame being built is left as it was drawn.
  static bool WriteScreenImage(const char* fileName, KShotFormat format, int32_t width, int32_t height);
  // Fills this picture with a copy of the whole back buffer. False when a buffer cannot be allocated.
  bool CaptureBackBuffer();

  // What the texture is (for tests and the screenshot code).
  float TextureWidth() const { return textureWidth; }
  float TextureHeight() const { return textureHeight; }
  uint32_t TextureTarget() const { return target; }
  uint32_t TextureName() const { return textureName; }
  static uint32_t BoundTexture() { return boundTexture; }

  static constexpr uint32_t kNothingBound = 0xFFFFFFFFu;  // boundTexture: nothing known to be bound
  static constexpr uint32_t kTexture2D = 0x0DE1;          // GL_TEXTURE_2D
  static constexpr uint32_t kTextureRectangle = 0x84F5;   // GL_TEXTURE_RECTANGLE

 private:
  // Chooses target and texture size for a w x h picture (with or without rectangle textures). An
  // imported square picture whose side is a power of two stays a 2D texture; a captured screen takes a
  // rectangle texture whenever there are any.
  void ChooseTextureSize(int w, int h, bool squareAsPlain = true);

  uint32_t textureName = 0;           // 0: no texture yet
  uint8_t* stagingPixels = nullptr;   // RGBA bytes while a texture is filled; owned, else null
  uint16_t blendSource = 0;           // GL blend factors of the blended blits
  uint16_t blendDestination = 0;
  float textureWidth = 0;             // allocated texels: the divisor of normalised coordinates
  float textureHeight = 0;
  uint32_t target = kTexture2D;
  float pictureWidth = 0;             // pixels; 0 when empty
  float pictureHeight = 0;

  static int16_t screenWidth;
  static int16_t screenHeight;
  static int16_t screenBits;
  static uint32_t boundTexture;       // the texture this class bound last, or kNothingBound
  static uint8_t linearFiltering;     // new textures get it
};
