#include "assets/bmp_reader.h"

#include "assets/archive.h"

namespace kelvarn {

namespace {

constexpr std::size_t kFileHeaderSize = 14;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
int32_t S32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

[[noreturn]] void Fail(const std::string& where, const std::string& fault) {
  throw DataFileError(where + ": not a usable BMP picture: " + fault);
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
  if (infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124)
    Fail(where, "unknown info header size " + std::to_string(infoSize));
  if (kFileHeaderSize + infoSize > length) Fail(where, "info header runs past the end");
  const uint8_t* info = bytes + kFileHeaderSize;
  const int32_t width = S32(info + 4);
  const int32_t rawHeight = S32(info + 8);
  const uint16_t planes = U16(info + 12);
  const uint16_t depth = U16(info + 14);
  const uint32_t compression = U32(info + 16);
  const uint32_t imageSize = U32(info + 20);
  const uint32_t coloursUsed = U32(info + 32);

  if (width < 0 || width > kBmpMaxSide) Fail(where, "width " + std::to_string(width) + " out of range");
  if (rawHeight < -kBmpMaxSide || rawHeight > kBmpMaxSide)
    Fail(where, "height " + std::to_string(rawHeight) + " out of range");
  if (planes != 1) Fail(where, "plane count " + std::to_string(planes) + " is not 1");
  if (depth != 8 && depth != 24 && depth != 32)
    Fail(where, "unsupported depth of " + std::to_string(depth) + " bits per pixel");
  if (compression != 0) Fail(where, "compressed (method " + std::to_string(compression) + ")");
  const bool topDown = rawHeight < 0;
  const int32_t height = topDown ? -rawHeight : rawHeight;

  // Palette of an 8-bit picture: 4 bytes per colour right after the info header.
  uint32_t paletteCount = 0;
  if (depth == 8) {
    paletteCount = coloursUsed == 0 ? 256 : coloursUsed;
    if (paletteCount > 256) Fail(where, "palette of " + std::to_string(coloursUsed) + " colours");
  } else if (coloursUsed > 256) {
    Fail(where, "colour count " + std::to_string(coloursUsed) + " out of range");
  }
  const uint64_t paletteEnd = kFileHeaderSize + uint64_t{infoSize} + uint64_t{paletteCount} * 4;
  if (paletteEnd > length) Fail(where, "palette runs past the end");
  if (pixelOffset < paletteEnd) Fail(where, "pixel offset " + std::to_string(pixelOffset) + " overlaps the headers");

  const uint64_t stride = (uint64_t{static_cast<uint32_t>(width)} * depth + 31) / 32 * 4;
  const uint64_t pixelBytes = stride * static_cast<uint32_t>(height);
  if (imageSize != 0 && imageSize < pixelBytes)
    Fail(where, "image size field " + std::to_string(imageSize) + " is smaller than " +
                    std::to_string(pixelBytes) + " bytes of rows");
  if (uint64_t{pixelOffset} + pixelBytes > length)
    Fail(where, "rows of " + std::to_string(stride) + " bytes run past the end of the " + std::to_string(length) +
                    " bytes stored");

  Picture24 picture;
  if (width == 0 || height == 0) return picture;
  picture.Width = width;
  picture.Height = height;
  picture.Bgr.resize(static_cast<std::size_t>(width) * height * 3);
  const uint8_t* palette = bytes + kFileHeaderSize + infoSize;
  for (int32_t y = 0; y < height; ++y) {
    const int32_t fileRow = topDown ? y : height - 1 - y;
    const uint8_t* src = bytes + pixelOffset + stride * static_cast<uint32_t>(fileRow);
    uint8_t* dst = picture.Row(y);
    for (int32_t x = 0; x < width; ++x, dst += 3) {
      if (depth == 8) {
        const uint32_t index = src[x];
        if (index >= paletteCount) Fail(where, "pixel refers to colour " + std::to_string(index) + " beyond the palette");
        const uint8_t* c = palette + index * 4;
        dst[0] = c[0], dst[1] = c[1], dst[2] = c[2];
      } else {
        const uint8_t* c = src + static_cast<std::size_t>(x) * (depth / 8);
        dst[0] = c[0], dst[1] = c[1], dst[2] = c[2];
      }
    }
  }
  return picture;
}

}  // namespace kelvarn
