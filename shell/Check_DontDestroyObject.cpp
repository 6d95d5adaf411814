/*
 * Compares the scene name with the last one handled on each frame; the name is recorded whether or
 * not the placement worked, so failures are not repeated every frame.
 */
#include "shell/Check_DontDestroyObject.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

void Check_DontDestroyObject::onFrame() {
    const std::string& scene = runtime().sceneName();
    if (scene == LoadLevelName_Now) return;
    PlaceInScene("Update = ");
    LoadLevelName_Now = scene;
}

HANGUL_REGISTER(Check_DontDestroyObject) {
    type.base<DontDestroyObjectBase>().field("LoadLevelName_Now", &Check_DontDestroyObject::LoadLevelName_Now);
}
