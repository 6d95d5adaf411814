#pragma once
// A gentle line on screen when a finished picture could not be kept (a full disk, a folder the game
// may not write in): said in the child's language, shown for a few seconds, and nothing else stops;
// the child goes on playing.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Font.hpp"
#include "engine/ui/UiText.hpp"

class PictureNote : public engine::Component {
public:
    // The note (a card with the text on it), shown only while the note is up, and its text.
    engine::Ref<engine::Object> objNote;
    engine::Ref<engine::UiText> txtNote;
    // One line and one font per language (Korean, English, Vietnamese).
    std::vector<std::string> lines;
    std::vector<std::shared_ptr<engine::Font>> fonts;
    float showTime = 4;

    void onCreate() override;
    // Shows the note (again from the start when it is already up).
    void Say();
    bool IsShown() const;

private:
    engine::Sequence HideLater();
};
