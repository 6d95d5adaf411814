#pragma once
// One clip laid onto one object tree: the curves' paths found once, when the clip starts, so that
// showing a frame is a walk over the bound targets writing the sampled values straight into the
// transforms and components. A path that leads nowhere, or a property whose component the object
// lacks, is logged once at binding and skipped; a target destroyed later is skipped silently.
//
// Rotation curves write the Euler axes they animate over the angles the object had when the clip
// was bound, so an unanimated axis never drifts through a quaternion round trip.

#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"

namespace engine {

class Object;

class ClipBinding {
  public:
    void bind(Object& root, std::shared_ptr<const AnimationClip> clip);
    void clear();
    const AnimationClip* clip() const { return clip_.get(); }
    // Shows the clip at `seconds` from its start: wrapped when it loops, held at its end otherwise.
    void apply(double seconds);

  private:
    enum class ColorOwner { None, SpriteRenderer, Image, Text };
    struct Target {
        Ref<Object> object;
        Ref<Component> rect, image, group, colorOwner;
        ColorOwner colorKind = ColorOwner::None;
        Vec3 eulerBase{0, 0, 0};
        bool rotates = false;
        size_t firstCurve = 0, curveCount = 0;  // into curves_
    };
    struct BoundCurve {
        const AnimationClip::Key* keys;  // the clip's own, held by clip_
        size_t count;
        AnimationClip::Property property;
        // For position and scale: the transform's own number, which lives as long as its object
        // (checked through the target's reference before every use).
        float* field;
    };
    struct BoundTrack {
        Ref<Object> object;
        Ref<Component> image, spriteRenderer;
        size_t track = 0;
    };

    size_t targetFor(Object& o);

    std::shared_ptr<const AnimationClip> clip_;
    double invLength_ = 1;
    std::vector<Target> targets_;
    std::vector<BoundCurve> curves_;
    std::vector<BoundTrack> sprites_, actives_;
};

}  // namespace engine
