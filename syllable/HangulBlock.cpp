/*
 * Converts between Hangul blocks, the indices of their parts, jamo letters and UTF-8 text. The
 * three tables tie the letters to the arithmetic: a jamo's position in its table is the index
 * Compose multiplies, so moving an entry would build wrong syllables. ComposeJamo chains the two
 * steps, lookup and then Compose. Functions that return an optional answer bad input with nullopt.
 */
#include "syllable/HangulBlock.hpp"

#include <array>

namespace {

// The compatibility jamo in each role's order (Unicode's order of the conjoining jamo).
constexpr std::array<char32_t, HangulBlock::kInitials> kInitialJamo = {
    U'ㄱ', U'ㄲ', U'ㄴ', U'ㄷ', U'ㄸ', U'ㄹ', U'ㅁ', U'ㅂ', U'ㅃ', U'ㅅ', U'ㅆ', U'ㅇ', U'ㅈ', U'ㅉ', U'ㅊ', U'ㅋ', U'ㅌ', U'ㅍ', U'ㅎ'};
constexpr std::array<char32_t, HangulBlock::kMedials> kMedialJamo = {
    U'ㅏ', U'ㅐ', U'ㅑ', U'ㅒ', U'ㅓ', U'ㅔ', U'ㅕ', U'ㅖ', U'ㅗ', U'ㅘ', U'ㅙ', U'ㅚ', U'ㅛ', U'ㅜ', U'ㅝ', U'ㅞ', U'ㅟ', U'ㅠ', U'ㅡ', U'ㅢ', U'ㅣ'};
// Final 0 is none; ㄸ ㅃ ㅉ close no syllable, so they are not here.
constexpr std::array<char32_t, HangulBlock::kFinals> kFinalJamo = {
    0,     U'ㄱ', U'ㄲ', U'ㄳ', U'ㄴ', U'ㄵ', U'ㄶ', U'ㄷ', U'ㄹ', U'ㄺ', U'ㄻ', U'ㄼ', U'ㄽ', U'ㄾ',
    U'ㄿ', U'ㅀ', U'ㅁ', U'ㅂ', U'ㅄ', U'ㅅ', U'ㅆ', U'ㅇ', U'ㅈ', U'ㅊ', U'ㅋ', U'ㅌ', U'ㅍ', U'ㅎ'};

template <size_t N>
std::optional<int> indexIn(const std::array<char32_t, N>& table, char32_t jamo) {
    // Zero fills slot 0 of kFinalJamo, so without this test it would be found there as a letter.
    if (jamo == 0) return std::nullopt;
    for (size_t i = 0; i < N; ++i)
        if (table[i] == jamo) return static_cast<int>(i);
    return std::nullopt;
}

template <size_t N>
std::optional<char32_t> jamoAt(const std::array<char32_t, N>& table, int i) {
    // The zero entry counts as no letter, which makes FinalJamo(0) empty just like an index out of
    // range.
    if (i < 0 || i >= static_cast<int>(N) || table[i] == 0) return std::nullopt;
    return table[i];
}

}  // namespace

std::optional<char32_t> HangulBlock::Compose(Parts p) {
    if (p.initial < 0 || p.initial >= kInitials || p.medial < 0 || p.medial >= kMedials || p.final < 0 ||
        p.final >= kFinals)
        return std::nullopt;
    // The largest indices 18, 20 and 27 give (18 × 21 + 20) × 28 + 27 = 11171, which added to
    // U+AC00 is exactly kLast.
    return kFirst + static_cast<char32_t>((p.initial * kMedials + p.medial) * kFinals + p.final);
}

std::optional<HangulBlock::Parts> HangulBlock::Decompose(char32_t block) {
    if (block < kFirst || block > kLast) return std::nullopt;
    const int s = static_cast<int>(block - kFirst);
    // Undoes Compose: each initial spans 21 × 28 = 588 blocks. For 한 (U+D55C) s is 10588, giving
    // initial 18 (ㅎ), medial 4 / 28 = 0 (ㅏ) and final 4 (ㄴ).
    return Parts{s / (kMedials * kFinals), s % (kMedials * kFinals) / kFinals, s % kFinals};
}

std::optional<int> HangulBlock::InitialOf(char32_t jamo) { return indexIn(kInitialJamo, jamo); }
std::optional<int> HangulBlock::MedialOf(char32_t jamo) { return indexIn(kMedialJamo, jamo); }
std::optional<int> HangulBlock::FinalOf(char32_t jamo) {
    const std::optional<int> i = indexIn(kFinalJamo, jamo);
    return i && *i > 0 ? i : std::nullopt;
}
std::optional<char32_t> HangulBlock::InitialJamo(int i) { return jamoAt(kInitialJamo, i); }
std::optional<char32_t> HangulBlock::MedialJamo(int i) { return jamoAt(kMedialJamo, i); }
std::optional<char32_t> HangulBlock::FinalJamo(int i) { return jamoAt(kFinalJamo, i); }

std::optional<char32_t> HangulBlock::ComposeJamo(char32_t initial, char32_t medial, char32_t final) {
    const std::optional<int> i = InitialOf(initial), m = MedialOf(medial);
    // A final of 0 means an open syllable and becomes index 0 here, because FinalOf would refuse
    // it.
    const std::optional<int> f = final == 0 ? std::optional<int>(0) : FinalOf(final);
    if (!i || !m || !f) return std::nullopt;
    return Compose({*i, *m, *f});
}

std::optional<HangulBlock::Shape> HangulBlock::ShapeOf(int medial) {
    // Works from the letter rather than the index, so a medial outside 0..20 is refused by
    // MedialJamo.
    const std::optional<char32_t> v = MedialJamo(medial);
    if (!v) return std::nullopt;
    switch (*v) {
        case U'ㅗ': case U'ㅛ': case U'ㅜ': case U'ㅠ': case U'ㅡ': return Shape::Below;
        case U'ㅘ': case U'ㅙ': case U'ㅚ': case U'ㅝ': case U'ㅞ': case U'ㅟ': case U'ㅢ': return Shape::Both;
        default: return Shape::Right;
    }
}

std::string HangulBlock::Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Three bytes cover all jamo and blocks used here: ㄱ (U+3131) becomes E3 84 B1.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::optional<char32_t> HangulBlock::Single(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const auto b0 = static_cast<unsigned char>(s[0]);
    // The lead byte's high bits tell the length; a stray continuation byte (10xxxxxx) gives 0 and
    // is refused.
    size_t n = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    // The size must match exactly, so a cut-off character and a string of two characters both
    // fail.
    if (n == 0 || s.size() != n) return std::nullopt;
    // The mask keeps the lead byte's payload: for n = 3, 0x7F >> 3 is 0x0F.
    char32_t c = n == 1 ? b0 : b0 & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin is indexed by length: C0 80 decodes to 0, below the 0x80 that two bytes must reach, and
    // is refused.
    if (c < kMin[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
}
