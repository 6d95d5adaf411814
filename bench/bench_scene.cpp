// A window frame of a real scene, drawn by the game's renderer, next to a bare SDL2 program drawing
// the same frame: every clear, fill, clip and textured triangle list the renderer sent to SDL in one
// frame, recorded once (window::DrawLog) and replayed. Both read one pixel back, which waits for the
// drawing to finish, and present. The scene plays for a few seconds first so its opening effects are
// up, and then stands still, so both sides draw the same picture.
// Run it on a display (xvfb-run); `--quads` lists what each scene of the build draws, to pick the
// busiest; HANGUL_BENCH_SCENE names the scene (default: HangulTrace_02, the busiest after four seconds). Figures: docs/perf.md.

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchWindow.hpp"
#include "app/window/DrawLog.hpp"
#include "app/window/SceneRenderer.hpp"
#include "app/window/TextRenderer.hpp"
#include "app/window/TextureCache.hpp"
#include "engine/app/Application.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmFrames = 240;

// A scene of the build after a few seconds of play, with the renderer that draws it.
struct Stage {
    engine::Runtime rt;
    window::TextureCache textures;
    window::TextRenderer texts;
    window::SceneRenderer scene;
    bool loaded = false;
    std::string error;

    explicit Stage(const std::string& name)
        : textures(benchWindow().renderer),
          texts(benchWindow().renderer, HANGUL_CONTENT_DIR "/fonts/NanumSquareRoundB.ttf"),
          scene(benchWindow().renderer, textures, texts) {
        rt.setContentRoot(HANGUL_CONTENT_DIR);
        rt.setPrefs(engine::PrefsStore::openMemory());
        rt.app().screenWidth = kWidth;
        rt.app().screenHeight = kHeight;
        rt.app().systemLanguage = "Korean";
        loaded = rt.loadSceneNow(name, &error);
        for (int i = 0; loaded && i < kWarmFrames; ++i) {
            rt.frame(kFrame);
            scene.draw(rt);  // textures and text pieces are made as they first show
        }
    }
};

std::string sceneName() {
    const char* name = std::getenv("HANGUL_BENCH_SCENE");
    return name && *name ? name : "HangulTrace_02";
}

void BM_Scene_Bare(benchmark::State& state) {
    const BenchWindow& w = benchWindow();
    if (!w.renderer) return state.SkipWithError("no window (run under xvfb-run)");
    Stage stage(sceneName());
    if (!stage.loaded) return state.SkipWithError(stage.error.c_str());
    window::DrawLog log;
    stage.scene.record(&log);
    stage.scene.draw(stage.rt);
    stage.scene.record(nullptr);
    for (auto _ : state) {
        log.replay(w.renderer);
        w.finish();
    }
    state.counters["triangles"] = static_cast<double>(log.triangles());
    state.counters["calls"] = static_cast<double>(log.size());
}
BENCHMARK(BM_Scene_Bare)->Unit(benchmark::kMillisecond);

void BM_Scene_Game(benchmark::State& state) {
    const BenchWindow& w = benchWindow();
    if (!w.renderer) return state.SkipWithError("no window (run under xvfb-run)");
    Stage stage(sceneName());
    if (!stage.loaded) return state.SkipWithError(stage.error.c_str());
    for (auto _ : state) {
        stage.scene.draw(stage.rt);
        w.finish();
    }
    state.counters["quads"] = stage.scene.quadCount();
}
BENCHMARK(BM_Scene_Game)->Unit(benchmark::kMillisecond);

// The whole frame the window runs: the runtime's step as well as the drawing.
void BM_Scene_GameWithStep(benchmark::State& state) {
    const BenchWindow& w = benchWindow();
    if (!w.renderer) return state.SkipWithError("no window (run under xvfb-run)");
    Stage stage(sceneName());
    if (!stage.loaded) return state.SkipWithError(stage.error.c_str());
    for (auto _ : state) {
        stage.rt.frame(kFrame);
        stage.scene.draw(stage.rt);
        w.finish();
    }
}
BENCHMARK(BM_Scene_GameWithStep)->Unit(benchmark::kMillisecond);

int listQuads() {
    if (!benchWindow().renderer) {
        std::fprintf(stderr, "bench_scene: no window (run under xvfb-run)\n");
        return 1;
    }
    for (const char* name : {"Logo", "Main", "HangulTrace_00", "HangulTrace_01", "HangulTrace_02", "Game_01",
                             "Game_02", "Game_03", "ColoringExercise", "Final_Consonant_00", "Syllable_00", "GrownUpCorner",
                             "PlayTimeOver", "MyPictures", "MyPicturesManage"}) {
        Stage stage(name);
        window::DrawLog log;
        stage.scene.record(&log);
        stage.scene.draw(stage.rt);
        std::printf("%-20s %5d quads %6zu triangles %4zu calls%s\n", name, stage.scene.quadCount(), log.triangles(),
                    log.size(), stage.loaded ? "" : "  (did not load)");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--quads") return listQuads();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
