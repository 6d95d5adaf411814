#pragma once
// A small level-choice panel that hands the chosen level to the game's controller.

#include "engine/core/Component.hpp"

class GameManager;

class Game01_Main : public engine::Component {
public:
    engine::Ref<GameManager> gamemanager;
    engine::Ref<engine::Object> GameWindow;

    void onFirstFrame() override;
    void Getbutton(int i);
};
