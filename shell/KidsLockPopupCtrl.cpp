/*
 * Shows pictures from one category, names one of them and passes when that one is held long
 * enough. ActivePopup resets the hold, draws the pictures and then fills the slots, the board and
 * the voice from that draw. OnTouched starts or cancels the hold, onFrame counts it, and both can
 * end in Succeed, which closes the popup and presses btnSuccess. The hold lives in
 * isActiveProgressBar and waitSelectTime; an empty subSelectIndexes means that no question stands.
 */
#include "shell/KidsLockPopupCtrl.hpp"

#include <fmt/format.h>

#include "common/SimpleMath.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiRect.hpp"
#include "shell/StorageSoundAndImage.hpp"
#include "shell/PopupHost.hpp"

using engine::log;

namespace {

const char* flag(bool b) {
    return b ? "True" : "False";
}

// "{0}" and "{1}" of a scene-set message are filled in by plain replacement: a stray brace in
// authored text shows as itself instead of failing the popup.
std::string fillIn(std::string text, const std::string& first, const std::string& second) {
    // The search resumes behind the inserted value, so a value that itself contains the key cannot
    // loop forever. "{0}: {1}" with "Kiwi" and "3" becomes "Kiwi: 3".
    for (auto [key, value] : {std::pair{std::string("{0}"), first}, std::pair{std::string("{1}"), second}})
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    return text;
}

}  // namespace

// The order is the meaning: three categories of eight, with meals at 0 to 7, fruit at 8 to 15 and
// sweets at 16 to 23. RightPicture computes positions in this list, and selectImages and sndsBoard
// are indexed by the same number, so moving a name alone would ask for the wrong picture.
std::vector<std::string> KidsLockPopupCtrl::DefaultNames() {
    return {"Sandwich",     "Doughnut",  "Cereal",       "Hamburger", "Pizza",    "Chicken",
            "Ham and Eggs", "Spaghetti", "Strawberry",   "Lemon",     "Cherry",   "Kiwi",
            "Apple",        "Banana",    "Watermelon",   "Pineapple", "Macaroon", "Cookie",
            "Lollipop",     "Chocolate", "Orange juice", "Ice cream", "Muffin",   "Cake"};
}

void KidsLockPopupCtrl::SetPopupFlag(bool open) {
    if (auto* host = objGameController.component<PopupHost>()) host->SetPopupShown(open);
}

void KidsLockPopupCtrl::SetBar(float fill) {
    if (auto* bar = changeBar.get()) bar->fillAmount = fill;
}

// Stops only the counting; the bar and the time held so far stay until InitPopup clears them.
void KidsLockPopupCtrl::StopTiming() {
    isActiveProgressBar = false;
}

void KidsLockPopupCtrl::ActivePopup(int popupState) {
    // The state arrives as a plain int, so it is checked before the cast; only 0 and 1 get
    // through.
    if (popupState != static_cast<int>(KIDSLOCK_STATE::SelectFood) &&
        popupState != static_cast<int>(KIDSLOCK_STATE::Non)) {
        log("KidsLockPopupCtrl::ActivePopup - no popup state " + std::to_string(popupState) + "........");
        return;
    }
    kidsLockType = static_cast<KIDSLOCK_STATE>(popupState);
    if (engine::Object* panel = panelMain.get()) panel->setActive(true);
    if (auto* sub = textSubBoard.get()) sub->text.clear();
    SetPopupFlag(true);
    // Non opens the panel without a question, so nothing is drawn or spoken.
    if (kidsLockType == KIDSLOCK_STATE::Non) return;
    // The order matters: SetQandA reads the indexes that SetRandomSelect has just chosen.
    InitPopup();
    SetRandomSelect();
    SetQandA();
}

void KidsLockPopupCtrl::InitPopup() {
    StopTiming();
    SetBar(0);
    waitSelectTime = 0;
}

void KidsLockPopupCtrl::SetRandomSelect() {
    const int drawn = SimpleMath::SetRandomOtherValue(0, mainSelectIndex_Max, mainSelectIndex);
    // mainSelectIndex_Max is used twice: as the bound for the category above and as the number of
    // pictures asked for here.
    std::optional<std::vector<int>> pictures =
        SimpleMath::SetRandomValue(0, subSelectIndex_Max, mainSelectIndex_Max);
    if (drawn == SimpleMath::VALUE_NULL || !pictures) {
        // No question stands, so no press can pass the check.
        subSelectIndexes.clear();
        log("KidsLockPopupCtrl::SetRandomSelect - no pictures could be drawn........");
        return;
    }
    // Stored only after both draws succeeded, so category and pictures belong together.
    mainSelectIndex = drawn;
    subSelectIndexes = *pictures;
    // This is a position among the drawn pictures, the same numbering as the slots, not a picture
    // number.
    subSelectIndex_Right = engine::Random::shared().range(0, static_cast<int>(subSelectIndexes.size()));
}

int KidsLockPopupCtrl::RightPicture() const {
    if (subSelectIndex_Right < 0 || subSelectIndex_Right >= static_cast<int>(subSelectIndexes.size()))
        return -1;
    // With eight pictures per category, picture 3 of category 1 is 3 + 1 * 8 = 11, "Kiwi" in the
    // default names. -1 means that no question stands.
    return subSelectIndexes[subSelectIndex_Right] + mainSelectIndex * subSelectIndex_Max;
}

void KidsLockPopupCtrl::SetQandA() {
    for (size_t i = 0; i < subSelectIndexes.size() && i < objSelect.size(); ++i) {
        engine::Object* slot = objSelect[i].get();
        if (!slot) continue;
        const size_t g = static_cast<size_t>(subSelectIndexes[i] + mainSelectIndex * subSelectIndex_Max);
        // Images and offsets are bounded separately, so a short list leaves that part of the slot
        // as it was.
        if (auto* image = slot->get<engine::UiImage>(); image && g < selectImages.size())
            image->sprite = selectImages[g];
        if (auto* rect = slot->get<engine::UiRect>(); rect && g < selectImages_GapY.size())
            rect->anchoredPosition = {0, selectImages_GapY[g], 0};
    }
    auto* board = textBoard.get();
    const size_t type = static_cast<size_t>(kidsLockType);
    // The state picks its message by number; a state without one leaves the board alone and also
    // skips the voice below.
    if (!board || type >= strBoardMessage.size()) return;
    const int right = RightPicture();
    if (right < 0) {
        board->text.clear();  // no question drawn: naming no picture beats naming a wrong one
        return;
    }
    const std::string name = right < static_cast<int>(selectNames.size()) ? selectNames[right] : "";
    board->text = fillIn(strBoardMessage[type], name, std::to_string(static_cast<int>(touchSelect_WaitTime)));
    SayQuestion(right);
}

void KidsLockPopupCtrl::SayQuestion(int picture) {
    engine::AudioSource* voice = sndBoard.get();
    if (!voice || picture < 0 || static_cast<size_t>(picture) >= sndsBoard.size() || !sndsBoard[static_cast<size_t>(picture)])
        return;
    // The clip is looked up by name, to find the one to speak; when none is found, the picture's
    // own clip plays.
    const int spoken = StorageSoundAndImage::IndexIn(sndsBoard, sndsBoard[static_cast<size_t>(picture)]->name);
    voice->clip = sndsBoard[static_cast<size_t>(spoken >= 0 ? spoken : picture)];
    voice->Play();
}

void KidsLockPopupCtrl::OnTouched(int index, bool isTouchDown, bool isSelectPointer) {
    log("KidsLockPopupCtrl:: OnTouched... index=" + std::to_string(index) +
        " isTouchDown=" + flag(isTouchDown) + " isSelectPointer=" + flag(isSelectPointer));
    // Without a drawn question there is no right picture to hold.
    const bool isRight = !subSelectIndexes.empty() && index == subSelectIndex_Right;
    // Pressing or releasing on a wrong picture empties the hold, but only the press sounds, so one
    // wrong tap is heard once.
    if (isSelectPointer && !isRight) {
        log("KidsLockPopupCtrl:: OnTouched...... Worng Index=" + std::to_string(index) +
            " isTouchDown=" + flag(isTouchDown));
        if (isTouchDown)
            if (auto* s = sndWrong.get()) s->PlayOneShot();
        InitPopup();
    } else if (isSelectPointer && isTouchDown) {
        log("KidsLockPopupCtrl:: OnTouched Down......Right index=" + std::to_string(index));
        if (auto* s = sndRight.get()) s->PlayOneShot();
        InitPopup();
        // Must follow InitPopup, which clears this flag.
        isActiveProgressBar = true;
    } else if (isSelectPointer) {
        log("KidsLockPopupCtrl:: OnTouched Up......Right index=" + std::to_string(index));
        // onFrame normally passes the check while the finger is still down. Succeed has zeroed the
        // time by then, so with the default 3 seconds the later release lands in the reset branch
        // and does not pass again.
        if (waitSelectTime >= touchSelect_WaitTime)
            Succeed();
        else
            InitPopup();  // let go early: the bar empties and the next press starts from nothing
    } else if (isRight && isActiveProgressBar) {
        log("KidsLockPopupCtrl:: OnTouched Exit......Out of RightIndex=" + std::to_string(index));
        // Sliding off the right picture counts only during a hold; sliding off a wrong one changes
        // nothing.
        InitPopup();
    }
}

void KidsLockPopupCtrl::onFrame() {
    if (!isActiveProgressBar) return;
    // A wait of zero shows a full bar instead of dividing by zero. The bar shows the time before
    // this frame's share is added, so 1.5 of 3 seconds gives 0.5.
    SetBar(touchSelect_WaitTime > 0 ? waitSelectTime / touchSelect_WaitTime : 1);
    // Real time: a paused or slowed game must not make the hold shorter or longer.
    waitSelectTime += runtime().time().unscaledDeltaTime;
    if (waitSelectTime >= touchSelect_WaitTime) {
        log("KidsLockPopupCtrl::Update - waitTime=" + fmt::format("{}", waitSelectTime) +
            " TouchWait Completed.......");
        Succeed();
    }
}

void KidsLockPopupCtrl::Succeed() {
    waitSelectTime = 0;
    SetBar(1);
    StopTiming();
    const bool guarded = kidsLockType == KIDSLOCK_STATE::SelectFood;
    OnClose();
    // Pressed last, so whatever the scene bound to it starts with the panel down and the host
    // already told. Only SelectFood, the state with a question, presses it.
    if (auto* button = btnSuccess.get(); button && guarded) button->Press();
}

void KidsLockPopupCtrl::OnClose() {
    StopTiming();
    // In Non the call ends here: the panel and the host's flag keep their state.
    if (kidsLockType != KIDSLOCK_STATE::SelectFood) return;
    if (engine::Object* panel = panelMain.get()) panel->setActive(false);
    SetPopupFlag(false);
}

void KidsLockPopupCtrl::ActiveDownLoadObject(bool isActive) {
    if (engine::Object* progress = panelProgress.get()) progress->setActive(isActive);
    // The bar is the one the hold fills, so it is emptied both when the progress panel appears and
    // when it goes.
    SetBar(0);
}

HANGUL_REGISTER(KidsLockPopupCtrl) {
    using K = KidsLockPopupCtrl;
    type.field("kidsLockType", &K::kidsLockType)
        .field("targetCamera", &K::targetCamera)
        .field("textBoard", &K::textBoard)
        .field("textSubBoard", &K::textSubBoard)
        .field("strBoardMessage", &K::strBoardMessage)
        .field("panelMain", &K::panelMain)
        .field("panelSub", &K::panelSub)
        .field("objSelect", &K::objSelect)
        .field("selectImages", &K::selectImages)
        .field("selectImages_GapY", &K::selectImages_GapY)
        .field("mainSelectIndex", &K::mainSelectIndex)
        .field("mainSelectIndex_Max", &K::mainSelectIndex_Max)
        .field("subSelectIndex_Max", &K::subSelectIndex_Max)
        .field("subSelectIndexes", &K::subSelectIndexes)
        .field("subSelectIndex_Right", &K::subSelectIndex_Right)
        .field("selectNames", &K::selectNames)
        .field("sndRight", &K::sndRight)
        .field("sndWrong", &K::sndWrong)
        .field("sndBoard", &K::sndBoard)
        .field("sndsBoard", &K::sndsBoard)
        .field("touchSelect_WaitTime", &K::touchSelect_WaitTime)
        .field("panelProgress", &K::panelProgress)
        .field("changeBar", &K::changeBar)
        .field("isActiveProgressBar", &K::isActiveProgressBar)
        .field("waitSelectTime", &K::waitSelectTime)
        .field("objGameController", &K::objGameController)
        .field("btnSuccess", &K::btnSuccess)
        .op("ActivePopup", &K::ActivePopup)
        .op("InitPopup", &K::InitPopup)
        .op("SetRandomSelect", &K::SetRandomSelect)
        .op("SetQandA", &K::SetQandA)
        .op("OnTouched", &K::OnTouched)
        .op("OnClose", &K::OnClose)
        .op("ActiveDownLoadObject", &K::ActiveDownLoadObject);
}
