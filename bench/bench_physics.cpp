// What a fixed step of 2D physics costs through the runtime (Rigidbody2D, CircleCollider2D, a
// component pushing each body in its on-fixed-step, positions written back to the objects, contacts
// told to components) next to the same world driven by Box2D directly. Items/s is per body.
// Figures: docs/perf.md, "2D physics".

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2DWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace {

constexpr float kBox = 2000;  // scene units across the pond
constexpr float kRadius = 20;

void reportItems(benchmark::State& state, int64_t perIteration) {
    state.SetItemsProcessed(state.iterations() * perIteration);
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * perIteration),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Where body i starts and which way it is pushed: a grid, alternating pushes, so bodies meet.
engine::Vec2 startOf(int i, int n) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const float step = (kBox - 4 * kRadius) / static_cast<float>(side);
    return {-kBox / 2 + 2 * kRadius + step * static_cast<float>(i % side), -kBox / 2 + 2 * kRadius + step * static_cast<float>(i / side)};
}
engine::Vec2 pushOf(int i) { return {i % 2 ? 30.0f : -30.0f, i % 3 ? 20.0f : -20.0f}; }

struct Pusher final : engine::Component, engine::Collision2DHandler {
    engine::Vec2 push{0, 0};
    long touches = 0;
    void onFixedStep() override { object().get<engine::Rigidbody2D>()->AddRelativeForce(push); }
    void onCollisionEnter2D(const engine::Collision2D&) override { ++touches; }
};

void BM_Runtime2D(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Runtime rt;
    rt.system<engine::Physics2DWorld>().setGravity({0, 0});
    for (auto [x, y, w, h] : {std::array<float, 4>{0, kBox / 2, kBox, 20}, {0, -kBox / 2, kBox, 20},
                              {kBox / 2, 0, 20, kBox}, {-kBox / 2, 0, 20, kBox}}) {
        engine::Object& wall = rt.createObject("wall");
        wall.transform().localPosition = {x, y, 0};
        wall.add<engine::BoxCollider2D>().size = {w, h};
    }
    for (int i = 0; i < n; ++i) {
        engine::Object& o = rt.createObject("tile");
        o.setActive(false);
        const engine::Vec2 p = startOf(i, n);
        o.transform().localPosition = {p.x, p.y, 0};
        auto& rb = o.add<engine::Rigidbody2D>();
        rb.gravityScale = 0;
        rb.linearDrag = 0.6f;
        rb.freezeRotation = true;
        o.add<engine::CircleCollider2D>().radius = kRadius;
        o.add<Pusher>().push = pushOf(i);
        o.setActive(true);
    }
    rt.frame(0.02);
    for (auto _ : state) rt.frame(0.02);
    reportItems(state, n);
}

void BM_Box2DPlain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const float m = engine::Physics2DWorld::kUnitsPerMetre;
    b2World world(b2Vec2(0, 0));
    for (auto [x, y, w, h] : {std::array<float, 4>{0, kBox / 2, kBox, 20}, {0, -kBox / 2, kBox, 20},
                              {kBox / 2, 0, 20, kBox}, {-kBox / 2, 0, 20, kBox}}) {
        b2BodyDef def;
        def.position.Set(x / m, y / m);
        b2PolygonShape box;
        box.SetAsBox(w / m / 2, h / m / 2);
        world.CreateBody(&def)->CreateFixture(&box, 1);
    }
    std::vector<b2Body*> bodies;
    std::vector<engine::Vec2> places(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        const engine::Vec2 p = startOf(i, n);
        def.position.Set(p.x / m, p.y / m);
        def.linearDamping = 0.6f;
        def.fixedRotation = true;
        def.allowSleep = false;
        b2CircleShape circle;
        circle.m_radius = kRadius / m;
        b2Body* b = world.CreateBody(&def);
        b->CreateFixture(&circle, 1);
        // One kilogram, as the runtime's bodies, so both worlds move alike.
        b2MassData mass;
        b->GetMassData(&mass);
        mass.I *= 1 / mass.mass;
        mass.mass = 1;
        b->SetMassData(&mass);
        bodies.push_back(b);
    }
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            const engine::Vec2 f = pushOf(i);
            bodies[static_cast<size_t>(i)]->ApplyForceToCenter(bodies[static_cast<size_t>(i)]->GetWorldVector(b2Vec2(f.x / m, f.y / m)), true);
        }
        world.Step(0.02f, 8, 3);
        // A game reads its positions back once a step, as the runtime does.
        for (int i = 0; i < n; ++i) {
            const b2Vec2 p = bodies[static_cast<size_t>(i)]->GetPosition();
            places[static_cast<size_t>(i)] = {p.x * m, p.y * m};
        }
        benchmark::DoNotOptimize(places.data());
    }
    reportItems(state, n);
}

}  // namespace

BENCHMARK(BM_Runtime2D)->Arg(5)->Arg(100)->Arg(1000);
BENCHMARK(BM_Box2DPlain)->Arg(5)->Arg(100)->Arg(1000);
BENCHMARK_MAIN();
