/*
 * Plays Zodo's poses through the animator's Blend and Idle parameters, together with the water jet
 * and the blink. Shooting and being hit each start their effect as a separate sequence beside the
 * pose, wait, and then return to rest through ZodoStateSetting(0). Win, lose and walking have no
 * such return and hold until something else changes the state.
 */
#include "games/game02/ZodoActionCtrl.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UiImage.hpp"

namespace {
constexpr float kRest = -1;
constexpr float kHit = 1;
constexpr float kWalk = 2;
constexpr float kShootUp = 3;  // + 0, 1, 2 for up, middle, down
}  // namespace

void ZodoActionCtrl::ZodoStateSetting(int num) {
    engine::Animator* ani = ZodoAni.get();
    if (!ani) {
        engine::log("ZodoActionCtrl :: ZodoStateSetting - ZodoAni is null........");
        return;
    }
    switch (num) {
        case 2:
            // The trigger starts the pose, and Idle stays at 1 until state 0 sets it back to -1.
            ani->SetTrigger("Lose");
            ani->SetInteger("Idle", 1);
            break;
        case 1:
            ani->SetTrigger("Win");
            ani->SetInteger("Idle", 1);
            break;
        case 0:
            ani->SetFloat("Blend", kRest);
            ani->SetInteger("Idle", -1);
            break;
        default: break;
    }
}

engine::Sequence ZodoActionCtrl::ZodoShoot(int num) {
    // The jet runs beside the pose: it is hidden after 0.5 seconds, while the pose lasts 0.9.
    startSequence("WaterShoot", WaterShoot(num));
    // A num outside 0 to 2 gives neither pose nor jet, yet the wait and the return to rest still
    // happen.
    if (num >= 0 && num <= 2)
        if (engine::Animator* ani = ZodoAni.get()) {
            ani->SetInteger("Idle", 1);
            // Down, num 2, gives a Blend of 3 + 2 = 5.
            ani->SetFloat("Blend", kShootUp + static_cast<float>(num));
        }
    co_await wait(0.9);
    ZodoStateSetting(0);
}

engine::Sequence ZodoActionCtrl::WaterShoot(int num) {
    static const char* const kTriggers[] = {"Up", "Middle", "Down"};
    if (num < 0 || num > 2) co_return;
    engine::Object* water = WaterEffect.get();
    if (water) {
        water->setActive(true);
        if (auto* ani = water->get<engine::Animator>()) ani->SetTrigger(kTriggers[num]);
    }
    if (num == 1) engine::log("Center");
    co_await wait(0.5);
    // Looked up again because the effect object may have gone during the wait.
    if (engine::Object* after = WaterEffect.get()) after->setActive(false);
}

engine::Sequence ZodoActionCtrl::ZodoDamage(int /*incorrectNum*/) {
    startSequence("ZodoSpark", ZodoSpark());
    if (engine::Animator* ani = ZodoAni.get()) {
        ani->SetInteger("Idle", 1);
        ani->SetFloat("Blend", kHit);
    }
    // As long as the blink, which is ten rounds of 0.05 + 0.05 seconds, so pose and blink end
    // together.
    co_await wait(1);
    ZodoStateSetting(0);
}

void ZodoActionCtrl::SetAlpha(float alpha) {
    engine::Object* figure = Zodo_obj.get();
    if (!figure) return;
    // Zodo is a world sprite in some scenes and a UI image in others; both blink the same way.
    if (auto* sprite = figure->get<engine::SpriteRenderer>()) sprite->color = engine::Color{1, 1, 1, alpha};
    // The whole colour is replaced, not just the alpha, so a tint other than white would be lost
    // at the first blink.
    if (auto* image = figure->get<engine::UiImage>()) image->color = engine::Color{1, 1, 1, alpha};
}

engine::Sequence ZodoActionCtrl::ZodoSpark() {
    for (int i = 0; i < 10; ++i) {
        SetAlpha(0.1f);
        co_await wait(0.05);
        // Each round ends opaque, so the figure is fully visible once the blinking is over.
        SetAlpha(1);
        co_await wait(0.05);
    }
}

engine::Sequence ZodoActionCtrl::ZodoWalking() {
    co_await wait(0.02);
    // The figure is switched on here, so it may be inactive before the walk.
    if (engine::Object* figure = Zodo_obj.get()) figure->setActive(true);
    if (engine::Animator* ani = ZodoAni.get()) ani->SetFloat("Blend", kWalk);
}

HANGUL_REGISTER(ZodoActionCtrl) {
    using T = ZodoActionCtrl;
    type.field("Zodo_obj", &T::Zodo_obj)
        .field("ZodoAni", &T::ZodoAni)
        .field("WaterEffect", &T::WaterEffect)
        .op("ZodoStateSetting", &T::ZodoStateSetting)
        .op("ZodoShoot", &T::ZodoShoot)
        .op("WaterShoot", &T::WaterShoot)
        .op("ZodoDamage", &T::ZodoDamage)
        .op("ZodoSpark", &T::ZodoSpark)
        .op("ZodoWalking", &T::ZodoWalking);
}
