// jpeg.cpp: JPEG decoding and encoding of the imaging kit, over libjpeg (release 6b interface).
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/imaging/imaging.h"

namespace img {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back here.
struct JpegError {
  jpeg_error_mgr manager;
  jmp_buf back;
  bool dataEnded = false;  // the file ended before the picture did
};

void ExitOnError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->back, 1); }
void IgnoreMessage(j_common_ptr) {}
// libjpeg only warns when the data runs out and fills the rest of the picture with grey; a picture cut
// short is taken as one that does not decode.
void NoteWarning(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) reinterpret_cast<JpegError*>(info->err)->dataEnded = true;
}

}  // namespace

bool DecodeJpeg(ImgImage* image, const uint8_t* data, size_t size) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = ExitOnError;
  error.manager.output_message = IgnoreMessage;
  error.manager.emit_message = NoteWarning;
  // Everything the jump may cross is set up before setjmp; the row buffer lives in the image.
  if (setjmp(error.back)) {
    jpeg_destroy_decompress(&info);
    Clear(image);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  if (info.image_width > static_cast<JDIMENSION>(kImgMaxSide) ||
      info.image_height > static_cast<JDIMENSION>(kImgMaxSide) ||
      !Allocate(image, static_cast<int>(info.image_width), static_cast<int>(info.image_height))) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_start_decompress(&info);
  if (info.output_components != 3 || static_cast<int>(info.output_width) != image->width ||
      static_cast<int>(info.output_height) != image->height) {
    jpeg_destroy_decompress(&info);
    Clear(image);
    return false;
  }
  // Each row is decoded as RGB into the front of its own RGBA row, then spread out from the back.
  while (info.output_scanline < info.output_height) {
    uint8_t* row = Row(image, static_cast<int>(info.output_scanline));
    JSAMPROW rows[1] = {row};
    if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
    for (int x = image->width - 1; x >= 0; --x) {
      row[x * 4 + 3] = 255;
      row[x * 4 + 2] = row[x * 3 + 2];
      row[x * 4 + 1] = row[x * 3 + 1];
      row[x * 4 + 0] = row[x * 3 + 0];
    }
  }
  if (error.dataEnded || info.output_scanline < info.output_height) {
    jpeg_destroy_decompress(&info);
    Clear(image);
    return false;
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  image->bits = 24;
  image->alpha = false;
  return true;
}

bool EncodeJpeg(const ImgImage* image, FILE* file, int quality) {
  uint8_t* rgb = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(image->width) * 3));
  if (!rgb) return false;
  jpeg_compress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = ExitOnError;
  error.manager.output_message = IgnoreMessage;
  if (setjmp(error.back)) {
    jpeg_destroy_compress(&info);
    std::free(rgb);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(image->width);
  info.image_height = static_cast<JDIMENSION>(image->height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < image->height; ++y) {
    const uint8_t* src = image->pixels + static_cast<size_t>(y) * image->width * 4;
    for (int x = 0; x < image->width; ++x) std::memcpy(rgb + x * 3, src + x * 4, 3);
    JSAMPROW rows[1] = {rgb};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::free(rgb);
  return std::ferror(file) == 0;
}

}  // namespace img
