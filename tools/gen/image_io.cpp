// The generator's picture writers: cairo surfaces to straight-alpha RGBA, and RGBA to PNG, JPEG and TGA.
#include "tools/gen/image_io.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>

// Gives back a default-constructed image, whose pixel vector is empty, when the surface is null,
// is not an image surface or has another pixel format. IsUsable refuses such an image, so the
// failure surfaces in whichever writer receives it.
Rgba8Image ImageFromCairo(cairo_surface_t* surface) {
  Rgba8Image image;
  if (surface == nullptr || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return image;
  cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return image;
  // Drawing that cairo still holds back must reach memory before the pixels are read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  // The stride is in bytes and may exceed width * 4, so source rows are found by stride while the
  // output rows are packed without gaps.
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (data == nullptr || width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  image.rgba.resize(size_t(width) * size_t(height) * 4);
  for (int y = 0; y < height; ++y) {
    // Cairo pixels are native-endian 32-bit words: A in the top byte, then premultiplied R, G, B.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
    uint8_t* out = &image.rgba[size_t(y) * size_t(width) * 4];
    for (int x = 0; x < width; ++x, out += 4) {
      const uint32_t p = row[x];
      // The top byte of an RGB24 pixel is undefined, so such a pixel counts as opaque.
      uint32_t a = format == CAIRO_FORMAT_RGB24 ? 255u : (p >> 24) & 0xFF;
      uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // Zero alpha must not reach the divisions below; the colour becomes black, so equal pictures
      // give equal bytes.
      if (a == 0) {
        r = g = b = 0;
      } else if (a < 255) {
        // Undoes the premultiplication, with a / 2 added to round to nearest: a stored red of 64
        // at alpha 128 gives (16320 + 64) / 128 = 128.
        r = (r * 255 + a / 2) / a;
        g = (g * 255 + a / 2) / a;
        b = (b * 255 + a / 2) / a;
        // A channel larger than its alpha would pass 255 and wrap in the cast to a byte: 130 at
        // alpha 128 gives 259, which would be stored as 3.
        if (r > 255) r = 255;
        if (g > 255) g = 255;
        if (b > 255) b = 255;
      }
      out[0] = uint8_t(r);
      out[1] = uint8_t(g);
      out[2] = uint8_t(b);
      out[3] = uint8_t(a);
    }
  }
  return image;
}

// Each writer calls this before opening its file, so a refused image leaves an existing file
// untouched. The size is computed in size_t, because the product could overflow an int.
static bool IsUsable(const std::string& path, const Rgba8Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != size_t(image.width) * size_t(image.height) * 4) {
    std::fprintf(stderr, "varnholm-gen: empty or malformed image for %s\n", path.c_str());
    return false;
  }
  return true;
}

bool WritePng(const std::string& path, const Rgba8Image& image) {
  if (!IsUsable(path, image)) return false;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "varnholm-gen: cannot write %s\n", path.c_str());
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    // In this branch info is always null, so only the write struct may need freeing.
    png_destroy_write_struct(&png, nullptr);
    std::fclose(file);
    return false;
  }
  // libpng reports errors by longjmp; nothing with a destructor lives between here and the writes.
  if (setjmp(png_jmpbuf(png))) {
    // A libpng error in any call below lands here. The variables png, info and file are not
    // changed after setjmp, so they still hold their values for the clean-up.
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    std::fprintf(stderr, "varnholm-gen: PNG encoding failed for %s\n", path.c_str());
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);  // no tIME or text chunks: the bytes depend on the pixels only
  for (int y = 0; y < image.height; ++y) {
    png_write_row(png, const_cast<png_bytep>(&image.rgba[size_t(y) * size_t(image.width) * 4]));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may only reach the disk on closing, so a full disk can first show here and the
  // result depends on it.
  const bool closed = std::fclose(file) == 0;
  if (!closed) std::fprintf(stderr, "varnholm-gen: cannot finish %s\n", path.c_str());
  return closed;
}

// Alpha is dropped, not blended: a half-transparent pixel keeps its full straight colour, and a
// fully transparent one from ImageFromCairo comes out black.
bool WriteJpeg(const std::string& path, const Rgba8Image& image, int quality) {
  if (!IsUsable(path, image)) return false;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "varnholm-gen: cannot write %s\n", path.c_str());
    return false;
  }
  // The default error handler exits the process on a libjpeg error, which fails the build as it should.
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  // The error handler must be in place before the compressor is created, since creation can
  // already report an error.
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, file);
  cinfo.image_width = JDIMENSION(image.width);
  cinfo.image_height = JDIMENSION(image.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // Needs in_color_space set beforehand, and resets quality, sampling and coding options, so those
  // settings must follow it.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  for (int c = 0; c < cinfo.num_components; ++c) {  // 4:4:4: no chroma smear around small text
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  // Costs an extra pass for Huffman tables fitted to this picture; the file shrinks and the
  // decoded pixels stay the same.
  cinfo.optimize_coding = TRUE;
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(size_t(image.width) * 3);
  // jpeg_write_scanlines advances next_scanline, which is why the loop has no counter of its own.
  while (cinfo.next_scanline < cinfo.image_height) {
    const uint8_t* src = &image.rgba[size_t(cinfo.next_scanline) * size_t(image.width) * 4];
    for (int x = 0; x < image.width; ++x) {
      row[size_t(x) * 3 + 0] = src[x * 4 + 0];
      row[size_t(x) * 3 + 1] = src[x * 4 + 1];
      row[size_t(x) * 3 + 2] = src[x * 4 + 2];
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  // Writes out what the compressor still buffers, so it must come before the file is closed;
  // libjpeg leaves the closing to the caller.
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  const bool closed = std::fclose(file) == 0;
  if (!closed) std::fprintf(stderr, "varnholm-gen: cannot finish %s\n", path.c_str());
  return closed;
}

bool WriteTga(const std::string& path, const Rgba8Image& image) {
  if (!IsUsable(path, image)) return false;
  // The header holds each dimension in 16 bits.
  if (image.width > 0xFFFF || image.height > 0xFFFF) {
    std::fprintf(stderr, "varnholm-gen: %s is too large for TGA\n", path.c_str());
    return false;
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "varnholm-gen: cannot write %s\n", path.c_str());
    return false;
  }
  // Fields left at zero mean no image ID, no colour map and an origin at 0, 0.
  uint8_t header[18] = {};
  header[2] = 2;  // uncompressed true colour
  // Low byte first: a width of 300 is stored as 44, 1.
  header[12] = uint8_t(image.width & 0xFF);
  header[13] = uint8_t(image.width >> 8);
  header[14] = uint8_t(image.height & 0xFF);
  header[15] = uint8_t(image.height >> 8);
  header[16] = 32;
  header[17] = 0x08;  // 8 alpha bits, origin bottom-left
  bool ok = std::fwrite(header, 1, sizeof header, file) == sizeof header;
  std::vector<uint8_t> row(size_t(image.width) * 4);
  // The last row goes first to match the bottom-left origin in the header; a failed write ends the
  // loop through ok.
  for (int y = image.height - 1; ok && y >= 0; --y) {
    const uint8_t* src = &image.rgba[size_t(y) * size_t(image.width) * 4];
    for (int x = 0; x < image.width; ++x) {  // stored as B, G, R, A
      row[size_t(x) * 4 + 0] = src[x * 4 + 2];
      row[size_t(x) * 4 + 1] = src[x * 4 + 1];
      row[size_t(x) * 4 + 2] = src[x * 4 + 0];
      row[size_t(x) * 4 + 3] = src[x * 4 + 3];
    }
    ok = std::fwrite(row.data(), 1, row.size(), file) == row.size();
  }
  // The close stands on the left of && so that it runs even after a failed write.
  ok = (std::fclose(file) == 0) && ok;
  if (!ok) std::fprintf(stderr, "varnholm-gen: cannot write %s\n", path.c_str());
  return ok;
}
