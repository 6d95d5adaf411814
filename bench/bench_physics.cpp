// What a fixed step of 2D physics costs through the runtime (Rigidbody2D, CircleCollider2D, a
// component pushing each body in its on-fixed-step, positions written back to the objects, contacts
// told to components) next to the same world driven by Box2D directly. Items/s is per body.
// Figures: docs/perf.md, "2D physics".
//
// The two worlds are the same world: the same walls, bodies, masses, friction, damping and pushes,
// made in the same order, so Box2D does the very same work in both. Before anything is timed the
// program steps both for a while and checks that every body ends where its twin does; a world set up
// differently (a wall that stayed a 1 m box, another friction) stops the run instead of flattering it.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/InTurns.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2DWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace {

constexpr float kBox = 2000;  // scene units across the pond
constexpr float kRadius = 20;
constexpr float kFriction = 0.4f;  // the runtime's default
constexpr float kStep = 0.02f;
constexpr float kM = engine::Physics2DWorld::kUnitsPerMetre;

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

// Centre and size of the four walls.
constexpr std::array<std::array<float, 4>, 4> kWalls{{{0, kBox / 2, kBox, 20},
                                                      {0, -kBox / 2, kBox, 20},
                                                      {kBox / 2, 0, 20, kBox},
                                                      {-kBox / 2, 0, 20, kBox}}};

// A game's pushing component: it finds its body once, as a game keeps what it pushes.
struct Pusher final : engine::Component, engine::Collision2DHandler {
    engine::Vec2 push{0, 0};
    engine::Rigidbody2D* body = nullptr;
    long touches = 0;
    void onCreate() override { body = object().get<engine::Rigidbody2D>(); }
    void onFixedStep() override { body->AddRelativeForce(push); }
    void onCollisionEnter2D(const engine::Collision2D&) override { ++touches; }
};

struct RuntimePond {
    engine::Runtime rt;
    std::vector<engine::Object*> tiles;
    explicit RuntimePond(int n) {
        rt.system<engine::Physics2DWorld>().setGravity({0, 0});
        for (auto [x, y, w, h] : kWalls) {
            // Sized before it comes into the world: a collider's shape is made when it is enabled.
            engine::Object& wall = rt.createObject("wall");
            wall.setActive(false);
            wall.transform().localPosition = {x, y, 0};
            auto& box = wall.add<engine::BoxCollider2D>();
            box.size = {w, h};
            box.friction = kFriction;
            wall.setActive(true);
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
            auto& circle = o.add<engine::CircleCollider2D>();
            circle.radius = kRadius;
            circle.friction = kFriction;
            o.add<Pusher>().push = pushOf(i);
            o.setActive(true);
            tiles.push_back(&o);
        }
        rt.frame(kStep);  // the pushers start; this frame has no fixed step of theirs yet
    }
    __attribute__((noinline)) void step() { rt.frame(kStep); }
    engine::Vec2 at(int i) const {
        const engine::Vec3 p = tiles[static_cast<size_t>(i)]->transform().localPosition;
        return {p.x, p.y};
    }
};

struct Box2DPond {
    b2World world{b2Vec2(0, 0)};
    std::vector<b2Body*> bodies;
    std::vector<engine::Vec2> places;
    explicit Box2DPond(int n) : places(static_cast<size_t>(n)) {
        for (auto [x, y, w, h] : kWalls) {
            b2BodyDef def;
            def.position.Set(x / kM, y / kM);
            def.allowSleep = false;
            b2PolygonShape box;
            box.SetAsBox(w / kM / 2, h / kM / 2);
            b2FixtureDef fixture;
            fixture.shape = &box;
            fixture.density = 1;
            fixture.friction = kFriction;
            world.CreateBody(&def)->CreateFixture(&fixture);
        }
        for (int i = 0; i < n; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            const engine::Vec2 p = startOf(i, n);
            def.position.Set(p.x / kM, p.y / kM);
            def.linearDamping = 0.6f;
            def.angularDamping = 0.05f;
            def.gravityScale = 0;
            def.fixedRotation = true;
            def.allowSleep = false;
            b2CircleShape circle;
            circle.m_radius = kRadius / kM;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 1;
            fixture.friction = kFriction;
            b2Body* b = world.CreateBody(&def);
            b->CreateFixture(&fixture);
            // One kilogram, as the runtime's bodies, so both worlds move alike.
            b2MassData mass;
            b->GetMassData(&mass);
            mass.I = mass.I * (1 / mass.mass);
            mass.mass = 1;
            b->SetMassData(&mass);
            bodies.push_back(b);
        }
    }
    __attribute__((noinline)) void step() {
        const size_t n = bodies.size();
        for (size_t i = 0; i < n; ++i) {
            const engine::Vec2 f = pushOf(static_cast<int>(i));
            bodies[i]->ApplyForceToCenter(bodies[i]->GetWorldVector(b2Vec2(f.x / kM, f.y / kM)), true);
        }
        world.Step(kStep, 8, 3);
        // A game reads its positions back once a step, as the runtime does.
        for (size_t i = 0; i < n; ++i) {
            const b2Vec2 p = bodies[i]->GetPosition();
            places[i] = {p.x * kM, p.y * kM};
        }
        benchmark::DoNotOptimize(places.data());
    }
    engine::Vec2 at(int i) const { return places[static_cast<size_t>(i)]; }
};

// Both worlds after the same steps: every body where its twin is (a thousandth of a scene unit),
// and the bodies really moved and met the walls' far sides nowhere (they stay inside the pond).
bool sameWorlds(int n, int steps) {
    RuntimePond ours(n);
    Box2DPond plain(n);
    for (int s = 0; s < steps; ++s) {
        ours.step();
        plain.step();
    }
    float moved = 0;
    for (int i = 0; i < n; ++i) {
        const engine::Vec2 a = ours.at(i), b = plain.at(i);
        if (std::fabs(a.x - b.x) > 1e-3f || std::fabs(a.y - b.y) > 1e-3f || std::fabs(a.x) > kBox / 2 || std::fabs(a.y) > kBox / 2) {
            std::fprintf(stderr, "bench_physics: %d bodies, body %d after %d steps: runtime (%g, %g), Box2D (%g, %g)\n", n,
                         i, steps, a.x, a.y, b.x, b.y);
            return false;
        }
        moved = std::max(moved, std::fabs(a.x - startOf(i, n).x));
    }
    if (moved < kRadius) {
        std::fprintf(stderr, "bench_physics: %d bodies barely moved in %d steps\n", n, steps);
        return false;
    }
    return true;
}

void BM_Runtime2D(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RuntimePond pond(n);
    for (auto _ : state) pond.step();
    reportItems(state, n);
}

void BM_Box2DPlain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Box2DPond pond(n);
    for (auto _ : state) pond.step();
    reportItems(state, n);
}

// The headline: a step through the runtime against a step of Box2D driven directly, in turns, the
// ratio in `runtime_over_box2d`.
void BM_Runtime2DOverBox2D(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RuntimePond ours(n);
    Box2DPond plain(n);
    InTurns(
        state, "runtime_over_box2d", [&] { ours.step(); }, [&] { plain.step(); });
    reportItems(state, n);
}

}  // namespace

BENCHMARK(BM_Runtime2D)->Arg(5)->Arg(100)->Arg(1000);
BENCHMARK(BM_Box2DPlain)->Arg(5)->Arg(100)->Arg(1000);
BENCHMARK(BM_Runtime2DOverBox2D)->Arg(5)->Arg(1000)->UseManualTime();

// `bench_physics --steps WORLD N STEPS` only steps one world (runtime or box2d) of N bodies, for
// counting instructions where timing is noisy: valgrind --tool=callgrind
// --toggle-collect='*Pond::step*' bench_physics --steps runtime 1000 100
int stepsOnly(const std::string& world, int n, int steps) {
    auto run = [&](auto& pond) {
        for (int s = 0; s < steps; ++s) pond.step();
    };
    if (world == "runtime") {
        RuntimePond pond(n);
        run(pond);
    } else {
        Box2DPond pond(n);
        run(pond);
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--steps") return stepsOnly(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    for (int n : {5, 100, 1000})
        if (!sameWorlds(n, 300)) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
