#pragma once
// Diagnostic: a slot-machine shuffle of `AlphabetList` in `AppearText`, fast at first and slowing
// down to a stop, then one of three short endings. Lives only in the developers' test scene.

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/UiText.hpp"

class Test_Random : public engine::Component {
  public:
    std::vector<std::string> AlphabetList;
    engine::Ref<engine::UiText> AppearText;
    std::vector<int> AlphabetRandom;
    int RotateNum = 0;

    void onFirstFrame() override;

    engine::Sequence RandomStart();
    engine::Sequence FinalRandom(int index);

  private:
    void Show(bool advance);
};
