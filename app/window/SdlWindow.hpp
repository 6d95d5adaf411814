#pragma once
// The desktop window and its renderer (accelerated when the system has it, software otherwise).
// Its size is the runtime's screen size: the window reports its drawing area in pixels, and can be
// resized to a size a script asks for.

#include <SDL.h>

#include <memory>
#include <string>

namespace window {

class SdlWindow {
public:
    // nullptr with the reason when there is no display or no renderer at all.
    static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height, bool vsync, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool accelerated() const { return accelerated_; }
    const std::string& rendererName() const { return rendererName_; }
    bool vsync() const { return vsync_; }

    // The drawing area in pixels.
    void drawableSize(int& width, int& height) const;
    // Pixels per window coordinate (above 1 on a high-density screen).
    float pixelsPerPoint() const;
    // The display's dots per inch, or `fallback` when the system cannot tell.
    float dpi(float fallback) const;

    // Resizes the window and waits (briefly) for the system to apply it; false if the drawing area
    // did not reach that size.
    bool resize(int width, int height);

    // Writes the renderer's current target (what has been drawn and not yet presented), the
    // `width` x `height` pixels from its top left, to a PNG file.
    bool savePng(const std::string& path, int width, int height, std::string& error) const;

private:
    struct Token {};

public:
    explicit SdlWindow(Token) {}

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool accelerated_ = false;
    bool vsync_ = false;
    std::string rendererName_;
};

}  // namespace window
