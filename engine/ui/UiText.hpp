#pragma once
// A UI text: its string, font, size and colour. Rich text may change the size of a run:
// "<size=+10>큰</size> 글자" (relative) or "<size=40>…</size>" (absolute).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Font.hpp"

namespace engine {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class UiText : public Component {
public:
    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 36;
    Color color{0.196f, 0.196f, 0.196f, 1};
    TextAlign alignment = TextAlign::MiddleCenter;
    bool richText = true;
    bool raycastTarget = false;
    // Best fit: where the text, wrapped at the rect's width, would not fit the rect at `fontSize`, it
    // is drawn at the largest size down to `resizeTextMinSize` at which it does (at the minimum it may
    // still overflow, which the window logs).
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;

    // One stretch of text drawn at one size, the markup taken out.
    struct Run {
        std::string text;
        int size;
    };
    // The text cut into runs by its size markup (the whole text as one run without rich text).
    // Unknown or unbalanced tags are shown as written.
    std::vector<Run> runs() const;
    // The text without markup.
    std::string plainText() const;
};

}  // namespace engine
