#include "games/game03/BubbleMoving.hpp"

#include "common/SimpleMath.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/UiRect.hpp"
#include "games/game03/Game03_MainCtrl.hpp"
#include "games/game03/Game03_SoundCtrl.hpp"

namespace {

// Draws a height between -220 and 140 other than 0. When the draw yields VALUE_NULL the height
// becomes 1, so the sentinel never ends up as a coordinate.
int flightY() {
    const int y = SimpleMath::SetRandomOtherValue(-220, 140, 0);
    return y == SimpleMath::VALUE_NULL ? 1 : y;
}

}  // namespace

void BubbleMoving::onEnable() {
    Init();
    // Runs after Init because the tweens start from the InitXpos and InitYpos set there.
    SequenceCreate();
    IsCheckBoxIn = false;
}

void BubbleMoving::onDisable() {
    KillFlight();
    // A delayed hide left running could switch off the bubble in its next flight.
    stopSequence("DelayDisable");
    engine::Vec3 p = engine::placeOf(object());
    engine::place(object(), {-kEdgeX, 0, p.z});
    object().transform().localScale = {1, 1, 1};
}

void BubbleMoving::onTriggerEnter2D(const engine::Collision2D& other) {
    if (other.otherTag == kZoneTag) IsCheckBoxIn = true;
}

void BubbleMoving::onTriggerExit2D(const engine::Collision2D& other) {
    if (other.otherTag == kZoneTag) IsCheckBoxIn = false;
}

void BubbleMoving::Init() {
    // Side 1 starts at x 630 and crosses to -630; any other side goes the opposite way.
    InitXpos = SideNum == 1 ? static_cast<int>(kEdgeX) : -static_cast<int>(kEdgeX);
    InitYpos = flightY();
    const engine::Vec3 p = engine::placeOf(object());
    engine::place(object(), {static_cast<float>(InitXpos), static_cast<float>(InitYpos), p.z});
    Game03_MainCtrl* main = MainCtrl.get();
    if (engine::UiText* t = GetText.get()) {
        const size_t i = static_cast<size_t>(BubbleIndex);
        // An index outside the current wave's texts leaves the bubble blank instead of showing its
        // previous letter.
        t->text = main && BubbleIndex >= 0 && i < main->CurrentBubbleText.size() ? main->CurrentBubbleText[i] : std::string();
    }
}

void BubbleMoving::SequenceCreate() {
    KillFlight();
    const float toX = SideNum == 1 ? -kEdgeX : kEdgeX;
    const float toY = static_cast<float>(flightY());
    engine::Object& o = object();
    // Two tweens side by side, one per axis, so the crossing is even while the height bounces.
    auto x = engine::valueTo(o, static_cast<float>(InitXpos), toX, MoveTime)
                 .ease(engine::Ease::Linear)
                 .name(kFlight)
                 .onUpdate(this, "FlightX")
                 .onComplete(this, "FlightEnd");
    // Shares the name kFlight with the x tween, so KillFlight stops both. Only the x tween reports
    // completion, which makes FlightEnd run once per crossing.
    engine::valueTo(o, static_cast<float>(InitYpos), toY, MoveTime).ease(engine::Ease::InOutBounce).name(kFlight).onUpdate(this, "FlightY");
    BubbleSequence = x.id();
}

void BubbleMoving::KillFlight() {
    engine::stopTweens(object(), kFlight);
    BubbleSequence = 0;
}

void BubbleMoving::FlightX(float x) {
    // Reads the place afresh and changes one axis, so the x and y tweens do not overwrite each
    // other.
    engine::Vec3 p = engine::placeOf(object());
    p.x = x;
    engine::place(object(), p);
}

void BubbleMoving::FlightY(float y) {
    engine::Vec3 p = engine::placeOf(object());
    p.y = y;
    engine::place(object(), p);
}

void BubbleMoving::FlightEnd() {
    BubbleSequence = 0;
    object().setActive(false);
}

void BubbleMoving::Trigger(const std::string& name, bool reset) {
    if (auto* a = object().get<engine::Animator>()) {
        if (reset) a->Rebind();
        a->SetTrigger(name);
    }
}

void BubbleMoving::BubbleClick() {
    Game03_MainCtrl* main = MainCtrl.get();
    if (!main || main->IsTouch) return;
    engine::UiText* text = GetText.get();
    const bool right = text && text->text == main->CurrentQuestion;
    Game03_SoundCtrl* sound = main->SoundCtrl.get();
    auto channel = [&](size_t i) { return sound ? sound->Channel(i) : engine::Ref<engine::Object>(); };

    if (!IsCheckBoxIn) {
        if (right) {
            main->IsTouch = true;
            text->text.clear();
            Trigger("Pang", false);
            if (sound) sound->EffectPlayOneShot(channel(0), "event_burst");
            KillFlight();
            main->OutTouch();
            main->MonsterSays(2, "_OutTouch2");
            startSequence("DelayDisable", DelayDisable());
        } else {
            Trigger("Fail", true);
            if (sound) sound->EffectPlay(channel(0), "event_sillysound");
            main->MonsterTrigger("Smile", true);
            main->MonsterSays(2, "_OutTouch1");
        }
        return;
    }

    main->IsTouch = true;
    main->OctupusPause();
    if (right) {
        Trigger("Pang", false);
        main->HitSuccess(engine::placeOf(object()));
        KillFlight();
        if (text) text->text.clear();
        startSequence("DelayDisable", DelayDisable());
    } else {
        KillFlight();
        Trigger("Fail", false);
        main->HitFail();
        engine::scaleTo(object(), {1.2f, 1.2f, 1.2f}, 0.2f).ease(engine::Ease::OutQuad).onComplete(this, "PopEnd");
    }
}

void BubbleMoving::PopEnd() {
    engine::scaleTo(object(), {1, 1, 1}, 0.2f).ease(engine::Ease::OutQuad);
    startSequence("DelayDisable", DelayDisable());
}

engine::Sequence BubbleMoving::DelayDisable() {
    co_await wait(0.2);
    object().setActive(false);
}

HANGUL_REGISTER(BubbleMoving) {
    using T = BubbleMoving;
    // The tweens find FlightX, FlightY, FlightEnd and PopEnd by these strings, so a rename has to
    // be made here and at the calls.
    type.field("GetText", &T::GetText)
        .field("SideNum", &T::SideNum)
        .field("InitXpos", &T::InitXpos)
        .field("InitYpos", &T::InitYpos)
        .field("MainCtrl", &T::MainCtrl)
        .field("BubbleIndex", &T::BubbleIndex)
        .field("IsCheckBoxIn", &T::IsCheckBoxIn)
        .field("MoveTime", &T::MoveTime)
        .op("BubbleClick", &T::BubbleClick)
        .op("FlightX", &T::FlightX)
        .op("FlightY", &T::FlightY)
        .op("FlightEnd", &T::FlightEnd)
        .op("PopEnd", &T::PopEnd);
}
