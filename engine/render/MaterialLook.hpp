#pragma once
// The few ways the window can draw a material, and which shader names mean which. Scenes swap
// shaders by name (ChangeShader); every name the game's scenes use maps to one of these looks, and
// an unknown name is logged once and drawn with the normal look.

#include <string_view>

namespace engine {

enum class MaterialLook {
    Normal,    // the picture as it is, alpha blended
    Additive,  // added onto what is behind (glows, sparks)
    Tinted,    // multiplied by the material's "_TintColor"
    Greyed,    // the picture's brightness only (something not available yet)
};

class MaterialLooks {
  public:
    static MaterialLook of(std::string_view shader);
    static const char* name(MaterialLook look);  // "normal", "additive", "tinted", "greyed"
};

}  // namespace engine
