/*
 * Records calls by name and frame and starts tweens from inside a call; the strings registered
 * here are the ones the tests hand to tween callbacks.
 */
#include "Listener.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"

void Listener::note(const std::string& what) {
    calls.push_back(what + "@" + std::to_string(runtime().time().frameCount));
}

void Listener::Chain() {
    note("Chain");
    engine::Object* o = chained.get();
    // Without an object the call is still noted and starts nothing.
    if (!o) return;
    for (int i = 0; i < chainTweens; ++i)
        engine::scaleTo(*o, engine::Vec3(2, 2, 2), 0.5f).ease(engine::Ease::Linear).onComplete(this, "Done");
}

HANGUL_REGISTER(Listener) {
    type.op("Done", &Listener::Done)
        .op("Other", &Listener::Other)
        .op("Tick", &Listener::Tick)
        .op("Value", &Listener::Value)
        .op("Chain", &Listener::Chain);
}
