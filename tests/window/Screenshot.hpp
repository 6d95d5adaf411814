#pragma once
// The window checkers' way of reading a screenshot: the picture held as RGBA bytes, rows from the
// top, sampled a pixel at a time.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <string>

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct Picture {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};
    int w = 0, h = 0;

    bool load(const std::string& file) {
        SDL_Surface* raw = IMG_Load(file.c_str());
        if (!raw) return false;
        surface.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(raw);
        if (!surface) return false;
        w = surface->w;
        h = surface->h;
        return true;
    }
    // A point off the edge reads the nearest edge pixel.
    Rgb at(int x, int y) const {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
};
