#include "audio/music_stream.h"

#include <chrono>

#include "audio/music_decoder.h"

namespace kelvarn {

struct MusicStreams::Decoder {
  MusicDecoder track;
  uint32_t handledSeq = 0;  // the last request taken
  uint32_t stream = 0;      // the stream being decoded
  bool streaming = false;
};

MusicStreams::MusicStreams(std::atomic<int32_t>& restart) : restart_(restart) {}

MusicStreams::~MusicStreams() { StopDecoder(); }

void MusicStreams::StartDecoder(const std::string& path, MusicDecoding how) {
  StopDecoder();
  path_ = path;
  quit_ = false;
  // Requests made from now on are the decoder's, even those made before it runs.
  const uint32_t seq = requestSeq_.load(std::memory_order_relaxed);
  if (how == MusicDecoding::InCallback) {
    inCallback_ = std::make_unique<Decoder>();
    inCallback_->handledSeq = seq;
    return;
  }
  decoder_ = std::thread(&MusicStreams::DecoderMain, this, seq);
}

void MusicStreams::StopDecoder() {
  inCallback_.reset();
  if (!decoder_.joinable()) return;
  quit_ = true;
  wake_.notify_one();
  decoder_.join();
}

void MusicStreams::Create(uint32_t handle, int64_t offset, int64_t length) {
  const uint32_t seq = requestSeq_.load(std::memory_order_relaxed) + 1;
  Request& slot = requests_[seq % kRequestSlots];
  // A decoder still copying this slot from an old request sees the newer count and copies again.
  std::atomic_thread_fence(std::memory_order_release);
  slot.Handle.store(handle, std::memory_order_relaxed);
  slot.Offset.store(offset, std::memory_order_relaxed);
  slot.Length.store(length, std::memory_order_relaxed);
  requestSeq_.store(seq, std::memory_order_release);
  wake_.notify_one();
}

void MusicStreams::Play(uint32_t handle) { control_.store(handle, std::memory_order_release); }

void MusicStreams::Pause() {
  control_.store(control_.load(std::memory_order_relaxed) | kPausedBit, std::memory_order_release);
}

void MusicStreams::Resume() {
  control_.store(control_.load(std::memory_order_relaxed) & ~kPausedBit, std::memory_order_release);
}

void MusicStreams::Free() {
  control_.store(0, std::memory_order_release);
  Create(0, 0, 0);  // the decoder stops too
}

void MusicStreams::SetVolume(int32_t volume) {
  gain_.store(static_cast<float>(volume) / 100.0f, std::memory_order_relaxed);
}

bool MusicStreams::DecoderIdle() const {
  if (inCallback_) return true;
  return idleSeq_.load(std::memory_order_acquire) == requestSeq_.load(std::memory_order_relaxed);
}

bool MusicStreams::TakeRequest(uint32_t seq, uint32_t& handle, int64_t& offset, int64_t& length) const {
  const Request& slot = requests_[seq % kRequestSlots];
  handle = slot.Handle.load(std::memory_order_relaxed);
  offset = slot.Offset.load(std::memory_order_relaxed);
  length = slot.Length.load(std::memory_order_relaxed);
  // The slot is only rewritten for request seq + kRequestSlots; if the game has
  // gone that far meanwhile, the copy may be torn and a newer request waits.
  std::atomic_thread_fence(std::memory_order_acquire);
  return requestSeq_.load(std::memory_order_relaxed) - seq < kRequestSlots - 1;
}

bool MusicStreams::DecodeStep(Decoder& d) {
  const uint32_t seq = requestSeq_.load(std::memory_order_acquire);
  if (seq != d.handledSeq) {
    idleSeq_.store(~0u, std::memory_order_relaxed);
    uint32_t handle = 0;
    int64_t offset = 0, length = 0;
    if (!TakeRequest(seq, handle, offset, length)) return true;
    d.handledSeq = seq;
    d.track.Close();
    d.stream = handle;
    d.streaming = d.stream != 0;
    if (d.streaming) d.track.Open(path_, offset, length);  // a failed open ends the stream as faulty
    return true;
  }
  if (d.streaming) {
    if (MusicChunk* chunk = ring_.WriteSlot()) {
      idleSeq_.store(~0u, std::memory_order_relaxed);
      chunk->Stream = d.stream;
      chunk->Frames = d.track.Read(chunk->Pcm.data(), kMusicChunkFrames);
      chunk->Fault = d.track.Faulted();
      chunk->Last = d.track.Ended() || d.track.Faulted();
      const bool last = chunk->Last;
      ring_.CommitWrite();
      if (last) {
        d.streaming = false;
        d.track.Close();
      }
      return true;
    }
  }
  idleSeq_.store(d.handledSeq, std::memory_order_release);
  return false;
}

void MusicStreams::DecoderMain(uint32_t handledSeq) {
  Decoder d;
  d.handledSeq = handledSeq;
  while (!quit_.load(std::memory_order_relaxed)) {
    if (DecodeStep(d)) continue;
    // Woken early by a new request; otherwise looks again for room in the ring.
    std::unique_lock<std::mutex> lock(wakeMutex_);
    wake_.wait_for(lock, std::chrono::milliseconds(10), [&] {
      return quit_.load(std::memory_order_relaxed) ||
             requestSeq_.load(std::memory_order_relaxed) != d.handledSeq;
    });
  }
}

void MusicStreams::MixInto(float* mix, int32_t frames) {
  const uint64_t control = control_.load(std::memory_order_acquire);
  const auto playing = static_cast<uint32_t>(control);
  const bool paused = (control & kPausedBit) != 0;
  if (playing > newestSeen_) newestSeen_ = playing;
  const float gain = gain_.load(std::memory_order_relaxed);
  int32_t done = 0;
  for (;;) {
    MusicChunk* chunk = ring_.Front();
    if (!chunk) {
      // Without a decoder thread the callback decodes what it is about to play.
      if (inCallback_ && DecodeStep(*inCallback_)) continue;
      break;
    }
    // Chunks of freed or replaced streams are dropped, even while paused; a
    // chunk of a stream not yet told to play waits for it.
    if (chunk->Stream != playing && chunk->Stream <= newestSeen_) {
      ring_.PopFront();
      readPos_ = 0;
      continue;
    }
    if (chunk->Stream != playing || paused) break;
    const int32_t n = std::min(frames - done, chunk->Frames - readPos_);
    const int16_t* pcm = chunk->Pcm.data() + 2 * readPos_;
    float* out = mix + 2 * done;
    for (int32_t i = 0; i < 2 * n; ++i) out[i] += pcm[i] * gain;
    done += n;
    readPos_ += n;
    if (readPos_ < chunk->Frames) break;  // the block is full
    // The end of a stream does nothing but ask the game for a new one.
    if (chunk->Last && !chunk->Fault) restart_.store(-1, std::memory_order_release);
    ring_.PopFront();
    readPos_ = 0;
  }
}

}  // namespace kelvarn
