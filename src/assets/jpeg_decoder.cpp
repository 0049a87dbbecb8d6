#include "assets/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "assets/archive.h"
#include "assets/picture_limits.h"

namespace kelvarn {

namespace {

// libjpeg reports errors through a callback that must not return; we jump back
// to the decoder with the library's message kept.
struct JpegErrorTrap {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
  bool Damaged;  // a warning about corrupt or missing data was raised
};

void OnJpegError(j_common_ptr info) {
  auto* trap = reinterpret_cast<JpegErrorTrap*>(info->err);
  (*info->err->format_message)(info, trap->Message);
  std::longjmp(trap->Jump, 1);
}

// Warnings (level -1) mean corrupt or truncated data: libjpeg would fill in
// grey and go on, but a damaged picture of ours is an error.
void OnJpegMessage(j_common_ptr info, int level) {
  auto* trap = reinterpret_cast<JpegErrorTrap*>(info->err);
  if (level < 0 && !trap->Damaged) {
    (*info->err->format_message)(info, trap->Message);
    trap->Damaged = true;
  }
}

void InstallTrap(jpeg_decompress_struct& info, JpegErrorTrap& trap) {
  info.err = jpeg_std_error(&trap.Manager);
  trap.Manager.error_exit = OnJpegError;
  trap.Manager.emit_message = OnJpegMessage;
  trap.Message[0] = '\0';
  trap.Damaged = false;
}

// Ink amounts to blue, green, red. Files with an Adobe marker (those of
// Photoshop and most tools after it) store every amount inverted, 255 for no ink.
void CmykRowToBgr(const JSAMPLE* cmyk, uint8_t* bgr, JDIMENSION width, bool inverted) {
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
    const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
    for (int i = 0; i < 3; ++i) {
      const unsigned ink = inverted ? cmyk[2 - i] : 255u - cmyk[2 - i];  // yellow, magenta, cyan
      bgr[i] = static_cast<uint8_t>((ink * k + 127) / 255);
    }
  }
}

// Runs the decoder. Only plain C data live in this frame, so the long jump
// out of libjpeg skips no destructor. Returns false with trap.Message filled.
bool RunDecoder(jpeg_decompress_struct& info, JpegErrorTrap& trap, const uint8_t* bytes, std::size_t length,
                Picture24& out) {
  InstallTrap(info, trap);
  if (setjmp(trap.Jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes, static_cast<unsigned long>(length));
  jpeg_read_header(&info, TRUE);
  // libjpeg turns YCCK into CMYK but neither into RGB: that step is ours.
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  const bool inverted = cmyk && info.saw_Adobe_marker;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
  jpeg_start_decompress(&info);
  // The caller sized the pixels from the header; write no row unless they fit.
  if (info.output_components != (cmyk ? 4 : 3) ||
      static_cast<std::size_t>(info.output_width) * info.output_height * 3 != out.Bgr.size()) {
    std::snprintf(trap.Message, sizeof trap.Message, "decoded size %ux%u differs from its header",
                  info.output_width, info.output_height);
    jpeg_destroy_decompress(&info);
    return false;
  }
  out.Width = static_cast<int32_t>(info.output_width);
  out.Height = static_cast<int32_t>(info.output_height);
  uint8_t* pixels = out.Bgr.data();
  // A CMYK row goes through a buffer of libjpeg's own, freed with the decoder.
  JSAMPARRAY cmykRow =
      cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 4, 1)
           : nullptr;
  while (info.output_scanline < info.output_height) {
    uint8_t* bgr = pixels + static_cast<std::size_t>(info.output_scanline) * info.output_width * 3;
    JSAMPROW row = cmyk ? cmykRow[0] : bgr;
    if (jpeg_read_scanlines(&info, &row, 1) != 1) break;
    if (cmyk) CmykRowToBgr(cmykRow[0], bgr, info.output_width, inverted);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return !trap.Damaged;
}

// Reads only the header, to size the picture before decoding.
bool ReadSize(const uint8_t* bytes, std::size_t length, JpegErrorTrap& trap, uint32_t& width, uint32_t& height) {
  jpeg_decompress_struct info;
  InstallTrap(info, trap);
  if (setjmp(trap.Jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes, static_cast<unsigned long>(length));
  jpeg_read_header(&info, TRUE);
  width = info.image_width;
  height = info.image_height;
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

Picture24 DecodeJpeg(const uint8_t* bytes, std::size_t length, const std::string& where) {
  if (length < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
    throw DataFileError(where + ": not a usable JPEG picture: no start-of-image marker");
  JpegErrorTrap trap;
  uint32_t width = 0, height = 0;
  if (!ReadSize(bytes, length, trap, width, height))
    throw DataFileError(where + ": not a usable JPEG picture: " + trap.Message);
  if (width == 0 || height == 0)
    throw DataFileError(where + ": not a usable JPEG picture: size " + std::to_string(width) + "x" +
                        std::to_string(height) + " out of range");
  CheckPictureSize(where, "JPEG", width, height);
  Picture24 picture;
  picture.Bgr.resize(static_cast<std::size_t>(width) * height * 3);
  jpeg_decompress_struct info;
  if (!RunDecoder(info, trap, bytes, length, picture))
    throw DataFileError(where + ": not a usable JPEG picture: " + trap.Message);
  return picture;
}

}  // namespace kelvarn
