/*
 * Turns a UI text into positioned textures: layout() settles the font file and size, layoutOf()
 * breaks the text into lines and measures them in pixels, render() makes a texture for each placed
 * piece, and layout() converts the result to canvas units. Best-fit texts first go through
 * fittedSize(), which runs layoutOf() at falling sizes. Layouts, fitted sizes and textures are
 * kept in maps and stamped with frame_ when used; endFrame() advances that counter and drops what
 * has gone stale. Layouts and texture keys hold raw font pointers owned by fonts_, so fonts are
 * closed only when those go too.
 */
#include "app/window/TextRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.hpp"
#include "engine/ui/UiText.hpp"

namespace window {

namespace {

// Beyond this a single glyph's picture runs to megabytes; no layout of the game needs more.
constexpr int kMaxPixelSize = 1024;

// Clamping comes first because the cast to eight bits would wrap: 1.2 would give 306 and come out
// as 50. Rounding takes 0.5 to 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Words with the spaces after them, and line breaks on their own.
std::vector<std::string> tokens(const std::string& text) {
    // "a  b\nc" gives "a  ", "b", "\n", "c". Leading spaces become a token of their own, and the
    // tokens joined together give back the text.
    std::vector<std::string> out;
    std::string current;
    bool inSpaces = false;
    for (char c : text) {
        if (c == '\n') {
            if (!current.empty()) out.push_back(current);
            out.emplace_back("\n");
            current.clear();
            // Left set, this would make the first character after "a \n" push an empty token.
            inSpaces = false;
            continue;
        }
        if (c != ' ' && inSpaces) {
            out.push_back(current);
            current.clear();
            inSpaces = false;
        }
        if (c == ' ') inSpaces = true;
        current.push_back(c);
    }
    if (!current.empty()) out.push_back(current);
    return out;
}

// The code point starting at s[i], and the index after it; a broken sequence reads as one byte.
Uint32 nextCodePoint(const std::string& s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many continuation bytes follow, and the mask below strips its length
    // bits. For C3 A9, extra is 1, C3 & 1F is 3, and 3 << 6 | 29 gives E9. A stray continuation
    // byte counts as a single byte.
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    Uint32 cp = extra == 0 ? b : b & (0x3F >> extra);
    size_t j = i + 1;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so reading resumes at the very next byte and the
            // caller's loop still moves forward.
            ++i;
            return b;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
    }
    i = j;
    return cp;
}

// Pixel width of the string in this font; an empty string or a failed measurement counts as 0.
int widthOf(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::string fallbackFont)
    : renderer_(renderer), fallback_(std::move(fallbackFont)) {
    // When this fails, layout() returns without output and the destructor leaves out TTF_Quit.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) engine::log(std::string("TextRenderer :: no text: ") + TTF_GetError());
    // The game's fonts stand in for glyphs a text's own font lacks, in the order fallbacks.txt beside
    // the fallback font lists them (one file name a line), else in name order.
    const std::filesystem::path folder = std::filesystem::path(fallback_).parent_path();
    // A file that cannot be opened simply yields no lines, which leads to the directory listing
    // below, as does a list without a usable name.
    std::ifstream order(folder / "fallbacks.txt");
    for (std::string name; std::getline(order, name);)
        if (!name.empty() && name.find('/') == std::string::npos) glyphFonts_.push_back((folder / name).string());
    if (glyphFonts_.empty()) {
        // With an error code, an unreadable folder gives an empty listing instead of an exception
        // out of the constructor.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, ec))
            if (entry.path().extension() == ".ttf") glyphFonts_.push_back(entry.path().string());
        std::sort(glyphFonts_.begin(), glyphFonts_.end());
    }
}

// Picks a font for each code point and joins neighbours that share one. If `own` lacks only the
// middle character of a three-character word, the result is three pieces: own, other, own. Joined
// in order, the pieces always give back the word.
std::vector<std::pair<std::string, TTF_Font*>> TextRenderer::segments(const std::string& word, TTF_Font* own, int pixelSize) {
    std::vector<std::pair<std::string, TTF_Font*>> out;
    for (size_t i = 0; i < word.size();) {
        const size_t start = i;
        const Uint32 cp = nextCodePoint(word, i);
        TTF_Font* f = own;
        // Spaces and marks the font cannot place stay with the font around them.
        if (cp > 0x20 && !TTF_GlyphIsProvided32(own, cp)) {
            // The search opens each candidate at this size until one has the glyph, so it adds to
            // fonts_. If none has it, the character stays with `own`.
            for (const std::string& file : glyphFonts_) {
                TTF_Font* other = font(file, pixelSize);
                if (other && other != own && TTF_GlyphIsProvided32(other, cp)) {
                    f = other;
                    break;
                }
            }
        }
        if (!out.empty() && out.back().second == f)
            out.back().first.append(word, start, i - start);
        else
            out.emplace_back(word.substr(start, i - start), f);
    }
    return out;
}

// The renderer must still exist here, since the textures belong to it. Fonts are closed before
// TTF_Quit because they need the library running.
TextRenderer::~TextRenderer() {
    for (auto& [key, t] : pieces_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* TextRenderer::font(const std::string& file, int pixelSize) {
    const auto key = std::make_pair(file, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) {
        // Once per file, not once per size.
        bool reported = false;
        for (auto& [k, v] : fonts_) reported = reported || (k.first == file && !v);
        if (!reported) engine::log("TextRenderer :: cannot open font " + file + ": " + TTF_GetError());
    }
    // Stored after the scan above, which would otherwise take this very failure for one already
    // reported. Keeping the null also stops the file being tried again at this size on each call.
    fonts_.emplace(key, f);
    return f;
}

// Works in two passes: the first fills lines with pieces and tracks each line's width and font
// extents, the second stacks the lines and sets baselines. The returned reference stays good while
// other layouts are added, as map entries do not move, but not past an endFrame() that drops it.
const TextRenderer::Layout& TextRenderer::layoutOf(const engine::UiText& text, const std::string& file,
                                                   float canvasScale, float maxWidth, int fontSize) {
    // Whole pixels let widths such as 200.2 and 200.7 share one layout. A result of 0 or less
    // turns wrapping off.
    const int wrapAt = static_cast<int>(std::floor(maxWidth));
    auto key = std::make_tuple(text.text, text.richText, file, fontSize, canvasScale, wrapAt);
    if (auto it = layouts_.find(key); it != layouts_.end()) {
        it->second.lastUsed = frame_;
        return it->second;
    }

    Layout out;
    out.lastUsed = frame_;
    struct Line {
        std::vector<Placed> placed;
        float width = 0;
        int ascent = 0, descent = 0, skip = 0;
        TTF_Font* emptyFont = nullptr;  // gives an empty line its height
    };
    std::vector<Line> lines(1);
    // SDL_ttf reports descent as a negative number, hence the sign change. Taking the maximum of
    // each value lets fonts of different sizes share one baseline.
    auto grow = [](Line& l, TTF_Font* f) {
        l.ascent = std::max(l.ascent, TTF_FontAscent(f));
        l.descent = std::max(l.descent, -TTF_FontDescent(f));
        l.skip = std::max(l.skip, TTF_FontLineSkip(f));
    };
    // A text of size 40 tried at 30 gives 0.75, so a run of size 20 becomes 15, or 30 pixels at a
    // canvas scale of 2.
    const float runScale = text.fontSize > 0 ? static_cast<float>(fontSize) / static_cast<float>(text.fontSize) : 1.0f;
    for (const engine::UiText::Run& run : text.runs()) {
        const int px = std::clamp(static_cast<int>(std::lround(run.size * runScale * canvasScale)), 1, kMaxPixelSize);
        TTF_Font* f = font(file, px);
        // A run whose font cannot be opened is left out whole, its line breaks included.
        if (!f) continue;
        for (const std::string& tok : tokens(run.text)) {
            if (tok == "\n") {
                if (lines.back().placed.empty()) lines.back().emptyFont = f;
                lines.emplace_back();
                continue;
            }
            Line* line = &lines.back();
            // A word in the run's font, each glyph it lacks from the first other font that has it.
            const auto parts = segments(tok, f, px);
            // The word's width without the spaces after it, which stay with its last piece.
            int wordWidth = 0;
            // Trailing spaces are not measured, so a word that itself fits is not wrapped because
            // of them. For a last piece of spaces only, the search finds nothing, npos + 1 is 0,
            // and the width is 0.
            for (size_t k = 0; k < parts.size(); ++k) {
                const std::string& piece = parts[k].first;
                wordWidth += widthOf(parts[k].second, k + 1 < parts.size() ? piece : piece.substr(0, piece.find_last_not_of(' ') + 1));
            }
            // The first word of a line is never wrapped, so one wider than the limit overflows and
            // shows up in the layout's width, which fittedSize() relies on. With a limit of 100
            // and a line at 70, a word of 35 moves down.
            if (wrapAt > 0 && !line->placed.empty() && line->width + static_cast<float>(wordWidth) > static_cast<float>(wrapAt)) {
                // The spaces that ended the line do not push its words off centre.
                std::string& last = line->placed.back().text;
                last.erase(last.find_last_not_of(' ') + 1);
                line->width = line->placed.back().x + static_cast<float>(widthOf(line->placed.back().font, last));
                lines.emplace_back();
                // Adding a line may move the whole vector, so the pointer has to be taken again.
                line = &lines.back();
            }
            for (const auto& [piece, pf] : parts) {
                // Words of one run and font on one line are rendered together, so kerning between them holds.
                if (!line->placed.empty() && line->placed.back().font == pf) {
                    Placed& p = line->placed.back();
                    p.text += piece;
                    // The joined text is measured afresh from the piece's start, since with
                    // kerning its width need not equal the sum of its words.
                    line->width = p.x + static_cast<float>(widthOf(pf, p.text));
                } else {
                    // The piece starts where the line ends so far; its baseline stays 0 until the
                    // second pass knows the line's full ascent.
                    line->placed.push_back({piece, pf, px, line->width, 0});
                    line->width += static_cast<float>(widthOf(pf, piece));
                }
                grow(*line, pf);
            }
        }
    }

    float top = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        Line& l = lines[i];
        if (l.placed.empty()) {
            // A text such as "a\n" ends in a line that no break closed, so it has no emptyFont and
            // borrows the last font of the line above.
            TTF_Font* f = l.emptyFont ? l.emptyFont : (i > 0 && !lines[i - 1].placed.empty() ? lines[i - 1].placed.back().font : nullptr);
            if (f) grow(l, f);
        }
        // Mixed fonts can need more room than any one line skip: ascent 20 and descent 6 take 26
        // even where the skip is 24.
        const float height = static_cast<float>(std::max(l.skip, l.ascent + l.descent));
        for (Placed& p : l.placed) {
            p.baseline = top + static_cast<float>(l.ascent);
            out.placed.push_back(p);
            out.lineOf.push_back(static_cast<int>(i));
        }
        out.lineWidths.push_back(l.width);
        out.width = std::max(out.width, l.width);
        top += height;
    }
    out.height = top;
    return layouts_.emplace(std::move(key), std::move(out)).first->second;
}

// The font pointer is part of the key, so entries must not outlive their font: a font opened later
// could get the same address. Alpha is not in the key, as it is forced to 255 below.
const TextRenderer::Texture* TextRenderer::render(const Placed& p, SDL_Color colour) {
    const Uint32 rgb = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
    auto key = std::make_tuple(p.text, p.font, rgb);
    if (auto it = pieces_.find(key); it != pieces_.end()) {
        it->second.lastUsed = frame_;
        // Pieces of spaces only and failed renderings are kept too, with a null texture, so they
        // are not attempted again on each frame.
        return it->second.texture ? &it->second : nullptr;
    }
    Texture t;
    t.lastUsed = frame_;
    t.ascent = TTF_FontAscent(p.font);
    if (p.text.find_first_not_of(' ') != std::string::npos) {
        colour.a = 255;
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(p.font, p.text.c_str(), colour)) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, s);
            t.width = s->w;
            t.height = s->h;
            SDL_FreeSurface(s);
            if (t.texture) {
                SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
            }
        }
    }
    auto& stored = pieces_.emplace(std::move(key), t).first->second;
    return stored.texture ? &stored : nullptr;
}

int TextRenderer::fittedSize(const engine::UiText& text, const std::string& file, float canvasScale, float width,
                             float height) {
    const int w = static_cast<int>(std::floor(width)), h = static_cast<int>(std::floor(height));
    auto key = std::make_tuple(text.text, file, text.fontSize, text.resizeTextMinSize, canvasScale, w, h);
    if (auto it = fitted_.find(key); it != fitted_.end()) {
        // Only the fitted size is stamped here; the layout for it is stamped when layout() asks
        // layoutOf() for it next.
        it->second.second = frame_;
        return it->second.first;
    }
    // The largest size whose wrapped block fits both ways; a word longer than the width never fits
    // by wrapping, so width counts as much as height. Sizes are tried from the top down, once.
    const int lowest = std::max(1, std::min(text.resizeTextMinSize, text.fontSize));
    int size = text.fontSize;
    for (; size > lowest; --size) {
        // Each size tried leaves a layout in the cache and may open fonts at that size. From 40
        // with a minimum of 10, the loop tests 40 down to 11 and settles on 10 if none fits.
        const Layout& l = layoutOf(text, file, canvasScale, width, size);
        if (l.width <= static_cast<float>(w) && l.height <= static_cast<float>(h)) break;
    }
    if (size == lowest) {
        const Layout& l = layoutOf(text, file, canvasScale, width, size);
        // Once per text and box (the result is kept): a box too small for its text is an authoring fault.
        if (l.width > static_cast<float>(w) || l.height > static_cast<float>(h))
            engine::log("TextRenderer :: \"" + text.text + "\" does not fit its box even at size " + std::to_string(size));
    }
    fitted_.emplace(std::move(key), std::make_pair(size, frame_));
    return size;
}

// Appends to `out` without clearing it. The scale test is written as a negation so that NaN is
// turned away as well.
void TextRenderer::layout(const engine::UiText& text, const engine::Rect& rect, float canvasScale, std::vector<Piece>& out) {
    if (!ttfReady_ || text.text.empty() || !(canvasScale > 0)) return;
    const std::string& file = text.font && !text.font->file.empty() ? text.font->file : fallback_;
    const float width = rect.width * canvasScale;
    const int size = text.resizeTextForBestFit ? fittedSize(text, file, canvasScale, width, rect.height * canvasScale) : text.fontSize;
    const Layout& l = layoutOf(text, file, canvasScale, width, size);
    const SDL_Color colour{channel(text.color.r), channel(text.color.g), channel(text.color.b), 255};

    const float s = canvasScale;
    const float blockHeight = l.height / s;
    // This start value serves the upper alignments. In a rect at y 0 of height 100, a block 40
    // high gets its top at 100, at 70 when centred, and at 40 when at the bottom.
    float top = rect.y + rect.height;  // local y grows upwards
    using A = engine::TextAlign;
    switch (text.alignment) {
        case A::MiddleLeft: case A::MiddleCenter: case A::MiddleRight:
            top = rect.y + (rect.height + blockHeight) / 2;
            break;
        case A::LowerLeft: case A::LowerCenter: case A::LowerRight:
            top = rect.y + blockHeight;
            break;
        default:
            break;
    }
    for (size_t i = 0; i < l.placed.size(); ++i) {
        const Placed& p = l.placed[i];
        const Texture* t = render(p, colour);
        if (!t) continue;
        // Each line is aligned by its own width, not the block's, so short lines are centred or
        // pushed right separately.
        const float lineWidth = l.lineWidths[static_cast<size_t>(l.lineOf[i])] / s;
        float left = rect.x;
        switch (text.alignment) {
            case A::UpperCenter: case A::MiddleCenter: case A::LowerCenter:
                left = rect.x + (rect.width - lineWidth) / 2;
                break;
            case A::UpperRight: case A::MiddleRight: case A::LowerRight:
                left = rect.x + rect.width - lineWidth;
                break;
            default:
                break;
        }
        const float w = static_cast<float>(t->width) / s, h = static_cast<float>(t->height) / s;
        // Subtracting the piece's own ascent puts its baseline on the line's: with a line ascent
        // of 20, a piece of ascent 12 starts 8 pixels lower. Layout distances run downwards, hence
        // the subtraction from `top`, and the rect below starts at the piece's lower edge.
        const float pieceTop = top - (p.baseline - static_cast<float>(t->ascent)) / s;
        out.push_back({t->texture, {left + p.x / s, pieceTop - h, w, h}});
    }
}

// Call this after the frame's pieces are drawn, since it may destroy textures that layout() handed
// out.
void TextRenderer::endFrame() {
    ++frame_;
    // Each of the game's fonts may stand in for another at any size a text is tried at.
    if (fonts_.size() > kMaxFonts * (1 + glyphFonts_.size())) {
        // A window dragged through many sizes opens a font per size; start afresh rather than keep them.
        for (auto& [key, t] : pieces_)
            if (t.texture) SDL_DestroyTexture(t.texture);
        pieces_.clear();
        // Layouts hold pointers to the fonts closed below, so they have to go in the same step.
        layouts_.clear();
        fitted_.clear();
        for (auto& [key, f] : fonts_)
            if (f) TTF_CloseFont(f);
        fonts_.clear();
        return;
    }
    // An entry last used in frame 10 survives until frame_ reaches 131.
    const long oldest = frame_ - kKeepFrames;
    std::erase_if(layouts_, [&](const auto& kv) { return kv.second.lastUsed < oldest; });
    std::erase_if(fitted_, [&](const auto& kv) { return kv.second.second < oldest; });
    // Erased by hand because the texture must be destroyed before its entry, which holds the only
    // stored pointer to it, is gone.
    for (auto it = pieces_.begin(); it != pieces_.end();) {
        if (it->second.lastUsed < oldest) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = pieces_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace window
