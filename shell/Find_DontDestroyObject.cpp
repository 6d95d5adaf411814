/*
 * Adds only the timing; lookup and placement are in DontDestroyObjectBase.
 */
#include "shell/Find_DontDestroyObject.hpp"

#include "engine/reflect/Registration.hpp"

void Find_DontDestroyObject::onFirstFrame() { PlaceInScene("Start = "); }

HANGUL_REGISTER(Find_DontDestroyObject) { type.base<DontDestroyObjectBase>(); }
