#pragma once
// Game 3's labels in the child's language: the scene is laid out for Korean, whose wording and fonts
// it keeps; English and Vietnamese take the text table's wording and the sizes their longer words
// need, and the Vietnamese title the first of the nation fonts.

#include <cstddef>
#include <vector>

#include "common/Language.hpp"
#include "engine/core/Ref.hpp"

class MainLocalizeControl;

namespace engine {
class UiText;
}

class Game03TextLayout {
public:
    static void Apply(MainLocalizeControl& localize, const std::vector<engine::Ref<engine::UiText>>& labels);

private:
    // A label's size in a language (0: the scene's own size).
    static int SizeOf(Language language, std::size_t label);
};
