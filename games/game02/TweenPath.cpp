/*
 * Finds named paths in the scene and moves UI elements along them as a chain of tweens. Find
 * searches the object tree afresh on each call, and MoveAlong returns the total duration so that
 * the caller can wait for the end.
 */
#include "games/game02/TweenPath.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/UiRect.hpp"

namespace {
// Depth first, an object's own paths before those of its children, so with duplicate names the
// first one met wins. Disabled or inactive paths are passed over.
const TweenPath* findBelow(const engine::Object& o, std::string_view name) {
    for (auto* path : o.getAll<TweenPath>())
        if (path->pathName == name && path->isActiveAndEnabled()) return path;
    for (engine::Object* child : o.children())
        if (const TweenPath* found = findBelow(*child, name)) return found;
    return nullptr;
}
}  // namespace

const TweenPath* TweenPath::Find(std::string_view name) {
    engine::Runtime* runtime = engine::Runtime::currentOrNull();
    if (!runtime) return nullptr;
    for (engine::Object* root : runtime->roots())
        if (const TweenPath* found = findBelow(*root, name)) return found;
    return nullptr;
}

double TweenPath::MoveAlong(engine::Object& target, float speed) const {
    auto* rect = target.get<engine::UiRect>();
    if (!rect || nodes.empty() || speed <= 0) return 0;
    auto steps = engine::sequence(target);
    engine::Vec3 from = rect->anchoredPosition;
    double total = 0;
    for (const engine::Vec3& to : nodes) {
        // Each leg's time follows from its length, which keeps the speed even: 300 units at 750 a
        // second take 0.4 seconds.
        const float seconds = glm::length(to - from) / speed;
        steps.append(engine::moveAnchoredTo(target, to, seconds).ease(engine::Ease::Linear));
        total += seconds;
        // The next leg is measured from this node, where the element will be by then, and not from
        // its present position.
        from = to;
    }
    return total;
}

HANGUL_REGISTER(TweenPath) {
    using T = TweenPath;
    type.field("pathName", &T::pathName).field("nodes", &T::nodes);
}
