#include "engine/draw/PngFilters.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::PngFilters {
namespace {

enum Filter : uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

#if defined(__SSE2__)

/// A pixel in the low bytes of a register; the fourth byte of a pixel of three is whatever follows
/// it, and is never written back.
__m128i loadPixel(const uint8_t* at) {
  int32_t bytes = 0;
  std::memcpy(&bytes, at, sizeof bytes);
  return _mm_cvtsi32_si128(bytes);
}

template <size_t kChannels>
void storePixel(uint8_t* at, __m128i pixel) {
  const int32_t bytes = _mm_cvtsi128_si32(pixel);
  std::memcpy(at, &bytes, kChannels);
}

template <size_t kChannels>
void undoSub(uint8_t* row, size_t size) {
  __m128i left = _mm_setzero_si128();
  for (size_t at = 0; at < size; at += kChannels) {
    left = _mm_add_epi8(loadPixel(row + at), left);
    storePixel<kChannels>(row + at, left);
  }
}

void undoUp(uint8_t* row, const uint8_t* above, size_t size) {
  constexpr size_t kWide = sizeof(__m128i);
  size_t at = 0;
  for (; at + kWide <= size; at += kWide) {
    // Unaligned loads and stores, which is all that these intrinsics take.
    const __m128i sum = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + at)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + at)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + at), sum);
  }
  for (; at < size; ++at) row[at] = static_cast<uint8_t>(row[at] + above[at]);
}

template <size_t kChannels>
void undoAverage(uint8_t* row, const uint8_t* above, size_t size) {
  const __m128i one = _mm_set1_epi8(1);
  __m128i left = _mm_setzero_si128();
  for (size_t at = 0; at < size; at += kChannels) {
    const __m128i up = loadPixel(above + at);
    // The mean rounded up, less the half that rounding added.
    const __m128i mean =
        _mm_sub_epi8(_mm_avg_epu8(left, up), _mm_and_si128(_mm_xor_si128(left, up), one));
    left = _mm_add_epi8(loadPixel(row + at), mean);
    storePixel<kChannels>(row + at, left);
  }
}

__m128i absolute(__m128i value) {
  return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value));
}

__m128i chosen(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

/// Each channel in a 16-bit lane, so that the distances do not overflow.
template <size_t kChannels>
void undoPaeth(uint8_t* row, const uint8_t* above, size_t size) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lowByte = _mm_set1_epi16(0xFF);
  __m128i left = zero;
  __m128i corner = zero;
  for (size_t at = 0; at < size; at += kChannels) {
    const __m128i up = _mm_unpacklo_epi8(loadPixel(above + at), zero);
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
    const __m128i filtered = _mm_unpacklo_epi8(loadPixel(row + at), zero);
    left = _mm_and_si128(_mm_add_epi16(filtered, nearest), lowByte);
    storePixel<kChannels>(row + at, _mm_packus_epi16(left, left));
    corner = up;
  }
}

#else

template <size_t kChannels>
void undoSub(uint8_t* row, size_t size) {
  for (size_t i = kChannels; i < size; ++i)
    row[i] = static_cast<uint8_t>(row[i] + row[i - kChannels]);
}

void undoUp(uint8_t* row, const uint8_t* above, size_t size) {
  for (size_t i = 0; i < size; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
}

template <size_t kChannels>
void undoAverage(uint8_t* row, const uint8_t* above, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    const int left = i < kChannels ? 0 : row[i - kChannels];
    row[i] = static_cast<uint8_t>(row[i] + (left + above[i]) / 2);
  }
}

template <size_t kChannels>
void undoPaeth(uint8_t* row, const uint8_t* above, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    const int left = i < kChannels ? 0 : row[i - kChannels];
    const int corner = i < kChannels ? 0 : above[i - kChannels];
    const int up = above[i];
    const int toLeft = std::abs(up - corner);
    const int toUp = std::abs(left - corner);
    const int toCorner = std::abs(left + up - 2 * corner);
    const int nearest = toLeft <= toUp && toLeft <= toCorner ? left
                        : toUp <= toCorner                   ? up
                                                             : corner;
    row[i] = static_cast<uint8_t>(row[i] + nearest);
  }
}

#endif

}  // namespace

template <size_t kChannels>
bool undo(uint8_t filter, uint8_t* row, const uint8_t* above, size_t size) {
  switch (filter) {
    case kNone: return true;
    case kSub: undoSub<kChannels>(row, size); return true;
    case kUp: undoUp(row, above, size); return true;
    case kAverage: undoAverage<kChannels>(row, above, size); return true;
    case kPaeth: undoPaeth<kChannels>(row, above, size); return true;
    default: return false;
  }
}

template bool undo<3>(uint8_t, uint8_t*, const uint8_t*, size_t);
template bool undo<4>(uint8_t, uint8_t*, const uint8_t*, size_t);

}  // namespace engine::PngFilters
