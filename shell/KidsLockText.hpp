#pragma once
// The grown-up checks' words in the device's language, from the table `filename`
// (content/tables/NAME.csv: a "key" column and NAME_korean, NAME_english, NAME_vitnam): each text
// of `texts` takes the row named like its object, with the language's font; the picture check
// takes its question ("board") and its 24 picture names ("name_00" ... "name_23").

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Font.hpp"

class KidsLockPopupCtrl;

class KidsLockText : public engine::Component {
  public:
    std::string filename = "kidslock";
    std::vector<engine::Ref<engine::Object>> texts;
    std::vector<std::shared_ptr<engine::Font>> fonts;  // by language number
    engine::Ref<KidsLockPopupCtrl> popupCtrl;

    void onCreate() override;
};
