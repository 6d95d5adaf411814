// One 1920 x 1080 window frame with 2,000 particles on screen, drawn by the game's renderer, next to
// a bare SDL2 program drawing the same particles as the same textured quads in one batch. Both clear
// the screen, draw, read one pixel back (which waits for the drawing to finish) and present. Run it
// on a display (xvfb-run). Figures: docs/perf.md, "Particles and clips".

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "BenchWindow.hpp"
#include "app/window/SceneRenderer.hpp"
#include "app/window/TextRenderer.hpp"
#include "app/window/TextureCache.hpp"
#include "engine/app/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace {

constexpr int kParticles = 2000;

// A camera and a system of 2,000 still particles spread over the screen.
struct Stage {
    engine::Runtime rt;
    engine::ParticleSystem* ps = nullptr;
    engine::Camera* camera = nullptr;
    Stage() {
        rt.app().screenWidth = kWidth;
        rt.app().screenHeight = kHeight;
        engine::Object& cam = rt.createObject("camera");
        cam.setTag("MainCamera");
        cam.transform().localPosition = {0, 0, -10};
        camera = &cam.add<engine::Camera>();
        camera->orthographic = true;
        // Half the visible height in world units: 10.8 units over 1080 pixels gives 100 pixels per
        // unit. The bare benchmark's quad size depends on this value.
        camera->orthographicSize = 5.4f;
        engine::Object& fx = rt.createObject("sparks");
        ps = &fx.add<engine::ParticleSystem>();
        ps->playOnAwake = false;
        // A fixed seed gives the two benchmarks' separate stages the same particles. The huge
        // lifetime below keeps them from expiring during a run.
        ps->seed = 5;
        ps->maxParticles = kParticles;
        ps->startLifetime = {1e9f, 1e9f};
        ps->startSpeed = {0, 0};
        ps->startSize = {0.2f, 0.4f};
        ps->shapeRadius = 5;
        ps->startColorMin = {1, 0.6f, 0.2f, 0.9f};
        ps->startColorMax = {0.5f, 0.4f, 1, 0.9f};
        ps->Emit(kParticles);
    }
};

void BM_Window_Bare(benchmark::State& state) {
    BenchWindow& w = benchWindow();
    if (!w.renderer) return state.SkipWithError("no window (run under xvfb-run)");
    Stage stage;
    window::TextureCache textures(w.renderer);
    SDL_Texture* dot = textures.dot();
    // The same quads the game draws, worked out once.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < kParticles; ++i) {
        const auto d = stage.ps->drawn(i);
        const engine::Vec3 c = stage.camera->worldToScreenPoint(d.position);
        const float h = d.size * 0.5f * kHeight / 10.8f;
        const SDL_Color col{static_cast<Uint8>(d.color.r * 255), static_cast<Uint8>(d.color.g * 255),
                            static_cast<Uint8>(d.color.b * 255), static_cast<Uint8>(d.color.a * 255)};
        const int base = static_cast<int>(vertices.size());
        const float y = kHeight - c.y;
        vertices.push_back({{c.x - h, y + h}, col, {0, 1}});
        vertices.push_back({{c.x + h, y + h}, col, {1, 1}});
        vertices.push_back({{c.x + h, y - h}, col, {1, 0}});
        vertices.push_back({{c.x - h, y - h}, col, {0, 0}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
        SDL_RenderClear(w.renderer);
        SDL_SetRenderDrawColor(w.renderer, 40, 50, 80, 255);
        SDL_RenderFillRect(w.renderer, nullptr);
        SDL_RenderGeometry(w.renderer, dot, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        w.finish();
    }
}
BENCHMARK(BM_Window_Bare)->Unit(benchmark::kMillisecond);

void BM_Window_Game(benchmark::State& state) {
    BenchWindow& w = benchWindow();
    if (!w.renderer) return state.SkipWithError("no window (run under xvfb-run)");
    Stage stage;
    stage.camera->backgroundColor = {40 / 255.0f, 50 / 255.0f, 80 / 255.0f, 1};
    window::TextureCache textures(w.renderer);
    window::TextRenderer texts(w.renderer, HANGUL_CONTENT_DIR "/fonts/NanumSquareRoundB.ttf");
    window::SceneRenderer scene(w.renderer, textures, texts);
    for (auto _ : state) {
        scene.draw(stage.rt);
        w.finish();
    }
    if (scene.quadCount() != kParticles) state.SkipWithError("not every particle was drawn");
}
BENCHMARK(BM_Window_Game)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
