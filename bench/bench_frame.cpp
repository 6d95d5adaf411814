// What one frame of the runtime costs per component, per running sequence and per tween, each next
// to the plain loop a hand-written game would use instead. Items/s is per component (or sequence, or
// tween), so a runtime figure divided by its baseline is the price of going through the runtime.
// Figures and how to read them: docs/perf.md, "Frame loop".

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "bench/InTurns.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/TweenSystem.hpp"

// ---------------------------------------------------------------- plain baselines

// Outside the anonymous namespace and not final, so the compiler cannot prove Ticker is the only
// implementation. GCC still guesses it and inlines tick() behind a vtable compare, which is what it
// would do for a game's own object list too: the baseline is the best a plain loop gets.
namespace plain {
struct Base {
    virtual ~Base() = default;
    virtual void tick() = 0;
};

// One type, as the runtime figures use one component type, so the indirect call is as predictable
// in both.
struct Ticker : Base {
    long count = 0;
    void tick() override { ++count; }
};
}  // namespace plain

// The runtime's component for the same work, written as a game would write it: neither final nor
// hidden in this file, so the compiler can only guess its onFrame(), as it guesses tick() above.
namespace game {
struct Counter : engine::Component {
    long count = 0;
    void onFrame() override { ++count; }
};
}  // namespace game

namespace {

constexpr double kFrame = 1.0 / 60;

// A per-item rate and its inverse (seconds per item), so the table reads either way.
void reportItems(benchmark::State& state, int64_t perIteration) {
    state.SetItemsProcessed(state.iterations() * perIteration);
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * perIteration),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// ---------------------------------------------------------------- components

// Overrides no scheduled step, so the runtime never puts it on a per-frame list.
struct Idle final : engine::Component {
    long count = 0;
};

struct Stepper final : engine::Component {
    long count = 0;
    engine::Sequence Loop() {
        for (;;) {
            ++count;
            co_await nextFrame();
        }
    }
    void onEnable() override { startSequence("loop", Loop()); }
};

template <typename T>
void populate(engine::Runtime& rt, int n) {
    for (int i = 0; i < n; ++i) rt.createObject("item").add<T>();
    // Components are live once added but only reach the frame steps after their first frame.
    rt.frame(kFrame);
}

// ---------------------------------------------------------------- per-frame dispatch

void BM_FrameEmpty(benchmark::State& state) {
    engine::Runtime rt;
    rt.frame(kFrame);
    for (auto _ : state) rt.frame(kFrame);
}
BENCHMARK(BM_FrameEmpty);

// Built once per N and kept, so every row of one N walks the very same components.
struct CounterWorld {
    engine::Runtime rt;
    std::vector<engine::Component*> list;
    explicit CounterWorld(int n) {
        list.reserve(n);
        for (int i = 0; i < n; ++i) list.push_back(&rt.createObject("item").add<game::Counter>());
        rt.frame(kFrame);
    }
};

CounterWorld& counterWorld(int n) {
    // Never destroyed: torn down after main the runtimes would outlive the engine's own singletons
    // (the handle table, the log), which are made after this list; the process exit frees them.
    static auto* worlds = new std::vector<CounterWorld*>;
    for (CounterWorld* w : *worlds)
        if (static_cast<int>(w->list.size()) == n) return *w;
    return *worlds->emplace_back(new CounterWorld(n));
}

void BM_FrameOnFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    CounterWorld& world = counterWorld(n);
    for (auto _ : state) world.rt.frame(kFrame);
    reportItems(state, n);
}
BENCHMARK(BM_FrameOnFrame)->Arg(1000)->Arg(100000);

void BM_PlainVirtualTick(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<plain::Base>> objects;
    objects.reserve(n);
    for (int i = 0; i < n; ++i) objects.push_back(std::make_unique<plain::Ticker>());
    for (auto _ : state) {
        for (auto& o : objects) o->tick();
        benchmark::ClobberMemory();
    }
    reportItems(state, n);
}
BENCHMARK(BM_PlainVirtualTick)->Arg(1000)->Arg(100000);

// The headline: a frame of the runtime against the plain loop over a fresh
// vector<unique_ptr<Base>>, timed in turns, the ratio in `frame_over_plain`.
void BM_FrameOverPlainVirtual(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    CounterWorld& world = counterWorld(n);
    std::vector<std::unique_ptr<plain::Base>> objects;
    objects.reserve(n);
    for (int i = 0; i < n; ++i) objects.push_back(std::make_unique<plain::Ticker>());
    InTurns(
        state, "frame_over_plain", [&] { world.rt.frame(kFrame); },
        [&] {
            for (auto& o : objects) o->tick();
        });
    reportItems(state, n);
}
BENCHMARK(BM_FrameOverPlainVirtual)->Arg(1000)->Arg(100000)->UseManualTime();

void BM_FrameNoHooks(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Runtime rt;
    populate<Idle>(rt, n);
    for (auto _ : state) rt.frame(kFrame);
    reportItems(state, n);
}
BENCHMARK(BM_FrameNoHooks)->Arg(1000)->Arg(100000);

// ---------------------------------------------------------------- sequence resume

void BM_FrameSequenceNextFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Runtime rt;
    populate<Stepper>(rt, n);
    for (auto _ : state) rt.frame(kFrame);
    reportItems(state, n);
}
BENCHMARK(BM_FrameSequenceNextFrame)->Arg(1000);

void BM_PlainStdFunction(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<long>> counts;
    std::vector<std::function<void()>> calls;
    for (int i = 0; i < n; ++i) {
        long* c = counts.emplace_back(std::make_unique<long>(0)).get();
        calls.emplace_back([c] { ++*c; });
    }
    for (auto _ : state) {
        for (auto& f : calls) f();
        benchmark::ClobberMemory();
    }
    reportItems(state, n);
}
BENCHMARK(BM_PlainStdFunction)->Arg(1000);

// ---------------------------------------------------------------- tween update

// Long enough that no tween finishes however many frames the run takes.
constexpr float kLongTween = 1e7f;

void tweenFrames(benchmark::State& state, bool linear) {
    const int n = static_cast<int>(state.range(0));
    engine::Runtime rt;
    for (int i = 0; i < n; ++i) {
        auto b = engine::scaleTo(rt.createObject("tweened"), engine::Vec3(2, 2, 2), kLongTween);
        if (linear) b.ease(engine::Ease::Linear);
    }
    rt.frame(kFrame);  // every tween reads its start value
    for (auto _ : state) rt.frame(kFrame);
    reportItems(state, n);
}

void BM_FrameScaleTweenLinear(benchmark::State& state) { tweenFrames(state, true); }
BENCHMARK(BM_FrameScaleTweenLinear)->Arg(1000);

// The curve a builder gets unless told otherwise.
void BM_FrameScaleTweenDefaultEase(benchmark::State& state) { tweenFrames(state, false); }
BENCHMARK(BM_FrameScaleTweenDefaultEase)->Arg(1000);

void BM_PlainLerpVec3(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<glm::vec3> from(n, glm::vec3(1)), to(n, glm::vec3(2)), out(n);
    float elapsed = 0;
    for (auto _ : state) {
        elapsed += static_cast<float>(kFrame);
        const float t = std::min(1.0f, elapsed / kLongTween);
        for (int i = 0; i < n; ++i) out[i] = from[i] + (to[i] - from[i]) * t;
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    reportItems(state, n);
}
BENCHMARK(BM_PlainLerpVec3)->Arg(1000);

// Instruction counts, where timing is noisy: `bench_frame --walk runtime|plain N FRAMES` runs only
// that many frames of N components (or plain loops over N objects), for
// valgrind --tool=callgrind --toggle-collect='*walk*' bench_frame --walk runtime 1000 1000
__attribute__((noinline)) void walkRuntime(engine::Runtime& rt, int frames) {
    for (int i = 0; i < frames; ++i) rt.frame(kFrame);
}
__attribute__((noinline)) void walkPlain(std::vector<std::unique_ptr<plain::Base>>& objects, int frames) {
    for (int i = 0; i < frames; ++i) {
        for (auto& o : objects) o->tick();
        benchmark::ClobberMemory();
    }
}

int walkOnly(const std::string& what, int n, int frames) {
    if (what == "runtime") {
        walkRuntime(counterWorld(n).rt, frames);
    } else {
        std::vector<std::unique_ptr<plain::Base>> objects;
        for (int i = 0; i < n; ++i) objects.push_back(std::make_unique<plain::Ticker>());
        walkPlain(objects, frames);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--walk") return walkOnly(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
