#pragma once
// A button: a click on its object (a pointer pressed and released on it) calls each bound operation,
// as the scene file binds them:
//   {"type": "Button", "onClick": [{"target": "menu", "component": "MainTouchControl",
//                                    "op": "OnTouch_Main", "arg": 1}]}
// The argument is optional; without it the operation is called with none.

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/reflect/Codec.hpp"
#include "engine/reflect/Value.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace engine {

struct ButtonCall {
    Ref<Object> target;
    std::string component;  // registered type name on the target
    std::string op;         // operation of that component
    Value arg;              // null: no argument
};

class Button : public Component, public PointerClickHandler {
public:
    std::vector<ButtonCall> onClick;
    bool interactable = true;

    void onPointerClick(PointerEventData& e) override;
    // Calls every bound operation now (what a click does); logs a call that cannot be made.
    void Press();
};

template <>
struct Codec<ButtonCall> {
    static constexpr const char* name = "button call";
    static bool decode(const Value& v, ButtonCall& out, DecodeContext& ctx, std::string& err);
    static Value encode(const ButtonCall& c);
    static bool equal(const ButtonCall& a, const ButtonCall& b);
    static void remap(ButtonCall& c, const RemapContext& m);
};

}  // namespace engine
