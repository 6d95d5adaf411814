#include "knot/Game.hpp"
#include "knot/Tile.hpp"
