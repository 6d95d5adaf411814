#pragma once
// A background star of the final-consonant scene that twinkles: it fades to half and back, each fade
// as long as a duration drawn anew for every twinkle, so the stars never pulse together.

#include "engine/core/Component.hpp"

class F_Consonant_StarAni : public engine::Component {
public:
    float speedtime = 0;

    void onFirstFrame() override;
    engine::Sequence StarTwinkle();
};
