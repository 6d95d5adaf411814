#include "trace/TouchUIObject.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiImage.hpp"
#include "trace/TouchUI_MainControl.hpp"

namespace {
// point -> stroke -> intermediate object -> the letter's control
constexpr int kLevelsToControl = 3;
}  // namespace

void TouchUIObject::Attach() {
    if (!mainControl) {
        engine::Object* o = &object();
        for (int i = 0; i < kLevelsToControl && o; ++i) o = o->parent();
        if (auto* control = engine::Ref<engine::Object>(o).component<TouchUI_MainControl>())
            mainControl = engine::Ref<TouchUI_MainControl>(control);
    }
    // The letter opens a stroke's points to the finger only when that stroke is presented.
    if (auto* image = object().get<engine::UiImage>()) image->raycastTarget = false;
}

void TouchUIObject::onCreate() { Attach(); }

void TouchUIObject::onEnable() { Attach(); }

void TouchUIObject::onPointerDown(engine::PointerEventData&) {
    TouchUI_MainControl* control = mainControl.get();
    if (!control || control->isMove) return;
    control->isMove = true;
    // Outside the child's turn the flag stays set until the finger lifts, so the press counts for nothing.
    if (!control->isInputUser) return;
    // The first point starts the stroke; anywhere else the stroke does not start and the child is
    // shown where it does.
    control->CheckTouchInput(index, TouchUI_MainControl::TOUCH_UI_STATE::Down);
}

void TouchUIObject::onPointerEnter(engine::PointerEventData&) {
    TouchUI_MainControl* control = mainControl.get();
    if (control && control->isMove) control->CheckTouchInput(index, TouchUI_MainControl::TOUCH_UI_STATE::Drag);
}

void TouchUIObject::onPointerUp(engine::PointerEventData&) {
    TouchUI_MainControl* control = mainControl.get();
    if (!control || !control->isMove) return;
    control->isMove = false;
    control->CheckTouchInput(index, TouchUI_MainControl::TOUCH_UI_STATE::Up);
}

HANGUL_REGISTER(TouchUIObject) {
    type.field("mainControl", &TouchUIObject::mainControl).field("index", &TouchUIObject::index);
}
