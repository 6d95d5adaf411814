/*
 * Drives the fish's animator through integer parameters: a reaction first sets them all to -1,
 * then holds its own at 1 for the given seconds. Parameter writes go through SetParameter, which
 * does nothing while Ani is empty.
 */
#include "games/game01/MonsterFish.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"

void MonsterFish::onFirstFrame() {
    if (auto* own = object().getInChildren<engine::Animator>()) Ani = engine::Ref<engine::Animator>(own);
}

void MonsterFish::SetParameter(const std::string& name, int value) {
    if (engine::Animator* a = Ani.get()) a->SetInteger(name, value);
}

void MonsterFish::AniInit() {
    for (const char* p : kParameters) SetParameter(p, -1);
}

void MonsterFish::AniReset() {
    if (engine::Animator* a = Ani.get()) a->Play("Fish_Idle");
}

engine::Sequence MonsterFish::Play(std::string name, float seconds) {
    // Clearing first matters after a reaction that was cut short, since its own reset after the
    // wait would not have run.
    AniInit();
    SetParameter(name, 1);
    co_await wait(seconds);
    SetParameter(name, -1);
}

void MonsterFish::Animation(std::string name, float seconds) { startSequence("Animation", Play(std::move(name), seconds)); }

HANGUL_REGISTER(MonsterFish) {
    type.field("Ani", &MonsterFish::Ani)
        .op("Animation", &MonsterFish::Animation)
        .op("AniInit", &MonsterFish::AniInit)
        .op("AniReset", &MonsterFish::AniReset);
}
