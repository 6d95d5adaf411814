/*
 * Puts the note up in the saved language and lets the HideLater sequence take it down. IsShown
 * reads the object's own active state, so there is no separate flag to keep in step.
 */
#include "pictures/PictureNote.hpp"

#include "common/Language.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/Registration.hpp"

using engine::show;

void PictureNote::onCreate() { show(objNote, false); }

void PictureNote::Say() {
    engine::UiText* text = txtNote.get();
    if (!text) {
        engine::log("PictureNote :: Say - txtNote is null........");
        return;
    }
    // The language the logo saved from the device's.
    const auto language = static_cast<size_t>(numberOf(languageOf(runtime().prefs().getInt("Language"))));
    // A language past the end of either list leaves that text or font as it was.
    if (language < lines.size()) text->text = lines[language];
    if (language < fonts.size() && fonts[language]) text->font = fonts[language];
    show(objNote, true);
    // Without this an older countdown would hide the new note early: with showTime 4, a second Say
    // after 3 seconds would last only 1.
    stopSequence("HideLater");
    startSequence("HideLater", HideLater());
}

bool PictureNote::IsShown() const {
    const engine::Object* note = objNote.get();
    return note && note->activeSelf();
}

engine::Sequence PictureNote::HideLater() {
    co_await wait(showTime);
    show(objNote, false);
}

HANGUL_REGISTER(PictureNote) {
    using T = PictureNote;
    type.field("objNote", &T::objNote)
        .field("txtNote", &T::txtNote)
        .field("lines", &T::lines)
        .field("fonts", &T::fonts)
        .field("showTime", &T::showTime)
        .op("Say", &T::Say)
        .op("IsShown", &T::IsShown);
}
