#pragma once
// A runtime stepped by hand at a steady frame rate, with the log read back, and small builders for
// the objects the story components move.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"

class MoverFixture : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::instance().addSink(logs); }
    void TearDown() override { engine::Log::instance().removeSink(logs); }

    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) rt.frame(dt);
    }
    void run(double seconds, double dt = 1.0 / 60) { frames(static_cast<int>(seconds / dt + 0.5), dt); }
    bool logged(std::string_view text) const { return logs->contains(text); }
    // Game time of the first line containing `text`, or -1.
    double loggedAt(std::string_view text) const {
        for (const auto& r : logs->records())
            if (r.text.find(text) != std::string::npos) return r.time;
        return -1;
    }

    // A box-shaped area of `size` around the origin that wanderers stay in.
    engine::Object& area(float size) {
        engine::Object& o = rt.createObject("boundary");
        auto mesh = std::make_shared<engine::Mesh>();
        for (int c = 0; c < 8; ++c)
            mesh->positions.push_back(
                {(c & 1) ? 0.5f : -0.5f, (c & 2) ? 0.5f : -0.5f, (c & 4) ? 0.5f : -0.5f});
        o.add<engine::MeshRenderer>().mesh = mesh;
        o.transform().localScale = {size, size, size};
        return o;
    }
    // An object with a 1 x 1 x 1 box and a first child (its trail) at `pos`, turned by `z` degrees.
    engine::Object& body(std::string name, engine::Vec3 pos, float z = 0) {
        engine::Object& o = rt.createObject(std::move(name));
        o.transform().setPosition(pos);
        o.transform().setEulerAngles({0, 0, z});
        o.add<engine::BoxCollider>();
        rt.createObject("trail", &o);
        return o;
    }

    std::shared_ptr<engine::MemoryLogSink> logs = std::make_shared<engine::MemoryLogSink>();
    engine::Runtime rt;
};
