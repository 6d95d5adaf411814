#pragma once
// Keeps a world quad (a unit square about its own position, such as a painting surface) exactly
// behind a UI rect as a camera sees it, whatever the screen's shape: the quad keeps its distance from
// the camera and takes the rect's centre and size there. Runs at the first frame and after every
// frame's updates, so a resized window or a refitted canvas moves it at once.

#include "engine/core/Component.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UiRect.hpp"

class FitToUiRect : public engine::Component {
public:
    engine::Ref<engine::UiRect> targetRect;
    engine::Ref<engine::Camera> viewCamera;

    void onFirstFrame() override;
    void onLateFrame() override;

    void Fit();
};
