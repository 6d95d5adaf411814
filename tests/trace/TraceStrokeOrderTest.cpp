// content/letters/strokes.json against the standard stroke order of the Korean primary-school
// textbooks (the reference its comment names): the number of strokes of every letter and the way each
// stroke goes. Horizontals go left to right, verticals top to bottom, falling strokes to the lower left
// or lower right, and a circle starts at its top and turns to the left.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;

json strokes() {
    std::ifstream in(std::string(HANGUL_CONTENT_DIR) + "/letters/strokes.json");
    return json::parse(in);
}

// Each stroke as the directions of its segments, repeats merged: R right, D down, '/' falling to the
// lower left, '\' falling to the lower right, L and U the wrong ways, O a circle drawn as taught.
// A segment within about 8.5 degrees of an axis counts as along it.
std::string directions(const json& stroke) {
    const size_t n = stroke.size();
    if (n > 2 && stroke[0] == stroke[n - 1]) {
        // A circle: it starts at its top and its first move is to the left, which on paper (y down)
        // makes the area it winds round negative.
        double area = 0, top = 1e9;
        for (size_t i = 0; i + 1 < n; ++i) {
            area += stroke[i][0].get<double>() * stroke[i + 1][1].get<double>() -
                    stroke[i + 1][0].get<double>() * stroke[i][1].get<double>();
            top = std::min(top, stroke[i][1].get<double>());
        }
        const bool fromTop = stroke[0][1].get<double>() == top;
        const bool leftFirst = stroke[1][0].get<double>() < stroke[0][0].get<double>();
        return fromTop && leftFirst && area < 0 ? "O" : "o";
    }
    std::string out;
    for (size_t i = 0; i + 1 < n; ++i) {
        const double dx = stroke[i + 1][0].get<double>() - stroke[i][0].get<double>();
        const double dy = stroke[i + 1][1].get<double>() - stroke[i][1].get<double>();
        char c;
        if (std::fabs(dy) <= 0.15 * std::fabs(dx))
            c = dx > 0 ? 'R' : 'L';
        else if (std::fabs(dx) <= 0.15 * std::fabs(dy))
            c = dy > 0 ? 'D' : 'U';
        else
            c = dy < 0 ? 'U' : dx < 0 ? '/' : '\\';
        if (out.empty() || out.back() != c) out += c;
    }
    return out;
}

const std::map<std::string, std::vector<std::string>> kStandard = {
    {"ㄱ", {"RD"}}, {"ㄴ", {"DR"}}, {"ㄷ", {"R", "DR"}}, {"ㄹ", {"RD", "R", "DR"}}, {"ㅁ", {"D", "RD", "R"}},
    {"ㅂ", {"D", "D", "R", "R"}}, {"ㅅ", {"/", "\\"}}, {"ㅇ", {"O"}}, {"ㅈ", {"R/", "\\"}}, {"ㅊ", {"D", "R/", "\\"}},
    {"ㅋ", {"RD", "R"}}, {"ㅌ", {"R", "R", "DR"}}, {"ㅍ", {"R", "D", "D", "R"}}, {"ㅎ", {"D", "R", "O"}},
    {"ㅏ", {"D", "R"}}, {"ㅑ", {"D", "R", "R"}}, {"ㅓ", {"R", "D"}}, {"ㅕ", {"R", "R", "D"}}, {"ㅗ", {"D", "R"}},
    {"ㅛ", {"D", "D", "R"}}, {"ㅜ", {"R", "D"}}, {"ㅠ", {"R", "D", "D"}}, {"ㅡ", {"R"}}, {"ㅣ", {"D"}},
    {"ㄲ", {"RD", "RD"}}, {"ㄸ", {"R", "DR", "R", "DR"}}, {"ㅃ", {"D", "D", "R", "R", "D", "D", "R", "R"}},
    {"ㅆ", {"/", "\\", "/", "\\"}}, {"ㅉ", {"R/", "\\", "R/", "\\"}},
    {"ㅐ", {"D", "R", "D"}}, {"ㅒ", {"D", "R", "R", "D"}}, {"ㅔ", {"R", "D", "D"}}, {"ㅖ", {"R", "R", "D", "D"}},
    {"ㅘ", {"D", "R", "D", "R"}}, {"ㅙ", {"D", "R", "D", "R", "D"}}, {"ㅚ", {"D", "R", "D"}},
    {"ㅝ", {"R", "D", "R", "D"}}, {"ㅞ", {"R", "D", "R", "D", "D"}}, {"ㅟ", {"R", "D", "D"}}, {"ㅢ", {"R", "D"}},
};

TEST(StrokeOrder, EveryLetterHasTheTextbooksStrokeCountAndEachStrokeGoesTheTaughtWay) {
    const json data = strokes();
    std::map<std::string, bool> checked;
    for (const json& letter : data["letters"]) {
        const std::string name = letter["letter"];
        SCOPED_TRACE(name);
        auto want = kStandard.find(name);
        ASSERT_NE(want, kStandard.end()) << "a letter the table does not know";
        ASSERT_EQ(letter["strokes"].size(), want->second.size());
        for (size_t k = 0; k < want->second.size(); ++k)
            EXPECT_EQ(directions(letter["strokes"][k]), want->second[k]) << "stroke " << k + 1;
        checked[name] = true;
    }
    EXPECT_EQ(checked.size(), kStandard.size());
}

TEST(StrokeOrder, TheRowsOfTheThreeScenesAreTheFortyLettersAndTheDataNamesItsReference) {
    const json data = strokes();
    EXPECT_NE(data["comment"].get<std::string>().find("초등 국어 교과서"), std::string::npos);
    std::map<std::string, int> seen;
    for (const char* scene : {"HangulTrace_00", "HangulTrace_01", "HangulTrace_02"})
        for (const json& letter : data["scenes"][scene]) ++seen[letter.get<std::string>()];
    EXPECT_EQ(data["scenes"]["HangulTrace_00"].size(), 14u);
    EXPECT_EQ(data["scenes"]["HangulTrace_01"].size(), 10u);
    EXPECT_EQ(data["scenes"]["HangulTrace_02"].size(), 16u);
    EXPECT_EQ(seen.size(), kStandard.size());
    for (auto& [letter, count] : seen) EXPECT_EQ(count, 1) << letter;
}

}  // namespace
