#pragma once
// The log: one line per call, fanned out to every sink. Game components log their state changes and
// failures here; tests and the headless runner read the lines back from a MemoryLogSink.

#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LogRecord {
    double time = 0;   // game time when the line was written, seconds
    long frame = 0;    // frame count when the line was written
    std::string text;  // the line, without a newline
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(const LogRecord& record) = 0;
};

// Keeps every line in memory, for tests and for the runner's expectations.
class MemoryLogSink final : public LogSink {
public:
    void write(const LogRecord& record) override { records_.push_back(record); }
    const std::vector<LogRecord>& records() const { return records_; }
    void clear() { records_.clear(); }
    bool contains(std::string_view needle) const;
    // Drops the oldest `count` lines, which no reader will look at again (the runner's lines before
    // its last match), so a long run keeps only what it may still read. forgotten() counts them all.
    void forget(size_t count);
    size_t forgotten() const { return forgotten_; }

private:
    std::vector<LogRecord> records_;
    size_t forgotten_ = 0;
};

// Writes "[t=SECONDS f=FRAME] text" lines to a stdio stream (stderr, stdout or an opened file).
class StreamLogSink final : public LogSink {
public:
    explicit StreamLogSink(std::FILE* stream, bool ownsStream = false);
    ~StreamLogSink() override;
    void write(const LogRecord& record) override;
    static std::string format(const LogRecord& record);

private:
    std::FILE* stream_;
    bool owns_;
};

class Log {
public:
    // The process-wide log. Lines carry the time and frame of whichever clock is attached.
    static Log& instance();

    void addSink(std::shared_ptr<LogSink> sink);
    void removeSink(const std::shared_ptr<LogSink>& sink);
    void write(std::string text);

    // The clock that stamps each line; the runtime attaches its own while it lives.
    using Clock = LogRecord (*)(const void* context);
    void attachClock(Clock clock, const void* context);
    void detachClock(const void* context);

private:
    std::vector<std::shared_ptr<LogSink>> sinks_;
    Clock clock_ = nullptr;
    const void* clockContext_ = nullptr;
};

inline void log(std::string text) { Log::instance().write(std::move(text)); }

template <typename... Args>
void logf(fmt::format_string<Args...> format, Args&&... args) {
    Log::instance().write(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
