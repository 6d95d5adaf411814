#pragma once
// Four clap lines that spring out from the effect and repeat: for 0.1 s each grows (x and z) and
// moves up, then all four hide; after 0.3 s they come back to where they started at scale 0.1 and
// the cycle begins again, or, with `isLive`, the effect removes itself. It faces the camera.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"

class ClapEffScript : public engine::Component {
  public:
    engine::Ref<engine::Object> Clapset1, Clapset2, Clapset3, Clapset4;
    bool isLive = false;
    float _fScaleAccel_z = 0.7f;
    float _fScaleAccel_x = 0.3f;
    float _fDeltaTime = 0;
    engine::Vec3 clapset1FirstPosition{0, 0, 0}, clapset2FirstPosition{0, 0, 0},
        clapset3FirstPosition{0, 0, 0}, clapset4FirstPosition{0, 0, 0};

    void onFirstFrame() override;
    void onFrame() override;
    void onFixedStep() override;
};
