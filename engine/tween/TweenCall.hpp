#pragma once
// A call a tween makes to the component that started it, by operation name. The operation is looked
// up once, at the first call, and kept: registrations are fixed after start-up, and a lookup by name
// on every step of an update call would be most of its cost.

#include <string>
#include <utility>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {

struct OpInfo;

struct TweenCall {
    TweenCall() = default;
    TweenCall(Component* caller, std::string name) : owner(caller), operation(std::move(name)) {}

    Ref<Component> owner;
    std::string operation;
    const OpInfo* op = nullptr;
    bool resolved = false;
    bool takesValue = false;  // update calls: the operation takes the tween's number

    bool wanted() const { return !operation.empty(); }
};

}  // namespace engine
