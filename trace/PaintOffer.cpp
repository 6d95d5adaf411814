/*
 * Links finished rewards to paintings and guards the switch between tracing and painting. Each
 * frame looks for an ended reward and turns a matching letter into an offer; the paint button then
 * opens that entry, while a badge passes its entry straight in. The pair objPausedTrace and
 * objPaint carries the state: a paused letter without a painting is one to resume.
 */
#include "trace/PaintOffer.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

using engine::log;

void PaintOffer::onCreate() {
    if (!traceControl) traceControl = TraceOffer::FindControl(runtime());
}

void PaintOffer::onFirstFrame() {
    offerIndex = -1;
    engine::show(btnPaint, false);
}

void PaintOffer::onFrame() {
    // Runs before the control is looked up, so a paused letter comes back even when there is no
    // trace control.
    if (objPausedTrace && !objPaint) TraceOffer::ResumeLetter(objPausedTrace);
    TraceButtonControl* trace = traceControl.get();
    if (!trace) return;
    // Letters and paintings pair up by index: with paintLetters {0, 4}, a reward for letter 4
    // offers entry 1. A letter without a prefab at its index gets no offer.
    if (traceOffer_.RewardEnded(*trace))
        for (size_t k = 0; k < paintLetters.size() && k < prefabPaint.size(); ++k)
            if (paintLetters[k] == traceOffer_.rewardedLetter()) Offer(static_cast<int>(k));
}

void PaintOffer::Offer(int entry) {
    offerIndex = entry;
    log("PaintOffer :: painting offered for letter " + std::to_string(paintLetters[static_cast<size_t>(entry)]));
    if (engine::UiText* label = txtPaintLetter.get())
        if (static_cast<size_t>(entry) < letterNames.size()) label->text = letterNames[static_cast<size_t>(entry)];
    engine::show(btnPaint, true);
}

void PaintOffer::OnPaintButton() {
    // A press refused as busy leaves offerIndex as it was, so the same offer can be pressed again.
    if (offerIndex >= 0) OnLetterPaint(offerIndex);
}

void PaintOffer::OnLetterPaint(int entry) {
    if (entry < 0 || entry >= static_cast<int>(prefabPaint.size())) {
        log("PaintOffer :: OnLetterPaint - no painting entry=" + std::to_string(entry));
        return;
    }
    TraceButtonControl* trace = traceControl.get();
    // Not while leaving, while the next letter is about to appear, or while a painting is up.
    if (objPaint || TraceOffer::Busy(trace)) {
        log("PaintOffer :: OnLetterPaint - busy........entry=" + std::to_string(entry));
        return;
    }
    // The letter is paused before the painting exists, so a failed instantiate has to resume it
    // here.
    TraceOffer::PauseLetter(trace, objPausedTrace);
    engine::Object* painting = runtime().instantiate(prefabPaint[static_cast<size_t>(entry)]);
    if (!painting) {
        TraceOffer::ResumeLetter(objPausedTrace);
        return;
    }
    objPaint = painting->ref();
    offerIndex = -1;
    engine::show(btnPaint, false);
    log("PaintOffer :: painting entry=" + std::to_string(entry) + " " + painting->name());
}

HANGUL_REGISTER(PaintOffer) {
    using T = PaintOffer;
    type.field("traceControl", &T::traceControl)
        .field("paintLetters", &T::paintLetters)
        .field("prefabPaint", &T::prefabPaint)
        .field("letterNames", &T::letterNames)
        .field("btnPaint", &T::btnPaint)
        .field("txtPaintLetter", &T::txtPaintLetter)
        .field("offerIndex", &T::offerIndex)
        .field("objPaint", &T::objPaint)
        .field("objPausedTrace", &T::objPausedTrace)
        .op("OnPaintButton", &T::OnPaintButton)
        .op("OnLetterPaint", &T::OnLetterPaint);
}
