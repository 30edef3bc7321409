// graphic_draw.cpp: KGraphic drawing: the 2D view, blits, filled rectangles and lines, in OpenGL 1.1
// immediate mode. Caller y grows downwards; OpenGL's grows upwards, hence screenHeight - y everywhere.
#include <GL/gl.h>

#include "engine/graphic.h"

namespace {

constexpr GLenum kSourceAlpha = 0x302;
constexpr GLenum kOneMinusSourceAlpha = 0x303;
constexpr GLenum kDestinationAlpha = 0x304;

}  // namespace

// Sets up a projection of one unit per pixel with the origin at the bottom left, then a model-view
// matrix that turns and zooms about the screen centre. With an 800 by 600 screen and zoom 2, the
// point (400, 300) stays put while (500, 300) moves to (600, 300).
void KGraphic::ApplyViewTransform(float tx, float ty, float angle, float zoom, uint8_t clearFirst) {
  const int halfW = screenWidth / 2, halfH = screenHeight / 2;
  boundTexture = kNothingBound;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, screenWidth, 0, screenHeight, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  // Only the exact value 1 clears, using the colour last given to ChooseClearColor; the matrices
  // have no effect on the clear.
  if (clearFirst == 1) glClear(GL_COLOR_BUFFER_BIT);
  glLoadIdentity();
  // OpenGL applies these to a vertex in reverse order: shift by tx and ty, move the screen centre
  // to the origin, scale, rotate, move back. Reordering them would change the pivot, or make the
  // shift ignore the zoom and angle.
  glTranslatef(static_cast<float>(halfW), static_cast<float>(halfH), 0);
  glRotatef(angle, 0, 0, 1);
  glScalef(zoom, zoom, 0);
  glTranslatef(static_cast<float>(-halfW), static_cast<float>(-halfH), 0);
  glTranslatef(tx, ty, 0);
  glDisable(GL_DEPTH_TEST);
}

void KGraphic::ResetView() { ApplyViewTransform(0, 0, 0, 1.0f, 0); }

void KGraphic::ChooseClearColor(float r, float g, float b, float a) { glClearColor(r, g, b, a); }

void KGraphic::ChooseTint(float r, float g, float b, float a) { glColor4f(r, g, b, a); }

// Only stores the factors; they reach OpenGL when a blended, stretched or transformed region is
// painted. Filled rectangles and lines use their own fixed pair.
void KGraphic::SelectBlendFactors(uint8_t alphaOver) {
  blendSource = kSourceAlpha;
  blendDestination = alphaOver != 0 ? kOneMinusSourceAlpha : kDestinationAlpha;
}

// Here y is the top edge already flipped to OpenGL's direction, and the quad extends down from it.
// A 32 by 16 source at x 100, y 500 covers (100, 500) to (132, 484).
void KGraphic::EmitTexturedQuad(float sx1, float sy1, float sx2, float sy2, int16_t x, int16_t y, uint8_t mirrorX,
                                uint8_t mirrorY) {
  const int w = static_cast<int16_t>(sx2 - sx1);
  const int h = static_cast<int16_t>(sy2 - sy1);
  // Source corners for top-left, bottom-left, bottom-right, top-right.
  float s[4], t[4];
  // Mirroring swaps source coordinates and leaves the vertices alone, so a mirrored picture covers
  // the same screen area.
  if (mirrorX == 0 && mirrorY == 0) {
    s[0] = sx1, t[0] = sy1, s[1] = sx1, t[1] = sy2, s[2] = sx2, t[2] = sy2, s[3] = sx2, t[3] = sy1;
  } else if (mirrorX == 1 && mirrorY == 0) {
    s[0] = sx2, t[0] = sy1, s[1] = sx2, t[1] = sy2, s[2] = sx1, t[2] = sy2, s[3] = sx1, t[3] = sy1;
  } else if (mirrorX == 1 && mirrorY == 1) {
    s[0] = sx2, t[0] = sy2, s[1] = sx2, t[1] = sy1, s[2] = sx1, t[2] = sy1, s[3] = sx1, t[3] = sy2;
  } else {  // mirrorY only, and any other flag values
    s[0] = sx1, t[0] = sy2, s[1] = sx1, t[1] = sy1, s[2] = sx2, t[2] = sy1, s[3] = sx2, t[3] = sy2;
  }
  // Normalised coordinates for a 2D texture; a rectangle texture takes texels. A picture never
  // imported has no size: its coordinates stay finite.
  const bool normalised = target == kTexture2D;
  // With a 256-wide 2D texture, texel 64 becomes 0.25; with a rectangle texture it stays 64.
  const float ds = normalised && textureWidth > 0 ? 1.0f / textureWidth : 1.0f;
  const float dt = normalised && textureHeight > 0 ? 1.0f / textureHeight : 1.0f;
  const int px[4] = {x, x, x + w, x + w};
  const int py[4] = {y, y - h, y - h, y};
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    glTexCoord2f(s[i] * ds, t[i] * dt);
    glVertex3i(px[i], py[i], 0);
  }
  glEnd();
}

void KGraphic::PaintRegion(float sx1, float sy1, float sx2, float sy2, int16_t dx, int16_t dy, uint8_t mirrorX,
                           uint8_t mirrorY) {
  BindOwnTexture();
  glDisable(GL_BLEND);
  glPushMatrix();
  EmitTexturedQuad(sx1, sy1, sx2, sy2, dx, static_cast<int16_t>(screenHeight - dy), mirrorX, mirrorY);
  glPopMatrix();
}

void KGraphic::PaintRegionBlended(float sx1, float sy1, float sx2, float sy2, int16_t dx, int16_t dy,
                                  uint8_t mirrorX, uint8_t mirrorY) {
  BindOwnTexture();
  glEnable(GL_BLEND);
  glBlendFunc(blendSource, blendDestination);
  glPushMatrix();
  EmitTexturedQuad(sx1, sy1, sx2, sy2, dx, static_cast<int16_t>(screenHeight - dy), mirrorX, mirrorY);
  glPopMatrix();
}

// The destination is given by two corners, so its size is independent of the source's. Fractions
// are dropped after the flip: with a height of 600, dy1 = 10.5 gives 589.5 and then 589.
void KGraphic::PaintRegionStretched(float sx1, float sy1, float sx2, float sy2, float dx1, float dy1, float dx2,
                                    float dy2) {
  BindOwnTexture();
  glEnable(GL_BLEND);
  glBlendFunc(blendSource, blendDestination);
  glPushMatrix();
  glPushMatrix();
  const bool normalised = target == kTexture2D;
  const float ds = normalised && textureWidth > 0 ? 1.0f / textureWidth : 1.0f;
  const float dt = normalised && textureHeight > 0 ? 1.0f / textureHeight : 1.0f;
  const float H = screenHeight;
  const int top = static_cast<int>(H - dy1), bottom = static_cast<int>(H - dy2);
  const int left = static_cast<int>(dx1), right = static_cast<int>(dx2);
  glBegin(GL_QUADS);
  glTexCoord2f(sx1 * ds, sy1 * dt);
  glVertex3i(left, top, 0);
  glTexCoord2f(sx1 * ds, sy2 * dt);
  glVertex3i(left, bottom, 0);
  glTexCoord2f(sx2 * ds, sy2 * dt);
  glVertex3i(right, bottom, 0);
  glTexCoord2f(sx2 * ds, sy1 * dt);
  glVertex3i(right, top, 0);
  glEnd();
  glPopMatrix();
  glPopMatrix();
}

void KGraphic::PaintRegionTransformed(float sx1, float sy1, float sx2, float sy2, int16_t dx, int16_t dy,
                                      float angle, float zoom, float alpha, uint8_t mirrorX, uint8_t mirrorY) {
  // Leaves before any OpenGL state is touched, so the current colour also survives a skipped draw.
  if (zoom == 0 || alpha <= 0) return;
  const float halfW = (sx2 - sx1) * 0.5f, halfH = (sy2 - sy1) * 0.5f;
  const int16_t Y = static_cast<int16_t>(screenHeight - dy);
  const bool plain = angle == 0 && zoom == 1;
  glPushMatrix();
  if (!plain) {
    // The origin moves to the middle of the destination so that rotation and zoom pivot there, and
    // the quad is then emitted around it. For a 32 by 16 region at (100, 100) on a 600-high
    // screen, the centre is (116, 492) and the quad starts at (-16, 8).
    glTranslatef(dx + halfW, Y - halfH, 0);
    if (angle != 0) glRotatef(angle, 0, 0, 1);
    if (zoom != 1) glScalef(zoom, zoom, 0);
  }
  // At alpha 1 the colour set through ChooseTint still applies; any other alpha replaces it with
  // white.
  if (alpha != 1) glColor4f(1, 1, 1, alpha);
  BindOwnTexture();
  glEnable(GL_BLEND);
  glBlendFunc(blendSource, blendDestination);
  glPushMatrix();
  if (plain) EmitTexturedQuad(sx1, sy1, sx2, sy2, dx, Y, mirrorX, mirrorY);
  else EmitTexturedQuad(sx1, sy1, sx2, sy2, static_cast<int16_t>(-halfW), static_cast<int16_t>(halfH), mirrorX, mirrorY);
  glPopMatrix();
  // The matrix stack does not hold the colour, so it is reset by hand; a tint must be chosen again
  // before the next draw.
  glColor4f(1, 1, 1, 1);
  glPopMatrix();
}

void KGraphic::PaintFilledRect(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
  boundTexture = kNothingBound;
  glDisable(GL_TEXTURE_2D);
  glDisable(kTextureRectangle);
  // Exactly 1 needs no blending, and glColor3f sets alpha to 1 itself.
  if (a == 1.0f) {
    glDisable(GL_BLEND);
    glColor3f(r, g, b);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(kSourceAlpha, kOneMinusSourceAlpha);
    glColor4f(r, g, b, a);
  }
  const float H = screenHeight;
  const int left = static_cast<int>(x1), right = static_cast<int>(x2);
  const int top = static_cast<int>(H - y1), bottom = static_cast<int>(H - y2);
  glBegin(GL_QUADS);
  glVertex2i(left, top);
  glVertex2i(right, top);
  glVertex2i(right, bottom);
  glVertex2i(left, bottom);
  glEnd();
  // Leaves blending off and the colour white, so the fill colour does not carry over into later
  // drawing.
  glDisable(GL_BLEND);
  glColor4f(1, 1, 1, 1);
}

// Unlike the filled rectangle, this keeps fractional coordinates and blends even when a is 1.
void KGraphic::PaintSegment(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
  boundTexture = kNothingBound;
  glEnable(GL_BLEND);
  glBlendFunc(kSourceAlpha, kOneMinusSourceAlpha);
  glDisable(GL_TEXTURE_2D);
  glDisable(kTextureRectangle);
  glColor4f(r, g, b, a);
  glLineWidth(1.0f);
  const float H = screenHeight;
  glBegin(GL_LINE_LOOP);
  glVertex2f(x1, H - y1);
  glVertex2f(x2, H - y2);
  glEnd();
  glDisable(GL_BLEND);
  glColor4f(1, 1, 1, 1);
}
