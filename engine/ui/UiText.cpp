/*
 * Splits a text into runs of one font size in a single pass, with a stack of sizes so that a
 * closing tag returns to the size around it. plainText joins the pieces from runs, so both agree
 * on what counts as markup.
 */
#include "engine/ui/UiText.hpp"

#include <charconv>

#include "engine/reflect/Registration.hpp"

namespace engine {

namespace {

// Reads "<size=+N>", "<size=-N>" or "<size=N>" at `at`; returns the tag's length, 0 if it is not one.
size_t readOpenTag(const std::string& s, size_t at, int current, int& newSize) {
    static constexpr std::string_view open = "<size=";
    if (s.compare(at, open.size(), open) != 0) return 0;
    const size_t close = s.find('>', at + open.size());
    if (close == std::string::npos) return 0;
    std::string_view num(s.data() + at + open.size(), close - at - open.size());
    // The sign is taken off by hand because from_chars does not accept a leading plus.
    const bool relative = !num.empty() && (num[0] == '+' || num[0] == '-');
    const bool negative = relative && num[0] == '-';
    if (relative) num.remove_prefix(1);
    int n = 0;
    auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), n);
    // The digits must fill the whole value: "<size=40px>" or a number too large for an int is
    // rejected, and `newSize` stays untouched.
    if (num.empty() || ec != std::errc() || p != num.data() + num.size()) return 0;
    // From a current size of 36, "+10" gives 46, while "-40" gives -4, which is raised to 1.
    newSize = relative ? current + (negative ? -n : n) : n;
    if (newSize < 1) newSize = 1;
    return close + 1 - at;
}

}  // namespace

// An empty text gives no runs with rich text on, but one empty run with it off.
std::vector<UiText::Run> UiText::runs() const {
    std::vector<Run> out;
    if (!richText) {
        out.push_back({text, fontSize});
        return out;
    }
    static constexpr std::string_view closeTag = "</size>";
    // The base size stays at the bottom: a closing tag pops only when more than one entry is left,
    // so back() is valid throughout.
    std::vector<int> sizes{fontSize};
    std::string current;
    // Has to run before the stack changes, since the gathered text belongs to the size in force
    // until then. At size 36, "a<size=+10>b</size>c" becomes a at 36, b at 46 and c at 36.
    auto flush = [&] {
        if (!current.empty()) out.push_back({current, sizes.back()});
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        int size = 0;
        if (size_t n = readOpenTag(text, i, sizes.back(), size)) {
            flush();
            sizes.push_back(size);
            i += n;
        } else if (sizes.size() > 1 && text.compare(i, closeTag.size(), closeTag) == 0) {
            flush();
            sizes.pop_back();
            i += closeTag.size();
        } else {
            current.push_back(text[i++]);
        }
    }
    flush();
    return out;
}

std::string UiText::plainText() const {
    std::string out;
    for (auto& r : runs()) out += r.text;
    return out;
}

}  // namespace engine

// C++ needs this specialisation declared before any use that would instantiate the template, hence
// its place ahead of the registration.
template <>
struct engine::EnumNames<engine::TextAlign> {
    using E = engine::TextAlign;
    static constexpr std::pair<std::string_view, E> entries[] = {
        {"UpperLeft", E::UpperLeft},     {"UpperCenter", E::UpperCenter}, {"UpperRight", E::UpperRight},
        {"MiddleLeft", E::MiddleLeft},   {"MiddleCenter", E::MiddleCenter}, {"MiddleRight", E::MiddleRight},
        {"LowerLeft", E::LowerLeft},     {"LowerCenter", E::LowerCenter}, {"LowerRight", E::LowerRight}};
};

using engine::UiText;

HANGUL_REGISTER(UiText) {
    type.field("text", &UiText::text)
        .field("font", &UiText::font)
        .field("fontSize", &UiText::fontSize)
        .field("color", &UiText::color)
        .field("alignment", &UiText::alignment)
        .field("richText", &UiText::richText)
        .field("raycastTarget", &UiText::raycastTarget)
        .field("resizeTextForBestFit", &UiText::resizeTextForBestFit)
        .field("resizeTextMinSize", &UiText::resizeTextMinSize);
}
