#pragma once
// The picture check in front of a grown-ups' corner: three pictures from one category, and the
// grown-up must press and hold the named one for `touchSelect_WaitTime` seconds of real time (a
// paused or slowed game does not shorten the hold). Slipping off it or letting go early starts over.
// On success the popup closes and `btnSuccess` is pressed (the scene binds what the check guards).

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/reflect/EnumNames.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"

class KidsLockPopupCtrl : public engine::Component {
  public:
    enum class KIDSLOCK_STATE { SelectFood = 0, Non = 1 };

    KIDSLOCK_STATE kidsLockType = KIDSLOCK_STATE::Non;
    engine::Ref<engine::Camera> targetCamera;
    engine::Ref<engine::UiText> textBoard;
    engine::Ref<engine::UiText> textSubBoard;
    std::vector<std::string> strBoardMessage{"{0} 을(를)\n{1}초이상 눌러주세요."};
    engine::Ref<engine::Object> panelMain;
    std::vector<engine::Ref<engine::Object>> panelSub;
    std::vector<engine::Ref<engine::Object>> objSelect;
    std::vector<std::shared_ptr<engine::Sprite>> selectImages;
    std::vector<float> selectImages_GapY;
    int mainSelectIndex = -1;
    int mainSelectIndex_Max = 3;
    int subSelectIndex_Max = 8;
    std::vector<int> subSelectIndexes;
    int subSelectIndex_Right = 0;
    std::vector<std::string> selectNames = DefaultNames();
    engine::Ref<engine::AudioSource> sndRight;
    engine::Ref<engine::AudioSource> sndWrong;
    // The question said aloud: a clip per picture, then their English and Vietnamese clips, from which
    // the device's language picks (tools/make_voices.py).
    engine::Ref<engine::AudioSource> sndBoard;
    std::vector<std::shared_ptr<engine::AudioClip>> sndsBoard;
    float touchSelect_WaitTime = 3;
    engine::Ref<engine::Object> panelProgress;
    engine::Ref<engine::UiImage> changeBar;
    bool isActiveProgressBar = false;
    float waitSelectTime = 0;

    // Around the check: the menu whose back key rests while the popup is open, and a button (never
    // shown) that a passed check presses, so the scene binds what the check guards.
    engine::Ref<engine::Object> objGameController;
    engine::Ref<engine::Button> btnSuccess;

    void onFrame() override;

    void ActivePopup(int popupState);
    void InitPopup();
    void SetRandomSelect();
    void SetQandA();
    void SayQuestion(int picture);
    void OnTouched(int index, bool isTouchDown, bool isSelectPointer);
    void OnClose();
    void ActiveDownLoadObject(bool isActive);

    static std::vector<std::string> DefaultNames();

  private:
    void StopTiming();
    void Succeed();
    void SetPopupFlag(bool open);
    void SetBar(float fill);
    int RightPicture() const;
};

template <>
struct engine::EnumNames<KidsLockPopupCtrl::KIDSLOCK_STATE> {
    using E = KidsLockPopupCtrl::KIDSLOCK_STATE;
    static constexpr std::pair<std::string_view, E> entries[] = {{"SelectFood", E::SelectFood},
                                                                 {"Non", E::Non}};
};
