/*
 * Builds small BGR pictures in memory, encodes them as BMP or JPEG bytes, and packs them into
 * picture archives, along with temporary folders to hold those archives. Solid and Put make and
 * edit a Picture24, and Bmp24 and Jpeg turn it into file bytes. UnitSheet lays out animation
 * sheets with colour frames above their masks. FullPictureArchive feeds all of these through
 * EntryList, so that keys given in `replaced` take the place of the default pictures. FreshDataDir
 * and RemoveDataDir make and remove the folder for one archive.
 */
#pragma once
// Small pictures and picture archives made in code for the asset and render
// tests and the render benchmarks.
#include <jpeglib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <set>
#include <string>
#include <vector>

#include "assets/archive.h"
#include "assets/sprite_tables.h"
#include "base/picture.h"
#include "test_files.h"

namespace kelvarn::test_pictures {

inline Picture24 Solid(int32_t w, int32_t h, uint8_t b, uint8_t g, uint8_t r) {
  Picture24 p;
  p.Width = w;
  p.Height = h;
  p.Bgr.resize(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < p.Bgr.size(); i += 3) p.Bgr[i] = b, p.Bgr[i + 1] = g, p.Bgr[i + 2] = r;
  return p;
}

// There is no bounds check, so x and y must lie inside the picture.
inline void Put(Picture24& p, int32_t x, int32_t y, uint8_t b, uint8_t g, uint8_t r) {
  uint8_t* q = p.Row(y) + x * 3;
  q[0] = b, q[1] = g, q[2] = r;
}

// Writes the lowest byte first: 54 over 4 bytes gives 54, 0, 0, 0. The vector must already hold at
// + bytes entries.
inline void PutLE(std::vector<uint8_t>& v, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) v[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A 24-bit bottom-up BMP with the 40-byte info header.
inline std::vector<uint8_t> Bmp24(const Picture24& p) {
  // Rounds each row up to a multiple of 4 bytes: a width of 10 gives 30 bytes, and (30 + 3) & ~3
  // gives 32.
  const uint32_t stride = (static_cast<uint32_t>(p.Width) * 3 + 3) & ~3u;
  // The 54 is the 14-byte file header plus the 40-byte info header, so a 10 x 10 picture takes 54
  // + 320 = 374 bytes.
  const uint32_t size = 54 + stride * static_cast<uint32_t>(p.Height);
  std::vector<uint8_t> v(size, 0);
  v[0] = 'B', v[1] = 'M';
  PutLE(v, 2, size, 4);
  PutLE(v, 10, 54, 4);
  PutLE(v, 14, 40, 4);
  PutLE(v, 18, static_cast<uint32_t>(p.Width), 4);
  PutLE(v, 22, static_cast<uint32_t>(p.Height), 4);
  PutLE(v, 26, 1, 2);
  PutLE(v, 28, 24, 2);
  PutLE(v, 34, stride * static_cast<uint32_t>(p.Height), 4);
  // Picture row 0 goes into the last stored row, because a positive height means the file is
  // bottom-up. The padding bytes stay zero from the vector's initial fill.
  for (int32_t y = 0; y < p.Height; ++y)
    std::copy(p.Row(y), p.Row(y) + p.Width * 3, v.begin() + 54 + stride * static_cast<uint32_t>(p.Height - 1 - y));
  return v;
}

// A baseline JPEG at quality 100 without chroma subsampling.
inline std::vector<uint8_t> Jpeg(const Picture24& p) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  jpeg_mem_dest(&info, &out, &outSize);
  info.image_width = static_cast<JDIMENSION>(p.Width);
  info.image_height = static_cast<JDIMENSION>(p.Height);
  info.input_components = 3;
  // This extended colour space lets the encoder read the picture's BGR rows directly.
  info.in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  // This must come after jpeg_set_defaults, which sets subsampled chroma. Factors of 1 on all
  // three components keep full colour resolution.
  for (int c = 0; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<uint8_t*>(p.Row(static_cast<int32_t>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> bytes(out, out + outSize);
  // The buffer from jpeg_mem_dest is allocated by the library and is freed here once it has been
  // copied.
  free(out);
  return bytes;
}

// Unit sheet: FrameCount frames of w x s (square when w is left out); frame f
// has colour (f + 1, kind, 200) and is opaque but for its top-left pixel.
inline Picture24 UnitSheet(int32_t kind, int32_t frames, int32_t s, int32_t w = 0) {
  if (w == 0) w = s;
  // The top half holds the colour frames and the bottom half their masks. With 3 frames of side 4
  // the sheet is 12 x 8, and frame 1 covers x 4..7.
  Picture24 p = Solid(frames * w, 2 * s, 0, 0, 0);
  for (int32_t f = 0; f < frames; ++f)
    for (int32_t y = 0; y < s; ++y)
      for (int32_t x = 0; x < w; ++x) {
        Put(p, f * w + x, y, static_cast<uint8_t>(f + 1), static_cast<uint8_t>(kind), 200);
        // Mask value 0 marks the top-left pixel of each frame, and 255 marks every other pixel.
        const uint8_t m = (x == 0 && y == 0) ? 0 : 255;
        Put(p, f * w + x, s + y, m, m, m);
      }
  return p;
}

// Collects entries; the first of a key wins, so replacements go in first.
struct EntryList {
  ArchiveWriter Writer;
  std::set<std::string> Keys;
  void Add(const std::string& key, const std::vector<uint8_t>& bytes) {
    // Adds bytes only when the key is new, so a repeated key is dropped.
    if (Keys.insert(key).second) Writer.Add(key, bytes);
  }
};

// Every picture the game loads, small where the layout allows it; `replaced`
// gives other pictures for some keys.
inline ArchiveWriter FullPictureArchive(int32_t unitSide = 4, int32_t blastSide = 3,
                                        const std::map<std::string, std::vector<uint8_t>>& replaced = {}) {
  EntryList w;
  // Replacements go in before the defaults, so the defaults for those keys are then skipped.
  for (const auto& [key, bytes] : replaced) w.Add(key, bytes);
  for (const char* key : {"MainMenuFon_demo", "GameFon", "HelpFon", "SettingsFon", "ScoresFon", "ControlsFon"})
    w.Add(key, Jpeg(Solid(16, 8, 40, 80, 120)));
  w.Add("BlackFon", Bmp24(Solid(800, 600, 0, 0, 0)));
  w.Add("ScreenCursorPic", Bmp24(Solid(8, 8, 255, 255, 255)));
  w.Add("IslandFon", Bmp24(Solid(250, 40, 0, 0, 0)));
  Picture24 numberSc = Solid(720, 10, 0, 0, 0);
  // The blue channel counts 36 cells of 20 pixels across the top row: 720 / 20 = 36.
  for (int32_t x = 0; x < 720; ++x) Put(numberSc, x, 0, static_cast<uint8_t>(x / 20), 1, 1);
  w.Add("NumberSc", Bmp24(numberSc));
  for (const char* key : {"NumberUp", "NumberBa", "NumberUn"}) {
    Picture24 digits = Solid(100, 6, 0, 0, 0);
    // Same scheme with 10 cells of 10 pixels.
    for (int32_t x = 0; x < 100; ++x) Put(digits, x, 0, static_cast<uint8_t>(x / 10), 2, 2);
    w.Add(key, Bmp24(digits));
  }
  w.Add("ShipDamage", Bmp24(Solid(200, 16, 0, 0, 255)));
  w.Add("Score", Bmp24(Solid(20, 20, 1, 2, 3)));
  Picture24 level = Solid(220, 480, 0, 0, 0);
  for (int32_t y = 440; y < 480; ++y)
    for (int32_t x = 0; x < 220; ++x) Put(level, x, y, 0, 255, 0);
  // Leaves one black pixel inside the green band that fills rows 440 to 479.
  Put(level, 0, 440, 0, 0, 0);  // one keyed pixel
  w.Add("LevelPic_demo", Bmp24(level));
  for (const char* key : {"ExitCheckPic", "SBonus", "Button_demo", "ButtonCh", "ButtonMo", "UpBarPic", "KeyLetters",
                          "FocusRims"})
    w.Add(key, Bmp24(Solid(10, 10, 9, 9, 9)));

  w.Add("MountainsFon_demo", Jpeg(Solid(800, 360, 30, 60, 90)));
  w.Add("Sky1Fon", Jpeg(Solid(800, 450, 200, 100, 50)));
  w.Add("Sky2Fon", Jpeg(Solid(800, 450, 50, 100, 200)));
  w.Add("SeaFon", Jpeg(Solid(800, 408, 120, 90, 20)));
  w.Add("Island_demo", Bmp24(Solid(500, 400, 0, 0, 0)));
  w.Add("FireFon", Bmp24(Solid(400, 50, 0, 0, 0)));
  // Null keys are skipped, and so is Electro, which the blast loop adds with the unit side
  // instead.
  for (int32_t kind = 0; kind < kUnitSpriteKinds; ++kind)
    if (UnitSheetKeys[kind] && std::string(UnitSheetKeys[kind]) != "Electro")
      w.Add(UnitSheetKeys[kind], Bmp24(UnitSheet(kind, UnitFrameCount(kind), unitSide)));
  for (int32_t kind = 0; kind < kBlastSpriteKinds; ++kind) {
    const BlastKindInfo& b = BlastKinds[kind];
    const int32_t side = std::string(b.Key) == "Electro" ? unitSide : blastSide;
    // Each blast sheet uses its blast index as the green value of its frames.
    w.Add(b.Key, Bmp24(UnitSheet(kind, b.FrameCount, side)));
  }
  return w.Writer;
}

// A fresh folder under the temporary folder, for one archive.
inline std::string FreshDataDir(const std::string& name) {
  // One folder per process: test processes may run side by side.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kelvarn_" + name + "_" + std::to_string(getpid()));
  // Clears any folder left by an earlier process with the same id. These overloads throw on
  // failure.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

inline void RemoveDataDir(const std::string& dir) {
  std::error_code ignored;
  // Errors are ignored here, unlike in FreshDataDir.
  std::filesystem::remove_all(dir, ignored);
}

using test_files::WriteBytes;

}  // namespace kelvarn::test_pictures
