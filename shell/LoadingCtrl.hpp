#pragma once
// The loading overlay every scene carries (on the object tagged "Loading"). Every scene switch goes
// through it: show the overlay, wait, free what the old scene no longer needs, load. Being in every
// scene, it also hands the device's back key to BackKey.

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

class LoadingCtrl : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objsLoading;
    float viewTime_LoadingAni = 1;
    std::string loadSceneName;

    void onCreate() override;
    void onFrame() override;

    void IsActive(bool isActive);
    void IsActive(bool isActive, std::string sceneName);
    engine::Sequence MoveToScene();
};
