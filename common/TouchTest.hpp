#pragma once
// Diagnostic: a finger drags the objects of `targetObject` (tagged "TargetPoint") across the world
// and `successIndex` tells which zone of `successObject` (tagged "SuccessZone") one was last over or
// dropped on. Lives only in the developers' test scene.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/render/Camera.hpp"

class TouchTest : public engine::Component {
  public:
    bool isInputUser = false;
    engine::Ref<engine::Camera> GameCamera;
    std::vector<engine::Ref<engine::Object>> targetObject;
    std::vector<engine::Ref<engine::Object>> successObject;
    engine::RaycastHit hit;
    engine::RaycastHit hit2;
    bool isMove = false;
    engine::Vec3 posNowMouse{0, 0, 0};
    engine::Vec3 posPrevMouse{0, 0, 0};
    engine::Vec3 posDistance{0, 0, 0};
    int targetIndex = -1;
    int successIndex = -1;

    void onFrame() override;

    void CheckTouchInput();
    void IsSuccess(int index);

  private:
    // The zone under the finger, looking past the object being dragged (it lies over the zone).
    void FindZone(const engine::Ray& ray);
};
