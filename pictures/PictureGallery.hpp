#pragma once
// The child's kept pictures as a gallery: a page of big thumbnails, newest first, with next and
// previous buttons where there are more, and a back button to `backScene`. The same controller runs
// the grown-ups' page, whose thumbnails each have a delete button: deleting asks once more (the
// picture shown in the question), and only "yes" removes the file.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"

class PictureGallery : public engine::Component {
public:
    // The places on a page, in reading order, and the frame each sits on; both are hidden when the
    // place has no picture.
    std::vector<engine::Ref<engine::UiImage>> slots;
    std::vector<engine::Ref<engine::Object>> objFrames;
    // One delete button per slot on the grown-ups' page; none on the child's.
    std::vector<engine::Ref<engine::Object>> objDeletes;
    engine::Ref<engine::Object> objNext;
    engine::Ref<engine::Object> objPrev;
    // Shown when there is no picture yet.
    engine::Ref<engine::Object> objEmpty;
    // The question before a delete (a veil over everything, the picture, yes and no).
    engine::Ref<engine::Object> objAsk;
    engine::Ref<engine::UiImage> imgAskPicture;
    // The page's texts in the order of its rows in the scene's text table (title, the line when
    // there is no picture, the question before a delete), through the scene's MainLocalizeControl.
    std::vector<engine::Ref<engine::UiText>> labels;
    engine::Ref<engine::Object> LocalizeCtrl;
    std::string backScene = "ColoringExercise";
    engine::Ref<engine::AudioSource> sndButtonTouch;
    engine::Ref<engine::Camera> MCam;
    engine::Ref<engine::CanvasScaler> CanvasScale;

    // Set by code: every kept picture's name, newest first; the page shown; the slot asked about.
    std::vector<std::string> names;
    int page = 0;
    int askSlot = -1;

    void onCreate() override;
    void onFirstFrame() override;

    void OnTouch_Next();
    void OnTouch_Prev();
    void OnTouch_Back();
    void OnTouch_Delete(int slot);
    void OnAsk_Yes();
    void OnAsk_No();

    // Reads the pictures again and shows page `number` (the last one when it is past the end).
    void ShowPage(int number);
    int PictureCount() const { return static_cast<int>(names.size()); }
    int PageCount() const;

private:
    void Localize();
    void Click();
    // The picture's pixels as a texture for a thumbnail; nullptr (logged) when it cannot be read.
    std::shared_ptr<engine::Texture> Thumbnail(const std::string& name) const;
    std::vector<std::shared_ptr<engine::Texture>> shown_;
};
