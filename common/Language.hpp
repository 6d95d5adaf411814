#pragma once
// The game's three languages, in the order the saved "Language" number and every per-language list
// (fonts, pictures, voices, text columns) use.

enum class Language { Korean = 0, English = 1, Vietnamese = 2 };

// A saved or computed language number; anything unknown is Korean, the scenes' own language.
constexpr Language languageOf(int number) {
    return number == 1 ? Language::English : number == 2 ? Language::Vietnamese : Language::Korean;
}

constexpr int numberOf(Language language) { return static_cast<int>(language); }
