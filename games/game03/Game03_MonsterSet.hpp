#pragma once
// The two monsters of Game 3: their names (the prefix of each one's voice clips), their objects (root,
// body, eyes), their looks by health band (healthy, then after the 90, 70 and 30 bands) and the small
// picture beside the health bar.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

class Game03_MonsterSet : public engine::Component {
public:
    std::vector<std::string> MonsterName;
    std::vector<engine::Ref<engine::Object>> Monster1Obj;
    std::vector<std::shared_ptr<engine::AnimatorController>> Monster1Body;
    std::vector<std::shared_ptr<engine::AnimatorController>> Monster1Eyes;
    std::vector<engine::Ref<engine::Object>> Monster2Obj;
    std::vector<std::shared_ptr<engine::AnimatorController>> Monster2Body;
    std::vector<std::shared_ptr<engine::AnimatorController>> Monster2Eyes;
    std::vector<std::shared_ptr<engine::Sprite>> MonsterMiniImage;
};
