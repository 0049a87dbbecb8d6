/*
 * Turns the bytes of a RIFF WAVE file into a SoundSample. It walks the chunks until it has both a
 * format and a data chunk, checking each chunk's size against what is left in the buffer. A plain
 * or an extended format header is reduced to one format code, which must be 16-bit PCM with one or
 * two channels at a rate the mixer accepts. The samples are then copied from little-endian bytes,
 * whatever the host's byte order.
 */
#include "audio/sound_sample.h"

#include <cstring>

#include "audio/levels.h"

namespace kelvarn {

namespace {

uint32_t LE32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint16_t LE16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// Bytes 2..15 of the sub-format GUID of every standard format
// (xxxxxxxx-0000-0010-8000-00AA00389B71, its first two bytes the format code).
constexpr uint8_t kStandardFormatGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

}  // namespace

bool ParseWave(const uint8_t* bytes, size_t size, SoundSample& out, std::string& fault) {
  // Twelve bytes hold the RIFF tag, its size and the WAVE tag.
  if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
    fault = "is not a RIFF WAVE file";
    return false;
  }
  // The RIFF size may overstate a truncated file; the chunks are checked one by one instead.
  const uint8_t* fmt = nullptr;
  size_t fmtSize = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  size_t pos = 12;
  // Stops at the first point where both chunks are known; a second format chunk met before the
  // data chunk replaces the first.
  while (pos + 8 <= size && !(fmt && data)) {
    const uint8_t* chunk = bytes + pos;
    const size_t chunkSize = LE32(chunk + 4);
    // Written as a subtraction because pos + 8 <= size holds here, so nothing can overflow; at pos
    // 92 of 100 bytes only a chunk size of 0 passes.
    if (chunkSize > size - pos - 8) {
      fault = "chunk \"" + std::string(reinterpret_cast<const char*>(chunk), 4) + "\" runs past the end";
      return false;
    }
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (chunkSize < 16) {
        fault = "format chunk is too short";
        return false;
      }
      fmt = chunk + 8;
      fmtSize = chunkSize;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = chunkSize;
    }
    // The pad byte may carry pos past size; the loop condition then ends the walk.
    pos += 8 + chunkSize + (chunkSize & 1);  // chunks are padded to even sizes
  }
  if (!fmt) {
    fault = "has no format chunk";
    return false;
  }
  if (!data) {
    fault = "has no data chunk";
    return false;
  }
  uint16_t format = LE16(fmt);
  const uint16_t channels = LE16(fmt + 2);
  const uint32_t rate = LE32(fmt + 4);
  const uint16_t blockAlign = LE16(fmt + 12);
  const uint16_t bits = LE16(fmt + 14);
  // The extended header names its real format in a GUID whose first two bytes
  // are the plain format code; the rest is fixed for the standard formats.
  if (format == kFormatExtensible) {
    // Forty bytes are the 16 plain bytes plus the extension size field and 22 extension bytes,
    // which the reads at offsets 18 and 24..39 need.
    if (fmtSize < 40 || LE16(fmt + 16) < 22) {
      fault = "has an extended format header that is too short";
      return false;
    }
    if (std::memcmp(fmt + 26, kStandardFormatGuidTail, sizeof kStandardFormatGuidTail) != 0) {
      fault = "has an extended format header of an unknown kind";
      return false;
    }
    const uint16_t validBits = LE16(fmt + 18);
    if (validBits != 0 && validBits != bits) {
      fault = "holds " + std::to_string(validBits) + " bits in " + std::to_string(bits) + "-bit samples";
      return false;
    }
    format = LE16(fmt + 24);
  }
  if (format != kFormatPcm || bits != 16) {
    fault = "is not 16-bit PCM (format " + std::to_string(format) + ", " + std::to_string(bits) + " bits)";
    return false;
  }
  if (channels != 1 && channels != 2) {
    fault = "has " + std::to_string(channels) + " channels (1 or 2 are played)";
    return false;
  }
  if (rate < static_cast<uint32_t>(kMinFrequency) || rate > static_cast<uint32_t>(kMaxFrequency)) {
    fault = "has a sample rate of " + std::to_string(rate);
    return false;
  }
  // Exactly two bytes per channel, so 2 for mono and 4 for stereo.
  if (blockAlign != channels * 2) {
    fault = "has a block size of " + std::to_string(blockAlign) + " bytes";
    return false;
  }
  // Trailing bytes short of a frame are dropped; 10 data bytes in stereo give 2 frames.
  const size_t frames = dataSize / blockAlign;
  out.Rate = static_cast<int32_t>(rate);
  out.Channels = channels;
  out.Frames = static_cast<int64_t>(frames);
  // The vector starts zeroed and the loop fills all but its last frame; 2 stereo frames give 6
  // values, the last 2 left at 0.
  out.Data.assign((frames + 1) * channels, 0);
  for (size_t i = 0; i < frames * channels; ++i) out.Data[i] = static_cast<int16_t>(LE16(data + 2 * i));
  return true;
}

}  // namespace kelvarn
