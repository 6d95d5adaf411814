#pragma once
// One letter to trace, on the root of the letter's trace object:
//
//   control (this, with the letter's spoken name as its sound source)
//     └ one intermediate object
//         └ strokes "Touch_00", "Touch_01", … (tag "TargetPoint"), in stroke order
//             └ touch points "Img_00", "Img_01", … (tag "TargetInPoint"), in drawing order: UI images
//               with a legacy clip player ("Animation") and a TouchUIObject whose index is the position
//
// It first shows the whole letter (every point of every stroke lights up in order, then the letter is
// spoken and its outline blinks), then opens the strokes one at a time. A stroke counts when the child
// presses its first point and slides through every point in order without lifting; a skipped point,
// ground off the path (a TouchUIObject with index -1) or an early lift starts that stroke over. After
// the last stroke a celebration runs and the scene controller is told the letter is done. The scene
// controller's buttons are blocked whenever the letter is busy.

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/reflect/EnumNames.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Prefab.hpp"
#include "trace/TraceButtonControl.hpp"

class TouchUI_MainControl : public engine::Component {
public:
    enum class TOUCH_UI_STATE { Non = 0, Down = 1, Drag = 2, Up = 3 };

    // A stroke has at most this many points, one "Active_NN" sound each (point k plays "Active_" + k).
    static constexpr int kMaxPoints = 12;
    // The four looks of a touch point, as indices into imgTouchAni.
    enum Look { kWaiting = 0, kReached = 1, kDone = 2, kAtRest = 3 };

    bool isInputUser = false;
    engine::Ref<TraceButtonControl> mainControl;
    std::vector<engine::Ref<engine::Object>> pointTarget;
    engine::Ref<engine::Object> objTouchInArea;
    std::vector<engine::Ref<engine::Object>> objTouchIn;
    std::vector<std::shared_ptr<engine::Sprite>> imgTouchAni;
    float touchAniTime = 0.1f;
    float touchInputDelayTime = 0.5f;
    float guideWaitTime = 1;
    float guideAniTime = 0.2f;
    engine::Ref<engine::AudioSource> sndSpeech;
    std::vector<engine::Ref<engine::AudioSource>> sndTouchAni;
    engine::Ref<engine::AudioSource> sndCompleteOne;
    engine::Ref<engine::AudioSource> sndCompleteAll;
    float completeWaitTime = 0.5f;
    float effectWaitTime = 2;
    engine::Prefab effectComplete;
    bool isMove = false;
    int targetIndex = 0;
    int dragIndex = 0;

    void onCreate() override;
    void onFirstFrame() override;

    void ActiveGuide();
    void CheckTouchInput(int touchIndex, TOUCH_UI_STATE touchState);
    void IsSuccess(int index);
    void SetInit(int index, bool isTouch);
    void SetInitImage();
    void ChangeTouchAni(int index, bool isTouch);

    engine::Sequence StartGuideAni();
    engine::Sequence StartTouchAni(int index);
    engine::Sequence CompleteOne();
    engine::Sequence CompleteAll();

private:
    void BlockButtons(bool blocked);
    void FailStroke();
    void SetTargets(bool targets);
    void PlayTouchSound(int entry);
    void Light(engine::Object& point, Look look);
    engine::Object* Point(int index) const;
    std::vector<engine::Object*> PointsOf(engine::Object& stroke) const;
    int PointCount() const { return static_cast<int>(objTouchIn.size()); }
};

template <>
struct engine::EnumNames<TouchUI_MainControl::TOUCH_UI_STATE> {
    using E = TouchUI_MainControl::TOUCH_UI_STATE;
    static constexpr std::pair<std::string_view, E> entries[] = {
        {"Non", E::Non}, {"Down", E::Down}, {"Drag", E::Drag}, {"Up", E::Up}};
};
