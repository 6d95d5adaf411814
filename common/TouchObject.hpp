#pragma once
// A piece the child can pick up and carry: the scene wires the moving object, where it goes, the
// camera that sees it, its button and the canvas whose UI it lies under. MoveParent hangs one object
// under another (keeping where it is on screen) as a piece is picked up or dropped.

#include <optional>

#include "engine/core/Component.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/PointerEvents.hpp"

class TouchObject : public engine::Component {
public:
    engine::Ref<engine::Object> objMove;
    engine::Ref<engine::Object> target;
    engine::Ref<engine::Camera> M_Cam;
    engine::Ref<engine::Object> Button_Click;
    bool isBack = false;
    bool isInput = false;
    engine::Ref<engine::Object> macanvas;

    // Made at the first frame. Our runtime hit-tests UI through the canvas object itself (there is
    // no separate ray-caster component), so `gr` is the canvas object.
    engine::Ref<engine::Object> gr;
    std::optional<engine::PointerEventData> ped;

    void onFirstFrame() override;

    void MoveParent(engine::Ref<engine::Object> childObj, engine::Ref<engine::Object> ParentObj);
};
