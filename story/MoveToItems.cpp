/*
 * Hides a set of objects at the first frame and later, when ActionStartMove is called, shows them
 * and flies them to their places with staggered tweens. Objects and places are paired by index,
 * and a pair with either side missing is skipped. The tween of the last usable pair calls
 * EndMoveItems by name when it completes.
 */
#include "story/MoveToItems.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"

void MoveToItems::onFirstFrame() {
    for (auto& item : Items)
        engine::show(item, false);
}

void MoveToItems::ActionStartMove() {
    if (Items.empty() || items_movePoint.empty()) {
        engine::log(" MoveToItems :: Items are Null.................");
        return;
    }
    if (auto* snd = sndMove.get()) snd->PlayOneShot();
    // An item without a place (or a place left empty) stays hidden; the last one that flies ends it.
    const size_t count = std::min(Items.size(), items_movePoint.size());
    if (count < Items.size())
        engine::log("MoveToItems :: ActionStartMove - " + std::to_string(Items.size()) + " items but " +
                    std::to_string(items_movePoint.size()) + " places");
    // Found before any tween starts, because only that one tween gets the completion call. With
    // three pairs whose third place is empty, `last` is 1; with no usable pair it stays -1 and
    // nothing flies.
    int last = -1;
    for (size_t i = 0; i < count; ++i)
        if (Items[i] && items_movePoint[i]) last = static_cast<int>(i);
    for (int i = 0; i <= last; ++i) {
        engine::Object* item = Items[static_cast<size_t>(i)].get();
        engine::Object* place = items_movePoint[static_cast<size_t>(i)].get();
        if (!item || !place) continue;
        item->setActive(true);
        // The delay follows the index, so a skipped pair leaves its gap in the rhythm. With the
        // default times item 3 starts after 0.15 s and lands at 0.65 s.
        auto tween = engine::moveTo(*item, place->transform().position(), moveTime)
                         .ease(engine::Ease::Linear)
                         .delay(moveTime_delayGap * static_cast<float>(i));
        if (i == last) tween.onComplete(this, "EndMoveItems");
    }
}

void MoveToItems::EndMoveItems() {
    engine::log("MoveToItems :: EndMoveItems.................");
}

HANGUL_REGISTER(MoveToItems) {
    type.field("Items", &MoveToItems::Items)
        .field("items_movePoint", &MoveToItems::items_movePoint)
        .field("moveTime", &MoveToItems::moveTime)
        .field("moveTime_delayGap", &MoveToItems::moveTime_delayGap)
        .field("sndMove", &MoveToItems::sndMove)
        .op("ActionStartMove", &MoveToItems::ActionStartMove)
        .op("EndMoveItems", &MoveToItems::EndMoveItems);
}
