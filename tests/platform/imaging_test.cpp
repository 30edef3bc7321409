// imaging_test.cpp: the imaging kit's readers and writers, the try-every-format fall-back, and bad
// input (missing, empty, truncated, corrupt, absurd sizes) giving an empty image.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/platform/special_files.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::string TmpPath(const char* name) { return std::string(VARNHOLM_TEST_TMP) + "/" + name; }

Bytes ReadFile(const std::string& path) {
  Bytes data;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return data;
  int c;
  while ((c = std::fgetc(f)) != EOF) data.push_back(static_cast<uint8_t>(c));
  std::fclose(f);
  return data;
}

void WriteFile(const std::string& path, const Bytes& data) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  if (!data.empty()) std::fwrite(data.data(), 1, data.size(), f);
  std::fclose(f);
}

// A 5 x 3 test picture (odd width, so BMP rows need padding): every pixel different, alpha varying.
constexpr int kW = 5, kH = 3;
void TestPixel(int x, int y, uint8_t rgba[4]) {
  rgba[0] = static_cast<uint8_t>(40 * x + 10);
  rgba[1] = static_cast<uint8_t>(70 * y + 20);
  rgba[2] = static_cast<uint8_t>(200 - 30 * x);
  rgba[3] = static_cast<uint8_t>(255 - 10 * (x + kW * y));
}

// The picture as BGRA, bottom row first, as the screenshot code hands it over.
Bytes TestBgraBottomUp() {
  Bytes out(kW * kH * 4);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      uint8_t p[4];
      TestPixel(x, y, p);
      uint8_t* o = &out[((kH - 1 - y) * kW + x) * 4];
      o[0] = p[2], o[1] = p[1], o[2] = p[0], o[3] = p[3];
    }
  return out;
}

// Compares an image with the test picture; tolerance for lossy formats; alpha checked or 255.
void ExpectTestPicture(const ImgImage* image, int tolerance, bool alpha) {
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(Img_Width(image), kW);
  ASSERT_EQ(Img_Height(image), kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      uint8_t want[4], got[4];
      TestPixel(x, y, want);
      ASSERT_TRUE(Img_GetPixel(image, x, kH - 1 - y, got));  // the kit counts rows from the bottom
      EXPECT_EQ(std::memcmp(Img_RowFromBottom(image, kH - 1 - y) + x * 4, got, 4), 0);
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], tolerance) << "x " << x << " y " << y << " c " << c;
      EXPECT_EQ(got[3], alpha ? want[3] : 255) << "x " << x << " y " << y;
    }
}

// Encodes the test picture with the kit's own writer.
Bytes Encode(ImgType type) {
  const Bytes bgra = TestBgraBottomUp();
  ImgImage* image = Img_CreateFromBgra(bgra.data(), kW, kH, kW * 4, false);
  const std::string path = TmpPath("encoded.bin");
  EXPECT_TRUE(Img_Save(image, path.c_str(), type));
  Img_Free(image);
  return ReadFile(path);
}

// Hand-made Targa of the test picture: 24 or 32 bits, raw or run-length, either row order.
Bytes MakeTarga(int depth, bool rle, bool topDown) {
  Bytes t(18, 0);
  t[2] = rle ? 10 : 2;
  t[12] = kW, t[14] = kH, t[16] = static_cast<uint8_t>(depth);
  t[17] = static_cast<uint8_t>((topDown ? 0x20 : 0) | (depth == 32 ? 8 : 0));
  for (int row = 0; row < kH; ++row) {
    const int y = topDown ? row : kH - 1 - row;
    // One run-length packet of two raw pixels, then one repeat packet per pixel (runs of 1).
    for (int x = 0; x < kW; ++x) {
      if (rle) {
        if (x == 0) t.push_back(0x01);        // raw packet, 2 pixels
        else if (x >= 2) t.push_back(0x80);   // repeat packet, 1 pixel
      }
      uint8_t p[4];
      TestPixel(x, y, p);
      t.push_back(p[2]), t.push_back(p[1]), t.push_back(p[0]);
      if (depth == 32) t.push_back(p[3]);
    }
  }
  return t;
}

// Hand-made 24-bit BMP, top-down when asked (negative height), rows padded to 4 bytes.
Bytes MakeBmp24(bool topDown) {
  const int stride = (kW * 3 + 3) & ~3;
  Bytes b(54, 0);
  b[0] = 'B', b[1] = 'M';
  b[10] = 54, b[14] = 40, b[18] = kW;
  const int32_t h = topDown ? -kH : kH;
  std::memcpy(&b[22], &h, 4);
  b[26] = 1, b[28] = 24;
  for (int row = 0; row < kH; ++row) {
    const int y = topDown ? row : kH - 1 - row;
    for (int x = 0; x < kW; ++x) {
      uint8_t p[4];
      TestPixel(x, y, p);
      b.push_back(p[2]), b.push_back(p[1]), b.push_back(p[0]);
    }
    for (int pad = kW * 3; pad < stride; ++pad) b.push_back(0);
  }
  return b;
}

// The kit's 32-bit BMP of the test picture with every fourth byte 0, as writers without alpha leave it.
Bytes Bmp32WithoutAlpha() {
  Bytes b = Encode(ImgType::Bmp);
  for (size_t i = 54 + 3; i < b.size(); i += 4) b[i] = 0;
  return b;
}

Bytes PcxHeader(int planes, int bytesPerLine) {
  Bytes h(128, 0);
  h[0] = 0x0A, h[1] = 5, h[2] = 1, h[3] = 8;
  h[8] = kW - 1, h[10] = kH - 1;
  h[65] = static_cast<uint8_t>(planes);
  h[66] = static_cast<uint8_t>(bytesPerLine);
  return h;
}

void PushPcxByte(Bytes& out, uint8_t v) {
  if ((v & 0xC0) == 0xC0) out.push_back(0xC1);  // such values always go as a run of one
  out.push_back(v);
}

// 24-bit PCX: three planes a line, run-length encoded (a run of 2 for the padding byte).
Bytes MakePcx24() {
  const int bpl = kW + 1;  // even line length, one padding byte
  Bytes p = PcxHeader(3, bpl);
  for (int y = 0; y < kH; ++y)
    for (int c = 0; c < 3; ++c) {
      for (int x = 0; x < kW; ++x) {
        uint8_t px[4];
        TestPixel(x, y, px);
        PushPcxByte(p, px[c]);
      }
      PushPcxByte(p, 0);
    }
  return p;
}

// 8-bit PCX: each pixel its own palette index; the palette holds the test colours.
Bytes MakePcx8() {
  Bytes p = PcxHeader(1, kW + 1);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) PushPcxByte(p, static_cast<uint8_t>(x + kW * y + 1));
    p.push_back(0);
  }
  p.push_back(0x0C);
  Bytes palette(768, 0);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      uint8_t px[4];
      TestPixel(x, y, px);
      std::memcpy(&palette[(x + kW * y + 1) * 3], px, 3);
    }
  p.insert(p.end(), palette.begin(), palette.end());
  return p;
}

// RGBA TIFF written with libtiff into a file, read back as bytes.
Bytes MakeTiff(bool alpha) {
  const std::string path = TmpPath("made.tif");
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  if (!tif) return {};
  const int samples = alpha ? 4 : 3;
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, kW);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, kH);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  if (alpha) {
    uint16_t extra[1] = {EXTRASAMPLE_UNASSALPHA};
    TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
  }
  for (int y = 0; y < kH; ++y) {
    uint8_t row[kW * 4];
    for (int x = 0; x < kW; ++x) {
      uint8_t px[4];
      TestPixel(x, y, px);
      std::memcpy(row + x * samples, px, samples);
    }
    TIFFWriteScanline(tif, row, y, 0);
  }
  TIFFClose(tif);
  return ReadFile(path);
}

struct DecodeCase {
  const char* name;
  Bytes data;
  ImgType type;   // the type the decoder is asked for (the named type)
  int tolerance;  // lossy formats
  bool alpha;     // the file's alpha comes through
  int bits;
};

TEST(Imaging, EveryReaderDecodesTheTestPictureUpright) {
  const DecodeCase cases[] = {
      {"targa 32 raw bottom-up", MakeTarga(32, false, false), ImgType::Targa, 0, true, 32},
      {"targa 32 rle top-down", MakeTarga(32, true, true), ImgType::Targa, 0, true, 32},
      {"targa 24 rle bottom-up", MakeTarga(24, true, false), ImgType::Targa, 0, false, 24},
      {"targa 24 raw top-down", MakeTarga(24, false, true), ImgType::Targa, 0, false, 24},
      {"targa written by the kit", Encode(ImgType::Targa), ImgType::Targa, 0, true, 32},
      {"bmp 24 bottom-up", MakeBmp24(false), ImgType::Bmp, 0, false, 24},
      {"bmp 24 top-down", MakeBmp24(true), ImgType::Bmp, 0, false, 24},
      {"bmp 32 written by the kit", Encode(ImgType::Bmp), ImgType::Bmp, 0, true, 32},
      {"bmp 32 whose fourth bytes are all 0 is opaque", Bmp32WithoutAlpha(), ImgType::Bmp, 0, false, 32},
      {"png written by the kit", Encode(ImgType::Png), ImgType::Png, 0, true, 32},
      {"jpeg written by the kit", Encode(ImgType::Jpeg), ImgType::Jpeg, 40, false, 24},
      {"pcx 24", MakePcx24(), ImgType::Pcx, 0, false, 24},
      {"pcx 8 with palette", MakePcx8(), ImgType::Pcx, 0, false, 8},
      {"tiff rgb", MakeTiff(false), ImgType::Tiff, 0, false, 24},
      {"tiff rgba", MakeTiff(true), ImgType::Tiff, 3, true, 32}  // alpha comes premultiplied,
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ImgImage* image = Img_DecodeMemory(c.data.data(), c.data.size(), c.type);
    ExpectTestPicture(image, c.tolerance, c.alpha);
    EXPECT_EQ(Img_HasAlpha(image), c.alpha);
    EXPECT_EQ(Img_BitCount(image), c.bits);
    Img_Free(image);
  }
}

TEST(Imaging, AFileThatIsNotItsNamedTypeIsDecodedByTheOthers) {
  // A PNG saved under a JPEG name, a BMP under a Targa name, a Targa under a PNG name.
  const struct {
    Bytes data;
    ImgType named;
  } cases[] = {{Encode(ImgType::Png), ImgType::Jpeg},
               {MakeBmp24(false), ImgType::Targa},
               {MakeTarga(32, true, false), ImgType::Png},
               {MakePcx24(), ImgType::Tiff}};
  for (const auto& c : cases) {
    const std::string path = TmpPath("misnamed.bin");
    WriteFile(path, c.data);
    ImgImage* image = Img_LoadFile(path.c_str(), c.named);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Img_Width(image), kW);
    EXPECT_EQ(Img_Height(image), kH);
    EXPECT_FALSE(Img_DecodeAs(image, c.data.data(), c.data.size(), c.named));  // not without the fall-back
    Img_Free(image);
  }
}

TEST(Imaging, WindowsStyleNamesOpenWhateverTheirCase) {
  const std::string dir = TmpPath("Gfx");
  std::string cmd = "mkdir -p '" + dir + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  WriteFile(dir + "/Ball.PNG", Encode(ImgType::Png));
  std::string windowsName = TmpPath("gfx\\ball.png");
  ImgImage* image = Img_LoadFile(windowsName.c_str(), ImgType::Png);
  EXPECT_EQ(Img_Width(image), kW);
  Img_Free(image);
}

// Bad input of every kind gives an empty image, never a crash or a hang.
TEST(Imaging, BadInputGivesAnEmptyImage) {
  std::vector<std::pair<std::string, Bytes>> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"one byte", {0x42}});
  for (ImgType t : {ImgType::Png, ImgType::Jpeg, ImgType::Bmp, ImgType::Targa})
    for (size_t keep : {size_t{4}, size_t{20}, size_t{60}}) {
      Bytes full = Encode(t);
      full.resize(std::min(full.size(), keep));
      cases.push_back({"truncated type " + std::to_string(int(t)) + " at " + std::to_string(keep), full});
    }
  Bytes pcx = MakePcx24();
  pcx.resize(pcx.size() - 10);
  cases.push_back({"truncated pcx", pcx});
  Bytes tiff = MakeTiff(false);
  tiff.resize(tiff.size() / 2);
  cases.push_back({"truncated tiff", tiff});
  // Absurd sizes that the rest of the file cannot back.
  Bytes hugeTarga = MakeTarga(32, true, false);
  hugeTarga[12] = hugeTarga[13] = hugeTarga[14] = hugeTarga[15] = 0xFF;
  cases.push_back({"targa 65535 x 65535", hugeTarga});
  Bytes hugeBmp = MakeBmp24(false);
  hugeBmp[18] = hugeBmp[19] = hugeBmp[20] = 0xFF, hugeBmp[21] = 0x7F;
  cases.push_back({"bmp 2^31 wide", hugeBmp});
  Bytes negativeBmp = MakeBmp24(false);
  negativeBmp[21] = 0x80;
  cases.push_back({"bmp negative width", negativeBmp});
  Bytes hugePng = Encode(ImgType::Png);
  hugePng[16] = 0x7F;  // IHDR width, CRC no longer matches either
  cases.push_back({"png absurd width", hugePng});
  // Cut inside its scan data: libjpeg would only warn and fill the rest with grey.
  Bytes cutJpeg = Encode(ImgType::Jpeg);
  cutJpeg.resize(cutJpeg.size() - 6);
  cases.push_back({"jpeg cut in its scan", cutJpeg});
  Bytes garbledJpeg = Encode(ImgType::Jpeg);
  for (size_t i = garbledJpeg.size() / 2; i < garbledJpeg.size(); ++i) garbledJpeg[i] = 0xFF;
  cases.push_back({"jpeg garbled", garbledJpeg});
  Bytes pcxNoPalette = MakePcx8();
  pcxNoPalette[pcxNoPalette.size() - 769] = 0;
  cases.push_back({"pcx 8 without palette marker", pcxNoPalette});

  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    for (ImgType t : {ImgType::Png, ImgType::Jpeg, ImgType::Bmp, ImgType::Targa, ImgType::Pcx, ImgType::Tiff}) {
      ImgImage* image = Img_DecodeMemory(c.second.data(), c.second.size(), t);
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(Img_Width(image), 0);
      EXPECT_EQ(Img_Height(image), 0);
      EXPECT_EQ(Img_Pixels(image), nullptr);
      uint8_t px[4] = {1, 1, 1, 1};
      EXPECT_FALSE(Img_GetPixel(image, 0, 0, px));
      EXPECT_EQ(Img_RowFromBottom(image, 0), nullptr);
      Img_Free(image);
    }
  }
  // A missing file and a zero-byte file.
  WriteFile(TmpPath("zero.png"), {});
  for (const std::string& path : {TmpPath("missing.png"), TmpPath("zero.png")}) {
    ImgImage* image = Img_LoadFile(path.c_str(), ImgType::Png);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Img_Width(image), 0);
    Img_Free(image);
  }
}

// JPEGs are written at quality 90: the luminance table is the standard one scaled to a fifth.
TEST(Imaging, SomethingThatIsNoRegularFileGivesAnEmptyImage) {
  const std::string path = TmpPath("special.png");
  for (const special_files::Case& c : special_files::kCases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(special_files::Make(path, c.kind));
    ImgImage* image = Img_LoadFile(path.c_str(), ImgType::Png);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Img_Width(image), 0);
    EXPECT_EQ(Img_Height(image), 0);
    Img_Free(image);
  }
  special_files::Remove(path);
}

TEST(Imaging, JpegIsWrittenAtQuality90) {
  const Bytes jpeg = Encode(ImgType::Jpeg);
  size_t at = 0;
  while (at + 13 < jpeg.size() && !(jpeg[at] == 0xFF && jpeg[at + 1] == 0xDB)) ++at;
  ASSERT_LT(at + 13, jpeg.size());
  EXPECT_EQ(jpeg[at + 4], 0);  // table 0, 8-bit values
  EXPECT_EQ(Bytes(jpeg.begin() + at + 5, jpeg.begin() + at + 13), (Bytes{3, 2, 2, 3, 2, 2, 3, 3}));
}

// A well-formed picture of w x h, every pixel grey: uncompressed 24-bit Targa, bottom-up 24-bit BMP
// or 8-bit RGB TIFF.
Bytes MakeGrey(ImgType type, int w, int h) {
  auto le = [](Bytes& b, size_t at, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  if (type == ImgType::Targa) {
    Bytes t(18, 0);
    t[2] = 2, t[16] = 24;
    le(t, 12, w, 2), le(t, 14, h, 2);
    t.resize(18 + size_t(w) * h * 3, 0x80);
    return t;
  }
  if (type == ImgType::Bmp) {
    const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
    Bytes b(54, 0);
    b[0] = 'B', b[1] = 'M', b[10] = 54, b[14] = 40, b[26] = 1, b[28] = 24;
    le(b, 18, w, 4), le(b, 22, h, 4);
    b.resize(54 + stride * h, 0x80);
    return b;
  }
  const std::string path = TmpPath("grey.tif");
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  if (!tif) return {};
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  Bytes row(size_t(w) * 3, 0x80);
  for (int y = 0; y < h; ++y) TIFFWriteScanline(tif, row.data(), y, 0);
  TIFFClose(tif);
  return ReadFile(path);
}

TEST(Imaging, PicturesBeyond4096OnASideAreRefused) {
  // A picture at the size cap takes 64 MB decoded; one beyond it is taken for corrupt.
  struct Case {
    int w, h;
    bool decodes;
  } cases[] = {{4096, 2, true}, {2, 4096, true}, {4097, 2, false}, {2, 4097, false}, {8192, 1, false}};
  for (ImgType type : {ImgType::Targa, ImgType::Bmp, ImgType::Tiff})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(int(type)) + ": " + std::to_string(c.w) + " x " + std::to_string(c.h));
      const Bytes file = MakeGrey(type, c.w, c.h);
      ImgImage* image = Img_DecodeMemory(file.data(), file.size(), type);
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(Img_Width(image), c.decodes ? c.w : 0);
      EXPECT_EQ(Img_Height(image), c.decodes ? c.h : 0);
      Img_Free(image);
    }
}

TEST(Imaging, SavingRefusesWhatItCannotWrite) {
  const Bytes bgra = TestBgraBottomUp();
  ImgImage* image = Img_CreateFromBgra(bgra.data(), kW, kH, kW * 4, false);
  EXPECT_FALSE(Img_Save(image, TmpPath("x.tif").c_str(), ImgType::Tiff));
  EXPECT_FALSE(Img_Save(image, TmpPath("no/such/folder/x.png").c_str(), ImgType::Png));
  Img_Free(image);
  EXPECT_EQ(Img_CreateFromBgra(bgra.data(), kImgMaxSide + 1, 1, (kImgMaxSide + 1) * 4, false), nullptr);
}

}  // namespace
