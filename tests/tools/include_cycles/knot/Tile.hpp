/*
 * Defines an empty Tile and depends on no other header.
 */
#pragma once
class Tile {};
