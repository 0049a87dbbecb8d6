/*
 * Tests the JPEG decoder on pictures encoded from known colours. Decoded rows must give back those
 * colours within a small tolerance, in the order Solid and Put take them. Damaged or non-JPEG
 * bytes must throw a DataFileError whose message starts with the place name passed in.
 * Four-channel print JPEGs, stored as CMYK or YCCK with or without the Adobe marker, must decode
 * to the same screen colour. A local helper writes those print JPEGs with libjpeg.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/archive.h"
#include "assets/jpeg_decoder.h"
#include "assets_test_pictures.h"

using namespace kelvarn;
using namespace kelvarn::test_pictures;

// The upper eight rows keep 200, 100, 50 and the lower eight get 10, 20, 240, so one row from each
// half shows whether the channels come back in order.
TEST(AssetsJpeg, DecodesToBlueFirstRows) {
  Picture24 src = Solid(24, 16, 200, 100, 50);
  for (int32_t y = 8; y < 16; ++y)
    for (int32_t x = 0; x < 24; ++x) Put(src, x, y, 10, 20, 240);
  const std::vector<uint8_t> bytes = Jpeg(src);
  const Picture24 out = DecodeJpeg(bytes.data(), bytes.size(), "p: entry \"SeaFon\"");
  ASSERT_EQ(out.Width, 24);
  ASSERT_EQ(out.Height, 16);
  // Row 2 lies in the upper half and row 12 in the lower; 5 * 3 is the byte offset of pixel 5 at
  // three bytes per pixel.
  const uint8_t* top = out.Row(2) + 5 * 3;
  const uint8_t* bottom = out.Row(12) + 5 * 3;
  // The tolerance of 2 absorbs the rounding of lossy JPEG coding.
  EXPECT_NEAR(top[0], 200, 2);
  EXPECT_NEAR(top[1], 100, 2);
  EXPECT_NEAR(top[2], 50, 2);
  EXPECT_NEAR(bottom[0], 10, 2);
  EXPECT_NEAR(bottom[2], 240, 2);
}

TEST(AssetsJpeg, RejectsDamagedFiles) {
  const std::vector<uint8_t> good = Jpeg(Solid(32, 32, 1, 2, 3));
  struct Case {
    const char* What;
    std::vector<uint8_t> Bytes;
  };
  std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 20);
  std::vector<uint8_t> bmp = Bmp24(Solid(2, 2, 0, 0, 0));
  std::vector<uint8_t> garbage = good;
  // Every byte from index 2 on becomes i * 7, wrapping at 256, so only the two-byte start marker
  // survives.
  for (size_t i = 2; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 7);
  const std::vector<Case> cases = {{"empty", {}}, {"a BMP", bmp}, {"truncated", truncated},
                                   {"header only", headerOnly}, {"garbage after the marker", garbage}};
  // Each case must throw: a normal return is a failure, and the message must join the place name
  // to the fixed fault text.
  for (const Case& c : cases) {
    try {
      DecodeJpeg(c.Bytes.data(), c.Bytes.size(), "p: entry \"SeaFon\"");
      ADD_FAILURE() << c.What << ": accepted";
    } catch (const DataFileError& e) {
      EXPECT_NE(std::string(e.what()).find("p: entry \"SeaFon\": not a usable JPEG picture"), std::string::npos)
          << c.What << ": " << e.what();
    }
  }
}

namespace {

// A JPEG of four-channel ink amounts as print tools write it: CMYK or YCCK,
// with or without the Adobe marker (whose files store every amount inverted).
std::vector<uint8_t> InkJpeg(int32_t w, int32_t h, const uint8_t ink[4], J_COLOR_SPACE stored, bool adobe) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  // jpeg_mem_dest allocates the output buffer itself, so it is copied into the vector and then
  // released with free.
  jpeg_mem_dest(&info, &out, &outSize);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 4;
  // The rows are handed over as CMYK; jpeg_set_colorspace below then decides whether they are
  // stored as CMYK or YCCK.
  info.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_set_colorspace(&info, stored);
  // Whether the marker is written tells a reader whether the stored amounts are inverted.
  info.write_Adobe_marker = adobe ? TRUE : FALSE;
  // Quality 100 keeps the coding loss small enough for the tolerance of 3 used in the test.
  jpeg_set_quality(&info, 100, TRUE);
  // No channel is subsampled, so every pixel keeps all four full-resolution amounts.
  for (int c = 0; c < 4; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(w) * 4);
  for (int32_t x = 0; x < w; ++x)
    for (int c = 0; c < 4; ++c) row[static_cast<size_t>(x) * 4 + c] = adobe ? 255 - ink[c] : ink[c];
  // The same row is written on every scanline, so the picture is one flat colour.
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> bytes(out, out + outSize);
  free(out);
  return bytes;
}

}  // namespace

TEST(AssetsJpeg, DecodesPrintInksToScreenColours) {
  // Cyan 205, magenta 155, yellow 55 and 20 % black: red (255 - 205) * 0.8 = 40,
  // green 80, blue 160.
  const uint8_t ink[4] = {205, 155, 55, 51};
  const struct {
    const char* What;
    J_COLOR_SPACE Stored;
    bool Adobe;
  } cases[] = {
      {"CMYK with the Adobe marker, inverted", JCS_CMYK, true},
      {"YCCK with the Adobe marker, inverted", JCS_YCCK, true},
      {"plain CMYK", JCS_CMYK, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const std::vector<uint8_t> bytes = InkJpeg(16, 8, ink, c.Stored, c.Adobe);
    const Picture24 out = DecodeJpeg(bytes.data(), bytes.size(), "p: entry \"SeaFon\"");
    ASSERT_EQ(out.Width, 16);
    ASSERT_EQ(out.Height, 8);
    // Pixel 7 of row 4 is read blue first, so it should hold 160, 80, 40.
    const uint8_t* px = out.Row(4) + 7 * 3;
    EXPECT_NEAR(px[0], 160, 3);
    EXPECT_NEAR(px[1], 80, 3);
    EXPECT_NEAR(px[2], 40, 3);
  }
  // Cut short, it is still refused.
  std::vector<uint8_t> cut = InkJpeg(64, 64, ink, JCS_YCCK, true);
  cut.resize(cut.size() / 2);
  // Half of a 64x64 picture loses scan data, and the decoder must throw instead of returning a
  // partial picture.
  EXPECT_THROW(DecodeJpeg(cut.data(), cut.size(), "p: entry \"SeaFon\""), DataFileError);
}
