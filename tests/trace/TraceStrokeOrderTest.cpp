// content/letters/strokes.json against the standard stroke order of the Korean primary-school
// textbooks (the reference its comment names): the number of strokes of every letter and the way each
// stroke goes, and the shapes a teacher corrects. Horizontals go left to right, verticals top to bottom, falling strokes to the lower left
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
    {"ㅂ", {"D", "D", "R", "R"}}, {"ㅅ", {"/", "\\"}}, {"ㅇ", {"O"}}, {"ㅈ", {"R/", "\\"}}, {"ㅊ", {"R", "R/", "\\"}},
    {"ㅋ", {"RD", "R"}}, {"ㅌ", {"R", "R", "DR"}}, {"ㅍ", {"R", "D", "D", "R"}}, {"ㅎ", {"R", "R", "O"}},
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

json letter(const json& data, const std::string& name) {
    for (const json& l : data["letters"])
        if (l["letter"] == name) return l["strokes"];
    ADD_FAILURE() << "no letter " << name;
    return json::array({json::array({json::array({0, 0}), json::array({0, 0})})});
}

double x(const json& point) { return point[0].get<double>(); }
double y(const json& point) { return point[1].get<double>(); }

TEST(StrokeOrder, TheShapesATeacherCorrects) {
    const json data = strokes();
    // In ㅘ ㅙ ㅚ the bar of ㅗ (stroke 2) runs right up to the first long vertical (stroke 3).
    for (const char* name : {"ㅘ", "ㅙ", "ㅚ"}) {
        SCOPED_TRACE(name);
        const json s = letter(data, name);
        EXPECT_NEAR(x(s[1].back()), x(s[2][0]), 1.0);
        EXPECT_NEAR(y(s[1].back()), y(s[1][0]), 0.0);
    }
    // The left half of ㄲ and ㄸ is narrower than the right, as in the school forms.
    for (auto [name, leftStrokes] : {std::pair{"ㄲ", 1}, std::pair{"ㄸ", 2}}) {
        SCOPED_TRACE(name);
        const json s = letter(data, name);
        auto width = [&](size_t from, size_t to) {
            double lo = 1e9, hi = -1e9;
            for (size_t k = from; k < to; ++k)
                for (const json& p : s[k]) lo = std::min(lo, x(p)), hi = std::max(hi, x(p));
            return hi - lo;
        };
        EXPECT_LT(width(0, leftStrokes) + 5, width(leftStrokes, s.size()));
    }
    // The top of ㅎ and ㅊ is the short flat stroke the stories, cards and tiles show (their pictures
    // are drawn in the game's font), centred over the long bar under it.
    for (const char* name : {"ㅎ", "ㅊ"}) {
        SCOPED_TRACE(name);
        const json s = letter(data, name);
        const json& top = s[0];
        const json& bar = s[1];
        ASSERT_EQ(top.size(), 2u);
        EXPECT_EQ(y(top[0]), y(top[1]));
        const double topLength = x(top[1]) - x(top[0]);
        const double barLength = x(bar[1]) - x(bar[0]);
        EXPECT_GT(topLength, 0);
        EXPECT_LT(topLength, barLength / 2);
        EXPECT_NEAR((x(top[0]) + x(top[1])) / 2, (x(bar[0]) + x(bar[1])) / 2, 4.0);
    }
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
