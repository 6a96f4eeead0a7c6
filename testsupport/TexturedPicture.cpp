/*
 * Builds a photograph-like test picture in three float colour planes that are filled in stages. A
 * diagonal gradient between two random colours is scaled by bilinearly interpolated blotch
 * lighting. Randomly rotated ellipse grains then overwrite parts of the picture. A final pass adds
 * per-pixel noise, clamps each channel and packs the pixels. The one TSeedRandom drives every
 * random choice, always drawn in the same order.
 */
#include "TexturedPicture.h"

#include "SeedRandom.h"

#include <algorithm>
#include <cmath>

namespace {

int Clamp255(float v)
{
    // The value is truncated toward zero before clamping, so 255.9 gives 255 and -3.2 gives -3,
    // which becomes 0.
    return std::clamp(static_cast<int>(v), 0, 255);
}

}   // namespace

std::vector<uint32_t> TexturedPixels(int width, int height, uint32_t seed)
{
    TSeedRandom random(seed);
    std::vector<float> r(size_t(width) * height), g(r.size()), b(r.size());

    // Gradient across the picture between two earthy colours.
    const float r0 = 60 + random.Below(80), g0 = 50 + random.Below(60), b0 = 20 + random.Below(40);
    const float r1 = 150 + random.Below(90), g1 = 120 + random.Below(80),
                b1 = 60 + random.Below(60);
    // Soft blotches: a coarse grid of random brightness, interpolated.
    constexpr int Cell = 96;
    // The +2 gives every pixel a right and a lower grid neighbour: for width 200, gw is 4 and the
    // largest cx is int(199/96) = 2, so row0[1] reads column 3.
    const int gw = width / Cell + 2, gh = height / Cell + 2;
    std::vector<float> blotch(size_t(gw) * gh);
    for (float& v : blotch)
        v = 0.7f + 0.6f * float(random.Unit());
    for (int y = 0; y < height; ++y) {
        const float fy = float(y) / Cell;
        const int cy = int(fy);
        const float ty = fy - cy;
        for (int x = 0; x < width; ++x) {
            // t runs from 0 at the top-left corner towards 1 at the bottom-right, so the gradient
            // lies along the diagonal.
            const float t = (float(x) / width + float(y) / height) / 2;
            const float fx = float(x) / Cell;
            const int cx = int(fx);
            const float tx = fx - cx;
            const float* row0 = &blotch[size_t(cy) * gw + cx];
            const float* row1 = row0 + gw;
            // Bilinear blend of the four grid points around the pixel, weighted by its fractional
            // position tx, ty inside its cell.
            const float light = (row0[0] * (1 - tx) + row0[1] * tx) * (1 - ty) +
                                (row1[0] * (1 - tx) + row1[1] * tx) * ty;
            const size_t i = size_t(y) * width + x;
            r[i] = (r0 + (r1 - r0) * t) * light;
            g[i] = (g0 + (g1 - g0) * t) * light;
            b[i] = (b0 + (b1 - b0) * t) * light;
        }
    }

    // Grains: filled ellipses with a darker rim, the hard edges a photograph of seeds has.
    const int grains = width * height / 2500;
    // There is one grain per 2500 pixels, so a 1000×1000 picture gets 400 grains, each drawn over
    // earlier ones.
    for (int n = 0; n < grains; ++n) {
        const float cx = float(random.Below(width)), cy = float(random.Below(height));
        // The semi-axis ax is at least 6 and grows with the width: at width 1200 the random part
        // is Below(20).
        const float ax = 6 + random.Below(std::max(7, width / 60));
        // ay is a fraction (0.45 plus up to 0.5) of ax, so each grain is an ellipse whose longer
        // semi-axis is ax.
        const float ay = ax * (0.45f + 0.5f * float(random.Unit()));
        const float angle = 6.2831853f * float(random.Unit());
        const float ca = std::cos(angle), sa = std::sin(angle);
        const float cr = 40 + random.Below(200), cg = 30 + random.Below(170),
                    cb = 10 + random.Below(120);
        // A square of half-side ax+1 around the centre, cut to the picture, holds the whole
        // ellipse at any angle.
        const int reach = int(ax) + 1;
        for (int y = std::max(0, int(cy) - reach); y < std::min(height, int(cy) + reach); ++y)
            for (int x = std::max(0, int(cx) - reach); x < std::min(width, int(cx) + reach); ++x) {
                const float dx = x - cx, dy = y - cy;
                // Rotates the offset into the ellipse's own axes and scales them, so d ≤ 1 exactly
                // inside the ellipse.
                const float u = (dx * ca + dy * sa) / ax, v = (-dx * sa + dy * ca) / ay;
                const float d = u * u + v * v;
                if (d > 1)
                    continue;
                const size_t i = size_t(y) * width + x;
                // The outer band (d > 0.8) is a flat dark rim at 0.55. The inside falls from 1.05
                // at the centre to 0.81 at the band.
                const float shade = d > 0.8f ? 0.55f : 1.05f - 0.3f * d;
                r[i] = cr * shade;
                g[i] = cg * shade;
                b[i] = cb * shade;
            }
    }

    std::vector<uint32_t> pixels(r.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        // One 32-bit draw per pixel supplies three 5-bit fields, each shifted to an offset from
        // -16 to 15.
        const uint32_t noise = random.Next32();
        const float nr = float(int(noise & 31) - 16), ng = float(int(noise >> 5 & 31) - 16),
                    nb = float(int(noise >> 10 & 31) - 16);
        // Opaque alpha, then red, green and blue in bytes 2, 1 and 0.
        pixels[i] = 0xff000000u | uint32_t(Clamp255(r[i] + nr)) << 16 |
                    uint32_t(Clamp255(g[i] + ng)) << 8 | uint32_t(Clamp255(b[i] + nb));
    }
    return pixels;
}
