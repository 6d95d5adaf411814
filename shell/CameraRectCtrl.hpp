#pragma once
// Letterboxes the main cameras on a landscape 16:10 screen (such as 1280 x 800).

#include <vector>

#include "engine/core/Component.hpp"

class CameraRectCtrl : public engine::Component {
public:
    float width = 0;
    float height = 0;
    std::vector<engine::Ref<engine::Object>> Camera;

    void onFirstFrame() override;
};
