/*
 * Runs the operations bound to a button and converts those bindings to and from scene values. A
 * click reaches Press through onPointerClick, which first checks the interactable flags. Press
 * finds the component and operation by name, so the names that decode checked are looked up again
 * at each press.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace engine {

// Both the button's own flag and the enabled groups above it must allow the click; Press called
// directly skips this test.
void Button::onPointerClick(PointerEventData&) {
    if (!interactable || !CanvasGroup::effectiveInteractable(object())) return;
    Press();
}

void Button::Press() {
    // A call may load a scene or hide this button; each call stands on its own.
    const std::vector<ButtonCall> calls = onClick;
    for (const ButtonCall& call : calls) {
        std::string error;
        std::vector<Value> args;
        if (!call.arg.isNull()) args.push_back(call.arg);
        const TypeInfo* type = TypeRegistry::instance().find(call.component);
        if (type && type->isStatic) {
            // A static class needs no object (navigation: PlayerPrefsDataControl.GoBack).
            Value ignored;
            // The argument count is part of the lookup, so an operation taking one argument isn't
            // found for a call without one.
            const OpInfo* op = type->op(call.op, static_cast<int>(args.size()));
            if (!op || !op->call(nullptr, args, runtimeDecodeContext(), ignored, error))
                log("Button :: " + object().name() + " - " + call.component + "." + call.op + " " + error);
            continue;
        }
        // Resolved only now, since an earlier call in this loop may have destroyed the target; a
        // missing target or component is logged and the remaining calls still run.
        Object* target = call.target.get();
        Component* c = target ? target->get(call.component) : nullptr;
        if (!c) {
            log("Button :: " + object().name() + " - no " + call.component + " for " + call.op);
            continue;
        }
        if (!callOperation(*c, call.op, args, runtimeDecodeContext(), nullptr, &error))
            log("Button :: " + object().name() + " - " + error);
    }
}

bool Codec<ButtonCall>::decode(const Value& v, ButtonCall& out, DecodeContext& ctx, std::string& err) {
    if (!v.isObject()) {
        err = codec::expected("a call {\"target\", \"component\", \"op\", \"arg\"}", v);
        return false;
    }
    // A misspelt key fails here instead of being dropped, which could lose an argument unnoticed.
    for (auto& [k, m] : v.asObject())
        if (k != "target" && k != "component" && k != "op" && k != "arg") {
            err = "unknown key '" + k + "' in a button call";
            return false;
        }
    const Value* target = v.find("target");
    const Value* component = v.find("component");
    const Value* op = v.find("op");
    if (!component || !component->isString() || !op || !op->isString()) {
        err = "a button call needs \"component\" and \"op\" (and a \"target\" unless the class is static)";
        return false;
    }
    const TypeInfo* named = TypeRegistry::instance().find(component->asString());
    if (!target && !(named && named->isStatic)) {
        err = "a button call of " + component->asString() + " needs a \"target\"";
        return false;
    }
    // Filled apart from out, so a failed decode leaves out as it was.
    ButtonCall call;
    if (target && !Codec<Ref<Object>>::decode(*target, call.target, ctx, err)) return false;
    call.component = component->asString();
    call.op = op->asString();
    if (const Value* arg = v.find("arg")) call.arg = *arg;
    const TypeInfo* type = TypeRegistry::instance().find(call.component);
    if (!type) {
        err = "unknown component '" + call.component + "' in a button call";
        return false;
    }
    // A null arg counts as none: an arg of 1 needs an operation taking one argument, null or no
    // arg needs one taking none.
    if (!type->op(call.op, call.arg.isNull() ? 0 : 1)) {
        err = call.component + " has no operation " + call.op + " taking " + (call.arg.isNull() ? "no argument" : "one argument");
        return false;
    }
    // A target given as text may not have resolved, so the context is asked whether that object
    // will have the component. A target that did resolve isn't checked here; Press logs a missing
    // component.
    if (!type->isStatic && target->isString() && !call.target && !ctx.objectWillHave(target->asString(), call.component)) {
        err = "object '" + target->asString() + "' has no " + call.component;
        return false;
    }
    out = std::move(call);
    return true;
}

Value Codec<ButtonCall>::encode(const ButtonCall& c) {
    Value::Object o;
    o["target"] = c.target ? Value(c.target->path()) : Value();
    o["component"] = c.component;
    o["op"] = c.op;
    if (!c.arg.isNull()) o["arg"] = c.arg;
    return o;
}

bool Codec<ButtonCall>::equal(const ButtonCall& a, const ButtonCall& b) {
    return a.target.get() == b.target.get() && a.component == b.component && a.op == b.op &&
           a.arg.toText() == b.arg.toText();
}

void Codec<ButtonCall>::remap(ButtonCall& c, const RemapContext& m) { Codec<Ref<Object>>::remap(c.target, m); }

}  // namespace engine

using engine::Button;

HANGUL_REGISTER(Button) {
    type.field("onClick", &Button::onClick).field("interactable", &Button::interactable).op("Press", &Button::Press);
}
