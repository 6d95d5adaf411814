#pragma once
// The colouring scene's controller: shows the picture chosen in the menu (its outline over the painting
// surface, its coloured model while the model button is held), and runs the palette, the eraser, the
// pen sizes, the pen direction (mirrored for left hands), and the home, redo and back buttons, each
// asked first in the confirm dialog. Painting is off while the dialog is open and while the model
// is shown. A picture the child leaves (home, back, redo, or the pictures button to the gallery)
// with something painted on it is kept among the child's pictures, its outline over the colours.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"

class ColoringPainter;
class PictureNote;
class SubPanelControl;

class ColoringTouchControl : public engine::Component {
public:
    engine::Ref<ColoringPainter> painter;
    engine::Ref<SubPanelControl> subControl;
    engine::Ref<engine::UiImage> imgOutLine;
    engine::Ref<engine::UiImage> imgColoring;
    std::vector<std::shared_ptr<engine::Sprite>> spriteOutLines;
    std::vector<std::shared_ptr<engine::Sprite>> spriteColoring;
    engine::Ref<engine::Animator> aniColorPreview;
    bool isRight = false;
    // Button i shows palette entry i + 1 and has a child "Img_Check", its selection mark.
    std::vector<engine::Ref<engine::Object>> objPalettes;
    int colorIndex = 0;
    std::vector<engine::Ref<engine::Object>> objPenSizes;
    // Two looks per pen-size button: [2j] normal, [2j + 1] selected.
    std::vector<std::shared_ptr<engine::Sprite>> spritePenSizes;
    engine::Ref<engine::UiText> textPro_ImageName;
    engine::Ref<engine::AudioSource> sndButtonTouch;
    engine::Ref<engine::AudioSource> sndColorTouch;
    engine::Ref<engine::AudioSource> sndColorPreview;
    std::vector<engine::Ref<engine::AudioSource>> sndBrushesTouch;
    std::vector<std::string> nameImages = std::vector<std::string>(6);
    std::vector<engine::Ref<engine::Object>> PopupTextObj = std::vector<engine::Ref<engine::Object>>(3);
    engine::Ref<engine::Object> LocalizeCtrl;
    engine::Ref<engine::Camera> MCam;
    engine::Ref<engine::Object> CanvasObj;
    engine::Ref<engine::CanvasScaler> CanvasScale;
    // Says on screen when a picture could not be kept; a way out waits while it is up.
    engine::Ref<PictureNote> pictureNote;
    // The gallery the pictures button opens.
    std::string picturesScene = "MyPictures";

    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;

    // --- bound to the scene's buttons ---
    void OnTouch_Home();
    void OnTouch_Redo();
    void OnTouch_Back();
    void OnTouch_Eraser();
    void OnTouch_Direction();
    void OnSelect_Color(int index);
    void OnSelect_PenSize(int index);
    void OnTouch_Pictures();

    // --- the dialog's answers ---
    void ActiveHome();
    void ActiveRedo();
    void ActiveBack();

    // The model button, through the named message "IsTouchDown".
    void IsTouchDown(bool isDown);

    void SetPenSize(int index);
    void SetColor(int index);
    void LocalTextSetting();

    // The picture chosen in the menu; a saved number with no picture shows the first one.
    int PictureIndex() const;
    // Keeps the picture as the child sees it, unless nothing is painted or it is kept already; false
    // only when the disk refused it (the note then says so).
    bool KeepPicture();

private:
    void FitToScreen();
    void AskFirst(int panel);
    void OpenPictures();
    // Leaves by `go` now, or once the note has been read when the picture could not be kept.
    void LeaveKeeping(void (*go)());
    engine::Sequence LeaveLater(void (*go)(), float delay);
    // The working texture and its upload count when last kept, so a picture is kept once.
    std::weak_ptr<engine::Texture> keptTexture_;
    long keptApplies_ = -1;
};
