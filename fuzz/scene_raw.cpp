// Raw bytes as a scene file: the loader must refuse anything malformed with a message and build
// whatever it accepts into a scene that runs.

#include "fuzz/FuzzGame.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto rt = fuzz::freshRuntime();
    rt->scenes().registerText("Fuzzed", fuzz::text(data, size));
    std::string why;
    if (rt->loadSceneNow("Fuzzed", &why))
        for (int i = 0; i < 30; ++i) rt->frame(1.0 / 60);
    return 0;
}
