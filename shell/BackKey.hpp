#pragma once
// The device's back key in an activity does what the back button on screen does: it presses the
// topmost button showing the back picture that a finger could reach now (so a dialog over it, or a
// story hiding its scene, keeps it from being pressed). A letter story has no back button of its
// own: with none in reach, the key asks whatever answers "EndStory" to end itself. The menu answers
// the key itself (the quit dialog), so it is left alone.

namespace engine {
class Runtime;
}

class BackKey {
public:
    static constexpr const char* kBackPicture = "button_back";

    // Acts on a back key that went down this frame; true when something took it.
    static bool Answer(engine::Runtime& rt);
};
