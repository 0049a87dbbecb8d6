// The picture archive the data generator wrote into the build folder, held to
// the manifest: every key present, BMPs 24-bit at their size, JPEGs decodable,
// the player's craft solid where the game samples it, and the same bytes every run.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/archive.h"
#include "assets/manifest.h"

namespace kelvarn {
namespace {

std::string DataFolder() {
  const char* dir = std::getenv("KELVARN_DATA_DIR");
  return dir ? dir : ".";
}

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= uint32_t{b[at + i]} << (8 * i);
  return v;
}

// The mask (first byte of each pixel) of a bottom-up 24-bit BMP, top row first.
struct Mask {
  int32_t Width = 0, Height = 0;
  std::vector<uint8_t> Blue;
  uint8_t At(int32_t x, int32_t y) const { return Blue[static_cast<size_t>(y) * Width + x]; }
};

Mask ReadBmp24(const std::vector<uint8_t>& b) {
  Mask m;
  m.Width = static_cast<int32_t>(Le(b, 18, 4));
  m.Height = static_cast<int32_t>(Le(b, 22, 4));
  const uint32_t offset = Le(b, 10, 4);
  const size_t row = (static_cast<size_t>(m.Width) * 3 + 3) & ~size_t{3};
  m.Blue.resize(static_cast<size_t>(m.Width) * m.Height);
  for (int32_t y = 0; y < m.Height; ++y)
    for (int32_t x = 0; x < m.Width; ++x)
      m.Blue[static_cast<size_t>(y) * m.Width + x] = b[offset + (m.Height - 1 - y) * row + x * 3];
  return m;
}

struct JpegError {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
};

bool DecodeJpeg(const std::vector<uint8_t>& bytes, int32_t& width, int32_t& height) {
  jpeg_decompress_struct cinfo{};
  JpegError err{};
  cinfo.err = jpeg_std_error(&err.Manager);
  err.Manager.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<JpegError*>(c->err)->Jump, 1); };
  if (setjmp(err.Jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  jpeg_start_decompress(&cinfo);
  std::vector<uint8_t> row(static_cast<size_t>(cinfo.output_width) * cinfo.output_components);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW r = row.data();
    jpeg_read_scanlines(&cinfo, &r, 1);
  }
  width = static_cast<int32_t>(cinfo.output_width);
  height = static_cast<int32_t>(cinfo.output_height);
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

class PictureArchiveTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    archive_ = new Archive();
    archive_->Open(DataFolder() + "/pdata.dat");
  }
  static void TearDownTestSuite() {
    delete archive_;
    archive_ = nullptr;
  }
  static std::vector<uint8_t> Entry(const std::string& key) {
    std::vector<uint8_t> out;
    archive_->Read(key, out);
    return out;
  }
  static Mask SheetMask(const std::string& key) { return ReadBmp24(Entry(key)); }
  static Archive* archive_;
};
Archive* PictureArchiveTest::archive_ = nullptr;

TEST_F(PictureArchiveTest, EveryManifestPictureIsStoredAsTheGameReadsIt) {
  for (const PictureInfo& p : PictureManifest()) {
    SCOPED_TRACE(p.Key);
    ASSERT_TRUE(archive_->Contains(p.Key));
    const std::vector<uint8_t> b = Entry(p.Key);
    if (p.Encoding == PictureEncoding::Jpeg) {
      ASSERT_GE(b.size(), 4u);
      EXPECT_EQ(b[0], 0xFF);
      EXPECT_EQ(b[1], 0xD8);
      int32_t w = 0, h = 0;
      ASSERT_TRUE(DecodeJpeg(b, w, h));
      EXPECT_EQ(w, p.Width);
      EXPECT_EQ(h, p.Height);
      continue;
    }
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(Le(b, 2, 4), b.size());
    EXPECT_EQ(Le(b, 14, 4), 40u);  // info header
    EXPECT_EQ(static_cast<int32_t>(Le(b, 18, 4)), p.Width);
    EXPECT_EQ(static_cast<int32_t>(Le(b, 22, 4)), p.Height);
    EXPECT_EQ(Le(b, 28, 2), 24u);  // bits per pixel
    EXPECT_EQ(Le(b, 30, 4), 0u);   // not compressed
    const size_t row = (static_cast<size_t>(p.Width) * 3 + 3) & ~size_t{3};
    EXPECT_EQ(b.size(), Le(b, 10, 4) + row * p.Height);
  }
  // Only manifest pictures and the closing line are in the index.
  EXPECT_EQ(archive_->Index().Entries().size(), PictureManifest().size() + 1);
}

TEST_F(PictureArchiveTest, EveryFrameOfEverySheetShowsSomething) {
  for (const PictureInfo& p : PictureManifest()) {
    if (p.Layout != PictureLayout::UnitSheet && p.Layout != PictureLayout::BlastSheet) continue;
    SCOPED_TRACE(p.Key);
    const Mask m = SheetMask(p.Key);
    for (int32_t f = 0; f < p.Frames; ++f) {
      int opaque = 0;
      for (int32_t y = 0; y < p.CellHeight; ++y)
        for (int32_t x = 0; x < p.CellWidth; ++x) opaque += m.At(f * p.CellWidth + x, p.CellHeight + y) > 0;
      EXPECT_GT(opaque, 0) << "frame " << f;
    }
  }
}

TEST_F(PictureArchiveTest, CraftHullsAreSolidWhereShotsAndDamageMarksLand) {
  // Mask rows start at row S. Areas of the hull that must be solid (the hit test
  // counts any covered texel; these are well covered).
  struct Area {
    const char* Key;
    int32_t X0, X1, Y0, Y1;
  };
  const Area areas[] = {
      {"Base", 20, 140, 58, 107},  // warship hull, down to the water line on the bottom row
      {"Ship", 12, 150, 23, 42},   // large ship hull from the deck to the water line
      {"Tank", 8, 90, 18, 27},     // gunboat hull to the water line
  };
  for (const auto& a : areas) {
    SCOPED_TRACE(a.Key);
    const Mask m = SheetMask(a.Key);
    const int32_t s = m.Height / 2;
    for (int32_t y = a.Y0; y <= a.Y1; ++y)
      for (int32_t x = a.X0; x <= a.X1; ++x) ASSERT_GT(m.At(x, s + y), 128) << x << "," << y;
  }
  // Sample of the large ship's hit test 10 units above its centre: prepared column 728,
  // row 256, that is sheet pixel (90, 31).
  const Mask ship = SheetMask("Ship");
  EXPECT_EQ(ship.At(craft::kShipCentreX, ship.Height / 2 + 31), 255);
}

TEST_F(PictureArchiveTest, GunMountsSitOnTheDrawnCraft) {
  struct Mount {
    const char* Key;
    double X, Y;    // mount offset from the craft's centre
    double CX, CY;  // the craft's centre in sheet pixels
    int32_t Reach;  // rows below the mount within which the hull must be solid
  };
  const Mount mounts[] = {
      {"Ship", 44, -22, craft::kShipCentreX, craft::kShipWaterRow, 3},
      {"Ship", -75.5, -23, craft::kShipCentreX, craft::kShipWaterRow, 3},
      {"Ship", 55, -20.5, craft::kShipCentreX, craft::kShipWaterRow, 3},
      {"Base", -45.5, -1, craft::kBaseCentreX, craft::kBaseCentreY, 3},
      {"Base", -13, -5.5, craft::kBaseCentreX, craft::kBaseCentreY, 3},
      {"Base", 27.5, -5.5, craft::kBaseCentreX, craft::kBaseCentreY, 3},
      {"Base", 60.5, -1, craft::kBaseCentreX, craft::kBaseCentreY, 3},
      {"Tank", -7, -18.5, craft::kTankCentreX, craft::kTankWaterRow, 11},  // under the 22-wide gun base
  };
  for (const auto& mt : mounts) {
    SCOPED_TRACE(std::string(mt.Key) + " mount at " + std::to_string(mt.X));
    const Mask m = SheetMask(mt.Key);
    const int32_t s = m.Height / 2;
    const int32_t x = static_cast<int32_t>(mt.CX + mt.X), y = static_cast<int32_t>(mt.CY + mt.Y);
    bool solid = false;
    for (int32_t r = y; r <= y + mt.Reach && r < s; ++r) solid = solid || m.At(x, s + r) == 255;
    EXPECT_TRUE(solid);
  }
  // Each turret design is solid at its pivot and along its barrel up to the muzzle.
  const Mask guns = SheetMask("Guns");
  const int32_t s = guns.Height / 2;
  for (int d = 0; d < 3; ++d) {
    const int32_t cx = static_cast<int32_t>(craft::kTurretCentreU[d] + 0.5);
    const int32_t muzzle = d == 2 ? 19 : 16;
    EXPECT_GT(guns.At(cx, s + 17), 128) << "pivot of design " << d;
    if (d == 0) continue;  // twin barrels lie either side of the centre line
    for (int32_t v = 4; v <= muzzle - 2; ++v) EXPECT_GT(guns.At(cx, s + 18 - v), 0) << "barrel of design " << d;
  }
  // The gunboat's gun: base round (11, 11), barrel along column 26 over 22 rows.
  const Mask gun2 = SheetMask("Guns2");
  EXPECT_EQ(gun2.At(11, gun2.Height / 2 + 11), 255);
  for (int32_t y = 2; y <= 20; ++y) EXPECT_GT(gun2.At(26, gun2.Height / 2 + y), 128) << y;
  // Each damage mark covers its centre.
  const Mask damage = SheetMask("Damage");
  for (int k = 0; k < craft::kDamageMarks; ++k) EXPECT_GT(damage.At(10 * k + 5, damage.Height / 2 + 5), 0) << k;
}

TEST_F(PictureArchiveTest, TransparentSheetPixelsAreOutsideTheMenuPointerTip) {
  // The menu pointer is drawn at the mouse + 12 around its centre (16, 16): its tip on (4, 4).
  const Mask pointer = SheetMask("Cursor2D");
  EXPECT_GT(pointer.At(4, 32 + 4), 0);
  EXPECT_EQ(pointer.At(1, 32 + 1), 0);
}

TEST(MakedataTest, TwoRunsWriteTheSameBytes) {
  const std::string dir = DataFolder();
  const std::string tool = dir + "/makedata";
  if (!std::filesystem::exists(tool)) GTEST_SKIP() << "no makedata beside the data";
  const std::filesystem::path out = std::filesystem::temp_directory_path() / ("kelvarn_makedata_" + std::to_string(::getpid()));
  std::filesystem::create_directories(out);
  const std::string cmd = "\"" + tool + "\" --only pdata --out \"" + out.string() + "\" > /dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  auto bytes = [](const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(f), {});
  };
  const auto first = bytes(std::filesystem::path(dir) / "pdata.dat");
  const auto second = bytes(out / "pdata.dat");
  std::filesystem::remove_all(out);
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(first == second) << "pdata.dat differs between two runs";
}

}  // namespace
}  // namespace kelvarn

namespace kelvarn {
namespace {

std::vector<uint8_t> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The pictures Scores.html refers to lie in img/ beside the data, where the game writes the page.
TEST(ScorePageImages, EveryPictureThePageShowsIsThere) {
  const std::string dir = DataFolder() + "/img/";
  if (!std::filesystem::exists(DataFolder() + "/pdata.dat")) GTEST_SKIP() << "no generated data in " << DataFolder();
  struct Jpeg {
    const char* name;
    int32_t width, height;
  };
  for (const Jpeg j : {Jpeg{"scorehead.jpg", 609, 116}, Jpeg{"sendscore.jpg", 111, 38}, Jpeg{"sendout.jpg", 111, 38},
                       Jpeg{"sendover.jpg", 111, 38}}) {
    int32_t w = 0, h = 0;
    ASSERT_TRUE(DecodeJpeg(ReadWhole(dir + j.name), w, h)) << j.name;
    EXPECT_EQ(w, j.width) << j.name;
    EXPECT_EQ(h, j.height) << j.name;
  }
  for (const char* gif : {"difficulty1.gif", "difficulty2.gif", "difficulty3.gif", "difficulty4.gif", "type1.gif",
                          "type2.gif", "type3.gif", "type4.gif"}) {
    const std::vector<uint8_t> b = ReadWhole(dir + gif);
    ASSERT_GT(b.size(), 13u + 768u) << gif;
    EXPECT_EQ(std::string(b.begin(), b.begin() + 6), "GIF89a") << gif;
    EXPECT_EQ(Le(b, 6, 2), 36u) << gif;
    EXPECT_EQ(Le(b, 8, 2), 36u) << gif;
    EXPECT_EQ(b.back(), 0x3B) << gif;
  }
}

}  // namespace kelvarn
