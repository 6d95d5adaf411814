#pragma once
#include "knot/Game.hpp"
