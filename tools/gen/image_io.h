// The generator's picture writers: straight-alpha RGBA images out to PNG, JPEG and TGA, byte-stable.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

// An 8-bit RGBA picture with straight (not premultiplied) alpha, rows top-down, no padding:
// rgba.size() == width * height * 4.
struct Rgba8Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// Copies a cairo ARGB32 (or RGB24) image surface into straight-alpha RGBA; flushes the surface first.
// Returns an empty image for a surface of any other format.
Rgba8Image ImageFromCairo(cairo_surface_t* surface);

// All writers return false (with a message on stderr) when the image is empty or the file cannot be
// written. No timestamps or other varying chunks: the same image gives the same bytes.
bool WritePng(const std::string& path, const Rgba8Image& image);                // RGBA 8-bit
bool WriteJpeg(const std::string& path, const Rgba8Image& image, int quality);  // baseline, 4:4:4, alpha dropped
bool WriteTga(const std::string& path, const Rgba8Image& image);                // type 2, 32 bpp, bottom-left origin
