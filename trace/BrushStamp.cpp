#include "trace/BrushStamp.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

using engine::Color;
using engine::Texture;
using engine::TextureFormat;
using engine::TextureWrapMode;

namespace {

// Positions are worked out in 64 bits: a centre far outside the texture must not overflow.
using Pos = long long;

int fold(Pos i, int size, TextureWrapMode wrap) {
    if (i >= 0 && i < size) return static_cast<int>(i);
    if (wrap == TextureWrapMode::Clamp) return i < 0 ? 0 : size - 1;
    const Pos m = i % size;
    return static_cast<int>(m < 0 ? m + size : m);
}

// The span [lo, lo + n) of one axis after folding, as the smallest covering range.
void foldedSpan(Pos lo, int n, int size, TextureWrapMode wrap, int& start, int& length) {
    if (lo >= 0 && lo + n <= size) {
        start = static_cast<int>(lo);
        length = n;
        return;
    }
    const int a = fold(lo, size, wrap), b = fold(lo + n - 1, size, wrap);
    if (wrap == TextureWrapMode::Repeat && (n >= size || a > b)) {
        start = 0;
        length = size;
        return;
    }
    start = a;
    length = b - a + 1;
}

inline Color blend(const Color& paint, float a, float op, const Color& old) {
    const float keep = 1.0f - a * op;
    return {(paint.r * a) * op + old.r * keep, (paint.g * a) * op + old.g * keep,
            (paint.b * a) * op + old.b * keep, (paint.a * a) * op + old.a * keep};
}

// The two pixel layouts, so the general loops are written once and compiled for each.
struct Bytes {
    using Pixel = std::uint8_t;
    static constexpr int kStride = 4;
    static Pixel* data(Texture& t) { return t.bytes().data(); }
    static const Pixel* data(const Texture& t) { return t.bytes().data(); }
    static Color load(const Pixel* p) {
        return {Texture::toFloat(p[0]), Texture::toFloat(p[1]), Texture::toFloat(p[2]),
                Texture::toFloat(p[3])};
    }
    static float alpha(const Pixel* p) { return Texture::toFloat(p[3]); }
    static void store(Pixel* p, const Color& c) {
        p[0] = Texture::toByte(c.r);
        p[1] = Texture::toByte(c.g);
        p[2] = Texture::toByte(c.b);
        p[3] = Texture::toByte(c.a);
    }
};

struct Floats {
    using Pixel = Color;
    static constexpr int kStride = 1;
    static Pixel* data(Texture& t) { return t.floats().data(); }
    static const Pixel* data(const Texture& t) { return t.floats().data(); }
    static Color load(const Pixel* p) { return *p; }
    static float alpha(const Pixel* p) { return p->a; }
    static void store(Pixel* p, const Color& c) { *p = c; }
};

// One run of n pixels whose targets all lie inside the texture: blend into `out`, and when `dst` is
// given also write there (dst is src itself: each pixel is read before it is written, and no other
// brush pixel of the stamp reads it).
template <typename Dst, typename Brush>
void runGeneral(const typename Dst::Pixel* src, typename Dst::Pixel* dst, const typename Brush::Pixel* brush,
                Color* out, int n, const Color& paint, float op) {
    for (int c = 0; c < n; ++c) {
        out[c] =
            blend(paint, Brush::alpha(brush + c * Brush::kStride), op, Dst::load(src + c * Dst::kStride));
        if (dst) Dst::store(dst + c * Dst::kStride, out[c]);
    }
}

// The common case, byte texture and byte brush, done with vector instructions: each lane does the
// very operations of blend(), toFloat() and toByte() in the same order, so the results are the same
// bits as the plain loop's. When colour and opacity lie within 0..1 every result does too, and the
// rounding to bytes needs no clamping. A block of whole rows goes in one call, so the per-row cost is
// a few pointer steps.
struct ByteBlock {
    const std::uint8_t* src;  // first pixel of the first row
    std::uint8_t* dst;        // the same pixels, to be written; nullptr to blend only
    size_t stride;            // bytes from one texture row to the next
    const std::uint8_t* brush;
    size_t brushStride;  // bytes
    Color* out;
    size_t outStride;  // colours
    int width, rows;
    Color paint;
    float op;
    bool clamp;
};
using RunBytes = void (*)(const ByteBlock&);

#if defined(__x86_64__) && defined(__GNUC__)

// One pixel in four lanes (every x86-64 has SSE2).
struct Sse2Pixel {
    __m128 colour, op, one, zero, scale, k255;
    __m128i z;
    explicit Sse2Pixel(const ByteBlock& b)
        : colour(_mm_setr_ps(b.paint.r, b.paint.g, b.paint.b, b.paint.a)),
          op(_mm_set1_ps(b.op)),
          one(_mm_set1_ps(1.0f)),
          zero(_mm_setzero_ps()),
          scale(_mm_set1_ps(Texture::kByteScale)),
          k255(_mm_set1_ps(255.0f)),
          z(_mm_setzero_si128()) {}

    [[gnu::always_inline]] void run(const std::uint8_t* src, std::uint8_t* dst, const std::uint8_t* brush,
                                    Color* out, bool clamp) const {
        std::int32_t word;
        std::memcpy(&word, src, 4);
        const __m128i s = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), z), z);
        const __m128 old = _mm_mul_ps(_mm_cvtepi32_ps(s), scale);
        const __m128 a = _mm_set1_ps(Texture::toFloat(brush[3]));
        const __m128 keep = _mm_sub_ps(one, _mm_mul_ps(a, op));
        __m128 v = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(colour, a), op), _mm_mul_ps(old, keep));
        _mm_storeu_ps(reinterpret_cast<float*>(out), v);
        if (!dst) return;
        if (clamp) v = _mm_min_ps(_mm_max_ps(v, zero), one);
        const __m128i q = _mm_cvtps_epi32(_mm_mul_ps(v, k255));
        word = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(q, q), z));
        std::memcpy(dst, &word, 4);
    }
};

void runBytesSse2(const ByteBlock& b) {
    const Sse2Pixel px(b);
    for (int r = 0; r < b.rows; ++r) {
        const std::uint8_t* src = b.src + r * b.stride;
        std::uint8_t* dst = b.dst ? b.dst + r * b.stride : nullptr;
        const std::uint8_t* brush = b.brush + r * b.brushStride;
        Color* out = b.out + r * b.outStride;
        for (int c = 0; c < b.width; ++c)
            px.run(src + c * 4, dst ? dst + c * 4 : nullptr, brush + c * 4, out + c, b.clamp);
    }
}

// What two pixels of a step share: the step's brush values and the constants.
struct Pair {
    __m256 a8, keep8, colour, op, scale, k255, zero, one;
};

// Blends the pixel pair whose brush values sit in `lanes` of the step's eight, stores the two
// colours and returns their bytes, one per lane.
template <bool Clamp>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i pairAvx2(const Pair& p, __m256i lanes,
                                                                    const std::uint8_t* src, float* out) {
    const __m256 a = _mm256_permutevar8x32_ps(p.a8, lanes);
    const __m256 keep = _mm256_permutevar8x32_ps(p.keep8, lanes);
    const __m256i s = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(src)));
    const __m256 old = _mm256_mul_ps(_mm256_cvtepi32_ps(s), p.scale);
    __m256 v = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(p.colour, a), p.op), _mm256_mul_ps(old, keep));
    _mm256_storeu_ps(out, v);
    if constexpr (Clamp) v = _mm256_min_ps(_mm256_max_ps(v, p.zero), p.one);
    return _mm256_cvtps_epi32(_mm256_mul_ps(v, p.k255));
}

// Eight pixels per step: their brush alphas in one vector, then two pixels (eight lanes) at a time,
// the four results packed to bytes together. Compiled once for each combination of writing and
// clamping, so the loop itself has no tests.
template <bool Write, bool Clamp>
[[gnu::target("avx2"), gnu::always_inline]] inline void blockAvx2(const ByteBlock& b) {
    const __m256 colour = _mm256_setr_ps(b.paint.r, b.paint.g, b.paint.b, b.paint.a, b.paint.r, b.paint.g,
                                         b.paint.b, b.paint.a);
    const __m256 opv = _mm256_set1_ps(b.op), one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    const __m256 scale = _mm256_set1_ps(Texture::kByteScale), k255 = _mm256_set1_ps(255.0f);
    // Pixel pair k takes lanes 2k and 2k + 1 of the eight per-pixel values, each spread over four lanes.
    const __m256i pair0 = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1),
                  pair1 = _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3);
    const __m256i pair2 = _mm256_setr_epi32(4, 4, 4, 4, 5, 5, 5, 5),
                  pair3 = _mm256_setr_epi32(6, 6, 6, 6, 7, 7, 7, 7);
    // Packing works within 128-bit halves and leaves pixels in the order 0 2 4 6 1 3 5 7.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const Sse2Pixel last(b);
    // Locals, not the block's fields: byte stores may alias anything, which would reload them.
    const int width = b.width, rows = b.rows;
    const size_t stride = b.stride, brushStride = b.brushStride, outStride = b.outStride;
    for (int r = 0; r < rows; ++r) {
        const std::uint8_t* src = b.src + r * stride;
        std::uint8_t* dst = Write ? b.dst + r * stride : nullptr;
        const std::uint8_t* brush = b.brush + r * brushStride;
        float* out = reinterpret_cast<float*>(b.out + r * outStride);
        int c = 0;
        for (; c + 8 <= width; c += 8) {
            const __m256i alphas =
                _mm256_srli_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(brush + c * 4)), 24);
            const __m256 a8 = _mm256_mul_ps(_mm256_cvtepi32_ps(alphas), scale);
            const __m256 keep8 = _mm256_sub_ps(one, _mm256_mul_ps(a8, opv));
            const Pair p{a8, keep8, colour, opv, scale, k255, zero, one};
            const __m256i q0 = pairAvx2<Clamp>(p, pair0, src + c * 4, out + c * 4);
            const __m256i q1 = pairAvx2<Clamp>(p, pair1, src + c * 4 + 8, out + c * 4 + 8);
            const __m256i q2 = pairAvx2<Clamp>(p, pair2, src + c * 4 + 16, out + c * 4 + 16);
            const __m256i q3 = pairAvx2<Clamp>(p, pair3, src + c * 4 + 24, out + c * 4 + 24);
            if constexpr (Write) {
                const __m256i packed =
                    _mm256_packus_epi16(_mm256_packus_epi32(q0, q1), _mm256_packus_epi32(q2, q3));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + c * 4),
                                    _mm256_permutevar8x32_epi32(packed, order));
            }
        }
        for (; c < width; ++c)
            last.run(src + c * 4, Write ? dst + c * 4 : nullptr, brush + c * 4, b.out + r * outStride + c,
                     Clamp);
    }
}

[[gnu::target("avx2")]] void runBytesAvx2(const ByteBlock& b) {
    if (b.dst)
        b.clamp ? blockAvx2<true, true>(b) : blockAvx2<true, false>(b);
    else
        b.clamp ? blockAvx2<false, true>(b) : blockAvx2<false, false>(b);
}

// Chosen while static objects are made, possibly before the compiler's own start-up code has looked
// at the processor; hence the explicit look.
RunBytes pickRunBytes() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? runBytesAvx2 : runBytesSse2;
}

#else

void runBytesPlain(const ByteBlock& b) {
    for (int r = 0; r < b.rows; ++r)
        runGeneral<Bytes, Bytes>(b.src + r * b.stride, b.dst ? b.dst + r * b.stride : nullptr,
                                 b.brush + r * b.brushStride, b.out + r * b.outStride, b.width, b.paint,
                                 b.op);
}

RunBytes pickRunBytes() {
    return runBytesPlain;
}

#endif

const RunBytes runBytes = pickRunBytes();

struct Geometry {
    int W, H, bw, bh;
    Pos x0, y0;    // target of brush pixel (0, 0)
    int cLo, cHi;  // brush columns whose target column is inside the texture
    int rLo, rHi;  // brush rows likewise
    TextureWrapMode wrap;
};

// Blends every brush pixel into `out`; the rows in [writeLo, writeHi), all inside the texture, also
// write their inside columns on the spot. The order keeps every result computed from the texture as it
// was before the stamp: first whatever reads folded positions (which the written rows may change),
// then the written rows, each of whose pixels is read only by its own brush pixel.
template <typename Dst, typename Brush>
void blendRows(Texture& target, const Texture& brush, const Color& paint, float op, const Geometry& g,
               Color* out, int writeLo, int writeHi) {
    typename Dst::Pixel* pixels = Dst::data(target);
    const typename Brush::Pixel* brushPixels = Brush::data(brush);
    const size_t rowStride = static_cast<size_t>(g.W) * Dst::kStride;
    const size_t brushStride = static_cast<size_t>(g.bw) * Brush::kStride;
    auto rowOf = [&](int r) { return pixels + static_cast<size_t>(fold(g.y0 + r, g.H, g.wrap)) * rowStride; };
    // The columns whose targets fold, a few at most, one by one.
    for (int r = 0; r < g.bh; ++r) {
        const typename Dst::Pixel* row = rowOf(r);
        const typename Brush::Pixel* brushRow = brushPixels + r * brushStride;
        Color* o = out + static_cast<size_t>(r) * g.bw;
        for (int c = 0; c < g.cLo; ++c)
            o[c] = blend(paint, Brush::alpha(brushRow + c * Brush::kStride), op,
                         Dst::load(row + static_cast<size_t>(fold(g.x0 + c, g.W, g.wrap)) * Dst::kStride));
        for (int c = g.cHi; c < g.bw; ++c)
            o[c] = blend(paint, Brush::alpha(brushRow + c * Brush::kStride), op,
                         Dst::load(row + static_cast<size_t>(fold(g.x0 + c, g.W, g.wrap)) * Dst::kStride));
    }
    if (g.cLo >= g.cHi) return;
    const int n = g.cHi - g.cLo;
    if constexpr (std::is_same_v<Dst, Bytes> && std::is_same_v<Brush, Bytes>) {
        ByteBlock b;
        b.stride = rowStride;
        b.brushStride = brushStride;
        b.outStride = static_cast<size_t>(g.bw);
        b.width = n;
        b.paint = paint;
        b.op = op;
        b.clamp = !(paint.r >= 0 && paint.r <= 1 && paint.g >= 0 && paint.g <= 1 && paint.b >= 0 &&
                    paint.b <= 1 && paint.a >= 0 && paint.a <= 1 && op >= 0 && op <= 1);
        auto run = [&](int r, int rows, bool writes) {
            b.src = rowOf(r) + (g.x0 + g.cLo) * Bytes::kStride;
            b.dst = writes ? const_cast<std::uint8_t*>(b.src) : nullptr;
            b.brush = brushPixels + r * brushStride + g.cLo * Bytes::kStride;
            b.out = out + static_cast<size_t>(r) * g.bw + g.cLo;
            b.rows = rows;
            runBytes(b);
        };
        const int w0 = std::clamp(writeLo, 0, g.bh), w1 = std::clamp(writeHi, w0, g.bh);
        // Rows that only blend: consecutive rows inside the texture in one block, folded rows alone.
        for (int r = 0; r < g.bh;) {
            if (r >= w0 && r < w1) {
                r = w1;
                continue;
            }
            int end = r + 1;
            if (r >= g.rLo && r < g.rHi)
                while (end < g.rHi && (end < w0 || end >= w1)) ++end;
            run(r, end - r, false);
            r = end;
        }
        if (w0 < w1) run(w0, w1 - w0, true);
    } else {
        for (int pass = 0; pass < 2; ++pass)
            for (int r = 0; r < g.bh; ++r) {
                const bool writes = r >= writeLo && r < writeHi;
                if (writes != (pass == 1)) continue;
                typename Dst::Pixel* src = rowOf(r) + (g.x0 + g.cLo) * Dst::kStride;
                runGeneral<Dst, Brush>(src, writes ? src : nullptr,
                                       brushPixels + r * brushStride + g.cLo * Brush::kStride,
                                       out + static_cast<size_t>(r) * g.bw + g.cLo, n, paint, op);
            }
    }
}

// Every brush pixel written where the wrap mode folds its target, in row-major order.
template <typename Dst>
void writeFolded(Texture& target, const Geometry& g, const Color* in) {
    typename Dst::Pixel* pixels = Dst::data(target);
    const size_t rowStride = static_cast<size_t>(g.W) * Dst::kStride;
    for (int r = 0; r < g.bh; ++r) {
        typename Dst::Pixel* row = pixels + static_cast<size_t>(fold(g.y0 + r, g.H, g.wrap)) * rowStride;
        const Color* s = in + static_cast<size_t>(r) * g.bw;
        for (int c = 0; c < g.cLo; ++c)
            Dst::store(row + static_cast<size_t>(fold(g.x0 + c, g.W, g.wrap)) * Dst::kStride, s[c]);
        if (g.cLo < g.cHi) {
            typename Dst::Pixel* dst = row + (g.x0 + g.cLo) * Dst::kStride;
            for (int c = g.cLo; c < g.cHi; ++c, dst += Dst::kStride) Dst::store(dst, s[c]);
        }
        for (int c = g.cHi; c < g.bw; ++c)
            Dst::store(row + static_cast<size_t>(fold(g.x0 + c, g.W, g.wrap)) * Dst::kStride, s[c]);
    }
}

template <typename Dst, typename Brush>
bool stamp(Texture& target, const Texture& brush, const Color& paint, float op, const Geometry& g,
           StampEdge edge, bool fits, Color* out) {
    switch (edge) {
        case StampEdge::WholeStamp:
        case StampEdge::WholeStampReport:
            blendRows<Dst, Brush>(target, brush, paint, op, g, out, 0, fits ? g.bh : 0);
            if (fits) target.markChanged({static_cast<int>(g.x0), static_cast<int>(g.y0), g.bw, g.bh});
            return fits;
        case StampEdge::PerPixelClip: {
            blendRows<Dst, Brush>(target, brush, paint, op, g, out, g.rLo, g.rHi);
            const bool any = g.rLo < g.rHi && g.cLo < g.cHi;
            if (any)
                target.markChanged({static_cast<int>(g.x0 + g.cLo), static_cast<int>(g.y0 + g.rLo),
                                    g.cHi - g.cLo, g.rHi - g.rLo});
            return any;
        }
        case StampEdge::NoEdgeTest: {
            if (g.cLo == 0 && g.cHi == g.bw && g.rLo == 0 && g.rHi == g.bh) {
                blendRows<Dst, Brush>(target, brush, paint, op, g, out, 0, g.bh);
                target.markChanged({static_cast<int>(g.x0), static_cast<int>(g.y0), g.bw, g.bh});
                return true;
            }
            // Folded targets may coincide, so nothing is written until everything is blended.
            blendRows<Dst, Brush>(target, brush, paint, op, g, out, 0, 0);
            writeFolded<Dst>(target, g, out);
            engine::PixelRect changed;
            foldedSpan(g.x0, g.bw, g.W, g.wrap, changed.x, changed.width);
            foldedSpan(g.y0, g.bh, g.H, g.wrap, changed.y, changed.height);
            target.markChanged(changed);
            return true;
        }
    }
    return false;
}

}  // namespace

void BrushStamp::Allocate(std::vector<Color>& scratch, const Texture* brush) {
    const size_t n = brush ? static_cast<size_t>(brush->width()) * static_cast<size_t>(brush->height()) : 0;
    scratch.assign(n, Color{0, 0, 0, 0});
}

bool BrushStamp::Paint(engine::Texture* target, const engine::Texture* brush, const engine::Color* colour,
                       float opacity, int x, int y, StampEdge edge, std::vector<engine::Color>& scratch, bool skip) {
    if (!target) return false;
    const bool written = !skip && brush && colour && Stamp(*target, *brush, *colour, opacity, x, y, edge, scratch);
    target->apply();
    return written;
}

bool BrushStamp::WholeStampFits(int width, int height, int brushWidth, int brushHeight, int x, int y) {
    const int hw = brushWidth / 2, hh = brushHeight / 2;
    return hw < x && x < width - hw && hh < y && y < height - hh;
}

bool BrushStamp::FirstOutside(int width, int height, int brushWidth, int brushHeight, int x, int y,
                              int& posX, int& posY) {
    // The brush's targets span [x0, x0 + bw) by [y0, y0 + bh); in row order the first one outside is
    // at column 0 of row 0 when that target is outside, else at the first column past the right edge
    // of row 0, else at column 0 of the first row past the top.
    const Pos x0 = static_cast<Pos>(x) - brushWidth / 2, y0 = static_cast<Pos>(y) - brushHeight / 2;
    const bool colsInside = x0 >= 0 && x0 + brushWidth <= width;
    const bool rowsInside = y0 >= 0 && y0 + brushHeight <= height;
    if (colsInside && rowsInside) return false;
    Pos px = x0, py = y0;
    if (colsInside)
        py = y0 < 0 || y0 >= height ? y0 : height;
    else if (x0 >= 0 && x0 < width && y0 >= 0 && y0 < height)
        px = width;
    posX = static_cast<int>(std::clamp<Pos>(px, INT32_MIN, INT32_MAX));
    posY = static_cast<int>(std::clamp<Pos>(py, INT32_MIN, INT32_MAX));
    return true;
}

bool BrushStamp::Stamp(Texture& target, const Texture& brush, const Color& colour, float opacity, int x,
                       int y, StampEdge edge, std::vector<Color>& scratch) {
    if (!target.hasPixels() || !brush.hasPixels()) return false;
    Geometry g;
    g.W = target.width();
    g.H = target.height();
    g.bw = brush.width();
    g.bh = brush.height();
    g.x0 = static_cast<Pos>(x) - g.bw / 2;
    g.y0 = static_cast<Pos>(y) - g.bh / 2;
    g.cLo = static_cast<int>(std::clamp<Pos>(-g.x0, 0, g.bw));
    g.cHi = static_cast<int>(std::clamp<Pos>(g.W - g.x0, 0, g.bw));
    g.rLo = static_cast<int>(std::clamp<Pos>(-g.y0, 0, g.bh));
    g.rHi = static_cast<int>(std::clamp<Pos>(g.H - g.y0, 0, g.bh));
    g.wrap = target.wrapMode();
    const size_t n = static_cast<size_t>(g.bw) * static_cast<size_t>(g.bh);
    if (scratch.size() != n) scratch.assign(n, Color{0, 0, 0, 0});
    int outX = 0, outY = 0;
    const bool fits = edge == StampEdge::WholeStampReport ? !FirstOutside(g.W, g.H, g.bw, g.bh, x, y, outX, outY)
                                                          : WholeStampFits(g.W, g.H, g.bw, g.bh, x, y);
    Color* out = scratch.data();
    const bool bytes = target.format() == TextureFormat::RGBA8,
               byteBrush = brush.format() == TextureFormat::RGBA8;
    if (bytes && byteBrush) return stamp<Bytes, Bytes>(target, brush, colour, opacity, g, edge, fits, out);
    if (bytes) return stamp<Bytes, Floats>(target, brush, colour, opacity, g, edge, fits, out);
    if (byteBrush) return stamp<Floats, Bytes>(target, brush, colour, opacity, g, edge, fits, out);
    return stamp<Floats, Floats>(target, brush, colour, opacity, g, edge, fits, out);
}

bool BrushStamp::Restore(Texture& target, const Texture& blank, const Texture& brush, int x, int y) {
    if (!target.hasPixels() || !blank.hasPixels() || !brush.hasPixels()) return false;
    const int W = target.width(), H = target.height(), bw = brush.width(), bh = brush.height();
    if (blank.width() != W || blank.height() != H) return false;
    const Pos x0 = static_cast<Pos>(x) - bw / 2, y0 = static_cast<Pos>(y) - bh / 2;
    const int cLo = static_cast<int>(std::clamp<Pos>(-x0, 0, bw)),
              cHi = static_cast<int>(std::clamp<Pos>(W - x0, 0, bw));
    const int rLo = static_cast<int>(std::clamp<Pos>(-y0, 0, bh)),
              rHi = static_cast<int>(std::clamp<Pos>(H - y0, 0, bh));
    if (cLo >= cHi || rLo >= rHi) return false;
    const bool rawBytes = target.format() == TextureFormat::RGBA8 && blank.format() == TextureFormat::RGBA8;
    bool any = false;
    for (int r = rLo; r < rHi; ++r) {
        const int ty = static_cast<int>(y0 + r);
        for (int c = cLo; c < cHi; ++c) {
            if (!(brush.getPixel(c, r).a > 0)) continue;
            const int tx = static_cast<int>(x0 + c);
            if (rawBytes) {
                const size_t at =
                    (static_cast<size_t>(ty) * static_cast<size_t>(W) + static_cast<size_t>(tx)) * 4;
                std::memcpy(target.bytes().data() + at, blank.bytes().data() + at, 4);
            } else {
                target.setPixel(tx, ty, blank.getPixel(tx, ty));
            }
            any = true;
        }
    }
    if (any)
        target.markChanged({static_cast<int>(x0 + cLo), static_cast<int>(y0 + rLo), cHi - cLo, rHi - rLo});
    return any;
}

std::vector<engine::Vec2> BrushStamp::LinePoints(engine::Vec2 from, engine::Vec2 to, float spacing,
                                                 bool withStart) {
    const float length = glm::distance(from, to);
    if (!(length > 0) || !std::isfinite(length) || !(spacing > 0)) return {to};
    // Bounded, so a point thrown far off by a bad offset cannot make millions of stamps; the diagonal of
    // the largest texture at one pixel apart still fits.
    constexpr int kMaxSteps = 1 << 16;
    const double steps = std::ceil(static_cast<double>(length) / spacing);
    const int n = steps < kMaxSteps ? static_cast<int>(steps) : kMaxSteps;
    std::vector<engine::Vec2> points;
    points.reserve(static_cast<size_t>(n) + 1);
    for (int k = withStart ? 0 : 1; k <= n; ++k)
        points.push_back(k == n ? to : from + (to - from) * (static_cast<float>(k) / static_cast<float>(n)));
    return points;
}

float BrushStamp::LineSpacing(const Texture& brush) {
    return std::max(1.0f, static_cast<float>(std::min(brush.width(), brush.height())) / 4.0f);
}
