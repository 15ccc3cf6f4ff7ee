#pragma once

// Lays 8-bit ARGB pixels with their own alpha over ARGB pixels, giving exactly
// what SDL's software blitter gives (each channel: source times alpha plus
// target times the rest, each product shifted down by eight; a clear pixel
// leaves the target, an opaque one replaces it), several pixels a step where
// SDL takes one. A frame drawn in software spends most of its time here.

#include <cstdint>

namespace fw {

class PixelBlend {
public:
    // Whether this build and processor blend exactly as SDL does: the x86-64
    // blitter's arithmetic is the one matched; elsewhere SDL draws.
    static bool matchesSdl();
    // Eight pixels a step where the processor has AVX2 (the default), or one at
    // a time as on a processor without it; gives the setting it replaces.
    static bool useWideSteps(bool on);

    // w x h pixels from `src` over `dst`; pitches in bytes.
    static void over(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch,
                     int w, int h);
    // Opaque pixels (their alpha byte unread) laid over with one alpha, 0 to
    // 254, as SDL lays a texture without an alpha channel faded; the target
    // comes out opaque.
    static void fade(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch,
                     int w, int h, int alpha);
};

}  // namespace fw
