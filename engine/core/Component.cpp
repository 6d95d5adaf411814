/*
 * Gives every component its weak handle, passes enable changes on to the runtime, and runs the
 * component's timed sequences and delayed calls. Both kinds share one list, made on first use, and
 * isInvoke tells them apart. Starting either appends an entry and asks the runtime to schedule
 * this component; resumeDueSequences then resumes what is ready. Stopping leaves the entry in the
 * list until the sweep at the end of resumeDueSequences erases it.
 */
#include "engine/core/Component.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/TypeInfo.hpp"

namespace engine {

Component::Component() : handle_(HandleTable::instance().acquire(this)) {}

Component::~Component() { HandleTable::instance().release(handle_); }

Transform& Component::transform() const { return object_->transform(); }

Runtime& Component::runtime() const { return object_->runtime(); }

std::vector<Component::Running>& Component::addedSequences() {
    if (!sequences_) sequences_ = std::make_unique<std::vector<Running>>();
    return *sequences_;
}

std::span<Component::Running> Component::sequences() const {
    return sequences_ ? std::span<Running>(*sequences_) : std::span<Running>();
}

std::string_view Component::typeName() const { return type_ ? std::string_view(type_->name) : std::string_view(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // With no object, an inactive one or a scene under construction, only the flag is recorded.
    // The object_ test must come first because runtime() reads through it.
    if (!object_ || !object_->activeInHierarchy() || runtime().building_) return;
    if (enabled)
        runtime().activate(*this);
    else
        runtime().deactivate(*this);
}

void Component::startSequence(std::string name, Sequence sequence) {
    if (sequence.done()) return;  // it ran to its end during its first step
    if (!live_) {
        // A sequence cannot run on an inactive object; it ends here, as it would have on deactivation.
        return;
    }
    addedSequences().push_back(Running{std::move(name), std::move(sequence), false});
    if (object_) runtime().scheduleSequences(*this);
}

void Component::stopMatching(std::string_view name, bool invokes) {
    for (auto& r : sequences())
        if (r.isInvoke == invokes && r.name == name) r.sequence.stop();
}

void Component::stopSequence(std::string_view name) { stopMatching(name, false); }

void Component::stopAllSequences() {
    for (auto& r : sequences()) r.sequence.stop();
}

// Stopped or finished entries can stay listed until the next sweep, so finding the name is not
// enough.
bool Component::isSequenceRunning(std::string_view name) const {
    return std::any_of(sequences().begin(), sequences().end(), [&](const Running& r) {
        return !r.isInvoke && r.name == name && !r.sequence.done() && !r.sequence.cancelled();
    });
}

int Component::runningSequenceCount() const {
    return static_cast<int>(std::count_if(sequences().begin(), sequences().end(), [](const Running& r) {
        return !r.isInvoke && !r.sequence.done() && !r.sequence.cancelled();
    }));
}

// The name is taken by value so that the coroutine owns it across the wait. The call is attempted
// only after the delay, so a failure is logged then, not when invoke runs.
Sequence Component::invokeLater(Component* self, std::string operation, double delay) {
    co_await WaitFor{delay, false};
    std::string error;
    if (!callOperation(*self, operation, {}, runtimeDecodeContext(), nullptr, &error)) log("Invoke :: " + error);
}

void Component::invoke(std::string operation, double delaySeconds) {
    if (!live_) return;
    addedSequences().push_back(Running{operation, invokeLater(this, operation, delaySeconds), true});
    runtime().scheduleSequences(*this);
}

void Component::cancelInvoke(std::string_view operation) { stopMatching(operation, true); }

void Component::cancelAllInvokes() {
    for (auto& r : sequences())
        if (r.isInvoke) r.sequence.stop();
}

bool Component::isInvoking(std::string_view operation) const {
    return std::any_of(sequences().begin(), sequences().end(), [&](const Running& r) {
        return r.isInvoke && r.name == operation && !r.sequence.done() && !r.sequence.cancelled();
    });
}

void Component::resumeDueSequences(double time, double realtime, long frame) {
    // Walk only what was there when this step began; a sequence started now waits for the next frame.
    if (!sequences_) return;
    std::vector<Running>& running = *sequences_;
    const size_t count = running.size();
    // Indexed because a resumed step may start another sequence, and push_back may move the
    // elements. With 3 entries at the start, a fourth added by the first is not visited in this
    // pass. The pass ends early once the component is no longer live.
    for (size_t i = 0; i < count && live_; ++i) {
        if (!running[i].sequence.ready(time, realtime, frame)) continue;
        running[i].sequence.resume();
    }
    // A cancelled entry whose body is still executing is kept, since erasing it would destroy its
    // Sequence under the running code.
    std::erase_if(running, [](const Running& r) { return r.sequence.done() || (r.sequence.cancelled() && !r.sequence.executing()); });
}

}  // namespace engine
