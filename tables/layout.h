// layout.h: the row types of the pictures' layout tables (tables/layout_*.h): where each part of a
// picture lies, where the screens draw it, the boxes the generator draws into it and the texts the
// screens place in those boxes. The generator, the screens and the tests read the same rows.
#pragma once

#include <cstdint>

// A rectangle of a picture (right and bottom exclusive) and the screen place of its top-left corner.
struct PictureRegion {
  const char* name;
  int16_t left, top, right, bottom;
  int16_t x, y;

  constexpr int16_t Width() const { return int16_t(right - left); }
  constexpr int16_t Height() const { return int16_t(bottom - top); }
  // The picture column and row that land on screen column sx and row sy.
  constexpr double PictureX(double sx) const { return left + (sx - x); }
  constexpr double PictureY(double sy) const { return top + (sy - y); }
};

// A box the generator draws into a region, in screen pixels (right and bottom exclusive): its rim is
// the outermost pixel ring, and the texts placed in it keep off that rim.
struct PictureBox {
  const char* name;
  int16_t region;  // the row of the picture's region table it is drawn into
  int16_t left, top, right, bottom;

  constexpr double Width() const { return right - left; }
  constexpr double Height() const { return bottom - top; }
};

// Where a screen prints a text into a box: the left and right limits of a centred, wrapped or
// aligned print (a left print uses left, a right print right) and the row of its first line.
struct TextPlace {
  const char* name;
  int16_t box;  // the row of the picture's box table it lies in
  int16_t left, right, y;
};
