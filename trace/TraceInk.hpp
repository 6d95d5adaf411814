#pragma once
// The trace scenes' demonstration ink: the scene's demonstration painter (an AutoPainter on the object
// tagged "GuidePainter", with its camera, page and pen in the world, away from everything drawn) inks
// a fresh page while a letter's control walks the pen along each stroke, and a UI image of the letter
// shows that page. Positions are in the letter's own units (its square rect, centre 0); the page
// covers the same square. A scene without the painter gets a demonstration without ink.

#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"

namespace engine {
class Object;
class Runtime;
}  // namespace engine
class AutoPainter;

class TraceInk {
public:
    // The scene's painter, and the side of the letter's square in its own units.
    void Find(engine::Runtime& runtime, engine::Vec2 letterSize);
    // A fresh blank page shown on `image` (a UiImage), the pen off the page.
    void Begin(engine::Object* image);
    // Stroke `stroke` starts at `at`, in that stroke's ink colour.
    void StrokeStart(int stroke, engine::Vec2 at);
    void PenAt(engine::Vec2 at);
    void StrokeEnd();
    // Ends any run and parks the pen off the page, so nothing more is inked.
    void Stop();

private:
    AutoPainter* Painter() const;
    engine::Object* Pen() const;
    engine::Object* Page() const;

    engine::Ref<AutoPainter> painter_;
    engine::Vec2 letterSize_{600, 600};
    bool running_ = false;
};
