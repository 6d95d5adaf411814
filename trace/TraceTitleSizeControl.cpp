/*
 * Looks up the localiser on creation, then on the first frame has it run its image setting and
 * sizes the title by language.
 */
#include "trace/TraceTitleSizeControl.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiRect.hpp"
#include "shell/MainLocalizeControl.hpp"

void TraceTitleSizeControl::onCreate() {
    // A tagged object replaces the registered reference; if none is found, that reference stays.
    if (engine::Object* o = runtime().findWithTag("LocalizeControl")) LocalizeCtrl = o->ref();
}

void TraceTitleSizeControl::onFirstFrame() {
    auto* localize = LocalizeCtrl.component<MainLocalizeControl>();
    if (!localize) return;
    localize->ImageSetting();
    // Every language but Korean takes EngTitleSize.
    if (auto* rect = TitleObj.component<engine::UiRect>())
        rect->size = localize->language() == Language::Korean ? KorTitleSize : EngTitleSize;
}

HANGUL_REGISTER(TraceTitleSizeControl) {
    using T = TraceTitleSizeControl;
    type.field("LocalizeCtrl", &T::LocalizeCtrl)
        .field("TitleObj", &T::TitleObj)
        .field("KorTitleSize", &T::KorTitleSize)
        .field("EngTitleSize", &T::EngTitleSize);
}
