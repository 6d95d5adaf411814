/*
 * Compares the screen size with 16:10 once, at the first frame, and on a match gives a fixed
 * viewport to the camera of every object tagged MainCamera.
 */
#include "shell/CameraRectCtrl.hpp"

#include "engine/app/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Camera.hpp"

void CameraRectCtrl::onFirstFrame() {
    width = static_cast<float>(runtime().app().screenWidth);
    height = static_cast<float>(runtime().app().screenHeight);
    // Exactly 16:10 held in landscape; the scene's camera list also says whether to act at all.
    if (height != width * 0.0625f * 10 || Camera.empty()) return;
    // The scene's list served only as a switch; it is rebuilt from the tag, including tagged
    // objects that have no camera.
    Camera.clear();
    for (engine::Object* o : runtime().findAllWithTag("MainCamera")) {
        Camera.push_back(o->ref());
        if (auto* cam = o->get<engine::Camera>()) cam->setViewport({0, 0.13f, 1, 0.75f});
    }
}

HANGUL_REGISTER(CameraRectCtrl) {
    type.field("width", &CameraRectCtrl::width).field("height", &CameraRectCtrl::height).field("Camera", &CameraRectCtrl::Camera);
}
