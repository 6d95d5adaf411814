/*
 * Looks up the localisation object by tag at creation, then on the first frame has its controller
 * set the images and sizes the title by language.
 */
#include "trace/TraceTitleSizeControl.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiRect.hpp"
#include "shell/MainLocalizeControl.hpp"

void TraceTitleSizeControl::onCreate() {
    // A tagged object replaces any reference already in the field; if none is found, that
    // reference stays.
    if (engine::Object* o = runtime().findWithTag("LocalizeControl")) LocalizeCtrl = o->ref();
}

void TraceTitleSizeControl::onFirstFrame() {
    engine::Object* holder = LocalizeCtrl.get();
    auto* localize = holder ? holder->get<MainLocalizeControl>() : nullptr;
    if (!localize) return;
    localize->ImageSetting();
    engine::Object* title = TitleObj.get();
    // Only LanguageNumber 0 takes KorTitleSize; 1, 2 or any other value takes EngTitleSize.
    if (auto* rect = title ? title->get<engine::UiRect>() : nullptr)
        rect->size = localize->LanguageNumber == 0 ? KorTitleSize : EngTitleSize;
}

HANGUL_REGISTER(TraceTitleSizeControl) {
    using T = TraceTitleSizeControl;
    type.field("LocalizeCtrl", &T::LocalizeCtrl)
        .field("TitleObj", &T::TitleObj)
        .field("KorTitleSize", &T::KorTitleSize)
        .field("EngTitleSize", &T::EngTitleSize);
}
