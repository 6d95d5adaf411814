/*
 * Ties a clip's curves and tracks to the live objects under one root, then writes the clip's
 * values for a given time into them. bind() does the costly part once: it finds objects by path,
 * notes the components that can take each property, logs and skips what has no taker, and lays the
 * curves out in one run per object. apply() then only wraps or clamps the time, samples and
 * writes. The two share the target, curve and track lists, which point into the clip, so the
 * binding holds on to the clip for as long as they are in use.
 */
#include "engine/anim/ClipBinding.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"

namespace engine {

namespace {
using Property = AnimationClip::Property;

bool isRotation(Property p) {
    return p == Property::RotationX || p == Property::RotationY || p == Property::RotationZ;
}
bool isColor(Property p) {
    return p == Property::ColorR || p == Property::ColorG || p == Property::ColorB || p == Property::ColorA;
}

// An empty path means the root itself. A null result has already been logged, and callers skip
// just that curve or track, so the rest of the clip still plays.
Object* follow(Object& root, const std::string& path, const std::string& clipName) {
    if (path.empty()) return &root;
    Object* o = root.findChild(path);
    if (!o) log("Animation :: " + root.name() + " clip " + clipName + " has no object " + path);
    return o;
}

// The default case stands for alpha, so only the four colour properties may be passed in.
float& channel(Color& c, Property p) {
    switch (p) {
        case Property::ColorR:
            return c.r;
        case Property::ColorG:
            return c.g;
        case Property::ColorB:
            return c.b;
        default:
            return c.a;
    }
}
}  // namespace

// The curves hold bare pointers to the clip's keys, so they must go whenever the clip is released.
void ClipBinding::clear() {
    clip_.reset();
    targets_.clear();
    curves_.clear();
    sprites_.clear();
    actives_.clear();
}

// Returns the one target for this object, creating it on first use. The result is an index because
// a later push_back may move the targets and leave references dangling.
size_t ClipBinding::targetFor(Object& o) {
    for (size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].object.get() == &o) return i;
    Target t;
    t.object = Ref<Object>(&o);
    t.rect = Ref<Component>(o.get<UiRect>());
    t.image = Ref<Component>(o.get<UiImage>());
    t.group = Ref<Component>(o.get<CanvasGroup>());
    // Colour curves go to a single owner: the first found of sprite renderer, image and text. The
    // kind is stored with it because the Ref keeps only a plain Component.
    if (auto* s = o.get<SpriteRenderer>())
        t.colorOwner = Ref<Component>(s), t.colorKind = ColorOwner::SpriteRenderer;
    else if (auto* i = o.get<UiImage>())
        t.colorOwner = Ref<Component>(i), t.colorKind = ColorOwner::Image;
    else if (auto* x = o.get<UiText>())
        t.colorOwner = Ref<Component>(x), t.colorKind = ColorOwner::Text;
    // Angles at bind time stand in for the axes the clip leaves alone. With a base of (10, 20, 30)
    // and only a Z curve, now at 90, apply() sets (10, 20, 90).
    t.eulerBase = o.transform().localEulerAngles();
    targets_.push_back(t);
    return targets_.size() - 1;
}

// The clip is taken by value, so it survives clear() even if it is the one already bound. A null
// clip leaves the binding empty, and apply() then does nothing.
void ClipBinding::bind(Object& root, std::shared_ptr<const AnimationClip> clip) {
    clear();
    clip_ = std::move(clip);
    if (!clip_) return;
    invLength_ = 1 / clip_->length;
    const std::string& name = clip_->name;
    // Curves grouped by target, so a frame touches each object once.
    std::vector<std::pair<size_t, BoundCurve>> grouped;
    for (const auto& c : clip_->curves) {
        Object* o = follow(root, c.path, name);
        if (!o) continue;
        const size_t t = targetFor(*o);
        const Target& target = targets_[t];
        // The first test is a range over the enum, so the anchored and size properties must stay
        // next to each other with nothing unrelated in between. Position, scale and rotation need
        // no component.
        const bool lacks =
            (c.property >= Property::AnchoredX && c.property <= Property::SizeY && !target.rect) ||
            (isColor(c.property) && target.colorKind == ColorOwner::None) ||
            (c.property == Property::GroupAlpha && !target.group) ||
            (c.property == Property::FillAmount && !target.image);
        if (lacks) {
            log("Animation :: " + root.name() + " clip " + name + ": " + o->name() + " has nothing to take " +
                AnimationClip::propertyNames()[static_cast<size_t>(c.property)]);
            continue;
        }
        if (isRotation(c.property)) targets_[t].rotates = true;
        // Position and scale are plain floats, so apply() can write them through this pointer.
        // Rotation cannot: its three axes have to be set together. The pointer is bare and leads
        // into the object, so the object's Ref must be checked before it is used.
        float* field = nullptr;
        Transform& tr = o->transform();
        switch (c.property) {
            case Property::PositionX: field = &tr.localPosition.x; break;
            case Property::PositionY: field = &tr.localPosition.y; break;
            case Property::PositionZ: field = &tr.localPosition.z; break;
            case Property::ScaleX: field = &tr.localScale.x; break;
            case Property::ScaleY: field = &tr.localScale.y; break;
            case Property::ScaleZ: field = &tr.localScale.z; break;
            default: break;
        }
        grouped.push_back({t, BoundCurve{c.keys.data(), c.keys.size(), c.property, field}});
    }
    // Curves on targets 0, 1, 0 become 0, 0, 1, giving target 0 the run starting at 0 with two
    // curves and target 1 the run starting at 2 with one. Being stable, the sort keeps clip order
    // within a target, so of two curves for one property the later wins.
    std::stable_sort(grouped.begin(), grouped.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < grouped.size(); ++i) {
        Target& t = targets_[grouped[i].first];
        if (t.curveCount == 0) t.firstCurve = i;
        ++t.curveCount;
        curves_.push_back(grouped[i].second);
    }
    // The track's index k is stored because skipped tracks make sprites_ shorter than the clip's
    // list, so positions in the two need not match.
    for (size_t k = 0; k < clip_->sprites.size(); ++k) {
        Object* o = follow(root, clip_->sprites[k].path, name);
        if (!o) continue;
        BoundTrack b{Ref<Object>(o), Ref<Component>(o->get<UiImage>()),
                     Ref<Component>(o->get<SpriteRenderer>()), k};
        if (!b.image && !b.spriteRenderer) {
            log("Animation :: " + root.name() + " clip " + name + ": " + o->name() +
                " has no picture to swap");
            continue;
        }
        sprites_.push_back(b);
    }
    // Switching on and off needs no component, so both component Refs stay empty.
    for (size_t k = 0; k < clip_->active.size(); ++k)
        if (Object* o = follow(root, clip_->active[k].path, name))
            actives_.push_back({Ref<Object>(o), {}, {}, k});
}

// Shows the clip at the given time. Zero, negative and NaN times all fail the range test and count
// as the start.
void ClipBinding::apply(double seconds) {
    if (!clip_) return;
    const double len = clip_->length;
    // Far beyond any clip's time (and any number a truncation can hold) counts as its start.
    double t = seconds > 0 && seconds < 1e12 ? seconds : 0.0;
    if (clip_->loop && len > 0) {
        // fmod, at a fraction of its price: whole passes by a truncating multiply.
        const double passes = t * invLength_;
        // Past 2^53 passes a truncation cannot hold them (nor is the pass told apart from the next).
        t = passes < 0x1p53 ? t - len * static_cast<double>(static_cast<long long>(passes)) : std::fmod(t, len);
        // Rounding can leave the pass count just under a whole number; truncation then drops one
        // pass too few and t comes out as a full length, which belongs at 0. In the plain case,
        // length 2 at 5 seconds gives 2.5 passes, less 2 whole ones, so t is 1.
        if (t >= len) t -= len;
    } else {
        // A clip that does not loop holds its end: length 2 at 5 seconds shows 2, whereas a
        // looping one at exactly 2 is back at 0.
        t = std::min(t, len);
    }
    const float time = static_cast<float>(t);

    for (const Target& target : targets_) {
        Object* o = target.object.get();
        // The object may have gone since bind(). This test also guards the bare field pointers
        // used below.
        if (!o) continue;
        Transform& tr = o->transform();
        Vec3 euler = target.eulerBase;
        // Looked up at the first curve that needs them and reused for the rest of this target's
        // run.
        UiRect* rect = nullptr;
        Color* color = nullptr;
        for (size_t i = target.firstCurve; i < target.firstCurve + target.curveCount; ++i) {
            const BoundCurve& c = curves_[i];
            const float v = AnimationClip::sample(c.keys, c.count, time);
            if (c.field) {
                *c.field = v;
                continue;
            }
            switch (c.property) {
                case Property::PositionX:
                    tr.localPosition.x = v;
                    break;
                case Property::PositionY:
                    tr.localPosition.y = v;
                    break;
                case Property::PositionZ:
                    tr.localPosition.z = v;
                    break;
                // Rotation is only collected here and written once after the loop, with all three
                // axes together.
                case Property::RotationX:
                    euler.x = v;
                    break;
                case Property::RotationY:
                    euler.y = v;
                    break;
                case Property::RotationZ:
                    euler.z = v;
                    break;
                case Property::ScaleX:
                    tr.localScale.x = v;
                    break;
                case Property::ScaleY:
                    tr.localScale.y = v;
                    break;
                case Property::ScaleZ:
                    tr.localScale.z = v;
                    break;
                case Property::AnchoredX:
                case Property::AnchoredY:
                case Property::SizeX:
                case Property::SizeY: {
                    // The cast is sound because targetFor() filled this Ref from get<UiRect>(). If
                    // the component is gone, the curve is skipped.
                    if (!rect) rect = static_cast<UiRect*>(target.rect.get());
                    if (!rect) break;
                    if (c.property == Property::AnchoredX)
                        rect->anchoredPosition.x = v;
                    else if (c.property == Property::AnchoredY)
                        rect->anchoredPosition.y = v;
                    else if (c.property == Property::SizeX)
                        rect->size.x = v;
                    else
                        rect->size.y = v;
                    break;
                }
                case Property::ColorR:
                case Property::ColorG:
                case Property::ColorB:
                case Property::ColorA: {
                    if (!color) {
                        Component* owner = target.colorOwner.get();
                        if (!owner) break;
                        switch (target.colorKind) {
                            case ColorOwner::SpriteRenderer:
                                color = &static_cast<SpriteRenderer*>(owner)->color;
                                break;
                            case ColorOwner::Image:
                                color = &static_cast<UiImage*>(owner)->color;
                                break;
                            case ColorOwner::Text:
                                color = &static_cast<UiText*>(owner)->color;
                                break;
                            case ColorOwner::None:
                                break;
                        }
                        if (!color) break;
                    }
                    channel(*color, c.property) = v;
                    break;
                }
                case Property::GroupAlpha:
                    if (auto* g = static_cast<CanvasGroup*>(target.group.get())) g->alpha = v;
                    break;
                case Property::FillAmount:
                    // Fill is the only value limited here: a sampled 1.2 is written as 1, while
                    // alpha and colours go through as sampled.
                    if (auto* img = static_cast<UiImage*>(target.image.get()))
                        img->fillAmount = std::clamp(v, 0.0f, 1.0f);
                    break;
            }
        }
        // Without a rotation curve the rotation is left untouched, so other code can turn the
        // object while the clip plays.
        if (target.rotates) tr.setLocalEulerAngles(euler);
    }

    // Sprites switch from key to key with nothing in between. If an object has both components the
    // image takes the picture, the reverse of the order used for colour.
    for (const BoundTrack& b : sprites_) {
        const auto& key = AnimationClip::stepAt(clip_->sprites[b.track].keys, time);
        if (auto* img = static_cast<UiImage*>(b.image.get()))
            img->sprite = key.sprite;
        else if (auto* sr = static_cast<SpriteRenderer*>(b.spriteRenderer.get()))
            sr->sprite = key.sprite;
    }
    // Last: switching an object off may end the very player that is applying the clip.
    for (const BoundTrack& b : actives_) {
        Object* o = b.object.get();
        if (!o) continue;
        const bool on = AnimationClip::stepAt(clip_->active[b.track].keys, time).active;
        // The flag is compared first, so setActive() is called only when it would change
        // something.
        if (o->activeSelf() != on) o->setActive(on);
    }
}

}  // namespace engine
