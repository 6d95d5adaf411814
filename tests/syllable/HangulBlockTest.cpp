// The block arithmetic: every block decomposes and composes back, the letters a child drags take
// only the roles Hangul gives them, and the blocks of a table of known syllables.

#include <gtest/gtest.h>

#include "syllable/HangulBlock.hpp"

namespace {

using H = HangulBlock;

// gtest cannot print a char32_t; compare and show code points as numbers.
uint32_t cp(std::optional<char32_t> c) { return c ? static_cast<uint32_t>(*c) : 0xFFFFFFFF; }

TEST(HangulBlock, EveryBlockRoundTrips) {
    int blocks = 0;
    for (char32_t c = H::kFirst; c <= H::kLast; ++c, ++blocks) {
        const std::optional<H::Parts> p = H::Decompose(c);
        ASSERT_TRUE(p) << cp(c);
        ASSERT_EQ(cp(H::Compose(*p)), cp(c));
        // The same block from the letters themselves.
        const char32_t fin = p->final ? *H::FinalJamo(p->final) : 0;
        ASSERT_EQ(cp(H::ComposeJamo(*H::InitialJamo(p->initial), *H::MedialJamo(p->medial), fin)), cp(c));
    }
    EXPECT_EQ(blocks, H::kInitials * H::kMedials * H::kFinals);
    EXPECT_FALSE(H::Decompose(H::kFirst - 1));
    EXPECT_FALSE(H::Decompose(H::kLast + 1));
    EXPECT_FALSE(H::Compose({19, 0, 0}));
    EXPECT_FALSE(H::Compose({0, 21, 0}));
    EXPECT_FALSE(H::Compose({0, 0, 28}));
    EXPECT_FALSE(H::Compose({-1, 0, 0}));
}

TEST(HangulBlock, LettersMakeTheirSyllables) {
    struct Case {
        const char* initial;
        const char* medial;
        const char* final;
        const char* block;
        H::Shape shape;
    };
    const Case cases[] = {
        {"ㄱ", "ㅏ", "", "가", H::Shape::Right},  {"ㄴ", "ㅗ", "", "노", H::Shape::Below},
        {"ㄱ", "ㅏ", "ㅇ", "강", H::Shape::Right}, {"ㅎ", "ㅣ", "ㅎ", "힣", H::Shape::Right},
        {"ㅇ", "ㅡ", "", "으", H::Shape::Below},  {"ㄲ", "ㅜ", "ㅁ", "꿈", H::Shape::Below},
        // Every compound vowel.
        {"ㄱ", "ㅐ", "", "개", H::Shape::Right},  {"ㅇ", "ㅒ", "", "얘", H::Shape::Right},
        {"ㄱ", "ㅔ", "", "게", H::Shape::Right},  {"ㅇ", "ㅖ", "", "예", H::Shape::Right},
        {"ㄱ", "ㅘ", "", "과", H::Shape::Both},   {"ㄷ", "ㅙ", "", "돼", H::Shape::Both},
        {"ㅅ", "ㅚ", "", "쇠", H::Shape::Both},   {"ㅁ", "ㅝ", "", "뭐", H::Shape::Both},
        {"ㄱ", "ㅞ", "", "궤", H::Shape::Both},   {"ㄱ", "ㅟ", "", "귀", H::Shape::Both},
        {"ㅇ", "ㅢ", "", "의", H::Shape::Both},
        // Every double final.
        {"ㅂ", "ㅏ", "ㄲ", "밖", H::Shape::Right}, {"ㄴ", "ㅓ", "ㄳ", "넋", H::Shape::Right},
        {"ㅇ", "ㅏ", "ㄵ", "앉", H::Shape::Right}, {"ㅁ", "ㅏ", "ㄶ", "많", H::Shape::Right},
        {"ㄷ", "ㅏ", "ㄺ", "닭", H::Shape::Right}, {"ㅅ", "ㅏ", "ㄻ", "삶", H::Shape::Right},
        {"ㅇ", "ㅕ", "ㄼ", "엷", H::Shape::Right}, {"ㄱ", "ㅗ", "ㄽ", "곬", H::Shape::Below},
        {"ㅎ", "ㅏ", "ㄾ", "핥", H::Shape::Right}, {"ㅇ", "ㅡ", "ㄿ", "읊", H::Shape::Below},
        {"ㅅ", "ㅣ", "ㅀ", "싫", H::Shape::Right}, {"ㄱ", "ㅏ", "ㅄ", "값", H::Shape::Right},
        {"ㅇ", "ㅣ", "ㅆ", "있", H::Shape::Right},
    };
    for (const Case& c : cases) {
        const char32_t fin = *c.final ? *H::Single(c.final) : 0;
        const std::optional<char32_t> block = H::ComposeJamo(*H::Single(c.initial), *H::Single(c.medial), fin);
        ASSERT_TRUE(block) << c.block;
        EXPECT_EQ(H::Utf8(*block), c.block);
        EXPECT_EQ(H::ShapeOf(H::Decompose(*block)->medial), c.shape) << c.block;
    }
}

TEST(HangulBlock, PairsThatMakeNoSyllableAreRefused) {
    struct Case {
        const char* initial;
        const char* medial;
        const char* final;
    };
    const Case refused[] = {
        {"ㅏ", "ㅏ", ""},   // a vowel as the initial
        {"ㄱ", "ㄴ", ""},   // a consonant as the medial
        {"ㄱ", "ㅏ", "ㅏ"},  // a vowel as the final
        {"ㄱ", "ㅏ", "ㄸ"}, {"ㄱ", "ㅏ", "ㅃ"}, {"ㄱ", "ㅏ", "ㅉ"},  // doubles that close nothing
        {"ㄳ", "ㅏ", ""},   // a double final is no initial
        {"a", "ㅏ", ""},    // not a letter at all
        {"가", "ㅏ", ""},   // a whole block is not a letter
    };
    for (const Case& c : refused) {
        const char32_t fin = *c.final ? *H::Single(c.final) : 0;
        EXPECT_FALSE(H::ComposeJamo(*H::Single(c.initial), *H::Single(c.medial), fin))
            << c.initial << c.medial << c.final;
    }
    EXPECT_FALSE(H::MedialJamo(21));
    EXPECT_FALSE(H::FinalJamo(0)) << "final 0 is none, not a letter";
    EXPECT_FALSE(H::ShapeOf(-1));
}

TEST(HangulBlock, Utf8RoundTripsAndRefusesWhatIsNotOneCharacter) {
    for (char32_t c : {U'a', U'é', U'ㄱ', U'가', U'힣', U'😀'}) EXPECT_EQ(cp(H::Single(H::Utf8(c))), cp(c));
    for (const char* bad : {"", "가나", "\xEA\xB0", "\xC0\x80", "\xED\xA0\x80", "\xFF"}) EXPECT_FALSE(H::Single(bad)) << bad;
}

}  // namespace
