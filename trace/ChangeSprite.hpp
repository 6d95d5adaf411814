#pragma once
// Blinks a set of UI images between two looks on the fixed step: image k shows spriteChange[k], then
// spriteBasic[k], and so on, one change every `changeTime`. Enabling starts a run (enabling it again
// while it runs changes nothing); after `changeCount` changes it switches itself off, and with a count
// of 0 or less it blinks until it is switched off. `isReverse` swaps the two looks from the next change
// on, so a reversed run of an odd count ends on the basic looks.

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/UiImage.hpp"

class ChangeSprite : public engine::Component {
public:
    std::vector<engine::Ref<engine::UiImage>> imageBasic;
    std::vector<std::shared_ptr<engine::Sprite>> spriteChange;
    std::vector<std::shared_ptr<engine::Sprite>> spriteBasic;
    float changeTime = 0.5f;
    int changeCount = 5;
    bool isReverse = false;
    bool isActive = false;
    float waitTime = 0;
    int maxCount = 0;

    void onEnable() override;
    void onDisable() override;
    void onFixedStep() override;

private:
    void Show(bool changed);
};
