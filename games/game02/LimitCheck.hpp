#pragma once
// Watches the line a fire ball must not cross: every frame a ray from the camera through this object
// (which travels with the balls) is cast against the scene's colliders; the collider tagged
// "Game2DangerPoint" sounds a warning once a question, the one tagged "Game2limitPoint" ends the
// question once.

#include "engine/core/Component.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/render/Camera.hpp"

class GameCtrl_02;

class LimitCheck : public engine::Component {
public:
    engine::Ref<engine::Camera> GameCamera;
    engine::RaycastHit hit;
    engine::Ref<GameCtrl_02> Ctrl02;
    bool isChecking = false;
    bool isDangerChecking = false;

    void onFirstFrame() override;
    void onFrame() override;

private:
    // Where this object is on the screen: a UI element by its rect, anything else through the camera.
    engine::Vec3 ScreenPoint(const engine::Camera& camera) const;
};
