#pragma once
// Lays out and renders UI texts with SDL2_ttf. Each run of a text's size markup is drawn in sequence
// on a line, words wrapping at the rect's width (and at line breaks), the block aligned in the rect
// by the text's alignment. A glyph the text's font lacks is drawn in the first of the game's other
// fonts (the folder of the fallback font, in the order of its fallbacks.txt) that has it.
//
// Fonts are opened once per file and pixel size; rendered pieces are kept by text, font, size and
// colour, and dropped when no frame has drawn them for a while, so a text whose colour is tweened
// does not pile up a texture per frame. Alpha is applied when drawing, so fades render nothing new.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/UiRect.hpp"

namespace engine {
class UiText;
}

namespace window {

class TextRenderer {
public:
    // `fallbackFont` is the font file of texts that name none.
    TextRenderer(SDL_Renderer* renderer, std::string fallbackFont);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    struct Piece {
        SDL_Texture* texture;
        engine::Rect local;  // where it goes in the text's rect frame (canvas units)
    };
    // The pieces that draw `text` inside `rect` (its local rect), at `canvasScale` pixels per unit.
    // Valid until the next endFrame().
    void layout(const engine::UiText& text, const engine::Rect& rect, float canvasScale, std::vector<Piece>& out);

    // Drops pieces and layouts that have not been used for a while; call once a frame.
    void endFrame();

    size_t cachedPieces() const { return pieces_.size(); }
    size_t openFonts() const { return fonts_.size(); }

    // How many frames an unused piece is kept.
    static constexpr long kKeepFrames = 120;
    // How many sizes of each font may be open before all are closed and reopened as needed.
    static constexpr size_t kMaxFonts = 32;

private:
    struct Placed {
        std::string text;
        TTF_Font* font;
        int pixelSize;
        float x, baseline;  // pixels from the block's left and top
    };
    struct Layout {
        std::vector<Placed> placed;
        float width = 0, height = 0;  // of the block, pixels
        std::vector<float> lineWidths;
        std::vector<int> lineOf;  // the line of each placed piece
        long lastUsed = 0;
    };
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0, ascent = 0;
        long lastUsed = 0;
    };

    TTF_Font* font(const std::string& file, int pixelSize);
    // `word` cut where its glyphs change font: its own, or the first of the game's fonts that has one
    // it lacks (Vietnamese tone marks in a Hangul font, Hangul in a Latin one).
    std::vector<std::pair<std::string, TTF_Font*>> segments(const std::string& word, TTF_Font* own, int pixelSize);
    // `fontSize` stands in for the text's own size (the runs' sizes scale with it), for best fit.
    const Layout& layoutOf(const engine::UiText& text, const std::string& file, float canvasScale, float maxWidth, int fontSize);
    // The size a best-fit text is drawn at in a rect of `width` x `height` pixels.
    int fittedSize(const engine::UiText& text, const std::string& file, float canvasScale, float width, float height);
    const Texture* render(const Placed& p, SDL_Color colour);

    SDL_Renderer* renderer_;
    std::string fallback_;
    std::vector<std::string> glyphFonts_;
    bool ttfReady_ = false;
    long frame_ = 0;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // nullptr for fonts that failed to open
    std::map<std::tuple<std::string, bool, std::string, int, float, int>, Layout> layouts_;
    std::map<std::tuple<std::string, std::string, int, int, float, int, int>, std::pair<int, long>> fitted_;  // size, last used
    std::map<std::tuple<std::string, TTF_Font*, Uint32>, Texture> pieces_;
};

}  // namespace window
