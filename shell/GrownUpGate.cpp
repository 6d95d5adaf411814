/*
 * Asks a multiplication, gathers typed digits as text and unlocks the GrownUpCorner on the same
 * object once the entry equals the product. Enabling the component draws a question through Ask;
 * Key and Erase edit the entry and Show repaints it. Enter either passes or goes back to Ask for a
 * new question. isPassed shuts the whole keypad after a pass, until the next Ask clears it.
 */
#include "shell/GrownUpGate.hpp"

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "shell/GrownUpCorner.hpp"

void GrownUpGate::onEnable() { Ask(); }

void GrownUpGate::Ask() {
    engine::Random& random = engine::Random::shared();
    // Two different factors from 2 to 9 whose product has two digits (at least 10), so a single tap
    // and the tick can never answer.
    do {
        // Both factors are drawn again together: 2 × 4 = 8 is refused, 3 × 4 = 12 stands, and the
        // largest product is 8 × 9 = 72.
        factors = {random.range(2, 10), random.range(2, 10)};
    } while (factors[0] == factors[1] || factors[0] * factors[1] < 10);
    rightAnswer = factors[0] * factors[1];
    entry.clear();
    isPassed = false;
    Show();
}

void GrownUpGate::Show() {
    if (engine::UiText* q = textQuestion.get()) q->text = fmt::format("{} × {} = ?", factors[0], factors[1]);
    if (engine::UiText* e = textEntry.get()) e->text = entry;
}

void GrownUpGate::Key(int digit) {
    if (isPassed || digit < 0 || digit > 9) return;
    // The key sounds even when the entry is full and the digit is dropped.
    if (engine::AudioSource* s = sndKey.get()) s->PlayOneShot();
    // Longer than any answer: the entry stays wrong, however many keys a child mashes.
    if (entry.size() < kMaxDigits) entry.push_back(static_cast<char>('0' + digit));
    Show();
}

void GrownUpGate::Erase() {
    if (isPassed || entry.empty()) return;
    entry.pop_back();
    Show();
}

void GrownUpGate::Enter() {
    if (isPassed || entry.empty()) return;
    // Text is compared, not numbers, so "012" does not answer 12.
    if (entry == std::to_string(rightAnswer)) {
        // Set before Unlock, so no further key changes a passed check.
        isPassed = true;
        engine::log("GrownUpGate :: passed");
        if (auto* corner = object().get<GrownUpCorner>()) corner->Unlock();
        return;
    }
    engine::log("GrownUpGate :: " + entry + " is not the answer; a new question");
    if (engine::AudioSource* s = sndWrong.get()) s->PlayOneShot();
    if (engine::UiText* q = textQuestion.get()) engine::sendMessage(q->object(), "ActiveScale");
    Ask();
}

HANGUL_REGISTER(GrownUpGate) {
    using G = GrownUpGate;
    type.field("textQuestion", &G::textQuestion)
        .field("textEntry", &G::textEntry)
        .field("sndKey", &G::sndKey)
        .field("sndWrong", &G::sndWrong)
        .field("factors", &G::factors)
        .field("rightAnswer", &G::rightAnswer)
        .field("entry", &G::entry)
        .field("isPassed", &G::isPassed)
        .op("Ask", &G::Ask)
        .op("Key", &G::Key)
        .op("Erase", &G::Erase)
        .op("Enter", &G::Enter);
}
