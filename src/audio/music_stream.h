#pragma once
// Music streams: a decoder thread decodes the current track ahead into a ring
// of chunks; the audio callback plays them. The game thread only stores
// requests into atomics and never waits for either thread. Where there are
// no threads (a browser build without workers) the audio callback decodes
// the few chunks it is about to play itself.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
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

// Where the music is decoded.
enum class MusicDecoding : uint8_t {
  OwnThread,   // a decoder thread keeps the ring full
  InCallback,  // the audio callback decodes just ahead of what it plays
};

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr MusicDecoding kMusicDecoding = MusicDecoding::InCallback;
#else
inline constexpr MusicDecoding kMusicDecoding = MusicDecoding::OwnThread;
#endif

class MusicStreams {
 public:
  // `restart` receives -1 when a stream plays to its end.
  explicit MusicStreams(std::atomic<int32_t>& restart);
  ~MusicStreams();
  MusicStreams(const MusicStreams&) = delete;
  MusicStreams& operator=(const MusicStreams&) = delete;

  // Game thread.
  void StartDecoder(const std::string& path, MusicDecoding how = kMusicDecoding);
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
  // the ring drains (used by tests to wait for decoding); always so when the
  // audio callback decodes.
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

  struct Decoder;  // what the decoding side keeps between its steps

  void DecoderMain(uint32_t handledSeq);
  // Takes a new request or decodes one chunk into the ring; false when there
  // is nothing to do until the ring drains or a request comes.
  bool DecodeStep(Decoder& d);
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
  std::unique_ptr<Decoder> inCallback_;  // the audio callback's decoder, when it decodes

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
