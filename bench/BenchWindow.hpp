#pragma once
// The window the window benchmarks draw into: 1920 x 1080, no vsync, made once per program. Each
// frame ends with finish(): reading one pixel back waits for the drawing, then the frame is presented.
// Without a display (run under xvfb-run) `renderer` stays null.

#include <SDL.h>
#include <benchmark/benchmark.h>

constexpr int kWidth = 1920, kHeight = 1080;

struct BenchWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    BenchWindow() {
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    ~BenchWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;
    void finish() const {
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
        SDL_RenderPresent(renderer);
    }
};

inline BenchWindow& benchWindow() {
    static BenchWindow w;
    return w;
}
