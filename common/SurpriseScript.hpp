#pragma once
// A surprise mark that fades away: after 0.4 s every fixed step multiplies `alphacolor` by 0.763
// and writes (255, 255, 255, alphacolor) into the "_Color" of the square's and the exclamation
// mark's own materials, the numbers as they stand; at 1 or below the mark removes itself (the 21st
// step from 255). It faces the camera.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class Material;
}

class SurpriseScript : public engine::Component {
  public:
    engine::Ref<engine::Object> square, exclamation;
    float _fDeltaTime = 0;
    float alphacolor = 255;

    void onFrame() override;
    void onFixedStep() override;

  private:
    std::shared_ptr<engine::Material> squareMaterial_, exclamationMaterial_;
};
