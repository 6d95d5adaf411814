#pragma once
// Helpers shared by the prefs tests: a private temp folder, a log capture, and raw file access.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/Log.hpp"

namespace prefs_test {

// A fresh folder under the system temp dir, removed with everything in it.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        auto base = std::filesystem::temp_directory_path();
        for (int attempt = 0;; ++attempt) {
            path_ = base / ("hangul-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                            "-" + std::to_string(attempt));
            if (std::filesystem::create_directory(path_)) break;
        }
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Collects every log line written while it lives.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<engine::MemoryLogSink>()) {
        engine::Log::instance().addSink(sink_);
    }
    ~LogCapture() { engine::Log::instance().removeSink(sink_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const engine::MemoryLogSink& sink() const { return *sink_; }
    std::string all() const {
        std::string out;
        for (const auto& r : sink_->records()) out += r.text + "\n";
        return out;
    }

private:
    std::shared_ptr<engine::MemoryLogSink> sink_;
};

inline std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Store files in `dir` that were moved aside ("<name>.corrupt-N", not counting their side files).
inline int countMovedAside(const std::filesystem::path& dir) {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        const auto at = name.rfind(".corrupt-");
        if (at == std::string::npos) continue;
        const std::string tail = name.substr(at + 9);
        if (!tail.empty() && tail.find_first_not_of("0123456789") == std::string::npos) ++n;
    }
    return n;
}

}  // namespace prefs_test
