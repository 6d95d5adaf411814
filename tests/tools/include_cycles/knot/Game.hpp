/*
 * Defines an empty Game and names Tile by forward declaration alone.
 */
#pragma once
class Tile;
class Game {};
