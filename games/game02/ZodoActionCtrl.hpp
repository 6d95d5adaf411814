#pragma once
// Zodo, the child's character: its animator's states (rest, hit, walk, shoot up/middle/down, win,
// lose), the water jet it shoots at the right fire ball and the blink when a ball hits it.

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"

class ZodoActionCtrl : public engine::Component {
public:
    engine::Ref<engine::Object> Zodo_obj;
    engine::Ref<engine::Animator> ZodoAni;
    engine::Ref<engine::Object> WaterEffect;

    // 0 rest, 1 win, 2 lose; other values do nothing.
    void ZodoStateSetting(int num);

    // num: 0 up, 1 middle, 2 down.
    engine::Sequence ZodoShoot(int num);
    engine::Sequence WaterShoot(int num);
    engine::Sequence ZodoDamage(int incorrectNum);
    engine::Sequence ZodoSpark();
    engine::Sequence ZodoWalking();

private:
    void SetAlpha(float alpha);
};
