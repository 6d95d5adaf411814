/*
 * Defines an empty Game, with neither includes nor forward declarations.
 */
#pragma once
class Game {};
