// Ogg Vorbis encoding of the rendered music with libvorbisenc.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

#include "synth_score.h"

namespace kelvarn::makedata::synth {

namespace {

// An Ogg page is its header bytes followed by its body bytes, and the pages appended in order form
// the .ogg file.
void Append(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// The libvorbis and libogg state of one encoding, released in any case.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // The flags record which of the analysis state (dsp and block) and the stream were set up, so
  // the destructor clears only those. It clears in reverse order of setup, while info and comment
  // are always cleared because the constructor always initialises them.
  bool analysis = false, streamOpen = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (streamOpen) ogg_stream_clear(&stream);
    if (analysis) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

}  // namespace

std::vector<uint8_t> EncodeOggVorbis(const Stereo& audio, float quality, int serial) {
  Encoder e;
  // If the encoder refuses the settings, this throws before analysis or streamOpen is set, so only
  // info and comment are cleared.
  if (vorbis_encode_init_vbr(&e.info, 2, kMusicRate, quality) != 0) {
    throw std::runtime_error("the Vorbis encoder refused its settings");
  }
  vorbis_comment_add_tag(&e.comment, "TITLE", "Kelvarn");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  // The flag is set right after both inits, so any later exception still clears them.
  e.analysis = true;
  ogg_stream_init(&e.stream, serial);
  e.streamOpen = true;

  std::vector<uint8_t> out;
  ogg_packet header, comments, codebooks;
  // The three header packets must come before any audio; the flush below forces them onto pages of
  // their own before the first audio page.
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  ogg_page page;
  while (ogg_stream_flush(&e.stream, &page) != 0) Append(out, page);

  // drain takes every block the analyser can produce, passes it through the bitrate manager, and
  // appends each page as it fills; pageout returns only full pages, and the rest waits for the
  // final flush.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page) != 0) Append(out, page);
      }
    }
  };
  constexpr size_t kChunk = 4096;
  const size_t n = audio.Left.size();
  // The audio is fed in chunks of 4096 frames with a shorter final chunk: 10000 frames go in as
  // 4096, 4096 and 1808.
  for (size_t at = 0; at < n; at += kChunk) {
    const size_t len = std::min(kChunk, n - at);
    float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(len));
    // Right is read with Left's size, so both channels are expected to have the same length; they
    // go into channel buffers 0 and 1.
    std::copy_n(audio.Left.begin() + static_cast<std::ptrdiff_t>(at), len, buffer[0]);
    std::copy_n(audio.Right.begin() + static_cast<std::ptrdiff_t>(at), len, buffer[1]);
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(len));
    drain();
  }
  vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
  drain();
  while (ogg_stream_flush(&e.stream, &page) != 0) Append(out, page);
  return out;
}

}  // namespace kelvarn::makedata::synth
