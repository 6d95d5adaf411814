// Replays fuzz inputs through a target without libFuzzer, so every build (and ./run-tests) runs the
// corpora and the inputs that once broke something:
//   fuzz-replay-NAME [--sample N] FILE|FOLDER...
// `--sample N` takes every Nth file (by name) of the folders after it: a corpus whose every input
// loads a whole scene would otherwise make the test suite slow; scripts/fuzz replays all of them.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    long sample = 1;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg = argv[i];
        if (arg == "--sample" && i + 1 < argc) {
            sample = std::max(1L, std::strtol(argv[++i], nullptr, 10));
        } else if (fs::is_directory(arg)) {
            std::vector<fs::path> in;
            for (const auto& e : fs::recursive_directory_iterator(arg))
                if (e.is_regular_file()) in.push_back(e.path());
            std::sort(in.begin(), in.end());
            for (size_t k = 0; k < in.size(); k += static_cast<size_t>(sample)) files.push_back(in[k]);
        } else if (fs::is_regular_file(arg)) {
            files.push_back(arg);
        } else {
            std::fprintf(stderr, "replay: no such file or folder %s\n", arg.c_str());
            return 2;
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replay: %zu inputs, no fault\n", files.size());
    return 0;
}
