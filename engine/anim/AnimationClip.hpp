#pragma once
// A clip: what an animator state or the simple clip player shows while it plays. Loaded by name from
// content/clips/NAME.json (the format is in docs/runtime.md, "Animation"):
//
//   { "length": 1, "loop": true,
//     "curves":  [ {"path": "", "property": "localScale.y",
//                   "keys": [ {"time": 0, "value": 1, "tangent": "smooth"}, {"time": 0.5, "value": 1.2}, ...
//                   ]} ],
//     "sprites": [ {"path": "Face", "keys": [ {"time": 0, "sprite": "smile_0"}, {"time": 0.2, "sprite":
//     "smile_1"} ]} ], "active":  [ {"path": "Spark", "keys": [ {"time": 0, "value": false}, {"time": 0.5,
//     "value": true} ]} ], "events":  [ {"time": 0.5, "op": "PlayStep", "arg": 1} ] }
//
// A key's tangent shapes the stretch that leaves it: "constant" holds its value up to the next key,
// "linear" goes straight, "smooth" (the default) eases through it with the slope its neighbours give
// (flat at the first and last key). Before the first key a curve reads the first value, after the
// last the last. Everything is checked when the file is read: an unknown property, a curve without
// keys, keys out of time order or outside the clip, a value that is not a finite number or a missing
// sprite refuse the whole file.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/KeyedEvent.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Asset.hpp"

namespace engine {

class AnimationClip final : public Asset {
  public:
    static constexpr const char* kKind = "clip";
    static constexpr size_t kMaxBytes = 4u << 20;
    static constexpr int kMaxDepth = 16;
    const char* kind() const override { return kKind; }

    enum class Tangent { Constant, Linear, Smooth };
    struct Key {
        float time = 0;
        float value = 0;
        Tangent tangent = Tangent::Smooth;
        float slope = 0;  // for smooth keys, worked out on load
        // The stretch to the next key as one cubic, worked out on load so sampling never branches on
        // the tangent: the end value it runs to and its slopes at both ends (a straight line and a
        // held value are cubics too).
        float end = 0, outSlope = 0, inSlope = 0;
    };

    // What a curve drives. The colour channels act on the object's sprite renderer, else its UI
    // image, else its UI text; alpha on its canvas group; fill on its UI image.
    enum class Property {
        PositionX,
        PositionY,
        PositionZ,
        RotationX,
        RotationY,
        RotationZ,  // local Euler angles, degrees
        ScaleX,
        ScaleY,
        ScaleZ,
        AnchoredX,
        AnchoredY,
        SizeX,
        SizeY,
        ColorR,
        ColorG,
        ColorB,
        ColorA,
        GroupAlpha,
        FillAmount,
    };
    static constexpr int kPropertyCount = static_cast<int>(Property::FillAmount) + 1;
    static const std::array<const char*, kPropertyCount>& propertyNames();

    struct Curve {
        std::string path;  // from the playing object; "" is the object itself
        Property property = Property::PositionX;
        std::vector<Key> keys;
    };
    struct SpriteKey {
        float time = 0;
        std::shared_ptr<Sprite> sprite;
    };
    struct SpriteTrack {
        std::string path;
        std::vector<SpriteKey> keys;
    };
    struct ActiveKey {
        float time = 0;
        bool active = true;
    };
    struct ActiveTrack {
        std::string path;
        std::vector<ActiveKey> keys;
    };

    double length = 1;
    bool loop = false;
    std::vector<Curve> curves;
    std::vector<SpriteTrack> sprites;
    std::vector<ActiveTrack> active;
    std::vector<KeyedEvent> events;  // sorted by time

    // The curve's value at `time` (seconds; no wrapping here).
    static float sample(const std::vector<Key>& keys, float time) { return sample(keys.data(), keys.size(), time); }
    static float sample(const Key* keys, size_t n, float time);
    // Of a step track: the last key at or before `time`, else the first.
    template <typename K>
    static const K& stepAt(const std::vector<K>& keys, float time) {
        size_t i = 0;
        while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
        return keys[i];
    }

    using SpriteResolver =
        std::function<std::shared_ptr<Sprite>(const std::string& name, std::string& error)>;
    // `where` names the source in messages; errors read "WHERE: /json/path: reason".
    static std::shared_ptr<AnimationClip> parse(const std::string& text, const std::string& where,
                                                const SpriteResolver& sprites, std::string& error);
    static std::shared_ptr<AnimationClip> load(const std::filesystem::path& file,
                                               const SpriteResolver& sprites, std::string& error);
};

// Inline: it is the inner loop of every clip shown.
inline float AnimationClip::sample(const Key* keys, size_t n, float time) {
    if (n == 0) return 0;
    if (time <= keys[0].time) return keys[0].value;
    if (time >= keys[n - 1].time) return keys[n - 1].value;
    // Clips have a handful of keys: a straight walk beats a binary search.
    size_t i = 0;
    while (keys[i + 1].time <= time) ++i;
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Cubic Hermite from this key to the end of its stretch.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outSlope + (-2 * s3 + 3 * s2) * a.end +
           (s3 - s2) * span * a.inSlope;
}

}  // namespace engine
