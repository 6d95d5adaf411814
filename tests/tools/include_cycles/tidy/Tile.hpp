/*
 * Defines an empty Tile that stands without any other header.
 */
#pragma once
class Tile {};
