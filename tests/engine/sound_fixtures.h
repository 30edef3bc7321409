// sound_fixtures.h: test sounds made on the spot: WAV images, Ogg Vorbis tones, files, and mix pulls.
#pragma once

#include <dlfcn.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace soundtest {

using Bytes = std::vector<uint8_t>;

inline void PutLe16(Bytes& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
inline void PutLe32(Bytes& b, uint32_t v) {
  PutLe16(b, v & 0xFFFF);
  PutLe16(b, v >> 16);
}
inline void PutTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));
}

inline SndFormat Pcm16(uint16_t channels, uint32_t rate) {
  return SndFormat{1, channels, rate, rate * channels * 2u, uint16_t(channels * 2), 16};
}

// A 16-byte "fmt " chunk with the record as given.
inline void PutFmtChunk(Bytes& b, const SndFormat& f) {
  PutTag(b, "fmt ");
  PutLe32(b, 16);
  PutLe16(b, f.formatTag);
  PutLe16(b, f.channels);
  PutLe32(b, f.samplesPerSec);
  PutLe32(b, f.avgBytesPerSec);
  PutLe16(b, f.blockAlign);
  PutLe16(b, f.bitsPerSample);
}

// "data" chunk whose size field claims `claimed` bytes, followed by pcm.
inline void PutDataChunk(Bytes& b, const Bytes& pcm, uint32_t claimed) {
  PutTag(b, "data");
  PutLe32(b, claimed);
  b.insert(b.end(), pcm.begin(), pcm.end());
}

// RIFF/WAVE header, "fmt ", an extra chunk, "data".
inline Bytes MakeWav(const SndFormat& f, const Bytes& pcm) {
  Bytes b;
  PutTag(b, "RIFF");
  PutLe32(b, uint32_t(4 + 24 + 8 + pcm.size()));
  PutTag(b, "WAVE");
  PutFmtChunk(b, f);
  PutDataChunk(b, pcm, uint32_t(pcm.size()));
  return b;
}

// Interleaved 16-bit PCM of a sine tone (the same on every channel).
inline Bytes SineTone16(int channels, int rate, int frames, double hz, double amplitude) {
  Bytes b;
  for (int i = 0; i < frames; ++i) {
    int16_t v = int16_t(std::lround(amplitude * 32767.0 * std::sin(2.0 * M_PI * hz * i / rate)));
    for (int c = 0; c < channels; ++c) PutLe16(b, uint16_t(v));
  }
  return b;
}

// Ogg Vorbis of a sine tone, encoded with libvorbisenc (opened at run time: the test programs are not
// linked with it). Empty when the encoder is not available.
inline Bytes EncodeOggTone(int channels, int rate, double seconds, double hz, float amplitude) {
  using InitVbr = int (*)(vorbis_info*, long, long, float);
  static InitVbr initVbr = [] {
    void* lib = dlopen("libvorbisenc.so.2", RTLD_NOW);
    if (!lib) lib = dlopen("libvorbisenc.so", RTLD_NOW);
    return lib ? reinterpret_cast<InitVbr>(dlsym(lib, "vorbis_encode_init_vbr")) : nullptr;
  }();
  Bytes out;
  if (!initVbr) return out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (initVbr(&vi, channels, rate, 0.3f) != 0) {
    vorbis_info_clear(&vi);
    return out;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1234);
  ogg_packet header, comment, code;
  vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comment);
  ogg_stream_packetin(&os, &code);
  ogg_page page;
  auto putPage = [&out](const ogg_page& p) {
    out.insert(out.end(), p.header, p.header + p.header_len);
    out.insert(out.end(), p.body, p.body + p.body_len);
  };
  while (ogg_stream_flush(&os, &page)) putPage(page);

  const long total = long(seconds * rate);
  long done = 0;
  bool eos = false;
  while (!eos) {
    const long n = total - done < 1024 ? total - done : 1024;
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, int(n));
      for (long i = 0; i < n; ++i) {
        float v = amplitude * float(std::sin(2.0 * M_PI * hz * double(done + i) / rate));
        for (int c = 0; c < channels; ++c) buf[c][i] = v;
      }
      vorbis_analysis_wrote(&vd, int(n));
      done += n;
    } else {
      vorbis_analysis_wrote(&vd, 0);
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page)) {
          putPage(page);
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
    if (n <= 0 && !eos) {
      while (ogg_stream_flush(&os, &page)) {
        putPage(page);
        if (ogg_page_eos(&page)) eos = true;
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

// A file holding these bytes (replaced if it exists); returns its path.
inline std::string WriteBytesFile(const std::string& path, const Bytes& bytes) {
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  return path;
}

#ifdef VARNHOLM_TEST_TMP
// A file in the test program's scratch folder.
inline std::string WriteTempFile(const std::string& name, const Bytes& bytes) {
  return WriteBytesFile(std::string(VARNHOLM_TEST_TMP) + "/" + name, bytes);
}
#endif

// Peak absolute sample of an interleaved stereo block.
inline int Peak(const std::vector<int16_t>& block) {
  int peak = 0;
  for (int16_t s : block) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

// Pulls `ms` milliseconds of the mix in 10 ms blocks, giving a stream thread the real time it has
// between device blocks. Returns the samples pulled.
inline std::vector<int16_t> PullPaced(uint32_t ms) {
  std::vector<int16_t> all;
  std::vector<int16_t> block(2 * 441);
  for (uint32_t t = 0; t < ms; t += 10) {
    SndDev_Mix(block.data(), 441);
    all.insert(all.end(), block.begin(), block.end());
    Sys_SleepMs(10);
  }
  return all;
}

}  // namespace soundtest
