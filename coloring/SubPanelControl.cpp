/*
 * Shows one question panel at a time and passes the answer to the colouring controller, which
 * opens the dialog through AcitvePanel. subPanelIndex ties it together: it selects the action in
 * OnYes, the panel to hide in Close, and the result of IsOpen, which the controller reads before
 * it turns painting back on.
 */
#include "coloring/SubPanelControl.hpp"

#include "coloring/ColoringPainter.hpp"
#include "coloring/ColoringTouchControl.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

using engine::log;

namespace {

// In seconds. The dialog still counts as open during this time, as subPanelIndex is reset only in
// Close.
constexpr double kNoDelay = 0.5;

}  // namespace

void SubPanelControl::onCreate() {
    engine::Object* holder = runtime().findWithTag("TouchUIControl");
    auto* control = holder ? holder->get<ColoringTouchControl>() : nullptr;
    if (control) {
        log("SubPanelControl :: TouchUIControl connected..............");
        mainControl = engine::Ref<ColoringTouchControl>(control);
    } else {
        log("SubPanelControl :: TouchUIControl not find..........sceneName=" + object().name());
    }
}

void SubPanelControl::onFirstFrame() {
    subPanelIndex = -1;
    show(objDim, false);
    for (auto& panel : objPanels) show(panel, false);
}

void SubPanelControl::AcitvePanel(int subIndex) {
    // A negative index has no panel either.
    if (subIndex < 0 || static_cast<size_t>(subIndex) >= objPanels.size()) {
        log("SubPanelControl :: AcitvePane l- subIndex=" + std::to_string(subIndex) + " No Panel....");
        return;
    }
    show(objDim, true);
    show(BasePanel, true);
    // Goes through all panels, so opening one while another is up replaces it.
    for (size_t i = 0; i < objPanels.size(); ++i) show(objPanels[i], static_cast<int>(i) == subIndex);
    subPanelIndex = subIndex;
}

void SubPanelControl::Close() {
    show(objDim, false);
    if (subPanelIndex >= 0 && static_cast<size_t>(subPanelIndex) < objPanels.size())
        show(objPanels[static_cast<size_t>(subPanelIndex)], false);
    show(BasePanel, false);
    subPanelIndex = -1;
}

void SubPanelControl::PlayClick() {
    if (ColoringTouchControl* control = mainControl.get())
        if (engine::AudioSource* s = control->sndButtonTouch.get()) s->PlayOneShot();
}

void SubPanelControl::OnYes() {
    ColoringTouchControl* control = mainControl.get();
    // Without a controller there is nobody to carry out the answer, so the dialog stays as it is.
    if (!control) return;
    PlayClick();
    // Read before redo closes the dialog.
    switch (subPanelIndex) {
        // Home and back leave the dialog open: the scene is on its way out, perhaps after a delay,
        // and IsOpen keeps painting off until then.
        case 0:
            control->ActiveHome();
            break;
        case 1:
            // The scene goes on after a redo, so the dialog closes first and ActiveRedo then turns
            // painting on.
            Close();
            control->ActiveRedo();
            break;
        case 2:
            control->ActiveBack();
            break;
        default:
            break;
    }
}

void SubPanelControl::OnNo() {
    PlayClick();
    invoke("ActiveNo", kNoDelay);
}

void SubPanelControl::ActiveNo() {
    Close();
    if (ColoringTouchControl* control = mainControl.get())
        if (ColoringPainter* painter = control->painter.get()) painter->IsActivePen(true);
}

// OnNo invokes "ActiveNo" by name, so the two strings must stay equal.
HANGUL_REGISTER(SubPanelControl) {
    using T = SubPanelControl;
    type.field("mainControl", &T::mainControl)
        .field("objPanels", &T::objPanels)
        .field("objDim", &T::objDim)
        .field("subPanelIndex", &T::subPanelIndex)
        .field("BasePanel", &T::BasePanel)
        .op("AcitvePanel", &T::AcitvePanel)
        .op("OnYes", &T::OnYes)
        .op("OnNo", &T::OnNo)
        .op("ActiveNo", &T::ActiveNo);
}
