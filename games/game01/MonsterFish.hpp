#pragma once
// The fish's reactions: six integer parameters of its animator, each 1 while its reaction plays and
// -1 otherwise ("Eat", "NoAnswer", "TimeOver", "Fish_Touch", "Angry", "Spraddle").

#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"

class MonsterFish : public engine::Component {
public:
    engine::Ref<engine::Animator> Ani;

    static constexpr const char* kParameters[] = {"Eat", "NoAnswer", "TimeOver", "Fish_Touch", "Angry", "Spraddle"};

    void onFirstFrame() override;

    // Starts the reaction `name` for `seconds` (every other reaction stops).
    void Animation(std::string name, float seconds);
    void AniInit();
    void AniReset();
    // Sets one parameter now (the drop zone opens the fish while a tile hovers over it).
    void SetParameter(const std::string& name, int value);

private:
    engine::Sequence Play(std::string name, float seconds);
};
