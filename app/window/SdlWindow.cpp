/*
 * Opens the window with the best renderer it can get, then measures, resizes and captures its
 * drawing area. SDL sizes windows in window coordinates while callers work in pixels;
 * pixelsPerPoint links the two, and resize relies on it. The object owns both SDL handles and one
 * reference to the video subsystem, all released in the destructor.
 */
#include "app/window/SdlWindow.hpp"

#include <SDL_image.h>

namespace window {

// Once the object exists, a failed step just returns: the destructor frees whatever was made and
// gives back the video subsystem. Before that there is nothing to release.
std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height, bool vsync, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    auto w = std::make_unique<SdlWindow>(Token{});
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before any texture is
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const Uint32 pacing = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | pacing);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE | pacing);
    // The last try drops vsync, in case that was what the software renderer refused.
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    // Asks what was really obtained, which can differ from what was requested.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
        w->accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        w->rendererName_ = info.name ? info.name : "";
    }
    return w;
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::drawableSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) SDL_GetWindowSize(window_, &width, &height);
}

float SdlWindow::pixelsPerPoint() const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    drawableSize(pw, ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // Never 0, so resize can divide by it; an unknown or empty size counts as 1.
    return ww > 0 && pw > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
}

float SdlWindow::dpi(float fallback) const {
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) return ddpi;
    return fallback;
}

// The sizes are in pixels: a width of 1600 at 2 pixels per point asks SDL for 800. Success needs
// an exact match in both directions, checked about every 5 ms for up to a second.
bool SdlWindow::resize(int width, int height) {
    int w = 0, h = 0;
    drawableSize(w, h);
    if (w == width && h == height) return true;
    const float ppp = pixelsPerPoint();
    SDL_SetWindowSize(window_, static_cast<int>(static_cast<float>(width) / ppp), static_cast<int>(static_cast<float>(height) / ppp));
    // The window system applies a new size asynchronously; give it a moment.
    const Uint64 until = SDL_GetTicks64() + 1000;
    while (SDL_GetTicks64() < until) {
        // Pumping lets SDL notice the new size, and the events stay queued for the main loop.
        SDL_PumpEvents();
        drawableSize(w, h);
        if (w == width && h == height) return true;
        SDL_Delay(5);
    }
    return false;
}

bool SdlWindow::savePng(const std::string& path, int width, int height, std::string& error) const {
    // The surface has the same format as the pixels read below, so they go straight into its rows
    // using its pitch.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) {
        error = std::string("cannot make a surface: ") + SDL_GetError();
        return false;
    }
    const SDL_Rect area{0, 0, width, height};
    bool ok = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    if (!ok) error = std::string("cannot read the window: ") + SDL_GetError();
    if (ok && IMG_SavePNG(shot, path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        ok = false;
    }
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace window
