#pragma once
// The monster that breathes the fire balls: its animator's states (rest, breathe fire, walk in, dust
// off, win, lose).

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"

class GameCtrl_02;

class MonsterActionCtrl : public engine::Component {
public:
    engine::Ref<engine::Object> Mon_obj;
    engine::Ref<engine::Animator> MonAni;
    engine::Ref<GameCtrl_02> GameCtrl;

    // 0 rest, 1 breathe fire, 2 win, 3 lose, 4 walk in, 5 dust off; other values do nothing.
    void MonStateSetting(int num);

    engine::Sequence MonFireAni();
    engine::Sequence MonWalkAni();
    engine::Sequence MonDisAni();

private:
    void Rest();
};
