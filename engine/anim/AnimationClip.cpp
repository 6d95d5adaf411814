/*
 * Turns the text of a clip's JSON file into a checked AnimationClip, or into null and an error
 * message. parse() is the core, and load() puts a file read in front of it: ContentReader gives
 * the JSON tree, then a ClipReader walks it and fills the clip. The length is read first, since
 * key and event times are checked against it. Curve, sprite and active tracks share one key loop,
 * which hands each key with a good time to the track's own check. The first failure ends the walk
 * and the part-filled clip is dropped, so a caller gets a whole clip or none.
 */
#include "engine/anim/AnimationClip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/ContentReader.hpp"

namespace engine {

namespace {

using json = nlohmann::json;

// The reading methods return false once a reason has been noted with its JSON path, and their
// callers pass that false straight up, so nothing after the first fault is read.
class ClipReader : public ContentReader {
  public:
    explicit ClipReader(const AnimationClip::SpriteResolver& sprites) : sprites_(sprites) {}

    // Only the length must be there: an absent loop or list leaves the clip's default. On false, c
    // may be part-filled and must not be used.
    bool run(const json& root, AnimationClip& c) {
        if (!keys(root, "", {"length", "loop", "curves", "sprites", "active", "events"})) return false;
        auto length = root.find("length");
        if (length == root.end()) return fail("/length", "missing");
        // The local iterator hides the reader's method of the same name, hence this->. c.length
        // has to be set before the lists below are read, as their times are compared with it.
        if (!this->length(*length, "/length", c.length)) return false;
        if (auto it = root.find("loop"); it != root.end() && !boolean(*it, "/loop", c.loop)) return false;
        if (!list(root, "curves", [&](const json& j, const std::string& p) { return curve(j, p, c); }))
            return false;
        if (!list(root, "sprites", [&](const json& j, const std::string& p) { return spriteTrack(j, p, c); }))
            return false;
        if (!list(root, "active", [&](const json& j, const std::string& p) { return activeTrack(j, p, c); }))
            return false;
        if (!list(root, "events", [&](const json& j, const std::string& p) {
                KeyedEvent e;
                if (!event(j, p, c.length, e)) return false;
                c.events.push_back(std::move(e));
                return true;
            }))
            return false;
        // Events may stand in the file in whatever order, unlike the keys of a track. The sort is
        // stable, so two events both at 0.5 keep their file order.
        std::stable_sort(c.events.begin(), c.events.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        return true;
    }

  private:
    // Calls each for the elements of an optional top-level list, with a path such as /curves/2 for
    // messages. A missing list counts as empty, but a value of another type is refused.
    template <typename Fn>
    bool list(const json& root, const char* key, Fn&& each) {
        auto it = root.find(key);
        if (it == root.end()) return true;
        const std::string path = std::string("/") + key;
        if (!it->is_array()) return fail(path, "expected a list");
        for (size_t i = 0; i < it->size(); ++i)
            if (!each((*it)[i], path + "/" + std::to_string(i))) return false;
        return true;
    }

    // The path is optional: without it, out keeps the empty string its caller made it with, which
    // stands for the playing object itself.
    bool trackPath(const json& j, const std::string& path, std::string& out) {
        auto it = j.find("path");
        if (it == j.end()) return true;
        if (!it->is_string()) return fail(path + "/path", "expected a string");
        out = it->get<std::string>();
        return true;
    }

    // The keys of any track: present, a list, each in time order within the clip.
    template <typename Fn>
    bool trackKeys(const json& j, const std::string& path, double length, Fn&& each) {
        auto it = j.find("keys");
        if (it == j.end()) return fail(path + "/keys", "missing");
        if (!it->is_array()) return fail(path + "/keys", "expected a list");
        // stepAt() returns a reference to a key without testing for an empty list, so an empty
        // track must not get past here.
        if (it->empty()) return fail(path + "/keys", "a track needs at least one key");
        // Below the earliest time allowed, so that a first key at 0 passes the order test.
        double last = -1;
        for (size_t i = 0; i < it->size(); ++i) {
            const json& k = (*it)[i];
            const std::string kp = path + "/keys/" + std::to_string(i);
            if (!k.is_object()) return fail(kp, "expected an object");
            auto time = k.find("time");
            if (time == k.end()) return fail(kp + "/time", "missing");
            double t = 0;
            if (!number(*time, kp + "/time", t)) return false;
            if (t < 0 || t > length)
                return fail(kp + "/time", "outside the clip (0 to " + Value(length).toText() + " s)");
            // Equal times are refused too: in the first curve, keys at 0, 0.5 and 0.5 fail at
            // /curves/0/keys/2/time.
            if (t <= last) return fail(kp + "/time", "keys out of time order");
            last = t;
            if (!each(k, kp, static_cast<float>(t))) return false;
        }
        return true;
    }

    // The curve is built in a local and joins the clip only when its keys have passed and slopes()
    // has filled in the stretch fields that sampling reads.
    bool curve(const json& j, const std::string& path, AnimationClip& c) {
        if (!keys(j, path, {"path", "property", "keys"})) return false;
        AnimationClip::Curve curve;
        if (!trackPath(j, path, curve.path)) return false;
        auto prop = j.find("property");
        if (prop == j.end()) return fail(path + "/property", "missing");
        std::string name;
        if (!string(*prop, path + "/property", name)) return false;
        const auto& names = AnimationClip::propertyNames();
        auto found = std::find_if(names.begin(), names.end(), [&](const char* n) { return name == n; });
        if (found == names.end()) return fail(path + "/property", "unknown property '" + name + "'");
        // The position in the name table is the enum value: localScale.y stands at index 7, which
        // is Property::ScaleY.
        curve.property = static_cast<AnimationClip::Property>(found - names.begin());
        if (!trackKeys(j, path, c.length, [&](const json& k, const std::string& kp, float t) {
                if (!keys(k, kp, {"time", "value", "tangent"})) return false;
                AnimationClip::Key key;
                key.time = t;
                auto v = k.find("value");
                if (v == k.end()) return fail(kp + "/value", "missing");
                double value = 0;
                if (!number(*v, kp + "/value", value)) return false;
                key.value = static_cast<float>(value);
                // Tested after narrowing: 1e39 is finite as a double but too large for a float,
                // and an infinite key would spoil the slopes around it.
                if (!std::isfinite(key.value)) return fail(kp + "/value", "expected a finite number");
                // A key without a tangent stays Smooth, the default in Key.
                if (auto tg = k.find("tangent"); tg != k.end()) {
                    std::string mode;
                    if (!string(*tg, kp + "/tangent", mode)) return false;
                    if (mode == "constant")
                        key.tangent = AnimationClip::Tangent::Constant;
                    else if (mode == "linear")
                        key.tangent = AnimationClip::Tangent::Linear;
                    else if (mode == "smooth")
                        key.tangent = AnimationClip::Tangent::Smooth;
                    else
                        return fail(kp + "/tangent", "expected constant, linear or smooth");
                }
                curve.keys.push_back(key);
                return true;
            }))
            return false;
        slopes(curve.keys);
        c.curves.push_back(std::move(curve));
        return true;
    }

    // Catmull-Rom slopes through the inner keys, flat at the ends, so a loop that starts and ends on
    // the same value turns round without a kink.
    static void slopes(std::vector<AnimationClip::Key>& k) {
        using T = AnimationClip::Tangent;
        // With keys 0:0, 1:2 and 3:3 (time:value) the middle slope is (3 - 0) / (3 - 0) = 1. The
        // end keys are skipped and keep slope 0. This pass must finish before the next one, which
        // reads the slope of the key ahead.
        for (size_t i = 1; i + 1 < k.size(); ++i)
            k[i].slope = (k[i + 1].value - k[i - 1].value) / (k[i + 1].time - k[i - 1].time);
        // The last key gets no stretch fields and needs none: sample() returns its value before it
        // would read them.
        for (size_t i = 0; i + 1 < k.size(); ++i) {
            AnimationClip::Key& a = k[i];
            const AnimationClip::Key& b = k[i + 1];
            const float straight = (b.value - a.value) / (b.time - a.time);
            switch (a.tangent) {
                // Both ends at the same value with flat slopes make the cubic a constant, since
                // its two value weights add up to 1. The jump comes when sample() steps to the
                // next key.
                case T::Constant: a.end = a.value, a.outSlope = 0, a.inSlope = 0; break;
                // Equal slopes at both ends turn the cubic into a straight line: from 0:0 to 1:2
                // both are 2, and halfway it gives 0.125 * 2 + 0.5 * 2 - 0.125 * 2 = 1.
                case T::Linear: a.end = b.value, a.outSlope = straight, a.inSlope = straight; break;
                // The arrival slope is the next key's own, whatever tangent that key has, so two
                // smooth stretches meet without a kink.
                case T::Smooth: a.end = b.value, a.outSlope = a.slope, a.inSlope = b.slope; break;
            }
        }
    }

    // Sprites are looked up while the file is read, so a missing one refuses the clip here instead
    // of showing up during play.
    bool spriteTrack(const json& j, const std::string& path, AnimationClip& c) {
        if (!keys(j, path, {"path", "keys"})) return false;
        AnimationClip::SpriteTrack track;
        if (!trackPath(j, path, track.path)) return false;
        if (!trackKeys(j, path, c.length, [&](const json& k, const std::string& kp, float t) {
                if (!keys(k, kp, {"time", "sprite"})) return false;
                auto s = k.find("sprite");
                if (s == k.end()) return fail(kp + "/sprite", "missing");
                std::string name, err;
                if (!string(*s, kp + "/sprite", name)) return false;
                // An empty resolver counts as finding nothing. The resolver's own message wins
                // over the general one, and since null is refused, the keys kept here hold real
                // sprites.
                auto sprite = sprites_ ? sprites_(name, err) : nullptr;
                if (!sprite) return fail(kp + "/sprite", err.empty() ? "missing sprite '" + name + "'" : err);
                track.keys.push_back({t, std::move(sprite)});
                return true;
            }))
            return false;
        c.sprites.push_back(std::move(track));
        return true;
    }

    bool activeTrack(const json& j, const std::string& path, AnimationClip& c) {
        if (!keys(j, path, {"path", "keys"})) return false;
        AnimationClip::ActiveTrack track;
        if (!trackPath(j, path, track.path)) return false;
        if (!trackKeys(j, path, c.length, [&](const json& k, const std::string& kp, float t) {
                if (!keys(k, kp, {"time", "value"})) return false;
                auto v = k.find("value");
                // The value must be written out; the default in ActiveKey does not stand in for a
                // missing one.
                if (v == k.end()) return fail(kp + "/value", "missing");
                bool on = true;
                if (!boolean(*v, kp + "/value", on)) return false;
                track.keys.push_back({t, on});
                return true;
            }))
            return false;
        c.active.push_back(std::move(track));
        return true;
    }

    // Held by reference, so the resolver must outlive the reader, as it does in parse(), where the
    // reader is a local.
    const AnimationClip::SpriteResolver& sprites_;
};

}  // namespace

const std::array<const char*, AnimationClip::kPropertyCount>& AnimationClip::propertyNames() {
    // The order must follow the Property enum, since curve() turns a position here into the enum
    // value. A name left out would still compile but leave a null pointer at the end, which
    // curve() would then compare with a string.
    static const std::array<const char*, kPropertyCount> names = {"localPosition.x",
                                                                  "localPosition.y",
                                                                  "localPosition.z",
                                                                  "localEulerAngles.x",
                                                                  "localEulerAngles.y",
                                                                  "localEulerAngles.z",
                                                                  "localScale.x",
                                                                  "localScale.y",
                                                                  "localScale.z",
                                                                  "anchoredPosition.x",
                                                                  "anchoredPosition.y",
                                                                  "size.x",
                                                                  "size.y",
                                                                  "color.r",
                                                                  "color.g",
                                                                  "color.b",
                                                                  "color.a",
                                                                  "alpha",
                                                                  "fillAmount"};
    return names;
}

std::shared_ptr<AnimationClip> AnimationClip::parse(const std::string& text, const std::string& where,
                                                    const SpriteResolver& sprites, std::string& error) {
    // The limits are 4u << 20 = 4,194,304 bytes and 16 levels of nesting.
    auto root = ContentReader::parse(text, where, kMaxBytes, kMaxDepth, error);
    if (!root) return nullptr;
    auto clip = std::make_shared<AnimationClip>();
    ClipReader reader(sprites);
    if (!reader.run(*root, *clip)) {
        error = reader.message(where);
        return nullptr;
    }
    return clip;
}

// The file's path becomes the source name in parse()'s messages. A failed read returns null with
// the error readFile() was given to fill.
std::shared_ptr<AnimationClip> AnimationClip::load(const std::filesystem::path& file,
                                                   const SpriteResolver& sprites, std::string& error) {
    auto text = ContentReader::readFile(file, kMaxBytes, error);
    if (!text) return nullptr;
    return parse(*text, file.string(), sprites, error);
}

}  // namespace engine
