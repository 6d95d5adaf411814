// Any text as a runner script: refused with a line and a reason, or accepted with every number
// already read, in range, and frame counts that the runner can take as they are.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/script/Script.hpp"
#include "fuzz/FuzzGame.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    script::ParseError error;
    auto parsed = script::Script::parse(fuzz::text(data, size), error);
    if (!parsed) {
        if (error.line <= 0 || error.message.empty()) std::abort();
        if (error.message.find('\0') != std::string::npos) std::abort();
        return 0;
    }
    for (const auto& cmd : parsed->commands()) {
        if (cmd.numbers.size() != cmd.args.size()) std::abort();
        if (cmd.frames < 0 || cmd.frames > script::Script::kMaxFrames) std::abort();
    }
    return 0;
}
