/*
 * Handles leaving and pausing the game by stopping the runtime's time scale and the listed sounds
 * together. PauseGo opens a question that PauseYes or PauseNo closes, while PauseOnOff is a
 * separate pause remembered in isPause, so the two can overlap. The guarded buttons do nothing
 * until GameCtrl_02 sets isTouchButton. At the first frame it also lays out the texts for the
 * language.
 */
#include "games/game02/Game2ButtonCtrl.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Transform.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "games/game02/Game02TextLayout.hpp"
#include "games/game02/GameCtrl_02.hpp"
#include "shell/MainLocalizeControl.hpp"
#include "shell/PlayerPrefsDataControl.hpp"

using engine::log;

void Game2ButtonCtrl::OnBack() {
    if (!isTouchButton) {
        log("TraceButtonControl :: OnBack - TouchButton Disable!!!");
        return;
    }
    PlayerPrefsDataControl::GoBack();
}

void Game2ButtonCtrl::OnHome() {
    if (!isTouchButton) {
        log("TraceButtonControl :: OnHome - TouchButton Disable!!!");
        return;
    }
    PlayerPrefsDataControl::GoHome();
}

// Skips the isTouchButton test, so it works even while OnHome is refused; PauseYes leaves through
// it.
void Game2ButtonCtrl::DirectOnHome() {
    if (GameCtrl_02* ctrl = GameCtrl.get()) engine::show(ctrl->ResultTextObj, false);
    PlayerPrefsDataControl::GoHome();
}

void Game2ButtonCtrl::DirectOnBack() { PlayerPrefsDataControl::GoBack(); }

// The scale belongs to the runtime and not to this scene, which is why PauseYes puts it back to 1
// on leaving.
void Game2ButtonCtrl::SetTimeScale(float scale) { runtime().time().timeScale = scale; }

void Game2ButtonCtrl::ForEachSound(void (*action)(engine::Object&)) {
    for (auto& ref : SoundBend)
        if (engine::Object* o = ref.get()) action(*o);
}

void Game2ButtonCtrl::SetTextListActive(bool active) {
    if (GameCtrl_02* ctrl = GameCtrl.get())
        for (auto& text : ctrl->TextList) engine::show(text, active);
}

void Game2ButtonCtrl::SetFireButtons(bool on) {
    if (GameCtrl_02* ctrl = GameCtrl.get())
        for (auto& ball : ctrl->Fire)
            if (engine::Object* o = ball.get())
                if (auto* button = o->get<engine::Button>()) button->interactable = on;
}

namespace {
void pauseSound(engine::Object& o) {
    if (auto* s = o.get<engine::AudioSource>()) s->Pause();
}
void resumeSound(engine::Object& o) {
    if (auto* s = o.get<engine::AudioSource>()) s->UnPause();
}
// Volume 0 also mutes a source that is started again afterwards, which a pause would not.
void silenceSound(engine::Object& o) {
    if (auto* s = o.get<engine::AudioSource>()) s->volume = 0;
}
}  // namespace

void Game2ButtonCtrl::PauseGo(int num) {
    if (!isTouchButton) {
        log("TraceButtonControl :: OnHome - TouchButton Disable!!!");
        return;
    }
    SetTimeScale(0);
    ForEachSound(pauseSound);
    SetTextListActive(false);
    if (GameCtrl_02* ctrl = GameCtrl.get()) {
        engine::show(ctrl->PausePlane, true);
        engine::show(ctrl->ResultBackGround, true);
    }
    // Remembered so that PauseYes knows which question was being answered.
    PauseNum = num;
    // The numbers start at 1 and the list at 0, so 2 shows PauseText[1]. A number out of range
    // still pauses but shows no question.
    if (num >= 1 && num <= static_cast<int>(PauseText.size())) engine::show(PauseText[num - 1], true);
}

// Any number other than 1 counts as going back.
void Game2ButtonCtrl::PauseYes() {
    if (PauseNum == 1) {
        if (!PauseText.empty()) engine::show(PauseText[0], false);
        DirectOnHome();
    } else {
        if (PauseText.size() > 1) engine::show(PauseText[1], false);
        DirectOnBack();
    }
    // Nothing of the game may go on sounding while the next scene loads.
    ForEachSound(silenceSound);
    SetTimeScale(1);
}

void Game2ButtonCtrl::PauseNo() {
    SetTextListActive(true);
    if (GameCtrl_02* ctrl = GameCtrl.get()) {
        engine::show(ctrl->PausePlane, false);
        engine::show(ctrl->ResultBackGround, false);
    }
    // If PauseOnOff had already paused the game, closing the question leaves it paused: time stays
    // at 0 and the sounds stay silent until the resume button is used.
    if (!isPause) {
        ForEachSound(resumeSound);
        SetTimeScale(1);
    }
    for (auto& text : PauseText) engine::show(text, false);
}

// True means running again, so the pause button comes back; false stops the game and offers the
// resume button.
void Game2ButtonCtrl::PauseOnOff(bool bol) {
    if (!isTouchButton) {
        log("TraceButtonControl :: OnBack - TouchButton Disable!!!");
        return;
    }
    if (bol) {
        engine::show(PauseBtn, true);
        engine::show(PlayBtn, false);
        isPause = false;
        SetTimeScale(1);
        ForEachSound(resumeSound);
        // The balls are opened again only if they were open to taps before. GameCtrl_02 sets
        // isFireTouch as they start to drift and clears it when the question is judged, so
        // resuming between questions opens nothing.
        if (isFireTouch) SetFireButtons(true);
    } else {
        engine::show(PauseBtn, false);
        engine::show(PlayBtn, true);
        SetFireButtons(false);
        isPause = true;
        SetTimeScale(0);
        ForEachSound(pauseSound);
    }
}

void Game2ButtonCtrl::onFirstFrame() { LocalTextSetting(); }

void Game2ButtonCtrl::LocalTextSetting() {
    GameCtrl_02* ctrl = GameCtrl.get();
    // The holder found by GameCtrl_02 is preferred; the search by tag covers a missing controller
    // or an empty reference.
    engine::Ref<engine::Object> holder = ctrl ? ctrl->LocalizeCtrl.get() : nullptr;
    if (!holder) holder = runtime().findWithTag("LocalizeControl");
    auto* localize = holder.component<MainLocalizeControl>();
    if (!localize) {
        log("Game2ButtonCtrl :: LocalTextSetting - LocalizeCtrl is null........");
        return;
    }
    // Apply takes the English places before the Vietnamese ones, the reverse of the order in which
    // the fields are declared.
    Game02TextLayout::Apply(*localize, TMtext, TMPosition, En_TMPosition, Vit_TMPosition, ToggleObj);
}

HANGUL_REGISTER(Game2ButtonCtrl) {
    using T = Game2ButtonCtrl;
    type.field("isTouchButton", &T::isTouchButton)
        .field("isFireTouch", &T::isFireTouch)
        .field("GameCtrl", &T::GameCtrl)
        .field("PauseNum", &T::PauseNum)
        .field("PauseBtn", &T::PauseBtn)
        .field("PlayBtn", &T::PlayBtn)
        .field("SoundBend", &T::SoundBend)
        .field("PauseText", &T::PauseText)
        .field("isPause", &T::isPause)
        .field("TMtext", &T::TMtext)
        .field("TMPosition", &T::TMPosition)
        .field("Vit_TMPosition", &T::Vit_TMPosition)
        .field("En_TMPosition", &T::En_TMPosition)
        .field("ToggleObj", &T::ToggleObj)
        .op("OnBack", &T::OnBack)
        .op("OnHome", &T::OnHome)
        .op("DirectOnHome", &T::DirectOnHome)
        .op("DirectOnBack", &T::DirectOnBack)
        .op("PauseGo", &T::PauseGo)
        .op("PauseYes", &T::PauseYes)
        .op("PauseNo", &T::PauseNo)
        .op("PauseOnOff", &T::PauseOnOff);
}
