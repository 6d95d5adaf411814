/*
 * Builds an AnimatorController from JSON text and gives up on the whole of it at the first
 * mistake. load() reads the file and hands its text to parse(), which gets a JSON tree from
 * ContentReader and has a Reader fill a fresh controller from it. The Reader works in a fixed
 * order (parameters, state names, state bodies, default state) because names become indices
 * through stateIndex() and parameterIndex(), which find only what is already stored. Transitions,
 * conditions and defaultState keep those indices, so reordering either list afterwards would make
 * them point at the wrong entries.
 */
#include "engine/anim/AnimatorController.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/ContentReader.hpp"

namespace engine {

namespace {

using nlohmann::json;

// Each step returns a bool, and a false is passed straight up to parse(), which then takes the
// message from the reader. A new step has to do the same and return as soon as something fails.
class Reader : public ContentReader {
  public:
    explicit Reader(const AnimatorController::ClipResolver& clips) : clips_(clips) {}

    // Expects a controller with no states yet: states are appended, and the second pass pairs JSON
    // entry i with c.states[i].
    bool run(const json& root, AnimatorController& c) {
        if (!keys(root, "", {"parameters", "states", "defaultState"})) return false;
        // Parameters may be left out; the list then stays empty and a condition has nothing it can
        // name.
        if (auto it = root.find("parameters"); it != root.end() && !parameters(*it, c)) return false;

        auto states = root.find("states");
        if (states == root.end()) return fail("/states", "missing");
        if (!states->is_array() || states->empty())
            return fail("/states", "expected a list of at least one state");
        // Names first: transitions may point forward.
        std::set<std::string> names;
        for (size_t i = 0; i < states->size(); ++i) {
            const json& s = (*states)[i];
            const std::string path = "/states/" + std::to_string(i);
            if (!keys(s, path, {"name", "clip", "length", "loop", "transitions", "events"})) return false;
            auto name = s.find("name");
            if (name == s.end()) return fail(path + "/name", "missing");
            AnimatorController::State state;
            if (!string(*name, path + "/name", state.name)) return false;
            // insert() gives false for a name already in the set. Names must be unique because
            // stateIndex() returns the first match, so a second state of that name could not be
            // reached by it.
            if (!names.insert(state.name).second)
                return fail(path + "/name", "duplicate state '" + state.name + "'");
            c.states.push_back(std::move(state));
        }
        // No state is added during this pass, so the reference to c.states[i] stays valid while
        // stateBody() fills it and looks up transition targets in the same list.
        for (size_t i = 0; i < states->size(); ++i)
            if (!stateBody((*states)[i], "/states/" + std::to_string(i), c, c.states[i])) return false;

        // When left out, defaultState keeps its initial 0, the first state listed; that one exists
        // because an empty list was refused above.
        if (auto it = root.find("defaultState"); it != root.end()) {
            std::string name;
            if (!string(*it, "/defaultState", name)) return false;
            c.defaultState = c.stateIndex(name);
            if (c.defaultState < 0) return fail("/defaultState", "no state '" + name + "'");
        }
        return true;
    }

  private:
    bool parameters(const json& list, AnimatorController& c) {
        if (!list.is_array()) return fail("/parameters", "expected a list");
        for (size_t i = 0; i < list.size(); ++i) {
            const json& p = list[i];
            const std::string path = "/parameters/" + std::to_string(i);
            if (!keys(p, path, {"name", "type", "default"})) return false;
            AnimatorController::Parameter param;
            auto name = p.find("name");
            if (name == p.end()) return fail(path + "/name", "missing");
            if (!string(*name, path + "/name", param.name)) return false;
            // The parameter joins the list only at the end of the loop body, so this lookup can
            // find an earlier one but not itself.
            if (c.parameterIndex(param.name) >= 0)
                return fail(path + "/name", "duplicate parameter '" + param.name + "'");
            auto type = p.find("type");
            if (type == p.end()) return fail(path + "/type", "missing");
            std::string t;
            if (!string(*type, path + "/type", t)) return false;
            // The type is settled before the default is read, because it decides which form the
            // default may take.
            if (t == "int")
                param.type = AnimatorController::ParamType::Int;
            else if (t == "float")
                param.type = AnimatorController::ParamType::Float;
            else if (t == "bool")
                param.type = AnimatorController::ParamType::Bool;
            else if (t == "trigger")
                param.type = AnimatorController::ParamType::Trigger;
            else
                return fail(path + "/type", "expected int, float, bool or trigger");
            // Whatever the type, the default is stored as a double, with true as 1 and false as 0.
            // Without this key the parameter keeps 0.
            if (auto d = p.find("default"); d != p.end()) {
                const std::string dp = path + "/default";
                switch (param.type) {
                    case AnimatorController::ParamType::Int:
                        if (!integer(*d, dp, param.defaultValue)) return false;
                        break;
                    case AnimatorController::ParamType::Float:
                        if (!number(*d, dp, param.defaultValue)) return false;
                        break;
                    case AnimatorController::ParamType::Bool: {
                        bool b = false;
                        if (!boolean(*d, dp, b)) return false;
                        param.defaultValue = b ? 1 : 0;
                        break;
                    }
                    // The mere presence of the key is an error here, even if its value is false or
                    // 0.
                    case AnimatorController::ParamType::Trigger:
                        return fail(dp, "a trigger starts unset");
                }
            }
            c.parameters.push_back(std::move(param));
        }
        return true;
    }

    // Fills in a state that so far has only its name. The order matters: the clip supplies values
    // that later keys override or add to, and the length must be final before events are read.
    // Conditions also need the parameter list to be complete.
    bool stateBody(const json& s, const std::string& path, const AnimatorController& c,
                   AnimatorController::State& state) {
        // A state that plays a clip takes its length, looping and events unless it says otherwise.
        if (auto it = s.find("clip"); it != s.end()) {
            std::string name, err;
            if (!string(*it, path + "/clip", name)) return false;
            // An empty resolver counts as finding nothing, which is how the parse() overload
            // without one behaves. The resolver's own message is preferred; the general "missing
            // clip" text is used only if it left none.
            state.clip = clips_ ? clips_(name, err) : nullptr;
            if (!state.clip) return fail(path + "/clip", err.empty() ? "missing clip '" + name + "'" : err);
            state.length = state.clip->length;
            state.loop = state.clip->loop;
            state.events = state.clip->events;
        }
        auto length = s.find("length");
        // The struct's initial length of 1 is no fallback: with neither clip nor length the state
        // is refused. A length given beside a clip replaces the clip's. The local iterator hides
        // the inherited method, hence the this-> in the call.
        if (length == s.end() && !state.clip) return fail(path + "/length", "missing");
        if (length != s.end() && !this->length(*length, path + "/length", state.length)) return false;
        if (auto it = s.find("loop"); it != s.end() && !boolean(*it, path + "/loop", state.loop))
            return false;

        if (auto it = s.find("events"); it != s.end()) {
            if (!it->is_array()) return fail(path + "/events", "expected a list");
            for (size_t i = 0; i < it->size(); ++i) {
                KeyedEvent e;
                if (!event((*it)[i], path + "/events/" + std::to_string(i), state.length, e)) return false;
                // The state's own events are added to those copied from the clip; they do not
                // replace them.
                state.events.push_back(std::move(e));
            }
        }
        // Stable, so events at equal times keep their order, the clip's before the state's own.
        // Clip events at 0.2 and 0.5 plus an own event at 0.2 give clip 0.2, own 0.2, clip 0.5.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });

        if (auto it = s.find("transitions"); it != s.end()) {
            if (!it->is_array()) return fail(path + "/transitions", "expected a list");
            for (size_t i = 0; i < it->size(); ++i) {
                AnimatorController::Transition t;
                if (!transition((*it)[i], path + "/transitions/" + std::to_string(i), c, t)) return false;
                state.transitions.push_back(std::move(t));
            }
        }
        return true;
    }

    // Turns one transition into indices. A state may name itself as target, since all names are
    // stored by now.
    bool transition(const json& t, const std::string& path, const AnimatorController& c,
                    AnimatorController::Transition& out) {
        if (!keys(t, path, {"to", "conditions", "exitTime"})) return false;
        auto to = t.find("to");
        if (to == t.end()) return fail(path + "/to", "missing");
        std::string target;
        if (!string(*to, path + "/to", target)) return false;
        out.target = c.stateIndex(target);
        if (out.target < 0) return fail(path + "/to", "no state '" + target + "'");
        if (auto it = t.find("exitTime"); it != t.end()) {
            double e = 0;
            if (!number(*it, path + "/exitTime", e)) return false;
            if (e < 0) return fail(path + "/exitTime", "must not be negative");
            // Held as an optional, so an exit time of 0 still counts as given in the check at the
            // end. There is no upper limit: 2.5 on a looping state means halfway through its third
            // pass.
            out.exitTime = e;
        }
        if (auto it = t.find("conditions"); it != t.end()) {
            if (!it->is_array()) return fail(path + "/conditions", "expected a list");
            for (size_t i = 0; i < it->size(); ++i) {
                AnimatorController::Condition cond;
                if (!condition((*it)[i], path + "/conditions/" + std::to_string(i), c, cond)) return false;
                out.conditions.push_back(cond);
            }
        }
        // Without either it would fire every frame, which is never what a scene means.
        if (out.conditions.empty() && !out.exitTime) return fail(path, "needs conditions or an exit time");
        return true;
    }

    // The parameter is looked up first because its type decides which other keys are allowed,
    // required or refused.
    bool condition(const json& j, const std::string& path, const AnimatorController& c,
                   AnimatorController::Condition& out) {
        using Mode = AnimatorController::Mode;
        using Type = AnimatorController::ParamType;
        if (!keys(j, path, {"param", "mode", "value"})) return false;
        auto param = j.find("param");
        if (param == j.end()) return fail(path + "/param", "missing");
        std::string name;
        if (!string(*param, path + "/param", name)) return false;
        out.parameter = c.parameterIndex(name);
        if (out.parameter < 0) return fail(path + "/param", "no parameter '" + name + "'");
        const Type type = c.parameters[static_cast<size_t>(out.parameter)].type;
        auto mode = j.find("mode");
        auto value = j.find("value");

        if (type == Type::Trigger) {
            if (mode != j.end()) return fail(path + "/mode", "a trigger condition has no mode");
            if (value != j.end()) return fail(path + "/value", "a trigger condition has no value");
            out.mode = Mode::If;
            return true;
        }
        if (type == Type::Bool) {
            if (mode != j.end()) return fail(path + "/mode", "a bool condition has no mode; give \"value\"");
            // A bool condition without a value asks for true. The wanted value is folded into the
            // mode, so out.value stays 0 and plays no part.
            bool b = true;
            if (value != j.end() && !boolean(*value, path + "/value", b)) return false;
            out.mode = b ? Mode::If : Mode::IfNot;
            return true;
        }
        if (mode == j.end()) return fail(path + "/mode", "missing");
        std::string m;
        if (!string(*mode, path + "/mode", m)) return false;
        // Only ints may be compared for equality; "equals" on a float falls through to the error,
        // whose text lists the modes that the type does accept.
        if (m == "greater")
            out.mode = Mode::Greater;
        else if (m == "less")
            out.mode = Mode::Less;
        else if (type == Type::Int && m == "equals")
            out.mode = Mode::Equals;
        else if (type == Type::Int && m == "notEqual")
            out.mode = Mode::NotEqual;
        else
            return fail(path + "/mode", type == Type::Int ? "expected equals, notEqual, greater or less"
                                                          : "expected greater or less");
        if (value == j.end()) return fail(path + "/value", "missing");
        return type == Type::Int ? integer(*value, path + "/value", out.value)
                                 : number(*value, path + "/value", out.value);
    }

    // A reference, not a copy: the resolver must outlive the reader. parse() keeps to this by
    // using its reader only within the one call.
    const AnimatorController::ClipResolver& clips_;
};

}  // namespace

// A linear search for an exact match, giving -1 when there is none. Callers must test for that
// before using the result as an index.
int AnimatorController::stateIndex(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::parameterIndex(std::string_view paramName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == paramName) return static_cast<int>(i);
    return -1;
}

const char* AnimatorController::typeName(ParamType type) {
    switch (type) {
        case ParamType::Int:
            return "int";
        case ParamType::Float:
            return "float";
        case ParamType::Bool:
            return "bool";
        case ParamType::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the enumerators; each of them returns from the switch.
    return "?";
}

// On failure the result is null and error holds the reason. The controller is filled in place, so
// a failed run leaves it half built; it is dropped here and never reaches the caller.
std::shared_ptr<AnimatorController> AnimatorController::parse(const std::string& text,
                                                              const std::string& where,
                                                              const ClipResolver& clips, std::string& error) {
    auto root = ContentReader::parse(text, where, kMaxBytes, kMaxDepth, error);
    if (!root) return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    Reader reader(clips);
    if (!reader.run(*root, *controller)) {
        error = reader.message(where);
        return nullptr;
    }
    return controller;
}

// The file's path becomes the `where` of parse(), so messages about the content start with it.
std::shared_ptr<AnimatorController> AnimatorController::load(const std::filesystem::path& file,
                                                             const ClipResolver& clips, std::string& error) {
    auto text = ContentReader::readFile(file, kMaxBytes, error);
    if (!text) return nullptr;
    return parse(*text, file.string(), clips, error);
}

}  // namespace engine
