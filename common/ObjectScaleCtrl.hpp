#pragma once
// Pulses a row of pictures one after another, `delayTime` apart, round and round. Each picture
// carries a ScaleUIObject_SendMsg that names this object as `objSend` and its own place in the
// list as `sendIndex`; its "EndScaleUIObject" message hands the turn to the next one.

#include <vector>

#include "engine/core/Component.hpp"

class ObjectScaleCtrl : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objScales;
    float delayTime = 0;
    int orderIndex = 0;

    void onEnable() override;
    void onDisable() override;

    engine::Sequence StartObject();
    void EndScaleUIObject(int index);
};
