#pragma once
// A text that cycles through its wordings every `changeTime` (a "loading..." indicator) while
// `isLoading`; SetNetworkError stops it on an error wording.

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/UiText.hpp"

class ChangeTimeText : public engine::Component {
  public:
    engine::Ref<engine::UiText> textOrg;  // its own text when not set
    std::vector<std::string> aryChangeTexts;
    float changeTime = 0.5f;
    bool isAwakePlay = false;
    int count = 0;
    float waitTime = 0;
    bool isLoading = false;

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    // 1: "네트워크 오류" (network error), 0: "파일읽기 오류" (file read error); other types keep the wording.
    void SetNetworkError(int errorType);

  private:
    void show(size_t index);
};
