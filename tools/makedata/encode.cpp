/*
 * Serialises a BGR Picture24 into BMP, JPEG and GIF byte vectors and into a PNG file. The BMP and
 * GIF headers are assembled by hand with little-endian helpers, while JPEG and PNG go through
 * libjpeg and libpng. The GIF encoder runs its own LZW dictionary, which feeds a bit packer that
 * splits the code stream into sub-blocks.
 */
#include "encode.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace kelvarn::makedata {

namespace {

// Little-endian, low byte first, as BMP fields need. Put32 writes two such halves.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(const Picture24& picture) {
  // Pads each row to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded up to 16.
  const uint32_t rowBytes = (static_cast<uint32_t>(picture.Width) * 3 + 3) & ~3u;
  const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(picture.Height);
  std::vector<uint8_t> out;
  out.reserve(54 + imageBytes);
  out.push_back('B');
  out.push_back('M');
  // File size, a reserved zero, then the pixel offset of 54, which is the 14-byte file header plus
  // the 40-byte info header.
  Put32(out, 54 + imageBytes);
  Put32(out, 0);
  Put32(out, 54);
  // Info header: its own size of 40, then the dimensions, one plane and 24 bits per pixel.
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(picture.Width));
  Put32(out, static_cast<uint32_t>(picture.Height));  // positive: bottom-up
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);  // no compression
  Put32(out, imageBytes);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  // No palette: zero colours used and zero important.
  Put32(out, 0);
  Put32(out, 0);
  // Rows are written last to first to match the positive height. Picture24's B, G, R byte order is
  // already the one BMP uses.
  for (int32_t y = picture.Height - 1; y >= 0; --y) {
    const uint8_t* row = picture.Row(y);
    out.insert(out.end(), row, row + picture.Width * 3);
    out.resize(out.size() + (rowBytes - picture.Width * 3), 0);
  }
  return out;
}

std::vector<uint8_t> EncodeJpeg(const Picture24& picture, int quality) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates and grows the buffer itself. The buffer is copied out and released with free
  // once the compressor is destroyed.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(picture.Width);
  cinfo.image_height = static_cast<JDIMENSION>(picture.Height);
  cinfo.input_components = 3;
  // JCS_EXT_BGR is a libjpeg-turbo extension that reads Picture24's BGR rows directly.
  cinfo.in_color_space = JCS_EXT_BGR;
  // jpeg_set_defaults reads in_color_space, so it must come after that is set and before quality
  // and sampling are changed.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  // Full-resolution colour: the masks and the thin lines of the panels stay sharp.
  for (int i = 0; i < cinfo.num_components; ++i) cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
  jpeg_start_compress(&cinfo, TRUE);
  // Feeds one row per call, starting at the top. libjpeg takes a non-const row pointer but only
  // reads from it.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(picture.Row(static_cast<int32_t>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  std::vector<uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&cinfo);
  std::free(buffer);
  return out;
}

void WritePng(const Picture24& picture, const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error(path + ": cannot create");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng long-jumps back here on any later error. The structs and the file are released before
  // the exception is thrown.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error(path + ": cannot write");
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width), static_cast<png_uint_32>(picture.Height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // zlib level 3 of 0 to 9 runs faster and produces larger output than the default.
  png_set_compression_level(png, 3);
  png_write_info(png, info);
  // Rows are stored B, G, R; png_set_bgr makes libpng swap them into PNG's RGB order.
  png_set_bgr(png);
  for (int32_t y = 0; y < picture.Height; ++y) png_write_row(png, const_cast<png_bytep>(picture.Row(y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

}  // namespace kelvarn::makedata

namespace kelvarn::makedata {

namespace {

// Packs variable-width LZW codes into GIF's sub-blocks of at most 255 bytes.
class GifCodeWriter {
 public:
  explicit GifCodeWriter(std::vector<uint8_t>& out) : out_(out) {}
  // Codes are packed least-significant bit first. For example, Put(0x100, 9) into an empty buffer
  // emits byte 0x00 and keeps the one high bit for the next code. A code of at most 12 bits,
  // shifted past fewer than 8 leftover bits, always fits the 32-bit buffer.
  void Put(uint32_t code, int bits) {
    bitBuffer_ |= code << bitCount_;
    bitCount_ += bits;
    while (bitCount_ >= 8) {
      Byte(static_cast<uint8_t>(bitBuffer_ & 0xff));
      bitBuffer_ >>= 8;
      bitCount_ -= 8;
    }
  }
  // Emits the final partial byte, then the last sub-block, then the zero-length block that ends
  // the image data.
  void Finish() {
    if (bitCount_ > 0) Byte(static_cast<uint8_t>(bitBuffer_ & 0xff));
    FlushBlock();
    out_.push_back(0);  // block terminator
  }

 private:
  // Each sub-block is a length byte followed by up to 255 data bytes, and it is flushed as soon as
  // it fills.
  void Byte(uint8_t b) {
    block_[blockSize_++] = b;
    if (blockSize_ == 255) FlushBlock();
  }
  void FlushBlock() {
    if (blockSize_ == 0) return;
    out_.push_back(static_cast<uint8_t>(blockSize_));
    out_.insert(out_.end(), block_, block_ + blockSize_);
    blockSize_ = 0;
  }
  std::vector<uint8_t>& out_;
  uint32_t bitBuffer_ = 0;
  int bitCount_ = 0;
  uint8_t block_[255] = {};
  int blockSize_ = 0;
};

void PutLE16(std::vector<uint8_t>& out, int32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

}  // namespace

// Writes a single full-frame image with a fixed palette and no extension blocks.
std::vector<uint8_t> EncodeGif(const Picture24& picture) {
  std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  PutLE16(out, picture.Width);
  PutLE16(out, picture.Height);
  out.push_back(0xF7);  // a global table of 256 colours
  out.push_back(0);     // background colour
  out.push_back(0);     // square pixels
  for (int i = 0; i < 256; ++i) {  // 3 bits red, 3 green, 2 blue
    // Scales each field to 0 to 255: a red or green value of 3 gives 3 * 255 / 7 = 109, and a blue
    // value of 2 gives 170.
    out.push_back(static_cast<uint8_t>(((i >> 5) & 7) * 255 / 7));
    out.push_back(static_cast<uint8_t>(((i >> 2) & 7) * 255 / 7));
    out.push_back(static_cast<uint8_t>((i & 3) * 255 / 3));
  }
  out.push_back(0x2C);  // the image
  // Image position 0, 0 and the full picture size.
  PutLE16(out, 0);
  PutLE16(out, 0);
  PutLE16(out, picture.Width);
  PutLE16(out, picture.Height);
  out.push_back(0);  // no local table, not interlaced

  // A minimum code size of 8 covers the 256 palette indices. The clear code is 256, the end code
  // is 257, and the first free code is 258.
  constexpr int kMinCodeSize = 8;
  constexpr uint32_t kClear = 1u << kMinCodeSize, kEnd = kClear + 1;
  out.push_back(kMinCodeSize);
  GifCodeWriter codes(out);
  // next[code * 256 + byte]: the code that extends `code` by `byte`, 0 for none.
  std::vector<uint16_t> next(4096 * 256, 0);
  // Codes start at 9 bits, one more than the minimum code size.
  int codeSize = kMinCodeSize + 1;
  uint32_t maxCode = kEnd;
  // A clear code comes first, so decoding starts from a fresh table.
  codes.Put(kClear, codeSize);
  // -1 means no string is pending yet.
  int32_t current = -1;
  for (int32_t y = 0; y < picture.Height; ++y) {
    const uint8_t* row = picture.Row(y);
    for (int32_t x = 0; x < picture.Width; ++x) {
      const uint8_t* p = row + 3 * x;  // blue, green, red
      // Red's top 3 bits, green's top 3 and blue's top 2 form the 3-3-2 index: white gives 0xE0 |
      // 0x1C | 3 = 255.
      const uint32_t index = (p[2] & 0xE0u) | ((p[1] >> 3) & 0x1Cu) | (p[0] >> 6);
      if (current < 0) {
        current = static_cast<int32_t>(index);
        continue;
      }
      // Every dictionary code is at least 258, so 0 can stand for a pair not yet in the
      // dictionary.
      uint16_t& extended = next[static_cast<size_t>(current) * 256 + index];
      if (extended != 0) {
        current = extended;
        continue;
      }
      // On a miss, the longest known string is emitted, and that string extended by this pixel
      // becomes the next code.
      codes.Put(static_cast<uint32_t>(current), codeSize);
      extended = static_cast<uint16_t>(++maxCode);
      // The width grows once a code needs one more bit: assigning code 512 while codes are 9 bits
      // wide moves them to 10.
      if (maxCode >= (1u << codeSize)) ++codeSize;
      // 4095 is the largest 12-bit code. After the clear, the dictionary and the code width both
      // restart.
      if (maxCode == 4095) {  // the table is full: start a new one
        codes.Put(kClear, codeSize);
        std::fill(next.begin(), next.end(), 0);
        codeSize = kMinCodeSize + 1;
        maxCode = kEnd;
      }
      current = static_cast<int32_t>(index);
    }
  }
  // Flushes the pending string. An empty picture writes only the clear and end codes.
  if (current >= 0) codes.Put(static_cast<uint32_t>(current), codeSize);
  codes.Put(kEnd, codeSize);
  codes.Finish();
  out.push_back(0x3B);  // trailer
  return out;
}

}  // namespace kelvarn::makedata
