#include "engine/draw/PngFilters.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::PngFilters {
namespace {

enum Filter : uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

constexpr size_t kPixel = 4;

#if defined(__SSE2__)

// Each is built into the clone of `undo` that calls it, for that clone's instructions.

/// A pixel in the low bytes of a register; the fourth byte of a pixel of three is whatever follows
/// it.
[[gnu::always_inline]] inline __m128i loadPixel(const uint8_t* at) {
  int32_t bytes = 0;
  std::memcpy(&bytes, at, sizeof bytes);
  return _mm_cvtsi32_si128(bytes);
}

/// Stores the low four bytes, made opaque if the file's pixels have three.
template <size_t kChannels>
[[gnu::always_inline]] inline void storePixel(uint8_t* at, __m128i pixel) {
  if constexpr (kChannels == 3) {
    pixel = _mm_or_si128(pixel, _mm_cvtsi32_si128(static_cast<int32_t>(0xFF000000)));
  }
  const int32_t bytes = _mm_cvtsi128_si32(pixel);
  std::memcpy(at, &bytes, sizeof bytes);
}

template <size_t kChannels>
[[gnu::always_inline]] inline void undoNone(const uint8_t* filtered, uint8_t* row, size_t width) {
  if constexpr (kChannels == kPixel) {
    std::memcpy(row, filtered, width * kPixel);
    return;
  }
  for (size_t x = 0; x < width; ++x) {
    storePixel<kChannels>(row + kPixel * x, loadPixel(filtered + kChannels * x));
  }
}

template <size_t kChannels>
[[gnu::always_inline]] inline void undoSub(const uint8_t* filtered, uint8_t* row, size_t width) {
  __m128i left = _mm_setzero_si128();
  for (size_t x = 0; x < width; ++x) {
    left = _mm_add_epi8(loadPixel(filtered + kChannels * x), left);
    storePixel<kChannels>(row + kPixel * x, left);
  }
}

template <size_t kChannels>
[[gnu::always_inline]] inline void undoUp(const uint8_t* filtered, const uint8_t* above,
                                          uint8_t* row, size_t width) {
  size_t x = 0;
  if constexpr (kChannels == kPixel) {
    // Four pixels at once, through unaligned loads and stores, which is all that these take.
    constexpr size_t kWide = sizeof(__m128i) / kPixel;
    for (; x + kWide <= width; x += kWide) {
      const __m128i sum =
          _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(filtered + kPixel * x)),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + kPixel * x)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + kPixel * x), sum);
    }
  }
  for (; x < width; ++x) {
    storePixel<kChannels>(row + kPixel * x, _mm_add_epi8(loadPixel(filtered + kChannels * x),
                                                         loadPixel(above + kPixel * x)));
  }
}

template <size_t kChannels>
[[gnu::always_inline]] inline void undoAverage(const uint8_t* filtered, const uint8_t* above,
                                               uint8_t* row, size_t width) {
  const __m128i one = _mm_set1_epi8(1);
  __m128i left = _mm_setzero_si128();
  for (size_t x = 0; x < width; ++x) {
    const __m128i up = loadPixel(above + kPixel * x);
    // The mean rounded up, less the half that rounding added.
    const __m128i mean =
        _mm_sub_epi8(_mm_avg_epu8(left, up), _mm_and_si128(_mm_xor_si128(left, up), one));
    left = _mm_add_epi8(loadPixel(filtered + kChannels * x), mean);
    storePixel<kChannels>(row + kPixel * x, left);
  }
}

[[gnu::always_inline]] inline __m128i absolute(__m128i value) {
  return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value));
}

[[gnu::always_inline]] inline __m128i chosen(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

/// Each channel in a 16-bit lane, so that the distances do not overflow.
template <size_t kChannels>
[[gnu::always_inline]] inline void undoPaeth(const uint8_t* filtered, const uint8_t* above,
                                             uint8_t* row, size_t width) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lowByte = _mm_set1_epi16(0xFF);
  __m128i left = zero;
  __m128i corner = zero;
  for (size_t x = 0; x < width; ++x) {
    const __m128i up = _mm_unpacklo_epi8(loadPixel(above + kPixel * x), zero);
    // The distances of left + up - corner from left, up and corner.
    const __m128i fromLeft = _mm_sub_epi16(up, corner);
    const __m128i fromUp = _mm_sub_epi16(left, corner);
    const __m128i toCorner = absolute(_mm_add_epi16(fromLeft, fromUp));
    const __m128i toLeft = absolute(fromLeft);
    const __m128i toUp = absolute(fromUp);
    // The nearest, left first on a tie, then up.
    const __m128i least = _mm_min_epi16(toCorner, _mm_min_epi16(toLeft, toUp));
    const __m128i nearest = chosen(_mm_cmpeq_epi16(least, toLeft), left,
                                   chosen(_mm_cmpeq_epi16(least, toUp), up, corner));
    const __m128i sum =
        _mm_add_epi16(_mm_unpacklo_epi8(loadPixel(filtered + kChannels * x), zero), nearest);
    left = _mm_and_si128(sum, lowByte);
    storePixel<kChannels>(row + kPixel * x, _mm_packus_epi16(left, left));
    corner = up;
  }
}

template <size_t kChannels>
[[gnu::always_inline]] inline void undoKnown(uint8_t filter, const uint8_t* filtered,
                                             const uint8_t* above, uint8_t* row, size_t width) {
  switch (filter) {
    case kNone: return undoNone<kChannels>(filtered, row, width);
    case kSub: return undoSub<kChannels>(filtered, row, width);
    case kUp: return undoUp<kChannels>(filtered, above, row, width);
    case kAverage: return undoAverage<kChannels>(filtered, above, row, width);
    default: return undoPaeth<kChannels>(filtered, above, row, width);
  }
}

#else

int predicted(uint8_t filter, int left, int up, int corner) {
  switch (filter) {
    case kSub: return left;
    case kUp: return up;
    case kAverage: return (left + up) / 2;
    case kPaeth: {
      const int toLeft = std::abs(up - corner);
      const int toUp = std::abs(left - corner);
      const int toCorner = std::abs(left + up - 2 * corner);
      return toLeft <= toUp && toLeft <= toCorner ? left : toUp <= toCorner ? up : corner;
    }
    default: return 0;
  }
}

template <size_t kChannels>
void undoKnown(uint8_t filter, const uint8_t* filtered, const uint8_t* above, uint8_t* row,
               size_t width) {
  for (size_t x = 0; x < width; ++x) {
    for (size_t c = 0; c < kChannels; ++c) {
      const size_t at = kPixel * x + c;
      const int left = x == 0 ? 0 : row[at - kPixel];
      const int corner = x == 0 ? 0 : above[at - kPixel];
      const int guess = predicted(filter, left, above[at], corner);
      row[at] = static_cast<uint8_t>(filtered[kChannels * x + c] + guess);
    }
    if constexpr (kChannels == 3) row[kPixel * x + 3] = 0xFF;
  }
}

#endif

}  // namespace

// Where the processor has wider vector instructions, which the filters also gain from, they are
// taken: with three operands an instruction no longer has to copy a register first.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
bool undo(uint8_t filter, size_t channels, const uint8_t* filtered, const uint8_t* above,
          uint8_t* row, size_t width) {
  if (filter > kPaeth) return false;
  if (channels == kPixel) {
    undoKnown<kPixel>(filter, filtered, above, row, width);
  } else {
    undoKnown<3>(filter, filtered, above, row, width);
  }
  return true;
}

}  // namespace engine::PngFilters
