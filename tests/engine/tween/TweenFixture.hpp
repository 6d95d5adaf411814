#pragma once
// An object to tween and a listener for the calls, on a runtime stepped by hand at 1/60 s a frame.

#include <gtest/gtest.h>

#include "Listener.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "support/TestRuntime.hpp"

class TweenFixture : public TestRuntime {
public:
    engine::TweenSystem& tweens() { return rt.system<engine::TweenSystem>(); }

    engine::Object& obj = rt.createObject("Target");
    Listener& listener = rt.createObject("Listener").add<Listener>();
};
