// vorbisfile.cpp: Ogg Vorbis decoding for the engine's sounds, over libvorbisfile.
#include <vorbis/vorbisfile.h>

#include <new>

#include "platform/platform.h"

// Wraps one libvorbisfile decoder in a heap object: a successful open hands it to the caller, who
// reads and seeks with it and gives it back to SndOgg_Clear.
struct SndOgg {
  OggVorbis_File file;
};


SndOgg* SndOgg_OpenFile(FILE* file) {
  if (!file) return nullptr;
  SndOgg* d = new (std::nothrow) SndOgg;
  if (!d) return nullptr;
  // On failure vorbisfile leaves the file open: the caller closes it.
  if (ov_open(file, &d->file, nullptr, 0) != 0) {
    delete d;
    return nullptr;
  }
  return d;
}

SndOgg* SndOgg_OpenCallbacks(void* source, const SndOggCallbacks* callbacks) {
  if (!callbacks) return nullptr;
  SndOgg* d = new (std::nothrow) SndOgg;
  if (!d) return nullptr;
  ov_callbacks cb;
  cb.read_func = callbacks->read;
  cb.seek_func = callbacks->seek;
  cb.close_func = callbacks->close;
  cb.tell_func = callbacks->tell;
  if (ov_open_callbacks(source, &d->file, nullptr, 0, cb) != 0) {
    delete d;
    return nullptr;
  }
  return d;
}

bool SndOgg_Info(SndOgg* decoder, int* channels, long* rate) {
  if (!decoder) return false;
  // Link -1 asks for the stream section being decoded now, so in a chained file the answer can
  // change as reading goes on.
  vorbis_info* info = ov_info(&decoder->file, -1);
  if (!info) return false;
  if (channels) *channels = info->channels;
  if (rate) *rate = info->rate;
  return true;
}

long SndOgg_Read(SndOgg* decoder, char* out, int bytes) {
  if (!decoder || !out || bytes <= 0) return OV_EINVAL;
  int section = 0;
  // Returns the bytes written, often fewer than asked, 0 at the end and a negative code on error,
  // so callers must loop.
  return ov_read(&decoder->file, out, bytes, 0 /* little-endian */, 2 /* 16-bit */, 1 /* signed */, &section);
}

bool SndOgg_TimeSeek(SndOgg* decoder, double seconds) {
  if (!decoder) return false;
  return ov_time_seek(&decoder->file, seconds) == 0;
}

void SndOgg_Clear(SndOgg* decoder) {
  if (!decoder) return;
  // Also closes the source, so a FILE opened successfully must not be closed again by the caller.
  ov_clear(&decoder->file);
  delete decoder;
}
