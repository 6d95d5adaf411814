#pragma once
// Keeps a UI part big enough to use on every screen's shape: where the layout draws it shorter than
// `heightShare` of the screen's height (a 4:3 tablet, a phone held upright), it grows about its pivot
// up to that share, but never wider than `widthShare` of the screen's width and never below the
// scale the scene gave it. The trace scenes' letter area carries it.

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

class ScreenShareScale : public engine::Component {
public:
    float heightShare = 0.5f;
    float widthShare = 0.9f;

    void onCreate() override;
    void onLateFrame() override;
    // Sets the scale for the screen as it is now.
    void Fit();

private:
    engine::Vec3 authoredScale_{1, 1, 1};
};
