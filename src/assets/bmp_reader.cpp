/*
 * Decodes a BMP picture held in memory into a Picture24 of blue-green-red bytes with rows top
 * first. DecodeBmp reads the file header and either the 12-byte core header or a 40-byte or longer
 * info header through ReadHeader, checks size, depth and compression against the bytes that
 * follow, then takes the palette, bit-field masks or RLE8 data and fills each output row. It
 * accepts 1, 4, 8, 24 and 32 bits uncompressed, 8-bit RLE8 stored bottom first, and 32-bit bit
 * fields. Every fault throws DataFileError through Fail, naming `where`.
 */
#include "assets/bmp_reader.h"

#include <array>
#include <bit>
#include <vector>

#include "assets/archive.h"

namespace kelvarn {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // the OS/2 and Windows 2 header: 16-bit sizes, 3-byte colours

// Compression methods.
constexpr uint32_t kRgb = 0, kRle8 = 1, kBitFields = 3;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
int32_t S32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

[[noreturn]] void Fail(const std::string& where, const std::string& fault) {
  throw DataFileError(where + ": not a usable BMP picture: " + fault);
}

// The header fields the reader uses, from either header form.
struct BmpHeader {
  bool Core = false;
  int32_t Width = 0;
  int32_t RawHeight = 0;  // negative: rows top first
  uint32_t Planes = 0;
  uint32_t Depth = 0;
  uint32_t Compression = kRgb;
  uint32_t ImageSize = 0;
  uint32_t ColoursUsed = 0;
};

// One colour channel of a pixel with bit-field masks, brought to 8 bits.
struct Channel {
  uint32_t Mask = 0;
  int Shift = 0;
  int Bits = 0;

  // Takes the masked bits and scales them to 0..255: a field of 8 or more bits keeps its top 8, a
  // narrower one is stretched. Example: a 5-bit value of 31 gives 31*255/31 = 255, and 16 gives
  // 4080/31 = 131.
  uint8_t Of(uint32_t pixel) const {
    const uint32_t v = (pixel & Mask) >> Shift;
    if (Bits >= 8) return static_cast<uint8_t>(v >> (Bits - 8));
    return static_cast<uint8_t>(v * 255 / ((1u << Bits) - 1));  // widen to the full 0..255 range
  }
};

// Derives shift and width from the mask and requires its set bits to be one run, which holds only
// when leading zeros, trailing zeros and set bits add up to 32. Example: 0x0000F800 has 16, 11 and
// 5, passing; 0x00000505 has 21, 0 and 4 and fails.
Channel ChannelOf(const std::string& where, const char* name, uint32_t mask) {
  if (mask == 0) Fail(where, std::string("bit-field mask of ") + name + " is empty");
  Channel c;
  c.Mask = mask;
  c.Shift = std::countr_zero(mask);
  c.Bits = std::popcount(mask);
  if (std::countl_zero(mask) + c.Shift + c.Bits != 32)
    Fail(where, std::string("bit-field mask of ") + name + " is not one run of bits");
  return c;
}

// Expands RLE8 data (runs and literal groups of palette indexes, with codes
// for the end of a row, a jump and the end of the picture) into one index per
// pixel, bottom row first. Pixels the data jumps over stay `unset`.
std::vector<uint16_t> ExpandRle8(const std::string& where, const uint8_t* data, std::size_t size, int32_t width,
                                 int32_t height, uint16_t unset) {
  // Pixels are indexed by stored row, so row 0 is the bottom row; the caller passes 256 as unset,
  // a value no 8-bit index can take.
  std::vector<uint16_t> pixels(static_cast<std::size_t>(width) * height, unset);
  int64_t x = 0, y = 0;
  std::size_t pos = 0;
  // Writes at the cursor and advances x; a run that would pass the row's end throws instead of
  // wrapping to the next row.
  auto put = [&](uint8_t index) {
    if (x >= width || y >= height) Fail(where, "compressed pixels run past the end of row " + std::to_string(y));
    pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x++)] = index;
  };
  while (pos + 2 <= size) {
    const uint8_t count = data[pos], code = data[pos + 1];
    pos += 2;
    if (count > 0) {
      for (int i = 0; i < count; ++i) put(code);
    } else if (code == 0) {
      x = 0, ++y;
    } else if (code == 1) {
      return pixels;
    } else if (code == 2) {
      // A jump cut off by the end of the data stops decoding, and the check after the loop decides
      // whether enough of the picture was filled.
      if (pos + 2 > size) break;
      x += data[pos], y += data[pos + 1];
      pos += 2;
      if (x > width || y > height) Fail(where, "a compressed jump leaves the picture");
    } else {
      // A zero count with a code of 3 or more starts a literal group of `code` indexes padded to
      // an even length. Example: code 5 reads 5 indexes and moves 6 bytes on.
      const std::size_t padded = code + (code & 1u);  // literal groups keep 16-bit alignment
      if (pos + code > size) break;
      for (std::size_t i = 0; i < code; ++i) put(data[pos + i]);
      pos += padded;
    }
  }
  // Some writers leave out the end mark after the last row; data that stops
  // anywhere else is cut short.
  if (y < height - 1 || (y == height - 1 && x < width))
    Fail(where, "compressed data ends at row " + std::to_string(y) + " before the end of the picture");
  // Pixels never written, whether jumped over or left after an early end mark, keep the unset
  // value.
  return pixels;
}

// The core header stores 16-bit unsigned width and height, so it cannot mark top-first rows and
// has no compression, image size or colour count; those keep their defaults of kRgb and 0.
BmpHeader ReadHeader(const uint8_t* info, uint32_t infoSize) {
  BmpHeader h;
  if (infoSize == kCoreHeaderSize) {
    h.Core = true;
    h.Width = U16(info + 4);
    h.RawHeight = U16(info + 6);
    h.Planes = U16(info + 8);
    h.Depth = U16(info + 10);
    return h;
  }
  h.Width = S32(info + 4);
  h.RawHeight = S32(info + 8);
  h.Planes = U16(info + 12);
  h.Depth = U16(info + 14);
  h.Compression = U32(info + 16);
  h.ImageSize = U32(info + 20);
  h.ColoursUsed = U32(info + 32);
  return h;
}

}  // namespace

Picture24 DecodeBmp(const uint8_t* bytes, std::size_t length, const std::string& where) {
  if (length < kFileHeaderSize + 4) Fail(where, "shorter than its headers (" + std::to_string(length) + " bytes)");
  if (bytes[0] != 'B' || bytes[1] != 'M') Fail(where, "type field is not \"BM\"");
  const uint32_t fileSize = U32(bytes + 2);
  const uint32_t pixelOffset = U32(bytes + 10);
  const uint32_t infoSize = U32(bytes + 14);
  // The size field must not promise more than is there (a few writers store 0).
  if (fileSize != 0 && fileSize > length)
    Fail(where, "file size field " + std::to_string(fileSize) + " exceeds the " + std::to_string(length) +
                    " bytes stored");
  if (infoSize != kCoreHeaderSize && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 &&
      infoSize != 124)
    Fail(where, "unknown info header size " + std::to_string(infoSize));
  if (kFileHeaderSize + infoSize > length) Fail(where, "info header runs past the end");
  const uint8_t* info = bytes + kFileHeaderSize;
  const BmpHeader h = ReadHeader(info, infoSize);
  const uint32_t depth = h.Depth;

  // A negative height, meaning rows stored top first, is allowed within the same bound as a
  // positive one.
  if (h.Width < 0 || h.Width > kBmpMaxSide) Fail(where, "width " + std::to_string(h.Width) + " out of range");
  if (h.RawHeight < -kBmpMaxSide || h.RawHeight > kBmpMaxSide)
    Fail(where, "height " + std::to_string(h.RawHeight) + " out of range");
  if (h.Planes != 1) Fail(where, "plane count " + std::to_string(h.Planes) + " is not 1");
  if (depth != 1 && depth != 4 && depth != 8 && depth != 24 && depth != 32)
    Fail(where, "unsupported depth of " + std::to_string(depth) + " bits per pixel");
  // RLE8 needs 8 bits and bottom-first rows, bit fields are taken only at 32 bits, and every other
  // case must be uncompressed.
  const bool supported = h.Compression == kRgb || (h.Compression == kRle8 && depth == 8 && h.RawHeight >= 0) ||
                         (h.Compression == kBitFields && depth == 32);
  if (!supported)
    Fail(where, "compressed (method " + std::to_string(h.Compression) + ") at " + std::to_string(depth) +
                    " bits per pixel");
  const bool topDown = h.RawHeight < 0;
  const int32_t width = h.Width;
  const int32_t height = topDown ? -h.RawHeight : h.RawHeight;
  CheckPictureSize(where, "BMP", width, height);

  // Bit-field masks follow a 40-byte header; the longer headers hold them.
  uint64_t headersEnd = kFileHeaderSize + uint64_t{infoSize};
  std::array<Channel, 3> channels{};  // blue, green, red
  if (depth == 32) {
    uint32_t masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};  // red, green, blue
    if (h.Compression == kBitFields) {
      const uint8_t* at = infoSize == 40 ? bytes + headersEnd : info + 40;
      if (infoSize == 40) headersEnd += 12;
      if (headersEnd > length) Fail(where, "bit-field masks run past the end");
      for (int i = 0; i < 3; ++i) masks[i] = U32(at + 4 * i);
    }
    // Without bit fields a 32-bit pixel uses the default masks, so its lowest byte is blue and its
    // top byte is ignored.
    channels = {ChannelOf(where, "blue", masks[2]), ChannelOf(where, "green", masks[1]),
                ChannelOf(where, "red", masks[0])};
  }

  // Palette of 1, 4 and 8 bits: 4 bytes per colour (3 with the core header) after the headers.
  const uint32_t paletteEntry = h.Core ? 3 : 4;
  uint32_t paletteCount = 0;
  if (depth <= 8) {
    const uint32_t full = 1u << depth;
    if (h.Core) {
      // Its size is not stored; the pixels start where the colours end.
      paletteCount = pixelOffset > headersEnd ? static_cast<uint32_t>((pixelOffset - headersEnd) / 3) : 0;
      if (paletteCount > full) paletteCount = full;
    } else {
      // A colour count of 0 means the full palette for the depth; a larger count than that throws.
      paletteCount = h.ColoursUsed == 0 ? full : h.ColoursUsed;
      if (paletteCount > full) Fail(where, "palette of " + std::to_string(h.ColoursUsed) + " colours");
    }
  } else if (h.ColoursUsed > 256) {
    Fail(where, "colour count " + std::to_string(h.ColoursUsed) + " out of range");
  }
  const uint64_t paletteEnd = headersEnd + uint64_t{paletteCount} * paletteEntry;
  if (paletteEnd > length) Fail(where, "palette runs past the end");
  if (pixelOffset < paletteEnd) Fail(where, "pixel offset " + std::to_string(pixelOffset) + " overlaps the headers");
  const uint8_t* palette = bytes + headersEnd;

  // Rows are padded to whole 32-bit words. Example: width 10 at 4 bits is 40 bits, rounded up to
  // 64, so 8 bytes per row.
  const uint64_t stride = (uint64_t{static_cast<uint32_t>(width)} * depth + 31) / 32 * 4;
  std::vector<uint16_t> expanded;  // palette indexes of a compressed picture
  if (h.Compression == kRle8) {
    if (pixelOffset > length) Fail(where, "pixel offset " + std::to_string(pixelOffset) + " lies past the end");
    const uint64_t stored = length - pixelOffset;
    if (h.ImageSize > stored)
      Fail(where, "image size field " + std::to_string(h.ImageSize) + " exceeds the " + std::to_string(stored) +
                      " bytes stored");
    const std::size_t size = h.ImageSize != 0 ? h.ImageSize : static_cast<std::size_t>(stored);
    if (width == 0 || height == 0) return Picture24{};
    // Pixels the data jumps over take no colour of the palette: black, the colour key.
    expanded = ExpandRle8(where, bytes + pixelOffset, size, width, height, 256);
  } else {
    const uint64_t pixelBytes = stride * static_cast<uint32_t>(height);
    // Uncompressed rows accept an image size field of 0 or of at least the padded rows' size, and
    // the rows must fit in the bytes stored.
    if (h.ImageSize != 0 && h.ImageSize < pixelBytes)
      Fail(where, "image size field " + std::to_string(h.ImageSize) + " is smaller than " +
                      std::to_string(pixelBytes) + " bytes of rows");
    if (uint64_t{pixelOffset} + pixelBytes > length)
      Fail(where, "rows of " + std::to_string(stride) + " bytes run past the end of the " + std::to_string(length) +
                      " bytes stored");
  }

  Picture24 picture;
  if (width == 0 || height == 0) return picture;
  picture.Width = width;
  picture.Height = height;
  picture.Bgr.resize(static_cast<std::size_t>(width) * height * 3);
  auto paletteColour = [&](uint32_t index, uint8_t* dst) {
    // Every palette pixel is checked against paletteCount, so an index past a short palette throws
    // rather than reading beyond it.
    if (index >= paletteCount)
      Fail(where, "pixel refers to colour " + std::to_string(index) + " beyond the palette");
    const uint8_t* c = palette + index * paletteEntry;
    dst[0] = c[0], dst[1] = c[1], dst[2] = c[2];
  };
  for (int32_t y = 0; y < height; ++y) {
    // Maps output row y to the stored row: the same for top-first data, mirrored for bottom-first.
    const int32_t fileRow = topDown ? y : height - 1 - y;
    const uint8_t* src = bytes + pixelOffset + stride * static_cast<uint32_t>(fileRow);
    uint8_t* dst = picture.Row(y);
    for (int32_t x = 0; x < width; ++x, dst += 3) {
      if (!expanded.empty()) {
        const uint16_t index = expanded[static_cast<std::size_t>(fileRow) * width + static_cast<std::size_t>(x)];
        // An index of 256 is a pixel ExpandRle8 left unset.
        if (index < 256)
          paletteColour(index, dst);
        else
          dst[0] = dst[1] = dst[2] = 0;
      } else if (depth <= 8) {
        // Pixels are packed most significant bits first. Example: at 4 bits, x = 3 starts at bit
        // 12, in byte 1, shifted right by 8 - 4 - 4 = 0, so it is that byte's low four bits.
        const uint32_t bit = static_cast<uint32_t>(x) * depth;
        const uint32_t index = (src[bit / 8] >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
        paletteColour(index, dst);
      } else if (depth == 24) {
        const uint8_t* c = src + static_cast<std::size_t>(x) * 3;
        dst[0] = c[0], dst[1] = c[1], dst[2] = c[2];
      } else {
        const uint32_t pixel = U32(src + static_cast<std::size_t>(x) * 4);
        for (int i = 0; i < 3; ++i) dst[i] = channels[static_cast<std::size_t>(i)].Of(pixel);
      }
    }
  }
  return picture;
}

}  // namespace kelvarn
