#pragma once
// A letter a child drags onto the block: it follows the finger, lets the block under the finger take
// the drop, and goes back to its place in the row when let go. Tapped or picked up, it says its name.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/ui/PointerEvents.hpp"

class SyllableCtrl;

class SyllableTile : public engine::Component,
                     public engine::PointerClickHandler,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    // The part of a block this tile's letter fills: 0 the initial, 1 the vowel, 2 the final.
    static constexpr int kInitial = 0, kMedial = 1, kFinal = 2;

    engine::Ref<SyllableCtrl> Ctrl;
    int role = kInitial;
    std::string letter;  // one compatibility jamo, shown on the tile's text
    engine::Vec2 homePosition{0, 0};
    bool isDragging = false;

    void onDisable() override;
    void onPointerClick(engine::PointerEventData& e) override;
    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;

    // Shows `glyph` on the tile and puts it at `place` in its row.
    void SetLetter(const std::string& glyph, engine::Vec2 place);
    // Back to its place in the row, taking touches again.
    void GoHome();
};
