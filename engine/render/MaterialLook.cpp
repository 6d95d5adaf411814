/*
 * Turns shader names into looks by scanning a fixed table for an exact match. A name that isn't
 * there falls back to the normal look and is remembered, so the message about it isn't repeated.
 */
#include "engine/render/MaterialLook.hpp"

#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.hpp"

namespace engine {

namespace {
struct Entry {
    std::string_view shader;
    MaterialLook look;
};
// Matching is case-sensitive and takes the whole name, so each path variant of a shader needs its
// own row.
constexpr Entry kLooks[] = {
    {"Standard", MaterialLook::Normal},
    {"Sprites/Default", MaterialLook::Normal},
    {"Unlit/Texture", MaterialLook::Normal},
    {"Unlit/Transparent", MaterialLook::Normal},
    {"UI/Default", MaterialLook::Normal},
    {"Particles/Additive", MaterialLook::Additive},
    {"Mobile/Particles/Additive", MaterialLook::Additive},
    {"Legacy Shaders/Particles/Additive", MaterialLook::Additive},
    {"Particles/Alpha Blended", MaterialLook::Tinted},
    {"Mobile/Particles/Alpha Blended", MaterialLook::Tinted},
    {"Legacy Shaders/Particles/Alpha Blended", MaterialLook::Tinted},
    {"Unlit/Tinted", MaterialLook::Tinted},
    {"Custom/Grayscale", MaterialLook::Greyed},
    {"UI/Grayscale", MaterialLook::Greyed},
    {"Sprites/Grayscale", MaterialLook::Greyed},
};
}  // namespace

MaterialLook MaterialLooks::of(std::string_view shader) {
    for (const Entry& e : kLooks)
        if (e.shader == shader) return e.look;
    // The set lasts as long as the program, so a name already reported stays quiet after a scene
    // change too; insert reports true only the first time.
    static std::set<std::string, std::less<>> logged;
    if (logged.insert(std::string(shader)).second)
        log("Material :: unknown shader " + std::string(shader) + "; drawn with the normal look");
    return MaterialLook::Normal;
}

const char* MaterialLooks::name(MaterialLook look) {
    switch (look) {
        case MaterialLook::Normal:
            return "normal";
        case MaterialLook::Additive:
            return "additive";
        case MaterialLook::Tinted:
            return "tinted";
        case MaterialLook::Greyed:
            return "greyed";
    }
    // Reached only by a value outside the enum, and gives the same fallback as an unknown shader.
    return "normal";
}

}  // namespace engine
