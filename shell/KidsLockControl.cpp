/*
 * Guards a link with a multiplication whose answers stand on buttons. Each enabling resets the
 * arrays and draws a question; OnTouchAnswer then compares the tapped index with rightAnswerIndex
 * and starts either ConnectLink or ActiveClose. isActiveTouch is the latch between them: it opens
 * only when question and answers are complete, and the first tap or a close shuts it. ConnectLink
 * ends by starting ActiveClose, which tells the PopupHost and switches the object off.
 */
#include "shell/KidsLockControl.hpp"

#include <fmt/format.h>

#include "common/SimpleMath.hpp"
#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/PopupHost.hpp"

using engine::log;

void KidsLockControl::onEnable() {
    // SetInit goes first: it gives aryNumQuestion the two entries that SetMultiplyValues and
    // ShowQuestion index without a check.
    SetInit();
    SetMultiplyValues();
}

void KidsLockControl::SetInit() {
    aryNumQuestion.assign(2, 0);
    aryNumAnswer.assign(objesAnswerButton.size(), 0);
}

void KidsLockControl::ShowQuestion(const std::string& answer) {
    if (auto* text = objQuestion.component<engine::UiText>())
        text->text = fmt::format("{} X {} = {}", aryNumQuestion[0], aryNumQuestion[1], answer);
}

void KidsLockControl::SetMultiplyValues() {
    // Until a question stands, no answer counts: a failed draw must not leave an old answer right.
    isActiveTouch = false;
    // Either draw can fail. VALUE_NULL here skips the second draw, and both failures leave through
    // the same return, with the old question untouched and taps ignored.
    numValue = SimpleMath::SetRandomOtherValue(2, 10, aryNumQuestion[0]);
    std::optional<std::vector<int>> factors = numValue == SimpleMath::VALUE_NULL
                                                  ? std::nullopt
                                                  : SimpleMath::SetRandomValues_ExceptOne(2, 10, 2, numValue);
    if (!factors) {
        log("KidsLockControl :: SetMultiplyValues - no question could be drawn........");
        return;
    }
    aryNumQuestion = *factors;
    ShowQuestion("?");
    rightAnswer = aryNumQuestion[0] * aryNumQuestion[1];
    // Whole-number division drops the units: for 7 X 8 = 56 the bounds become 50 and 60. The wrong
    // answers lie close to the right one, so the rough size of the product does not give it away.
    startRandomAnswer = rightAnswer / 10 * 10;
    endRandomAnswer = startRandomAnswer + 10;
    const int buttons = static_cast<int>(objesAnswerButton.size());
    // One answer is asked for per button, so the number of buttons set in the scene decides how
    // many are drawn.
    std::optional<std::vector<int>> answers =
        SimpleMath::SetRandomValues_ExceptOne(startRandomAnswer, endRandomAnswer, buttons, rightAnswer);
    if (!answers) {
        log("KidsLockControl :: SetMultiplyValues - no answers could be drawn for " +
            std::to_string(buttons) + " buttons........");
        return;
    }
    aryNumAnswer = *answers;
    for (int i = 0; i < buttons; ++i) {
        // The tap handler gets a position, not a number, so the place of the product is remembered
        // here.
        if (aryNumAnswer[i] == rightAnswer) rightAnswerIndex = i;
        engine::Object* button = objesAnswerButton[i].get();
        const engine::Ref<engine::Object> label = button ? button->findChild("Txt_Name") : nullptr;
        if (auto* text = label.component<engine::UiText>())
            text->text = std::to_string(aryNumAnswer[i]);
    }
    // Comes last, once every button has its number and rightAnswerIndex belongs to this question.
    isActiveTouch = true;
}

void KidsLockControl::PlayOnce(const engine::Ref<engine::AudioSource>& source) {
    if (auto* s = source.get()) s->PlayOneShot();
}

void KidsLockControl::OnTouchAnswer(int index) {
    if (!isActiveTouch) return;
    // One tap per question: without this a second tap during the waits below would start another
    // sequence.
    isActiveTouch = false;
    log("KidsLockControl :: OnTouchAnswer - index = " + std::to_string(index));
    if (index == rightAnswerIndex) {
        PlayOnce(sndTouch);
        startSequence("ConnectLink", ConnectLink());
        return;
    }
    PlayOnce(sndFail);
    if (engine::Object* question = objQuestion.get()) engine::sendMessage(*question, "ActiveScale");
    // The full second keeps the popup up while the question reacts to the message; the other ways
    // out wait half as long.
    startSequence("ActiveClose", ActiveClose(1));
}

void KidsLockControl::OnTouchClose() {
    log("KidsLockControl :: OnTouchClose...");
    // Closing is the grown-up's "no": an answer tapped while the popup fades must not open anything.
    isActiveTouch = false;
    PlayOnce(sndTouch);
    startSequence("ActiveClose", ActiveClose(0.5f));
}

engine::Sequence KidsLockControl::ConnectLink() {
    // The finished sum, such as "7 X 8 = 56", stays readable for the second before the link opens.
    ShowQuestion(std::to_string(rightAnswer));
    co_await wait(1);
    runtime().app().links.Open(textLinkURL);
    startSequence("ActiveClose", ActiveClose(0.5f));
}

engine::Sequence KidsLockControl::ActiveClose(float delay) {
    co_await wait(delay);
    if (auto* host = objGameController.component<PopupHost>()) host->SetPopupShown(false);
    // Switching off comes last, as this sequence runs on the very object it deactivates. The next
    // enabling draws a new question.
    object().setActive(false);
}

HANGUL_REGISTER(KidsLockControl) {
    using K = KidsLockControl;
    type.field("objGameController", &K::objGameController)
        .field("objQuestion", &K::objQuestion)
        .field("numValue", &K::numValue)
        .field("aryNumQuestion", &K::aryNumQuestion)
        .field("rightAnswer", &K::rightAnswer)
        .field("rightAnswerIndex", &K::rightAnswerIndex)
        .field("aryNumAnswer", &K::aryNumAnswer)
        .field("objesAnswerButton", &K::objesAnswerButton)
        .field("sndTouch", &K::sndTouch)
        .field("sndFail", &K::sndFail)
        .field("textLinkURL", &K::textLinkURL)
        .field("startRandomAnswer", &K::startRandomAnswer)
        .field("endRandomAnswer", &K::endRandomAnswer)
        .field("isActiveTouch", &K::isActiveTouch)
        .op("SetInit", &K::SetInit)
        .op("SetMultiplyValues", &K::SetMultiplyValues)
        .op("OnTouchAnswer", &K::OnTouchAnswer)
        .op("OnTouchClose", &K::OnTouchClose)
        .op("ConnectLink", &K::ConnectLink)
        .op("ActiveClose", &K::ActiveClose);
}
