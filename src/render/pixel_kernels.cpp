#include "render/pixel_kernels.h"


#include "base/numeric.h"
#include "render/blend_table.h"
#include "render/pixel_compose.h"
#include "render/round_sample.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace kelvarn {

namespace {

// A layer's pixel n places on, or none where the layer is not given.
inline const PaddedColour* Shifted(const PaddedColour* layer, std::ptrdiff_t n) {
  return layer == nullptr ? nullptr : layer + n;
}

// The row loop of every build, with that build's Compose inlined.
template <void (*Compose)(const ComposeSpan&)>
[[gnu::always_inline]] inline void ComposeEachRow(const ComposeBlockSpan& block) {
  const ComposeBlockSpan s = block;  // a copy: the stores of pixels could otherwise alias its fields
  for (int32_t row = 0; row < s.Rows; ++row) {
    const std::ptrdiff_t at = std::ptrdiff_t{row} * kFramePixelColumns;
    Compose(ComposeSpan{s.Texels + std::ptrdiff_t{row} * s.Stride, s.Frame + at, s.Mark,
                        Shifted(s.Island, std::ptrdiff_t{row} * kIslandLayerColumns), Shifted(s.Far, at), s.Width});
  }
}

// ---- The plain loops: the rules as they read, one pixel at a time. ----

void ComposePlain(const ComposeSpan& s) {
  const BlendTableData& table = BlendTable();
  for (int32_t i = 0; i < s.Length; ++i) {
    const Texel t = s.Texels[i];
    if (t.T == 255) continue;
    PaddedColour& out = s.Frame[i];
    if (t.T == 0) {
      out = TColor3{t.B, t.G, t.R};
    } else {
      const TColor3 d =
          s.Island == nullptr || out.Spare == s.Mark ? out : (s.Island[i].B != 0 ? s.Island[i] : s.Far[i]);
      out = BlendOver(table, d, t.B, t.G, t.R, t.T);
    }
    out.Spare = s.Mark;
  }
}

void LayUnderlayPlain(const UnderlaySpan& s) {
  for (int32_t i = 0; i < s.Length; ++i) {
    s.Frame[i] = s.Island[i].B != 0 ? s.Island[i] : s.Far[i];
    s.Frame[i].Spare = 0;
  }
}

void SamplePlain(const SampleSpan& s) {
  for (int32_t n = 0; n < s.Length; ++n) {
    const float u = F32(s.ColumnCos[n] - s.RowSin), v = F32(s.ColumnSin[n] + s.RowCos);
    s.Column[n] = RoundSample((u + s.ColumnOffset) * s.Q);
    s.Row[n] = RoundSample((v + s.RowOffset) * s.Q);
  }
}

TexelsFound GatherPlain(const GatherSpan& s) {
  TexelsFound found{s.Length, -1};
  for (int32_t m = 0; m < s.Length; ++m) {
    const auto cu = static_cast<uint32_t>(s.Column[m]), cv = static_cast<uint32_t>(s.Row[m]);
    Texel t;  // empty
    if ((!s.Checked || (cu < s.Columns && cv < s.Rows)) &&
        (s.Spans == nullptr || (cu >= s.Spans[cv].First && cu <= s.Spans[cv].Last)))
      t = s.FrameTexels[cv * s.Columns + cu];
    s.Out[m] = t;
    if (t.T != 255) {
      if (found.First == s.Length) found.First = m;
      found.Last = m;
    }
  }
  for (int32_t m = s.Length; m < s.Length + kVectorReach; ++m) s.Out[m] = Texel{};
  return found;
}

template <class Writer>
void WriteDrawnPlain(const PaddedColour* frame, uint8_t mark, uint8_t* target, int32_t n) {
  for (int32_t x = 0; x < n; ++x)
    if (frame[x].Spare == mark) Writer::Put(target, x, frame[x]);
}

void ComposeBlockPlain(const ComposeBlockSpan& s) { ComposeEachRow<ComposePlain>(s); }

constexpr PixelKernels kPlain{PixelIsa::Plain, ComposePlain, ComposeBlockPlain, SamplePlain, GatherPlain, LayUnderlayPlain,
                              WriteDrawnPlain<PixelWriter16>,
                              WriteDrawnPlain<PixelWriter32>};

#if defined(__x86_64__)

// Lane masks of the last vector of a span: kPastEnd[n] has its lanes n.. set.
struct PastEndMasks {
  int32_t Of[9][8];
  constexpr PastEndMasks() : Of{} {
    for (int n = 0; n <= 8; ++n)
      for (int lane = 0; lane < 8; ++lane) Of[n][lane] = lane >= n ? -1 : 0;
  }
};
constexpr PastEndMasks kPastEnd;

// ---- SSE2: four pixels at a time. ----

inline __m128i Load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
inline void Store(void* p, __m128i v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }
// mask ? a : b, lane by lane.
inline __m128i Select(__m128i mask, __m128i a, __m128i b) {
  return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}
// Round(x / 255) of 16-bit lanes x <= 255 * 255: exact, as the blend table.
// With y = x + 128, (y + (y >> 8)) >> 8 is (y * 257) >> 16: y + y / 256 and
// y + floor(y / 256) lie on the same side of every multiple of 256.
inline __m128i Div255(__m128i x) {
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// 5-6-5 of four pixels in the low halves of their 32-bit lanes.
inline __m128i Pack565Lanes(__m128i v) {
  const __m128i b = _mm_and_si128(_mm_srli_epi32(v, 3), _mm_set1_epi32(0x001f));
  const __m128i g = _mm_and_si128(_mm_srli_epi32(v, 5), _mm_set1_epi32(0x07e0));
  const __m128i r = _mm_and_si128(_mm_srli_epi32(v, 8), _mm_set1_epi32(0xf800));
  const __m128i p = _mm_or_si128(_mm_or_si128(b, g), r);
  return _mm_srai_epi32(_mm_slli_epi32(p, 16), 16);  // sign-extended, so that packing keeps the bits
}

// A drawn mark in the fourth byte of each 32-bit lane, as frame pixels carry it.
constexpr uint32_t MarkInLane(uint8_t mark) { return uint32_t{mark} << 24; }
constexpr int32_t kMarkByte = static_cast<int32_t>(0xff000000u);

// All ones in the lanes of the frame pixels that carry `mark` (MarkInLane).
inline __m128i MarkedLanes(__m128i pixels, __m128i mark) {
  return _mm_cmpeq_epi32(_mm_and_si128(pixels, _mm_set1_epi32(kMarkByte)), mark);
}

// Four pixels of a span from pixel i, leaving the lanes of `pastEnd` as they were.
// `mark` is the span's Mark in each lane (MarkInLane).
[[gnu::always_inline]] inline void ComposeFour(const ComposeSpan& s, int32_t i, __m128i mark, __m128i pastEnd) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i texel = Load(s.Texels + i), frame = Load(s.Frame + i);
  const __m128i drawn = MarkedLanes(frame, mark);
  // Where everything was drawn already (most of a busy sky), the layers
  // under it are not needed, nor read.
  __m128i d = frame;
  if (s.Island != nullptr && _mm_movemask_ps(_mm_castsi128_ps(drawn)) != 0xf) {
    const __m128i island = Load(s.Island + i), far = Load(s.Far + i);
    const __m128i under = Select(_mm_cmpeq_epi32(_mm_and_si128(island, _mm_set1_epi32(0xff)), zero), far, island);
    d = Select(drawn, frame, under);
  }
  const __m128i t = _mm_srli_epi32(texel, 24);
  const __m128i tPair = _mm_or_si128(t, _mm_slli_epi32(t, 16));
  const __m128i low = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(tPair, tPair)));
  const __m128i high = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(tPair, tPair)));
  const __m128i colour = _mm_and_si128(_mm_add_epi8(_mm_packus_epi16(low, high), texel), _mm_set1_epi32(0x00ffffff));
  const __m128i skip = _mm_or_si128(_mm_cmpeq_epi32(t, _mm_set1_epi32(255)), pastEnd);
  Store(s.Frame + i, Select(skip, frame, _mm_or_si128(colour, mark)));
}

inline void ComposeSse2(const ComposeSpan& span) {
  const ComposeSpan s = span;  // a copy: the stores of pixels could otherwise alias the span's fields
  const __m128i mark = _mm_set1_epi32(static_cast<int32_t>(MarkInLane(s.Mark)));
  int32_t i = 0;
  for (; i + 4 <= s.Length; i += 4) ComposeFour(s, i, mark, _mm_setzero_si128());
  if (i < s.Length) ComposeFour(s, i, mark, Load(kPastEnd.Of[s.Length - i]));
}

void SampleSse2(const SampleSpan& s) {
  const __m128d rowSin = _mm_set1_pd(s.RowSin), rowCos = _mm_set1_pd(s.RowCos);
  const __m128d columnOffset = _mm_set1_pd(s.ColumnOffset), rowOffset = _mm_set1_pd(s.RowOffset);
  const __m128d q = _mm_set1_pd(s.Q);
  int32_t n = 0;
  for (; n + 2 <= s.Length; n += 2) {
    const __m128d u = _mm_cvtps_pd(_mm_cvtpd_ps(_mm_sub_pd(_mm_loadu_pd(s.ColumnCos + n), rowSin)));
    const __m128d v = _mm_cvtps_pd(_mm_cvtpd_ps(_mm_add_pd(_mm_loadu_pd(s.ColumnSin + n), rowCos)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(s.Column + n), _mm_cvtpd_epi32(_mm_mul_pd(_mm_add_pd(u, columnOffset), q)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(s.Row + n), _mm_cvtpd_epi32(_mm_mul_pd(_mm_add_pd(v, rowOffset), q)));
  }
  SamplePlain(SampleSpan{s.ColumnCos + n, s.ColumnSin + n, s.RowSin, s.RowCos, s.ColumnOffset, s.RowOffset, s.Q, s.Column + n, s.Row + n,
                         s.Length - n});
}

template <class Writer>
void WriteDrawnSse2(const PaddedColour* frame, uint8_t mark, uint8_t* target, int32_t n) {
  const __m128i markLanes = _mm_set1_epi32(static_cast<int32_t>(MarkInLane(mark)));
  for (int32_t x = 0; x < n; x += 16) {
    __m128i pixels[4], drawn[4];
    for (int32_t k = 0; k < 4; ++k) {
      pixels[k] = Load(frame + x + 4 * k);
      drawn[k] = MarkedLanes(pixels[k], markLanes);
    }
    const __m128i any = _mm_or_si128(_mm_or_si128(drawn[0], drawn[1]), _mm_or_si128(drawn[2], drawn[3]));
    if (_mm_movemask_epi8(any) == 0) continue;  // nothing drawn here
    if constexpr (Writer::kBytes == 4) {
      const __m128i colour = _mm_set1_epi32(0x00ffffff);
      for (int32_t k = 0; k < 4; ++k) {
        uint8_t* row = target + static_cast<std::ptrdiff_t>(x + 4 * k) * 4;
        const __m128i old = Load(row);
        // The fourth byte of a surface pixel is left as it was.
        const __m128i out = _mm_or_si128(_mm_and_si128(pixels[k], colour), _mm_andnot_si128(colour, old));
        Store(row, Select(drawn[k], out, old));
      }
    } else {
      for (int32_t k = 0; k < 2; ++k) {
        uint8_t* row = target + static_cast<std::ptrdiff_t>(x + 8 * k) * 2;
        const __m128i packed = _mm_packs_epi32(Pack565Lanes(pixels[2 * k]), Pack565Lanes(pixels[2 * k + 1]));
        Store(row, Select(_mm_packs_epi32(drawn[2 * k], drawn[2 * k + 1]), packed, Load(row)));
      }
    }
  }
}

void ComposeBlockSse2(const ComposeBlockSpan& s) { ComposeEachRow<ComposeSse2>(s); }

void LayUnderlaySse2(const UnderlaySpan& s) {
  int32_t i = 0;
  for (; i + 4 <= s.Length; i += 4) {
    const __m128i island = Load(s.Island + i);
    const __m128i noIsland = _mm_cmpeq_epi32(_mm_and_si128(island, _mm_set1_epi32(0xff)), _mm_setzero_si128());
    Store(s.Frame + i, _mm_and_si128(Select(noIsland, Load(s.Far + i), island), _mm_set1_epi32(0x00ffffff)));
  }
  LayUnderlayPlain(UnderlaySpan{s.Frame + i, s.Island + i, s.Far + i, s.Length - i});
}

constexpr PixelKernels kSse2{PixelIsa::Sse2, ComposeSse2, ComposeBlockSse2, SampleSse2, GatherPlain, LayUnderlaySse2,
                             WriteDrawnSse2<PixelWriter16>,
                             WriteDrawnSse2<PixelWriter32>};

// ---- AVX2: eight pixels at a time. ----

#define KELVARN_AVX2 __attribute__((target("avx2")))

KELVARN_AVX2 inline __m256i Load8(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
KELVARN_AVX2 inline void Store8(void* p, __m256i v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }
KELVARN_AVX2 inline __m256i Div255x16(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}
KELVARN_AVX2 inline __m256i Pack565Lanes8(__m256i v) {
  const __m256i b = _mm256_and_si256(_mm256_srli_epi32(v, 3), _mm256_set1_epi32(0x001f));
  const __m256i g = _mm256_and_si256(_mm256_srli_epi32(v, 5), _mm256_set1_epi32(0x07e0));
  const __m256i r = _mm256_and_si256(_mm256_srli_epi32(v, 8), _mm256_set1_epi32(0xf800));
  const __m256i p = _mm256_or_si256(_mm256_or_si256(b, g), r);
  return _mm256_srai_epi32(_mm256_slli_epi32(p, 16), 16);
}

// Each texel's colour plus its destination times T / 255. The bytes of a
// destination pixel widen to words two pixels at a time, within each half of
// the vector, and the texel's T is copied to the words of its pixel.
KELVARN_AVX2 inline __m256i BlendEight(__m256i d, __m256i texel) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i lowAlpha = _mm256_shuffle_epi8(texel, _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1,
                                                                        3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1));
  const __m256i highAlpha = _mm256_shuffle_epi8(texel, _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1,
                                                                         11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1));
  const __m256i low = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), lowAlpha));
  const __m256i high = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), highAlpha));
  return _mm256_and_si256(_mm256_add_epi8(_mm256_packus_epi16(low, high), texel), _mm256_set1_epi32(0x00ffffff));
}

// MarkedLanes, eight at a time.
KELVARN_AVX2 inline __m256i MarkedLanes8(__m256i pixels, __m256i mark) {
  return _mm256_cmpeq_epi32(_mm256_and_si256(pixels, _mm256_set1_epi32(kMarkByte)), mark);
}

// Whether a vector of pixels that were all drawn already skips loading the
// layers under them: a blast falls mostly where other blasts were drawn, so
// the loads are saved; a unit's rows are drawn and not drawn by turns, where
// the branch is mispredicted more often than the loads cost. A frame laid
// with what lies under it needs no layers at all.
enum class LayerLoads : uint8_t { Always, WhereNeeded, None };

// Eight pixels of a span from pixel i, leaving the lanes of `pastEnd` as they were.
// `mark` is the span's Mark in each lane (MarkInLane).
template <LayerLoads Loads>
KELVARN_AVX2 __attribute__((always_inline)) inline void ComposeEight(const ComposeSpan& s, int32_t i, __m256i mark,
                                                                     __m256i pastEnd) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i texel = Load8(s.Texels + i), frame = Load8(s.Frame + i);
  __m256i d = frame;
  const __m256i drawn = MarkedLanes8(frame, mark);
  if (Loads == LayerLoads::Always || (Loads == LayerLoads::WhereNeeded && _mm256_movemask_ps(_mm256_castsi256_ps(drawn)) != 0xff)) {
    const __m256i island = Load8(s.Island + i), far = Load8(s.Far + i);
    const __m256i under =
        _mm256_blendv_epi8(island, far, _mm256_cmpeq_epi32(_mm256_and_si256(island, _mm256_set1_epi32(0xff)), zero));
    d = _mm256_blendv_epi8(under, frame, drawn);
  }
  const __m256i out = _mm256_or_si256(BlendEight(d, texel), mark);
  const __m256i skip = _mm256_or_si256(_mm256_cmpeq_epi32(_mm256_srli_epi32(texel, 24), _mm256_set1_epi32(255)), pastEnd);
  Store8(s.Frame + i, _mm256_blendv_epi8(out, frame, skip));
}

template <LayerLoads Loads>
KELVARN_AVX2 inline void ComposeRunAvx2(const ComposeSpan& span) {
  const ComposeSpan s = span;  // a copy: the stores of pixels could otherwise alias the span's fields
  const __m256i mark = _mm256_set1_epi32(static_cast<int32_t>(MarkInLane(s.Mark)));
  int32_t i = 0;
  for (; i + 8 <= s.Length; i += 8) ComposeEight<Loads>(s, i, mark, _mm256_setzero_si256());
  if (i < s.Length) ComposeEight<Loads>(s, i, mark, Load8(kPastEnd.Of[s.Length - i]));
}

KELVARN_AVX2 void ComposeAvx2(const ComposeSpan& s) {
  if (s.Island == nullptr) return ComposeRunAvx2<LayerLoads::None>(s);
  ComposeRunAvx2<LayerLoads::Always>(s);
}

// The sample positions of four steps.
KELVARN_AVX2 __attribute__((always_inline)) inline void SampleFour(const SampleSpan& s, __m256d cosines, __m256d sines,
                                                                   __m128i& column, __m128i& row) {
  const __m256d u = _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_sub_pd(cosines, _mm256_set1_pd(s.RowSin))));
  const __m256d v = _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_add_pd(sines, _mm256_set1_pd(s.RowCos))));
  const __m256d q = _mm256_set1_pd(s.Q);
  column = _mm256_cvtpd_epi32(_mm256_mul_pd(_mm256_add_pd(u, _mm256_set1_pd(s.ColumnOffset)), q));
  row = _mm256_cvtpd_epi32(_mm256_mul_pd(_mm256_add_pd(v, _mm256_set1_pd(s.RowOffset)), q));
}

KELVARN_AVX2 void SampleAvx2(const SampleSpan& span) {
  const SampleSpan s = span;  // a copy: the stores of positions could otherwise alias its fields
  int32_t n = 0;
  __m128i column, row;
  for (; n + 4 <= s.Length; n += 4) {
    SampleFour(s, _mm256_loadu_pd(s.ColumnCos + n), _mm256_loadu_pd(s.ColumnSin + n), column, row);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(s.Column + n), column);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(s.Row + n), row);
  }
  if (n == s.Length) return;
  // The last one to three steps, by masked loads and stores: nothing past the
  // span is read or written.
  const __m128i lanes = _mm_cmpgt_epi32(_mm_set1_epi32(s.Length - n), _mm_setr_epi32(0, 1, 2, 3));
  const __m256i wideLanes = _mm256_cvtepi32_epi64(lanes);
  SampleFour(s, _mm256_maskload_pd(s.ColumnCos + n, wideLanes), _mm256_maskload_pd(s.ColumnSin + n, wideLanes), column, row);
  _mm_maskstore_epi32(s.Column + n, lanes, column);
  _mm_maskstore_epi32(s.Row + n, lanes, row);
}

// The rows' spans are not looked at: gathering them took longer than
// gathering the empty texels outside them.
KELVARN_AVX2 TexelsFound GatherAvx2(const GatherSpan& span) {
  const GatherSpan s = span;  // a copy: the stores of texels could otherwise alias its fields
  const __m256i empty = _mm256_set1_epi32(static_cast<int32_t>(0xff000000u)), lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i columns = _mm256_set1_epi32(static_cast<int32_t>(s.Columns));
  // Unsigned comparisons, as signed ones of numbers with the top bit flipped.
  const __m256i top = _mm256_set1_epi32(INT32_MIN);
  const __m256i columnLimit = _mm256_xor_si256(columns, top), rowLimit = _mm256_set1_epi32(static_cast<int32_t>(s.Rows ^ 0x80000000u));
  static_assert(sizeof(Texel) == 4);
  TexelsFound found{s.Length, -1};
  for (int32_t m = 0; m < s.Length; m += 8) {
    const __m256i cu = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s.Column + m));
    const __m256i cv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s.Row + m));
    __m256i valid = _mm256_cmpgt_epi32(_mm256_set1_epi32(s.Length - m), lane);
    if (s.Checked)
      valid = _mm256_and_si256(valid, _mm256_and_si256(_mm256_cmpgt_epi32(columnLimit, _mm256_xor_si256(cu, top)),
                                                       _mm256_cmpgt_epi32(rowLimit, _mm256_xor_si256(cv, top))));
    const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(cv, columns), cu);
    const __m256i texels = _mm256_mask_i32gather_epi32(empty, reinterpret_cast<const int*>(s.FrameTexels), index, valid, 4);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(s.Out + m), texels);
    const auto seen = static_cast<uint32_t>(
        ~_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(_mm256_srli_epi32(texels, 24), _mm256_set1_epi32(255)))) & 0xff);
    if (seen != 0) {
      if (found.First == s.Length) found.First = m + __builtin_ctz(seen);
      found.Last = m + 31 - __builtin_clz(seen);
    }
  }
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(s.Out + s.Length), empty);
  return found;
}

template <class Writer>
KELVARN_AVX2 void WriteDrawnAvx2(const PaddedColour* frame, uint8_t mark, uint8_t* target, int32_t n) {
  const __m256i markLanes = _mm256_set1_epi32(static_cast<int32_t>(MarkInLane(mark)));
  for (int32_t x = 0; x < n; x += 16) {
    const __m256i pixels[2] = {Load8(frame + x), Load8(frame + x + 8)};
    const __m256i drawn[2] = {MarkedLanes8(pixels[0], markLanes), MarkedLanes8(pixels[1], markLanes)};
    const __m256i any = _mm256_or_si256(drawn[0], drawn[1]);
    if (_mm256_testz_si256(any, any)) continue;  // nothing drawn here
    if constexpr (Writer::kBytes == 4) {
      const __m256i colour = _mm256_set1_epi32(0x00ffffff);
      for (int32_t k = 0; k < 2; ++k) {
        uint8_t* row = target + static_cast<std::ptrdiff_t>(x + 8 * k) * 4;
        const __m256i old = Load8(row);
        const __m256i out = _mm256_or_si256(_mm256_and_si256(pixels[k], colour), _mm256_andnot_si256(colour, old));
        Store8(row, _mm256_blendv_epi8(old, out, drawn[k]));
      }
    } else {
      uint8_t* row = target + static_cast<std::ptrdiff_t>(x) * 2;
      // Packing works within each half of the vector: the quarters are put back in order.
      const __m256i packed =
          _mm256_permute4x64_epi64(_mm256_packs_epi32(Pack565Lanes8(pixels[0]), Pack565Lanes8(pixels[1])), 0xd8);
      const __m256i drawnWords = _mm256_permute4x64_epi64(_mm256_packs_epi32(drawn[0], drawn[1]), 0xd8);
      Store8(row, _mm256_blendv_epi8(Load8(row), packed, drawnWords));
    }
  }
}

// A block row by row, in vectors that lie on the frame's own 32-byte lines
// rather than start at the block's first pixel: a blast drawn over another
// then loads exactly what the other stored, which the processor hands over
// from its stores at once, where a load across two stores waits for both to
// reach the cache. The lanes before the row's first pixel and past its last
// are left as they were.
template <LayerLoads Loads>
KELVARN_AVX2 void ComposeBlockRowsAvx2(const ComposeBlockSpan& block) {
  const ComposeBlockSpan s = block;  // a copy: the stores of pixels could otherwise alias its fields
  if (s.Width <= 0) return;
  const __m256i mark = _mm256_set1_epi32(static_cast<int32_t>(MarkInLane(s.Mark)));
  const auto lead = static_cast<int32_t>((reinterpret_cast<uintptr_t>(s.Frame) / sizeof(PaddedColour)) % 8);
  const int32_t lastVector = (lead + s.Width - 1) / 8 * 8;
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i beforeFirst = _mm256_cmpgt_epi32(_mm256_set1_epi32(lead), lane);
  const __m256i pastLast = _mm256_cmpgt_epi32(lane, _mm256_set1_epi32(lead + s.Width - 1 - lastVector));
  const __m256i firstKeeps = lastVector == 0 ? _mm256_or_si256(beforeFirst, pastLast) : beforeFirst;
  for (int32_t row = 0; row < s.Rows; ++row) {
    const std::ptrdiff_t at = std::ptrdiff_t{row} * kFramePixelColumns - lead;
    const ComposeSpan line{s.Texels + std::ptrdiff_t{row} * s.Stride - lead, s.Frame + at, s.Mark,
                           Shifted(s.Island, std::ptrdiff_t{row} * kIslandLayerColumns - lead), Shifted(s.Far, at), 0};
    ComposeEight<Loads>(line, 0, mark, firstKeeps);
    if (lastVector == 0) continue;
    for (int32_t i = 8; i < lastVector; i += 8) ComposeEight<Loads>(line, i, mark, _mm256_setzero_si256());
    ComposeEight<Loads>(line, lastVector, mark, pastLast);
  }
}

KELVARN_AVX2 void ComposeBlockAvx2(const ComposeBlockSpan& s) {
  if (s.Island == nullptr) return ComposeBlockRowsAvx2<LayerLoads::None>(s);
  ComposeBlockRowsAvx2<LayerLoads::WhereNeeded>(s);
}

KELVARN_AVX2 void LayUnderlayAvx2(const UnderlaySpan& s) {
  int32_t i = 0;
  for (; i + 8 <= s.Length; i += 8) {
    const __m256i island = Load8(s.Island + i);
    const __m256i noIsland = _mm256_cmpeq_epi32(_mm256_and_si256(island, _mm256_set1_epi32(0xff)), _mm256_setzero_si256());
    Store8(s.Frame + i, _mm256_and_si256(_mm256_blendv_epi8(island, Load8(s.Far + i), noIsland), _mm256_set1_epi32(0x00ffffff)));
  }
  LayUnderlayPlain(UnderlaySpan{s.Frame + i, s.Island + i, s.Far + i, s.Length - i});
}

constexpr PixelKernels kAvx2{PixelIsa::Avx2, ComposeAvx2, ComposeBlockAvx2, SampleAvx2, GatherAvx2, LayUnderlayAvx2,
                             WriteDrawnAvx2<PixelWriter16>,
                             WriteDrawnAvx2<PixelWriter32>};

bool ProcessorHasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

#endif

}  // namespace

const PixelKernels* KernelsFor(PixelIsa isa) {
  switch (isa) {
    case PixelIsa::Plain: return &kPlain;
#if defined(__x86_64__)
    case PixelIsa::Sse2: return &kSse2;
    case PixelIsa::Avx2: return ProcessorHasAvx2() ? &kAvx2 : nullptr;
#else
    default: break;
#endif
  }
  return nullptr;
}

const PixelKernels& Kernels() {
  static const PixelKernels& chosen = [] () -> const PixelKernels& {
    for (PixelIsa isa : {PixelIsa::Avx2, PixelIsa::Sse2})
      if (const PixelKernels* k = KernelsFor(isa)) return *k;
    return kPlain;
  }();
  return chosen;
}

}  // namespace kelvarn
