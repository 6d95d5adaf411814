#pragma once
// Small builders for the objects the story components move, on a runtime stepped by hand.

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
#include "support/TestRuntime.hpp"

class MoverFixture : public TestRuntime {
  protected:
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
};
