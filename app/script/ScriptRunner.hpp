#pragma once
// Plays a parsed script against a runtime: the headless runner's engine, and the window's when it
// plays a script. Expectations read the log from a memory sink the runner attaches.

#include <functional>
#include <memory>
#include <string>

#include "app/script/Script.hpp"
#include "engine/core/Log.hpp"

namespace engine {
class Runtime;
}

namespace script {

enum class Outcome { Passed = 0, Failed = 1, Error = 2 };

struct Result {
    Outcome outcome = Outcome::Passed;
    std::string message;  // "script:LINE: what went wrong"
};

struct RunnerOptions {
    std::string scriptName = "script";  // for messages
    std::string prefs = "memory";       // "memory" or a file path; the script's `prefs` overrides it
    std::function<void()> afterFrame;   // the window draws here
    // The window writes NAME.png; headless leaves it empty and the command only logs.
    std::function<bool(const std::string& name, std::string& error)> screenshot;
};

class ScriptRunner {
public:
    ScriptRunner(engine::Runtime& runtime, RunnerOptions options);
    ~ScriptRunner();
    Result run(const Script& script);
    double frameDelta() const { return 1.0 / framerate_; }

private:
    Result execute(const Command& cmd);
    void step(std::int64_t frames);
    void feedPointer();
    void openPrefs(const std::string& where);

    Result fail(const Command& cmd, const std::string& what) const;
    Result error(const Command& cmd, const std::string& what) const;

    engine::Runtime& rt_;
    RunnerOptions options_;
    std::shared_ptr<engine::MemoryLogSink> sink_;
    size_t logCursor_ = 0;
    double framerate_ = 60;
    bool prefsChosen_ = false;
    bool quitLogged_ = false;

    // The primary pointer doubles as finger 0.
    struct Finger {
        bool down = false;
        int pendingPhase = -1;  // a TouchPhase to report next frame, or -1 for stationary
        float x = 0, y = 0, lastX = 0, lastY = 0;
    } finger_;
};

}  // namespace script
