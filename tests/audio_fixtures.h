#pragma once
// Small sound fixtures made in code: WAV samples, Ogg Vorbis tracks, data
// archives in a fresh temporary folder, and a game with a headless audio device.
#include <vorbis/vorbisenc.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/frame_loop.h"
#include "assets/archive.h"
#include "audio/audio_engine.h"
#include "audio/levels.h"
#include "audio/music.h"
#include "audio/music_decoder.h"
#include "app/app.h"
#include "platform/headless/headless_platform.h"
#include "test_files.h"

namespace kelvarn::audio_test {

inline void PutLE(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A fixture that cannot be made stops the test (or benchmark) with this message.
[[noreturn]] inline void FixtureFault(const std::string& what) { throw std::runtime_error("audio fixture: " + what); }

// A RIFF WAV file of 16-bit PCM with the given interleaved samples.
inline std::vector<uint8_t> MakeWave(int32_t rate, int32_t channels, const std::vector<int16_t>& samples,
                                     int32_t bits = 16, int32_t format = 1) {
  std::vector<uint8_t> w;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  w.insert(w.end(), {'R', 'I', 'F', 'F'});
  PutLE(w, 36 + dataBytes, 4);
  w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLE(w, 16, 4);
  PutLE(w, static_cast<uint32_t>(format), 2);
  PutLE(w, static_cast<uint32_t>(channels), 2);
  PutLE(w, static_cast<uint32_t>(rate), 4);
  PutLE(w, static_cast<uint32_t>(rate * channels * bits / 8), 4);
  PutLE(w, static_cast<uint32_t>(channels * bits / 8), 2);
  PutLE(w, static_cast<uint32_t>(bits), 2);
  w.insert(w.end(), {'d', 'a', 't', 'a'});
  PutLE(w, dataBytes, 4);
  for (int16_t s : samples) PutLE(w, static_cast<uint16_t>(s), 2);
  return w;
}

// `frames` mono frames all of one value.
inline std::vector<int16_t> Constant(int32_t frames, int16_t value) {
  return std::vector<int16_t>(static_cast<size_t>(frames), value);
}

// An Ogg Vorbis track of a sine tone, `frames` frames long.
inline std::vector<uint8_t> EncodeOgg(int32_t rate, int32_t channels, int32_t frames, double toneHz,
                                      double amplitude = 0.5) {
  std::vector<uint8_t> out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, 0.2f) != 0) FixtureFault("the Vorbis encoder refuses the format");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1234);
  ogg_page og;
  ogg_packet op, header, comments, codebooks;
  auto emit = [&](const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  while (ogg_stream_flush(&os, &og)) emit(og);
  int32_t done = 0;
  bool finished = false;
  while (!finished) {
    const int32_t n = std::min(1024, frames - done);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&vd, n);
      for (int32_t i = 0; i < n; ++i)
        for (int32_t c = 0; c < channels; ++c)
          buffer[c][i] = static_cast<float>(amplitude * std::sin(2 * M_PI * toneHz * (done + i) / rate));
      vorbis_analysis_wrote(&vd, n);
      done += n;
    } else {
      vorbis_analysis_wrote(&vd, 0);
      finished = true;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) emit(og);
      }
    }
  }
  while (ogg_stream_flush(&os, &og)) emit(og);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

// A fresh, empty folder under the temporary folder.
inline std::string MakeTempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kelvarn_audio_XXXXXX";
  if (!mkdtemp(pattern.data())) FixtureFault("cannot make " + pattern);
  return pattern;
}

// A temporary folder that goes with its contents when the fixture ends.
struct TempFolder {
  TempFolder() = default;
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path = MakeTempFolder();
};

inline void WriteArchive(const std::string& path, const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries) {
  ArchiveWriter writer;
  for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
  writer.Write(path);
}

using test_files::WriteBytes;

// Decodes a track straight from its part of a file: what the music should sound like.
inline std::vector<int16_t> DecodeWhole(const std::string& path, int64_t offset, int64_t length) {
  MusicDecoder decoder;
  std::vector<int16_t> pcm;
  if (!decoder.Open(path, offset, length)) return pcm;
  int16_t buffer[2 * 4096];
  while (int32_t n = decoder.Read(buffer, 4096)) pcm.insert(pcm.end(), buffer, buffer + 2 * n);
  return pcm;
}

// A game on a headless platform whose data folder is a fresh temporary one.
struct AudioRig {
  explicit AudioRig(bool device = true) {
    platform.dataDir = folder.path;
    platform.audioDevice = device;
    application = std::make_unique<App>(platform);
  }
  ~AudioRig() { application.reset(); }

  Game& g() { return application->game; }
  App& app() { return *application; }
  std::string Path(const char* file) const { return folder.path + "/" + file; }

  std::vector<int16_t> Pull(int32_t frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    if (!platform.PullAudio(out.data(), frames)) FixtureFault("no audio device is open");
    return out;
  }

  // Waits (without a time limit that matters) until the music decoder has caught up.
  void WaitForDecoder() {
    for (int i = 0; i < 30000 && !MusicDecoderIdle(g().audio); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!MusicDecoderIdle(g().audio)) FixtureFault("the music decoder does not catch up");
  }

  TempFolder folder;
  HeadlessPlatform platform;
  std::unique_ptr<App> application;
};

// Index of the last frame with any non-zero channel, plus one.
inline int32_t SoundingFrames(const std::vector<int16_t>& pcm) {
  for (size_t i = pcm.size() / 2; i > 0; --i)
    if (pcm[2 * i - 2] != 0 || pcm[2 * i - 1] != 0) return static_cast<int32_t>(i);
  return 0;
}

inline bool Silent(const std::vector<int16_t>& pcm) { return SoundingFrames(pcm) == 0; }

}  // namespace kelvarn::audio_test
