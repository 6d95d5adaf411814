/*
 * Lets the child work through a set of items, one reply at a time. A touch or the auto hint ends
 * in SelectItem, which closes the input, marks the item in isTouched and starts the star and the
 * reply. EnterSuccess picks the dialog for that reply, and ReplyFinished counts it and either asks
 * again or closes the story. The glow, star and touched lists run parallel to touchItems, so one
 * index serves them all.
 */
#include "story/WitchMultiTouchController.hpp"

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider.hpp"

using engine::log;
using S = WitchMultiTouchController::SCENE_TYPE;

namespace {

// Gives an empty reference when the parent is empty or has no child of that name.
engine::Ref<engine::Object> childOf(const engine::Ref<engine::Object>& parent, const char* name) {
    engine::Object* p = parent.get();
    engine::Object* child = p ? p->findChild(name) : nullptr;
    return child ? child->ref() : engine::Ref<engine::Object>();
}

// Null for an index outside the list, which covers a selectIndex of -1 and a camera list shorter
// than the number of touches.
template <typename T>
T* at(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get()
                                                               : nullptr;
}

}  // namespace

void WitchMultiTouchController::onCreate() {
    WitchTouchCore::onCreate();
    engine::Object& self = object();
    // CheckTouchInput looks the camera up by successCount, so one entry is needed per touch. The
    // max keeps a negative SUCCESS_MAX from turning into a huge unsigned size.
    if (GameCamera.empty())
        GameCamera.assign(static_cast<size_t>(std::max(SUCCESS_MAX, 0)),
                          engine::Ref<engine::Camera>(self.get<engine::Camera>()));
    // Only the first SUCCESS_MAX names are tried and gaps close up: with CheckBox_0 and CheckBox_2
    // alone and a maximum of 3, CheckBox_2 gets index 1.
    if (touchItems.empty())
        for (int i = 0; i < SUCCESS_MAX; ++i)
            if (engine::Object* item = self.findChild(fmt::format("CheckBox_{}", i)))
                touchItems.push_back(item->ref());
    // Authored entries within the new length are kept and missing ones are added empty, to be
    // filled from the item's own children below.
    EffTouchWait.resize(touchItems.size());
    effectSelected.resize(touchItems.size());
    for (size_t i = 0; i < touchItems.size(); ++i) {
        if (!EffTouchWait[i]) EffTouchWait[i] = childOf(touchItems[i], "Rura_Touch_Wait_eff_scale");
        if (!effectSelected[i]) effectSelected[i] = childOf(touchItems[i], "eff_starstamp_scale");
    }
    for (auto& glow : EffTouchWait) story::show(glow, false);
    for (auto& effect : effectSelected) story::show(effect, false);
}

void WitchMultiTouchController::onFirstFrame() {
    WitchTouchCore::onFirstFrame();
    successCount = 0;
    selectIndex = 0;
}

void WitchMultiTouchController::PrepareItems() {
    // Every item becomes touchable again, whatever was touched before.
    isTouched.assign(touchItems.size(), 0);
    for (auto& ref : touchItems)
        if (engine::Object* item = ref.get()) {
            item->setTag(story::kTargetTag);
            if (!isCharacterController)
                if (auto* box = item->get<engine::BoxCollider>()) box->setEnabled(true);
        }
}

void WitchMultiTouchController::ShowGlows() {
    // Items already touched stay dark, so the glows point only to what is left.
    for (size_t i = 0; i < EffTouchWait.size(); ++i)
        if (!Touched(i)) story::show(EffTouchWait[i], true);
}

void WitchMultiTouchController::HideGlows() {
    for (auto& ref : EffTouchWait)
        if (engine::Object* glow = ref.get(); glow && glow->activeSelf()) {
            log("EffTouchWait Disable");
            glow->setActive(false);
        }
}

void WitchMultiTouchController::CheckTouchInput() {
    engine::Camera* camera = at(GameCamera, successCount);
    engine::Object* hit = story::touchedObject(runtime(), camera);
    if (!hit) return;
    // Any object hit is recorded, even one that is not accepted as an answer.
    hitObject = hit->ref();
    if (!hit->compareTag(story::kTargetTag)) return;
    // An item touched before still carries the tag but matches nothing here, so the touch has no
    // effect and the input stays open.
    for (size_t i = 0; i < touchItems.size(); ++i)
        if (touchItems[i].get() == hit && !Touched(i)) {
            SelectItem(static_cast<int>(i));
            return;
        }
}

void WitchMultiTouchController::SelectItem(int index) {
    if (index < 0 || index >= static_cast<int>(touchItems.size())) {
        log("SelectItem :: no item index=" + std::to_string(index));
        return;
    }
    // The input is closed before the reply starts, so one request yields one item.
    DisableTouch();
    selectIndex = index;
    // SelectItem can also be called by name as a registered operation, before PrepareItems has
    // sized the list.
    if (isTouched.size() < touchItems.size()) isTouched.resize(touchItems.size(), 0);
    isTouched[static_cast<size_t>(index)] = 1;
    StampAndReply(at(effectSelected, index), touchItems[static_cast<size_t>(index)].get());
}

void WitchMultiTouchController::SwiperHintStart() {
    const int count = static_cast<int>(touchItems.size());
    double spent = 0;
    const float frame = runtime().time().deltaTime;
    // Each draw is charged the frame's length (a frame of no length a sixtieth), so a set with
    // nothing left to touch gives up instead of freezing the game.
    const double cost = frame > 0 ? frame : 1.0 / 60.0;
    // All draws happen within this one call; the time is only reckoned. With a limit of 10 and a
    // frame of 0.5 seconds, the 21st failed draw brings the sum to 10.5 and ends the loop.
    while (count > 0) {
        const int index = engine::Random::shared().range(0, count);
        if (!Touched(static_cast<size_t>(index))) {
            SelectItem(index);
            return;
        }
        spent += cost;
        if (spent > NEXT_WAITTIME) break;
    }
    log("CheckSwiperHint :: random Time Out...............");
    // No item is selected now; at() and the range check in EnterSuccess both accept -1.
    selectIndex = -1;
    log("SwiperHintStart :: TargetPoint Index is Nothing.............selectIndex=" +
        std::to_string(selectIndex));
}

void WitchMultiTouchController::EnterSuccess() {
    // Has to use selectIndex even when replies are picked in sequence, because it is the touched
    // item that goes.
    if (isTouchedEndDeactivate)
        if (engine::Object* item = at(touchItems, selectIndex)) item->setActive(false);
    if (SuccessDialog.empty()) return;
    // successCount still counts only the finished replies here. If item 2 is touched first, the
    // sequential choice is SuccessDialog[0] and the other one SuccessDialog[2].
    const int pick = isSelectIndex_Sequential ? successCount : selectIndex;
    // A pick without an entry leaves the slot's present dialog in place.
    if (pick >= 0 && pick < static_cast<int>(SuccessDialog.size()))
        Slot(S::Success) = SuccessDialog[static_cast<size_t>(pick)];
}

void WitchMultiTouchController::EnterWait() {
    // Without a list, the reminder authored in the slot is used each time.
    if (WaitDialog.empty()) return;
    Slot(S::Wait01) = WaitDialog[static_cast<size_t>(
        engine::Random::shared().range(0, static_cast<int>(WaitDialog.size())))];
}

void WitchMultiTouchController::ReplyFinished() {
    // Counted when the reply ends, not at the touch. With SUCCESS_MAX at 2, the first reply makes
    // it 1 and leads back to the request, the second makes it 2 and leads to the closing dialog.
    ++successCount;
    if (successCount < SUCCESS_MAX)
        ActiveDialog(S::TouchWait);
    else
        ActiveDialog(S::GameEnd, 0.1f);
}

HANGUL_REGISTER(WitchMultiTouchController) {
    using T = WitchMultiTouchController;
    registerWitchCore<T>(type);
    type.field("SuccessDialog", &T::SuccessDialog)
        .field("WaitDialog", &T::WaitDialog)
        .field("GameCamera", &T::GameCamera)
        .field("EffTouchWait", &T::EffTouchWait)
        .field("effectSelected", &T::effectSelected)
        .field("touchItems", &T::touchItems)
        .field("isTouched", &T::isTouched)
        .field("isCharacterController", &T::isCharacterController)
        .field("isTouchedEndDeactivate", &T::isTouchedEndDeactivate)
        .field("isSelectIndex_Sequential", &T::isSelectIndex_Sequential)
        .field("SUCCESS_MAX", &T::SUCCESS_MAX)
        .field("successCount", &T::successCount)
        .field("selectIndex", &T::selectIndex)
        .op("SelectItem", &T::SelectItem)
        .op("SwiperHintStart", &T::SwiperHintStart);
}
