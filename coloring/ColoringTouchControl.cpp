/*
 * Connects the colouring scene's buttons to the painter. onCreate loads the saved picture number
 * and finds the painter, the localizer and the canvas by tag; onEnable then shows the picture and
 * selects the first pen size and the first crayon. The button handlers play a sound and pass the
 * choice on to the painter. Home, redo and back first open the dialog, which answers through
 * ActiveHome, ActiveRedo or ActiveBack. Those answers and the pictures button call KeepPicture
 * before the painted surface is left or replaced, so keeping has one entry point and one record of
 * what was kept last.
 */
#include "coloring/ColoringTouchControl.hpp"

#include <fmt/format.h>

#include "coloring/ColoringPainter.hpp"
#include "coloring/SubPanelControl.hpp"
#include "common/Language.hpp"
#include "common/ListEntry.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "pictures/KeptPicture.hpp"
#include "pictures/PictureNote.hpp"
#include "shell/LoadingCtrl.hpp"
#include "shell/MainLocalizeControl.hpp"
#include "shell/PlayerPrefsDataControl.hpp"
#include "shell/ProgressRecorder.hpp"
#include "shell/ScreenRatio.hpp"

using engine::log;
using P = PlayerPrefsDataControl;

namespace {

void play(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.get()) s->PlayOneShot();
}

engine::Object* checkMark(const engine::Ref<engine::Object>& palette) {
    engine::Object* button = palette.get();
    return button ? button->findChild("Img_Check") : nullptr;
}

// "위_아래" as two lines; an entry without "_" stays one line.
std::string twoLines(const std::string& entry) {
    // Only the first "_" splits: "A_B_C" gives "A" over "B_C". The search goes byte by byte, which
    // is sound for Korean text in UTF-8, since no byte of a multi-byte character can equal an
    // ASCII "_".
    const size_t cut = entry.find('_');
    return cut == std::string::npos ? entry : entry.substr(0, cut) + "\n" + entry.substr(cut + 1);
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void ColoringTouchControl::onCreate() {
    // Comes before anything that calls PictureIndex, which reads the number from
    // P::coloringImageIndex and not from the stored preferences.
    P::LoadPrefsData("ColoringImageIndex");
    auto* found = engine::Ref<engine::Object>(runtime().findWithTag("MainCamera")).component<ColoringPainter>();
    if (found) {
        log("ColoringTouchControl :: ColoringPainter connected..............");
        painter = engine::Ref<ColoringPainter>(found);
    } else {
        log("ColoringTouchControl :: ColoringPainter not find..........sceneName=" + object().name());
    }
    if (engine::Object* localize = runtime().findWithTag("LocalizeControl")) LocalizeCtrl = localize->ref();
    if (engine::Object* canvas = runtime().findWithTag("Canvas")) {
        CanvasObj = canvas->ref();
        CanvasScale = engine::Ref<engine::CanvasScaler>(canvas->get<engine::CanvasScaler>());
    }
    FitToScreen();
    // Button i takes entry i + 1 because entry 0 is the eraser: with 13 entries, buttons 0 to 11
    // are tinted and further buttons keep the scene's colour. The test is written i + 1 < size
    // because size - 1 on an empty list would wrap round to a huge unsigned number.
    if (ColoringPainter* p = painter.get())
        for (size_t i = 0; i + 1 < p->paintColor.size() && i < objPalettes.size(); ++i)
            if (engine::Object* button = objPalettes[i].get())
                if (auto* image = button->get<engine::UiImage>()) image->color = p->paintColor[i + 1];
}

void ColoringTouchControl::FitToScreen() {
    // The menu normally measured the screen already; the scene opened on its own measures it here.
    ScreenRatio::FitScene(runtime().app(), MCam.get(), CanvasScale.get());
}

// A negative number or one past the last outline becomes 0: with six outlines, 5 stays 5 and 6
// shows picture 0. An empty list gives 0 too, so the result is not proof that an entry exists;
// callers look it up through ListEntry and test the pointer.
int ColoringTouchControl::PictureIndex() const {
    const int index = P::coloringImageIndex;
    return index >= 0 && static_cast<size_t>(index) < spriteOutLines.size() ? index : 0;
}

void ColoringTouchControl::onEnable() {
    const int picture = PictureIndex();
    if (picture != P::coloringImageIndex)
        log(fmt::format("ColoringTouchControl :: no picture {}, showing picture {}", P::coloringImageIndex, picture));
    // The outline, the model and the name share one index, but PictureIndex checks it against the
    // outlines alone. Each list is therefore looked up separately, and an image without an entry
    // keeps the sprite it has.
    if (engine::UiImage* outline = imgOutLine.get())
        if (auto* sprite = ListEntry(spriteOutLines, picture)) outline->sprite = *sprite;
    if (engine::UiImage* model = imgColoring.get())
        if (auto* sprite = ListEntry(spriteColoring, picture)) model->sprite = *sprite;
    // SetPenSize marks the button without touching the painter's brush, while SetColor also sets
    // the painter's pen and colour. Colour 1 is the first crayon; 0 would start the scene with the
    // eraser.
    SetPenSize(0);
    SetColor(1);
}

void ColoringTouchControl::onFirstFrame() {
    isRight = false;
    LocalTextSetting();
    if (auto* localize = LocalizeCtrl.component<MainLocalizeControl>()) localize->ImageSetting();
}

// ---------------------------------------------------------------- colours and pens

void ColoringTouchControl::SetColor(int index) {
    colorIndex = index;
    // Clearing every mark first leaves at most one button marked, and none for the eraser. Index 3
    // marks button 2, since the buttons begin at palette entry 1. An index past the last button
    // marks nothing but still reaches the painter.
    for (auto& palette : objPalettes)
        if (engine::Object* mark = checkMark(palette)) mark->setActive(false);
    ColoringPainter* p = painter.get();
    if (index <= 0) {
        if (p) p->SetPenType(1);
    } else {
        if (auto* palette = ListEntry(objPalettes, index - 1))
            if (engine::Object* mark = checkMark(*palette)) mark->setActive(true);
        if (p) p->SetPenType(0);
    }
    if (p) p->colorIndex = index;
}

// Changes the buttons' look only; OnSelect_PenSize is what changes the brush. An index without a
// button leaves all of them in the normal look.
void ColoringTouchControl::SetPenSize(int index) {
    if (objPenSizes.empty()) return;
    auto look = [this](size_t button, size_t sprite) {
        auto* image = objPenSizes[button].component<engine::UiImage>();
        if (image && sprite < spritePenSizes.size()) image->sprite = spritePenSizes[sprite];
    };
    // Every button goes back to normal before the chosen one is raised, so the former choice needs
    // no record. For index 1, button 1 first gets sprite 2 and then sprite 3; a sprite list that
    // is too short leaves the old look in place.
    for (size_t j = 0; j < objPenSizes.size(); ++j) look(j, 2 * j);
    if (ListEntry(objPenSizes, index)) look(static_cast<size_t>(index), 2 * static_cast<size_t>(index) + 1);
}

// ---------------------------------------------------------------- buttons

void ColoringTouchControl::OnSelect_Color(int index) {
    play(sndColorTouch);
    SetColor(index);
}

void ColoringTouchControl::OnTouch_Eraser() {
    play(sndButtonTouch);
    SetColor(0);
}

void ColoringTouchControl::OnSelect_PenSize(int index) {
    if (auto* sound = ListEntry(sndBrushesTouch, index)) play(*sound);
    SetPenSize(index);
    if (ColoringPainter* p = painter.get()) {
        p->brushIndex = index;
        p->BrushInit();
    }
}

void ColoringTouchControl::OnTouch_Direction() {
    isRight = !isRight;
    log(std::string("ColoringTouchControl :: OnTouch_Direction - isRight=") + (isRight ? "True" : "False"));
    play(sndButtonTouch);
    if (ColoringPainter* p = painter.get()) p->SetDirectionPen(isRight);
}

// Takes the pen away before the dialog shows. SubPanelControl::ActiveNo gives it back after "no";
// after a "yes" to redo, ActiveRedo turns painting on again itself. The panel number must match
// the cases in SubPanelControl::OnYes.
void ColoringTouchControl::AskFirst(int panel) {
    if (ColoringPainter* p = painter.get()) p->IsActivePen(false);
    play(sndButtonTouch);
    if (SubPanelControl* dialog = subControl.get()) dialog->AcitvePanel(panel);
}

void ColoringTouchControl::OnTouch_Home() { AskFirst(0); }

void ColoringTouchControl::OnTouch_Redo() { AskFirst(1); }

void ColoringTouchControl::OnTouch_Back() { AskFirst(2); }

void ColoringTouchControl::ActiveHome() { LeaveKeeping(&P::GoHome); }

void ColoringTouchControl::ActiveRedo() {
    ColoringPainter* p = painter.get();
    if (!p) return;
    // Must run before CreatePaintPanel, which gives the surface a fresh working texture;
    // afterwards there would be no strokes left to keep.
    KeepPicture();
    p->CreatePaintPanel(p->panelIndex);
    p->paintable = true;
}

void ColoringTouchControl::ActiveBack() { LeaveKeeping(&P::GoBack); }

void ColoringTouchControl::OnTouch_Pictures() {
    if (ColoringPainter* p = painter.get()) p->IsActivePen(false);
    play(sndButtonTouch);
    // Nothing is asked: the picture is kept, so nothing is lost on the way to the gallery.
    LeaveKeeping([] {
        // LeaveKeeping takes a plain function pointer, so this lambda cannot capture `this` and
        // finds the controller through the runtime when it is called, which may be after the
        // note's delay.
        engine::Runtime& rt = engine::Runtime::current();
        if (auto* self = rt.findComponent<ColoringTouchControl>()) self->OpenPictures();
    });
}

void ColoringTouchControl::OpenPictures() {
    const engine::Ref<engine::Object> loading = runtime().findWithTag("Loading");
    LoadingCtrl* overlay = loading.component<LoadingCtrl>();
    if (!overlay) {
        log("ColoringTouchControl :: OnTouch_Pictures - LoadingCtrl is null........");
        return;
    }
    overlay->IsActive(true, picturesScene);
}

void ColoringTouchControl::LeaveKeeping(void (*go)()) {
    // The way out chosen first stands while its note is read.
    if (isSequenceRunning("LeaveLater")) return;
    // True also covers an unpainted picture and one kept already, so those leave at once. After a
    // failed keep the exit is only delayed by the note's showTime, not cancelled.
    if (KeepPicture()) {
        go();
        return;
    }
    const PictureNote* note = pictureNote.get();
    startSequence("LeaveLater", LeaveLater(go, note ? note->showTime : 0));
}

engine::Sequence ColoringTouchControl::LeaveLater(void (*go)(), float delay) {
    co_await wait(delay);
    go();
}

bool ColoringTouchControl::KeepPicture() {
    ColoringPainter* p = painter.get();
    const std::shared_ptr<engine::Texture> painted = p ? p->baseTexture_Tex_Used : nullptr;
    // A missing painter or working texture counts as nothing to keep and gives true, so it does
    // not hold up the way out.
    if (!painted || p->PaintedPixels() == 0) return true;
    // Both parts are needed: a redo brings a different texture, and further strokes on the same
    // one raise its upload count. The weak pointer does not hold the old texture in memory, and
    // once that is freed lock() gives null, which cannot match `painted`.
    if (painted == keptTexture_.lock() && painted->applyCount() == keptApplies_) return true;
    // The colours go down first and the outline is laid over them, as on screen. Without an
    // outline sprite the colours are kept alone.
    engine::PngImage picture = KeptPicture::OnPaper(*painted);
    if (engine::UiImage* outline = imgOutLine.get())
        if (outline->sprite) KeptPicture::Lay(picture, KeptPicture::PixelsOf(*outline->sprite));
    if (!KeptPicture::Keep(picture, pictureNote.get())) return false;
    // Recorded only after Keep succeeded, so a refused picture is tried again at the next call and
    // is not counted as finished.
    keptTexture_ = painted;
    keptApplies_ = painted->applyCount();
    const engine::UiImage* outline = imgOutLine.get();
    ProgressRecorder::current().PaintingFinished(outline && outline->sprite ? outline->sprite->name : "coloring");
    return true;
}

// ---------------------------------------------------------------- model button

void ColoringTouchControl::IsTouchDown(bool isDown) {
    ColoringPainter* p = painter.get();
    engine::Animator* look = aniColorPreview.get();
    if (isDown) {
        log("ColoringTouchControl::IsTouchDown - Down...");
        if (p) p->paintable = false;
        play(sndColorPreview);
        if (look) look->SetTrigger("Pressed");
    } else {
        log("ColoringTouchControl::IsTouchDown - Up...");
        // A dialog opened meanwhile by another finger keeps painting off until it closes.
        const SubPanelControl* dialog = subControl.get();
        // Release does not simply set true: with a dialog open, that would let the finger paint
        // behind it.
        if (p) p->paintable = !(dialog && dialog->IsOpen());
        if (look) look->SetTrigger("Normal");
    }
    if (engine::UiImage* model = imgColoring.get()) model->object().setActive(isDown);
}

// ---------------------------------------------------------------- texts

void ColoringTouchControl::LocalTextSetting() {
    auto* localize = LocalizeCtrl.component<MainLocalizeControl>();
    if (!localize) {
        log("ColoringTouchControl :: LocalTextSetting - LocalizeCtrl is null........");
        return;
    }
    const size_t names = nameImages.size();
    // One run of texts serves both lists, names first. With 6 names and 3 popup texts, 9 are read:
    // entries 0 to 5 are names and popup text d is entry 6 + d. Resizing either list shifts this
    // layout.
    localize->ReadTexts(names + PopupTextObj.size());
    const bool korean = localize->language() == Language::Korean;
    for (size_t k = 0; k < names; ++k) nameImages[k] = localize->TextBend[k];
    if (engine::UiText* name = textPro_ImageName.get()) {
        if (auto* shown = ListEntry(nameImages, PictureIndex())) name->text = *shown;
        // The scene's own font has no Vietnamese letters, so the name takes the language's font too.
        if (!korean && localize->CurrentFont) name->font = localize->CurrentFont;
    }
    for (size_t d = 0; d < PopupTextObj.size(); ++d) {
        auto* text = PopupTextObj[d].component<engine::UiText>();
        if (!text) continue;
        const std::string& entry = localize->TextBend[names + d];
        // Only the Korean entries are split at "_"; other languages are shown as they come, in
        // their own font.
        if (korean) {
            text->text = twoLines(entry);
        } else {
            text->text = entry;
            text->font = localize->CurrentFont;
        }
    }
}

// The strings are the names by which scene data and messages reach these members. "IsTouchDown"
// must stay the same as the message TouchUIObject_UpDown sends.
HANGUL_REGISTER(ColoringTouchControl) {
    using T = ColoringTouchControl;
    type.field("painter", &T::painter)
        .field("subControl", &T::subControl)
        .field("imgOutLine", &T::imgOutLine)
        .field("imgColoring", &T::imgColoring)
        .field("spriteOutLines", &T::spriteOutLines)
        .field("spriteColoring", &T::spriteColoring)
        .field("aniColorPreview", &T::aniColorPreview)
        .field("isRight", &T::isRight)
        .field("objPalettes", &T::objPalettes)
        .field("colorIndex", &T::colorIndex)
        .field("objPenSizes", &T::objPenSizes)
        .field("spritePenSizes", &T::spritePenSizes)
        .field("textPro_ImageName", &T::textPro_ImageName)
        .field("sndButtonTouch", &T::sndButtonTouch)
        .field("sndColorTouch", &T::sndColorTouch)
        .field("sndColorPreview", &T::sndColorPreview)
        .field("sndBrushesTouch", &T::sndBrushesTouch)
        .field("nameImages", &T::nameImages)
        .field("PopupTextObj", &T::PopupTextObj)
        .field("LocalizeCtrl", &T::LocalizeCtrl)
        .field("MCam", &T::MCam)
        .field("CanvasObj", &T::CanvasObj)
        .field("CanvasScale", &T::CanvasScale)
        .field("pictureNote", &T::pictureNote)
        .field("picturesScene", &T::picturesScene)
        .op("OnTouch_Home", &T::OnTouch_Home)
        .op("OnTouch_Redo", &T::OnTouch_Redo)
        .op("OnTouch_Back", &T::OnTouch_Back)
        .op("OnTouch_Eraser", &T::OnTouch_Eraser)
        .op("OnTouch_Direction", &T::OnTouch_Direction)
        .op("OnSelect_Color", &T::OnSelect_Color)
        .op("OnSelect_PenSize", &T::OnSelect_PenSize)
        .op("OnTouch_Pictures", &T::OnTouch_Pictures)
        .op("KeepPicture", &T::KeepPicture)
        .op("ActiveHome", &T::ActiveHome)
        .op("ActiveRedo", &T::ActiveRedo)
        .op("ActiveBack", &T::ActiveBack)
        .op("IsTouchDown", &T::IsTouchDown)
        .op("SetPenSize", &T::SetPenSize)
        .op("SetColor", &T::SetColor)
        .op("LocalTextSetting", &T::LocalTextSetting);
}
