/*
 * Places and fills the scene's labels for the current language, overwriting the caller's list of
 * positions for all but Korean. Vietnamese gets further changes to its toggles and font sizes.
 */
#include "games/game02/Game02TextLayout.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/MainLocalizeControl.hpp"

void Game02TextLayout::TogglesInOneRow(const std::vector<engine::Ref<engine::Object>>& toggles) {
    // All three toggles are needed; with one missing, none is moved.
    if (toggles.size() < 3 || !toggles[0] || !toggles[1] || !toggles[2]) return;
    engine::Object& t0 = *toggles[0];
    engine::Object& t1 = *toggles[1];
    engine::Object& t2 = *toggles[2];
    const float z0 = engine::placeOf(t0).z;
    engine::place(t0, {-30, -145, z0});
    // The middle toggle keeps its own x and z, while the third takes the first one's z.
    engine::place(t1, {engine::placeOf(t1).x, -145, engine::placeOf(t1).z});
    engine::place(t2, {150, -145, z0});
}

void Game02TextLayout::Apply(MainLocalizeControl& localize, const std::vector<engine::Ref<engine::Object>>& labels,
                             std::vector<engine::Vec3>& positions, const std::vector<engine::Vec3>& english,
                             const std::vector<engine::Vec3>& vietnamese,
                             const std::vector<engine::Ref<engine::Object>>& toggles) {
    const Language language = localize.language();
    if (language == Language::Korean) {
        // Korean stops here, so neither the positions nor the labels are written.
        localize.ReadTexts(labels.size());
        return;
    }
    if (language == Language::Vietnamese) {
        positions = vietnamese;
        TogglesInOneRow(toggles);
    } else {
        positions = english;
    }
    const std::vector<engine::UiText*> texts = localize.FillTexts(labels, positions);
    if (language == Language::Vietnamese) {
        // Comes after FillTexts, which hands back the texts; short lists and null entries are
        // passed over.
        if (texts.size() > 3 && texts[3]) texts[3]->fontSize = 18;
        if (texts.size() > 2 && texts[2]) texts[2]->fontSize = 25;
    }
}
