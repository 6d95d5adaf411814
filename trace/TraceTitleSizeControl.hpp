#pragma once
// The trace scenes' title picture: swapped for the language by the scene's MainLocalizeControl and
// given the size of that picture (the English and Vietnamese titles are wider than the Korean one).

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

class TraceTitleSizeControl : public engine::Component {
public:
    engine::Ref<engine::Object> LocalizeCtrl;
    engine::Ref<engine::Object> TitleObj;
    engine::Vec2 KorTitleSize{0, 0};
    engine::Vec2 EngTitleSize{0, 0};

    void onCreate() override;
    void onFirstFrame() override;
};
