/*
 * Prepares the canvas reference and pointer data on the first frame and offers a guarded change of
 * parent, registered by name.
 */
#include "common/TouchObject.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"

void TouchObject::onFirstFrame() {
    gr = macanvas;
    ped.emplace();
}

// Both references are resolved before anything changes, so if either is empty the child keeps its
// parent and a line is logged; with both empty it names childObj.
void TouchObject::MoveParent(engine::Ref<engine::Object> childObj, engine::Ref<engine::Object> ParentObj) {
    engine::Object* child = childObj.get();
    engine::Object* parent = ParentObj.get();
    if (!child || !parent) {
        engine::log(std::string("TouchObject::MoveParent - ") + (child ? "ParentObj" : "childObj") + " is null........");
        return;
    }
    child->setParent(parent);
}

HANGUL_REGISTER(TouchObject) {
    type.field("objMove", &TouchObject::objMove)
        .field("target", &TouchObject::target)
        .field("M_Cam", &TouchObject::M_Cam)
        .field("Button_Click", &TouchObject::Button_Click)
        .field("isBack", &TouchObject::isBack)
        .field("isInput", &TouchObject::isInput)
        .field("macanvas", &TouchObject::macanvas)
        .op("MoveParent", &TouchObject::MoveParent);
}
