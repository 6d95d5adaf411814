#pragma once
// Sound-wave rings for hearing: every 1.1 s a copy of `hearing_1` appears where the object is,
// unturned, beside it under its parent. The copies look after themselves.

#include "engine/core/Component.hpp"
#include "engine/scene/Prefab.hpp"

class HearingScript : public engine::Component {
  public:
    engine::Prefab hearing_1;
    float _fDeltaTime = 0;

    void onFrame() override;
};
