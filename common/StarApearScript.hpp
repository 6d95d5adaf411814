#pragma once
// A star that keeps appearing: every frame its cloud alpha falls by a factor of 0.832 and is written
// into its own material's "_Color" as (255, 255, 255, alpha), the numbers as they stand (so the star
// shows whole until the alpha drops under 1); at 0.1 or below it starts again from 255. It follows
// the frame rate: 43 frames from 255 to the restart.

#include <memory>

#include "engine/core/Component.hpp"

namespace engine {
class Material;
}

class StarApearScript : public engine::Component {
  public:
    float _fCloudAlpha = 255;

    void onFrame() override;

  private:
    std::shared_ptr<engine::Material> material_;
};
