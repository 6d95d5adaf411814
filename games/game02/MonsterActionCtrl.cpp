/*
 * Plays the monster's states by setting two animator parameters, Blend and Idle, and firing
 * triggers. MonStateSetting is the entry point: rest, win and lose are set at once, while fire,
 * walk and dust off run as sequences. Dust off returns to rest by itself; the other poses hold
 * until state 0 is asked for.
 */
#include "games/game02/MonsterActionCtrl.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "games/game02/GameCtrl_02.hpp"

void MonsterActionCtrl::Rest() {
    if (engine::Animator* ani = MonAni.get()) {
        ani->SetFloat("Blend", -1);
        ani->SetInteger("Idle", -1);
    }
}

void MonsterActionCtrl::MonStateSetting(int num) {
    engine::Animator* ani = MonAni.get();
    // Without an animator no state is played at all, so state 4 does not show the figure either.
    if (!ani) {
        engine::log("MonsterActionCtrl :: MonStateSetting - MonAni is null........");
        return;
    }
    switch (num) {
        case 0: Rest(); break;
        case 1: startSequence("MonFireAni", MonFireAni()); break;
        case 2:
            ani->SetTrigger("Win");
            ani->SetInteger("Idle", 1);
            break;
        case 3:
            ani->SetTrigger("Lose");
            ani->SetInteger("Idle", 1);
            break;
        case 4: startSequence("MonWalkAni", MonWalkAni()); break;
        case 5: startSequence("MonDisAni", MonDisAni()); break;
        default: break;
    }
}

engine::Sequence MonsterActionCtrl::MonFireAni() {
    if (engine::Animator* ani = MonAni.get()) {
        ani->SetFloat("Blend", 1);
        ani->SetInteger("Idle", 1);
    }
    co_await wait(0.02);
}

engine::Sequence MonsterActionCtrl::MonWalkAni() {
    co_await wait(0.02);
    // Walking in also switches the figure on, so it may be inactive until then.
    if (engine::Object* figure = Mon_obj.get()) figure->setActive(true);
    if (engine::Animator* ani = MonAni.get()) {
        ani->SetFloat("Blend", 2);
        ani->SetInteger("Idle", 1);
    }
    co_await wait(0.2);
}

engine::Sequence MonsterActionCtrl::MonDisAni() {
    if (engine::Animator* ani = MonAni.get()) {
        ani->SetTrigger("Dusting");
        ani->SetInteger("Idle", 1);
    }
    // The dusting gets 0.7 seconds before both parameters go back to -1.
    co_await wait(0.7);
    Rest();
}

HANGUL_REGISTER(MonsterActionCtrl) {
    using T = MonsterActionCtrl;
    type.field("Mon_obj", &T::Mon_obj)
        .field("MonAni", &T::MonAni)
        .field("GameCtrl", &T::GameCtrl)
        .op("MonStateSetting", &T::MonStateSetting)
        .op("MonFireAni", &T::MonFireAni)
        .op("MonWalkAni", &T::MonWalkAni)
        .op("MonDisAni", &T::MonDisAni);
}
