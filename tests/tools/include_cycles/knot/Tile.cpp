#include "knot/Tile.hpp"
#include "knot/Sound.hpp"
