#pragma once
// The component that starts tweens in these tests: it writes each call it gets, with the frame it
// came in, so timing can be read off the list.

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

class Listener : public engine::Component {
public:
    std::vector<std::string> calls;
    std::vector<float> values;
    engine::Ref<engine::Object> chained;  // what Chain tweens next
    int chainTweens = 1;                  // how many tweens Chain starts at once

    void Done() { note("Done"); }
    void Other() { note("Other"); }
    void Tick() { note("Tick"); }
    void Value(float v) { values.push_back(v); }
    void Chain();

private:
    void note(const std::string& what);
};
