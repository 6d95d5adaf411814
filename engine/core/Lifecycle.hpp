#pragma once
// The order of steps. Everything the game does hangs on this order, and tests/engine/core pins it.
//
// Loading a scene (at the end of the frame that asked for it, or at once from the runner):
//   1. the current scene's objects (not the keep-alive ones) leave: on-disable of every live
//      component, then on-destroy of every created component, each in creation order; their
//      sequences and delayed calls end with them;
//   2. every object of the new scene is built and every field set;
//   3. on-create, then on-enable, of each component on an active object, component by component
//      in file order (a component on an inactive object waits until the object is first activated).
//   If the new scene's file is bad, nothing of this happens: the error is logged and the current
//   scene stays.
//
// Copying a template (or an object) at run time: on-create and on-enable run inside the copying call.
// Adding a component to an active object: the same, inside the add call.
//
// One frame, Runtime::frame(delta):
//   1. clocks move on; the input of this frame becomes current;
//   2. fixed steps due by the accumulator: each runs on-fixed-step of every started component, then
//      the fixed-step systems (2D physics and its collision calls);
//   3. the input systems (pointer events to UI elements);
//   4. on-first-frame of every component that became live since the last frame and has not started;
//   5. on-frame of every started component;
//   6. timed sequences and delayed calls that are due (a wait never ends in the frame it began);
//   7. the tween systems;
//   8. the animation stage: every live animator and clip player moves on, fires the events it
//      passed and shows its clip, each once, in the order they were enabled (engine/anim/AnimationSystem);
//   9. on-late-frame of every started component (particles and trails move here);
//  10. the end-of-frame systems;
//  11. deferred destruction (on-disable, then on-destroy, then the memory goes);
//  12. a requested scene load (the last one requested wins).
// Lists are walked as they were when the step began: a component added during a step waits for the
// next frame; one destroyed stays callable until step 11.
//
// Deactivating an object runs on-disable of its live components (here and below), stops their
// sequences and delayed calls and hides them from the frame steps; reactivating runs on-enable again,
// never on-create or on-first-frame a second time.

namespace engine {

enum class FrameStage {
    FixedStep,   // after on-fixed-step, once per fixed step
    Input,       // before on-first-frame
    Tweens,      // after sequences
    Animation,   // after the tweens, before on-late-frame
    EndOfFrame,  // after on-late-frame, before destruction
};

}  // namespace engine
