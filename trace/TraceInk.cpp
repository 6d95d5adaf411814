/*
 * Turns calls about strokes into moves of one guide pen over one painted page. Find comes first,
 * then Begin for a blank page, then StrokeStart, PenAt and StrokeEnd for each stroke. The painter,
 * pen and page are looked up again at each use, and without a painter nothing is inked. running_
 * ties an end to its start, so a second StrokeEnd does nothing.
 */
#include "trace/TraceInk.hpp"

#include "common/ListEntry.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/UiImage.hpp"
#include "trace/AutoPainter.hpp"

namespace {
constexpr const char* kPainterTag = "GuidePainter";
// Pages from one letter to the next: one panel, made fresh at every demonstration.
constexpr int kPage = 0;
constexpr int kPen = 0;
// Where the pen waits: well off the page, so a run still being ended inks nothing.
const engine::Vec3 kParked{0, 1000, 0};
}  // namespace

void TraceInk::Find(engine::Runtime& runtime, engine::Vec2 letterSize) {
    // Cleared first, so a failed search leaves no painter from an earlier call.
    painter_ = {};
    // A zero or negative side keeps the old size, since PenAt divides by both.
    if (letterSize.x > 0 && letterSize.y > 0) letterSize_ = letterSize;
    if (engine::Object* holder = runtime.findWithTag(kPainterTag))
        if (auto* painter = holder->get<AutoPainter>()) painter_ = engine::Ref<AutoPainter>(painter);
}

AutoPainter* TraceInk::Painter() const { return painter_.get(); }

engine::Object* TraceInk::Pen() const {
    AutoPainter* p = Painter();
    return p ? ListEntryOrNone(p->GuidePen, kPen).get() : nullptr;
}

engine::Object* TraceInk::Page() const {
    AutoPainter* p = Painter();
    return p ? ListEntryOrNone(p->objectToBePainted, kPage).get() : nullptr;
}

void TraceInk::Begin(engine::Object* image) {
    Stop();
    AutoPainter* painter = Painter();
    if (!painter) return;
    painter->CreatePaintPanel(kPage);
    if (!image) return;
    if (auto* ui = image->get<engine::UiImage>()) ui->texture = painter->baseTexture_Tex_Used;
    image->setActive(painter->baseTexture_Tex_Used != nullptr);
}

void TraceInk::StrokeStart(int stroke, engine::Vec2 at) {
    AutoPainter* painter = Painter();
    if (!painter) return;
    // The pen is placed before the guide starts, so the run does not begin from the parked
    // position.
    PenAt(at);
    const int colours = static_cast<int>(painter->colour.size());
    // Colours repeat: with 3 of them, stroke 4 takes colour 1. An empty list gives 0 and avoids a
    // modulo by zero.
    painter->SetGuideStart(kPen, kPage, colours > 0 ? stroke % colours : 0);
    running_ = true;
}

void TraceInk::PenAt(engine::Vec2 at) {
    engine::Object* pen = Pen();
    engine::Object* page = Page();
    if (!pen || !page) return;
    const engine::Vec3 size = page->transform().lossyScale();
    const engine::Vec3 centre = page->transform().position();
    // On a 600-unit letter and a page 10 wide, x = 150 lands 2.5 right of the page's centre.
    pen->transform().setPosition(
        {centre.x + at.x / letterSize_.x * size.x, centre.y + at.y / letterSize_.y * size.y, centre.z});
}

void TraceInk::StrokeEnd() {
    if (AutoPainter* painter = Painter(); painter && running_) painter->SetGuideEnd(true);
    running_ = false;
}

void TraceInk::Stop() {
    StrokeEnd();
    if (engine::Object* pen = Pen()) pen->transform().setPosition(kParked);
}
