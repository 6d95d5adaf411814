/*
 * Stamps each line with the time and frame of the attached clock and hands the record to the sinks
 * in the order they were added. One sink keeps records in memory, the other formats them onto a
 * stdio stream.
 */
#include "engine/core/Log.hpp"

#include <algorithm>

namespace engine {

bool MemoryLogSink::contains(std::string_view needle) const {
    return std::any_of(records_.begin(), records_.end(),
                       [&](const LogRecord& r) { return r.text.find(needle) != std::string::npos; });
}

void MemoryLogSink::forget(size_t count) {
    // Clamped so the erase stays in range: with 5 records, forget(8) drops 5 and adds 5, not 8, to
    // forgotten_.
    count = std::min(count, records_.size());
    records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(count));
    forgotten_ += count;
}

StreamLogSink::StreamLogSink(std::FILE* stream, bool ownsStream) : stream_(stream), owns_(ownsStream) {}

StreamLogSink::~StreamLogSink() {
    if (owns_ && stream_) std::fclose(stream_);
}

std::string StreamLogSink::format(const LogRecord& record) {
    return fmt::format("[t={:.3f} f={}] {}", record.time, record.frame, record.text);
}

void StreamLogSink::write(const LogRecord& record) {
    if (!stream_) return;
    std::string line = format(record);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stream_);
    // Flushed per line, so text does not sit in the stdio buffer if the process dies.
    std::fflush(stream_);
}

Log& Log::instance() {
    static Log log;
    return log;
}

void Log::addSink(std::shared_ptr<LogSink> sink) { sinks_.push_back(std::move(sink)); }

void Log::removeSink(const std::shared_ptr<LogSink>& sink) {
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

void Log::attachClock(Clock clock, const void* context) {
    clock_ = clock;
    clockContext_ = context;
}

void Log::detachClock(const void* context) {
    // Only the context that attached last may detach; an earlier owner going away leaves its
    // successor's clock in place.
    if (clockContext_ != context) return;
    clock_ = nullptr;
    clockContext_ = nullptr;
}

void Log::write(std::string text) {
    // Without a clock, lines carry time 0 and frame 0.
    LogRecord record = clock_ ? clock_(clockContext_) : LogRecord{};
    record.text = std::move(text);
    // A sink may log while writing (it should not, but a copy keeps the loop safe if it does).
    auto sinks = sinks_;
    for (auto& sink : sinks) sink->write(record);
}

}  // namespace engine
