#include "tidy/Game.hpp"
#include "tidy/Tile.hpp"
