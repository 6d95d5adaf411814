#pragma once
// The two touch-target controllers with one thing to touch (`item`, which needs a box collider):
// one camera, one glow and one star template.

#include "engine/render/Camera.hpp"
#include "story/WitchTouchCore.hpp"

template <typename SCENE>
class WitchSingleTouch : public WitchTouchCore<SCENE> {
  public:
    engine::Ref<engine::Camera> GameCamera;
    engine::Ref<engine::Object> EffTouchWait;
    engine::Ref<engine::Object> effectSelected;
    engine::Ref<engine::Object> item;

    void onCreate() override;

    // The item is touched (by the child or by the auto hint).
    void SelectItem();
    void SwiperHintStart() { SelectItem(); }

  protected:
    void PrepareItems() override;
    void ShowGlows() override;
    void HideGlows() override;
    void CheckTouchInput() override;
    void SelectByHint() override { SelectItem(); }
};

template <typename T, typename Builder>
void registerWitchSingle(Builder& type) {
    registerWitchCore<T>(type);
    type.field("GameCamera", &T::GameCamera)
        .field("EffTouchWait", &T::EffTouchWait)
        .field("effectSelected", &T::effectSelected)
        .field("item", &T::item)
        .op("SelectItem", &T::SelectItem)
        .op("SwiperHintStart", &T::SwiperHintStart);
}
