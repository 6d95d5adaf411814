#pragma once
// The choice of level (how many fire balls a question has) and mode (which words the balls carry),
// before the first game and again on the result screen.

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

class GameCtrl_02;

class LevelCtrl : public engine::Component {
public:
    engine::Ref<GameCtrl_02> GameCtrl;
    int levelNum = 0;
    std::vector<engine::Ref<engine::Object>> LevelBackground;
    // Button i: [2i] not chosen, [2i + 1] chosen.
    std::vector<std::shared_ptr<engine::Sprite>> LevelSprite;
    std::vector<engine::Ref<engine::Object>> LevelText;

    void LevelChoice(int num);
    void ModeChoice(int num);
    void ResultLevelChoice(int num);
    void ResultMoceChoice();

    engine::Sequence ChoiceEvent(int num);
    engine::Sequence ResultChoiceEvent();
};
