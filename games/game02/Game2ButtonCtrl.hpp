#pragma once
// Game 2's pause, home and back buttons with the leave question, and the scene's texts in the
// device's language.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

class GameCtrl_02;

class Game2ButtonCtrl : public engine::Component {
public:
    bool isTouchButton = false;
    bool isFireTouch = false;
    engine::Ref<GameCtrl_02> GameCtrl;
    int PauseNum = 0;
    engine::Ref<engine::Object> PauseBtn;
    engine::Ref<engine::Object> PlayBtn;
    std::vector<engine::Ref<engine::Object>> SoundBend;
    std::vector<engine::Ref<engine::Object>> PauseText;
    bool isPause = false;
    std::vector<engine::Ref<engine::Object>> TMtext;
    std::vector<engine::Vec3> TMPosition;
    std::vector<engine::Vec3> Vit_TMPosition;
    std::vector<engine::Vec3> En_TMPosition;
    std::vector<engine::Ref<engine::Object>> ToggleObj;

    void onFirstFrame() override;

    void OnBack();
    void OnHome();
    void DirectOnHome();
    void DirectOnBack();
    // 1 asks about going home, 2 about going back.
    void PauseGo(int num);
    void PauseYes();
    void PauseNo();
    // false: the pause button; true: the resume button.
    void PauseOnOff(bool bol);

private:
    void LocalTextSetting();
    void SetTimeScale(float scale);
    void ForEachSound(void (*action)(engine::Object&));
    void SetTextListActive(bool active);
    void SetFireButtons(bool on);
};
