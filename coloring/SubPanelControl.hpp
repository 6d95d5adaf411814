#pragma once
// The colouring scene's confirm dialog: one question panel each for home (0), redo (1) and back (2)
// over a dim background, with yes and no buttons. "Yes" carries out the controller's answer; "no"
// closes the dialog half a second later and gives the child the pen back.

#include <vector>

#include "engine/core/Component.hpp"

class ColoringTouchControl;

class SubPanelControl : public engine::Component {
public:
    engine::Ref<ColoringTouchControl> mainControl;
    std::vector<engine::Ref<engine::Object>> objPanels;
    engine::Ref<engine::Object> objDim;
    // The open panel, -1 when none.
    int subPanelIndex = -1;
    engine::Ref<engine::Object> BasePanel;

    void onCreate() override;
    void onFirstFrame() override;

    void AcitvePanel(int subIndex);
    void OnYes();
    void OnNo();
    // The delayed close after "no".
    void ActiveNo();
    bool IsOpen() const { return subPanelIndex >= 0; }

private:
    void Close();
    // The controller's button sound.
    void PlayClick();
};
