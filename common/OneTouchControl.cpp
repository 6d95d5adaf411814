/*
 * Answers the simple pointer questions by asking the current runtime's input afresh on each call,
 * so nothing is remembered here between frames; the touch-list readings and their registration are
 * inherited.
 */
#include "common/OneTouchControl.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/Registration.hpp"

namespace {
engine::Input& input() { return engine::Runtime::current().input(); }
}  // namespace

engine::Vec3 OneTouchControl::GetScreenPoint() { return engine::Vec3(input().pointerPosition(), 0); }

bool OneTouchControl::IsTouchDown() { return input().pointerPressedThisFrame(); }

bool OneTouchControl::IsTouchDrag() { return input().pointerHeld(); }

bool OneTouchControl::IsTouchUp() { return input().pointerReleasedThisFrame(); }

HANGUL_REGISTER(OneTouchControl) { OneTouchControl::RegisterReading(type); }
