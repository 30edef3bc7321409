// The sound effects and the music of snd/: synthesised here and encoded as Ogg Vorbis.
//
// Index: DSP helpers (noise, filters, envelopes) / the Ogg Vorbis writer / the eight effects / the
// music: a small note sequencer with its instruments, the three pieces / GenerateSounds.
//
// Everything is computed from fixed seeds in float arithmetic and encoded with fixed stream serial
// numbers, so two runs write the same bytes. Effects are mono at 44,100 Hz (click2 at 15,000 Hz,
// the rate the game always plays it at); music is stereo at 44,100 Hz.
#include "tools/gen/gen.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 44100;

// ---------------------------------------------------------------------------------------------
// DSP helpers
// ---------------------------------------------------------------------------------------------

struct Noise {
  uint32_t state;
  float White() {  // uniform in -1..1
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(int32_t(state)) / 2147483648.0f;
  }
  float Uniform() { return 0.5f * (White() + 1.0f); }  // 0..1
};

// A second-order filter (the usual cookbook forms), direct form I.
struct Biquad {
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  static Biquad Make(const char* kind, double hz, double q, int rate) {
    const double w = 2 * kPi * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    double b0, b1, b2, a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
    if (kind[0] == 'l') {  // low-pass
      b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2;
    } else if (kind[0] == 'h') {  // high-pass
      b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2;
    } else {  // band-pass, 0 dB peak
      b0 = alpha; b1 = 0; b2 = -alpha;
    }
    Biquad f;
    f.b0 = float(b0 / a0); f.b1 = float(b1 / a0); f.b2 = float(b2 / a0);
    f.a1 = float(a1 / a0); f.a2 = float(a2 / a0);
    return f;
  }
  float Run(float x) {
    const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1; x1 = x; y2 = y1; y1 = y;
    return y;
  }
};

// Attack-hold-release envelope in seconds: linear rise, hold, exponential-looking fall.
float Envelope(double t, double attack, double hold, double release) {
  if (t < 0) return 0;
  if (t < attack) return float(t / attack);
  t -= attack;
  if (t < hold) return 1;
  t -= hold;
  if (t >= release) return 0;
  const double x = 1 - t / release;
  return float(x * x);
}

void Normalize(std::vector<float>& samples, float peak) {
  float top = 0;
  for (float s : samples) top = std::max(top, std::fabs(s));
  if (top <= 0) return;
  const float k = peak / top;
  for (float& s : samples) s *= k;
}

// Short linear fades at both ends, so that no file starts or stops on a step.
void FadeEdges(std::vector<float>& samples, int channels, int rate, double seconds) {
  const size_t frames = samples.size() / size_t(channels);
  const size_t n = std::min(frames / 2, size_t(seconds * rate));
  for (size_t i = 0; i < n; ++i) {
    const float k = float(i) / float(n);
    for (int c = 0; c < channels; ++c) {
      samples[i * size_t(channels) + size_t(c)] *= k;
      samples[(frames - 1 - i) * size_t(channels) + size_t(c)] *= k;
    }
  }
}

// A smooth (raised-cosine) fade over the last seconds, down to silence on the last sample.
void FadeOut(std::vector<float>& samples, int channels, int rate, double seconds) {
  const size_t frames = samples.size() / size_t(channels);
  const size_t n = std::min(frames, size_t(seconds * rate));
  for (size_t i = 0; i < n; ++i) {
    const float k = float(0.5 + 0.5 * std::cos(kPi * double(i) / double(n)));
    for (int c = 0; c < channels; ++c) samples[(frames - n + i) * size_t(channels) + size_t(c)] *= k;
  }
}

// ---------------------------------------------------------------------------------------------
// The Ogg Vorbis writer
// ---------------------------------------------------------------------------------------------

bool WritePages(FILE* file, ogg_stream_state& stream, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    if (std::fwrite(page.header, 1, size_t(page.header_len), file) != size_t(page.header_len) ||
        std::fwrite(page.body, 1, size_t(page.body_len), file) != size_t(page.body_len))
      return false;
  }
  return true;
}

// Encodes interleaved float samples (-1..1) as one Ogg Vorbis stream. serial is the stream's fixed
// serial number; quality is libvorbis' VBR quality (-0.1..1).
bool WriteOgg(const std::string& path, const std::vector<float>& samples, int channels, int rate,
              float quality, int serial) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
    vorbis_info_clear(&info);
    std::fprintf(stderr, "varnholm-gen: the Vorbis encoder refuses %d Hz for %s\n", rate, path.c_str());
    return false;
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    vorbis_info_clear(&info);
    std::fprintf(stderr, "varnholm-gen: cannot write %s\n", path.c_str());
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);  // the vendor string only: no dates, no tool versions of ours
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  bool ok = WritePages(file, stream, true);  // the audio starts on a page of its own

  const size_t frames = samples.size() / size_t(channels);
  const size_t chunk = 4096;
  for (size_t at = 0; ok; at += chunk) {
    const size_t n = at < frames ? std::min(chunk, frames - at) : 0;
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, int(n));
      for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(at + i) * size_t(channels) + size_t(c)];
    }
    vorbis_analysis_wrote(&dsp, int(n));  // 0 marks the end of the stream
    while (ok && vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (ok && vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        ok = WritePages(file, stream, false);
      }
    }
    if (n == 0) break;
  }
  ok = ok && WritePages(file, stream, true);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  ok = std::fclose(file) == 0 && ok;
  if (!ok) std::fprintf(stderr, "varnholm-gen: cannot write %s\n", path.c_str());
  return ok;
}

// ---------------------------------------------------------------------------------------------
// The effects
// ---------------------------------------------------------------------------------------------

std::vector<float> Silence(double seconds, int rate) { return std::vector<float>(size_t(seconds * rate), 0.0f); }

// A crisp button click: a band-passed noise tick and a fast-decaying ping.
std::vector<float> MakeClick(double seconds, int rate, double pingHz, double decay, uint32_t seed) {
  std::vector<float> out = Silence(seconds, rate);
  Noise noise{seed};
  Biquad band = Biquad::Make("band", 3200, 1.2, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const float tick = band.Run(noise.White()) * float(std::exp(-t / 0.0025));
    const float ping = float(std::sin(2 * kPi * pingHz * t) * std::exp(-t / decay));
    out[i] = 0.8f * tick + 0.6f * ping + 0.15f * float(std::sin(4 * kPi * pingHz * t) * std::exp(-t / (decay / 2)));
  }
  return out;
}

// The pointer meets a button: a soft, short tick that does not tire when it plays often.
std::vector<float> MakeOver() {
  std::vector<float> out = Silence(0.05, kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double hz = 2300 - 6000 * t;
    out[i] = float(std::sin(2 * kPi * hz * t) * std::exp(-t / 0.009) * std::min(1.0, t / 0.001));
  }
  return out;
}

// A "back" blip: two soft tones falling a fourth.
std::vector<float> MakeCancel() {
  std::vector<float> out = Silence(0.13, kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const bool second = t >= 0.06;
    const double local = second ? t - 0.06 : t;
    const double hz = second ? 587.33 : 783.99;
    const double env = std::min(1.0, local / 0.003) * std::exp(-local / 0.03);
    out[i] = float(env * (std::sin(2 * kPi * hz * local) + 0.25 * std::sin(6 * kPi * hz * local)));
  }
  return out;
}

// The ball hits the gloves: a pitch-dropping low thump with a leather slap on top.
void AddThump(std::vector<float>& out, size_t start, double gain, uint32_t seed) {
  Noise noise{seed};
  Biquad slap = Biquad::Make("band", 1400, 0.9, kRate);
  double phase = 0;
  for (size_t i = start; i < out.size(); ++i) {
    const double t = double(i - start) / kRate;
    if (t > 0.4) break;
    const double hz = 45 + 75 * std::exp(-t / 0.03);
    phase += 2 * kPi * hz / kRate;
    const double body = std::sin(phase) * std::exp(-t / 0.07) * std::min(1.0, t / 0.002);
    const double smack = slap.Run(noise.White()) * std::exp(-t / 0.012);
    out[i] += float(gain * (0.9 * body + 0.9 * smack));
  }
}

// A crowd: many voices on glottal-like saw waves, shaped by two vowel formants, over a noise bed.
// pitchLow..pitchHigh in Hz, the formants f1/f2 pick the vowel ("oo" for a boo, "ah" for a cheer),
// rise is how far the voices glide up during the first second (a cheer rises).
struct CrowdSpec {
  double seconds, attack, hold, release;
  int voices;
  double pitchLow, pitchHigh, rise;
  double f1, f2;
  double noiseLevel;
  uint32_t seed;
};

std::vector<float> MakeCrowd(const CrowdSpec& spec) {
  std::vector<float> voices = Silence(spec.seconds, kRate);
  Noise rng{spec.seed};
  for (int v = 0; v < spec.voices; ++v) {
    const double base = spec.pitchLow + (spec.pitchHigh - spec.pitchLow) * rng.Uniform();
    const double onset = 0.25 * spec.attack * rng.Uniform();
    const double vibratoHz = 4 + 3 * rng.Uniform(), vibratoDepth = 0.01 + 0.02 * rng.Uniform();
    const double gain = 0.5 + 0.5 * rng.Uniform();
    const double end = spec.attack + spec.hold + spec.release * (0.6 + 0.4 * rng.Uniform());
    double phase = rng.Uniform();
    for (size_t i = size_t(onset * kRate); i < voices.size(); ++i) {
      const double t = double(i) / kRate;
      const double rise = 1 + spec.rise * std::min(1.0, t);
      const double hz = base * rise * (1 + vibratoDepth * std::sin(2 * kPi * vibratoHz * t));
      phase += hz / kRate;
      phase -= std::floor(phase);
      const double env = Envelope(t - onset, spec.attack, spec.hold, end - spec.attack - spec.hold);
      voices[i] += float(gain * env * (2 * phase - 1));
    }
  }
  Biquad formant1 = Biquad::Make("band", spec.f1, 2.5, kRate);
  Biquad formant2 = Biquad::Make("band", spec.f2, 3.0, kRate);
  Biquad noiseBand = Biquad::Make("band", 0.5 * (spec.f1 + spec.f2), 0.7, kRate);
  Biquad warm = Biquad::Make("low", 3500, 0.7, kRate);
  std::vector<float> out(voices.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double env = Envelope(t, spec.attack, spec.hold, spec.release);
    const float vowel = formant1.Run(voices[i]) + 0.6f * formant2.Run(voices[i]);
    const float bed = noiseBand.Run(rng.White()) * float(spec.noiseLevel * env);
    out[i] = warm.Run(vowel / float(std::sqrt(double(spec.voices))) + bed);
  }
  return out;
}

// Scattered hand claps: short band-passed noise bursts at random moments.
void AddApplause(std::vector<float>& out, double from, double to, int claps, double gain, uint32_t seed) {
  Noise rng{seed};
  for (int c = 0; c < claps; ++c) {
    const double at = from + (to - from) * rng.Uniform();
    // Claps thin out towards the end of the span.
    const double fade = 1 - (at - from) / (to - from);
    Biquad band = Biquad::Make("band", 1000 + 1500 * rng.Uniform(), 1.5, kRate);
    const size_t start = size_t(at * kRate);
    for (size_t i = start; i < out.size() && i < start + size_t(0.03 * kRate); ++i) {
      const double t = double(i - start) / kRate;
      out[i] += float(gain * fade * band.Run(rng.White()) * std::exp(-t / 0.006));
    }
  }
}

std::vector<float> MakeShotSave() {
  std::vector<float> out = Silence(0.3, kRate);
  AddThump(out, 0, 1.0, 0x5407u);
  return out;
}

// A save: the catch, then the crowd's "ooh" and some applause.
std::vector<float> MakeSave() {
  CrowdSpec ooh{1.7, 0.25, 0.45, 0.9, 48, 120, 230, 0.15, 420, 900, 0.35, 0x0AA5u};
  std::vector<float> out = MakeCrowd(ooh);
  Normalize(out, 0.55f);
  std::vector<float> lead = Silence(0.1, kRate);
  out.insert(out.begin(), lead.begin(), lead.end());
  AddThump(out, 0, 0.9, 0x5A7Eu);
  AddApplause(out, 0.5, 1.7, 90, 0.35, 0xC1A9u);
  return out;
}

std::vector<float> MakeBoo() {
  CrowdSpec boo{2.6, 0.35, 1.2, 1.0, 64, 90, 165, -0.05, 330, 760, 0.25, 0xB00Bu};
  return MakeCrowd(boo);
}

std::vector<float> MakeGoal() {
  CrowdSpec roar{3.6, 0.15, 1.9, 1.5, 80, 170, 330, 0.25, 760, 1250, 0.6, 0x6041u};
  std::vector<float> out = MakeCrowd(roar);
  Normalize(out, 0.7f);
  AddApplause(out, 0.3, 3.4, 260, 0.3, 0xC1A8u);
  return out;
}

// ---------------------------------------------------------------------------------------------
// The music: a note sequencer and its instruments
// ---------------------------------------------------------------------------------------------

enum class Instrument { Pad, Bass, Lead, Bell, Pluck, Kick, Snare, Hat, Crash, Brass };

struct Note {
  double start, length;  // seconds
  int key;               // MIDI key (drums ignore it)
  float velocity;        // 0..1
  Instrument instrument;
  float pan;             // -1 left .. 1 right
};

double KeyHz(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

// Renders one note into a stereo buffer (interleaved), adding to what is there.
void RenderNote(std::vector<float>& mix, const Note& note, Noise& noise) {
  const double hz = KeyHz(note.key);
  double release = 0.08;
  switch (note.instrument) {
    case Instrument::Pad: release = 0.9; break;
    case Instrument::Bell: release = 1.2; break;
    case Instrument::Pluck: release = 0.3; break;
    case Instrument::Crash: release = 2.5; break;
    case Instrument::Lead: release = 0.25; break;
    case Instrument::Brass: release = 0.15; break;
    default: break;
  }
  const double total = note.length + release;
  const size_t start = size_t(note.start * kRate);
  const size_t count = size_t(total * kRate);
  const float left = float(std::sqrt(0.5 * (1 - note.pan))), right = float(std::sqrt(0.5 * (1 + note.pan)));
  Biquad tone = Biquad::Make("low", 1800, 0.7, kRate);
  Biquad hat = Biquad::Make("high", 7000, 0.7, kRate);
  Biquad snare = Biquad::Make("band", 2200, 0.8, kRate);
  if (note.instrument == Instrument::Pad) tone = Biquad::Make("low", 1400, 0.6, kRate);
  if (note.instrument == Instrument::Brass) tone = Biquad::Make("low", 2600, 1.1, kRate);
  if (note.instrument == Instrument::Crash) hat = Biquad::Make("high", 4500, 0.6, kRate);
  double p1 = 0, p2 = 0.31, p3 = 0.67, phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = start + i;
    if (at * 2 + 1 >= mix.size()) break;
    const double t = double(i) / kRate;
    double s = 0;
    switch (note.instrument) {
      case Instrument::Pad: {  // three detuned saws, slow swell
        p1 += hz * 0.997 / kRate; p2 += hz / kRate; p3 += hz * 1.004 / kRate;
        p1 -= std::floor(p1); p2 -= std::floor(p2); p3 -= std::floor(p3);
        const double saw = (2 * p1 - 1) + (2 * p2 - 1) + (2 * p3 - 1);
        s = tone.Run(float(saw / 3)) * Envelope(t, 0.35, note.length - 0.35, release);
        break;
      }
      case Instrument::Bass: {  // sine with a little saw edge, plucked
        phase += hz / kRate;
        phase -= std::floor(phase);
        const double saw = 2 * phase - 1;
        s = (std::sin(2 * kPi * phase) + 0.3 * tone.Run(float(saw))) *
            Envelope(t, 0.005, std::max(0.0, note.length - 0.005), release) * (0.6 + 0.4 * std::exp(-t / 0.2));
        break;
      }
      case Instrument::Lead: {  // two-operator FM, the brightness fading after the attack
        const double index = 1.2 * std::exp(-t / 0.4) + 0.4;
        s = std::sin(2 * kPi * hz * t + index * std::sin(2 * kPi * 2 * hz * t)) *
            Envelope(t, 0.01, std::max(0.0, note.length - 0.01), release);
        break;
      }
      case Instrument::Bell: {  // inharmonic FM bell
        s = std::sin(2 * kPi * hz * t + 2.0 * std::exp(-t / 0.5) * std::sin(2 * kPi * 3.5 * hz * t)) *
            std::exp(-t / 0.8) * std::min(1.0, t / 0.002);
        break;
      }
      case Instrument::Pluck: {  // soft triangle, quick decay
        phase += hz / kRate;
        phase -= std::floor(phase);
        const double tri = 1 - 4 * std::fabs(phase - 0.5);
        s = tri * std::exp(-t / 0.18) * std::min(1.0, t / 0.002);
        break;
      }
      case Instrument::Brass: {  // saw through a resonant low-pass, a short swell
        phase += hz * (1 + 0.003 * std::sin(2 * kPi * 5 * t)) / kRate;
        phase -= std::floor(phase);
        s = tone.Run(float(2 * phase - 1)) * Envelope(t, 0.03, std::max(0.0, note.length - 0.03), release);
        break;
      }
      case Instrument::Kick: {
        phase += (48 + 110 * std::exp(-t / 0.035)) / kRate;
        s = std::sin(2 * kPi * phase) * std::exp(-t / 0.16);
        break;
      }
      case Instrument::Snare: {
        s = 0.8 * snare.Run(noise.White()) * std::exp(-t / 0.09) + 0.5 * std::sin(2 * kPi * 185 * t) * std::exp(-t / 0.04);
        break;
      }
      case Instrument::Hat: s = hat.Run(noise.White()) * std::exp(-t / 0.03); break;
      case Instrument::Crash: s = hat.Run(noise.White()) * std::exp(-t / 0.9) * std::min(1.0, t / 0.003); break;
    }
    const float v = float(s) * note.velocity;
    mix[at * 2] += v * left;
    mix[at * 2 + 1] += v * right;
  }
}

// A stereo echo on a send: the left and right taps cross over, so the echo bounces between sides.
void AddEcho(std::vector<float>& mix, const std::vector<float>& send, double delay, float feedback, float level) {
  const size_t d = size_t(delay * kRate) * 2;
  std::vector<float> echo(send.size(), 0.0f);
  for (size_t i = d; i + 1 < send.size(); i += 2) {
    echo[i] = send[i - d + 1] * level + echo[i - d + 1] * feedback;
    echo[i + 1] = send[i - d] * level + echo[i - d] * feedback;
  }
  for (size_t i = 0; i < mix.size(); ++i) mix[i] += send[i] + echo[i];
}

struct Song {
  double beat;                          // seconds per beat
  std::vector<Note> notes;              // dry instruments
  std::vector<Note> echoed;             // lead instruments that go through the echo
};

// The chord of a bar, as MIDI keys of the triad in a middle register, from names like "Am", "F", "G7".
std::vector<int> ChordKeys(const std::string& name) {
  static const int kRoots[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int root = kRoots[name[0] - 'A'];
  size_t at = 1;
  if (at < name.size() && name[at] == 'b') { root -= 1; ++at; }
  const bool minor = at < name.size() && name[at] == 'm';
  const int base = 48 + root;  // C3 .. B3
  std::vector<int> keys = {base, base + (minor ? 3 : 4), base + 7};
  if (name.find('7') != std::string::npos) keys.push_back(base + 10);
  return keys;
}

// Parses a melody line: "E5:1 D5:.5 r:1 ..." (note name with octave, or r for a rest; beats).
std::vector<std::pair<int, double>> Melody(const std::string& text) {
  static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};
  std::vector<std::pair<int, double>> notes;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size()) break;
    int key = -1;
    if (text[i] == 'r') {
      ++i;
    } else {
      key = kSteps[text[i] - 'A'];
      ++i;
      if (text[i] == '#') { ++key; ++i; }
      if (text[i] == 'b') { --key; ++i; }
      key += 12 * (text[i] - '0' + 1);
      ++i;
    }
    ++i;  // ':'
    const size_t end = text.find(' ', i);
    const double beats = std::atof(text.substr(i, end - i).c_str());
    notes.emplace_back(key, beats);
    i = end == std::string::npos ? text.size() : end;
  }
  return notes;
}

void AddMelody(std::vector<Note>& out, double& time, double beat, const std::string& text, Instrument instrument,
               float velocity, float pan, int transpose = 0) {
  for (const auto& [key, beats] : Melody(text)) {
    if (key >= 0) out.push_back({time, beats * beat * 0.92, key + transpose, velocity, instrument, pan});
    time += beats * beat;
  }
}

// Chords, bass and drums for a row of bars. style: 0 calm (pad, root bass), 1 drive (pad, walking
// eighths, full kit), 2 light (plucked chords, soft kit), 3 breakdown (pad, root bass, a kick on
// every beat and the hats, no snare).
void AddBackingBars(Song& song, double& time, const std::vector<std::string>& bars, int style) {
  const double b = song.beat;
  for (const std::string& chord : bars) {
    const std::vector<int> keys = ChordKeys(chord);
    for (size_t k = 0; k < keys.size(); ++k) {
      const float pan = float(k) * 0.5f - 0.5f;
      if (style == 2) {
        for (int beat = 0; beat < 4; ++beat)
          song.notes.push_back({time + beat * b + k * 0.012, 0.6 * b, keys[k] + 12, 0.16f, Instrument::Pluck, pan});
      } else {
        song.notes.push_back({time, 4 * b, keys[k], style == 0 ? 0.16f : 0.12f, Instrument::Pad, pan});
      }
    }
    const int root = keys[0] - 12;
    if (style == 0 || style == 3) {
      song.notes.push_back({time, 1.8 * b, root, 0.45f, Instrument::Bass, 0});
      song.notes.push_back({time + 2 * b, 1.8 * b, root + 7, 0.4f, Instrument::Bass, 0});
    } else {
      static const int kWalk[8] = {0, 0, 12, 0, 7, 0, 12, 7};
      for (int e = 0; e < 8; ++e)
        song.notes.push_back({time + e * 0.5 * b, 0.42 * b, root + kWalk[e], e % 2 ? 0.3f : 0.42f, Instrument::Bass, 0});
    }
    if (style >= 1) {
      for (int beat = 0; beat < 4; ++beat) {
        if (beat == 0 || beat == 2 || style == 1 || style == 3)
          song.notes.push_back({time + beat * b, 0.2, 36, beat % 2 ? 0.55f : 0.75f, Instrument::Kick, 0});
        if ((beat == 1 || beat == 3) && style != 3)
          song.notes.push_back({time + beat * b, 0.2, 38, style == 1 ? 0.4f : 0.25f, Instrument::Snare, 0.1f});
        for (int half = 0; half < 2; ++half)
          song.notes.push_back({time + (beat + 0.5 * half) * b, 0.05, 42, half ? 0.09f : 0.14f, Instrument::Hat, 0.35f});
      }
    }
    time += 4 * b;
  }
}

std::vector<float> RenderSong(const Song& song, double seconds, uint32_t seed) {
  std::vector<float> dry(size_t(seconds * kRate) * 2, 0.0f), wet(dry.size(), 0.0f);
  Noise noise{seed};
  for (const Note& note : song.notes) RenderNote(dry, note, noise);
  for (const Note& note : song.echoed) RenderNote(wet, note, noise);
  AddEcho(dry, wet, song.beat * 0.75, 0.35f, 0.3f);
  return dry;
}

// A looping piece's length in frames: one short of a whole number of the music stream's halves
// (16384 bytes, 4096 frames of 16-bit stereo). The stream starts every pass at the beginning of a
// half and restarts a looping piece in the half after the one its data ended in, so this length
// leaves one silent frame at each loop point, and no gap of up to a half.
constexpr size_t kStreamHalfFrames = 4096;
size_t LoopFrames(double seconds) {
  return size_t(std::lround(seconds * kRate / double(kStreamHalfFrames))) * kStreamHalfFrames - 1;
}

// A looping piece: rendered over its loop and a tail, and the tail (the releases and echoes that run
// on past the loop point) added onto the beginning, where they sound when the piece comes round
// again; so the loop point has no seam.
std::vector<float> RenderLoop(const Song& song, size_t frames, uint32_t seed) {
  constexpr double kTail = 4.0;  // the longest release and the echo's feedback die away within it
  std::vector<float> all = RenderSong(song, double(frames) / kRate + kTail, seed);
  std::vector<float> out(all.begin(), all.begin() + long(frames * 2));
  for (size_t i = frames * 2; i < all.size(); ++i) out[(i - frames * 2) % out.size()] += all[i];
  return out;
}

// The title theme, in C major at 112 beats a minute: an intro, the tune twice, a bridge, a quiet
// interlude, the tune, and a closing cadence that rings out.
std::vector<float> MakeTheme() {
  Song song{60.0 / 112, {}, {}};
  const double b = song.beat;
  const std::vector<std::string> verse = {"C", "G", "Am", "F", "C", "G", "F", "G"};
  const std::vector<std::string> bridge = {"Am", "Em", "F", "C", "Dm", "G", "Em", "G"};
  const std::string tuneA =
      "E5:1 D5:.5 C5:.5 G4:1 C5:1  D5:1.5 E5:.5 D5:1 B4:1  C5:1 B4:.5 A4:.5 E5:1.5 C5:.5  A4:2 F4:1 A4:1 "
      "G4:1 C5:1 E5:1 G5:1  F5:1.5 E5:.5 D5:2  C5:1 A4:1 F5:1 E5:.5 D5:.5  D5:3 r:1";
  const std::string tuneB =
      "E5:1 D5:.5 C5:.5 G4:1 C5:1  D5:1.5 E5:.5 D5:1 B4:1  C5:1 B4:.5 A4:.5 E5:1.5 C5:.5  A4:2 F4:1 A4:1 "
      "G4:1 C5:1 E5:1 G5:1  A5:1.5 G5:.5 E5:1 D5:1  C5:1 A4:1 F5:1 E5:.5 D5:.5  C5:3 r:1";
  const std::string tuneBridge =
      "A4:1.5 B4:.5 C5:1 E5:1  G5:2 E5:1 B4:1  C5:1.5 D5:.5 E5:1 F5:1  G5:2 E5:2 "
      "F5:1 E5:1 D5:1 A4:1  B4:2 D5:1 G5:1  G5:1.5 F5:.5 E5:1 B4:1  D5:3 r:1";
  double t = 0;
  AddBackingBars(song, t, {"C", "Am", "F", "G"}, 0);  // intro
  double m = t;
  AddBackingBars(song, t, verse, 1);
  AddMelody(song.echoed, m, b, tuneA, Instrument::Lead, 0.32f, -0.15f);
  AddBackingBars(song, t, verse, 1);
  AddMelody(song.echoed, m, b, tuneB, Instrument::Lead, 0.32f, -0.15f);
  AddMelody(song.notes, m = t - 8 * 4 * b, b, tuneB, Instrument::Bell, 0.1f, 0.4f, 12);
  song.notes.push_back({t - 0.001, 0.1, 49, 0.35f, Instrument::Crash, 0.3f});
  m = t;
  AddBackingBars(song, t, bridge, 2);
  AddMelody(song.echoed, m, b, tuneBridge, Instrument::Bell, 0.25f, 0.2f);
  // A quiet four-bar breath before the last verse.
  m = t;
  AddBackingBars(song, t, {"Am", "F", "C", "G"}, 2);
  AddMelody(song.echoed, m, b, "E5:3 C5:1  A4:3 C5:1  G4:2 E5:2  D5:3 r:1", Instrument::Bell, 0.18f, -0.2f);
  song.notes.push_back({t - 0.001, 0.1, 49, 0.35f, Instrument::Crash, -0.3f});
  m = t;
  AddBackingBars(song, t, verse, 1);
  AddMelody(song.echoed, m, b, tuneB, Instrument::Lead, 0.34f, -0.15f);
  AddMelody(song.notes, m = t - 8 * 4 * b, b, tuneB, Instrument::Brass, 0.1f, 0.3f, -12);
  // The ending: F, G, then a held C chord with a last cymbal that dies away to silence at the end.
  AddBackingBars(song, t, {"F", "G"}, 1);
  const double ring = 8 * b;
  for (int key : {48, 52, 55, 60, 64, 67}) song.notes.push_back({t, ring, key, 0.16f, Instrument::Pad, 0});
  song.notes.push_back({t, ring, 36, 0.5f, Instrument::Bass, 0});
  song.notes.push_back({t, 0.2, 36, 0.8f, Instrument::Kick, 0});
  song.notes.push_back({t, 0.1, 49, 0.45f, Instrument::Crash, 0});
  song.echoed.push_back({t, 2 * b, 72, 0.3f, Instrument::Bell, 0});
  const double length = t + ring + 0.5;
  std::vector<float> out = RenderSong(song, length, 0x7E3Eu);
  Normalize(out, 0.89f);
  FadeEdges(out, 2, kRate, 0.02);
  FadeOut(out, 2, kRate, length - t - 1.0);  // the chord fades from a beat after it starts
  return out;
}

// Adds a sound into a looping piece at a frame, the part past the loop point wrapping to its start.
void AddWrapped(std::vector<float>& loop, const std::vector<float>& sound, size_t atFrame, float gain, float pan) {
  const size_t frames = loop.size() / 2;
  const float left = std::sqrt(0.5f * (1 - pan)), right = std::sqrt(0.5f * (1 + pan));
  for (size_t i = 0; i < sound.size(); ++i) {
    const size_t at = (atFrame + i) % frames;
    loop[at * 2] += gain * left * sound[i];
    loop[at * 2 + 1] += gain * right * sound[i];
  }
}

// The stadium under the match music, looping with it: a murmur of voices whose level rises and falls
// with whole periods of the loop, the crowd clapping along in the breakdown, and swells of cheers.
// The murmur is filtered noise that repeats with the loop: the filters run over two periods of the
// same noise and the second is kept, so it has no seam either.
void AddCrowdBed(std::vector<float>& loop, double beat, int breakdownBar, int breakdownBars, uint32_t seed) {
  const size_t frames = loop.size() / 2;
  const double length = double(frames) / kRate;
  Noise noise{seed};
  std::vector<float> white(frames * 2);
  for (float& w : white) w = noise.White();
  Biquad voiceL = Biquad::Make("band", 480, 0.6, kRate), voiceR = Biquad::Make("band", 520, 0.6, kRate);
  Biquad vowelL = Biquad::Make("band", 1150, 1.2, kRate), vowelR = Biquad::Make("band", 1250, 1.2, kRate);
  Biquad roomL = Biquad::Make("low", 2800, 0.7, kRate), roomR = Biquad::Make("low", 2800, 0.7, kRate);
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < frames; ++i) {
      const float l = roomL.Run(voiceL.Run(white[i * 2]) + 0.5f * vowelL.Run(white[i * 2]));
      const float r = roomR.Run(voiceR.Run(white[i * 2 + 1]) + 0.5f * vowelR.Run(white[i * 2 + 1]));
      if (pass == 0) continue;
      const double t = double(i) / kRate / length;  // 0..1 over the loop
      const double swell = 1 + 0.25 * std::sin(2 * kPi * 3 * t) + 0.12 * std::sin(2 * kPi * 7 * t + 1.0) +
                           0.08 * std::sin(2 * kPi * 17 * t + 2.0);
      loop[i * 2] += float(0.28 * swell) * l;
      loop[i * 2 + 1] += float(0.28 * swell) * r;
    }
  }
  // Clapping along in the breakdown: three claps a bar, each of many hands a little apart.
  Biquad clapBand = Biquad::Make("band", 1500, 0.9, kRate);
  std::vector<float> clap(size_t(0.06 * kRate), 0.0f);
  for (int hand = 0; hand < 24; ++hand) {
    const size_t start = size_t(0.012 * kRate * noise.Uniform());
    for (size_t i = start; i < clap.size(); ++i)
      clap[i] += clapBand.Run(noise.White()) * float(std::exp(-double(i - start) / (0.006 * kRate)));
  }
  Normalize(clap, 1.0f);
  for (int bar = breakdownBar; bar < breakdownBar + breakdownBars; ++bar)
    for (int b = 0; b < 3; ++b)
      AddWrapped(loop, clap, size_t((bar * 4 + b) * beat * kRate), 0.16f, b == 1 ? 0.3f : -0.3f);
  // Three swells of the crowd over the loop: a rising cheer, an "ooh", a roar that runs over the loop
  // point into the intro.
  const CrowdSpec swells[3] = {
      {2.4, 0.5, 0.6, 1.2, 28, 160, 300, 0.2, 700, 1200, 0.5, seed + 1},
      {2.0, 0.3, 0.5, 1.1, 28, 120, 230, 0.1, 420, 900, 0.4, seed + 2},
      {2.8, 0.4, 0.9, 1.4, 28, 170, 330, 0.25, 760, 1250, 0.6, seed + 3},
  };
  const double at[3] = {0.27, 0.58, 0.97};
  for (int k = 0; k < 3; ++k) {
    std::vector<float> cheer = MakeCrowd(swells[k]);
    Normalize(cheer, 1.0f);
    AddWrapped(loop, cheer, size_t(at[k] * double(frames)), 0.14f, k == 1 ? -0.2f : 0.2f);
  }
}

// The match music: driving stadium pop in A minor at about 128 beats a minute over the crowd, 36 bars
// (about 67 s) that loop: an intro, the hook, its second half, a breakdown the crowd claps to, the
// hook again and a turnaround that leads back into the intro. No cymbal at the loop point.
std::vector<float> MakeMatchMusic() {
  constexpr int kBars = 36, kBreakdown = 20;
  const size_t frames = LoopFrames(kBars * 4 * 60.0 / 128);
  Song song{double(frames) / kRate / (kBars * 4), {}, {}};
  const double b = song.beat;
  const std::string hookA =
      "A4:.5 A4:.5 C5:.5 A4:.5 E5:1 D5:1  C5:.5 C5:.5 A4:.5 C5:.5 F5:1 E5:1  E5:.5 E5:.5 G5:.5 E5:.5 C5:1 D5:1 "
      "D5:2 B4:2  A4:.5 A4:.5 C5:.5 A4:.5 E5:1 D5:1  C5:.5 C5:.5 A4:.5 C5:.5 F5:1 E5:1  G5:1 E5:1 C5:1 E5:1 "
      "G#4:3 r:1";
  const std::string hookB =
      "F4:1 A4:1 C5:1 F5:1  G5:1.5 F5:.5 E5:1 D5:1  E5:4  r:4  F4:1 A4:1 C5:1 F5:1 "
      "G5:1.5 A5:.5 G5:1 F5:1  E5:2 G#4:2  B4:2 E5:2";
  double t = 0, m = 0;
  AddBackingBars(song, t, {"Am", "F", "C", "G"}, 0);  // intro
  m = t;
  AddBackingBars(song, t, {"Am", "F", "C", "G", "Am", "F", "C", "E"}, 1);
  AddMelody(song.notes, m, b, hookA, Instrument::Brass, 0.22f, 0.2f);
  song.notes.push_back({m - 32 * b, 0.1, 49, 0.22f, Instrument::Crash, 0.3f});
  AddBackingBars(song, t, {"F", "G", "Am", "Am", "F", "G", "E", "E"}, 1);
  AddMelody(song.notes, m, b, hookB, Instrument::Brass, 0.22f, 0.2f);
  m = 4 * 4 * b;
  AddMelody(song.echoed, m, b, hookA + "  " + hookB, Instrument::Lead, 0.12f, -0.3f, 12);
  m = t;
  AddBackingBars(song, t, {"Am", "F", "C", "G"}, 3);  // the breakdown
  AddMelody(song.echoed, m, b, "E5:2 A5:2  F5:2 C5:2  G5:2 E5:2  D5:3 r:1", Instrument::Bell, 0.16f, 0.25f);
  m = t;
  AddBackingBars(song, t, {"Am", "F", "C", "G", "Am", "F", "C", "E"}, 1);
  song.notes.push_back({m, 0.1, 49, 0.25f, Instrument::Crash, -0.3f});
  AddMelody(song.notes, m, b, hookA, Instrument::Brass, 0.24f, 0.2f);
  m = t - 32 * b;
  AddMelody(song.echoed, m, b, hookA, Instrument::Lead, 0.13f, -0.3f, 12);
  m = t;
  AddBackingBars(song, t, {"F", "G", "E", "E"}, 1);  // the turnaround, back to the intro's A minor
  AddMelody(song.echoed, m, b, "A4:1 C5:1 F5:1 A5:1  G5:1 B4:1 D5:1 G5:1  G#5:2 E5:2  B4:1 D5:1 E5:1 G#4:1",
            Instrument::Lead, 0.14f, -0.2f);
  std::vector<float> out = RenderLoop(song, frames, 0x3A7Cu);
  Normalize(out, 0.75f);
  AddCrowdBed(out, b, kBreakdown, 4, 0xC40Du);
  Normalize(out, 0.89f);
  return out;
}

// The report music: a light studio bed in F major at about 100 beats a minute, 32 bars (about 77 s)
// that loop: plucked chords, the bell tune, a second tune on the lead, the bell tune again.
std::vector<float> MakeTvMusic() {
  constexpr int kBars = 32;
  const size_t frames = LoopFrames(kBars * 4 * 60.0 / 100);
  Song song{double(frames) / kRate / (kBars * 4), {}, {}};
  const double b = song.beat;
  const std::vector<std::string> verse = {"F", "Dm", "Bb", "C", "F", "Dm", "Gm", "C", "Bb", "C"};
  const std::string tune =
      "C5:1 F5:1 A5:1.5 G5:.5  F5:1 D5:1 A4:2  D5:1 F5:1 Bb5:1.5 A5:.5  G5:3 r:1 "
      "C5:1 F5:1 A5:1.5 G5:.5  F5:1 D5:1 A4:2  G4:1 Bb4:1 D5:1.5 C5:.5  C5:2 E5:2  F5:2 D5:2  E5:3 r:1";
  double t = 0, m = 0;
  AddBackingBars(song, t, {"F", "Dm", "Bb", "C"}, 2);  // intro
  AddMelody(song.echoed, m, b, "r:8 A5:2 G5:2  E5:3 r:1", Instrument::Bell, 0.12f, -0.25f);
  m = t;
  AddBackingBars(song, t, verse, 2);
  AddMelody(song.echoed, m, b, tune, Instrument::Bell, 0.2f, 0.25f);
  m = t;
  AddBackingBars(song, t, {"Bb", "C", "Am", "Dm", "Gm", "C", "F", "F"}, 2);
  AddMelody(song.echoed, m, b,
            "D5:1 F5:1 E5:1 C5:1  E5:1 G5:1 F5:2  C5:1 E5:1 A5:2  F5:2 D5:2  D5:1 Bb4:1 D5:1 G5:1  E5:2 C5:2 "
            "F5:3 A5:1  F5:4",
            Instrument::Lead, 0.13f, -0.2f);
  m = t;
  AddBackingBars(song, t, verse, 2);
  AddMelody(song.echoed, m, b, tune, Instrument::Bell, 0.2f, 0.25f);
  m = t - 10 * 4 * b;
  AddMelody(song.notes, m, b, tune, Instrument::Pluck, 0.08f, -0.3f, -12);
  std::vector<float> out = RenderLoop(song, frames, 0x7777u);
  Normalize(out, 0.89f);
  return out;
}

bool WriteEffect(const std::string& path, std::vector<float> samples, float peak, int rate, int serial) {
  Normalize(samples, peak);
  FadeEdges(samples, 1, rate, 0.002);
  return WriteOgg(path, samples, 1, rate, 0.5f, serial);
}

}  // namespace

bool GenerateSounds(const std::string& sndDir) {
  bool ok = true;
  ok = WriteEffect(sndDir + "/click.ogg", MakeClick(0.07, kRate, 1800, 0.012, 0xC11Cu), 0.8f, kRate, 101) && ok;
  ok = WriteEffect(sndDir + "/over.ogg", MakeOver(), 0.45f, kRate, 102) && ok;
  ok = WriteEffect(sndDir + "/canc.ogg", MakeCancel(), 0.7f, kRate, 103) && ok;
  ok = WriteEffect(sndDir + "/click2.ogg", MakeClick(0.05, 15000, 1400, 0.008, 0xC12Cu), 0.7f, 15000, 104) && ok;
  ok = WriteEffect(sndDir + "/save.ogg", MakeSave(), 0.89f, kRate, 105) && ok;
  ok = WriteEffect(sndDir + "/buu.ogg", MakeBoo(), 0.85f, kRate, 106) && ok;
  ok = WriteEffect(sndDir + "/goal.ogg", MakeGoal(), 0.89f, kRate, 107) && ok;
  ok = WriteEffect(sndDir + "/shotsave.ogg", MakeShotSave(), 0.89f, kRate, 108) && ok;
  ok = WriteOgg(sndDir + "/theme.ogg", MakeTheme(), 2, kRate, 0.4f, 201) && ok;
  ok = WriteOgg(sndDir + "/match.ogg", MakeMatchMusic(), 2, kRate, 0.4f, 202) && ok;
  ok = WriteOgg(sndDir + "/tv.ogg", MakeTvMusic(), 2, kRate, 0.4f, 203) && ok;
  return ok;
}
