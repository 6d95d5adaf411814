// The window's input: SDL's mouse, fingers and keys as the runtime's pointer, touches and back key,
// on a screen whose rows count from the bottom.

#include <gtest/gtest.h>

#include "app/window/SdlInput.hpp"

using engine::TouchPhase;
using engine::Vec2;

namespace {

// Zeroing the whole event first leaves each field not set here at 0. x and y are window
// coordinates counted from the top, and a `which` of 0 stands for an ordinary mouse, as opposed to
// SDL_TOUCH_MOUSEID.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window, not pixels: on the 200 x 100 screen
// (0.25, 0.5) is column 50 and row 50 from the top, which the runtime counts as 99 - 50 = 49.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

// Each test feeds events to `sdl`, calls frame() and then reads `input`. Nothing is checked
// between handle() and frame(), because the events of a burst only show once the frame has begun.
// With a height of 100, SDL row y is expected as 99 - y.
class WindowInput : public ::testing::Test {
protected:
    WindowInput() { sdl.setScreen(200, 100); }
    // One frame boundary: the burst goes in, the runtime's frame makes it current.
    void frame() {
        // The order matters: if the frame began before the flush, the checks after it would look
        // at a state that lacks the burst.
        sdl.flush();
        input.beginFrame();
    }
    // Looks a touch up by id, so a test need not rely on the order of the list; null means that no
    // such finger is reported this frame.
    const engine::Touch* touch(int id) const {
        for (const engine::Touch& t : input.touches())
            if (t.fingerId == id) return &t;
        return nullptr;
    }

    // Declared before `sdl`, which is constructed with a reference to it, so it is also destroyed
    // after it.
    engine::Input input;
    window::SdlInput sdl{input};
};

TEST_F(WindowInput, TheLeftButtonIsThePrimaryPointerCountedFromTheBottomRow) {
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 0));
    frame();
    EXPECT_TRUE(input.pointerPressedThisFrame());
    EXPECT_EQ(input.pointerPosition(), Vec2(10, 99)) << "SDL's top row is the runtime's row height - 1";

    sdl.handle(mouseMotion(30, 99));
    frame();
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), Vec2(30, 0));

    // No motion leads to (40, 50), so the position must come from the release event itself: row 50
    // from the top is 99 - 50 = 49.
    sdl.handle(mouseButton(SDL_MOUSEBUTTONUP, 40, 50));
    frame();
    EXPECT_TRUE(input.pointerReleasedThisFrame());
    EXPECT_EQ(input.pointerPosition(), Vec2(40, 49));
    // Without a touch screen the mouse is also the first finger, as in the headless runner.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches()[0].position, Vec2(40, 49));
}

// The right button, then SDL's mouse copy of a touch, both pressed and moved, and last the finger
// itself. The pointer must stay at its starting (0, 0), while the one touch reported is the
// finger's.
TEST_F(WindowInput, OnlyTheRealLeftButtonMovesThePointer) {
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 20, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    sdl.handle(mouseMotion(50, 50, SDL_TOUCH_MOUSEID));
    sdl.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    frame();
    EXPECT_FALSE(input.pointerHeld()) << "a finger's copy as a mouse must not press the pointer too";
    EXPECT_EQ(input.pointerPosition(), Vec2(0, 0));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
}

// Press and release arrive in one burst but must show in two successive frames, or code that polls
// once per frame would miss the click. The first frame keeps the press position, x = 10, although
// the burst has already gone on to 12 and 14; the second has the release at 14, and the third is
// idle.
TEST_F(WindowInput, AClickWithinOneFrameStillPressesForAFrame) {
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    sdl.handle(mouseMotion(12, 10));
    sdl.handle(mouseButton(SDL_MOUSEBUTTONUP, 14, 10));
    frame();
    EXPECT_TRUE(input.pointerPressedThisFrame());
    EXPECT_EQ(input.pointerPosition(), Vec2(10, 89));
    frame();
    EXPECT_TRUE(input.pointerReleasedThisFrame());
    EXPECT_EQ(input.pointerPosition(), Vec2(14, 89));
    frame();
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_FALSE(input.pointerReleasedThisFrame());
}

TEST_F(WindowInput, AFingerBeginsStaysMovesAndEnds) {
    sdl.handle(finger(SDL_FINGERDOWN, 42, 0.25f, 0.5f));
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches()[0].position, Vec2(50, 49));

    frame();
    ASSERT_EQ(input.touchCount(), 1) << "a held finger is reported every frame";
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touches()[0].deltaPosition, Vec2(0, 0));

    // The steps go from x = 50 over 60 to 70, and the row ends at 99 - 40 = 59. The delta is
    // measured from the last frame's (50, 49), giving (20, 10); measured from the middle step it
    // would be (10, 10).
    sdl.handle(finger(SDL_FINGERMOTION, 42, 0.3f, 0.5f));
    sdl.handle(finger(SDL_FINGERMOTION, 42, 0.35f, 0.4f));
    frame();
    ASSERT_EQ(input.touchCount(), 1) << "moves in one burst are one entry";
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.touches()[0].position, Vec2(70, 59));
    EXPECT_EQ(input.touches()[0].deltaPosition, Vec2(20, 10));

    sdl.handle(finger(SDL_FINGERUP, 42, 0.35f, 0.4f));
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    // Ended is reported for one frame only; after that the finger is gone from both the list and
    // the count of fingers down.
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(sdl.fingersDown(), 0);
}

// SDL's finger ids are arbitrary numbers, while the runtime expects small ones, handed out from 0
// in order of touching down.
TEST_F(WindowInput, FingerIdsStayWithTheirFingersAndFreedOnesAreReused) {
    sdl.handle(finger(SDL_FINGERDOWN, 1001, 0.1f, 0.1f));
    sdl.handle(finger(SDL_FINGERDOWN, 2002, 0.9f, 0.1f));
    frame();
    ASSERT_NE(touch(0), nullptr);
    ASSERT_NE(touch(1), nullptr);
    EXPECT_EQ(touch(1)->position.x, 180);

    sdl.handle(finger(SDL_FINGERUP, 1001, 0.1f, 0.1f));
    frame();
    EXPECT_EQ(touch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(touch(1)->phase, TouchPhase::Stationary);

    // Id 0 is free since 1001 ended, so 3003 takes it, at 0.5 * 200 = 100. Finger 2002 must keep
    // id 1, now at 0.8 * 200 = 160; ids taken from list positions would have shifted it to 0.
    sdl.handle(finger(SDL_FINGERDOWN, 3003, 0.5f, 0.5f));
    sdl.handle(finger(SDL_FINGERMOTION, 2002, 0.8f, 0.1f));
    frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(touch(0)->phase, TouchPhase::Began) << "the new finger takes the free id";
    EXPECT_EQ(touch(0)->position.x, 100);
    EXPECT_EQ(touch(1)->phase, TouchPhase::Moved) << "the other finger keeps its id";
    EXPECT_EQ(touch(1)->position.x, 160);
}

// A touch has one phase per frame, so the end waits for the second frame. The move gets no frame
// of its own, but its position arrives with the end: 0.625 * 200 = 125.
TEST_F(WindowInput, ATapWithinOneFrameBeginsThenEnds) {
    sdl.handle(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    sdl.handle(finger(SDL_FINGERMOTION, 5, 0.625f, 0.5f));
    sdl.handle(finger(SDL_FINGERUP, 5, 0.625f, 0.5f));
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches()[0].position, Vec2(125, 49));
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(WindowInput, MovesOrUpsOfUnknownFingersAreIgnored) {
    sdl.handle(finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f));
    sdl.handle(finger(SDL_FINGERUP, 9, 0.5f, 0.5f));
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(WindowInput, EscapeAndTheAndroidBackKeyPressBack) {
    struct Case {
        SDL_Scancode code;
        Uint8 repeat;
        bool back;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, 0, true},
        {SDL_SCANCODE_AC_BACK, 0, true},
        {SDL_SCANCODE_ESCAPE, 1, false},  // a held key repeats; the game wants one press
        {SDL_SCANCODE_BACKSPACE, 0, false},
    };
    // The cases share one `input`, so the repeat row, which follows two real presses, also shows
    // that a press does not linger into the next frame.
    for (const Case& c : cases) {
        sdl.handle(key(c.code, c.repeat));
        frame();
        EXPECT_EQ(input.backKeyDown(), c.back) << SDL_GetScancodeName(c.code) << " repeat " << int(c.repeat);
    }
}

// The screen size is in pixels and the mouse in window units, here two pixels each: x = 10 becomes
// 20, and the top row is 200 - 1 = 199, flipped against the pixel height.
TEST_F(WindowInput, HighDensityWindowsScaleMouseCoordinatesToPixels) {
    sdl.setScreen(400, 200, 2);
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 0));
    frame();
    EXPECT_EQ(input.pointerPosition(), Vec2(20, 199));
}

}  // namespace
