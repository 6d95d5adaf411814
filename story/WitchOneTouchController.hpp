#pragma once
// A letter story with one thing to touch, asked for in a request dialog after the opening one; the idle timer
// counts while the child may touch. Dialog slots: 0 opening, 1 request, 2 reply, 3 reminder, 4 before the
// auto hint, 5 closing.

#include "story/WitchSingleTouch.hpp"

class WitchOneTouchController : public WitchSingleTouch<WitchOneTouchScene> {};
