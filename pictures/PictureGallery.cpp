/*
 * Shows stored pictures a page at a time and deletes one after a question. ShowPage is the centre:
 * it rereads the names, clamps the page and refills the slots, and the paging buttons and a
 * confirmed delete both come back to it. A slot's picture is names[page * slots.size() + slot], so
 * names, page and shown_ have to change together. askSlot carries the choice from OnTouch_Delete
 * to the answer, and -1 means nothing is being asked.
 */
#include "pictures/PictureGallery.hpp"

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PictureStore.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/TextureFile.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "shell/LoadingCtrl.hpp"
#include "shell/MainLocalizeControl.hpp"
#include "shell/ScreenRatio.hpp"

using engine::log;

using engine::show;

void PictureGallery::onCreate() {
    if (engine::Object* localize = runtime().findWithTag("LocalizeControl")) LocalizeCtrl = localize->ref();
    ScreenRatio::FitScene(runtime().app(), MCam.get(), CanvasScale.get());
    // The question starts hidden, whatever state the scene gave it.
    show(objAsk, false);
}

void PictureGallery::onFirstFrame() {
    Localize();
    ShowPage(0);
}

void PictureGallery::Localize() {
    if (auto* localize = LocalizeCtrl.component<MainLocalizeControl>())
        localize->FillTexts(labels);
    else
        log("PictureGallery :: Localize - LocalizeCtrl is null........");
}

int PictureGallery::PageCount() const {
    // A page without slots counts as holding one picture, which avoids dividing by zero.
    const size_t perPage = slots.empty() ? 1 : slots.size();
    // Rounds up, so 7 pictures on 3 slots make (7 + 2) / 3 = 3 pages, and no pictures make 0.
    return static_cast<int>((names.size() + perPage - 1) / perPage);
}

std::shared_ptr<engine::Texture> PictureGallery::Thumbnail(const std::string& name) const {
    std::string error;
    std::optional<engine::PngImage> png = runtime().pictures().load(name, error);
    if (!png) {
        log("PictureGallery :: " + error);
        return nullptr;
    }
    return engine::TextureFile::fromImage(*png);
}

void PictureGallery::ShowPage(int number) {
    names = runtime().pictures().list();
    // The names must be read first, because PageCount works from them. The inner max keeps the
    // upper bound at 0 when there are no pages. If page 2 held the last of 7 pictures on 3 slots,
    // deleting it leaves 2 pages and the view falls back to page 1.
    page = std::clamp(number, 0, std::max(0, PageCount() - 1));
    // Lets go of the previous page's textures and gives every slot an entry, so shown_ can be
    // indexed by any valid slot.
    shown_.assign(slots.size(), nullptr);
    for (size_t k = 0; k < slots.size(); ++k) {
        // With 3 slots, the last place on page 1 is 1 * 3 + 2 = 5, the sixth name.
        const size_t index = static_cast<size_t>(page) * slots.size() + k;
        if (index < names.size()) shown_[k] = Thumbnail(names[index]);
        const bool filled = index < names.size();
        if (engine::UiImage* image = slots[k].get()) {
            image->texture = shown_[k];
            // A picture that cannot be read keeps its place (its frame empty), so its delete button
            // still clears it away.
            image->object().setActive(filled);
        }
        // Frames and delete buttons are matched to slots by position, and either list may be
        // shorter than slots or empty.
        if (k < objFrames.size()) show(objFrames[k], filled);
        if (k < objDeletes.size()) show(objDeletes[k], filled);
    }
    show(objPrev, page > 0);
    show(objNext, page + 1 < PageCount());
    show(objEmpty, names.empty());
    // Pages count from 0 in the code and from 1 in the log; the max makes an empty gallery read as
    // page 1 of 1.
    log(fmt::format("PictureGallery :: page {} of {}, {} pictures", page + 1, std::max(1, PageCount()), names.size()));
}

void PictureGallery::Click() {
    if (engine::AudioSource* s = sndButtonTouch.get()) s->PlayOneShot();
}

void PictureGallery::OnTouch_Next() {
    Click();
    ShowPage(page + 1);
}

void PictureGallery::OnTouch_Prev() {
    Click();
    ShowPage(page - 1);
}

void PictureGallery::OnTouch_Back() {
    Click();
    log("PictureGallery :: back to " + backScene);
    // A page whose way back is not in this build (yet) stays open rather than leaving the child on the
    // loading screen.
    std::string why;
    // The scene is prepared before the overlay goes up, so a failure can still return with the
    // gallery on screen.
    if (!runtime().scenes().prepare(backScene, runtime().assets(), why)) {
        log("PictureGallery :: OnTouch_Back - no scene " + backScene + "; staying (" + why + ")");
        return;
    }
    const engine::Ref<engine::Object> loading = runtime().findWithTag("Loading");
    LoadingCtrl* overlay = loading.component<LoadingCtrl>();
    if (!overlay) {
        log("PictureGallery :: OnTouch_Back - LoadingCtrl is null........");
        return;
    }
    overlay->IsActive(true, backScene);
}

void PictureGallery::OnTouch_Delete(int slot) {
    // A negative slot wraps to a huge unsigned number here, which does no harm because the test
    // below rejects it before the index is used.
    const size_t index = static_cast<size_t>(page) * slots.size() + static_cast<size_t>(slot);
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size() || index >= names.size()) {
        log(fmt::format("PictureGallery :: OnTouch_Delete - no picture in slot {}", slot));
        return;
    }
    Click();
    askSlot = slot;
    // The texture is null for a picture that could not be read; the question still opens, so that
    // file can be deleted too.
    if (engine::UiImage* asked = imgAskPicture.get()) asked->texture = shown_[static_cast<size_t>(slot)];
    show(objAsk, true);
    log("PictureGallery :: asking to delete " + names[index]);
}

void PictureGallery::OnAsk_Yes() {
    Click();
    const size_t index = static_cast<size_t>(page) * slots.size() + static_cast<size_t>(askSlot);
    // After an answer askSlot is -1, so a second "yes" deletes nothing.
    if (askSlot >= 0 && index < names.size()) {
        std::string error;
        // The names are not reread until ShowPage, so names[index] still holds the deleted
        // picture's name for the log.
        if (runtime().pictures().remove(names[index], error))
            log("PictureGallery :: deleted " + names[index]);
        else
            log("PictureGallery :: not deleted (" + error + ")");
    }
    askSlot = -1;
    show(objAsk, false);
    // Runs after a failed delete as well, so the page shows what the store really holds.
    ShowPage(page);
}

void PictureGallery::OnAsk_No() {
    Click();
    askSlot = -1;
    show(objAsk, false);
}

// Members are registered under these strings, so renaming one in C++ does not change the name it
// is reached by. shown_ is left out, since ShowPage rebuilds it.
HANGUL_REGISTER(PictureGallery) {
    using T = PictureGallery;
    type.field("slots", &T::slots)
        .field("objFrames", &T::objFrames)
        .field("objDeletes", &T::objDeletes)
        .field("objNext", &T::objNext)
        .field("objPrev", &T::objPrev)
        .field("objEmpty", &T::objEmpty)
        .field("objAsk", &T::objAsk)
        .field("imgAskPicture", &T::imgAskPicture)
        .field("labels", &T::labels)
        .field("LocalizeCtrl", &T::LocalizeCtrl)
        .field("backScene", &T::backScene)
        .field("sndButtonTouch", &T::sndButtonTouch)
        .field("MCam", &T::MCam)
        .field("CanvasScale", &T::CanvasScale)
        .field("names", &T::names)
        .field("page", &T::page)
        .field("askSlot", &T::askSlot)
        .op("OnTouch_Next", &T::OnTouch_Next)
        .op("OnTouch_Prev", &T::OnTouch_Prev)
        .op("OnTouch_Back", &T::OnTouch_Back)
        .op("OnTouch_Delete", &T::OnTouch_Delete)
        .op("OnAsk_Yes", &T::OnAsk_Yes)
        .op("OnAsk_No", &T::OnAsk_No)
        .op("ShowPage", &T::ShowPage)
        .op("PictureCount", &T::PictureCount)
        .op("PageCount", &T::PageCount);
}
