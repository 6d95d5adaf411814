#pragma once
// Hangul syllable blocks by Unicode's arithmetic: a block is U+AC00 + (initial × 21 + medial) × 28 +
// final, with 19 initials, 21 medials and 28 finals (0 is none). The letters a child drags are the
// compatibility jamo (ㄱ U+3131 … ㅣ U+3163); each has the roles it can take in a block, and a pair
// that makes no block (a vowel as an initial, ㄸ ㅃ ㅉ as a final) is refused, never guessed at.

#include <optional>
#include <string>
#include <string_view>

class HangulBlock {
public:
    static constexpr char32_t kFirst = 0xAC00, kLast = 0xD7A3;
    static constexpr int kInitials = 19, kMedials = 21, kFinals = 28;

    struct Parts {
        int initial = 0;  // 0..18
        int medial = 0;   // 0..20
        int final = 0;    // 0 none, 1..27
        bool operator==(const Parts&) const = default;
    };

    // Where a vowel sits beside its initial: right of it (ㅏ ㅐ ㅑ … ㅣ), below it (ㅗ ㅛ ㅜ ㅠ ㅡ), or
    // both below and right (ㅘ ㅙ ㅚ ㅝ ㅞ ㅟ ㅢ).
    enum class Shape { Right, Below, Both };

    static std::optional<char32_t> Compose(Parts parts);
    static std::optional<Parts> Decompose(char32_t block);

    // A compatibility jamo's index in each role, or nothing where it cannot take that role.
    static std::optional<int> InitialOf(char32_t jamo);
    static std::optional<int> MedialOf(char32_t jamo);
    static std::optional<int> FinalOf(char32_t jamo);
    // The compatibility jamo of a role's index (none for final 0 or an index out of range).
    static std::optional<char32_t> InitialJamo(int initial);
    static std::optional<char32_t> MedialJamo(int medial);
    static std::optional<char32_t> FinalJamo(int final);

    // The block of letters given as compatibility jamo (final may be 0 for none).
    static std::optional<char32_t> ComposeJamo(char32_t initial, char32_t medial, char32_t final = 0);

    static std::optional<Shape> ShapeOf(int medial);

    // One code point as UTF-8, and the only code point of a UTF-8 string (nothing for none or more).
    static std::string Utf8(char32_t c);
    static std::optional<char32_t> Single(std::string_view utf8);
};
