/*
 * Walks the commands of a parsed script in order and turns each into calls on the runtime,
 * stopping at the first result that is not Passed. Pointer commands do not reach the game at once:
 * they update one shared finger state, which is reported as a touch when the next frame is
 * stepped. Log expectations read a memory sink attached for the runner's lifetime and share a
 * cursor that moves forward with each match. Preferences are opened lazily, so a script can pick
 * its own store before a command that needs one falls back to the configured default.
 */
#include "app/script/ScriptRunner.hpp"

#include <cmath>

#include "engine/app/Application.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/Codec.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/ui/ScreenCheck.hpp"
#include "engine/ui/UiRect.hpp"

namespace script {

namespace {

// Every word other than the four tested here comes back as Canceled.
engine::TouchPhase phaseOf(const std::string& s) {
    if (s == "began") return engine::TouchPhase::Began;
    if (s == "moved") return engine::TouchPhase::Moved;
    if (s == "stationary") return engine::TouchPhase::Stationary;
    if (s == "ended") return engine::TouchPhase::Ended;
    return engine::TouchPhase::Canceled;
}

// The component a target names: the instance on the object at the path, or the first active one.
engine::Component* findInstance(engine::Runtime& rt, const engine::TypeInfo& type, const std::string& path,
                                std::string& why) {
    // A path picks exactly one object, and its component is returned whether or not the object is
    // active; the activity test belongs to the search without a path.
    if (!path.empty()) {
        engine::Object* o = rt.findPath(path);
        if (!o) {
            why = "no object at '" + path + "'";
            return nullptr;
        }
        engine::Component* c = o->get(type.name);
        if (!c) why = "the object at '" + path + "' has no " + type.name;
        return c;
    }
    // Creation order is file order; walk every object and take the first active instance.
    std::vector<engine::Object*> all;
    // Depth-first walk with an explicit stack. Children are pushed in reverse so that the first
    // child is popped first: for a root A with children B and C, where B has a child D, the order
    // is A, B, D, C. Changing this order changes which instance a target without a path refers to.
    for (engine::Object* root : rt.roots()) {
        std::vector<engine::Object*> stack{root};
        while (!stack.empty()) {
            engine::Object* o = stack.back();
            stack.pop_back();
            all.push_back(o);
            for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
        }
    }
    // Objects switched off anywhere up their hierarchy are passed over. The isA test also accepts
    // a component of a derived type, so naming a base type finds the first active component of
    // that family.
    for (engine::Object* o : all) {
        if (!o->activeInHierarchy()) continue;
        for (auto& c : o->components())
            if (c->typeInfo() && c->typeInfo()->isA(type)) return c.get();
    }
    why = "no active " + type.name + " in scene '" + rt.sceneName() + "'";
    return nullptr;
}

}  // namespace

// The sink is new and is attached here, so log expectations cannot see lines written before the
// runner was built. The log shares ownership of it until the destructor takes it out again.
ScriptRunner::ScriptRunner(engine::Runtime& runtime, RunnerOptions options)
    : rt_(runtime), options_(std::move(options)), sink_(std::make_shared<engine::MemoryLogSink>()) {
    engine::Log::instance().addSink(sink_);
}

ScriptRunner::~ScriptRunner() { engine::Log::instance().removeSink(sink_); }

// Used when an expectation was checked and did not hold. A command that could not be carried out
// at all goes through error() instead, which keeps the two outcomes apart for the caller.
Result ScriptRunner::fail(const Command& cmd, const std::string& what) const {
    return {Outcome::Failed, options_.scriptName + ":" + std::to_string(cmd.line) + ": " + Script::printable(cmd.text) +
                                 "\n  failed: " + Script::printable(what)};
}

Result ScriptRunner::error(const Command& cmd, const std::string& what) const {
    return {Outcome::Error, options_.scriptName + ":" + std::to_string(cmd.line) + ": " + Script::printable(cmd.text) +
                                "\n  error: " + Script::printable(what)};
}

// Replaces whatever store the runtime had. Setting prefsChosen_ stops later commands from opening
// the default store over this one.
void ScriptRunner::openPrefs(const std::string& where) {
    rt_.setPrefs(where == "memory" ? engine::PrefsStore::openMemory() : engine::PrefsStore::openFile(where));
    prefsChosen_ = true;
}

Result ScriptRunner::run(const Script& script) {
    for (const Command& cmd : script.commands()) {
        Result r = execute(cmd);
        if (r.outcome != Outcome::Passed) return r;
    }
    return {};
}

// Hands the finger to the input as touch 0, once per stepped frame. While the finger is held and
// nothing new happened it reports Stationary. A release clears `down` but leaves Ended pending, so
// the touch is still reported one last time; after that both conditions are false and nothing is
// sent. The last position is updated here, so the delta covers all movement since the previous
// report.
void ScriptRunner::feedPointer() {
    if (!finger_.down && finger_.pendingPhase < 0) return;
    engine::Touch t;
    t.fingerId = 0;
    t.position = {finger_.x, finger_.y};
    t.deltaPosition = {finger_.x - finger_.lastX, finger_.y - finger_.lastY};
    t.phase = finger_.pendingPhase >= 0 ? static_cast<engine::TouchPhase>(finger_.pendingPhase) : engine::TouchPhase::Stationary;
    rt_.input().addTouch(t);
    finger_.lastX = finger_.x;
    finger_.lastY = finger_.y;
    finger_.pendingPhase = -1;
}

// Advances up to `frames` frames. The touch is fed before the frame so that the frame runs with
// it, and the afterFrame hook sees the finished state. Once the application has asked to quit, the
// remaining frames are dropped and the command still passes; the notice is logged a single time
// even if more run commands follow.
void ScriptRunner::step(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i) {
        if (rt_.app().quitRequested()) {
            if (!quitLogged_) engine::log("hangul-sim :: the application has quit; time stands still");
            quitLogged_ = true;
            return;
        }
        feedPointer();
        rt_.frame(frameDelta());
        if (options_.afterFrame) options_.afterFrame();
    }
}

// Carries out one command by comparing its name with each branch in turn. Numbers come from the
// values converted during the check, never from the argument text. A name without a branch falls
// through to Passed, so a new command needs its own branch here to have any effect.
Result ScriptRunner::execute(const Command& cmd) {
    const auto& a = cmd.args;
    const std::string& name = cmd.name;

    if (name == "screen") {
        rt_.app().screenWidth = static_cast<int>(cmd.integer(0));
        rt_.app().screenHeight = static_cast<int>(cmd.integer(1));
        // The dpi argument is optional; without it the previous dpi stays in force.
        if (a.size() > 2) rt_.app().dpi = static_cast<float>(cmd.real(2));
    } else if (name == "language") {
        rt_.app().systemLanguage = a[0];
    } else if (name == "seed") {
        engine::Random::shared().seed(cmd.seed(0));
    } else if (name == "prefs") {
        openPrefs(a[0]);
    } else if (name == "framerate") {
        // Changes the time step of the frames that follow: at 30, frameDelta() gives 1/30 of a
        // second instead of the initial 1/60. The frame counts stored in the commands are not
        // touched.
        framerate_ = cmd.real(0);
    } else if (name == "scene") {
        // The store has to be in place before the scene loads, so that whatever the scene reads
        // while starting up comes from the right one.
        if (!prefsChosen_) openPrefs(options_.prefs);
        std::string why;
        if (!rt_.loadSceneNow(a[0], &why)) return error(cmd, why);
    } else if (name == "run" || name == "frames") {
        step(cmd.frames);
    } else if (name == "timescale") {
        rt_.time().timeScale = static_cast<float>(cmd.real(0));
    } else if (name == "call" || name == "set" || name == "get" || name == "expect") {
        Script::Target t;
        std::string why;
        Script::splitTarget(a[0], t, why);
        const engine::TypeInfo* type = engine::TypeRegistry::instance().find(t.type);
        if (!type) return error(cmd, "no registered type '" + t.type + "'");
        engine::Component* self = nullptr;
        // A static type has no instance, so `self` stays null and is passed on that way to the
        // operation or field.
        if (!type->isStatic) {
            self = findInstance(rt_, *type, t.path, why);
            if (!self) return error(cmd, why);
        }
        engine::DecodeContext& ctx = engine::runtimeDecodeContext();
        if (name == "call") {
            std::vector<engine::Value> args(a.begin() + 1, a.end());
            // Operations are looked up by name and argument count together. The target itself is
            // not counted: a call with a target and two values looks for a two-argument operation.
            const engine::OpInfo* op = type->op(t.member, static_cast<int>(args.size()));
            if (!op) return error(cmd, type->name + " has no operation " + t.member + " with " + std::to_string(args.size()) + " argument(s)");
            engine::Value result;
            if (!op->call(self, args, ctx, result, why)) return error(cmd, why);
            // The result goes to the ordinary log, where the runner's own sink picks it up, so a
            // later expect-log can test what a call returned. The `get` command can be tested the
            // same way.
            if (!result.isNull()) engine::log("call " + a[0] + " -> " + result.toText());
            return {};
        }
        const engine::FieldInfo* field = type->field(t.member);
        if (!field) return error(cmd, type->name + " has no field " + t.member);
        if (name == "get") {
            engine::log("get " + a[0] + " = " + field->get(self).toText());
        } else if (name == "set") {
            if (!field->set(self, engine::Value(a[1]), ctx, why)) return error(cmd, why);
        } else {
            bool equal = false;
            // A false return means the comparison could not be made, which is an error. A
            // comparison that was made and came out unequal is a failed expectation.
            if (!field->equals(self, engine::Value(a[1]), ctx, equal, why)) return error(cmd, why);
            if (!equal) return fail(cmd, t.type + "." + t.member + " is " + field->get(self).toText() + ", not " + a[1]);
        }
    } else if (name == "press" || name == "move" || name == "release" || name == "tap" || name == "press-on" ||
               name == "move-on" || name == "release-on" || name == "tap-on") {
        float x = 0, y = 0;
        if (name.ends_with("-on")) {
            // The centre of a UI element as drawn now: scripts name the touch points of a letter
            // instead of copying their coordinates.
            engine::Object* o = rt_.findPath(a[0]);
            auto* rect = engine::Ref<engine::Object>(o).component<engine::UiRect>();
            // A missing object and an object without a UiRect give different messages, since the
            // first points to a wrong path and the second to a wrong target.
            if (!rect) return error(cmd, o ? "'" + a[0] + "' is not a UI element" : "no object at '" + a[0] + "'");
            const engine::Vec2 c = rect->screenCentre();
            x = c.x;
            y = c.y;
        } else {
            x = static_cast<float>(cmd.real(0));
            y = static_cast<float>(cmd.real(1));
        }
        // Cuts off the "-on" ending, so "tap-on" becomes "tap". A plain "press" has no hyphen;
        // find then returns npos and substr keeps the whole name.
        const std::string verb = name.substr(0, name.find('-'));
        if (verb == "press" || verb == "tap") {
            finger_.down = true;
            finger_.pendingPhase = static_cast<int>(engine::TouchPhase::Began);
            // The last position is set to the new one as well, so the first touch of a press has a
            // zero delta however far away the previous press ended.
            finger_.x = finger_.lastX = x;
            finger_.y = finger_.lastY = y;
            rt_.input().setPointer({x, y}, true);
        } else if (verb == "move") {
            finger_.x = x;
            finger_.y = y;
            // With the finger up, a move shifts the pointer but leaves no touch to report. One
            // phase is held at a time, so the latest command before a frame decides what that
            // frame sees.
            if (finger_.down) finger_.pendingPhase = static_cast<int>(engine::TouchPhase::Moved);
            rt_.input().setPointer({x, y}, finger_.down);
        } else {
            finger_.x = x;
            finger_.y = y;
            if (finger_.down) finger_.pendingPhase = static_cast<int>(engine::TouchPhase::Ended);
            finger_.down = false;
            rt_.input().setPointer({x, y}, false);
        }
        // A tap runs one frame with the finger down, then queues the release. Ended is delivered
        // by the next frame that a later command steps, not by the tap itself.
        if (verb == "tap") {
            step(1);
            finger_.pendingPhase = static_cast<int>(engine::TouchPhase::Ended);
            finger_.down = false;
            rt_.input().setPointer({x, y}, false);
        }
    } else if (name == "touch") {
        // Goes straight to the input without passing through finger_, so it is sent once and not
        // repeated as Stationary on later frames. Id 0 is also the id the pointer commands use.
        engine::Touch t;
        t.fingerId = static_cast<int>(cmd.integer(0));
        t.phase = phaseOf(a[1]);
        t.position = {static_cast<float>(cmd.real(2)), static_cast<float>(cmd.real(3))};
        rt_.input().addTouch(t);
    } else if (name == "key") {
        rt_.input().pressBackKey();
    } else if (name == "prefs-set") {
        if (!prefsChosen_) openPrefs(options_.prefs);
        rt_.prefs().setInt(a[0], static_cast<int>(cmd.integer(1)));
    } else if (name == "expect-log") {
        // Lines are numbered from the start of the run; those before the cursor are never read again.
        const auto& records = sink_->records();
        const size_t gone = sink_->forgotten();
        // The cursor counts lines from the start of the run while `records` holds what the sink
        // still keeps, so the forgotten count is subtracted to get an index. With 10 forgotten and
        // the cursor at 10 the search starts at index 0; a match at index 3 moves the cursor to 14
        // and forgets the first 4 records. Successive expectations must therefore match in log
        // order, and one line cannot satisfy two of them.
        for (size_t i = logCursor_ - gone; i < records.size(); ++i)
            if (records[i].text.find(a[0]) != std::string::npos) {
                logCursor_ = gone + i + 1;
                sink_->forget(i + 1);
                return {};
            }
        std::string seen = records.size() > logCursor_ - gone ? "; the last line after it: " + records.back().text : "; no line after it";
        return fail(cmd, "no log line contains \"" + a[0] + "\" after line " + std::to_string(logCursor_) + seen);
    } else if (name == "expect-no-log") {
        const auto& records = sink_->records();
        const size_t gone = sink_->forgotten();
        // Searches from the cursor to the end without moving it, so what counts is the stretch
        // since the last matched expect-log. The reported line number is 1-based.
        for (size_t i = logCursor_ - gone; i < records.size(); ++i)
            if (records[i].text.find(a[0]) != std::string::npos)
                return fail(cmd, "log line " + std::to_string(gone + i + 1) + " contains it: " + records[i].text);
    } else if (name == "expect-scene") {
        if (rt_.sceneName() != a[0]) return fail(cmd, "the active scene is '" + rt_.sceneName() + "'");
    } else if (name == "expect-prefs") {
        if (!prefsChosen_) openPrefs(options_.prefs);
        const bool has = rt_.prefs().hasKey(a[0]);
        // The word "absent" is tested first because the number is read as an integer only in the
        // other branch, and std::get throws when the argument holds none.
        if (a[1] == "absent") {
            if (has) return fail(cmd, a[0] + " holds " + std::to_string(rt_.prefs().getInt(a[0])));
        } else {
            if (!has) return fail(cmd, a[0] + " is absent");
            if (rt_.prefs().getInt(a[0]) != cmd.integer(1))
                return fail(cmd, a[0] + " holds " + std::to_string(rt_.prefs().getInt(a[0])));
        }
    } else if (name == "expect-progress") {
        if (!prefsChosen_) openPrefs(options_.prefs);
        const long long held = rt_.prefs().getProgress(a[0], a[1]);
        if (held != cmd.integer(2)) return fail(cmd, a[0] + " " + a[1] + " holds " + std::to_string(held));
    } else if (name == "expect-on-screen") {
        engine::Object* o = rt_.findPath(a[0]);
        // A missing object is an error rather than a failure, because whether it is on screen
        // could not be judged.
        if (!o) return error(cmd, "no object at '" + a[0] + "'");
        std::string why;
        if (!engine::ScreenCheck::OnScreen(rt_, *o, why)) return fail(cmd, why);
    } else if (name == "expect-layout") {
        std::vector<std::string> faults;
        engine::ScreenCheck::Layout(rt_, faults);
        if (!faults.empty()) {
            std::string all;
            for (const std::string& f : faults) all += "\n    " + f;
            return fail(cmd, std::to_string(faults.size()) + " fault(s) at " + std::to_string(rt_.app().screenWidth) + " x " +
                                 std::to_string(rt_.app().screenHeight) + ":" + all);
        }
    } else if (name == "story") {
        // A letter story is an object template placed into whatever scene is up, as a story button would.
        if (!rt_.instantiateTemplate(a[0])) return error(cmd, "cannot place the story template '" + a[0] + "'");
    } else if (name == "screenshot") {
        if (!options_.screenshot) {
            engine::log("hangul-sim :: screenshot " + a[0] + " ignored (no window)");
        } else {
            std::string why;
            if (!options_.screenshot(a[0], why)) return error(cmd, why);
        }
    }
    return {};
}

}  // namespace script
