// jpeg2000.cpp: JPEG-2000 decoding of the imaging kit (JP2 files and raw codestreams), over OpenJPEG.
#include <openjpeg.h>

#include <cstring>

#include "platform/imaging/imaging.h"

namespace img {
namespace {

// Decodes a JP2 file or a raw codestream held in memory into RGBA bytes. DecodeJpeg2000 picks the
// format by its signature, gives OpenJPEG read, skip and seek callbacks that share one
// MemoryStream cursor, checks the size in the header, decodes, and turns the samples into bytes
// with Sample. The cursor lives on DecodeJpeg2000's stack and borrows the caller's bytes, so both
// must outlast the stream.
struct MemoryStream {
  const uint8_t* data;
  OPJ_SIZE_T size;
  OPJ_SIZE_T at;
};

OPJ_SIZE_T ReadStream(void* buffer, OPJ_SIZE_T bytes, void* user) {
  MemoryStream* m = static_cast<MemoryStream*>(user);
  // OpenJPEG takes -1, not 0, as the end of the data.
  if (m->at >= m->size) return static_cast<OPJ_SIZE_T>(-1);
  if (bytes > m->size - m->at) bytes = m->size - m->at;
  std::memcpy(buffer, m->data + m->at, bytes);
  m->at += bytes;
  return bytes;
}
OPJ_OFF_T SkipStream(OPJ_OFF_T bytes, void* user) {
  MemoryStream* m = static_cast<MemoryStream*>(user);
  // A step back past the start is refused and one past the end stops at the end. The result is the
  // distance really moved, and at never exceeds size, so the subtractions cannot wrap.
  if (bytes < 0) {
    if (static_cast<OPJ_SIZE_T>(-bytes) > m->at) return -1;
  } else if (static_cast<OPJ_SIZE_T>(bytes) > m->size - m->at) {
    bytes = static_cast<OPJ_OFF_T>(m->size - m->at);
  }
  m->at += bytes;
  return bytes;
}
OPJ_BOOL SeekStream(OPJ_OFF_T to, void* user) {
  MemoryStream* m = static_cast<MemoryStream*>(user);
  if (to < 0 || static_cast<OPJ_SIZE_T>(to) > m->size) return OPJ_FALSE;
  m->at = static_cast<OPJ_SIZE_T>(to);
  return OPJ_TRUE;
}
void Quiet(const char*, void*) {}

// One component sample scaled to 0..255.
uint8_t Sample(const opj_image_comp_t& c, size_t i) {
  int64_t v = c.data[i];
  // Signed samples move up by half their range: at 8 bits, -128 becomes 0 and 127 becomes 255.
  if (c.sgnd) v += int64_t{1} << (c.prec - 1);
  if (v < 0) v = 0;
  // Deeper samples drop their low bits (12 bits: 4095 >> 4 = 255); shallower ones are stretched to
  // the full range (4 bits: 8 * 255 / 15 = 136).
  if (c.prec > 8) v >>= (c.prec - 8);
  else if (c.prec < 8) v = v * 255 / ((int64_t{1} << c.prec) - 1);
  return static_cast<uint8_t>(v > 255 ? 255 : v);
}

}  // namespace

bool DecodeJpeg2000(ImgImage* image, const uint8_t* data, size_t size) {
  static const uint8_t kJp2[12] = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
  static const uint8_t kCodestream[4] = {0xFF, 0x4F, 0xFF, 0x51};
  OPJ_CODEC_FORMAT format;
  if (size >= 12 && std::memcmp(data, kJp2, 12) == 0) format = OPJ_CODEC_JP2;
  else if (size >= 4 && std::memcmp(data, kCodestream, 4) == 0) format = OPJ_CODEC_J2K;
  else return false;

  MemoryStream m{data, size, 0};
  opj_stream_t* stream = opj_stream_create(64 * 1024, OPJ_TRUE);
  if (!stream) return false;
  opj_stream_set_user_data(stream, &m, nullptr);
  opj_stream_set_user_data_length(stream, size);
  opj_stream_set_read_function(stream, ReadStream);
  opj_stream_set_skip_function(stream, SkipStream);
  opj_stream_set_seek_function(stream, SeekStream);
  opj_codec_t* codec = opj_create_decompress(format);
  opj_image_t* pic = nullptr;
  bool ok = codec != nullptr;
  if (ok) {
    opj_set_info_handler(codec, Quiet, nullptr);
    opj_set_warning_handler(codec, Quiet, nullptr);
    opj_set_error_handler(codec, Quiet, nullptr);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    ok = opj_setup_decoder(codec, &parameters) && opj_read_header(stream, codec, &pic) && pic;
  }
  // Refuse absurd sizes before the decoder allocates its tiles.
  if (ok) {
    // Widened to 64 bits so that neither the unsigned corners nor the product wraps.
    const int64_t w = static_cast<int64_t>(pic->x1) - pic->x0, h = static_cast<int64_t>(pic->y1) - pic->y0;
    ok = w > 0 && h > 0 && w <= kImgMaxSide && h <= kImgMaxSide && w * h <= kImgMaxPixels;
  }
  if (ok) ok = opj_decode(codec, stream, pic) && opj_end_decompress(codec, stream);
  if (ok) {
    const OPJ_UINT32 n = pic->numcomps;
    ok = (n == 1 || n == 2 || n == 3 || n == 4);
    for (OPJ_UINT32 c = 0; ok && c < n; ++c) {
      const opj_image_comp_t& comp = pic->comps[c];
      // The pixel loop uses one index for all components, so planes of differing size are refused;
      // the precision bounds keep Sample's shifts valid.
      ok = comp.data && comp.w == pic->comps[0].w && comp.h == pic->comps[0].h && comp.prec >= 1 && comp.prec <= 31;
    }
    ok = ok && Allocate(image, static_cast<int>(pic->comps[0].w), static_cast<int>(pic->comps[0].h));
    if (ok) {
      const bool grey = n <= 2;
      const bool alpha = n == 2 || n == 4;
      const size_t count = static_cast<size_t>(image->width) * image->height;
      for (size_t i = 0; i < count; ++i) {
        uint8_t* p = image->pixels + i * 4;
        p[0] = Sample(pic->comps[0], i);
        p[1] = grey ? p[0] : Sample(pic->comps[1], i);
        p[2] = grey ? p[0] : Sample(pic->comps[2], i);
        // Alpha is the last component: index 1 after grey, index 3 after RGB.
        p[3] = alpha ? Sample(pic->comps[n - 1], i) : 255;
      }
      image->alpha = alpha;
      image->bits = alpha ? 32 : (grey ? 8 : 24);
    }
  }
  // Reached after success and failure alike, so pic and codec may still be null.
  if (pic) opj_image_destroy(pic);
  if (codec) opj_destroy_codec(codec);
  opj_stream_destroy(stream);
  if (!ok) Clear(image);
  return ok;
}

}  // namespace img
