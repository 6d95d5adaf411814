/*
 * Turns the player's choice of level and mode into a running game. Choosing a level only records
 * levelNum and repaints the buttons; the number reaches the game controller's TotalStageNum when a
 * mode is picked, or when the choice on the result screen is confirmed. Both confirmations call
 * ResultButtonActive(false), wait a second in a sequence, hand the settings over, call IniStop and
 * then start a sequence on the controller. The first choice leads into WalkingEvent, the one from
 * the result screen into CountEvent.
 */
#include "games/game02/LevelCtrl.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiImage.hpp"
#include "games/game02/GameCtrl_02.hpp"
#include "games/game02/MonsterActionCtrl.hpp"
#include "games/game02/ZodoActionCtrl.hpp"

void LevelCtrl::LevelChoice(int num) {
    for (size_t i = 0; i < LevelBackground.size(); ++i) {
        const bool chosen = static_cast<int>(i) == num;
        // With num 1, button 0 takes sprite 0, button 1 takes sprite 3 and button 2 takes sprite
        // 4. A button whose index runs past LevelSprite keeps the sprite it has.
        const size_t look = 2 * i + (chosen ? 1 : 0);
        if (engine::Object* button = LevelBackground[i].get())
            if (auto* image = button->get<engine::UiImage>(); image && look < LevelSprite.size()) image->sprite = LevelSprite[look];
        if (i < LevelText.size())
            if (engine::Object* caption = LevelText[i].get()) caption->setActive(chosen);
    }
    levelNum = num;
    if (GameCtrl_02* ctrl = GameCtrl.get()) ctrl->EffectPlay(ctrl->EffectSound2, "EffectWordS0");
}

void LevelCtrl::ModeChoice(int num) {
    if (GameCtrl_02* ctrl = GameCtrl.get()) ctrl->ResultButtonActive(false);
    startSequence("ChoiceEvent", ChoiceEvent(num));
}

engine::Sequence LevelCtrl::ChoiceEvent(int num) {
    if (GameCtrl_02* ctrl = GameCtrl.get()) ctrl->EffectPlay(ctrl->EffectSound2, "ui_touch_001");
    co_await wait(1);
    // Fetched again because the controller may have gone during the wait.
    GameCtrl_02* ctrl = GameCtrl.get();
    if (!ctrl) co_return;
    // Level and mode are stored before IniStop and WalkingEvent, so both run with the new choice.
    ctrl->TotalStageNum = levelNum;
    ctrl->ModeNum = num;
    ctrl->IniStop();
    ctrl->startSequence("WalkingEvent", ctrl->WalkingEvent());
    if (engine::Object* dim = ctrl->ResultBackGround.get()) dim->setActive(false);
}

void LevelCtrl::ResultLevelChoice(int num) {
    levelNum = num;
    if (GameCtrl_02* ctrl = GameCtrl.get()) ctrl->EffectPlay(ctrl->EffectSound2, "EffectWordS0");
    LevelChoice(num);
}

void LevelCtrl::ResultMoceChoice() {
    if (GameCtrl_02* ctrl = GameCtrl.get()) ctrl->ResultButtonActive(false);
    startSequence("ResultChoiceEvent", ResultChoiceEvent());
}

engine::Sequence LevelCtrl::ResultChoiceEvent() {
    if (GameCtrl_02* ctrl = GameCtrl.get()) ctrl->EffectPlay(ctrl->EffectSound2, "ui_touch_001");
    co_await wait(1);
    GameCtrl_02* ctrl = GameCtrl.get();
    if (!ctrl) co_return;
    // ModeNum is left alone, so a replay keeps the mode of the game before.
    ctrl->TotalStageNum = levelNum;
    ctrl->IniStop();
    // The win and lose poses hold until state 0 is set, so both figures are put to rest before the
    // count begins.
    if (ZodoActionCtrl* zodo = ctrl->ZodoCtrl.get()) zodo->ZodoStateSetting(0);
    if (MonsterActionCtrl* monster = ctrl->MonCtrl.get()) monster->MonStateSetting(0);
    ctrl->startSequence("CountEvent", ctrl->CountEvent());
}

HANGUL_REGISTER(LevelCtrl) {
    using T = LevelCtrl;
    type.field("GameCtrl", &T::GameCtrl)
        .field("levelNum", &T::levelNum)
        .field("LevelBackground", &T::LevelBackground)
        .field("LevelSprite", &T::LevelSprite)
        .field("LevelText", &T::LevelText)
        .op("LevelChoice", &T::LevelChoice)
        .op("ModeChoice", &T::ModeChoice)
        .op("ResultLevelChoice", &T::ResultLevelChoice)
        .op("ResultMoceChoice", &T::ResultMoceChoice)
        .op("ChoiceEvent", &T::ChoiceEvent)
        .op("ResultChoiceEvent", &T::ResultChoiceEvent);
}
