#pragma once
// Music streams: a decoder thread decodes the current track ahead into a ring
// of chunks; the audio callback plays them. The game thread only stores
// requests into atomics and never waits for either thread.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "audio/spsc_ring.h"

namespace kelvarn {

constexpr int32_t kMusicChunkFrames = 1024;
constexpr uint32_t kMusicChunkCount = 32;  // about 0.74 s decoded ahead

struct MusicChunk {
  uint32_t Stream = 0;  // handle of the stream the frames belong to
  int32_t Frames = 0;
  bool Last = false;    // the stream ends with this chunk
  bool Fault = false;   // ... because its track is damaged
  std::array<int16_t, kMusicChunkFrames * 2> Pcm{};
};

class MusicStreams {
 public:
  // `restart` receives -1 when a stream plays to its end.
  explicit MusicStreams(std::atomic<int32_t>& restart) : restart_(restart) {}
  ~MusicStreams() { StopDecoder(); }
  MusicStreams(const MusicStreams&) = delete;
  MusicStreams& operator=(const MusicStreams&) = delete;

  // Game thread.
  void StartDecoder(const std::string& path);
  void StopDecoder();
  // Starts decoding stream `handle` (non-zero, larger than any before) from
  // the track of `length` bytes at `offset`; it plays once Play is called.
  void Create(uint32_t handle, int64_t offset, int64_t length);
  void Play(uint32_t handle);
  void Pause();
  void Resume();
  // Stops and forgets the current stream.
  void Free();
  // Stream volume, 0 (silent) to 100 (full).
  void SetVolume(int32_t volume);
  // The decoder has taken every request and has nothing left to do until
  // the ring drains (used by tests to wait for decoding).
  bool DecoderIdle() const;

  // Audio thread: adds the playing stream's next `frames` frames to `mix`
  // (interleaved stereo, in 16-bit units).
  void MixInto(float* mix, int32_t frames);

 private:
  struct Request {
    std::atomic<uint32_t> Handle{0};
    std::atomic<int64_t> Offset{0}, Length{0};
  };
  static constexpr uint32_t kRequestSlots = 8;
  static constexpr uint64_t kPausedBit = uint64_t{1} << 32;

  void DecoderMain(uint32_t handledSeq);
  bool TakeRequest(uint32_t seq, uint32_t& handle, int64_t& offset, int64_t& length) const;

  std::atomic<int32_t>& restart_;

  // Game thread -> decoder: request `seq` lives in slot seq % kRequestSlots.
  std::array<Request, kRequestSlots> requests_;
  std::atomic<uint32_t> requestSeq_{0};
  std::atomic<uint32_t> idleSeq_{~0u};  // the request count the decoder went idle at
  std::atomic<bool> quit_{false};
  std::mutex wakeMutex_;  // only the decoder takes it, to sleep on wake_
  std::condition_variable wake_;
  std::thread decoder_;
  std::string path_;

  // Game thread -> audio thread: the playing stream's handle and its pause bit.
  std::atomic<uint64_t> control_{0};
  std::atomic<float> gain_{1.0f};

  // Decoder -> audio thread.
  SpscRing<MusicChunk, kMusicChunkCount> ring_;

  // Audio thread only.
  uint32_t newestSeen_ = 0;
  int32_t readPos_ = 0;
};

}  // namespace kelvarn
