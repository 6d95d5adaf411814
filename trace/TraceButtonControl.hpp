#pragma once
// The trace scenes' controller ("HangulTrace_00" consonants, "_01" vowels, "_02" tense consonants and
// compound vowels): the row of letter buttons, the one letter being traced (a copy of that letter's
// template under `pointTrace`), the reward when a letter is done and the move to the next letter,
// the letter kept open across visits ("TraceNumber_NN"), the back, home, sound and guide buttons,
// and the fitting and localisation of the scene.

#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/ui/CanvasScaler.hpp"

class TraceButtonControl : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objButton;
    engine::Ref<engine::Object> pointTrace;
    engine::Ref<engine::Object> objNowTrace;
    std::vector<engine::Prefab> prefabTrace;
    float traceWaitTime = 0.2f;
    int btnNowIndex = 0;
    std::string strSceneName;
    int saveTraceNumber = 0;
    engine::Ref<engine::Animator> aniResult;
    float resultAniTime = 3;
    std::vector<engine::Ref<engine::AudioSource>> sndsResult;
    bool isTest = false;
    int sceneIndex = 0;
    bool isTouchButton = false;
    bool isGoMain = false;
    engine::Ref<engine::Camera> MCam;
    engine::Ref<engine::Object> CanvasObj;
    engine::Ref<engine::CanvasScaler> CanvasScale;
    engine::Ref<engine::Object> LocalizeCtrl;
    std::vector<engine::Ref<engine::Object>> TMtext;
    std::vector<engine::Vec3> TMPosition;
    std::vector<engine::Vec3> Vit_TMPosition;
    std::vector<engine::Vec3> En_TMPosition;

    void onCreate() override;
    void onFirstFrame() override;

    // --- bound to the scene's buttons ---
    void OnTouch(int index);
    void OnBack();
    void OnHome();
    void OnSound();
    void OnGuide();

    // The letter's trace object says the letter is done.
    void CompleteTrace();

    void LoadUserData();
    void SaveUserData();
    void ChangeButtonColor();
    void LocalTextSetting();
    // Delayed calls of OnBack / OnHome.
    void GoBack();
    void GoHome();

    engine::Sequence CreateTrace();
    engine::Sequence ActiveResult(int danceState, int soundState);

private:
    void FitToScreen();
    bool IsLetter(int index) const;
    std::string SaveKey() const;
};
