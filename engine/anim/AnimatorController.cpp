#include "engine/anim/AnimatorController.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace engine {

namespace {

using nlohmann::json;

// The parser itself copes with deep nesting, but tearing a deep tree down recurses; a controller is
// a few levels deep, so anything deeper is refused before parsing.
bool nestedDeeperThan(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char ch : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (ch == '\\') escaped = true;
            else if (ch == '"') inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            if (++depth > limit) return true;
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return false;
}

class Reader {
public:
    std::string failPath, failReason;

    bool fail(const std::string& path, std::string reason) {
        failPath = path;
        failReason = std::move(reason);
        return false;
    }

    bool keys(const json& j, const std::string& path, std::initializer_list<const char*> allowed) {
        if (!j.is_object()) return fail(path, "expected an object");
        for (auto& [k, v] : j.items()) {
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; }))
                return fail(path + "/" + k, "unknown key");
        }
        return true;
    }

    bool string(const json& j, const std::string& path, std::string& out) {
        if (!j.is_string()) return fail(path, "expected a string");
        out = j.get<std::string>();
        if (out.empty()) return fail(path, "must not be empty");
        return true;
    }

    bool number(const json& j, const std::string& path, double& out) {
        if (!j.is_number()) return fail(path, "expected a number");
        out = j.get<double>();
        if (!std::isfinite(out)) return fail(path, "expected a finite number");
        return true;
    }

    bool integer(const json& j, const std::string& path, double& out) {
        if (!number(j, path, out)) return false;
        if (out != std::floor(out) || out < std::numeric_limits<int>::min() || out > std::numeric_limits<int>::max())
            return fail(path, "expected an integer");
        return true;
    }

    bool boolean(const json& j, const std::string& path, bool& out) {
        if (!j.is_boolean()) return fail(path, "expected true or false");
        out = j.get<bool>();
        return true;
    }

    bool run(const json& root, AnimatorController& c) {
        if (!keys(root, "", {"parameters", "states", "defaultState"})) return false;
        if (auto it = root.find("parameters"); it != root.end() && !parameters(*it, c)) return false;

        auto states = root.find("states");
        if (states == root.end()) return fail("/states", "missing");
        if (!states->is_array() || states->empty()) return fail("/states", "expected a list of at least one state");
        // Names first: transitions may point forward.
        std::set<std::string> names;
        for (size_t i = 0; i < states->size(); ++i) {
            const json& s = (*states)[i];
            const std::string path = "/states/" + std::to_string(i);
            if (!keys(s, path, {"name", "length", "loop", "transitions", "events"})) return false;
            auto name = s.find("name");
            if (name == s.end()) return fail(path + "/name", "missing");
            AnimatorController::State state;
            if (!string(*name, path + "/name", state.name)) return false;
            if (!names.insert(state.name).second) return fail(path + "/name", "duplicate state '" + state.name + "'");
            c.states.push_back(std::move(state));
        }
        for (size_t i = 0; i < states->size(); ++i)
            if (!stateBody((*states)[i], "/states/" + std::to_string(i), c, c.states[i])) return false;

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
            if (c.parameterIndex(param.name) >= 0) return fail(path + "/name", "duplicate parameter '" + param.name + "'");
            auto type = p.find("type");
            if (type == p.end()) return fail(path + "/type", "missing");
            std::string t;
            if (!string(*type, path + "/type", t)) return false;
            if (t == "int") param.type = AnimatorController::ParamType::Int;
            else if (t == "float") param.type = AnimatorController::ParamType::Float;
            else if (t == "bool") param.type = AnimatorController::ParamType::Bool;
            else if (t == "trigger") param.type = AnimatorController::ParamType::Trigger;
            else return fail(path + "/type", "expected int, float, bool or trigger");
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
                    case AnimatorController::ParamType::Trigger:
                        return fail(dp, "a trigger starts unset");
                }
            }
            c.parameters.push_back(std::move(param));
        }
        return true;
    }

    bool stateBody(const json& s, const std::string& path, const AnimatorController& c, AnimatorController::State& state) {
        auto length = s.find("length");
        if (length == s.end()) return fail(path + "/length", "missing");
        if (!number(*length, path + "/length", state.length)) return false;
        if (state.length <= 0) return fail(path + "/length", "must be more than 0 seconds");
        if (auto it = s.find("loop"); it != s.end() && !boolean(*it, path + "/loop", state.loop)) return false;

        if (auto it = s.find("events"); it != s.end()) {
            if (!it->is_array()) return fail(path + "/events", "expected a list");
            for (size_t i = 0; i < it->size(); ++i) {
                const json& e = (*it)[i];
                const std::string ep = path + "/events/" + std::to_string(i);
                if (!keys(e, ep, {"time", "op", "arg"})) return false;
                AnimatorController::Event event;
                auto time = e.find("time");
                if (time == e.end()) return fail(ep + "/time", "missing");
                if (!number(*time, ep + "/time", event.time)) return false;
                if (event.time < 0 || event.time > state.length)
                    return fail(ep + "/time", "outside the state (0 to " + Value(state.length).toText() + " s)");
                auto op = e.find("op");
                if (op == e.end()) return fail(ep + "/op", "missing");
                if (!string(*op, ep + "/op", event.op)) return false;
                if (auto arg = e.find("arg"); arg != e.end()) {
                    if (arg->is_string()) event.arg = arg->get<std::string>();
                    else if (arg->is_boolean()) event.arg = arg->get<bool>();
                    else if (arg->is_number()) event.arg = arg->get<double>();
                    else return fail(ep + "/arg", "expected a string, number or bool");
                }
                state.events.push_back(std::move(event));
            }
            std::stable_sort(state.events.begin(), state.events.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
        }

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

    bool transition(const json& t, const std::string& path, const AnimatorController& c, AnimatorController::Transition& out) {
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

    bool condition(const json& j, const std::string& path, const AnimatorController& c, AnimatorController::Condition& out) {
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
            bool b = true;
            if (value != j.end() && !boolean(*value, path + "/value", b)) return false;
            out.mode = b ? Mode::If : Mode::IfNot;
            return true;
        }
        if (mode == j.end()) return fail(path + "/mode", "missing");
        std::string m;
        if (!string(*mode, path + "/mode", m)) return false;
        if (m == "greater") out.mode = Mode::Greater;
        else if (m == "less") out.mode = Mode::Less;
        else if (type == Type::Int && m == "equals") out.mode = Mode::Equals;
        else if (type == Type::Int && m == "notEqual") out.mode = Mode::NotEqual;
        else return fail(path + "/mode", type == Type::Int ? "expected equals, notEqual, greater or less" : "expected greater or less");
        if (value == j.end()) return fail(path + "/value", "missing");
        return type == Type::Int ? integer(*value, path + "/value", out.value) : number(*value, path + "/value", out.value);
    }
};

}  // namespace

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
        case ParamType::Int: return "int";
        case ParamType::Float: return "float";
        case ParamType::Bool: return "bool";
        case ParamType::Trigger: return "trigger";
    }
    return "?";
}

std::shared_ptr<AnimatorController> AnimatorController::parse(const std::string& text, const std::string& where,
                                                              std::string& error) {
    if (text.size() > kMaxBytes) {
        error = where + ": file too large (" + std::to_string(text.size()) + " bytes)";
        return nullptr;
    }
    if (nestedDeeperThan(text, kMaxDepth)) {
        error = where + ": nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return nullptr;
    }
    json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        error = where + ": not valid JSON";
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    Reader reader;
    if (!reader.run(root, *controller)) {
        error = where + ": " + (reader.failPath.empty() ? "/" : reader.failPath) + ": " + reader.failReason;
        return nullptr;
    }
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec && size > kMaxBytes) {
        error = file.string() + ": file too large (" + std::to_string(size) + " bytes)";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return nullptr;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), file.string(), error);
}

}  // namespace engine
