#pragma once
// Marks a monster's root object, so a scene's monsters can be found by what they are.

#include "engine/core/Component.hpp"

class Game03_Octupus : public engine::Component {};
