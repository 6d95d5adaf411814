/*
 * Passes a dropped tile's role and letter to the controller's Place; a drop without a
 * SyllableTile, or with Ctrl unset, does nothing.
 */
#include "syllable/SyllableBlock.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "syllable/SyllableCtrl.hpp"
#include "syllable/SyllableTile.hpp"

void SyllableBlock::onDrop(engine::PointerEventData& e) {
    SyllableTile* tile = e.pointerDrag.component<SyllableTile>();
    if (SyllableCtrl* ctrl = Ctrl.get(); ctrl && tile) ctrl->Place(tile->role, tile->letter);
}

HANGUL_REGISTER(SyllableBlock) {
    type.field("Ctrl", &SyllableBlock::Ctrl);
}
