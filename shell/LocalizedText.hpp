#pragma once
// A UI text that says one row of its scene's text table in the device's language, with that
// language's font: for scenes whose texts no controller places (the stand-ins of activities still to
// come). It reads through the scene's MainLocalizeControl (tag "LocalizeControl") at its first frame,
// after every creation step has run.

#include "engine/core/Component.hpp"

class LocalizedText : public engine::Component {
public:
    int row = 0;  // the row of the table, counting from 0 after the header
    // Keeps the scene's own font in every language: for a row whose Vietnamese text is in Hangul (the
    // Vietnamese name of the final consonants is 받침), which the Vietnamese font cannot draw.
    bool keepFont = false;

    void onFirstFrame() override;
};
