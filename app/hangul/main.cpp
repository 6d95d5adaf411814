// hangul: the game in a desktop window.
//
//   hangul [--content DIR] [--prefs PATH|memory] [--pictures DIR|memory] [--seed N] [--size WxH] [--frame-stats]
//          [--script FILE --screenshot-dir DIR] [--scene NAME] [--content-server URL] [--pack-cache DIR]
//
// Without a script it starts the build's first scene (or the scene NAME: the developers' test
// scenes, TouchTest and RandomTest, open only this way) and plays until the window closes or the game
// quits. With one it plays the script as hangul-sim does, drawing every frame, and writes
// DIR/NAME.png for each `screenshot NAME`; the exit status is hangul-sim's (0 passed, 1 an
// expectation failed, 2 a script or content error).

#define SDL_MAIN_HANDLED
#include <CLI/CLI.hpp>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <utility>

#include "app/script/Script.hpp"
#include "app/script/ScriptRunner.hpp"
#include "app/window/FrameStats.hpp"
#include "app/window/LaunchSeed.hpp"
#include "app/window/SceneRenderer.hpp"
#include "app/window/SdlInput.hpp"
#include "app/window/SdlWindow.hpp"
#include "app/window/SoundPlayer.hpp"
#include "app/window/TextRenderer.hpp"
#include "app/window/TextureCache.hpp"
#include "engine/app/Application.hpp"
#include "engine/app/ContentFolder.hpp"
#include "engine/app/LinkOpener.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/packs/PackService.hpp"
#include "engine/prefs/PictureStore.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/scene/SceneRegistry.hpp"

#ifndef HANGUL_CONTENT_DIR
#define HANGUL_CONTENT_DIR "content"
#endif

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// LC_ALL overrides LANG, as in POSIX, and an LC_ALL that is set but empty counts as unset. With
// neither variable set an empty string is passed on, so languageFromLocale() never receives a null
// pointer.
std::string deviceLanguage() {
    const char* locale = std::getenv("LC_ALL");
    if (!locale || !*locale) locale = std::getenv("LANG");
    return engine::Application::languageFromLocale(locale ? locale : "");
}

// Keeps a screenshot name to a single path component. "menu" passes; "a/b" and an empty name do
// not. Two dots in a row are refused anywhere, so "a..b" fails too.
bool plainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

// Makes the runtime's screen the window's drawing area (the user resized it).
void screenFollowsWindow(engine::Runtime& runtime, const window::SdlWindow& sdl, window::SdlInput& input) {
    int w = 0, h = 0;
    sdl.drawableSize(w, h);
    engine::Application& app = runtime.app();
    // A side of 0 leaves the last usable screen size in place, so the game is never given an empty
    // screen.
    if (w > 0 && h > 0 && (w != app.screenWidth || h != app.screenHeight)) {
        app.screenWidth = w;
        app.screenHeight = h;
    }
    // Runs even when the size is unchanged, since the pixels per point can differ on their own, as
    // when the window moves to another display.
    input.setScreen(app.screenWidth, app.screenHeight, sdl.pixelsPerPoint());
}

// Makes the window the runtime's screen size (a script's `screen`); `shown` is the size it was last
// asked for, so a window the system will not resize is asked, and logged, once.
void windowFollowsScreen(engine::Runtime& runtime, window::SdlWindow& sdl, std::pair<int, int>& shown) {
    const engine::Application& app = runtime.app();
    if (std::pair(app.screenWidth, app.screenHeight) == shown) return;
    // Recorded before the resize is tried. If 1280x720 was shown and the script sets 800x600, a
    // refused request still leaves 800x600 here, and the next frame returns at the comparison
    // above.
    shown = {app.screenWidth, app.screenHeight};
    if (!sdl.resize(shown.first, shown.second)) {
        int w = 0, h = 0;
        sdl.drawableSize(w, h);
        engine::logf("hangul :: the window is {}x{}, not the screen's {}x{}", w, h, shown.first, shown.second);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"The game in a desktop window."};
    std::string content = engine::ContentFolder::find(HANGUL_CONTENT_DIR).string();
    std::string prefs = engine::PrefsStore::defaultPath().string();
    std::string pictures;
    std::uint64_t seed = window::LaunchSeed::kScriptDefault;
    std::string size = "1280x720";
    std::string scriptPath;
    std::string shotDir;
    bool frameStats = false;
    std::string contentServer;
    std::string packCache = engine::PackCache::defaultFolder().string();
    std::string startScene;
    cli.add_option("--content", content, "content folder (scenes, templates, sprites, sounds; default: the installed one, else the source tree's)");
    cli.add_option("--prefs", prefs, "saved-preferences file, or 'memory' (default: the user's data folder)");
    cli.add_option("--pictures", pictures, "folder of the child's kept pictures, or 'memory' (default: the user's data folder; memory with --script)");
    cli.add_option("--seed", seed, "seed of the shared random generator (default: a new one every launch; 1 with --script)");
    cli.add_option("--size", size, "window size in pixels, WxH");
    cli.add_option("--script", scriptPath, "play this runner script instead of the game");
    cli.add_option("--screenshot-dir", shotDir, "folder for the script's screenshots");
    cli.add_option("--scene", startScene, "start at this scene instead of the build's first");
    cli.add_flag("--frame-stats", frameStats, "print the mean and worst frame times at exit");
    cli.add_option("--content-server", contentServer, "base address of the content server (packs come through the cache)");
    cli.add_option("--pack-cache", packCache, "folder of downloaded packs (default: the user's cache folder)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        cli.exit(e);
        return 2;
    }

    std::smatch m;
    static const std::regex sizeForm("([0-9]{1,5})x([0-9]{1,5})");
    int width = 0, height = 0;
    if (std::regex_match(size, m, sizeForm)) {
        width = std::stoi(m[1]);
        height = std::stoi(m[2]);
    }
    if (width < 1 || height < 1 || width > 16384 || height > 16384) {
        std::fprintf(stderr, "hangul: --size wants WIDTHxHEIGHT in pixels, not %s\n", size.c_str());
        return 2;
    }

    std::optional<script::Script> parsed;
    if (!scriptPath.empty()) {
        std::string source, why;
        if (!script::Script::readFile(scriptPath, source, why)) {
            std::fprintf(stderr, "hangul: cannot read script %s: %s\n", scriptPath.c_str(), why.c_str());
            return 2;
        }
        script::ParseError parseError;
        parsed = script::Script::parse(source, parseError);
        if (!parsed) {
            std::fprintf(stderr, "%s:%d: error: %s\n", scriptPath.c_str(), parseError.line, parseError.message.c_str());
            return 2;
        }
    }
    const bool scripted = parsed.has_value();

    auto out = std::make_shared<engine::StreamLogSink>(stdout);
    engine::Log::instance().addSink(out);
    seed = window::LaunchSeed::Choose(cli.count("--seed") ? std::optional(seed) : std::nullopt, scripted);
    engine::Random::shared().seed(seed);
    // The line a grown-up copies to play the same game again with --seed.
    engine::logf("hangul :: seed {}", seed);

    int status = 0;
    window::FrameStats stats;
    {
        engine::Runtime runtime;
        runtime.setContentRoot(content);
        auto& packs = runtime.system<engine::PackService>();
        packs.serverBase = contentServer;
        packs.cacheFolder = packCache;
        engine::Application& app = runtime.app();
        app.systemLanguage = deviceLanguage();

        std::string error;
        // A script runs as fast as it can; a child's game waits for the screen.
        auto sdl = window::SdlWindow::open("한글", width, height, !scripted, error);
        if (!sdl) {
            std::fprintf(stderr, "hangul: %s\n", error.c_str());
            engine::Log::instance().removeSink(out);
            SDL_Quit();
            return 2;
        }
        window::TextureCache textures(sdl->renderer());
        window::TextRenderer texts(sdl->renderer(), (std::filesystem::path(content) / "fonts" / "NanumSquareRoundB.ttf").string());
        window::SceneRenderer scene(sdl->renderer(), textures, texts);
        window::SoundPlayer sound;
        window::SdlInput input(runtime.input());
        engine::logf("hangul :: drawing with {} ({})", sdl->rendererName(), sdl->accelerated() ? "accelerated" : "software");
        app.dpi = sdl->dpi(160);
        screenFollowsWindow(runtime, *sdl, input);
        std::pair<int, int> shown{app.screenWidth, app.screenHeight};

        // A script keeps no pictures on the disk unless told where.
        if (pictures.empty()) pictures = scripted ? "memory" : engine::PictureStore::defaultFolder().string();
        if (pictures != "memory") runtime.setPictures(engine::PictureStore::openFolder(pictures));
        if (scripted) {
            Clock::time_point mark = Clock::now();
            script::RunnerOptions options;
            options.scriptName = scriptPath;
            options.prefs = prefs;
            options.afterFrame = [&] {
                const Clock::time_point t0 = Clock::now();
                SDL_Event e;
                while (SDL_PollEvent(&e))
                    if (e.type == SDL_QUIT) app.quit();  // the script's input is the only input
                windowFollowsScreen(runtime, *sdl, shown);
                sound.update(runtime);
                scene.draw(runtime);
                SDL_RenderPresent(sdl->renderer());
                const Clock::time_point t1 = Clock::now();
                stats.add(seconds(t0 - mark), seconds(t1 - t0));
                mark = t1;
            };
            options.screenshot = [&](const std::string& name, std::string& why) {
                if (!plainName(name)) {
                    why = "a screenshot name is a plain file name (no '/', no '..'), not '" + name + "'";
                    return false;
                }
                if (shotDir.empty()) {
                    why = "no --screenshot-dir given";
                    return false;
                }
                std::error_code ec;
                std::filesystem::create_directories(shotDir, ec);
                windowFollowsScreen(runtime, *sdl, shown);
                scene.draw(runtime);
                int w = 0, h = 0;
                sdl->drawableSize(w, h);
                const std::string file = (std::filesystem::path(shotDir) / (name + ".png")).string();
                const bool ok = sdl->savePng(file, std::min(w, app.screenWidth), std::min(h, app.screenHeight), why);
                SDL_RenderPresent(sdl->renderer());
                if (ok) engine::log("hangul :: screenshot " + file);
                mark = Clock::now();  // writing the file is not part of any frame
                return ok;
            };
            script::ScriptRunner runner(runtime, options);
            script::Result result = runner.run(*parsed);
            if (result.outcome != script::Outcome::Passed) std::fprintf(stderr, "%s\n", result.message.c_str());
            status = static_cast<int>(result.outcome);
        } else {
            runtime.setPrefs(prefs == "memory" ? engine::PrefsStore::openMemory() : engine::PrefsStore::openFile(prefs));
            app.links.setOpener(&engine::LinkOpener::OpenWithDesktop);
            const std::string first = startScene.empty() ? runtime.scenes().firstScene(error) : startScene;
            if (first.empty() || !runtime.loadSceneNow(first, &error)) {
                std::fprintf(stderr, "hangul: %s\n", error.c_str());
                status = 2;
            }
            const Clock::duration frameTime = std::chrono::microseconds(16667);
            Clock::time_point last = Clock::now() - frameTime;
            bool open = status == 0;
            while (open && !app.quitRequested()) {
                SDL_Event e;
                while (SDL_PollEvent(&e)) {
                    if (e.type == SDL_QUIT) open = false;
                    input.handle(e);
                }
                if (!open) break;
                screenFollowsWindow(runtime, *sdl, input);
                input.flush();
                const Clock::time_point t0 = Clock::now();
                runtime.frame(seconds(t0 - last));
                last = t0;
                if (app.quitRequested()) break;
                const Clock::time_point t1 = Clock::now();
                sound.update(runtime);
                scene.draw(runtime);
                const Clock::time_point t2 = Clock::now();
                stats.add(seconds(t1 - t0), seconds(t2 - t1));
                SDL_RenderPresent(sdl->renderer());
                // A present in step with the screen has used up the frame by now; where it is not
                // (no vsync, or a virtual screen that ignores it) do not spin faster than 60 a second.
                const Clock::duration spent = Clock::now() - t0;
                if (spent < frameTime)
                    SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(frameTime - spent).count()));
            }
        }
    }
    if (frameStats) std::printf("%s\n", stats.summary().c_str());
    engine::Log::instance().removeSink(out);
    SDL_Quit();
    return status;
}
