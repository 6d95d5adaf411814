#include "trace/TouchUI_MainControl.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/anim/ClipPlayer.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiImage.hpp"
#include "trace/ChangeSprite.hpp"

using engine::log;
using TOUCH_UI_STATE = TouchUI_MainControl::TOUCH_UI_STATE;

namespace {

constexpr std::string_view kStrokeTag = "TargetPoint";
constexpr std::string_view kPointTag = "TargetInPoint";
// The pause between the demonstration's last point and the spoken name.
constexpr double kSpeakPause = 1.0;
// The pause after the outline's second blink, before the first stroke is shown.
constexpr double kBlinkPause = 0.5;

bool within(const engine::Object* o, const engine::Object* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

engine::AudioSource* soundOf(engine::Object* holder, const std::string& child) {
    engine::Object* o = holder ? holder->findChild(child) : nullptr;
    return o ? o->get<engine::AudioSource>() : nullptr;
}

ChangeSprite* blinkerOf(const engine::Ref<engine::Object>& area) {
    engine::Object* o = area.get();
    return o ? o->get<ChangeSprite>() : nullptr;
}

void playOnce(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.get()) s->PlayOneShot();
}

void playClip(engine::Object& point) {
    if (auto* clip = point.get<engine::ClipPlayer>()) clip->Play();
}

}  // namespace

// ---------------------------------------------------------------- creation

void TouchUI_MainControl::onCreate() {
    if (engine::Object* main = runtime().findWithTag("MainControl"))
        if (auto* control = main->get<TraceButtonControl>()) mainControl = engine::Ref<TraceButtonControl>(control);

    // Only this letter's strokes: a letter on its way out may still be in the scene for this frame.
    pointTarget.clear();
    for (engine::Object* stroke : runtime().findAllWithTag(kStrokeTag))
        if (within(stroke, &object())) pointTarget.push_back(stroke->ref());
    for (size_t i = 0; i < pointTarget.size(); ++i) {
        const std::string name = fmt::format("Touch_{:02}", i);
        for (size_t j = i; j < pointTarget.size(); ++j)
            if (engine::Object* o = pointTarget[j].get(); o && o->name() == name) {
                std::swap(pointTarget[i], pointTarget[j]);
                break;
            }
    }
    for (size_t i = 1; i < pointTarget.size(); ++i)
        if (engine::Object* o = pointTarget[i].get()) o->setActive(false);

    engine::Object* storage = runtime().findWithTag("SoundStorage");
    sndTouchAni.assign(kMaxPoints + 1, nullptr);
    sndTouchAni[0] = engine::Ref<engine::AudioSource>(soundOf(storage, "Basic"));
    for (int k = 1; k <= kMaxPoints; ++k)
        sndTouchAni[k] = engine::Ref<engine::AudioSource>(soundOf(storage, fmt::format("Active_{:02}", k - 1)));
    sndCompleteOne = engine::Ref<engine::AudioSource>(soundOf(storage, "CompleteOne"));
    sndCompleteAll = engine::Ref<engine::AudioSource>(soundOf(storage, "CompleteAll"));
    sndSpeech = engine::Ref<engine::AudioSource>(object().get<engine::AudioSource>());
}

void TouchUI_MainControl::onFirstFrame() { ActiveGuide(); }

// ---------------------------------------------------------------- points and looks

std::vector<engine::Object*> TouchUI_MainControl::PointsOf(engine::Object& stroke) const {
    std::vector<engine::Object*> points;
    const size_t count = stroke.children().size();
    for (size_t i = 0; i < count; ++i)
        if (engine::Object* p = stroke.findChild(fmt::format("Img_{:02}", i))) points.push_back(p);
    return points;
}

engine::Object* TouchUI_MainControl::Point(int index) const {
    return index >= 0 && index < PointCount() ? objTouchIn[index].get() : nullptr;
}

void TouchUI_MainControl::Light(engine::Object& point, Look look) {
    auto* image = point.get<engine::UiImage>();
    if (image && look < static_cast<int>(imgTouchAni.size())) image->sprite = imgTouchAni[look];
}

void TouchUI_MainControl::PlayTouchSound(int entry) {
    if (entry >= 0 && entry < static_cast<int>(sndTouchAni.size())) playOnce(sndTouchAni[entry]);
}

void TouchUI_MainControl::SetTargets(bool targets) {
    for (auto& ref : objTouchIn)
        if (engine::Object* p = ref.get())
            if (auto* image = p->get<engine::UiImage>()) image->raycastTarget = targets;
}

void TouchUI_MainControl::BlockButtons(bool blocked) {
    if (TraceButtonControl* main = mainControl.get()) main->isTouchButton = !blocked;
}

void TouchUI_MainControl::SetInit(int index, bool /*isTouch*/) {
    if (index < 0 || index >= static_cast<int>(pointTarget.size())) return;
    engine::Object* stroke = pointTarget[index].get();
    if (!stroke) return;
    if (!stroke->activeSelf()) stroke->setActive(true);
    objTouchIn.clear();
    for (engine::Object* p : PointsOf(*stroke)) {
        objTouchIn.push_back(p->ref());
        if (auto* clip = p->get<engine::ClipPlayer>()) clip->setEnabled(true);
    }
}

void TouchUI_MainControl::SetInitImage() {
    for (auto& ref : pointTarget)
        if (engine::Object* stroke = ref.get())
            for (engine::Object* p : PointsOf(*stroke)) {
                Light(*p, kAtRest);
                if (auto* image = p->get<engine::UiImage>()) image->raycastTarget = false;
            }
}

void TouchUI_MainControl::ChangeTouchAni(int index, bool isTouch) {
    engine::Object* furthest = Point(dragIndex);
    engine::Object* point = Point(index);
    if (!furthest || !furthest->compareTag(kPointTag) || !point) return;
    Light(*point, isTouch ? kReached : kWaiting);
    PlayTouchSound(isTouch ? dragIndex + 1 : 0);
    playClip(*point);
}

// ---------------------------------------------------------------- the child's input

void TouchUI_MainControl::ActiveGuide() {
    // A restart must not leave an earlier demonstration or stroke running beside the new one.
    stopSequence("StartGuideAni");
    stopSequence("StartTouchAni");
    stopSequence("CompleteOne");
    BlockButtons(true);
    isInputUser = false;
    isMove = false;
    targetIndex = 0;
    dragIndex = 0;
    SetInitImage();
    startSequence("StartGuideAni", StartGuideAni());
}

void TouchUI_MainControl::FailStroke() {
    for (int k = 0; k <= dragIndex; ++k) ChangeTouchAni(k, false);
    isMove = false;
    BlockButtons(false);
}

void TouchUI_MainControl::CheckTouchInput(int touchIndex, TOUCH_UI_STATE touchState) {
    if (!isInputUser) return;
    switch (touchState) {
        case TOUCH_UI_STATE::Up:
            if (dragIndex >= PointCount() - 1) return;  // lifted after the last point: the stroke is done
            FailStroke();
            break;
        case TOUCH_UI_STATE::Drag:
            if (touchIndex == -1) IsSuccess(-1);
            if (touchIndex > dragIndex + 1) {
                IsSuccess(-1);
            } else if (touchIndex == dragIndex + 1) {
                dragIndex = touchIndex;
                IsSuccess(touchIndex);
            }
            break;
        case TOUCH_UI_STATE::Down:
            if (touchIndex != 0) {
                isMove = false;
            } else {
                dragIndex = 0;
                IsSuccess(0);
            }
            break;
        case TOUCH_UI_STATE::Non:
            break;
    }
}

void TouchUI_MainControl::IsSuccess(int index) {
    BlockButtons(true);
    if (index < 0) {
        FailStroke();
        return;
    }
    ChangeTouchAni(index, true);
    if (index == PointCount() - 1) {
        log("CompleteOne!!!");
        isInputUser = false;
        startSequence("CompleteOne", CompleteOne());
    }
}

// ---------------------------------------------------------------- timed sequences

engine::Sequence TouchUI_MainControl::StartGuideAni() {
    for (int p = 0; p < static_cast<int>(pointTarget.size()); ++p) {
        SetInit(p, false);
        for (int j = 0; j < PointCount(); ++j) {
            engine::Object* point = Point(j);
            if (point && point->compareTag(kPointTag)) {
                Light(*point, kReached);
                PlayTouchSound(j + 1);
                playClip(*point);
                co_await wait(guideAniTime);
            } else {
                co_await nextFrame();
            }
        }
    }
    co_await wait(kSpeakPause);
    playOnce(sndSpeech);
    SetInitImage();
    if (ChangeSprite* blink = blinkerOf(objTouchInArea)) {
        blink->isReverse = false;
        blink->setEnabled(true);
    }
    co_await wait(guideWaitTime);
    if (ChangeSprite* blink = blinkerOf(objTouchInArea)) {
        blink->isReverse = true;
        blink->setEnabled(true);
    }
    co_await wait(kBlinkPause);
    startSequence("StartTouchAni", StartTouchAni(0));
}

engine::Sequence TouchUI_MainControl::StartTouchAni(int index) {
    SetInit(index, false);
    for (int i = 0; i < PointCount(); ++i) {
        engine::Object* point = Point(i);
        if (point && point->compareTag(kPointTag)) {
            Light(*point, kWaiting);
            PlayTouchSound(0);
            playClip(*point);
            co_await wait(touchAniTime);
        } else {
            co_await nextFrame();
        }
    }
    co_await wait(touchInputDelayTime);
    SetTargets(true);
    dragIndex = 0;
    isInputUser = true;
    BlockButtons(false);
}

engine::Sequence TouchUI_MainControl::CompleteOne() {
    SetTargets(false);
    co_await wait(completeWaitTime);
    playOnce(sndCompleteOne);
    for (int i = 0; i < PointCount(); ++i) {
        if (engine::Object* point = Point(i)) {
            if (auto* clip = point->get<engine::ClipPlayer>()) clip->setEnabled(false);
            Light(*point, kDone);
            point->transform().localScale = engine::Vec3(1);
        }
        co_await wait(touchAniTime);
    }
    co_await wait(completeWaitTime);
    ++targetIndex;
    if (targetIndex >= static_cast<int>(pointTarget.size()))
        startSequence("CompleteAll", CompleteAll());
    else
        startSequence("StartTouchAni", StartTouchAni(targetIndex));
}

engine::Sequence TouchUI_MainControl::CompleteAll() {
    log("CompleteAll!!!");
    playOnce(sndCompleteAll);
    for (auto& ref : pointTarget)
        if (engine::Object* stroke = ref.get())
            for (engine::Object* p : PointsOf(*stroke)) {
                if (effectComplete) runtime().instantiate(effectComplete, p);
                if (auto* image = p->get<engine::UiImage>()) image->setEnabled(false);
            }
    co_await wait(effectWaitTime);
    if (ChangeSprite* blink = blinkerOf(objTouchInArea)) {
        blink->isReverse = false;
        blink->setEnabled(true);
    }
    playOnce(sndSpeech);
    co_await wait(effectWaitTime);
    if (TraceButtonControl* main = mainControl.get()) main->CompleteTrace();
}

HANGUL_REGISTER(TouchUI_MainControl) {
    using T = TouchUI_MainControl;
    type.field("isInputUser", &T::isInputUser)
        .field("mainControl", &T::mainControl)
        .field("pointTarget", &T::pointTarget)
        .field("objTouchInArea", &T::objTouchInArea)
        .field("objTouchIn", &T::objTouchIn)
        .field("imgTouchAni", &T::imgTouchAni)
        .field("touchAniTime", &T::touchAniTime)
        .field("touchInputDelayTime", &T::touchInputDelayTime)
        .field("guideWaitTime", &T::guideWaitTime)
        .field("guideAniTime", &T::guideAniTime)
        .field("sndSpeech", &T::sndSpeech)
        .field("sndTouchAni", &T::sndTouchAni)
        .field("sndCompleteOne", &T::sndCompleteOne)
        .field("sndCompleteAll", &T::sndCompleteAll)
        .field("completeWaitTime", &T::completeWaitTime)
        .field("effectWaitTime", &T::effectWaitTime)
        .field("effectComplete", &T::effectComplete)
        .field("isMove", &T::isMove)
        .field("targetIndex", &T::targetIndex)
        .field("dragIndex", &T::dragIndex)
        .op("ActiveGuide", &T::ActiveGuide)
        .op("CheckTouchInput", &T::CheckTouchInput)
        .op("IsSuccess", &T::IsSuccess)
        .op("SetInit", &T::SetInit)
        .op("SetInitImage", &T::SetInitImage)
        .op("ChangeTouchAni", &T::ChangeTouchAni)
        .op("StartGuideAni", &T::StartGuideAni)
        .op("StartTouchAni", &T::StartTouchAni)
        .op("CompleteOne", &T::CompleteOne)
        .op("CompleteAll", &T::CompleteAll);
}
