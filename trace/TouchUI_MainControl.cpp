/*
 * Takes one letter from demonstration to celebration as a chain of named sequences, each starting
 * the next: StartGuideAni, then StartTouchAni and CompleteOne for each stroke, then CompleteAll,
 * which hands over to TraceButtonControl. Between StartTouchAni and CompleteOne the child's
 * touches drive it instead, arriving through CheckTouchInput and judged in IsSuccess. The parts
 * share targetIndex (the open stroke), dragIndex (the furthest point reached on it), objTouchIn
 * (that stroke's points), isMove (a press is being followed) and isInputUser (the child's turn).
 * SetInit must have filled objTouchIn before Point and PointCount speak of the right stroke.
 */
#include "trace/TouchUI_MainControl.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "common/Language.hpp"
#include "engine/anim/ClipPlayer.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "shell/PlayerPrefsDataControl.hpp"
#include "trace/ChangeSprite.hpp"
#include "trace/StrokeGuide.hpp"

using engine::log;
using TOUCH_UI_STATE = TouchUI_MainControl::TOUCH_UI_STATE;

namespace {

constexpr std::string_view kStrokeTag = "TargetPoint";
// Points without this tag are passed over: they are not lit or sounded, and the sequences give
// them one frame instead of a timed wait.
constexpr std::string_view kPointTag = "TargetInPoint";
// The pause between the demonstration's last point and the spoken name.
constexpr double kSpeakPause = 1.0;
// The pause after the outline's second blink, before the first stroke is shown.
constexpr double kBlinkPause = 0.5;
// The open stroke's first point: a gentle pulse while it waits, a livelier one after a mistake.
constexpr float kGentleScale = 1.12f, kGentleTime = 0.7f;
constexpr float kStrongScale = 1.35f, kStrongTime = 0.22f;
constexpr int kStrongCycles = 6;
constexpr const char* kPulseTween = "FirstPulse";
// The cues' sound names, in GUIDE_CUE order, and the languages' suffixes, by language number.
constexpr const char* kCueNames[TouchUI_MainControl::kCueCount] = {"start", "lift", "slip"};
// The order has to follow the language numbers, because GuideCue uses the number itself as the
// index into each cue's group of sounds.
constexpr const char* kLanguages[] = {"ko", "en", "vi"};
constexpr int kLanguageCount = 3;

// The first point swung out and back from rest, `loops` times (-1: for as long as it waits).
void pulse(engine::Object& point, float scale, float seconds, int loops) {
    // A second pulse tween on the same point would fight the first over its scale, so the old one
    // is stopped by name. The scale goes back to 1 because a pulse cut off in mid-swing would
    // otherwise leave its size behind as the new rest.
    engine::stopTweens(point, kPulseTween);
    point.transform().localScale = engine::Vec3(1);
    engine::scaleTo(point, engine::Vec3(scale, scale, 1), seconds)
        .ease(engine::Ease::InOutSine)
        .loop(engine::TweenLoop::PingPong, loops)
        .name(kPulseTween);
}

// Walks up the parents. An object counts as within itself, and a null object is within nothing.
bool within(const engine::Object* o, const engine::Object* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// A missing holder or child is carried along as an empty Ref instead of being tested by each
// caller; playOnce later skips a source that is not there, so a missing sound means silence.
engine::AudioSource* soundOf(engine::Object* holder, const std::string& child) {
    return engine::Ref<engine::Object>(holder ? holder->findChild(child) : nullptr).component<engine::AudioSource>();
}

ChangeSprite* blinkerOf(const engine::Ref<engine::Object>& area) {
    return area.component<ChangeSprite>();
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
    // Puts stroke k into slot k by name, since the order of a tag search is not the drawing order.
    // Found as Touch_02, Touch_00, Touch_01: slot 0 swaps with the second to give 00, 02, 01, then
    // slot 1 swaps with the third to give 00, 01, 02. A slot whose name is not found keeps what it
    // has.
    for (size_t i = 0; i < pointTarget.size(); ++i) {
        const std::string name = fmt::format("Touch_{:02}", i);
        for (size_t j = i; j < pointTarget.size(); ++j)
            if (engine::Object* o = pointTarget[j].get(); o && o->name() == name) {
                std::swap(pointTarget[i], pointTarget[j]);
                break;
            }
    }
    // SetInit switches the later strokes on as the demonstration reaches them, and they stay on
    // for the child's turn.
    for (size_t i = 1; i < pointTarget.size(); ++i)
        engine::show(pointTarget[i], false);

    engine::Object* storage = runtime().findWithTag("SoundStorage");
    // Thirteen entries: the plain touch at 0, then Active_00 to Active_11 at 1 to 12.
    sndTouchAni.assign(kMaxPoints + 1, nullptr);
    sndTouchAni[TouchBasic] = engine::Ref<engine::AudioSource>(soundOf(storage, "Basic"));
    for (int k = 0; k < kMaxPoints; ++k)
        sndTouchAni[TouchActiveFirst + k] = engine::Ref<engine::AudioSource>(soundOf(storage, fmt::format("Active_{:02}", k)));
    sndCompleteOne = engine::Ref<engine::AudioSource>(soundOf(storage, "CompleteOne"));
    sndCompleteAll = engine::Ref<engine::AudioSource>(soundOf(storage, "CompleteAll"));
    sndSpeech = engine::Ref<engine::AudioSource>(object().get<engine::AudioSource>());
    // Three cues times three languages make nine slots. Cue_lift_vi, cue 1 in language 2, lands at
    // 1 * 3 + 2 = 5, and GuideCue does the same sum to find it.
    sndCue.assign(kCueCount * kLanguageCount, nullptr);
    for (int k = 0; k < kCueCount; ++k)
        for (int l = 0; l < kLanguageCount; ++l)
            sndCue[k * kLanguageCount + l] = engine::Ref<engine::AudioSource>(
                soundOf(storage, fmt::format("Cue_{}_{}", kCueNames[k], kLanguages[l])));

    const auto* rect = object().get<engine::UiRect>();
    ink_.Find(runtime(), rect ? rect->size : engine::Vec2(0));
}

// The demonstration relies on the sorted strokes, the sounds and the painter that onCreate
// gathers.
void TouchUI_MainControl::onFirstFrame() { ActiveGuide(); }

// A letter switched off or removed mid-demonstration leaves no run inking the next letter's page.
void TouchUI_MainControl::onDisable() { ink_.Stop(); }

// ---------------------------------------------------------------- points and looks

std::vector<engine::Object*> TouchUI_MainControl::PointsOf(engine::Object& stroke) const {
    // Looked up by name so that the list is in drawing order whatever the order of the children.
    // The numbers should run from 00 without a gap: a position in this list is compared with the
    // index a TouchUIObject reports, and a missing number would shift the later points down.
    std::vector<engine::Object*> points;
    const size_t count = stroke.children().size();
    for (size_t i = 0; i < count; ++i)
        if (engine::Object* p = stroke.findChild(fmt::format("Img_{:02}", i))) points.push_back(p);
    return points;
}

// Null for an index out of range as well as for a point that is gone, so callers test the result
// and need no range check of their own.
engine::Object* TouchUI_MainControl::Point(int index) const {
    return index >= 0 && index < PointCount() ? objTouchIn[index].get() : nullptr;
}

// A look with no sprite in imgTouchAni leaves the picture as it was, which is what makes the fifth
// look optional.
void TouchUI_MainControl::Light(engine::Object& point, Look look) {
    auto* image = point.get<engine::UiImage>();
    if (image && look < static_cast<int>(imgTouchAni.size())) image->sprite = imgTouchAni[look];
}

void TouchUI_MainControl::PlayTouchSound(int entry) {
    if (entry >= 0 && entry < static_cast<int>(sndTouchAni.size())) playOnce(sndTouchAni[entry]);
}

// Reaches the points of the stroke last given to SetInit; the other strokes stay closed to the
// finger.
void TouchUI_MainControl::SetTargets(bool targets) {
    for (auto& ref : objTouchIn)
        if (engine::Object* p = ref.get())
            if (auto* image = p->get<engine::UiImage>()) image->raycastTarget = targets;
}

// The flag on the scene controller has the opposite sense: true there means the buttons work. It
// gates choosing a letter, replaying the sound and replaying the demonstration, but not going back
// or home.
void TouchUI_MainControl::BlockButtons(bool blocked) {
    if (TraceButtonControl* main = mainControl.get()) main->isTouchButton = !blocked;
}

// Makes a stroke the current one by replacing objTouchIn. An index out of range leaves the
// previous stroke's points in place. Clip players are enabled again here because CompleteOne
// disables them, and a replayed demonstration needs them back.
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

// A guide whose path has fewer than two points counts as no guide, so that stroke is demonstrated
// by lighting its points one after another.
StrokeGuide* TouchUI_MainControl::GuideOf(int stroke) const {
    if (stroke < 0 || stroke >= static_cast<int>(pointTarget.size())) return nullptr;
    StrokeGuide* guide = pointTarget[stroke].component<StrokeGuide>();
    return guide && guide->path.size() >= 2 ? guide : nullptr;
}

void TouchUI_MainControl::HideGuides() {
    for (int k = 0; k < static_cast<int>(pointTarget.size()); ++k)
        if (StrokeGuide* guide = GuideOf(k)) {
            guide->ShowNumber(StrokeGuide::NUMBER_LOOK::Hidden);
            guide->HideArrow();
        }
}

void TouchUI_MainControl::ShowPen(bool shown, engine::Vec2 at) {
    engine::Object* pen = objPen.get();
    if (!pen) return;
    // Moved before it is switched on, so the pen does not appear for a moment where it was last
    // left.
    if (auto* rect = pen->get<engine::UiRect>()) rect->anchoredPosition = {at.x, at.y, 0};
    if (pen->activeSelf() != shown) pen->setActive(shown);
}

// With only four looks loaded the point keeps its waiting look and still pulses. The pulse has no
// end of its own; StopPulse or a new pulse ends it.
void TouchUI_MainControl::MarkFirst() {
    engine::Object* first = Point(0);
    if (!first || !first->compareTag(kPointTag)) return;
    if (kFirst < static_cast<int>(imgTouchAni.size())) Light(*first, kFirst);
    pulse(*first, kGentleScale, kGentleTime, -1);
}

void TouchUI_MainControl::StopPulse() {
    // The sequence goes first: PulseFirst finishes by calling MarkFirst, which would start the
    // pulse again after the tween had been stopped.
    stopSequence("PulseFirst");
    if (engine::Object* first = Point(0)) {
        engine::stopTweens(*first, kPulseTween);
        first->transform().localScale = engine::Vec3(1);
    }
}

void TouchUI_MainControl::GuideCue(GUIDE_CUE cue) {
    const int k = static_cast<int>(cue);
    if (k < 0 || k >= kCueCount) return;
    // Started before the time check, so each mistake gets its pulse even when the voice stays
    // quiet.
    startSequence("PulseFirst", PulseFirst());
    const double now = runtime().time().time;
    // The wait is shared by the three cues. With cueWaitTime 3 and a cue at 10 s, a mistake at 12
    // s is silent and one at 13 s speaks. The far negative start value of lastCueTime_ lets the
    // first cue through.
    if (now - lastCueTime_ < cueWaitTime) return;
    lastCueTime_ = now;
    log(fmt::format("TouchUI_MainControl :: GuideCue - {}", kCueNames[k]));
    const int language = PlayerPrefsDataControl::LanguageNum;
    // An unknown language number hears the English cue.
    const int l = language >= 0 && language < kLanguageCount ? language : numberOf(Language::English);
    if (static_cast<size_t>(k * kLanguageCount + l) < sndCue.size()) playOnce(sndCue[k * kLanguageCount + l]);
}

// The sound of a reached point is chosen by dragIndex, not by index, so dragIndex has to be moved
// on before this is called. The tag test also looks at the furthest point rather than the one
// being changed.
void TouchUI_MainControl::ChangeTouchAni(int index, bool isTouch) {
    engine::Object* furthest = Point(dragIndex);
    engine::Object* point = Point(index);
    if (!furthest || !furthest->compareTag(kPointTag) || !point) return;
    Light(*point, isTouch ? kReached : kWaiting);
    PlayTouchSound(isTouch ? TouchActiveFirst + dragIndex : TouchBasic);
    playClip(*point);
}

// ---------------------------------------------------------------- the child's input

void TouchUI_MainControl::ActiveGuide() {
    // A restart must not leave an earlier demonstration or stroke running beside the new one.
    stopSequence("StartGuideAni");
    stopSequence("StartTouchAni");
    stopSequence("CompleteOne");
    // Has to come while objTouchIn still holds the stroke whose first point is pulsing; the new
    // demonstration soon replaces that list through SetInit.
    StopPulse();
    HideGuides();
    ShowPen(false);
    ink_.Stop();
    BlockButtons(true);
    // From here CheckTouchInput ignores the finger until StartTouchAni gives the turn back.
    isInputUser = false;
    isMove = false;
    targetIndex = 0;
    dragIndex = 0;
    SetInitImage();
    startSequence("StartGuideAni", StartGuideAni());
}

// Turns the points reached so far back to waiting and lets go of the press. isInputUser stays
// true, so the child can try again at once, but with isMove cleared further sliding and the lift
// are ignored until a new press.
void TouchUI_MainControl::FailStroke(GUIDE_CUE cue) {
    for (int k = 0; k <= dragIndex; ++k) ChangeTouchAni(k, false);
    isMove = false;
    BlockButtons(false);
    // Comes after the loop, which has just given point 0 the plain waiting look.
    if (engine::Object* first = Point(0); first && kFirst < static_cast<int>(imgTouchAni.size()))
        Light(*first, kFirst);
    if (StrokeGuide* guide = GuideOf(targetIndex)) guide->PlaceArrow(guide->arrowRest);
    GuideCue(cue);
}

// Judges a touch against dragIndex. With dragIndex 2, sliding onto point 3 moves the stroke on,
// point 4 or later is a slip, and points 0 to 2 change nothing, so wobbling back over reached
// points is forgiven.
void TouchUI_MainControl::CheckTouchInput(int touchIndex, TOUCH_UI_STATE touchState) {
    if (!isInputUser) return;
    switch (touchState) {
        case TOUCH_UI_STATE::Up:
            if (dragIndex >= PointCount() - 1) return;  // lifted after the last point: the stroke is done
            FailStroke(GUIDE_CUE::Lift);
            break;
        case TOUCH_UI_STATE::Drag:
            // Off the path. Neither test below can match -1 as well, since dragIndex + 1 is at
            // least 1, so the slip is reported once.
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
                // TouchUIObject set the flag just before this call. Clearing it keeps a slide from
                // a wrong start from being taken for a stroke.
                isMove = false;
                GuideCue(GUIDE_CUE::Start);
            } else {
                dragIndex = 0;
                IsSuccess(0);
            }
            break;
        case TOUCH_UI_STATE::Non:
            break;
    }
}

// A negative index is a slip; otherwise the point has been reached. In a stroke of one point,
// index 0 is also the last, so the press alone completes it.
void TouchUI_MainControl::IsSuccess(int index) {
    BlockButtons(true);
    if (index < 0) {
        FailStroke(GUIDE_CUE::Slip);
        return;
    }
    if (index == 0) {
        StopPulse();
        if (StrokeGuide* guide = GuideOf(targetIndex)) guide->HideArrow();
    }
    ChangeTouchAni(index, true);
    if (index == PointCount() - 1) {
        log("CompleteOne!!!");
        // Ends the turn before the finger lifts, so the lift that follows is not judged as an
        // early one. The buttons stay blocked until the next stroke opens.
        isInputUser = false;
        startSequence("CompleteOne", CompleteOne());
    }
}

// ---------------------------------------------------------------- timed sequences

engine::Sequence TouchUI_MainControl::StartGuideAni() {
    ink_.Begin(objInk.get());
    // Where the pen writes, its ink is the picture: the points it passes keep their small resting
    // look and only ring and pop; without a pen they light up one by one.
    auto light = [this](int j, bool lit) {
        // The result tells the caller whether a real touch point was shown and deserves the full
        // wait.
        engine::Object* point = Point(j);
        if (!point || !point->compareTag(kPointTag)) return false;
        if (lit) Light(*point, kReached);
        PlayTouchSound(TouchActiveFirst + j);
        playClip(*point);
        return true;
    };
    for (int p = 0; p < static_cast<int>(pointTarget.size()); ++p) {
        SetInit(p, false);
        StrokeGuide* guide = GuideOf(p);
        if (!guide) {
            for (int j = 0; j < PointCount(); ++j) {
                if (light(j, true))
                    co_await wait(guideAniTime);
                else
                    co_await nextFrame();
            }
            continue;
        }
        // The pen writes the stroke at a child's pace; each point lights as the pen reaches it.
        guide->ShowNumber(StrokeGuide::NUMBER_LOOK::Open);
        const float length = guide->Length();
        // A pace of zero or less would never bring the pen to the end of the stroke, and the loop
        // below would not finish.
        const float speed = guidePenSpeed > 0 ? guidePenSpeed : 1;
        ShowPen(true, guide->PositionAt(0));
        ink_.StrokeStart(p, guide->PositionAt(0));
        const double start = runtime().time().time;
        int next = 0;
        for (;;) {
            // Worked out from the time since the start rather than added up frame by frame, so the
            // pace does not depend on the frame rate. At 360 units a second a stroke of 180 units
            // takes half a second.
            const float along = std::min(length, static_cast<float>((runtime().time().time - start) * speed));
            ShowPen(true, guide->PositionAt(along));
            ink_.PenAt(guide->PositionAt(along));
            // A long frame can carry the pen past several points, hence a loop. With a spacing of
            // 40 and the pen at 85, points 0, 1 and 2 (at 0, 40 and 80) have sounded. The 0.01
            // absorbs rounding, and reaching the end releases whatever points are left.
            for (; next < PointCount() && (along >= length || next * guide->pointSpacing <= along + 0.01f); ++next)
                light(next, false);
            if (along >= length) break;
            co_await nextFrame();
        }
        // The painter inks the end of the stroke in the frame after it is told to stop.
        ink_.StrokeEnd();
        co_await nextFrame();
        guide->ShowNumber(StrokeGuide::NUMBER_LOOK::Done);
        co_await wait(guideStrokePause);
    }
    ShowPen(false);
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
    // The child writes on a clean page.
    engine::show(objInk, false);
    HideGuides();
    startSequence("StartTouchAni", StartTouchAni(0));
}

engine::Sequence TouchUI_MainControl::StartTouchAni(int index) {
    SetInit(index, false);
    if (StrokeGuide* guide = GuideOf(index)) {
        guide->ShowNumber(StrokeGuide::NUMBER_LOOK::Open);
        // The arrow is given the time the points below take to pop: 8 points at 0.1 s make 0.8 s.
        guide->startSequence("RunArrow", guide->RunArrow(PointCount() * touchAniTime));
    }
    for (int i = 0; i < PointCount(); ++i) {
        engine::Object* point = Point(i);
        if (point && point->compareTag(kPointTag)) {
            Light(*point, kWaiting);
            PlayTouchSound(TouchBasic);
            playClip(*point);
            co_await wait(touchAniTime);
        } else {
            co_await nextFrame();
        }
    }
    co_await wait(touchInputDelayTime);
    MarkFirst();
    // The finger is let in after the points have been shown and the delay has passed, with
    // dragIndex back at 0 before isInputUser opens the turn.
    SetTargets(true);
    dragIndex = 0;
    isInputUser = true;
    BlockButtons(false);
}

engine::Sequence TouchUI_MainControl::CompleteOne() {
    // The finger may still be down and moving, so the finished stroke is closed to it first.
    SetTargets(false);
    if (StrokeGuide* guide = GuideOf(targetIndex)) {
        guide->HideArrow();
        guide->ShowNumber(StrokeGuide::NUMBER_LOOK::Done);
    }
    co_await wait(completeWaitTime);
    playOnce(sndCompleteOne);
    for (int i = 0; i < PointCount(); ++i) {
        if (engine::Object* point = Point(i)) {
            // The clip also moves the point's scale, so it is switched off before the look and
            // scale are set for good.
            if (auto* clip = point->get<engine::ClipPlayer>()) clip->setEnabled(false);
            Light(*point, kDone);
            point->transform().localScale = engine::Vec3(1);
        }
        co_await wait(touchAniTime);
    }
    co_await wait(completeWaitTime);
    // In a letter of three strokes, finishing stroke 2 makes this 3, which equals the stroke count
    // and leads to CompleteAll.
    ++targetIndex;
    if (targetIndex >= static_cast<int>(pointTarget.size()))
        startSequence("CompleteAll", CompleteAll());
    else
        startSequence("StartTouchAni", StartTouchAni(targetIndex));
}

engine::Sequence TouchUI_MainControl::CompleteAll() {
    log("CompleteAll!!!");
    HideGuides();
    playOnce(sndCompleteAll);
    for (auto& ref : pointTarget)
        if (engine::Object* stroke = ref.get())
            for (engine::Object* p : PointsOf(*stroke)) {
                if (effectComplete) runtime().instantiate(effectComplete, p);
                // The point's own picture goes, leaving the effect placed on it.
                if (auto* image = p->get<engine::UiImage>()) image->setEnabled(false);
            }
    co_await wait(effectWaitTime);
    if (ChangeSprite* blink = blinkerOf(objTouchInArea)) {
        blink->isReverse = false;
        blink->setEnabled(true);
    }
    playOnce(sndSpeech);
    co_await wait(effectWaitTime);
    // The buttons are still blocked at this point; the scene controller frees them itself when its
    // reward is over.
    if (TraceButtonControl* main = mainControl.get()) main->CompleteTrace();
}

engine::Sequence TouchUI_MainControl::PulseFirst() {
    // Held as a Ref because the letter can be removed during the waits below; it is tested again
    // after each of them.
    engine::Ref<engine::Object> first = Point(0) ? Point(0)->ref() : engine::Ref<engine::Object>();
    if (!first) co_return;
    // The point's own pop (a stroke turned back) ends first; both would move its scale.
    if (auto* clip = first->get<engine::ClipPlayer>())
        while (first && clip->isPlaying()) co_await nextFrame();
    if (!first) co_return;
    pulse(*first, kStrongScale, kStrongTime, kStrongCycles);
    // Lasts as long as the strong pulse: 0.22 * 6 = 1.32 s.
    co_await wait(kStrongTime * kStrongCycles);
    // The gentle pulse returns if the child still has the turn and has not pressed in the
    // meantime; otherwise it would swing a point already in use.
    if (first && isInputUser && !isMove) MarkFirst();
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
        .field("objPen", &T::objPen)
        .field("objInk", &T::objInk)
        .field("guidePenSpeed", &T::guidePenSpeed)
        .field("guideStrokePause", &T::guideStrokePause)
        .field("cueWaitTime", &T::cueWaitTime)
        .field("sndCue", &T::sndCue)
        .op("ActiveGuide", &T::ActiveGuide)
        .op("CheckTouchInput", &T::CheckTouchInput)
        .op("IsSuccess", &T::IsSuccess)
        .op("SetInit", &T::SetInit)
        .op("SetInitImage", &T::SetInitImage)
        .op("ChangeTouchAni", &T::ChangeTouchAni)
        .op("StartGuideAni", &T::StartGuideAni)
        .op("StartTouchAni", &T::StartTouchAni)
        .op("CompleteOne", &T::CompleteOne)
        .op("CompleteAll", &T::CompleteAll)
        .op("GuideCue", &T::GuideCue)
        .op("PulseFirst", &T::PulseFirst);
}
