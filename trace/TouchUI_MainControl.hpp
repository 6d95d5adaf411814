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
//
// Strokes that carry a StrokeGuide are shown as a teacher would: the demonstration walks a pen along
// each stroke at a child's pace while the scene's demonstration painter inks it (TraceInk) and the
// stroke's number shows; an open stroke shows its number, its arrow runs along it once, and its first
// point takes its own look and pulses gently. A press away from the first point, a lift before the
// end or a slip off the path makes the first point pulse harder and a short cue, spoken in the
// child's language, says what to do.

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
#include "trace/TraceInk.hpp"

class StrokeGuide;

class TouchUI_MainControl : public engine::Component {
public:
    enum class TOUCH_UI_STATE { Non = 0, Down = 1, Drag = 2, Up = 3 };
    // What a spoken cue says: start at the first point, keep the finger down to the end, follow the dots.
    enum class GUIDE_CUE { Start = 0, Lift = 1, Slip = 2 };
    static constexpr int kCueCount = 3;

    // A stroke has at most this many points, one "Active_NN" sound each (point k plays "Active_" + k).
    static constexpr int kMaxPoints = 12;
    // The looks of a touch point, as indices into imgTouchAni; an open stroke's first point takes the
    // fifth look when there is one.
    enum Look { kWaiting = 0, kReached = 1, kDone = 2, kAtRest = 3, kFirst = 4 };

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
    // sndTouchAni's clips: the plain touch, then point k's own "Active_kk" at ActiveFirst + k.
    enum TouchSound : int { TouchBasic = 0, TouchActiveFirst = 1 };
    std::vector<engine::Ref<engine::AudioSource>> sndTouchAni;
    engine::Ref<engine::AudioSource> sndCompleteOne;
    engine::Ref<engine::AudioSource> sndCompleteAll;
    float completeWaitTime = 0.5f;
    float effectWaitTime = 2;
    engine::Prefab effectComplete;
    bool isMove = false;
    int targetIndex = 0;
    int dragIndex = 0;
    // The demonstration's pen (a UI picture whose position is its tip) and the UI image that shows
    // the demonstration painter's page.
    engine::Ref<engine::Object> objPen;
    engine::Ref<engine::Object> objInk;
    // The pen's pace along a stroke in the demonstration, letter units a second, and its rest between strokes.
    float guidePenSpeed = 360;
    float guideStrokePause = 0.3f;
    // The shortest time between two spoken cues: a child tapping away hears one, not a chorus.
    float cueWaitTime = 3;
    // Found at creation: cue k in language l (0 Korean, 1 English, 2 Vietnamese) at k × 3 + l, from the
    // sound store's "Cue_" + name + "_" + ko / en / vi.
    std::vector<engine::Ref<engine::AudioSource>> sndCue;

    void onCreate() override;
    void onFirstFrame() override;
    void onDisable() override;

    void ActiveGuide();
    void CheckTouchInput(int touchIndex, TOUCH_UI_STATE touchState);
    void IsSuccess(int index);
    void SetInit(int index, bool isTouch);
    void SetInitImage();
    void ChangeTouchAni(int index, bool isTouch);
    // The first point pulses harder for a moment and, unless a cue was spoken less than cueWaitTime
    // ago, the cue is spoken in the child's language.
    void GuideCue(GUIDE_CUE cue);

    engine::Sequence StartGuideAni();
    engine::Sequence StartTouchAni(int index);
    engine::Sequence CompleteOne();
    engine::Sequence CompleteAll();
    engine::Sequence PulseFirst();

private:
    void BlockButtons(bool blocked);
    void FailStroke(GUIDE_CUE cue);
    StrokeGuide* GuideOf(int stroke) const;
    void HideGuides();
    void ShowPen(bool shown, engine::Vec2 at = {0, 0});
    // The open stroke's first point: its own look and a gentle pulse, or back to plain.
    void MarkFirst();
    void StopPulse();
    void SetTargets(bool targets);
    void PlayTouchSound(int entry);
    void Light(engine::Object& point, Look look);
    engine::Object* Point(int index) const;
    std::vector<engine::Object*> PointsOf(engine::Object& stroke) const;
    int PointCount() const { return static_cast<int>(objTouchIn.size()); }

    TraceInk ink_;
    double lastCueTime_ = -1e9;
};

template <>
struct engine::EnumNames<TouchUI_MainControl::TOUCH_UI_STATE> {
    using E = TouchUI_MainControl::TOUCH_UI_STATE;
    static constexpr std::pair<std::string_view, E> entries[] = {
        {"Non", E::Non}, {"Down", E::Down}, {"Drag", E::Drag}, {"Up", E::Up}};
};

template <>
struct engine::EnumNames<TouchUI_MainControl::GUIDE_CUE> {
    using E = TouchUI_MainControl::GUIDE_CUE;
    static constexpr std::pair<std::string_view, E> entries[] = {
        {"Start", E::Start}, {"Lift", E::Lift}, {"Slip", E::Slip}};
};
