#pragma once
// A component with one field of every kind a scene file can set, writing its lifecycle steps to a
// journal so tests can see which components were created and enabled.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Math.hpp"
#include "engine/reflect/EnumNames.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/UiImage.hpp"

enum class Mood { Calm, Happy, Sleepy };

template <>
struct engine::EnumNames<Mood> {
    static constexpr std::pair<std::string_view, Mood> entries[] = {
        {"Calm", Mood::Calm}, {"Happy", Mood::Happy}, {"Sleepy", Mood::Sleepy}};
};

struct ProbeJournal {
    static std::vector<std::string>& lines() {
        static std::vector<std::string> l;
        return l;
    }
    static std::vector<std::string> take() {
        auto out = lines();
        lines().clear();
        return out;
    }
};

// Defaults are deliberately not the zero value of each type, so "left at its default" and "set to
// zero by a half-finished decode" look different.
class Probe : public engine::Component {
public:
    std::string label = "probe";
    int count = 3;
    float speed = 1.5f;
    bool visible = true;
    Mood mood = Mood::Happy;
    engine::Vec3 offset{1, 2, 3};
    engine::Color tint{0.1f, 0.2f, 0.3f, 0.4f};
    std::vector<engine::Ref<engine::Object>> targets;
    engine::Ref<engine::Object> buddy;
    engine::Ref<engine::UiImage> image;
    std::shared_ptr<engine::Sprite> sprite;

    void onCreate() override { ProbeJournal::lines().push_back(label + ".create"); }
    void onEnable() override { ProbeJournal::lines().push_back(label + ".enable"); }
    void onDisable() override { ProbeJournal::lines().push_back(label + ".disable"); }
    void onDestroy() override { ProbeJournal::lines().push_back(label + ".destroy"); }
};
