#pragma once
// Decodes one Ogg Vorbis track stored in a part of a file into stereo 16-bit
// frames at the mixing rate. Reads never leave the track's part of the file.
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace kelvarn {

class MusicDecoder {
 public:
  MusicDecoder() = default;
  ~MusicDecoder() { Close(); }
  MusicDecoder(const MusicDecoder&) = delete;
  MusicDecoder& operator=(const MusicDecoder&) = delete;

  // Opens the track of `length` bytes at `offset` in the file. False (and
  // Faulted) when the file cannot be read or the part is no Ogg Vorbis track.
  bool Open(const std::string& path, int64_t offset, int64_t length);
  void Close();

  // Decodes up to `frames` frames into `out` (interleaved stereo). Fewer come
  // back only at the end of the track or on a fault in it.
  int32_t Read(int16_t* out, int32_t frames);

  bool Ended() const { return ended_; }
  bool Faulted() const { return faulted_; }
  int32_t SourceRate() const { return sourceRate_; }

  // The track's part of the file, as the read callbacks see it.
  struct Part {
    FILE* File = nullptr;
    int64_t Start = 0, Length = 0, Pos = 0;
  };

 private:
  bool NextFrame(float* frame);

  Part part_;
  OggVorbis_File vf_{};
  bool open_ = false;
  bool ended_ = false, faulted_ = false;
  int32_t sourceRate_ = 0;
  // Decoded frames of the last read, not yet used.
  float** pcm_ = nullptr;
  int32_t pcmCount_ = 0, pcmPos_ = 0, pcmChannels_ = 0;
  // Linear resampling from the track's rate: output lies between frames a_ and b_.
  double step_ = 1, frac_ = 0;
  float a_[2] = {}, b_[2] = {};
  bool primed_ = false, tailing_ = false;
};

}  // namespace kelvarn
