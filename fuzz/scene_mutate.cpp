// Structure-aware scenes: one of the shipped scenes, changed in a few places the way a damaged or
// hand-edited file would be (a field set to an extreme, the wrong type, another object's id, a key
// or an object gone), loaded on one screen class and language, then played for a few seconds of
// random taps, drags, extra fingers and back keys. Input bytes:
//   [scene] [screen] [language] [n] n x [what, where (2), value (2)]  then input events of 4 bytes.

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/Script.hpp"
#include "app/script/ScriptRunner.hpp"
#include "fuzz/FuzzGame.hpp"

namespace {

using nlohmann::json;

const std::vector<std::string>& sceneNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        std::ifstream in(std::string(HANGUL_CONTENT_DIR) + "/build.json");
        const json build = json::parse(in, nullptr, false);
        if (build.is_object() && build.contains("scenes"))
            for (const auto& n : build["scenes"]) out.push_back(n.get<std::string>());
        out.push_back("PaintTest");
        return out;
    }();
    return names;
}

const json& sceneJson(const std::string& name) {
    static std::map<std::string, json> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        std::ifstream in(std::string(HANGUL_CONTENT_DIR) + "/scenes/" + name + ".json");
        it = cache.emplace(name, json::parse(in, nullptr, false)).first;
    }
    return it->second;
}

struct Bytes {
    const std::uint8_t* p;
    std::size_t n;
    std::uint8_t u8() {
        if (!n) return 0;
        --n;
        return *p++;
    }
    std::uint16_t u16() { return static_cast<std::uint16_t>(u8() | (u8() << 8)); }
};

// Places a mutation can land: component fields and object keys, by JSON pointer.
void collectLeaves(const json& scene, std::vector<json::json_pointer>& out) {
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) return;
    const auto& objects = scene["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const json::json_pointer obj = json::json_pointer("/objects") / i;
        for (auto& [key, value] : objects[i].items()) {
            if (key == "components" && value.is_array()) {
                for (std::size_t c = 0; c < value.size(); ++c)
                    for (auto& [field, v] : value[c].items())
                        if (field != "type") out.push_back(obj / "components" / c / field);
            } else {
                out.push_back(obj / key);
            }
        }
    }
}

json extreme(std::uint16_t k, const json& scene) {
    static const std::array<json, 20> table = {
        json(0), json(-1), json(1), json(std::numeric_limits<int>::max()), json(std::numeric_limits<int>::min()),
        json(1e300), json(-1e300), json(1e-45), json(3.4e38), json(-0.0), json(0.5), json(65536),
        json(""), json("x"), json(nullptr), json(true), json::array(), json::object(), json({1, 2}),
        json({1e30, -1e30, 1e30, 1e30})};
    if (k % 4 == 3 && scene.contains("objects") && !scene["objects"].empty()) {
        // Another object's id: references to the wrong kind of thing.
        const auto& objs = scene["objects"];
        const auto& o = objs[(k / 4) % objs.size()];
        if (o.contains("id")) return o["id"];
    }
    return table[(k / 4) % table.size()];
}

void mutate(json& scene, Bytes& in) {
    std::vector<json::json_pointer> leaves;
    collectLeaves(scene, leaves);
    const int count = in.u8() % 8;
    for (int m = 0; m < count && !leaves.empty(); ++m) {
        const std::uint8_t what = in.u8();
        const json::json_pointer& at = leaves[in.u16() % leaves.size()];
        const std::uint16_t value = in.u16();
        if (!scene.contains(at)) continue;
        switch (what % 4) {
            case 0: scene[at] = extreme(value, scene); break;
            case 1: scene[at] = static_cast<int>(static_cast<std::int16_t>(value)); break;
            case 2: scene[at.parent_pointer()].erase(at.back()); break;
            case 3:
                // An object gone, leaving every reference to it dangling.
                if (scene["objects"].size() > 1) scene["objects"].erase(value % scene["objects"].size());
                return;  // the leaf list no longer matches
        }
    }
}

// The rest of the input as runner commands: the same path the game's own scripts take.
std::string events(Bytes& in, int width, int height) {
    std::ostringstream s;
    int frames = 0;
    while (in.n >= 4 && frames < 600) {
        const std::uint8_t kind = in.u8();
        const int x = in.u8() * width / 255, y = in.u8() * height / 255;
        const int n = 1 + in.u8() % 20;
        switch (kind % 8) {
            case 0: s << "tap " << x << ' ' << y << '\n'; break;
            case 1: s << "press " << x << ' ' << y << '\n'; break;
            case 2: s << "move " << x << ' ' << y << '\n'; break;
            case 3: s << "release " << x << ' ' << y << '\n'; break;
            case 4: s << "touch " << 1 + kind / 8 % 3 << " began " << x << ' ' << y << '\n'; break;
            case 5: s << "touch " << 1 + kind / 8 % 3 << (kind & 0x80 ? " ended " : " moved ") << x << ' ' << y << '\n'; break;
            case 6: s << "key back\n"; break;
            case 7: break;
        }
        s << "frames " << n << '\n';
        frames += n;
    }
    s << "frames 30\n";
    return s.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in{data, size};
    const auto& names = sceneNames();
    if (names.empty()) return 0;
    const std::string& name = names[in.u8() % names.size()];
    static const int screens[][2] = {{1024, 768}, {1280, 800}, {1920, 1080}, {2340, 1080}, {2732, 2048}, {800, 450}};
    const auto& screen = screens[in.u8() % std::size(screens)];
    static const char* languages[] = {"Korean", "English", "Vietnamese"};
    const char* language = languages[in.u8() % 3];

    json scene = sceneJson(name);
    if (scene.is_discarded()) return 0;
    mutate(scene, in);

    script::ParseError error;
    auto parsed = script::Script::parse("screen " + std::to_string(screen[0]) + " " + std::to_string(screen[1]) +
                                            "\nlanguage " + language + "\nscene " + name + "\n" +
                                            events(in, screen[0], screen[1]),
                                        error);
    if (!parsed) std::abort();  // the commands are ours: they must parse
    auto rt = fuzz::freshRuntime();
    rt->scenes().registerText(name, scene.dump(-1, ' ', false, json::error_handler_t::replace));
    script::RunnerOptions options;
    options.scriptName = "fuzz.script";
    script::ScriptRunner runner(*rt, options);
    (void)runner.run(*parsed);
    return 0;
}
