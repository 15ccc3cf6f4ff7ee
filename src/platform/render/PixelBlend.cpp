#include "platform/render/PixelBlend.h"

#include <atomic>
#include <cstddef>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace fw {

namespace {

// Off, rows go one pixel at a time even where the processor has wider steps.
std::atomic<bool> wideSteps{true};

inline std::uint32_t blendOne(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const std::uint32_t rest = 255 - a;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t sc = (s >> shift) & 0xFFu;
        const std::uint32_t dc = (d >> shift) & 0xFFu;
        out |= (((sc * a) >> 8) + ((dc * rest) >> 8)) << shift;
    }
    // The alpha channel counts the source's alpha as a whole.
    out |= (((a * 255) >> 8) + (((d >> 24) * rest) >> 8)) << 24;
    return out;
}

void blendRowPlain(const std::uint32_t* s, std::uint32_t* d, int n) {
    for (int i = 0; i < n; ++i) d[i] = blendOne(s[i], d[i]);
}

// SDL works a faded opaque pixel out in 16 bits: the difference times alpha,
// wrapped, shifted down by eight and added to the target, wrapped again to 8.
inline std::uint32_t fadeOne(std::uint32_t s, std::uint32_t d, std::uint32_t alpha) {
    std::uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t sc = (s >> shift) & 0xFFu;
        const std::uint32_t dc = (d >> shift) & 0xFFu;
        const std::uint32_t step = ((sc - dc) * alpha) & 0xFFFFu;
        out |= ((dc + (step >> 8)) & 0xFFu) << shift;
    }
    return out;
}

void fadeRowPlain(const std::uint32_t* s, std::uint32_t* d, int n, std::uint32_t alpha) {
    for (int i = 0; i < n; ++i) d[i] = fadeOne(s[i], d[i], alpha);
}

#if defined(__x86_64__)

// Eight pixels at once. Each is widened to four 16-bit channels; the factor for
// its colours is its alpha and for its alpha 255, as in the formula above.
__attribute__((target("avx2"))) inline __m256i blendEight(__m256i sv, __m256i dv) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i colourLanes =
        _mm256_set_epi16(0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1);
    const __m256i alphaLane =
        _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    // Each widened pixel's alpha copied into its four lanes.
    const __m256i spreadAlpha =
        _mm256_set_epi8(15, 14, 15, 14, 15, 14, 15, 14, 7, 6, 7, 6, 7, 6, 7, 6, 15, 14, 15, 14, 15,
                        14, 15, 14, 7, 6, 7, 6, 7, 6, 7, 6);
    const __m256i a = _mm256_and_si256(sv, alphaBits);
    const __m256i sLo = _mm256_unpacklo_epi8(sv, zero);
    const __m256i sHi = _mm256_unpackhi_epi8(sv, zero);
    const __m256i dLo = _mm256_unpacklo_epi8(dv, zero);
    const __m256i dHi = _mm256_unpackhi_epi8(dv, zero);
    const __m256i aLo = _mm256_shuffle_epi8(sLo, spreadAlpha);
    const __m256i aHi = _mm256_shuffle_epi8(sHi, spreadAlpha);
    const __m256i fLo = _mm256_or_si256(_mm256_and_si256(aLo, colourLanes), alphaLane);
    const __m256i fHi = _mm256_or_si256(_mm256_and_si256(aHi, colourLanes), alphaLane);
    const __m256i lo = _mm256_add_epi16(
        _mm256_srli_epi16(_mm256_mullo_epi16(sLo, fLo), 8),
        _mm256_srli_epi16(_mm256_mullo_epi16(dLo, _mm256_sub_epi16(full, aLo)), 8));
    const __m256i hi = _mm256_add_epi16(
        _mm256_srli_epi16(_mm256_mullo_epi16(sHi, fHi), 8),
        _mm256_srli_epi16(_mm256_mullo_epi16(dHi, _mm256_sub_epi16(full, aHi)), 8));
    __m256i out = _mm256_packus_epi16(lo, hi);
    out = _mm256_blendv_epi8(out, dv, _mm256_cmpeq_epi32(a, zero));
    return _mm256_blendv_epi8(out, sv, _mm256_cmpeq_epi32(a, alphaBits));
}

__attribute__((target("avx2"))) void blendRowAvx2(const std::uint32_t* s, std::uint32_t* d, int n) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i a = _mm256_and_si256(sv, alphaBits);
        // Runs of clear or opaque pixels (most of a picture's rim) cost a test.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) continue;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alphaBits)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), sv);
            continue;
        }
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), blendEight(sv, dv));
    }
    if (i == n) return;
    // The last one to seven pixels (and the narrow rims of pictures, wholly):
    // only the lanes below the row's end are read and written.
    const __m256i lanes = _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lanes);
    const __m256i sv = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), mask);
    const __m256i dv = _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i), mask);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), mask, blendEight(sv, dv));
}

__attribute__((target("avx2"))) inline __m256i fadeHalf(__m256i s, __m256i d, __m256i alpha) {
    const __m256i low = _mm256_set1_epi16(0xFF);
    const __m256i step = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(s, d), alpha), 8);
    return _mm256_and_si256(_mm256_add_epi16(d, step), low);
}

__attribute__((target("avx2"))) inline __m256i fadeEight(__m256i sv, __m256i dv, __m256i alpha) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo =
        fadeHalf(_mm256_unpacklo_epi8(sv, zero), _mm256_unpacklo_epi8(dv, zero), alpha);
    const __m256i hi =
        fadeHalf(_mm256_unpackhi_epi8(sv, zero), _mm256_unpackhi_epi8(dv, zero), alpha);
    return _mm256_or_si256(_mm256_packus_epi16(lo, hi),
                           _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
}

__attribute__((target("avx2"))) void fadeRowAvx2(const std::uint32_t* s, std::uint32_t* d, int n,
                                                 std::uint32_t alphaValue) {
    const __m256i alpha = _mm256_set1_epi16(static_cast<short>(alphaValue));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), fadeEight(sv, dv, alpha));
    }
    if (i == n) return;
    const __m256i lanes = _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lanes);
    const __m256i sv = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), mask);
    const __m256i dv = _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i), mask);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), mask, fadeEight(sv, dv, alpha));
}

bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#endif

}  // namespace

bool PixelBlend::useWideSteps(bool on) {
    return wideSteps.exchange(on, std::memory_order_relaxed);
}

bool PixelBlend::matchesSdl() {
#if defined(__x86_64__)
    return true;
#else
    return false;
#endif
}

namespace {

// Each of h rows of pixels from `src` laid onto the same row of `dst` by
// `row(source, target)`; pitches in bytes.
template <class Row>
void eachRow(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch, int h,
             Row row) {
    const auto* s = reinterpret_cast<const unsigned char*>(src);
    auto* d = reinterpret_cast<unsigned char*>(dst);
    for (int y = 0; y < h; ++y) {
        row(reinterpret_cast<const std::uint32_t*>(s + static_cast<std::ptrdiff_t>(y) * srcPitch),
            reinterpret_cast<std::uint32_t*>(d + static_cast<std::ptrdiff_t>(y) * dstPitch));
    }
}

using BlendRow = void (*)(const std::uint32_t*, std::uint32_t*, int);
using FadeRow = void (*)(const std::uint32_t*, std::uint32_t*, int, std::uint32_t);

// The row functions for this processor and setting: eight pixels a step or one.
BlendRow blendRow() {
#if defined(__x86_64__)
    if (hasAvx2() && wideSteps.load(std::memory_order_relaxed)) return blendRowAvx2;
#endif
    return blendRowPlain;
}

FadeRow fadeRow() {
#if defined(__x86_64__)
    if (hasAvx2() && wideSteps.load(std::memory_order_relaxed)) return fadeRowAvx2;
#endif
    return fadeRowPlain;
}

}  // namespace

void PixelBlend::over(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch,
                      int w, int h) {
    if (w <= 0 || h <= 0) return;
    const BlendRow row = blendRow();
    eachRow(src, srcPitch, dst, dstPitch, h,
            [w, row](const std::uint32_t* s, std::uint32_t* d) { row(s, d, w); });
}

void PixelBlend::fade(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch,
                      int w, int h, int alpha) {
    if (w <= 0 || h <= 0 || alpha < 0 || alpha > 254) return;
    const auto a = static_cast<std::uint32_t>(alpha);
    const FadeRow row = fadeRow();
    eachRow(src, srcPitch, dst, dstPitch, h,
            [w, a, row](const std::uint32_t* s, std::uint32_t* d) { row(s, d, w, a); });
}

}  // namespace fw
