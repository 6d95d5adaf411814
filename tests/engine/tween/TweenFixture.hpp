#pragma once
// A runtime stepped by hand at 1/60 s a frame, an object to tween and a listener for the calls.

#include <gtest/gtest.h>

#include <memory>

#include "Listener.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/TweenSystem.hpp"

class TweenFixture : public ::testing::Test {
public:
    static constexpr double kFrame = 1.0 / 60;

    TweenFixture() { engine::Log::instance().addSink(log); }
    ~TweenFixture() override { engine::Log::instance().removeSink(log); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(kFrame);
    }
    engine::TweenSystem& tweens() { return rt.system<engine::TweenSystem>(); }

    std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
    engine::Runtime rt;
    engine::Object& obj = rt.createObject("Target");
    Listener& listener = rt.createObject("Listener").add<Listener>();
};
