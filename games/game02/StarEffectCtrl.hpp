#pragma once
// The stars of the result screen: when their group appears they fly out one after another along the
// paths "test1", "test2", ... and then on along each star's own exit path; a tapped star stops and
// plays its little animation and sound.

#include <vector>

#include "engine/core/Component.hpp"

class StarEffectCtrl : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> StarBend;
    std::vector<engine::Ref<engine::Object>> StarImage;

    void onEnable() override;

    void StarClick(int num);
    void StarFree(engine::Ref<engine::Object> obj);

    engine::Sequence VictoryEvent();

private:
    engine::Sequence StarFly(int index, double seconds);
    std::vector<bool> clicked_;
};
