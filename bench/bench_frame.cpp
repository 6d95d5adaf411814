// What one frame of the runtime costs per component, per running sequence and per tween, each next
// to the plain loop a hand-written game would use instead. Items/s is per component (or sequence, or
// tween), so a runtime figure divided by its baseline is the price of going through the runtime.
// Figures and how to read them: docs/perf.md, "Frame loop".

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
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

// The frame row and the first diagnostic row below walk the very same components, built once per N
// and kept, so the difference between the two rows is the loop alone and not also a second heap
// layout.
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

// Two diagnostics that split the gap between the two above. First, the very components the frame
// row walks, called by a plain loop: the frame minus this is the runtime's own loop.
void BM_PlainLoopOverRuntimeComponents(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<engine::Component*>& list = counterWorld(n).list;
    for (auto _ : state) {
        for (engine::Component* c : list)
            if (c->isActiveAndEnabled()) c->onFrame();
        benchmark::ClobberMemory();
    }
    reportItems(state, n);
}
BENCHMARK(BM_PlainLoopOverRuntimeComponents)->Arg(1000)->Arg(100000);

// Then the same component class made back to back with no objects in between: the row above minus
// this is where the runtime's components sit in memory (each between its object and the object's
// other blocks); this minus the plain baseline is the class itself (its size, a call through
// Component* that cannot be inlined).
void BM_PlainLoopOverPackedComponents(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<engine::Component>> list;
    list.reserve(n);
    for (int i = 0; i < n; ++i) list.push_back(std::make_unique<game::Counter>());
    for (auto _ : state) {
        for (auto& c : list) c->onFrame();
        benchmark::ClobberMemory();
    }
    reportItems(state, n);
}
BENCHMARK(BM_PlainLoopOverPackedComponents)->Arg(1000)->Arg(100000);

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

}  // namespace

BENCHMARK_MAIN();
