// Damaged scene files (flipped bytes, cut-off text, pasted fragments, plain noise) are refused or
// loaded, never a crash: scene files are hand-edited, and the sanitizers watch every path here.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Probe.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"

using engine::Runtime;

namespace {

constexpr const char* kSeed = R"({"objects": [
  {"id": "canvas", "tag": "UI", "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [1, 1, 1]},
  {"id": "pic", "parent": "canvas", "components": [{"type": "UiImage", "color": "#FF8800", "sprite": "star"}]},
  {"id": "off", "parent": "canvas", "active": false},
  {"id": "p", "components": [{"type": "Probe", "label": "p", "count": 4, "speed": 0.5, "visible": true, "mood": "Calm",
    "offset": [1, 2, 3], "tint": [1, 0, 0, 1], "targets": ["pic", "off"], "buddy": "canvas", "image": "pic",
    "sprite": "star", "enabled": true}]}
]})";

// A small fixed generator, so a failure reproduces from its iteration number alone.
struct Rng {
    std::uint64_t s;
    std::uint32_t next() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(s >> 33);
    }
    size_t below(size_t n) { return n ? next() % n : 0; }
};

// Byte-level damage: mostly no longer JSON, which exercises the parser and its messages.
std::string damage(const std::string& seed, Rng& rng) {
    static const std::string tokens[] = {"{", "}", "[", "]", "\"", ",", ":", "null", "true", "-", "-0", "\\u0000",
                                         "\"parent\": \"p\"", "\"id\": \"canvas\"", "[[[[[[[[", "#", "0.5"};
    std::string t = seed;
    const int edits = 1 + static_cast<int>(rng.below(3));
    for (int e = 0; e < edits && !t.empty(); ++e) {
        const size_t at = rng.below(t.size());
        switch (rng.below(6)) {
            case 0: t[at] = static_cast<char>(rng.below(256)); break;
            case 1: t[at] = static_cast<char>(t[at] ^ (1 << rng.below(8))); break;
            case 2: t.resize(at); break;
            case 3: t.erase(at, 1 + rng.below(20)); break;
            case 4: t.insert(at, tokens[rng.below(std::size(tokens))]); break;
            default: {
                const size_t from = rng.below(t.size());
                t.insert(at, t.substr(from, 1 + rng.below(40)));
            }
        }
    }
    return t;
}

// Where the value that starts at `from` ends: a string, a bracketed block, or a bare word.
size_t valueEnd(const std::string& t, size_t from) {
    if (from >= t.size()) return from;
    if (t[from] == '"') {
        const size_t close = t.find('"', from + 1);
        return close == std::string::npos ? t.size() : close + 1;
    }
    if (t[from] == '[' || t[from] == '{') {
        int depth = 0;
        for (size_t i = from; i < t.size(); ++i) {
            if (t[i] == '[' || t[i] == '{') ++depth;
            if (t[i] == ']' || t[i] == '}') {
                if (--depth == 0) return i + 1;
            }
        }
        return t.size();
    }
    return t.find_first_of(",]}", from);
}

// Value-level damage: still JSON, but a value swapped for one of another type, another id or an
// edge of a range, so the field codecs, references and hierarchy checks get the faults.
std::string swapValues(const std::string& seed, Rng& rng) {
    static const std::string values[] = {"null", "true", "false", "0", "1.5", "-3", "2e9", "\"\"", "\"canvas\"",
                                         "\"pic\"", "\"p\"", "\"off\"", "\"ghost\"", "[]", "{}", "[1, 2]", "[1, 2, 3]",
                                         "{\"x\": 1, \"y\": 2, \"z\": 3}", "\"#FFF\"", "\"#FFFFFFFF\"", "\"Sleepy\"",
                                         "\"1, 2, 3\"", "[\"pic\", 7]", "\"star\"", "\"../star\""};
    std::string t = seed;
    const int edits = 1 + static_cast<int>(rng.below(2));
    for (int e = 0; e < edits; ++e) {
        size_t colon = t.find(':', rng.below(t.size()));
        if (colon == std::string::npos) colon = t.find(':');
        size_t from = t.find_first_not_of(' ', colon + 1);
        const size_t end = valueEnd(t, from);
        if (from == std::string::npos || end == std::string::npos) continue;
        t.replace(from, end - from, values[rng.below(std::size(values))]);
    }
    return t;
}

TEST(DamagedFiles, NeverCrashAndEveryRefusalSaysWhichFile) {
    Runtime rt;
    auto star = std::make_shared<engine::Sprite>();
    star->name = "star";
    rt.assets().add(star);
    rt.scenes().registerText("Seed", kSeed);
    std::string error;
    ASSERT_TRUE(rt.loadSceneNow("Seed", &error)) << error;

    Rng rng{20240601};
    int loaded = 0, refused = 0;
    for (int i = 0; i < 600; ++i) {
        std::string text;
        if (i % 10 == 9) {
            text.resize(rng.below(200));
            for (char& c : text) c = static_cast<char>(rng.below(256));
        } else if (i % 3 == 0) {
            text = damage(kSeed, rng);
        } else {
            text = swapValues(kSeed, rng);
        }
        SCOPED_TRACE("iteration " + std::to_string(i) + ": " + text);
        const std::string before = rt.sceneName();
        rt.scenes().registerText("Fuzz", text);
        error.clear();
        if (rt.loadSceneNow("Fuzz", &error)) {
            ++loaded;
            EXPECT_EQ(rt.sceneName(), "Fuzz");
        } else {
            ++refused;
            EXPECT_EQ(error.rfind("<Fuzz>: ", 0), 0u) << error;
            EXPECT_EQ(rt.sceneName(), before);
        }
        // The same text as a template, placed and then cleared away with the next frame.
        rt.scenes().registerText("templates/Fuzz", text);
        if (engine::Object* made = rt.instantiateTemplate("Fuzz")) rt.destroy(*made);
        rt.frame(0.02);
    }
    // Both outcomes must have been reached, or the mutations are not testing what they should.
    EXPECT_GT(loaded, 10);
    EXPECT_GT(refused, 100);
}

}  // namespace
