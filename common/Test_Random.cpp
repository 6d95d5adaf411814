/*
 * Draws an order of list indices, then steps a text through it with growing pauses. onFirstFrame
 * starts RandomStart, which hands over to FinalRandom for the ending; both put words up through
 * Show, and RotateNum carries the place in the order from one to the other.
 */
#include "common/Test_Random.hpp"

#include <string>

#include "common/SimpleMath.hpp"
#include "engine/core/Log.hpp"
#include "engine/reflect/Registration.hpp"

using engine::log;

void Test_Random::onFirstFrame() {
    startSequence("RandomStart", RandomStart());
}

// Puts up the entry at RotateNum; with `advance` it then moves on, wrapping to 0 after the last.
// So after Show(true) RotateNum already names the following entry, and Show(false) puts that one
// up.
void Test_Random::Show(bool advance) {
    const int n = static_cast<int>(AlphabetRandom.size());
    if (n == 0) return;
    if (RotateNum < 0 || RotateNum >= n) RotateNum = 0;
    const int entry = AlphabetRandom[RotateNum];
    if (auto* text = AppearText.get(); text && entry >= 0 && entry < static_cast<int>(AlphabetList.size()))
        text->text = AlphabetList[entry];
    if (advance) RotateNum = RotateNum + 1 >= n ? 0 : RotateNum + 1;
}

engine::Sequence Test_Random::RandomStart() {
    const int n = static_cast<int>(AlphabetList.size());
    std::optional<std::vector<int>> order = SimpleMath::SetRandomValue(0, n, n);
    if (n == 0 || !order) {
        log("Test_Random :: RandomStart - nothing to shuffle........");
        co_return;
    }
    AlphabetRandom = *order;
    const int ran = SimpleMath::SetRandomOtherValue(70, 80, -1);
    log(std::to_string(ran));
    // With ran = 75, steps 0 to 60 wait 0.01 s, 61 to 67 wait 0.1 s, 68 to 71 wait 0.8 s, 72 and
    // 73 wait 1.2 s, and step 74 starts the ending.
    for (int i = 0; i < ran; ++i) {
        Show(true);
        if (i <= ran - 15) {
            co_await wait(0.01);
        } else if (i <= ran - 8) {
            log("ran-20");
            co_await wait(0.1);
        } else if (i <= ran - 4) {
            log("ran-10");
            co_await wait(0.8);
        } else if (i < ran - 1) {
            log("ran-5");
            co_await wait(1.2);
        } else {
            log("ran-1");
            const int b = SimpleMath::SetRandomOtherValue(1, 4, -1);
            startSequence("FinalRandom", FinalRandom(b));
            log(std::to_string(b));
            co_return;
        }
    }
}

// Index 1 stays on the word shown, 2 moves one entry further and 3 moves two, because
// RandomStart's last Show(true) left RotateNum on the next entry.
engine::Sequence Test_Random::FinalRandom(int index) {
    log("FinalRandom");
    switch (index) {
        case 1:
            co_await wait(2);
            break;
        case 2:
            co_await wait(2);
            Show(false);
            co_await wait(2.5);
            break;
        case 3:
            co_await wait(1.2);
            Show(true);
            co_await wait(1.5);
            Show(false);
            co_await wait(2);
            break;
        default:
            co_return;
    }
    const engine::UiText* text = AppearText.get();
    log("AppearText:" + (text ? text->text : std::string()));
}

HANGUL_REGISTER(Test_Random) {
    type.field("AlphabetList", &Test_Random::AlphabetList)
        .field("AppearText", &Test_Random::AppearText)
        .field("AlphabetRandom", &Test_Random::AlphabetRandom)
        .field("RotateNum", &Test_Random::RotateNum)
        .op("RandomStart", &Test_Random::RandomStart)
        .op("FinalRandom", &Test_Random::FinalRandom);
}
