// The vector loops of the renderer against its plain loops, on random data:
// every instruction set this processor runs must give the same bytes, at
// 16 and at 32 bits, and touch nothing past the end of a run.
#include "render/pixel_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "render/blend_table.h"
#include "render/renderer_state.h"

using namespace kelvarn;

namespace {

const PixelKernels& Plain() { return *KernelsFor(PixelIsa::Plain); }

std::vector<const PixelKernels*> VectorKernels() {
  std::vector<const PixelKernels*> all;
  for (PixelIsa isa : {PixelIsa::Sse2, PixelIsa::Avx2})
    if (const PixelKernels* k = KernelsFor(isa)) all.push_back(k);
  return all;
}

std::string NameOf(PixelIsa isa) { return isa == PixelIsa::Avx2 ? "avx2" : isa == PixelIsa::Sse2 ? "sse2" : "plain"; }

constexpr uint8_t kMark = 9;  // the drawn mark of the runs' frame

// The buffers of one run of `n` pixels, with the room the loops may touch after it.
struct PixelRun {
  std::vector<Texel> Texels;
  std::vector<PaddedColour> Frame, Island, Far;

  PixelRun(std::mt19937& random, int32_t n) {
    const int32_t size = n + kVectorReach;
    auto byte = [&] { return static_cast<uint8_t>(random()); };
    auto colour = [&] { return PaddedColour(TColor3{byte(), byte(), byte()}); };
    for (int32_t i = 0; i < size; ++i) {
      // Opaque, empty and blended texels all come up often.
      const uint32_t kind = random() % 4;
      const uint8_t t = kind == 0 ? 0 : kind == 1 ? 255 : byte();
      Texels.push_back(Texel{byte(), byte(), byte(), t});
      PaddedColour frame = colour();
      // Drawn this frame, in an earlier one (another mark) or never.
      frame.Spare = random() % 3 == 0 ? kMark : static_cast<uint8_t>(random() % 2 ? kMark - 1 : 0);
      Frame.push_back(frame);
      PaddedColour island = colour();
      if (random() % 2) island.B = 0;  // no island here
      Island.push_back(island);
      Far.push_back(colour());
    }
  }
  // Underlaid: the frame holds what lies under its pixels, and no layers are given.
  ComposeSpan Span(int32_t n, bool underlaid = false) {
    return underlaid ? ComposeSpan{Texels.data(), Frame.data(), kMark, nullptr, nullptr, n}
                     : ComposeSpan{Texels.data(), Frame.data(), kMark, Island.data(), Far.data(), n};
  }
  UnderlaySpan Underlay(int32_t n) { return UnderlaySpan{Frame.data(), Island.data(), Far.data(), n}; }
};

void ExpectSameFrame(const PixelRun& a, const PixelRun& b, const std::string& what) {
  for (size_t i = 0; i < a.Frame.size(); ++i) {
    ASSERT_EQ(a.Frame[i].B, b.Frame[i].B) << what << " pixel " << i;
    ASSERT_EQ(a.Frame[i].G, b.Frame[i].G) << what << " pixel " << i;
    ASSERT_EQ(a.Frame[i].R, b.Frame[i].R) << what << " pixel " << i;
    ASSERT_EQ(a.Frame[i].Spare, b.Frame[i].Spare) << what << " pixel " << i;
  }
}

TEST(RenderKernels, ComposeAgreesWithThePlainLoopOnRandomRuns) {
  ASSERT_FALSE(VectorKernels().empty());
  for (const PixelKernels* k : VectorKernels()) {
    std::mt19937 random(7);
    for (int32_t round = 0; round < 3000; ++round) {
      const int32_t n = 1 + static_cast<int32_t>(random() % 40);
      const PixelRun start(random, n);
      PixelRun plain = start, vector = start;
      const bool underlaid = round % 2 == 1;
      Plain().Compose(plain.Span(n, underlaid));
      k->Compose(vector.Span(n, underlaid));
      ExpectSameFrame(plain, vector, NameOf(k->Isa) + " round " + std::to_string(round));
      // Nothing past the run changed.
      for (int32_t i = n; i < n + kVectorReach; ++i) {
        ASSERT_EQ(vector.Frame[i].B, start.Frame[i].B);
        ASSERT_EQ(vector.Frame[i].Spare, start.Frame[i].Spare);
      }
    }
  }
}

// What lies under each pixel: the same from every loop, every pixel's mark
// cleared, nothing past the run written.
TEST(RenderKernels, UnderlayAgreesWithThePlainLoop) {
  for (const PixelKernels* k : VectorKernels()) {
    std::mt19937 random(3);
    for (int32_t round = 0; round < 1000; ++round) {
      const int32_t n = 1 + static_cast<int32_t>(random() % 40);
      const PixelRun start(random, n);
      PixelRun plain = start, vector = start;
      Plain().LayUnderlay(plain.Underlay(n));
      k->LayUnderlay(vector.Underlay(n));
      ExpectSameFrame(plain, vector, NameOf(k->Isa) + " round " + std::to_string(round));
      for (int32_t i = 0; i < n + kVectorReach; ++i)
        ASSERT_EQ(vector.Frame[static_cast<size_t>(i)].Spare, i < n ? 0 : start.Frame[static_cast<size_t>(i)].Spare)
            << NameOf(k->Isa) << " round " << round;
    }
  }
}

// Every destination value with every transparency: the vector loops' own
// rounding of D * T / 255 is the blend table's.
TEST(RenderKernels, ComposeBlendsEveryValueAsTheBlendTable) {
  const BlendTableData& table = BlendTable();
  for (const PixelKernels* k : VectorKernels())
    for (int32_t d = 0; d < 256; ++d) {
      std::vector<Texel> texels(256 + kVectorReach);
      std::vector<PaddedColour> frame(256 + kVectorReach), layer(256 + kVectorReach);
      for (int32_t t = 0; t < 256; ++t) {
        texels[static_cast<size_t>(t)] = Texel{3, 200, 0, static_cast<uint8_t>(t == 255 ? 254 : t)};
        frame[static_cast<size_t>(t)] = TColor3{static_cast<uint8_t>(d), static_cast<uint8_t>(d), static_cast<uint8_t>(d)};
        frame[static_cast<size_t>(t)].Spare = kMark;
      }
      k->Compose(ComposeSpan{texels.data(), frame.data(), kMark, layer.data(), layer.data(), 256});
      for (int32_t t = 0; t < 256; ++t) {
        const uint8_t tt = texels[static_cast<size_t>(t)].T;
        const PaddedColour& out = frame[static_cast<size_t>(t)];
        ASSERT_EQ(out.B, static_cast<uint8_t>(table(static_cast<uint8_t>(d), tt) + 3)) << d << " " << t;
        ASSERT_EQ(out.G, static_cast<uint8_t>(table(static_cast<uint8_t>(d), tt) + 200)) << d << " " << t;
        ASSERT_EQ(out.R, table(static_cast<uint8_t>(d), tt)) << d << " " << t;
      }
    }
}

// Each row of a block lands on its own row of the frame and of the layers
// under it; rows apart in the block are rows apart on the screen. The block
// starts at every place within the frame's 32-byte lines, and is narrower
// than one, fills one or reaches over several: the vector loops work on
// whole lines and must leave the pixels before and after each row alone;
// with the layers given, and with the frame underlaid.
TEST(RenderKernels, ComposeBlockComposesEachRowOnItsOwn) {
  std::mt19937 random(5);
  auto byte = [&] { return static_cast<uint8_t>(random()); };
  Renderer start;
  for (auto* layer : {&start.FarLayer, &start.IslandLayer})
    for (PaddedColour& c : *layer) c = TColor3{byte(), byte(), static_cast<uint8_t>(random() % 3 == 0 ? 0 : byte())};
  for (PaddedColour& c : start.FramePixels) {
    c = TColor3{byte(), byte(), byte()};
    c.Spare = random() % 3 == 0 ? start.DrawnMark : 0;
  }
  constexpr int32_t kStride = 32, kRows = 13, kRow = 100, kIsland = 1570, kFar = 770;
  // The loops read a few texels before the block as well as after it.
  std::vector<Texel> texels(kVectorReach + kStride * kRows + kVectorReach);
  for (Texel& t : texels) t = Texel{byte(), byte(), byte(), static_cast<uint8_t>(random() % 4 == 0 ? 0 : random() % 4 == 1 ? 255 : byte())};
  const Texel* block = texels.data() + kVectorReach;

  std::vector<const PixelKernels*> all = VectorKernels();
  all.push_back(&Plain());
  for (const bool underlaid : {false, true}) {
    for (int32_t column = 296; column < 304; ++column) {
      for (int32_t width : {1, 5, 8, 24, 29}) {
        const auto before = start.FramePixels;
        auto island = [&](int32_t y) { return underlaid ? nullptr : &start.Island(y, kIsland); };
        auto far = [&](int32_t y) { return underlaid ? nullptr : &start.Far(y, kFar); };
        for (int32_t row = 0; row < kRows; ++row) {
          const int32_t y = kRow + row;
          Plain().Compose(ComposeSpan{block + row * kStride, &start.FramePixel(y, column), start.DrawnMark, island(y),
                                      far(y), width});
        }
        const auto composed = start.FramePixels;
        for (const PixelKernels* k : all) {
          start.FramePixels = before;
          k->ComposeBlock(ComposeBlockSpan{block, kStride, width, kRows, &start.FramePixel(kRow, column), start.DrawnMark,
                                           island(kRow), far(kRow)});
          for (size_t i = 0; i < composed.size(); ++i) {
            const PaddedColour &a = start.FramePixels[i], &b = composed[i];
            ASSERT_TRUE(a.B == b.B && a.G == b.G && a.R == b.R && a.Spare == b.Spare)
                << NameOf(k->Isa) << (underlaid ? " underlaid" : "") << " column " << column << " width " << width
                << " pixel " << i;
          }
        }
        start.FramePixels = before;
      }
    }
  }
}

TEST(RenderKernels, SamplePositionsAgreeWithThePlainLoop) {
  for (const PixelKernels* k : VectorKernels()) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(-140, 140), offset(-40, 40);
    for (int32_t round = 0; round < 2000; ++round) {
      const int32_t n = 1 + static_cast<int32_t>(random() % 60);
      std::vector<double> cosines(static_cast<size_t>(n)), sines(static_cast<size_t>(n));
      for (int32_t i = 0; i < n; ++i) cosines[static_cast<size_t>(i)] = coordinate(random), sines[static_cast<size_t>(i)] = coordinate(random);
      std::vector<int32_t> plainColumn(static_cast<size_t>(n)), plainRow(static_cast<size_t>(n));
      std::vector<int32_t> column(static_cast<size_t>(n)), row(static_cast<size_t>(n));
      const double rowSin = coordinate(random), rowCos = coordinate(random);
      const double columnOffset = offset(random), rowOffset = offset(random), q = 1 + random() % 8;
      Plain().Sample(SampleSpan{cosines.data(), sines.data(), rowSin, rowCos, columnOffset, rowOffset, q,
                                plainColumn.data(), plainRow.data(), n});
      k->Sample(SampleSpan{cosines.data(), sines.data(), rowSin, rowCos, columnOffset, rowOffset, q, column.data(),
                           row.data(), n});
      ASSERT_EQ(column, plainColumn) << NameOf(k->Isa) << " round " << round;
      ASSERT_EQ(row, plainRow) << NameOf(k->Isa) << " round " << round;
    }
  }
}

// Positions inside and outside the frame and its rows' spans, with and
// without checks: the same texels and the same first and last found (the
// colour of an empty texel does not count).
TEST(RenderKernels, GatherFindsThePlainLoopsTexels) {
  for (const PixelKernels* k : VectorKernels()) {
    std::mt19937 random(17);
    for (int32_t round = 0; round < 2000; ++round) {
      const auto columns = static_cast<uint32_t>(1 + random() % 50), rows = static_cast<uint32_t>(1 + random() % 50);
      std::vector<Texel> frame(columns * rows);
      for (Texel& t : frame)
        t = Texel{static_cast<uint8_t>(random()), 7, 9, static_cast<uint8_t>(random() % 3 == 0 ? 255 : random())};
      std::vector<TexelSpan> spans(rows);
      for (uint32_t cy = 0; cy < rows; ++cy) {
        const auto a = static_cast<uint16_t>(random() % columns), b = static_cast<uint16_t>(random() % columns);
        TexelSpan& span = spans[cy];
        span = random() % 5 == 0 ? TexelSpan{} : TexelSpan{std::min(a, b), std::max(a, b)};
        // Outside its span a row is empty, though its texels may keep a colour.
        for (uint32_t cx = 0; cx < columns; ++cx)
          if (cx < span.First || cx > span.Last) frame[cy * columns + cx].T = 255;
      }
      const bool checked = random() % 2 == 0, withSpans = random() % 3 != 0;
      const int32_t n = 1 + static_cast<int32_t>(random() % 60);
      std::vector<int32_t> column(static_cast<size_t>(n + kVectorReach)), row(column.size());
      for (size_t m = 0; m < column.size(); ++m) {
        // Unchecked positions must be inside the frame; checked ones stray well outside.
        const int32_t slack = checked ? 70 : 0;
        column[m] = static_cast<int32_t>(random() % (columns + 2 * slack)) - slack;
        row[m] = static_cast<int32_t>(random() % (rows + 2 * slack)) - slack;
      }
      std::vector<Texel> plainOut(static_cast<size_t>(n + kVectorReach), Texel{1, 2, 3, 4}), out = plainOut;
      const auto gather = [&](const PixelKernels& kernels, std::vector<Texel>& into) {
        return kernels.Gather(GatherSpan{frame.data(), withSpans ? spans.data() : nullptr, columns, rows, checked,
                                         column.data(), row.data(), n, into.data()});
      };
      const TexelsFound plain = gather(Plain(), plainOut), found = gather(*k, out);
      const std::string what = NameOf(k->Isa) + " round " + std::to_string(round);
      ASSERT_EQ(found.First, plain.First) << what;
      ASSERT_EQ(found.Last, plain.Last) << what;
      for (size_t m = 0; m < out.size(); ++m) {
        const Texel &a = out[m], &b = plainOut[m];
        ASSERT_TRUE(a.T == b.T && (a.T == 255 || (a.B == b.B && a.G == b.G && a.R == b.R))) << what << " step " << m;
      }
    }
  }
}

class RenderKernelsAtDepth : public ::testing::TestWithParam<int32_t> {};

TEST_P(RenderKernelsAtDepth, WrittenPixelsAgreeWithThePlainLoop) {
  const int32_t bytes = GetParam() / 8;
  constexpr int32_t kWidth = 800;
  for (const PixelKernels* k : VectorKernels()) {
    std::mt19937 random(13);
    for (int32_t round = 0; round < 200; ++round) {
      std::vector<PaddedColour> frame(kWidth);
      std::vector<uint8_t> start(static_cast<size_t>(kWidth * bytes));
      for (PaddedColour& c : frame) c = TColor3{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()), static_cast<uint8_t>(random())};
      // Some stretches with nothing drawn, some with everything, some mixed;
      // a pixel not drawn this frame may carry another frame's mark.
      for (int32_t x = 0; x < kWidth; ++x) {
        const bool drawn = (x / 37 + round) % 3 == 0 ? false : (x / 37) % 3 == 1 ? true : random() % 2 == 1;
        frame[static_cast<size_t>(x)].Spare = drawn ? kMark : static_cast<uint8_t>(random() % 2 ? kMark + 1 : 0);
      }
      for (uint8_t& b : start) b = static_cast<uint8_t>(random());
      std::vector<uint8_t> plain = start, vector = start;
      const auto write = [&](const PixelKernels& kernels, std::vector<uint8_t>& target) {
        (bytes == 2 ? kernels.WriteDrawn16 : kernels.WriteDrawn32)(frame.data(), kMark, target.data(), kWidth);
      };
      write(Plain(), plain);
      write(*k, vector);
      ASSERT_EQ(vector, plain) << NameOf(k->Isa) << " round " << round;
      ASSERT_NE(plain, start);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, RenderKernelsAtDepth, ::testing::Values(16, 32));

}  // namespace
