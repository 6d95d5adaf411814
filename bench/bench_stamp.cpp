// The brush stamp on a 1024 x 1024 RGBA8 texture next to pixman compositing the same colour OVER the
// same pixels through the same brush (an a8 mask with the opacity folded in), and the release-time
// coverage count next to a plain scan of the same bytes. Before timing, both stamps are run once on
// identical textures and their pixels compared.

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/InTurns.hpp"
#include "engine/render/Texture.hpp"
#include "trace/BrushStamp.hpp"

using engine::Color;
using engine::Texture;

namespace {

constexpr int kSize = 1024;
constexpr float kOpacity = 0.9f;
const Color kPaint{0.95f, 0.35f, 0.2f, 1};

// Painted-over looking content: smooth colours, alpha across the whole range.
std::unique_ptr<Texture> canvas() {
    auto t = std::make_unique<Texture>(kSize, kSize);
    std::uint8_t* p = t->bytes().data();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x, p += 4) {
            p[0] = static_cast<std::uint8_t>(x * 7 + y);
            p[1] = static_cast<std::uint8_t>(y * 3);
            p[2] = static_cast<std::uint8_t>((x ^ y) & 0xff);
            p[3] = static_cast<std::uint8_t>((x + y * 5) & 0xff);
        }
    return t;
}

// A soft round brush, opaque in the middle and fading out at the rim.
std::unique_ptr<Texture> roundBrush(int size) {
    auto b = std::make_unique<Texture>(size, size);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const float t = std::clamp((r - d) / (r * 0.6f), 0.0f, 1.0f);
            b->setPixel(x, y, {1, 1, 1, t * t * (3 - 2 * t)});
        }
    return b;
}

// Centres spread over the texture, all passing the whole-stamp test, so both sides touch the same
// rows and neither works on one hot spot only.
std::vector<std::pair<int, int>> centres() {
    std::vector<std::pair<int, int>> out;
    for (int k = 0; k < 16; ++k) out.emplace_back(100 + (k * 337) % 800, 100 + (k * 211) % 800);
    return out;
}

struct Pixman {
    pixman_image_t* dst = nullptr;
    pixman_image_t* src = nullptr;
    pixman_image_t* mask = nullptr;
    std::vector<std::uint8_t> maskBytes;
    int size = 0;

    Pixman(Texture& target, const Texture& brush) : size(brush.width()) {
        // Bytes r, g, b, a in memory are PIXMAN_a8b8g8r8 on a little-endian machine.
        dst = pixman_image_create_bits(PIXMAN_a8b8g8r8, kSize, kSize,
                                       reinterpret_cast<std::uint32_t*>(target.bytes().data()), kSize * 4);
        const pixman_color_t c{static_cast<std::uint16_t>(Texture::toByte(kPaint.r) * 257),
                               static_cast<std::uint16_t>(Texture::toByte(kPaint.g) * 257),
                               static_cast<std::uint16_t>(Texture::toByte(kPaint.b) * 257), 0xffff};
        src = pixman_image_create_solid_fill(&c);
        const int stride = (size + 3) / 4 * 4;
        maskBytes.assign(static_cast<size_t>(stride) * size, 0);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                maskBytes[y * stride + x] = Texture::toByte(brush.getPixel(x, y).a * kOpacity);
        mask = pixman_image_create_bits(PIXMAN_a8, size, size,
                                        reinterpret_cast<std::uint32_t*>(maskBytes.data()), stride);
    }
    ~Pixman() {
        pixman_image_unref(mask);
        pixman_image_unref(src);
        pixman_image_unref(dst);
    }
    void stamp(int x, int y) const {
        pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, 0, 0, 0, 0, x - size / 2, y - size / 2, size,
                                 size);
    }
};

void BM_Stamp(benchmark::State& state) {
    auto target = canvas();
    auto brush = roundBrush(static_cast<int>(state.range(0)));
    std::vector<Color> scratch;
    BrushStamp::Allocate(scratch, brush.get());
    const auto at = centres();
    size_t k = 0;
    for (auto _ : state) {
        const auto [x, y] = at[k++ % at.size()];
        benchmark::DoNotOptimize(
            BrushStamp::Stamp(*target, *brush, kPaint, kOpacity, x, y, StampEdge::WholeStamp, scratch));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}

void BM_PixmanOver(benchmark::State& state) {
    auto target = canvas();
    auto brush = roundBrush(static_cast<int>(state.range(0)));
    const Pixman px(*target, *brush);
    const auto at = centres();
    size_t k = 0;
    for (auto _ : state) {
        const auto [x, y] = at[k++ % at.size()];
        px.stamp(x, y);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}

void BM_CoverageCount(benchmark::State& state) {
    const auto target = canvas();
    for (auto _ : state) benchmark::DoNotOptimize(target->countAlphaAbove(0.5f));
    state.SetBytesProcessed(state.iterations() * kSize * kSize * 4);
}

int plainScan(const std::uint8_t* p, size_t n) {
    int count = 0;
    for (size_t i = 3; i < n; i += 4) count += p[i] > 127;
    return count;
}

void BM_PlainScan(benchmark::State& state) {
    const auto target = canvas();
    const std::uint8_t* p = target->bytes().data();
    for (auto _ : state) benchmark::DoNotOptimize(plainScan(p, target->bytes().size()));
    state.SetBytesProcessed(state.iterations() * kSize * kSize * 4);
}

// This machine is shared and noisy, so besides the rows above, one row times both sides in turns on
// the same texture (bench/InTurns.hpp), each going through the same centres in the same order, and
// reports the ratio of the totals: ours over pixman's.
void BM_StampOverPixman(benchmark::State& state) {
    auto target = canvas();
    auto brush = roundBrush(static_cast<int>(state.range(0)));
    std::vector<Color> scratch;
    BrushStamp::Allocate(scratch, brush.get());
    const Pixman px(*target, *brush);
    const auto at = centres();
    size_t ourNext = 0, theirNext = 0;
    InTurns(
        state, "ours_over_pixman",
        [&] {
            const auto [x, y] = at[ourNext++ % at.size()];
            BrushStamp::Stamp(*target, *brush, kPaint, kOpacity, x, y, StampEdge::WholeStamp, scratch);
        },
        [&] {
            const auto [x, y] = at[theirNext++ % at.size()];
            px.stamp(x, y);
        });
}

// The same for the coverage count against the plain scan.
void BM_CountOverScan(benchmark::State& state) {
    const auto target = canvas();
    const std::uint8_t* p = target->bytes().data();
    InTurns(
        state, "ours_over_plain", [&] { benchmark::DoNotOptimize(target->countAlphaAbove(0.5f)); },
        [&] { benchmark::DoNotOptimize(plainScan(p, target->bytes().size())); });
}

// Both stamps at every centre, each on a fresh pair of identical textures (stamps on top of stamps
// would add up their rounding): the largest difference of any channel, in bytes.
int compareOnce(int size) {
    auto brush = roundBrush(size);
    std::vector<Color> scratch;
    int worst = 0;
    for (auto [x, y] : centres()) {
        auto ours = canvas(), theirs = canvas();
        const Pixman px(*theirs, *brush);
        BrushStamp::Stamp(*ours, *brush, kPaint, kOpacity, x, y, StampEdge::WholeStamp, scratch);
        px.stamp(x, y);
        const auto a = ours->bytes(), b = theirs->bytes();
        for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    }
    return worst;
}

}  // namespace

BENCHMARK(BM_Stamp)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixmanOver)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoverageCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StampOverPixman)->Arg(64)->Arg(128)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountOverScan)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    bool same = true;
    for (int size : {64, 128}) {
        const int worst = compareOnce(size);
        std::printf("%dx%d brush: largest difference from pixman %d of 255\n", size, size, worst);
        // Pixman works in bytes: the colour and the mask (alpha times opacity) are rounded to bytes,
        // and each of its two products is rounded again; with our own rounding that allows 2.
        same = same && worst <= 2;
    }
    const auto t = canvas();
    const int counted = t->countAlphaAbove(0.5f), scanned = plainScan(t->bytes().data(), t->bytes().size());
    std::printf("coverage count %d, plain scan %d\n", counted, scanned);
    if (!same || counted != scanned) {
        std::printf("MISMATCH\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
