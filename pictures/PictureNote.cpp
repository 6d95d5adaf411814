#include "pictures/PictureNote.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/Registration.hpp"

namespace {

void show(const engine::Ref<engine::Object>& o, bool on) {
    if (engine::Object* p = o.get()) p->setActive(on);
}

}  // namespace

void PictureNote::onCreate() { show(objNote, false); }

void PictureNote::Say() {
    engine::UiText* text = txtNote.get();
    if (!text) {
        engine::log("PictureNote :: Say - txtNote is null........");
        return;
    }
    // The language the logo saved from the device's (0 Korean, 1 English, 2 Vietnamese).
    const int saved = runtime().prefs().getInt("Language");
    const size_t language = saved >= 0 && saved <= 2 ? static_cast<size_t>(saved) : 1;
    if (language < lines.size()) text->text = lines[language];
    if (language < fonts.size() && fonts[language]) text->font = fonts[language];
    show(objNote, true);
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
