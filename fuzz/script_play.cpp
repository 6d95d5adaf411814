// Any text as a runner script, played against the game: whatever passes the check must run to an
// outcome (passed, failed or error) without fault. Scripts that would run long or touch files are
// skipped: the point is what commands do, not how long they can wait.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/script/Script.hpp"
#include "app/script/ScriptRunner.hpp"
#include "fuzz/FuzzGame.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    script::ParseError error;
    auto parsed = script::Script::parse(fuzz::text(data, size), error);
    if (!parsed) return 0;
    std::int64_t frames = 0;
    for (const auto& cmd : parsed->commands()) {
        frames += cmd.frames;
        if (cmd.name == "prefs" && cmd.args[0] != "memory") return 0;
        if (cmd.name == "screen" && cmd.integer(0) * cmd.integer(1) > 4096 * 4096) return 0;
    }
    if (frames > 1200) return 0;
    auto rt = fuzz::freshRuntime();
    script::RunnerOptions options;
    options.scriptName = "fuzz.script";
    script::ScriptRunner runner(*rt, options);
    const script::Result result = runner.run(*parsed);
    if (result.outcome != script::Outcome::Passed && result.message.empty()) std::abort();
    return 0;
}
