#pragma once
// Fits a scene that has no controller of its own to fit it (the stand-ins of activities still to
// come) to the screen, as the activities do: at its creation step it measures the screen if the menu
// has not, and applies the aspect class to the main camera and the canvas tagged "Canvas".

#include "engine/core/Component.hpp"

class ScreenFitControl : public engine::Component {
public:
    void onCreate() override;
};
