#pragma once
// A letter story with one thing to touch, and touches open as soon as the opening dialog has finished (there
// is no request dialog); the idle timer counts from the opening dialog on. Dialog slots: 0 opening, 1 reply,
// 2 reminder, 3 before the auto hint, 4 closing.

#include "story/WitchSingleTouch.hpp"

class WitchTouchController : public WitchSingleTouch<WitchTouchScene> {};
