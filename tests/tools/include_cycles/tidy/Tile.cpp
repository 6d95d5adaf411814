#include "tidy/Tile.hpp"
