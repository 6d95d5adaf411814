#pragma once
// Game 2's labels in the child's language: the scene is laid out for Korean and keeps its own texts;
// English and Vietnamese take the text table's wording at their own places, and Vietnamese, whose
// words run longer, sets the three mode toggles in one row and two captions smaller.

#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"

class MainLocalizeControl;

class Game02TextLayout {
public:
    // `positions` becomes the language's places (english or vietnamese), unchanged for Korean.
    static void Apply(MainLocalizeControl& localize, const std::vector<engine::Ref<engine::Object>>& labels,
                      std::vector<engine::Vec3>& positions, const std::vector<engine::Vec3>& english,
                      const std::vector<engine::Vec3>& vietnamese, const std::vector<engine::Ref<engine::Object>>& toggles);

private:
    static void TogglesInOneRow(const std::vector<engine::Ref<engine::Object>>& toggles);
};
