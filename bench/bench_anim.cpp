// What the animation runtime costs next to the plain loops a hand-written game would use: a particle
// system's update against a structure-of-arrays loop doing the same arithmetic, and the animation
// stage showing clips against a loop sampling the same keyframes into the same fields. Items/s is
// per particle or per animated object. Figures: docs/perf.md, "Particles and clips".

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimationSystem.hpp"
#include "engine/anim/ClipPlayer.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/AssetStore.hpp"

namespace {

constexpr float kDt = 1.0f / 60;

void reportItems(benchmark::State& state, int64_t perIteration) {
    state.SetItemsProcessed(state.iterations() * perIteration);
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(state.iterations() * perIteration),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// ---------------------------------------------------------------- particles

// The same columns and the same steps as the runtime's update: gravity, motion, turning, ageing,
// then the dead leave in order.
struct PlainParticles {
    std::vector<float> px, py, pz, vx, vy, vz, age, life, size, rot, spin;
    std::vector<engine::Color> color;

    explicit PlainParticles(size_t n) {
        for (auto* c : {&px, &py, &pz, &vx, &vy, &vz, &age, &life, &size, &rot, &spin}) c->assign(n, 0);
        color.assign(n, engine::Color{1, 1, 1, 1});
        for (size_t i = 0; i < n; ++i) {
            vx[i] = 0.001f * static_cast<float>(i % 97);
            vy[i] = 1;
            life[i] = 1e9f;
            spin[i] = 10;
        }
    }
    void step(float dt, engine::Vec3 g) {
        const size_t n = age.size();
        for (size_t i = 0; i < n; ++i) {
            vx[i] += g.x * dt;
            vy[i] += g.y * dt;
            vz[i] += g.z * dt;
            px[i] += vx[i] * dt;
            py[i] += vy[i] * dt;
            pz[i] += vz[i] * dt;
            rot[i] += spin[i] * dt;
            age[i] += dt;
        }
        size_t kept = 0;
        for (size_t i = 0; i < n; ++i) {
            if (age[i] >= life[i]) continue;
            if (kept != i) {
                px[kept] = px[i], py[kept] = py[i], pz[kept] = pz[i], vx[kept] = vx[i], vy[kept] = vy[i];
                vz[kept] = vz[i], age[kept] = age[i], life[kept] = life[i], size[kept] = size[i];
                rot[kept] = rot[i], spin[kept] = spin[i], color[kept] = color[i];
            }
            ++kept;
        }
    }
};

void BM_Particles_Baseline(benchmark::State& state) {
    PlainParticles p(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        p.step(kDt, {0, -9.8f, 0});
        benchmark::DoNotOptimize(p.py.data());
        benchmark::ClobberMemory();
    }
    reportItems(state, state.range(0));
}
BENCHMARK(BM_Particles_Baseline)->Arg(10000);

void BM_Particles_System(benchmark::State& state) {
    engine::Runtime rt;
    engine::Object& o = rt.createObject("fountain");
    auto& ps = o.add<engine::ParticleSystem>();
    ps.playOnAwake = false;
    ps.maxParticles = static_cast<int>(state.range(0));
    ps.startLifetime = {1e9f, 1e9f};
    ps.rotationSpeed = {10, 10};
    ps.gravity = {0, -9.8f, 0};
    ps.Emit(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ps.simulate(kDt);
        benchmark::ClobberMemory();
    }
    if (ps.particleCount() != state.range(0)) state.SkipWithError("particles died");
    reportItems(state, state.range(0));
}
BENCHMARK(BM_Particles_System)->Arg(10000);

// ---------------------------------------------------------------- clips

constexpr const char* kClip = R"({"length": 2, "loop": true, "curves": [
  {"property": "localPosition.x", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}, {"time": 1, "value": 0}, {"time": 2, "value": -1}]},
  {"property": "localPosition.y", "keys": [{"time": 0, "value": 0, "tangent": "linear"}, {"time": 1, "value": 2, "tangent": "linear"}, {"time": 2, "value": 0}]},
  {"property": "localScale.x", "keys": [{"time": 0, "value": 1}, {"time": 0.7, "value": 1.3}, {"time": 1.4, "value": 0.9}, {"time": 2, "value": 1}]},
  {"property": "localScale.y", "keys": [{"time": 0, "value": 1, "tangent": "constant"}, {"time": 1, "value": 1.2}, {"time": 2, "value": 1}]}]})";

std::shared_ptr<engine::AnimationClip> clip() {
    std::string error;
    auto c = engine::AnimationClip::parse(kClip, "bench", {}, error);
    c->name = "bench";
    return c;
}

// The same keyframes sampled into the same transforms, object by object, with the clip's own time.
void BM_Clips_Baseline(benchmark::State& state) {
    engine::Runtime rt;
    auto c = clip();
    std::vector<engine::Transform*> transforms;
    for (int i = 0; i < state.range(0); ++i) transforms.push_back(&rt.createObject("o").transform());
    double t = 0;
    for (auto _ : state) {
        t += kDt;
        const float time = static_cast<float>(std::fmod(t, c->length));
        for (engine::Transform* tr : transforms) {
            benchmark::DoNotOptimize(time);  // each object's own sampling, as a game's loop would do it
            tr->localPosition.x = engine::AnimationClip::sample(c->curves[0].keys, time);
            tr->localPosition.y = engine::AnimationClip::sample(c->curves[1].keys, time);
            tr->localScale.x = engine::AnimationClip::sample(c->curves[2].keys, time);
            tr->localScale.y = engine::AnimationClip::sample(c->curves[3].keys, time);
        }
        benchmark::ClobberMemory();
    }
    reportItems(state, state.range(0));
}
BENCHMARK(BM_Clips_Baseline)->Arg(100)->Arg(1000);

// The animation stage of the frame over as many clip players, each showing the clip.
void BM_Clips_Players(benchmark::State& state) {
    engine::Runtime rt;
    auto c = clip();
    rt.assets().add(c);
    for (int i = 0; i < state.range(0); ++i) {
        engine::Object& o = rt.createObject("o");
        auto& player = o.add<engine::ClipPlayer>();
        player.clips.push_back({"Move", c->length, c->loop, c});
        player.Play("Move");
    }
    auto& stage = rt.system<engine::AnimationSystem>();
    for (auto _ : state) {
        rt.time().time += kDt;
        stage.step(rt);
        benchmark::ClobberMemory();
    }
    if (stage.count() != static_cast<size_t>(state.range(0))) state.SkipWithError("players missing");
    reportItems(state, state.range(0));
}
BENCHMARK(BM_Clips_Players)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
