/*
 * Runs one letter tile through its drag: begin drag asks the controller for leave and sets
 * isDragging, each drag event moves the rect under the pointer, and GoHome undoes both. SetLetter,
 * onDisable and onEndDrag all finish through GoHome, so homePosition must be set before it runs.
 */
#include "syllable/SyllableTile.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "syllable/SyllableCtrl.hpp"

namespace {

// The anchored position that puts a rect's pivot on a screen point.
engine::Vec2 anchoredAt(const engine::UiRect& r, engine::Vec2 screen) {
    const engine::Transform& t = r.object().transform();
    glm::mat4 local = glm::mat4_cast(t.localRotation);
    local = glm::scale(local, t.localScale);
    // Taking the rect's own rotation and scale back out leaves a frame at its pivot with the
    // parent's axes, the units anchoredPosition uses. With a parent drawn at scale 2, a point 30
    // pixels right of the pivot gives an offset of 15, whatever the tile's own scale.
    const glm::mat4 pivotFrame = r.frameToScreen() * glm::inverse(local);
    const engine::Vec4 offset = glm::inverse(pivotFrame) * engine::Vec4(screen, 0, 1);
    return engine::Vec2(r.anchoredPosition) + engine::Vec2(offset);
}

}  // namespace

void SyllableTile::SetLetter(const std::string& glyph, engine::Vec2 place) {
    letter = glyph;
    homePosition = place;
    if (auto* text = object().get<engine::UiText>()) text->text = glyph;
    for (engine::Object* child : object().children())
        if (auto* text = child->get<engine::UiText>()) text->text = glyph;
    // Also ends a drag under way: isDragging turns false, so later onDrag calls leave the new
    // letter in place.
    GoHome();
}

void SyllableTile::GoHome() {
    isDragging = false;
    if (auto* r = object().get<engine::UiRect>()) r->anchoredPosition = {homePosition.x, homePosition.y, r->anchoredPosition.z};
    if (auto* g = object().get<engine::CanvasGroup>()) g->blocksRaycasts = true;
}

// A tile disabled in mid-drag would otherwise keep its dragged position and blocksRaycasts false.
void SyllableTile::onDisable() { GoHome(); }

void SyllableTile::onPointerClick(engine::PointerEventData&) {
    if (SyllableCtrl* ctrl = Ctrl.get()) ctrl->SayLetter(letter);
}

void SyllableTile::onBeginDrag(engine::PointerEventData& e) {
    SyllableCtrl* ctrl = Ctrl.get();
    if (ctrl && !ctrl->TakesLetters()) {
        // Refused while the controller is busy or leaving; isDragging stays false, so onDrag
        // ignores the gesture too.
        e.pointerDrag = nullptr;
        e.dragging = false;
        return;
    }
    isDragging = true;
    // The block under the finger must be what the drop lands on, not the tile itself.
    if (auto* g = object().get<engine::CanvasGroup>()) g->blocksRaycasts = false;
    if (ctrl) ctrl->SayLetter(letter);
}

void SyllableTile::onDrag(engine::PointerEventData& e) {
    if (!isDragging) return;
    if (auto* r = object().get<engine::UiRect>()) {
        const engine::Vec2 p = anchoredAt(*r, e.position);
        r->anchoredPosition = {p.x, p.y, r->anchoredPosition.z};
    }
}

void SyllableTile::onEndDrag(engine::PointerEventData&) { GoHome(); }

HANGUL_REGISTER(SyllableTile) {
    using T = SyllableTile;
    type.field("Ctrl", &T::Ctrl)
        .field("role", &T::role)
        .field("letter", &T::letter)
        .field("homePosition", &T::homePosition)
        .field("isDragging", &T::isDragging)
        .op("GoHome", &T::GoHome);
}
