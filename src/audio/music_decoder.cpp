/*
 * Decodes an Ogg Vorbis track that sits in a byte range of a larger file and resamples it linearly
 * to the mixing rate as interleaved stereo 16-bit frames. The Part callbacks give vorbisfile a
 * view in which position 0 is the part's start and end of file is its Length. Open must succeed
 * before Read yields anything. Read pulls source frames one at a time through NextFrame, which
 * refills from ov_read_float in blocks, and blends the two held frames a_ and b_ by the fraction
 * frac_.
 */
#include "audio/music_decoder.h"

#include <algorithm>
#include <cmath>

#include "audio/levels.h"

namespace kelvarn {

namespace {

// Hands out only whole items that still fit in the part, so vorbisfile meets end of file at
// Length; with 10 bytes left and size 4, at most 2 items are read. Pos grows by the bytes actually
// read.
size_t PartRead(void* ptr, size_t size, size_t count, void* source) {
  auto& part = *static_cast<MusicDecoder::Part*>(source);
  if (size == 0) return 0;
  const auto left = static_cast<size_t>(part.Length - part.Pos);
  const size_t items = std::min(count, left / size);
  const size_t got = std::fread(ptr, size, items, part.File);
  part.Pos += static_cast<int64_t>(got * size);
  return got;
}

// The target is worked out relative to the part; a target below 0 or past Length fails with -1 and
// leaves Pos as it was.
int PartSeek(void* source, ogg_int64_t offset, int whence) {
  auto& part = *static_cast<MusicDecoder::Part*>(source);
  int64_t target = offset;
  if (whence == SEEK_CUR) target += part.Pos;
  else if (whence == SEEK_END) target += part.Length;
  else if (whence != SEEK_SET) return -1;
  if (target < 0 || target > part.Length) return -1;
  if (fseeko(part.File, static_cast<off_t>(part.Start + target), SEEK_SET) != 0) return -1;
  part.Pos = target;
  return 0;
}

// The position within the part, not within the whole file.
long PartTell(void* source) { return static_cast<long>(static_cast<MusicDecoder::Part*>(source)->Pos); }

constexpr int kMaxHolesInARow = 64;  // a gap in the data is skipped; this many is a broken track

}  // namespace

bool MusicDecoder::Open(const std::string& path, int64_t offset, int64_t length) {
  Close();
  // Every early return below leaves Faulted true, so a failed Open reads as a faulty track.
  ended_ = primed_ = tailing_ = false;
  faulted_ = true;  // until the track is open
  if (offset < 0 || length <= 0) return false;
  part_.File = std::fopen(path.c_str(), "rb");
  if (!part_.File) return false;
  part_.Start = offset;
  part_.Length = length;
  part_.Pos = 0;
  if (fseeko(part_.File, static_cast<off_t>(offset), SEEK_SET) != 0) {
    Close();
    return false;
  }
  // No close callback: the file is closed here, whether or not the open succeeds.
  const ov_callbacks callbacks{PartRead, PartSeek, nullptr, PartTell};
  // open_ is set only after this succeeds, so Close on failure just closes the file and skips
  // ov_clear.
  if (ov_open_callbacks(&part_, &vf_, nullptr, 0, callbacks) != 0) {
    Close();
    return false;
  }
  open_ = true;
  const vorbis_info* info = ov_info(&vf_, -1);
  // Checks the first link only; links read later may report other channel counts, which NextFrame
  // handles.
  if (!info || info->rate < kMinFrequency || info->rate > kMaxFrequency || info->channels < 1) {
    Close();
    return false;
  }
  sourceRate_ = static_cast<int32_t>(info->rate);
  // Source frames per output frame; a source at half the mixing rate gives 0.5, so each source
  // frame spans two output frames.
  step_ = static_cast<double>(sourceRate_) / kMixRate;
  frac_ = 0;
  pcm_ = nullptr;
  pcmCount_ = pcmPos_ = 0;
  faulted_ = false;
  return true;
}

void MusicDecoder::Close() {
  if (open_) ov_clear(&vf_);
  open_ = false;
  if (part_.File) std::fclose(part_.File);
  part_ = Part{};
  pcm_ = nullptr;
  pcmCount_ = pcmPos_ = 0;
}

bool MusicDecoder::NextFrame(float* frame) {
  int holes = 0;
  while (pcmPos_ >= pcmCount_) {
    int link = 0;
    const long got = ov_read_float(&vf_, &pcm_, 1024, &link);
    // The 64th hole in a row falls through to the negative check and faults the track.
    if (got == OV_HOLE && ++holes < kMaxHolesInARow) continue;
    if (got < 0) {
      faulted_ = true;
      return false;
    }
    if (got == 0) return false;
    const vorbis_info* info = ov_info(&vf_, link);
    // Read per link, since a chained stream's links may differ; mono is copied to both sides
    // below.
    pcmChannels_ = info ? info->channels : 1;
    pcmCount_ = static_cast<int32_t>(got);
    pcmPos_ = 0;
  }
  frame[0] = pcm_[0][pcmPos_];
  frame[1] = pcmChannels_ > 1 ? pcm_[1][pcmPos_] : frame[0];
  ++pcmPos_;
  return true;
}

int32_t MusicDecoder::Read(int16_t* out, int32_t frames) {
  if (!open_ || ended_ || faulted_) return 0;
  // The first two frames must be loaded before anything can be interpolated; a one-frame track
  // copies a_ into b_ and is already tailing.
  if (!primed_) {
    if (!NextFrame(a_)) {
      ended_ = !faulted_;
      return 0;
    }
    if (!NextFrame(b_)) {
      if (faulted_) return 0;
      tailing_ = true;
      b_[0] = a_[0], b_[1] = a_[1];
    }
    primed_ = true;
  }
  int32_t n = 0;
  while (n < frames) {
    // Steps forward one source frame per whole unit of frac_; once tailing, the held b_ is only a
    // copy, so crossing it ends the track.
    while (frac_ >= 1.0) {
      if (tailing_) {  // the last frame of the track has been played
        ended_ = true;
        return n;
      }
      a_[0] = b_[0], a_[1] = b_[1];
      if (!NextFrame(b_)) {
        // On a fault the frames made so far are returned and Faulted reports it.
        if (faulted_) return n;
        tailing_ = true;
        b_[0] = a_[0], b_[1] = a_[1];
      }
      frac_ -= 1.0;
    }
    const auto t = static_cast<float>(frac_);
    for (int c = 0; c < 2; ++c) {
      // Blends the two frames and scales from the float range; a_ 0.2, b_ 0.4, t 0.5 gives 0.3 *
      // 32767, which rounds to 9830.
      const float v = (a_[c] + (b_[c] - a_[c]) * t) * 32767.0f;
      out[2 * n + c] = static_cast<int16_t>(std::lrint(std::clamp(v, -32768.0f, 32767.0f)));
    }
    ++n;
    frac_ += step_;
  }
  return n;
}

}  // namespace kelvarn
