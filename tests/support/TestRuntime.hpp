#pragma once
// What a test of running components starts from: the log captured for the test's life and read back
// by line, and a runtime stepped by hand at 1/60 s a frame, with a scene given as its object list.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/SceneRegistry.hpp"

// Every log line written while it lives.
class LogCapture {
public:
    LogCapture() { engine::Log::instance().addSink(log); }
    ~LogCapture() { engine::Log::instance().removeSink(log); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Some line contains `text`.
    bool logged(std::string_view text) const { return log->contains(text); }
    // The lines that contain `text`.
    int countLogged(std::string_view text) const {
        int n = 0;
        for (const auto& r : log->records()) n += r.text.find(text) != std::string::npos;
        return n;
    }
    // The lines that are `text`, whole.
    int countLines(std::string_view text) const {
        int n = 0;
        for (const auto& r : log->records()) n += r.text == text;
        return n;
    }
    // Game time of the first line containing `text` at or after line `from`, or -1.
    double timeOf(std::string_view text, size_t from = 0) const {
        const auto& records = log->records();
        for (size_t i = from; i < records.size(); ++i)
            if (records[i].text.find(text) != std::string::npos) return records[i].time;
        return -1;
    }
    const std::vector<engine::LogRecord>& records() const { return log->records(); }
    // Every line, one to a row, for a failure's message.
    std::string all() const {
        std::string out;
        for (const auto& r : log->records()) out += r.text + "\n";
        return out;
    }

    const std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
};

class TestRuntime : public ::testing::Test, public LogCapture {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            rt.frame(dt);
            afterFrame();
        }
    }
    void frame() { frames(1); }
    // What a test checks after every frame it steps.
    virtual void afterFrame() {}
    void run(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }
    // Frames until `done` holds; false if it still does not after `seconds`.
    bool runUntil(const std::function<bool()>& done, double seconds = 30) {
        for (long i = std::lround(seconds * 60); i > 0; --i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    // A scene file's text as scene `name`, loaded.
    void loadText(const std::string& name, const std::string& text) {
        rt.scenes().registerText(name, text);
        std::string why;
        ASSERT_TRUE(rt.loadSceneNow(name, &why)) << why;
    }
    // The objects (scene-file entries, comma separated) as scene `name`, loaded.
    void loadAs(const std::string& name, const std::string& objects) { loadText(name, R"({"objects": [)" + objects + "]}"); }
    void load(const std::string& objects) { loadAs("S", objects); }
    // The draws a launch with this seed makes.
    static void seed(std::uint64_t value) { engine::Random::shared().seed(value); }

    engine::Runtime rt;
};
