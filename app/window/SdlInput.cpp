/*
 * Holds SDL events in queues between frames and hands them to the runtime a step at a time. handle
 * turns each position into bottom-up pixels as it arrives and passes it to push, which adds it to
 * the pointer's queue or to that finger's own. flush then takes one step per finger and at most
 * one change of the mouse button, and leaves the rest for later frames. The mouse finger is worked
 * out last, from the pointer state and the finger list that flush has just updated. setScreen has
 * to come before the events it applies to, since queued positions are not converted again.
 */
#include "app/window/SdlInput.hpp"

#include <algorithm>

namespace window {

// Sizes are kept at 1 or more, so the height_ - 1 used in the conversions is never negative.
void SdlInput::setScreen(int width, int height, float pixelsPerPoint) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
}

// With height_ 600 and pixelsPerPoint_ 2, a window y of 10 becomes 599 - 20 = 579.
engine::Vec2 SdlInput::fromWindow(float x, float y) const {
    // SDL counts rows from the top, the runtime from the bottom.
    return {x * pixelsPerPoint_, static_cast<float>(height_ - 1) - y * pixelsPerPoint_};
}

// SDL gives touches as fractions of the window, so pixelsPerPoint_ plays no part: y 0.25 at height
// 600 gives 599 - 150 = 449.
engine::Vec2 SdlInput::fromTouch(float x, float y) const {
    return {x * static_cast<float>(width_), static_cast<float>(height_ - 1) - y * static_cast<float>(height_)};
}

// Only a waiting move is ever replaced, so presses and releases keep their number and order. Move,
// Move, Press, Release ends up as Press, Release.
void SdlInput::push(std::deque<Pending>& queue, Step step, engine::Vec2 position) {
    if (!queue.empty() && queue.back().step == Step::Move && step != Step::Move) {
        // The press or release happens where the move went: the move adds nothing.
        queue.back() = {step, position};
        return;
    }
    if (!queue.empty() && queue.back().step == Step::Move && step == Step::Move) {
        queue.back().position = position;
        return;
    }
    queue.push_back({step, position});
}

// The pointer leads into the fingers_ vector, so it holds only until a finger is added or erased.
SdlInput::Finger* SdlInput::finger(SDL_FingerID sdlId) {
    for (Finger& f : fingers_)
        if (f.sdlId == sdlId) return &f;
    return nullptr;
}

// Gives the lowest id not in use: with 0 and 2 taken it returns 1. An id comes free when flush
// erases its finger.
int SdlInput::freeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const Finger& f : fingers_) used = used || f.id == id;
        if (!used) return id;
    }
}

// Counts what flush has reported, so a press still in the queue is not included.
int SdlInput::fingersDown() const {
    return static_cast<int>(std::count_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.down; }));
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A touch screen also sends each finger as a mouse; the finger events already carry it.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            push(pointer_, event.type == SDL_MOUSEBUTTONDOWN ? Step::Press : Step::Release,
                 fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            push(pointer_, Step::Move, fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return;
        case SDL_FINGERDOWN: {
            const engine::Vec2 at = fromTouch(event.tfinger.x, event.tfinger.y);
            Finger* f = finger(event.tfinger.fingerId);
            if (!f) {
                // The finger starts as not down; flush sets that when it reports Began.
                fingers_.push_back({event.tfinger.fingerId, freeFingerId(), false, at, {}});
                f = &fingers_.back();
            } else {
                // A repeated down for a finger that is already down says nothing new.
                const bool releasing = !f->pending.empty() && f->pending.back().step == Step::Release;
                // A down after a queued release is a new tap. Two quick taps queue four steps and
                // take four frames.
                if (!releasing && (f->down || !f->pending.empty())) return;
            }
            push(f->pending, Step::Press, at);
            return;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Finger* f = finger(event.tfinger.fingerId);
            if (!f) return;  // its down came before the window was watching
            push(f->pending, event.type == SDL_FINGERUP ? Step::Release : Step::Move,
                 fromTouch(event.tfinger.x, event.tfinger.y));
            return;
        }
        case SDL_KEYDOWN:
            // Holding the key counts as one press. It goes straight to input_ without a queue.
            if (event.key.repeat) return;
            if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
                input_.pressBackKey();
            return;
        default:
            return;
    }
}

void SdlInput::flush() {
    // At most one press or release of the pointer a frame; moves before it are taken along.
    while (!pointer_.empty()) {
        const Pending p = pointer_.front();
        pointer_.pop_front();
        pointerAt_ = p.position;
        if (p.step == Step::Press && !pointerHeld_) {
            pointerHeld_ = true;
            break;
        }
        // A press while held, or a release while not held, changes only the position, and the loop
        // goes on to the next step.
        if (p.step == Step::Release && pointerHeld_) {
            pointerHeld_ = false;
            break;
        }
    }
    // Written even when nothing was queued, so a held button stays held.
    input_.setPointer(pointerAt_, pointerHeld_);

    for (Finger& f : fingers_) {
        engine::Touch t;
        t.fingerId = f.id;
        if (f.pending.empty()) {
            if (!f.down) continue;
            t.phase = engine::TouchPhase::Stationary;
            t.position = f.reported;
            input_.addTouch(t);
            continue;
        }
        const Pending p = f.pending.front();
        f.pending.pop_front();
        if (p.step == Step::Press) {
            t.phase = engine::TouchPhase::Began;
            f.down = true;
        } else if (!f.down) {
            continue;  // a move or release of a finger that never began
        } else {
            t.phase = p.step == Step::Move ? engine::TouchPhase::Moved : engine::TouchPhase::Ended;
            // Measured from the position last reported, not from the last event, so the deltas add
            // up to the whole path.
            t.deltaPosition = p.position - f.reported;
            f.down = p.step == Step::Move;
        }
        t.position = p.position;
        f.reported = p.position;
        input_.addTouch(t);
    }
    // A finger that has ended but has another press queued must stay, or that tap would be lost.
    std::erase_if(fingers_, [](const Finger& f) { return !f.down && f.pending.empty(); });

    // The mouse as the first finger, while no real finger is on the screen.
    if (!fingers_.empty() && !mouseFingerDown_) return;
    // A mouse finger that has begun goes on even if a real finger lands, so that it still gets its
    // Ended.
    engine::Touch t;
    t.fingerId = freeFingerId();
    t.position = pointerAt_;
    t.deltaPosition = pointerAt_ - mouseFingerAt_;
    if (pointerHeld_ && !mouseFingerDown_) {
        t.phase = engine::TouchPhase::Began;
        // mouseFingerAt_ still holds the place where the previous mouse finger ended, which would
        // show up as a jump.
        t.deltaPosition = {0, 0};
    } else if (pointerHeld_) {
        t.phase = t.deltaPosition == engine::Vec2(0, 0) ? engine::TouchPhase::Stationary : engine::TouchPhase::Moved;
    } else if (mouseFingerDown_) {
        t.phase = engine::TouchPhase::Ended;
    } else {
        return;
    }
    mouseFingerDown_ = pointerHeld_;
    mouseFingerAt_ = pointerAt_;
    input_.addTouch(t);
}

}  // namespace window
