#pragma once
// A letter story with several things to touch (`touchItems`, "CheckBox_0", "CheckBox_1", …), one
// after another: each touch gets a star, a reply (picked from `SuccessDialog` in touch order or by
// the item touched) and then the request again, until `SUCCESS_MAX` replies have finished and the
// closing dialog follows. A touched item is no longer accepted. The auto hint picks an item not
// touched yet at random. Dialog slots as in WitchOneTouchController.

#include <vector>

#include "engine/render/Camera.hpp"
#include "story/WitchTouchCore.hpp"

class WitchMultiTouchController : public WitchTouchCore<WitchOneTouchScene> {
  public:
    std::vector<engine::Ref<engine::Object>> SuccessDialog;
    std::vector<engine::Ref<engine::Object>> WaitDialog;
    // One camera per touch; by default as many copies of the controller's own.
    std::vector<engine::Ref<engine::Camera>> GameCamera;
    // One glow and one star template per item.
    std::vector<engine::Ref<engine::Object>> EffTouchWait;
    std::vector<engine::Ref<engine::Object>> effectSelected;
    std::vector<engine::Ref<engine::Object>> touchItems;
    // 1 for an item touched in this story, by item.
    std::vector<int> isTouched;
    // GameStart leaves the items' colliders as they are (a character moves them).
    bool isCharacterController = false;
    // A touched item goes when its reply starts.
    bool isTouchedEndDeactivate = false;
    // The reply is SuccessDialog[successCount] rather than SuccessDialog[selectIndex].
    bool isSelectIndex_Sequential = false;
    int SUCCESS_MAX = 2;
    int successCount = 0;
    int selectIndex = 0;

    void onCreate() override;
    void onFirstFrame() override;

    void SelectItem(int index);
    // The auto hint: an item not touched yet, drawn at random.
    void SwiperHintStart();

  protected:
    void PrepareItems() override;
    void ShowGlows() override;
    void HideGlows() override;
    void CheckTouchInput() override;
    void SelectByHint() override { SwiperHintStart(); }
    void EnterSuccess() override;
    void EnterWait() override;
    void ReplyFinished() override;
    // The request logs the opening's line.
    const char* RequestLine() const override { return "Game Start~~~~~~~~~~~~~~~"; }

  private:
    bool Touched(size_t index) const { return index < isTouched.size() && isTouched[index] != 0; }
};
